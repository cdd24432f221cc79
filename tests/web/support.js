"use strict";
// What the page's tests share: chromium started headless with an empty
// profile of its own, the page's address, and a page made ready.
const fs = require("fs");
const os = require("os");
const path = require("path");
const { pathToFileURL } = require("url");
const puppeteer = require("puppeteer-core");

const pageDir = process.env.KV_PAGE_DIR;
const shotsDir = process.env.KV_SHOTS || fs.mkdtempSync(path.join(os.tmpdir(), "kv-shots-"));
if (!pageDir) throw new Error("KV_PAGE_DIR names the built page (tests/programs/web_page_test.sh sets it)");

// The page as a file, as a learner opens it from a download.
function pageUrl(query = "") {
  return pathToFileURL(path.join(pageDir, "index.html")).href + query;
}

// A browser of its own, with a profile that lasts until close(): a reload
// keeps what the page stored.
async function startBrowser() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "kv-chromium-"));
  const args = [
    "--headless",
    "--disable-gpu",
    "--disable-quic",
    "--no-first-run",
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    `--user-data-dir=${profile}`,
  ];
  // Chromium will not start as root with its sandbox; users are not root.
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.KV_CHROMIUM || "chromium",
    headless: true,
    args,
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A new tab at this width (light unless told), whose page errors fail the test.
async function openPage(browser, query = "", { width = 1280, height = 900, scheme = "light" } = {}) {
  const page = await browser.newPage();
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.pageErrors = errors;
  await page.setViewport({ width, height });
  await page.emulateMediaFeatures([{ name: "prefers-color-scheme", value: scheme }]);
  await page.goto(pageUrl(query));
  await waitReady(page);
  return page;
}

async function waitReady(page) {
  await page.waitForFunction(() => document.documentElement.dataset.ready, { timeout: 15000 });
  const ready = await page.evaluate(() => document.documentElement.dataset.ready);
  if (ready !== "true") throw new Error(`the page did not start: ${await text(page, "#status")}`);
}

async function text(page, selector) {
  return page.$eval(selector, (node) => node.textContent.replace(/\s+/g, " ").trim());
}

async function texts(page, selector) {
  return page.$$eval(selector, (nodes) => nodes.map((node) => node.textContent.replace(/\s+/g, " ").trim()));
}

// Clears an input and types into it as a person does, key by key.
async function typeInto(page, selector, value) {
  await page.click(selector, { clickCount: 3 });
  await page.keyboard.press("Backspace");
  await page.type(selector, value);
}

async function screenshot(page, name) {
  fs.mkdirSync(shotsDir, { recursive: true });
  await page.screenshot({ path: path.join(shotsDir, `${name}.png`), fullPage: true });
}

module.exports = { pageUrl, startBrowser, openPage, waitReady, text, texts, typeInto, screenshot, shotsDir };
