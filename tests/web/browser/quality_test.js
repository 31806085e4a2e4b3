// The phone build applies the graphics quality to every picture: in a match,
// each quality picked on the pause screen by touch draws the 3D at its own
// size (a half, three quarters and all of the canvas), as the window build's
// EachQualityDrawsAtItsOwnSize checks natively. Drives the test build of the page.
//   node quality_test.js SITE_DIR SHOTS_DIR
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { decodePng } = require('./png');
const { PHONE, startServer, launch } = require('./phone_browser');

const [site, shots] = process.argv.slice(2);
const TIMEOUT_MS = 60000;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's test hooks (hf_web_*), answering JSON.
const hook = (page, name, types = [], args = []) =>
  page.evaluate((n, t, a) => (window.Module && Module.calledRun && Module.ccall)
    ? JSON.parse(Module.ccall(n, 'string', t, a)) : { error: 'not started' }, name, types, args);

async function until(what, probe, test) {
  const end = Date.now() + TIMEOUT_MS;
  let last;
  while (Date.now() < end) {
    last = await probe().catch((e) => ({ error: String(e) }));
    if (test(last)) return last;
    await sleep(200);
  }
  throw new Error(`waited ${TIMEOUT_MS / 1000} s for ${what}; last: ${JSON.stringify(last)}`);
}

async function command(page, line) {
  const r = await hook(page, 'hf_web_command', ['string'], [line]);
  assert.ok(!r.error, `${line}: ${r.error}`);
}

// Taps a button where a player sees it, once it has stopped moving.
async function tap(page, spec) {
  let before;
  const p = await until(`${spec} to hold still`, () => hook(page, 'hf_web_button_point', ['string'], [spec]), (p) => {
    const still = !p.error && before && !before.error && Math.hypot(p.x - before.x, p.y - before.y) < 0.5;
    before = p;
    return still;
  });
  await page.touchscreen.tap(p.x, p.y);
}

const PRESETS = [
  { button: 'PlayUI.OnLowGraphicsButtonClick', scale: 0.5 },
  { button: 'PlayUI.OnMediumGraphicsButtonClick', scale: 0.75 },
  { button: 'PlayUI.OnHighGraphicsButtonClick', scale: 1.0 },
];

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-chromium-'));
  const { server, url } = await startServer(site);
  let browser;
  try {
    browser = await launch(profile);
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: PHONE });
    await page.goto(url, { waitUntil: 'load' });
    await until('the loading scene', () => hook(page, 'hf_web_state'), (s) => s.scene === 'Loading');
    await command(page, 'set GameManager.SelectedLevel (GameManager.LevelsDataList[0])');
    await command(page, 'load-scene GamePlay');
    await until('the match', () => hook(page, 'hf_web_state'), (s) => s.scene === 'GamePlay');
    await sleep(1000);
    await tap(page, 'PlayUI.OnPauseButtonClick');
    // The pause screen may come after an interstitial, closed as a player would.
    await until('the pause screen', async () => {
      const close = await hook(page, 'hf_web_button_point', ['string'], ['TestAdNetwork.Close']);
      if (!close.error) await page.touchscreen.tap(close.x, close.y);
      return hook(page, 'hf_web_read', ['string'], ['PlayUI.PausePanel.activeSelf']);
    }, (r) => r.value === 'true');
    const [width, height] = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    const sizes = new Set();
    for (const { button, scale } of PRESETS) {
      await tap(page, button);
      const want = [Math.round(width * scale), Math.round(height * scale)];
      const s = await until(`${button} to draw at ${want.join('x')}`, () => hook(page, 'hf_web_state'),
        (s) => s.renderWidth === want[0] && s.renderHeight === want[1]);
      sizes.add(`${s.renderWidth}x${s.renderHeight}`);
      const file = path.join(shots, `quality-${scale}.png`);
      await page.screenshot({ path: file });
      const picture = decodePng(file);
      assert.ok(picture.width > 0, `${file}: no picture`);
      console.log(`quality ${button}: the 3D drawn at ${s.renderWidth}x${s.renderHeight} of ${width}x${height}`);
    }
    assert.strictEqual(sizes.size, PRESETS.length, 'two qualities drew at one size');
    console.log('web qualities: passed');
  } finally {
    if (browser) await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
