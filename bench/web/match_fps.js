// The phone build's frame in headless Chromium, as a phone shows it: 915x412
// CSS pixels at device scale 2.625 (2402x1082 pixels). For the main menu and a
// level-20 match (ten enemies) at each graphics preset it prints the 3D scale
// that dynamic resolution chose, the frames per second, and what each picture
// asked of WebGL: draw calls, triangles, program and texture switches, pixels
// shaded. Beside them the ceiling: a bare page drawing one trivial full-screen
// shader at the same size in the same browser (bench/web/ceiling.js), before
// and after the game's cases. Then whether level 20 at medium kept the 30 fps
// goal, the scale it needed, and the ceiling's fps.
//   node match_fps.js SITE_DIR LABEL [SECONDS]
// HF_WEB_CEILING_FORMS=1 also measures the bare page's other forms (a stretched
// small picture, a blended layer, a preserved drawing buffer): what each step costs here.
const os = require('os');
const fs = require('fs');
const path = require('path');
const { PHONE, startServer, launch } = require('../../tests/web/browser/phone_browser');
const { installGlCounters } = require('../../tests/web/browser/gl_counters');
const { ceilingFps, CEILING_FORMS } = require('./ceiling');

const [site, label, seconds = '10'] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));
const PRESETS = ['low', 'medium', 'high'];
const GOAL_FPS = 30;
// Past a scene's first shader and texture uploads, and long enough for the 3D's scale to settle.
const SETTLE_MS = 2500;

async function measure(page, ms) {
  return page.evaluate((span) => new Promise((resolve) => {
    let frames = 0;
    // The player is healed so the match outlasts the measurement.
    const heal = setInterval(() => Module.ccall('hf_web_command', 'string', ['string'], ['kit heal 100']), 250);
    window.hfGl.take();
    const start = performance.now();
    function tick(now) {
      if (now - start >= span) {
        clearInterval(heal);
        const gl = window.hfGl.take();
        const render = JSON.parse(Module.ccall('hf_web_render', 'string', [], []));
        resolve({ frames, ms: now - start, gl, render });
        return;
      }
      frames++;
      requestAnimationFrame(tick);
    }
    requestAnimationFrame(tick);
  }), ms);
}

function describe(scene, preset, r) {
  const fps = r.frames / (r.ms / 1000);
  const per = (n) => (r.gl.pictures ? n / r.gl.pictures : 0);
  const k = (n) => (n >= 10000 ? `${(n / 1000).toFixed(1)}k` : `${Math.round(n)}`);
  return {
    fps,
    scale: r.render.scale,
    line: `web fps ${label}: ${scene} at ${preset}: 3D at ${r.render.scale.toFixed(2)} ` +
      `(${r.render.width}x${r.render.height} of ${r.render.canvasWidth}x${r.render.canvasHeight}), ` +
      `${fps.toFixed(1)} fps; a picture: ${k(per(r.gl.draws))} draw calls, ${k(per(r.gl.triangles))} triangles, ` +
      `${k(per(r.gl.programs))} program and ${k(per(r.gl.textures))} texture switches, ` +
      `${(per(r.gl.pixels) / 1e6).toFixed(2)} Mpx shaded, ${(r.gl.busyMs / r.frames).toFixed(1)} ms main thread a frame ` +
      `(the renderer's own count of its last picture: ${k(r.render.drawCalls)} draw calls, ${k(r.render.triangles)} ` +
      `triangles, ${(r.render.pixelsShaded / 1e6).toFixed(2)} Mpx)`,
  };
}

// The bare page's frames per second, alone in the browser (no other tab drawing).
async function ceiling(browser, when) {
  const forms = process.env.HF_WEB_CEILING_FORMS === '1' ? Object.keys(CEILING_FORMS) : ['shader'];
  let fps = 0;
  for (const form of forms) {
    const f = await ceilingFps(browser, PHONE, form, Number(seconds) * 1000);
    if (form === 'shader') fps = f;
    console.log(`web fps ${label}: ceiling ${when}, a bare page at ${PHONE.width}x${PHONE.height} CSS px ` +
      `x${PHONE.deviceScaleFactor}: ${form}: ${f.toFixed(1)} fps`);
  }
  return fps;
}

async function main() {
  const { server, url } = await startServer(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hf-bench-'));
  const browser = await launch(profile);
  try {
    const ceilings = [await ceiling(browser, 'before')];
    const page = await browser.newPage();
    await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.evaluateOnNewDocument(installGlCounters);
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun && Module.ccall &&
      JSON.parse(Module.ccall('hf_web_state', 'string', [], [])).scene, { timeout: 60000 });
    const run = async (line) => {
      const r = await page.evaluate((l) => JSON.parse(Module.ccall('hf_web_command', 'string', ['string'], [l])), line);
      if (r.error) throw new Error(`${line}: ${r.error}`);
    };
    const read = (expr) => page.evaluate((e) => JSON.parse(Module.ccall('hf_web_read', 'string', ['string'], [e])).value, expr);
    await run('pref-set IsPrivacyPolicyAccepted string Yes');
    await run('ads interstitial nofill');
    let goal = null;
    for (const [q, preset] of PRESETS.entries()) {
      for (const scene of ['main menu', 'level 20']) {
        // A scene's settings restore the stored quality as it loads.
        await run(`pref-set QualityLevel int ${q}`);
        if (scene === 'main menu') {
          await run('load-scene MainMenu');
        } else {
          await run('set GameManager.SelectedGun (GameManager.GunsDataList[0])');
          await run('set GameManager.SelectedLevel (GameManager.LevelsDataList[19])');
          await run('load-scene GamePlay');
        }
        await sleep(SETTLE_MS);
        const quality = Number(await read('quality'));
        if (quality !== q) throw new Error(`${scene}: quality ${quality}, not ${q}`);
        const d = describe(scene, preset, await measure(page, Number(seconds) * 1000));
        console.log(d.line);
        if (scene === 'level 20' && preset === 'medium') goal = d;
      }
    }
    await page.close();
    ceilings.push(await ceiling(browser, 'after'));
    const top = Math.max(...ceilings);
    console.log(`web fps ${label}: level 20 at medium ${goal.fps >= GOAL_FPS ? 'keeps' : 'MISSES'} the goal of ` +
      `${GOAL_FPS} fps (${goal.fps.toFixed(1)} fps, the 3D at ${goal.scale.toFixed(2)}); the ceiling here ` +
      `${top.toFixed(1)} fps, so the game reaches ${(goal.fps / top).toFixed(2)} of it` +
      (top < GOAL_FPS ? ` (the ceiling itself is under ${GOAL_FPS} fps: this machine's limit, not the game's)` : ''));
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(`match_fps: ${e.stack || e}`); process.exit(1); });
