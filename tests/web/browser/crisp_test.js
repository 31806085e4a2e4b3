// The phone build keeps its texts sharp while dynamic resolution shrinks the
// 3D: the ammunition count is screenshotted with the 3D held at the canvas's
// whole size (scale 1), then frames are made slow (a busy wait in every
// animation frame, so this does not depend on the machine), the 3D's scale
// falls to the preset's floor, and the count must have as many hard edges at
// the device's pixels as it had at scale 1.
//   node crisp_test.js SITE_DIR SHOTS_DIR
const assert = require('assert');
const fs = require('fs');
const path = require('path');
const { PHONE, withBrowser, runTest } = require('./phone_browser');
const { decodePng } = require('./png');

const [site, shots] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const MEDIUM_FLOOR = 0.4;
// Neighbouring device pixels across a hard edge (white on the panel: 170 apart over one pixel of anti-aliasing);
// a text stretched 2.5x from the 3D's size spreads that over three pixels and has none.
const HARD_EDGE = 100, LEAST_HARD_EDGES = 60;
// The floor's count of hard edges against scale 1's: the same text over a 3D drawn at another size.
const LEAST_SHARE_OF_SCALE_ONE = 0.9;

function hardEdges(picture, cx, cy, halfWidth, halfHeight) {
  const light = (x, y) => picture.at(x, y).reduce((a, b) => a + b, 0) / 3;
  let n = 0;
  for (let y = Math.round(cy - halfHeight); y < cy + halfHeight; y++)
    for (let x = Math.round(cx - halfWidth); x < cx + halfWidth - 1; x++)
      if (Math.abs(light(x, y) - light(x + 1, y)) > HARD_EDGE) n++;
  return n;
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  await withBrowser(site, async (browser, url) => {
    const page = await browser.newPage();
    await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    // Once asked, every animation frame takes at least 60 ms: far over a 16.7 ms budget on any machine.
    await page.evaluateOnNewDocument(() => {
      window.hfSlowFrames = false;
      const raf = window.requestAnimationFrame.bind(window);
      window.requestAnimationFrame = (callback) => raf((now) => {
        const until = performance.now() + (window.hfSlowFrames ? 60 : 0);
        while (performance.now() < until) { /* a slow phone */ }
        callback(now);
      });
    });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun && Module.ccall &&
      JSON.parse(Module.ccall('hf_web_state', 'string', [], [])).scene, { timeout: 60000 });
    const call = (fn, ...args) => page.evaluate((f, a) => JSON.parse(Module.ccall(f, 'string',
      a.map((v) => (typeof v === 'number' ? 'number' : 'string')), a)), fn, args);
    for (const line of ['pref-set QualityLevel int 1', 'ads interstitial nofill',
      'set GameManager.SelectedGun (GameManager.GunsDataList[0])',
      'set GameManager.SelectedLevel (GameManager.LevelsDataList[0])', 'load-scene GamePlay']) {
      const r = await call('hf_web_command', line);
      assert.ok(!r.error, `${line}: ${r.error}`);
    }
    const ratio = PHONE.deviceScaleFactor;
    // The ammunition count's hard edges in a screenshot of now.
    const shoot = async (name) => {
      const centre = (await call('hf_web_read', 'ui.centre HudCanvas/Display/Ammo/AmmoText')).value;
      assert.ok(centre, 'no ammunition count on the screen');
      const [rx, ry] = centre.split(',').map(Number);
      const css = await call('hf_web_page_point', rx, ry);
      const file = path.join(shots, `crisp_${name}.png`);
      await page.screenshot({ path: file });
      const picture = decodePng(file);
      const render = await call('hf_web_render');
      assert.strictEqual(picture.width, render.canvasWidth, 'the screenshot has the device pixels');
      const edges = hardEdges(picture, css.x * ratio, css.y * ratio, 70 * ratio, 22 * ratio);
      console.log(`${name}: 3D at ${render.scale.toFixed(2)} (${render.width}x${render.height} of ${render.canvasWidth}x` +
        `${render.canvasHeight}); ${edges} hard edges in the ammunition count around ` +
        `(${Math.round(css.x * ratio)}, ${Math.round(css.y * ratio)}); ${file}`);
      return { edges, render };
    };
    const waitForScale = async (test, what) => {
      let render;
      for (let i = 0; i < 120; i++) {
        render = await call('hf_web_render');
        if (test(render)) return render;
        await sleep(250);
      }
      throw new Error(`${what}: the 3D stayed at ${render.scale} (${render.width} of ${render.canvasWidth})`);
    };

    await page.evaluate(() => Module.ccall('hf_web_hold_scale', null, ['number'], [1]));
    await waitForScale((r) => r.width === r.canvasWidth, 'held at 1');
    await sleep(300);  // a few more frames at that size
    const whole = await shoot('scale_1');
    assert.strictEqual(whole.render.width, whole.render.canvasWidth, 'the 3D was not drawn at the whole canvas');
    assert.ok(whole.edges >= LEAST_HARD_EDGES, `at scale 1 the texts have only ${whole.edges} hard edges`);

    await page.evaluate(() => {
      Module.ccall('hf_web_hold_scale', null, ['number'], [0]);
      window.hfSlowFrames = true;
    });
    const render = await waitForScale((r) => r.scale <= MEDIUM_FLOOR + 1e-3, 'slow frames');
    assert.ok(render.width < render.canvasWidth / 2, `the 3D is drawn at ${render.width} of ${render.canvasWidth}`);
    const floor = await shoot('floor');
    assert.ok(floor.render.scale <= MEDIUM_FLOOR + 1e-3, `the 3D went back up to ${floor.render.scale}`);
    assert.ok(floor.edges >= LEAST_HARD_EDGES, `the texts are not drawn at the device's pixels (${floor.edges} hard edges)`);
    assert.ok(floor.edges >= whole.edges * LEAST_SHARE_OF_SCALE_ONE,
      `the texts are softer with the 3D at ${floor.render.scale.toFixed(2)}: ${floor.edges} hard edges, ${whole.edges} at scale 1`);
    console.log(`crisp test passed; screenshots in ${shots}`);
  });
}

runTest(main);
