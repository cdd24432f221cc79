"use strict";
// The page as a learner uses it: typing, reading what it shows, a drill
// turn of each kind, a reload that keeps the progress, shared addresses,
// the keyboard alone, and the same page served over http.
const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const http = require("http");
const path = require("path");
const { startBrowser, openPage, pageUrl, waitReady, text, texts, typeInto } = require("./support");

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser.close();
});

describe("split", () => {
  test("a lujvo typed and entered shows its rafsi, gismu, keywords, meaning and a shareable address", async () => {
    const page = await openPage(browser);
    await typeInto(page, "#split-input", "GerZda");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#split-result .part");
    assert.deepEqual(await texts(page, "#split-result .part .rafsi"), ["ger", "zda"]);
    assert.deepEqual(await texts(page, "#split-result .part .gismu"), ["gerku", "zdani"]);
    assert.deepEqual(await texts(page, "#split-result .part .kw"), ["dog", "nest"]);
    assert.match(await text(page, "#split-result .word"), /official lujvo/);
    assert.match(await text(page, "#split-result .meaning"), /kennel, doghouse/);
    assert.match(await text(page, "#split-result .meaning"), /is a dog\/canine/);
    assert.match(await text(page, "#split-result .score"), /^26622$/);
    assert.equal(new URL(page.url()).searchParams.get("split"), "GerZda");
    assert.deepEqual(page.pageErrors, []);
  });

  test("a hyphen shows between its rafsi, and a cmavo's rafsi reads as the cmavo", async () => {
    const page = await openPage(browser, "?split=selbri");
    assert.deepEqual(await texts(page, "#split-result .part .gismu"), ["se", "bridi"]);
    await page.goto(pageUrl("?split=gerkyzda"));
    await waitReady(page);
    assert.deepEqual(await texts(page, "#split-result .part .rafsi"), ["gerk", "y", "zda"]);
    assert.match(await text(page, "#split-result .part.hyphen"), /hyphen/);
  });

  test("a word that does not split says why, and what is typed stays text", async () => {
    const page = await openPage(browser);
    const typed = '<img src=x onerror="document.title=1">gerzd';
    await typeInto(page, "#split-input", typed);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#split-result .error");
    assert.notEqual(await text(page, "#split-result .error"), "");
    assert.equal(await text(page, "#split-result .word"), typed);
    assert.equal(await page.$$eval("#split-result img", (n) => n.length), 0);
    assert.notEqual(await page.title(), "1");
  });
});

