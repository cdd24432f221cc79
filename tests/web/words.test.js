"use strict";
// What a learner types into the Split tab and reads back for each kind of
// word (a lujvo that is the best, one that is not, one not canonical, a name
// made of rafsi, a tosmabru failure, a gismu, a lone rafsi, a curly
// apostrophe, a cmavo), the links that split the forms named, and the Make
// tab's rafsi notation, names, longer lists, long tanru and their counts.
const { test, describe, before, after } = require("node:test");
const assert = require("node:assert/strict");
const path = require("path");
const { spawnSync } = require("child_process");
const { startBrowser, openPage, pageUrl, waitReady, text, texts, typeInto } = require("./support");

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser.close();
});

// Each word as typed, and what the page says of it: the kind line, the
// notes, the rules broken (and the letter each marks, or the place of a
// character that is none), the mended form, the words it falls apart into,
// the links in what it reads.
const words = [
  {
    typed: "gerzda",
    kind: "a lujvo, a compound word, the best of its tanru",
    rafsi: ["ger", "zda"],
    notes: [],
  },
  {
    typed: "klamygau",
    kind: "a lujvo, a compound word",
    rafsi: ["klam", "y", "gau"],
    notes: ["Not the best lujvo of its tanru: klagau scores 26653, klamygau 24523."],
    links: ["klagau"],
  },
  {
    typed: "neirzma",
    kind: "a lujvo, a compound word",
    rafsi: ["nei", "r", "zma"],
    notes: [
      'The hyphen r after "nei" is not needed: the canonical form is neizma.',
      "Not the best lujvo of its tanru: neizma scores 26653, neirzma 25553.",
    ],
    links: ["neizma", "neizma"],
  },
  {
    typed: "latker",
    kind: "a name (cmevla)",
    rafsi: ["lat", "ker"],
    gismu: ["mlatu", "kerlo"],
    notes: ['"latker" is a name (cmevla) made of rafsi, not a lujvo.'],
  },
  {
    typed: "tosmabru",
    kind: "no lojban word",
    error: "Invalid form for lujvo",
    rules: ['It reads as to + smabru (the tosmabru failure): the hyphen y after "tos" keeps it one word.'],
    marked: ["tos[m]abru"],
    mended: "tosymabru (a lujvo, a compound word)",
    apart: ["to", "smabru"],
    notes: ['No word of the dictionary has the rafsi "tos".'],
  },
  {
    typed: "mlatu",
    kind: "a gismu, a root word",
    rafsi: ["mlatu"],
    rafsiList: "Its rafsi: lat (CVC), mlat (CCVC), mlatu (CCVCV)",
    notes: ['"mlatu" is a gismu, not a lujvo: its own rafsi, which stands only at the end of a lujvo.'],
    meaning: /x1 is a cat/,
  },
  {
    typed: "tce",
    kind: "no lojban word",
    error: '"tce" is a rafsi of mutce (MUCH): a rafsi is no word of its own, it stands only inside a lujvo',
    rules: [
      '"tce" is a rafsi of mutce: a rafsi is no word of its own, it stands only inside a lujvo.',
      "A brivla has at least two syllables: its stress falls on the last but one.",
    ],
    marked: [],
    links: ["mutce", "mutce", "mutce"],
  },
  {
    typed: "ge’uzda",
    kind: "read as ge'uzda: a lujvo, a compound word",
    rafsi: ["ge'u", "zda"],
    notes: ["Not the best lujvo of its tanru: gerzda scores 26622, ge'uzda 26133."],
    links: ["gerzda"],
  },
  {
    typed: "lo'i",
    kind: "a cmavo, a structure word",
    error: "\"lo'i\" is a cmavo, and a rafsi of bloti (BOAT), not a lujvo: a lujvo has two rafsi or more",
    rules: [],
    notes: ["\"lo'i\" is also the CV'V rafsi of bloti, which stands only inside a lujvo."],
    rafsiList: null,
    meaning: /the set really is/,
    links: ["bloti", "bloti"],
  },
  {
    typed: "lo mlatu",
    kind: "no lojban word",
    error: 'Cannot find "lo " in the dictionary',
    rules: ['" " (character 3) is a blank: give one word at a time.'],
    marked: ["lo[\u2038]mlatu"],
  },
];

