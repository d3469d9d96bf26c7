// The browser build in Debian's Chromium (headless, SwiftShader's WebGL2) at a phone's landscape size
// with touch. Run by scripts/web-test with DW_WEB_URL (the served build) and PLAYWRIGHT (the module).
const { test, before, after } = require("node:test");
const assert = require("node:assert");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { chromium } = require(process.env.PLAYWRIGHT);

const URL = process.env.DW_WEB_URL;
const SHOTS = process.env.DW_WEB_SHOTS || "";
const PHONE = { viewport: { width: 915, height: 412 }, deviceScaleFactor: 2.625, hasTouch: true, isMobile: true };
let browser;

before(async () => {
  browser = await chromium.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
      "--disable-background-networking", "--disable-component-update", "--disable-sync"],
  });
});
after(async () => { if (browser) await browser.close(); });

// A page of a fresh profile, with every console error and page fault kept.
async function open(context, url = URL) {
  const page = await context.newPage();
  page.faults = [];
  page.on("console", (m) => { if (m.type() === "error") page.faults.push("console: " + m.text()); });
  page.on("pageerror", (e) => page.faults.push("page: " + e.message));
  if (process.env.DW_WEB_VERBOSE) page.on("console", (m) => console.log("  " + m.type() + ": " + m.text()));
  await page.goto(url);
  return page;
}
const firstFrame = (page) =>
  page.waitForFunction(() => window.Module && Module.dwPage && Module.dwPage.firstFrameAt, null, { timeout: 60000 });
// A picture of the screen, compressed: a blank or one-colour screen of this size packs into a few
// kilobytes, a drawn scene into far more.
async function pictureBytes(page) {
  return (await page.screenshot({ type: "png" })).length;
}
const shot = (page, name) => SHOTS ? page.screenshot({ path: path.join(SHOTS, name) }) : null;
// The saves folder's files, as the page sees them.
const saves = (page) => page.evaluate(() => Module.FS.readdir("/save").filter((n) => n[0] !== "."));
// Whether the store's file (with its write-ahead log) holds `text`.
const saved = (page, file, text) => page.evaluate(([f, t]) => Module.FS.readdir("/save")
  .filter((n) => n.startsWith(f))
  .some((n) => new TextDecoder("latin1").decode(Module.FS.readFile("/save/" + n)).includes(t)), [file, text]);

test("the page draws the game at a phone's size, fills the screen, and writes no error", async () => {
  const context = await browser.newContext(PHONE);
  const page = await open(context);
  await firstFrame(page);
  await page.waitForTimeout(6000); // past the game's own loading screen
  assert.ok((await pictureBytes(page)) > 100000, "the screen is blank");
  const size = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return [c.width, c.height, getComputedStyle(document.getElementById("loading")).display];
  });
  // The drawing buffer is the screen's pixels (915x412 CSS pixels at 2.625), and the loading cover is gone.
  const [w, h, cover] = size;
  assert.ok(Math.abs(w - 915 * 2.625) < 1 && Math.abs(h - 412 * 2.625) < 1, `the drawing buffer is ${w}x${h}`);
  assert.strictEqual(cover, "none");
  await shot(page, "story.png");
  assert.deepStrictEqual(page.faults, []);
  await context.close();
});

test("in portrait the turn screen covers the game, and turning back uncovers it", async () => {
  const context = await browser.newContext({ ...PHONE, viewport: { width: 412, height: 915 } });
  const page = await open(context);
  await firstFrame(page);
  const shown = () => page.evaluate(() => getComputedStyle(document.getElementById("turn")).display);
  assert.strictEqual(await shown(), "flex");
  await shot(page, "portrait.png");
  await page.setViewportSize({ width: 915, height: 412 });
  assert.strictEqual(await shown(), "none");
  assert.deepStrictEqual(page.faults, []);
  await context.close();
});

test("a reload keeps what the game saved, and the build plays offline once visited", async () => {
  const context = await browser.newContext(PHONE);
  let page = await open(context);
  await firstFrame(page);
  // The first start writes its keys; within a second they are on IndexedDB.
  await page.waitForTimeout(2500);
  assert.ok((await saves(page)).includes("settings.db"));
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await firstFrame(page);
  assert.ok(await saved(page, "settings.db", "StartGameMain"), "the first start's keys did not survive the reload");
  // Offline: the service worker serves the whole build.
  await context.setOffline(true);
  await page.reload();
  await firstFrame(page);
  assert.ok(await saved(page, "settings.db", "StartGameMain"));
  assert.deepStrictEqual(page.faults.filter((f) => !f.includes("net::ERR_INTERNET_DISCONNECTED")), []);
  await context.close();
});

test("a browser without WebGL2 gets a page that says so", async () => {
  const context = await browser.newContext(PHONE);
  await context.addInitScript(() => {
    const get = HTMLCanvasElement.prototype.getContext;
    HTMLCanvasElement.prototype.getContext = function (kind, ...rest) { return kind === "webgl2" ? null : get.call(this, kind, ...rest); };
  });
  const page = await context.newPage();
  await page.goto(URL);
  await page.waitForURL(/no-webgl\.html$/);
  assert.match(await page.textContent("body"), /needs WebGL 2/);
  await context.close();
});
