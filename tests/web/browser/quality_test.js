// The phone build applies the graphics quality to every picture: in a match,
// each quality picked on the pause screen by touch is the one the next
// pictures are drawn with, and its 3D is drawn at a size of its own range
// (dynamic resolution moves it between the preset's floor and ceiling, the
// ceiling kept to 1.5 device pixels per CSS pixel), as the window build's
// EachQualityDrawsAtItsOwnSize checks natively. Drives the test build of the page.
//   node quality_test.js SITE_DIR SHOTS_DIR
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { decodePng } = require('./png');
const { PHONE, withBrowser, runTest } = require('./phone_browser');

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

// The presets' render scales: ceiling and the floor dynamic resolution may go down to.
const PRESETS = [
  { button: 'PlayUI.OnLowGraphicsButtonClick', quality: 0, ceiling: 0.5, floor: 0.3 },
  { button: 'PlayUI.OnMediumGraphicsButtonClick', quality: 1, ceiling: 0.75, floor: 0.4 },
  { button: 'PlayUI.OnHighGraphicsButtonClick', quality: 2, ceiling: 1.0, floor: 0.6 },
];
const MAX_3D_PIXELS_PER_CSS_PIXEL = 1.5;

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  await withBrowser(site, async (browser, url) => {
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
    const capped = MAX_3D_PIXELS_PER_CSS_PIXEL / PHONE.deviceScaleFactor;
    const widths = [];
    for (const { button, quality, ceiling, floor } of PRESETS) {
      await tap(page, button);
      const top = Math.min(ceiling, capped);
      const range = [Math.round(width * Math.min(floor, top)) - 1, Math.round(width * top) + 1];
      const s = await until(`${button}: quality ${quality}, the 3D ${range.join('..')} pixels wide`,
        () => hook(page, 'hf_web_state'),
        (s) => s.renderQuality === quality && s.renderWidth >= range[0] && s.renderWidth <= range[1]);
      widths.push(s.renderWidth);
      const file = path.join(shots, `quality-${quality}.png`);
      await page.screenshot({ path: file });
      assert.ok(decodePng(file).width > 0, `${file}: no picture`);
      console.log(`quality ${quality}: the 3D drawn at ${s.renderWidth}x${s.renderHeight} of ${width}x${height}`);
    }
    assert.ok(widths[0] < widths[2], `low drew ${widths[0]} pixels wide, high ${widths[2]}: not smaller`);
    console.log('web qualities: passed');
  });
}

runTest(main);