describe("make", () => {
  test("completion from the dictionary, then the ranked list with bars and the official lujvo marked", async () => {
    const page = await openPage(browser, "?tab=make");
    await page.click("#make-input");
    await page.type("#make-input", "dog nes");
    await page.waitForSelector("#make-suggestions:not([hidden]) li");
    const offered = await texts(page, "#make-suggestions li");
    assert.ok(offered.some((o) => o.startsWith("nest")), `offered: ${offered}`);
    assert.ok(offered[0].startsWith("nes"), `keywords come first: ${offered}`);
    const nest = offered.findIndex((o) => o.startsWith("nest"));
    for (let k = 0; k <= nest; ++k) await page.keyboard.press("ArrowDown");
    assert.equal(await page.$eval("#make-input", (n) => n.getAttribute("aria-activedescendant")), `suggestion-${nest}`);
    await page.keyboard.press("Enter");
    assert.equal(await page.$eval("#make-input", (n) => n.value), "dog nest ");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#make-result .ranked li");
    const rows = await texts(page, "#make-result .ranked > li .lujvo");
    assert.equal(rows[0], "gerzda official");
    assert.ok(rows.includes("gerkyzda"), rows.join(", "));
    assert.match(await text(page, "#make-result .summary"), /^6 lujvo formed/);
    const bars = await page.$$eval("#make-result .ranked .bar", (nodes) =>
      nodes.map((n) => ({ label: n.getAttribute("aria-label"), width: n.getBoundingClientRect().width })));
    assert.equal(bars.length, rows.length);
    assert.match(bars[0].label, /^score 26622: length 26000, apostrophes 0, hyphens 500, rafsi forms 120, vowels 2$/);
    for (let k = 1; k < bars.length; ++k) assert.ok(bars[k].width <= bars[k - 1].width + 0.5, "bars shrink with the score");
    assert.equal(new URL(page.url()).searchParams.get("make"), "dog nest");
  });

  test("a shared address of a tanru with + opens its list; a keyword with a blank works with +", async () => {
    const page = await openPage(browser, "?make=gerku+zdani");
    assert.equal(await page.$eval("#make-input", (n) => n.value), "gerku zdani");
    assert.equal((await texts(page, "#make-result .ranked > li .lujvo"))[0], "gerzda official");
    await page.goto(pageUrl("?make=" + encodeURIComponent("soak up + dog")));
    await waitReady(page);
    assert.deepEqual(await texts(page, "#make-result .tanru-words li"), ["cokcu soak up", "gerku dog"]);
  });

  test("a tanru the engine refuses says why", async () => {
    const page = await openPage(browser, "?make=gerku");
    assert.match(await text(page, "#make-result .error"), /more than one/);
  });

  test("many tanru at once give one line each", async () => {
    const page = await openPage(browser, "?tab=make");
    await page.click("#make-many summary");
    await page.type("#many-input", "dog nest\ncome do\ngerku");
    await page.click("#many-form button");
    const out = (await page.$eval("#many-output", (n) => n.value)).split("\n");
    assert.equal(out.length, 3);
    assert.match(out[0], /^dog nest\tgerzda\t26622\t6$/);
    assert.match(out[1], /^come do\tklagau\t/);
    assert.match(out[2], /^gerku\terror\t/);
  });
});

// The answer a learner who knows would give, read from what the page shows.
async function askedPrompt(page) {
  await page.waitForSelector("#drill-prompt");
  return text(page, "#drill-prompt");
}

describe("drills and progress", () => {
  test("a make turn and a read turn are judged, kept over a reload and drawn in the progress chart", async () => {
    const page = await openPage(browser, "?drill=make");
    const prompt = await askedPrompt(page);
    const best = await page.evaluate((tanru) => globalThis.korvantelix.make(tanru).lujvo[0].word, prompt);
    await page.type("#drill-input", best);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#drill-verdict");
    assert.equal(await text(page, "#drill-verdict"), "Right.");
    assert.equal(await page.evaluate(() => document.activeElement.id), "drill-next");

    // Enter again asks the next question; a wrong answer is judged wrong.
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => !document.querySelector("#drill-verdict"));
    await page.type("#drill-input", "xyzzy");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#drill-verdict");
    assert.equal(await text(page, "#drill-verdict"), "Not quite.");
    assert.match(await text(page, "#drill-feedback"), /The best: /);

    // The read drill on the official list: the gismu of the lujvo asked.
    await page.click("input[name=drill][value=read]");
    await page.click("input[name=from][value=official]");
    const lujvo = await askedPrompt(page);
    assert.equal(await page.evaluate((w) => globalThis.korvantelix.define(w).lujvo.length > 0, lujvo), true);
    const gismu = await page.evaluate((w) => globalThis.korvantelix.split(w).tanru.map((e) => e.gismu).join(" "), lujvo);
    await page.type("#drill-input", gismu);
    await page.keyboard.press("Enter");
    await page.waitForSelector("#drill-verdict");
    assert.equal(await text(page, "#drill-verdict"), "Right.");
    assert.match(await text(page, "#drill-tally"), /This visit: 2 right of 3\. Today in all: 2 right of 3\./);

    await page.reload();
    await waitReady(page);
    await page.click("#tab-progress");
    await page.waitForSelector("#progress-chart svg rect");
    const rows = await page.$$eval("#progress-table tbody tr", (trs) => trs.map((tr) => [...tr.cells].map((c) => c.textContent)));
    assert.equal(rows.length, 1);
    assert.deepEqual(rows[0].slice(1), ["2", "1", "67%"]);
    assert.equal(await page.$$eval("#progress-chart svg rect.right", (n) => n.length), 1);
  });

  test("progress from earlier days is drawn a bar a day, oldest first", async () => {
    const page = await openPage(browser, "?tab=progress");
    await page.evaluate(() => {
      const day = 24 * 3600 * 1000;
      const now = Date.now();
      const turns = [];
      for (let d = 4; d >= 1; --d) for (let k = 0; k < d + 1; ++k) turns.push({ t: now - d * day, drill: "make", from: "random", ok: k > 0 });
      localStorage.setItem("korvantelix.progress.v1", JSON.stringify({ turns }));
    });
    await page.reload();
    await waitReady(page);
    const days = await page.$$eval("#progress-table tbody tr td:first-child", (n) => n.map((c) => c.textContent));
    assert.ok(days.length >= 4, days.join(","));
    assert.deepEqual([...days].sort().reverse(), days, "the table shows the newest first");
    const heights = await page.$$eval("#progress-chart svg rect.right", (n) => n.map((r) => Number(r.getAttribute("height"))));
    assert.ok(heights.length >= 4);
    for (let k = 1; k < 4; ++k) assert.ok(heights[k] < heights[k - 1], "4, 3, 2, 1 right answers: shorter bars");
  });
});

