// Frames per second of a level-20 match (ten enemies) in headless Chromium,
// as a phone shows it: 915x412 CSS pixels at device scale 2.625, the medium
// graphics preset. Prints one line: "web fps LABEL: N frames in S s = F fps".
//   node match_fps.js SITE_DIR LABEL [SECONDS]
const os = require('os');
const fs = require('fs');
const path = require('path');
const { PHONE, startServer, launch } = require('../../tests/web/browser/phone_browser');

const [site, label, seconds = '10'] = process.argv.slice(2);
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function main() {
  const { server, url } = await startServer(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hf-bench-'));
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(url, { waitUntil: 'load' });
    await page.waitForFunction(() => window.Module && Module.calledRun && Module.ccall &&
      JSON.parse(Module.ccall('hf_web_state', 'string', [], [])).scene, { timeout: 60000 });
    const run = (line) => page.evaluate((l) => JSON.parse(Module.ccall('hf_web_command', 'string', ['string'], [l])), line);
    for (const line of ['pref-set QualityLevel int 1', 'ads interstitial nofill',
      'set GameManager.SelectedGun (GameManager.GunsDataList[0])',
      'set GameManager.SelectedLevel (GameManager.LevelsDataList[19])', 'load-scene GamePlay']) {
      const r = await run(line);
      if (r.error) throw new Error(`${line}: ${r.error}`);
    }
    await sleep(3000);  // past the first frames' shader and texture uploads
    const enemies = await page.evaluate(() => JSON.parse(Module.ccall('hf_web_read', 'string', ['string'], ['kit.enemies-alive'])).value);
    // Counts the page's frames; the player is healed so the match outlasts the measurement.
    const result = await page.evaluate((ms) => new Promise((resolve) => {
      let frames = 0;
      const heal = setInterval(() => Module.ccall('hf_web_command', 'string', ['string'], ['kit heal 100']), 250);
      const start = performance.now();
      function tick(now) {
        if (now - start >= ms) { clearInterval(heal); resolve({ frames, ms: now - start }); return; }
        frames++;
        requestAnimationFrame(tick);
      }
      requestAnimationFrame(tick);
    }), Number(seconds) * 1000);
    const fps = result.frames / (result.ms / 1000);
    const pixels = `${Math.round(PHONE.width * PHONE.deviceScaleFactor)}x${Math.round(PHONE.height * PHONE.deviceScaleFactor)}`;
    console.log(`web fps ${label}: level 20, ${enemies} enemies at the start, ${pixels} pixels: ` +
      `${result.frames} frames in ${(result.ms / 1000).toFixed(1)} s = ${fps.toFixed(1)} fps`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(`match_fps: ${e.stack || e}`); process.exit(1); });
