"use strict";
// The page's word verdicts equal korvantelix-cli's: some hundreds of words
// of lojban-common's lists (gismu, cmavo, lujvo), as listed and as people
// type them (capitals, curly apostrophes, h, a letter dropped or changed),
// through the page's check and split and through `check` and `split --best`;
// and a sample of them as the page shows them.
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const { startBrowser, openPage, pageUrl, waitReady, text, texts } = require("./support");

const dictionary = path.join(process.env.KV_SOURCE_DIR, "data", "RAFDATA.ENG");
const listsDir = process.env.KV_LOJBAN_LISTS || "/usr/share/lojban";

function cli(args, lines) {
  const run = spawnSync(process.env.KV_CLI, ["--dict", dictionary, "--json", ...args], {
    input: lines.join("\n") + "\n",
    encoding: "utf8",
    maxBuffer: 1 << 28,
  });
  assert.ok(run.status === 0 || run.status === 1, `korvantelix-cli ${args.join(" ")}: status ${run.status}: ${run.stderr}`);
  const out = run.stdout.trim().split("\n").map((line) => JSON.parse(line));
  assert.equal(out.length, lines.length, `korvantelix-cli ${args.join(" ")}: one answer a line`);
  return out;
}

// The page's check in the CLI's terms: the same members, present when the CLI writes them.
function pageCheckAsCli(a) {
  if (a.error !== undefined) return { word: a.word, error: a.error };
  const c = { word: a.word, letters: a.letters, kind: a.kind };
  if (a.parts.length) {
    c.parts = a.parts.map((p) => {
      const part = { text: p.text, shape: p.shape, hyphen: p.hyphen };
      if (p.pauseBefore) part["pause before"] = true;
      if (p.gismu) Object.assign(part, { gismu: p.gismu, keyword: p.keyword });
      return part;
    });
  }
  if (a.problems.length) {
    c.problems = a.problems.map((p) => (p.position === null ? { rule: p.rule, message: p.message }
      : { rule: p.rule, message: p.message, position: p.position }));
  }
  if (a.mended) Object.assign(c, { mended: a.mended, "mended kind": a.mendedKind });
  if (a.words.length) c.words = a.words;
  if (a.kind === "lujvo") {
    c.canonical = a.canonical;
    if (!a.canonical) c["canonical form"] = a.canonicalForm;
    if (a.score !== 0) c.score = a.score;
    if (a.best) c.best = a.best;
  }
  if (a.rafsiOf) c["rafsi of"] = a.rafsiOf;
  if (a.experimental) c.experimental = true;
  if (a.notes.length) c.notes = a.notes;
  return c;
}

function pageSplitAsCli(a) {
  const other = a.kind !== "lujvo" && a.kind !== "no lojban word";
  if (a.error !== undefined) return other ? { word: a.word, error: a.error, kind: a.kind } : { word: a.word, error: a.error };
  const c = { word: a.word };
  if (a.lujvo.parts.length) {
    Object.assign(c, {
      rafsi: a.lujvo.parts.map((p) => p.rafsi),
      forms: a.lujvo.parts.map((p) => p.form),
      hyphens: a.lujvo.parts.map((p) => p.hyphen),
    });
  }
  Object.assign(c, { keywords: a.tanru.map((e) => e.keyword), gismu: a.tanru.map((e) => e.gismu), score: a.lujvo.score });
  if (a.kind !== "lujvo") c.kind = a.kind;
  if (!a.canonical) Object.assign(c, { canonical: false, "canonical form": a.canonicalForm });
  if (a.best) c.best = a.best;
  if (a.notes.length) c.notes = a.notes;
  return c;
}