describe("keyboard and addresses", () => {
  test("tabs by letter and by arrows, / to the input, with focus where it should be", async () => {
    const page = await openPage(browser);
    await page.keyboard.press("m");
    assert.equal(await page.$eval("#tab-make", (n) => n.getAttribute("aria-selected")), "true");
    assert.equal(await page.$eval("#panel-make", (n) => n.hidden), false);
    assert.equal(await page.$eval("#panel-split", (n) => n.hidden), true);
    await page.keyboard.press("ArrowRight");
    assert.equal(await page.evaluate(() => document.activeElement.id), "tab-drill");
    await page.keyboard.press("/");
    assert.equal(await page.evaluate(() => document.activeElement.id), "drill-input");
    await page.keyboard.type("s");
    assert.equal(await page.$eval("#tab-drill", (n) => n.getAttribute("aria-selected")), "true", "a letter typed stays in the input");
  });

  test("a page copied without its data file says so instead of failing in silence", async () => {
    const dir = fs.mkdtempSync(path.join(require("os").tmpdir(), "kv-page-"));
    try {
      for (const file of fs.readdirSync(process.env.KV_PAGE_DIR)) {
        if (file !== "korvantelix-data.js") fs.copyFileSync(path.join(process.env.KV_PAGE_DIR, file), path.join(dir, file));
      }
      const page = await browser.newPage();
      await page.goto(require("url").pathToFileURL(path.join(dir, "index.html")).href);
      await page.waitForFunction(() => document.documentElement.dataset.ready);
      assert.equal(await page.evaluate(() => document.documentElement.dataset.ready), "failed");
      assert.match(await text(page, "#status"), /could not start: korvantelix-data\.js is missing/);
      assert.equal(await page.$eval("#split-input", (n) => n.disabled), true);
      await page.close();
    } finally {
      fs.rmSync(dir, { recursive: true, force: true });
    }
  });

  test("the page served over http from 127.0.0.1 works as from a file", async () => {
    const dir = process.env.KV_PAGE_DIR;
    const types = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css" };
    const server = http.createServer((request, response) => {
      const name = path.join(dir, path.normalize(new URL(request.url, "http://x").pathname).replace(/^\/+$/, "/index.html"));
      if (!name.startsWith(dir) || !fs.existsSync(name) || fs.statSync(name).isDirectory()) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { "content-type": types[path.extname(name)] || "application/octet-stream" });
      fs.createReadStream(name).pipe(response);
    });
    await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
    try {
      const page = await browser.newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/?split=klagau`);
      await waitReady(page);
      assert.deepEqual(await texts(page, "#split-result .part .gismu"), ["klama", "gasnu"]);
      await page.close();
    } finally {
      server.close();
    }
  });
});
