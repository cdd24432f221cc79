"use strict";
// The page's figures in headless chromium, medians of repeated runs:
//   the page ready after navigation (from file://, the first time and again),
//   make of a 6-part tanru inside the page,
//   10,000 tanru at once (the many-tanru call) and one make() at a time,
//   and everything the page loads, gzipped.
//   node bench/web_bench.js PAGE_DIR      (make bench-web)
const fs = require("fs");
const os = require("os");
const path = require("path");
const zlib = require("zlib");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");

const pageDir = path.resolve(process.argv[2] || "build/web");
const url = pathToFileURL(path.join(pageDir, "index.html")).href;
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  const mid = sorted.length >> 1;
  return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
};

// Chromium where the setting names it, else the first on PATH.
function findChromium() {
  if (process.env.KV_CHROMIUM) return process.env.KV_CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) return file;
    }
  }
  throw new Error("no chromium on PATH nor in KV_CHROMIUM (scripts/install-deps.sh web installs it)");
}

async function ready(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready === "true", { timeout: 20000 });
  return page.evaluate(() => Number(document.documentElement.dataset.readyMs));
}

(async () => {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kv-bench-chromium-"));
  const args = ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", `--user-data-dir=${profile}`];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  try {
    // What the page loads, as the browser asks for it.
    const loaded = new Set();
    const first = await browser.newPage();
    first.on("request", (request) => loaded.add(request.url()));
    await first.goto(url);
    const firstReady = await ready(first);
    await first.close();
    let raw = 0;
    let gzipped = 0;
    const files = [];
    for (const address of loaded) {
      if (!address.startsWith("file:")) continue;
      const bytes = fs.readFileSync(new URL(address));
      const packed = zlib.gzipSync(bytes, { level: 9 }).length;
      raw += bytes.length;
      gzipped += packed;
      files.push(`${path.basename(new URL(address).pathname)} ${bytes.length} -> ${packed}`);
    }

    const readyTimes = [];
    for (let k = 0; k < 21; ++k) {
      const page = await browser.newPage();
      await page.goto(url);
      readyTimes.push(await ready(page));
      await page.close();
    }

    const page = await browser.newPage();
    await page.goto(url);
    await ready(page);
    const figures = await page.evaluate(() => {
      const engine = globalThis.korvantelix;
      const median = (values) => {
        const sorted = [...values].sort((a, b) => a - b);
        const mid = sorted.length >> 1;
        return sorted.length % 2 ? sorted[mid] : (sorted[mid - 1] + sorted[mid]) / 2;
      };
      // The same tanru on every run: a small generator with a fixed seed.
      let seed = 2026;
      const random = () => {
        seed = (Math.imul(seed, 1103515245) + 12345) >>> 0;
        return seed / 4294967296;
      };
      const pick = () => engine.entries[Math.floor(random() * engine.entries.length)].gismu;
      const six = [];
      while (six.length < 20) {
        const tanru = Array.from({ length: 6 }, pick).join(" ");
        if (engine.make(tanru).error === undefined) six.push(tanru);
      }
      const sixTimes = [];
      for (let run = 0; run < 15; ++run) {
        const started = performance.now();
        for (let k = 0; k < 10; ++k) for (const tanru of six) engine.make(tanru);
        sixTimes.push((performance.now() - started) / (10 * six.length));
      }
      const lines = Array.from({ length: 10000 }, () => Array.from({ length: 2 + Math.floor(random() * 5) }, pick).join(" "));
      const text = lines.join("\n");
      const manyTimes = [];
      const oneTimes = [];
      for (let run = 0; run < 9; ++run) {
        let started = performance.now();
        engine.makeMany(text);
        manyTimes.push(performance.now() - started);
        started = performance.now();
        for (const line of lines) engine.make(line);
        oneTimes.push(performance.now() - started);
      }
      const formed = engine.makeMany(text).split("\n").filter((l) => l && !l.startsWith("error")).length;
      return { six: median(sixTimes), many: median(manyTimes), one: median(oneTimes), formed };
    });

    const fmt = (ms) => `${ms.toFixed(ms < 10 ? 3 : 1)} ms`;
    console.log(`page: ${url}`);
    console.log(`page ready after navigation: median ${fmt(median(readyTimes))} of 21 loads (the first load: ${fmt(firstReady)})`);
    console.log(`make of a 6-part tanru in the page: median ${fmt(figures.six)} (20 tanru, 15 runs)`);
    console.log(`10,000 tanru of 2-6 parts at once: median ${fmt(figures.many)} of 9 runs (${figures.formed} formed lujvo)`);
    console.log(`10,000 tanru, one make() each with its whole ranked list: median ${fmt(figures.one)} of 9 runs`);
    console.log(`everything the page loads: ${raw} bytes, ${gzipped} gzipped (-9):`);
    for (const file of files) console.log(`  ${file}`);
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
})().catch((error) => {
  console.error(error);
  process.exit(1);
});
