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

// Where the game lays a widget out, in the page's CSS pixels: { x, y, w, h }, or null while it is not shown.
async function rectOf(page, name) {
  return page.evaluate((n) => {
    const r = Module.ccall("dw_page_rect", "string", ["string"], [n]);
    if (!r) return null;
    const [x, y, w, h] = r.split(" ").map(Number);
    const c = document.getElementById("canvas"), box = c.getBoundingClientRect(), k = box.width / c.width;
    return { x: box.left + x * k, y: box.top + y * k, w: w * k, h: h * k };
  }, name);
}
const shownRect = (page, name, timeout = 180000) => page.waitForFunction((n) => {
  try { return !!Module.ccall("dw_page_rect", "string", ["string"], [n]); } catch (e) { return false; }
}, name, { timeout, polling: 250 }).then(() => rectOf(page, name));
const savedKey = (page, key) => page.evaluate((k) => Module.ccall("dw_page_key", "string", ["string"], [k]), key);
// A finger on the screen through the browser's own touch events: down, held, up.
async function touch(page, cdp, at, holdMs = 80) {
  const p = [{ x: at.x, y: at.y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: p });
  await page.waitForTimeout(holdMs);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}
const centre = (r) => ({ x: r.x + r.w / 2, y: r.y + r.h / 2 });

test("taps go through the language screen and the menu to play; a held throw catches what floats at the hook", async () => {
  const context = await browser.newContext(PHONE);
  const page = await open(context);
  const cdp = await context.newCDPSession(page);
  await firstFrame(page);
  // The first start's story plays out (its end saves StartGame) into the language screen, where each
  // language is named in its own letters.
  await page.waitForFunction(() => Module.ccall("dw_page_key", "string", ["string"], ["StartGame"]) === "1", null,
    { timeout: 180000, polling: 250 });
  const select = await shownRect(page, "languagescreen/card/selectbtn");
  await page.waitForTimeout(1000); // its fade-in
  await shot(page, "language.png");
  await touch(page, cdp, centre(await rectOf(page, "lang0")));
  await touch(page, cdp, centre(select));
  await page.waitForFunction(() => !Module.ccall("dw_page_rect", "string", ["string"], ["languagescreen"]), null,
    { timeout: 30000, polling: 250 });
  // The menu's start button lies inside the screen where the layout puts it, and the picture there is drawn
  // (not one flat colour); a tap at its centre starts the game.
  const start = await shownRect(page, "Startbtn", 30000);
  assert.ok(start.w > 20 && start.h > 10 && start.x >= 0 && start.y >= 0 && start.x + start.w <= 915 &&
    start.y + start.h <= 412, `the start button is at ${JSON.stringify(start)}`);
  await page.waitForTimeout(1000);
  const clip = await page.screenshot({ type: "png", clip: { x: start.x, y: start.y, width: start.w, height: start.h } });
  const flat = await page.screenshot({ type: "png", clip: { x: 0, y: 0, width: 1, height: 1 } });
  assert.ok(clip.length > flat.length * 4, "nothing is drawn where the start button is laid out");
  const menuScene = await page.evaluate(() => Module.dwPage.scene);
  await touch(page, cdp, centre(start));
  // The game loads, maybe behind a full-screen ad, closed with a tap on its close button once it shows.
  for (let until = Date.now() + 120000; ;) {
    const state = await page.waitForFunction((s) => Module.dwPage.scene !== s && Module.dwPage.scene >= 0 ? "play" :
      Module.ccall("dw_page_rect", "string", ["string"], ["ad-close"]) ? "ad" : false, menuScene,
      { timeout: Math.max(1000, until - Date.now()), polling: 250 }).then((h) => h.jsonValue());
    if (state === "play") break;
    await touch(page, cdp, centre(await rectOf(page, "ad-close")));
    await page.waitForTimeout(500);
  }
  // Play: a held finger on the throw button throws the hook; a barrel where it lies is reeled in.
  const fire = await shownRect(page, "FireButton", 120000);
  // A first game opens with the tutorial's notes, which a tap on Continue puts away.
  const next = await shownRect(page, "NewTutorial/Next", 20000).catch(() => null);
  if (next) {
    await page.waitForTimeout(1000);
    await shot(page, "play-notes.png");
    await touch(page, cdp, centre(next));
    await page.waitForFunction(() => !Module.ccall("dw_page_rect", "string", ["string"], ["NewTutorial"]), null,
      { timeout: 30000, polling: 250 });
  }
  await page.waitForTimeout(1000);
  await shot(page, "play.png");
  const before = Number((await savedKey(page, "barrels")) || 0);
  // A held finger throws the hook; a barrel put where the hook is comes home with it and raises the
  // count. On a slow machine a fade may still lie over the button, or the hook may reel home before the
  // barrel meets it: as a player would, it throws again.
  let throws = 0, barrels = 0;
  const caught = async () => Number((await savedKey(page, "barrels")) || 0) > before;
  for (const until = Date.now() + 150000; Date.now() < until && !(await caught());) {
    const hookOut = (await page.evaluate(() =>
      Module.ccall("dw_page_position", "string", ["string"], ["Hook(Clone)"]))).split(" ").length === 3;
    if (!hookOut) {
      await touch(page, cdp, centre(fire), 500);
      ++throws;
    } else if (barrels < 12 && await page.evaluate(() =>
      Module.ccall("dw_page_spawn_at", "number", ["string", "string"], ["templates/barrel_1", "Hook(Clone)"])) === 1) {
      ++barrels;
    }
    await page.waitForTimeout(750);
  }
  assert.ok(barrels > 0, `${throws} held presses of the throw button threw no hook`);
  assert.ok(await caught(), `the hook never brought a barrel home (${throws} throws, ${barrels} barrels)`);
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