describe("the Split tab says what each word is", () => {
  test("a table of words typed and entered, and what the page says of each", async () => {
    const page = await openPage(browser);
    for (const w of words) {
      await typeInto(page, "#split-input", w.typed);
      await page.keyboard.press("Enter");
      await page.waitForFunction((typed) => document.querySelector("#split-word")?.textContent.startsWith(typed), {}, w.typed);
      const at = `typed ${w.typed}`;
      assert.equal(await text(page, "#split-kind"), w.kind, at);
      assert.equal(new URL(page.url()).searchParams.get("split"), w.typed, at);
      if (w.rafsi) assert.deepEqual(await texts(page, "#split-result .part .rafsi"), w.rafsi, at);
      if (w.gismu) assert.deepEqual(await texts(page, "#split-result .part .gismu"), w.gismu, at);
      if (w.notes) assert.deepEqual(await texts(page, "#split-result .notes-list li"), w.notes, at);
      if (w.error !== undefined) assert.deepEqual(await texts(page, "#split-result .error"), [w.error], at);
      else assert.deepEqual(await texts(page, "#split-result .error"), [], at);
      if (w.rules) assert.deepEqual(await texts(page, "#split-result .problems .message"), w.rules, at);
      if (w.marked) {
        const marked = await page.$$eval("#split-result .problems .spot", (spots) =>
          spots.map((s) => [...s.childNodes].filter((n) => !n.classList?.contains("visually-hidden"))
            .map((n) => (n.nodeName === "MARK" ? `[${n.textContent}]` : n.textContent)).join("")));
        assert.deepEqual(marked, w.marked, at);
      }
      if (w.mended) assert.equal((await text(page, "#split-result .mended")).replace(/^Mended: /, ""), w.mended, at);
      else assert.equal(await page.$("#split-result .mended"), null, at);
      if (w.apart) assert.deepEqual(await texts(page, "#split-result .falls-apart a"), w.apart, at);
      if (w.rafsiList !== undefined) {
        assert.deepEqual(await texts(page, "#split-result .rafsi-list"), w.rafsiList ? [w.rafsiList] : [], at);
      }
      if (w.meaning) assert.match(await text(page, "#split-result .meaning"), w.meaning, at);
      if (w.links) {
        assert.deepEqual(await texts(page, "#split-result .notes-list a, #split-result .error a, #split-result .problems a"),
          w.links, at);
      }
    }
    assert.deepEqual(page.pageErrors, []);
  });

  test("the forms a word's notes name, and its mended form, split in the page when followed", async () => {
    const page = await openPage(browser, "?split=klamygau");
    await page.click("#split-result .notes-list a");
    await page.waitForFunction(() => document.querySelector("#split-word")?.textContent.startsWith("klagau"));
    assert.equal(await text(page, "#split-kind"), "a lujvo, a compound word, the best of its tanru");
    assert.equal(new URL(page.url()).searchParams.get("split"), "klagau");
    assert.equal(await page.$eval("#split-input", (n) => n.value), "klagau");
    assert.equal(await page.evaluate(() => document.activeElement.id), "split-word", "the focus follows the answer");

    // By the keyboard alone: the mended form of tosmabru, then back to its
    // parts, which fall apart into two words.
    await page.goto(pageUrl("?split=tosmabru"));
    await waitReady(page);
    await page.focus("#split-result .mended a");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelector("#split-word")?.textContent.startsWith("tosymabru"));
    // A lujvo by its form, though no gismu of the dictionary has the rafsi tos.
    assert.equal(await text(page, "#split-kind"), "a lujvo, a compound word");
    assert.deepEqual(await texts(page, "#split-result .part .rafsi"), ["tos", "mabru"]);
    assert.deepEqual(await texts(page, "#split-result .part .form"), ["CVC + hyphen y", "CVCCV"]);
  });

  test("a shared address of any word, and what it holds, stays text", async () => {
    const page = await openPage(browser, "?split=tosmabru");
    assert.equal(await text(page, "#split-kind"), "no lojban word");
    for (const typed of ['<img src=x onerror="document.title=1">', "<b>gerzda</b>", "ger<i>zda"]) {
      await page.goto(pageUrl("?split=" + encodeURIComponent(typed)));
      await waitReady(page);
      assert.equal(await text(page, "#split-word"), typed);
      assert.equal(await page.$$eval("#split-result img, #split-result b, #split-result i", (n) => n.length), 0, typed);
      assert.match(await text(page, "#split-result .problems"), /</, typed);
      assert.notEqual(await page.title(), "1");
    }
  });
});

