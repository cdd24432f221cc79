"use strict";
// The main states of the page at phone width (390) and desktop width
// (1280), light and dark: axe-core finds no serious or critical violation,
// nothing is wider than the window, and a screenshot of each is kept for
// review (KV_SHOTS).
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { startBrowser, openPage, waitReady, screenshot } = require("./support");

const axePath = require.resolve("axe-core/axe.min.js");

let browser;
before(async () => {
  browser = await startBrowser();
});
after(async () => {
  await browser.close();
});

// Each state: its address, and what a person does before it is looked at.
const states = [
  { name: "start", query: "" },
  { name: "split", query: "?split=gerzda" },
  { name: "split-refused", query: "?split=gerkzda" },
  { name: "split-not-best", query: "?split=neirzma" },
  { name: "split-name", query: "?split=latker" },
  { name: "split-no-word", query: "?split=tosmabru" },
  { name: "split-cmavo", query: "?split=lo%27i" },
  { name: "make", query: "?make=gerku+zdani" },
  { name: "make-names", query: "?make=-lat-+kerlo&cmevla=1" },
  { name: "make-long", query: "?make=" + "mlatu+gerku+kerlo+bangu+logji+".repeat(4) + "&n=64" },
  {
    name: "make-completion",
    query: "?tab=make",
    act: async (page) => {
      await page.click("#make-input");
      await page.type("#make-input", "big ca");
      await page.waitForSelector("#make-suggestions li");
      await page.keyboard.press("ArrowDown");
    },
  },
  {
    name: "drill-answered",
    query: "?drill=make",
    act: async (page) => {
      await page.waitForSelector("#drill-prompt");
      await page.type("#drill-input", "xyzzy");
      await page.keyboard.press("Enter");
      await page.waitForSelector("#drill-verdict");
    },
  },
  {
    name: "progress",
    query: "?tab=progress",
    act: async (page) => {
      await page.evaluate(() => {
        const day = 24 * 3600 * 1000;
        const now = Date.now();
        const turns = [];
        for (let d = 9; d >= 0; --d) {
          for (let k = 0; k < 3 + (d % 4) * 2; ++k) turns.push({ t: now - d * day, drill: "make", from: "random", ok: k % 3 !== d % 3 });
        }
        localStorage.setItem("korvantelix.progress.v1", JSON.stringify({ turns }));
      });
      await page.reload();
      await waitReady(page);
      await page.waitForSelector("#progress-chart svg");
    },
  },
];

for (const scheme of ["light", "dark"]) {
  for (const width of [390, 1280]) {
    test(`${scheme} at ${width} px: no serious or critical violation, nothing too wide`, async () => {
      const found = [];
      for (const state of states) {
        const page = await openPage(browser, state.query, { width, height: width < 600 ? 844 : 800, scheme });
        if (state.act) await state.act(page);
        await screenshot(page, `${state.name}-${width}-${scheme}`);
        const overflow = await page.evaluate(() => document.documentElement.scrollWidth - window.innerWidth);
        assert.ok(overflow <= 0, `${state.name}: the page is ${overflow} px wider than the window`);
        await page.addScriptTag({ path: axePath });
        const result = await page.evaluate(async () => {
          const r = await globalThis.axe.run(document, { resultTypes: ["violations"], preload: false });
          return r.violations.map((v) => ({ id: v.id, impact: v.impact, nodes: v.nodes.map((n) => n.target.join(" ")) }));
        });
        for (const v of result) {
          if (v.impact === "serious" || v.impact === "critical") found.push(`${state.name}: ${v.id} (${v.impact}) at ${v.nodes.join(", ")}`);
        }
        assert.deepEqual(page.pageErrors, [], state.name);
        await page.close();
      }
      assert.deepEqual(found, []);
    });
  }
}