// The same draws on every run; the words are read once.
function mulberry32(seed) {
  return () => {
    seed = (seed + 0x6d2b79f5) | 0;
    let t = Math.imul(seed ^ (seed >>> 15), 1 | seed);
    t = (t + Math.imul(t ^ (t >>> 7), 61 | t)) ^ t;
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

// Every k-th word of each list (its first line is a heading), lujvo below
// the best of some of the list's tanru, then a share of all these typed otherwise.
let drawn = null;
function workload() {
  drawn = drawn || drawWorkload();
  return drawn;
}
function drawWorkload() {
  const read = (name) => fs.readFileSync(path.join(listsDir, name), "latin1").split("\n").slice(1).filter((l) => l.trim());
  const every = (list, k) => list.filter((_, i) => i % k === 0);
  const gismu = every(read("gismu.txt").map((l) => l.slice(1, 6).trim()), 12);
  const cmavo = every(read("cmavo.txt").map((l) => l.slice(0, 11).trim()), 10);
  const lujvoLines = every(read("lujvo.txt"), 25);
  const lujvo = lujvoLines.map((l) => l.split(/[:#]/)[0].trim());
  // The official list holds few lujvo that are not the best of their
  // tanru: those below the best of some of its tanru are added.
  const tanru = lujvoLines.filter((_, k) => k % 3 === 0).map((l) => l.split(/[:#]/)[1].replace(/\+/g, " ").trim());
  const below = cli(["make"], tanru).flatMap((m) => (m.lujvo || []).slice(1, 3).map((l) => l.word));
  const listed = [...gismu, ...cmavo, ...lujvo, ...below].filter(Boolean);
  const random = mulberry32(17);
  const typed = [];
  for (let k = 0; k < listed.length; k += 3) {
    const w = listed[k];
    const r = random();
    const at = Math.floor(random() * w.length);
    if (r < 0.2) typed.push(w.toUpperCase());
    else if (r < 0.4 && w.includes("'")) typed.push(w.replace(/'/g, "\u2019"));
    else if (r < 0.5 && w.includes("'")) typed.push(w.replace(/'/g, "h"));
    else if (r < 0.75) typed.push(w.slice(0, at) + w.slice(at + 1) || "y");
    else typed.push(w.slice(0, at) + "bcdfgjklmnprstvxz"[Math.floor(random() * 17)] + w.slice(at + 1));
  }
  return { gismu, cmavo, lujvo, below, words: [...listed, ...typed] };
}

let browser;
let page;
before(async () => {
  browser = await startBrowser();
  page = await openPage(browser);
});
after(async () => {
  await browser.close();
});

test("the lists hold enough of each kind that the comparison means something", () => {
  const { gismu, cmavo, lujvo, below, words } = workload();
  assert.ok(gismu.length > 100 && cmavo.length > 90 && lujvo.length > 140 && below.length > 50,
    `${gismu.length} ${cmavo.length} ${lujvo.length} ${below.length}`);
  assert.ok(words.length > 500, `${words.length} words`);
});

test("the page's check of each word is korvantelix-cli --json check's", async () => {
  const { words } = workload();
  const fromCli = cli(["check"], words);
  const fromPage = (await page.evaluate((ws) => ws.map((w) => globalThis.korvantelix.check(w)), words)).map(pageCheckAsCli);
  const kinds = new Map();
  for (let k = 0; k < words.length; ++k) {
    assert.deepEqual(fromPage[k], fromCli[k], `word ${k}: ${words[k]}`);
    kinds.set(fromCli[k].kind, (kinds.get(fromCli[k].kind) || 0) + 1);
  }
  // Every kind but the rare ones is met, and words that are none.
  for (const kind of ["gismu", "lujvo", "cmavo", "cmavo compound", "no lojban word"]) {
    assert.ok(kinds.get(kind) > 5, `${kind}: ${kinds.get(kind) || 0} of ${words.length}`);
  }
});

test("the page's split of each word is korvantelix-cli --json split --best's", async () => {
  const { words } = workload();
  const fromCli = cli(["split", "--best"], words);
  const fromPage = (await page.evaluate((ws) => ws.map((w) => globalThis.korvantelix.split(w)), words)).map(pageSplitAsCli);
  let best = 0;
  let refused = 0;
  for (let k = 0; k < words.length; ++k) {
    assert.deepEqual(fromPage[k], fromCli[k], `word ${k}: ${words[k]}`);
    if (fromCli[k].best) best += 1;
    if (fromCli[k].error) refused += 1;
  }
  assert.ok(best > 20 && refused > 50, `${best} not the best, ${refused} refused`);
});

// How the page writes the engine's clauses: as sentences.
const sentence = (t) => {
  const s = /^[a-z]/.test(t) ? t[0].toUpperCase() + t.slice(1) : t;
  return /[.!?]$/.test(s) ? s : s + ".";
};
const KindPhrases = {
  gismu: "a gismu, a root word",
  lujvo: "a lujvo, a compound word",
  "fu'ivla": "a fu'ivla, a borrowed word",
  cmevla: "a name (cmevla)",
  cmavo: "a cmavo, a structure word",
  "cmavo compound": "a compound of cmavo",
  "no lojban word": "no lojban word",
};

test("what the page shows of a word is what korvantelix-cli's check and split say", async () => {
  const { words } = workload();
  const sample = words.filter((_, k) => k % 23 === 5).concat(["klamygau", "neirzma", "latker", "tosmabru", "tce"]);
  const checked = cli(["check"], sample);
  const split = cli(["split", "--best"], sample);
  for (let k = 0; k < sample.length; ++k) {
    const at = sample[k];
    await page.goto(pageUrl("?split=" + encodeURIComponent(sample[k])));
    await waitReady(page);
    const kind = await text(page, "#split-kind");
    if (split[k].error === undefined) {
      const kindOf = split[k].kind || "lujvo";
      const best = kindOf === "lujvo" && !split[k].best && split[k].canonical !== false ? ", the best of its tanru" : "";
      const read = /^(read as [a-z',]+: )?(.*)$/.exec(kind);
      assert.equal(read[2], KindPhrases[kindOf] + best, at);
      assert.deepEqual(await texts(page, "#split-result .notes-list li"), (split[k].notes || []).map(sentence), at);
      continue;
    }
    assert.equal(/^(read as [^:]+: )?(.*)$/.exec(kind)[2], KindPhrases[checked[k].kind], at);
    assert.deepEqual(await texts(page, "#split-result .error"), [split[k].error.replace(/\s+/g, " ")], at);
    assert.deepEqual(await texts(page, "#split-result .problems .message"), (checked[k].problems || []).map((p) => sentence(p.message)), at);
    assert.deepEqual(await texts(page, "#split-result .notes-list li"), (checked[k].notes || []).map(sentence), at);
    const mended = await page.$$eval("#split-result .mended a", (n) => n.map((a) => a.textContent));
    assert.deepEqual(mended, checked[k].mended ? [checked[k].mended] : [], at);
  }
});