const dictionary = () => path.join(process.env.KV_SOURCE_DIR, "data", "RAFDATA.ENG");
function cliCount(words, ...options) {
  const run = spawnSync(process.env.KV_CLI, ["--dict", dictionary(), "make", ...options, "-n", "1", ...words], { encoding: "utf8" });
  assert.equal(run.status, 0, run.stderr);
  return /^# (\d+)/.exec(run.stdout)[1];
}

describe("the Make tab takes rafsi, names and tanru of any length", () => {
  test("rafsi notation typed key by key is not taken over by the completion; names at a click", async () => {
    const page = await openPage(browser, "?tab=make");
    await page.click("#make-input");
    for (const key of "-lat-") {
      await page.keyboard.type(key);
      assert.equal(await page.$eval("#make-suggestions", (n) => n.hidden), true, `after ${key}: no list offered`);
    }
    await page.keyboard.type(" kerlo");
    await page.keyboard.press("Enter");
    await page.waitForSelector("#make-result .ranked li");
    assert.equal(await page.$eval("#make-input", (n) => n.value), "-lat- kerlo");
    assert.deepEqual(await texts(page, "#make-result .tanru-words li"), ["-lat- rafsi of mlatu (cat)", "kerlo ear"]);
    assert.equal(await text(page, "#make-result .summary"), "1 lujvo formed:");
    assert.deepEqual(await texts(page, "#make-result .ranked > li .lujvo a"), ["latkerlo"]);

    await page.click("#make-cmevla");
    await page.waitForFunction(() => document.querySelector("#make-result .summary")?.textContent.includes("names"));
    assert.equal(await text(page, "#make-result .summary"), "2 names formed:");
    assert.deepEqual(await texts(page, "#make-result .ranked > li .lujvo a"), ["latker", "latkerl"]);
    const address = new URL(page.url()).searchParams;
    assert.equal(address.get("make"), "-lat- kerlo");
    assert.equal(address.get("cmevla"), "1");

    // A rafsi that begins the tanru: the list offered for "bar" closes at the dash.
    await page.click("#make-cmevla");
    await typeInto(page, "#make-input", "barb");
    await page.keyboard.type("-");
    assert.equal(await page.$eval("#make-suggestions", (n) => n.hidden), true, "after barb-: no list offered");
    await page.keyboard.type(" tadji");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelector("#make-result .summary")?.textContent.includes("lujvo"));
    assert.equal(await page.$eval("#make-input", (n) => n.value), "barb- tadji");
    assert.deepEqual(await texts(page, "#make-result .ranked > li .lujvo a"), ["barbytadji"]);

    // The names of a tanru, from a shared address; one word is enough for one.
    await page.goto(pageUrl("?make=mlatu&cmevla=1"));
    await waitReady(page);
    assert.equal(await page.$eval("#make-cmevla", (n) => n.checked), true);
    assert.deepEqual(await texts(page, "#make-result .ranked > li .lujvo a"), ["lat", "mlat"]);
    await page.goto(pageUrl("?make=-xyz-+kerlo"));
    await waitReady(page);
    assert.equal(await text(page, "#make-result .error"), '"-xyz-" is not a rafsi');
  });

  test("32 at first, 32 more at each ask to the last, kept in the address", async () => {
    const tanru = "bloti klama gasnu zmadu nelci";
    const page = await openPage(browser, "?make=" + encodeURIComponent(tanru));
    const formed = cliCount(tanru.split(" "));
    assert.equal(await text(page, "#make-result .summary"), `${formed} lujvo formed; the best 32:`);
    assert.equal((await texts(page, "#make-result .ranked > li")).length, 32);
    await page.focus("#make-more");
    await page.keyboard.press("Enter");
    await page.waitForFunction(() => document.querySelectorAll("#make-result .ranked > li").length === 64);
    assert.equal(new URL(page.url()).searchParams.get("n"), "64");
    assert.equal(await page.evaluate(() => document.activeElement.textContent), (await texts(page, "#make-result .ranked > li .lujvo a"))[32],
      "the focus on the first of those added");
    await page.reload();
    await waitReady(page);
    assert.equal((await texts(page, "#make-result .ranked > li")).length, 64);
    await page.click("#make-more");
    await page.waitForFunction(() => document.querySelectorAll("#make-result .ranked > li").length === 96);
    assert.equal(await text(page, "#make-result .summary"), "96 lujvo formed:");
    assert.equal(await page.$("#make-more"), null, "nothing more to show");
    // What the page lists is the CLI's list, in its order.
    const run = spawnSync(process.env.KV_CLI, ["--dict", dictionary(), "make", "-n", "96", ...tanru.split(" ")], { encoding: "utf8" });
    const fromCli = run.stdout.trim().split("\n").slice(1).map((line) => line.split("\t")[0]);
    assert.deepEqual(await texts(page, "#make-result .ranked > li .lujvo a"), fromCli);
  });

  test("tanru of 20, 46 and 80 words: the count exact past what a number holds, or saturated", async () => {
    const page = await openPage(browser);
    const cycle = ["mlatu", "gerku", "kerlo", "bangu", "logji"];
    for (const size of [20, 46, 80]) {
      const tanru = Array.from({ length: size }, (_, k) => cycle[k % cycle.length]);
      await page.goto(pageUrl("?make=" + tanru.join("+")));
      await waitReady(page);
      const formed = BigInt(cliCount(tanru));
      const shown = formed === 2n ** 64n - 1n ? `at least ${formed.toLocaleString("en")}` : formed.toLocaleString("en");
      assert.equal(await text(page, "#make-result .summary"), `${shown} lujvo formed; the best 32:`, `${size} words`);
      assert.equal((await texts(page, "#make-result .tanru-words li")).length, size);
      // Long lujvo score below 0; their bars still shrink with the score.
      const bars = await page.$$eval("#make-result .ranked .bar", (nodes) => nodes.map((n) => n.getBoundingClientRect().width));
      assert.ok(bars[0] > 0, `${size} words: the best has a bar`);
      for (let k = 1; k < bars.length; ++k) assert.ok(bars[k] <= bars[k - 1] + 0.5, `${size} words: bars shrink with the score`);
    }
    const count = BigInt(await page.evaluate(() => globalThis.korvantelix.make("mlatu gerku kerlo bangu logji ".repeat(10)).formedText));
    assert.ok(count > BigInt(Number.MAX_SAFE_INTEGER), "50 words form more than 2^53 lujvo");
  });

  test("a tanru address holding HTML shows it as text", async () => {
    const typed = '<img/src=x/onerror="document.title=1"> <b>gerku</b>';
    const page = await openPage(browser, "?make=" + encodeURIComponent(typed) + "&cmevla=1");
    assert.equal(await page.$eval("#make-input", (n) => n.value), typed);
    assert.match(await text(page, "#make-result .error"), /<img\/src=x/);
    assert.equal(await page.$$eval("#make-result img, #make-result b", (n) => n.length), 0);
    assert.notEqual(await page.title(), "1");
  });
});
