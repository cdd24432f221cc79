"use strict";
// The page's answers equal korvantelix-cli's on the same dictionary: 1,000
// tanru made and 1,000 words split through both, every field compared, and
// a sample of them read off the page as it shows them.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const path = require("path");
const { spawnSync } = require("child_process");
const { startBrowser, openPage, pageUrl, waitReady, texts } = require("./support");

const dictionary = path.join(process.env.KV_SOURCE_DIR, "data", "RAFDATA.ENG");

// The same draws on every run.
function mulberry32(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

function cli(command, lines) {
  const run = spawnSync(process.env.KV_CLI, ["--dict", dictionary, "--json", command], {
    input: lines.join("\n") + "\n",
    encoding: "utf8",
    maxBuffer: 1 << 28,
  });
  assert.ok(run.status === 0 || run.status === 1, `korvantelix-cli ${command}: status ${run.status}: ${run.stderr}`);
  const out = run.stdout.trim().split("\n").map((line) => JSON.parse(line));
  assert.equal(out.length, lines.length, `korvantelix-cli ${command}: one answer a line`);
  return out;
}

const TermKeys = { length: "length", apostrophes: "apostrophes", hyphens: "hyphens", rafsiForms: "rafsi forms", vowels: "vowels" };

// The page's answer in the CLI's terms.
function pageSplitAsCli(a) {
  if (a.error !== undefined) return { error: a.error };
  return {
    rafsi: a.lujvo.parts.map((p) => p.rafsi),
    forms: a.lujvo.parts.map((p) => p.form),
    hyphens: a.lujvo.parts.map((p) => p.hyphen),
    keywords: a.tanru.map((e) => e.keyword),
    gismu: a.tanru.map((e) => e.gismu),
    score: a.lujvo.score,
  };
}
function cliSplit(c) {
  if (c.error !== undefined) return { error: c.error };
  return { rafsi: c.rafsi, forms: c.forms, hyphens: c.hyphens, keywords: c.keywords, gismu: c.gismu, score: c.score };
}
function pageMakeAsCli(a) {
  if (a.error !== undefined) return { error: a.error };
  return {
    keywords: a.tanru.map((e) => e.keyword),
    gismu: a.tanru.map((e) => e.gismu),
    count: a.formed,
    lujvo: a.lujvo.map((l) => ({
      word: l.word,
      score: l.score,
      rafsi: l.parts.map((p) => p.rafsi),
      forms: l.parts.map((p) => p.form),
      hyphens: l.parts.map((p) => p.hyphen),
      terms: Object.fromEntries(Object.entries(TermKeys).map(([k, name]) => [name, l.terms[k]])),
    })),
  };
}
function cliMake(c) {
  if (c.error !== undefined) return { error: c.error };
  return {
    keywords: c.keywords,
    gismu: c.gismu,
    count: c.count,
    lujvo: c.lujvo.map((l) => ({ word: l.word, score: l.score, rafsi: l.rafsi, forms: l.forms, hyphens: l.hyphens, terms: l.terms })),
  };
}

let browser;
let page;
let entries;
let listed;
before(async () => {
  browser = await startBrowser();
  page = await openPage(browser);
  [entries, listed] = await page.evaluate(() => [globalThis.korvantelix.entries, globalThis.korvantelix.listedLujvo]);
});
after(async () => {
  await browser.close();
});

// 1,000 tanru of 2 to 6 words, each its keyword (in any case) or its gismu;
// a few hold a word of no entry, or only one word.
function workloadTanru() {
  const random = mulberry32(19);
  const lines = [];
  for (let k = 0; k < 1000; ++k) {
    const size = k % 97 === 0 ? 1 : 2 + Math.floor(random() * 5);
    const words = [];
    for (let i = 0; i < size; ++i) {
      const entry = entries[Math.floor(random() * entries.length)];
      const r = random();
      words.push(r < 0.45 ? entry.keyword.toLowerCase() : r < 0.9 ? entry.gismu : r < 0.98 ? entry.keyword : "florb");
    }
    lines.push(words.join(" + "));
  }
  return lines;
}

test("1,000 tanru made by the page and by korvantelix-cli give the same lujvo, scores and terms", async () => {
  const lines = workloadTanru();
  const fromCli = cli("make", lines).map(cliMake);
  const fromPage = (await page.evaluate((ls) => ls.map((l) => globalThis.korvantelix.make(l)), lines)).map(pageMakeAsCli);
  let formed = 0;
  for (let k = 0; k < lines.length; ++k) {
    assert.deepEqual(fromPage[k], fromCli[k], `tanru ${k}: ${lines[k]}`);
    if (!fromCli[k].error) formed += 1;
  }
  // Enough of both kinds that the comparison means something.
  assert.ok(formed > 500 && formed < 1000, `${formed} of 1000 formed`);
});

test("1,000 words split by the page and by korvantelix-cli give the same rafsi, gismu, scores and errors", async () => {
  const random = mulberry32(23);
  const made = cli("make", workloadTanru().slice(0, 400)).filter((m) => !m.error && m.lujvo.length);
  const words = [];
  for (let k = 0; words.length < 350; ++k) words.push(listed[Math.floor(random() * listed.length)]);
  for (const m of made.slice(0, 300)) words.push(m.lujvo[Math.floor(random() * m.lujvo.length)].word);
  // Near misses: a letter dropped, doubled or changed, or a case changed.
  const letters = "abcdefgijklmnoprstuvxyz'";
  while (words.length < 1000) {
    const w = words[Math.floor(random() * 650)];
    const at = Math.floor(random() * w.length);
    const r = random();
    const changed =
      r < 0.3 ? w.slice(0, at) + w.slice(at + 1)
        : r < 0.5 ? w.slice(0, at) + w[at] + w.slice(at)
          : r < 0.9 ? w.slice(0, at) + letters[Math.floor(random() * letters.length)] + w.slice(at + 1)
            : w.toUpperCase();
    words.push(changed || "a");
  }
  const fromCli = cli("split", words).map(cliSplit);
  const fromPage = (await page.evaluate((ws) => ws.map((w) => globalThis.korvantelix.split(w)), words)).map(pageSplitAsCli);
  let splits = 0;
  for (let k = 0; k < words.length; ++k) {
    assert.deepEqual(fromPage[k], fromCli[k], `word ${k}: ${words[k]}`);
    if (!fromCli[k].error) splits += 1;
  }
  assert.ok(splits > 400 && splits < 1000, `${splits} of 1000 split`);
});

test("what the page shows for a tanru is what korvantelix-cli prints", async () => {
  const lines = workloadTanru().filter((l, k) => k % 50 === 1).slice(0, 12);
  const fromCli = cli("make", lines);
  for (let k = 0; k < lines.length; ++k) {
    await page.goto(pageUrl("?make=" + encodeURIComponent(lines[k])));
    await waitReady(page);
    if (fromCli[k].error) {
      assert.deepEqual(await texts(page, "#make-result .error"), [fromCli[k].error], lines[k]);
      continue;
    }
    const shown = await page.$$eval("#make-result .ranked > li", (items) =>
      items.map((li) => `${li.querySelector(".lujvo a").textContent} ${li.querySelector(".points").textContent}`));
    assert.deepEqual(shown, fromCli[k].lujvo.map((l) => `${l.word} ${l.score}`), lines[k]);
  }
});

test("what the page shows for a word is what korvantelix-cli prints", async () => {
  const words = ["gerzda", "selbri", "gerkyzda", "ge'uzda", "klagau", "gerkzda", "bangu", "lojbo", "zgibe'e", "xyzzy"];
  const fromCli = cli("split", words);
  for (let k = 0; k < words.length; ++k) {
    await page.goto(pageUrl("?split=" + encodeURIComponent(words[k])));
    await waitReady(page);
    if (fromCli[k].error) {
      assert.deepEqual(await texts(page, "#split-result .error"), [fromCli[k].error], words[k]);
      continue;
    }
    assert.deepEqual(await texts(page, "#split-result .part:not(.hyphen) .rafsi"), fromCli[k].rafsi, words[k]);
    assert.deepEqual(await texts(page, "#split-result .part .gismu"), fromCli[k].gismu, words[k]);
    assert.deepEqual(await texts(page, "#split-result .score"), [String(fromCli[k].score)], words[k]);
  }
});
