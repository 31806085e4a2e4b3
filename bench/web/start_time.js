// Time from navigation to the phone build's first drawn picture in headless
// Chromium as a phone (915x412 at device scale 2.625): once cold (a new
// profile: nothing cached, no service worker) and then warm (the service worker
// serves every file), the median of three warm loads. Prints one line.
//   node start_time.js SITE_DIR LABEL
const os = require('os');
const fs = require('fs');
const path = require('path');
const { PHONE, startServer, launch } = require('../../tests/web/browser/phone_browser');

const [site, label] = process.argv.slice(2);
const WARM_GOAL_MS = 1000;

async function firstPicture(page) {
  await page.waitForFunction(() => performance.getEntriesByName('hf-first-picture').length > 0, { timeout: 60000 });
  return page.evaluate(() => performance.getEntriesByName('hf-first-picture')[0].startTime);
}

async function main() {
  const { server, url } = await startServer(site);
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'hf-start-'));
  const browser = await launch(profile);
  try {
    const page = await browser.newPage();
    await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(url, { waitUntil: 'load' });
    const cold = await firstPicture(page);
    // The service worker has every file before the warm loads.
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
    const warm = [];
    for (let i = 0; i < 3; i++) {
      await page.goto(url, { waitUntil: 'load' });
      if (!(await page.evaluate(() => navigator.serviceWorker.controller !== null))) throw new Error('not served by the service worker');
      warm.push(await firstPicture(page));
    }
    warm.sort((a, b) => a - b);
    const median = warm[1];
    console.log(`web start ${label}: first picture ${Math.round(cold)} ms after navigation cold, ${Math.round(median)} ms ` +
      `warm from the service worker (goal ${WARM_GOAL_MS} ms: ${median <= WARM_GOAL_MS ? 'met' : 'MISSED'})`);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => { console.error(`start_time: ${e.stack || e}`); process.exit(1); });
