// Plays the phone build in headless Chromium as a phone would: 915x412 landscape,
// device scale 2.625, touch only. Serves the page itself on 127.0.0.1, and
// keeps a screenshot of every step (checked by sampling its pixels).
//   node play_test.js SITE_DIR SHOTS_DIR
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');
const { decodePng } = require('./png');

const [site, shots] = process.argv.slice(2);
const PHONE = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };
const CHROMIUM = process.env.HF_CHROMIUM || '/usr/bin/chromium';
const STEP_TIMEOUT_MS = 60000;

function startServer() {
  const server = spawn('python3', [path.join(__dirname, '../../../tools/serve_web/serve_web.py'), site,
    '--host', '127.0.0.1', '--port', '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    server.on('exit', (code) => reject(new Error(`the page server stopped (${code})`)));
    server.stdout.on('data', (d) => {
      const m = /serving (\S+)/.exec(String(d));
      if (m) resolve({ server, url: m[1] });
    });
  });
}

async function launch(profile) {
  const args = ['--use-gl=swiftshader', '--use-angle=swiftshader', '--enable-unsafe-swiftshader',
    '--autoplay-policy=user-gesture-required'];
  // Chromium's sandbox cannot start as root (CI containers); a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profile, args });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Phone {
  constructor(page) { this.page = page; this.step = 0; }

  async state() {
    return this.page.evaluate(() =>
      (window.Module && Module.calledRun && Module.ccall) ? JSON.parse(Module.ccall('hf_web_state', 'string', [], [])) : {});
  }

  async waitFor(what, test, timeout = STEP_TIMEOUT_MS) {
    const until = Date.now() + timeout;
    let last = {};
    while (Date.now() < until) {
      last = await this.state().catch(() => ({}));
      if (test(last)) return last;
      await sleep(200);
    }
    throw new Error(`waited ${timeout / 1000} s for ${what}; the game says ${JSON.stringify(last)}`);
  }

  async point(spec) {
    return this.page.evaluate((s) => JSON.parse(Module.ccall('hf_web_button_point', 'string', ['string'], [s])), spec);
  }

  // Taps the button bound to Class.Handler [ARG] where a player sees it; waits until it can be pressed.
  async tap(spec, timeout = STEP_TIMEOUT_MS) {
    const until = Date.now() + timeout;
    let p;
    while (Date.now() < until) {
      p = await this.point(spec);
      if (!p.error) break;
      await sleep(200);
    }
    if (p.error) throw new Error(`cannot tap ${spec}: ${p.error}`);
    await this.page.touchscreen.tap(p.x, p.y);
    await sleep(300);
    return p;
  }

  async shot(name) {
    const file = path.join(shots, `${String(++this.step).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({ path: file });
    return decodePng(file);
  }
}

// Distinct colours among a grid of samples: a drawn screen has many, a black or blank one few.
function colourVariety(picture) {
  const seen = new Set();
  for (let y = 0.05; y < 1; y += 0.1)
    for (let x = 0.05; x < 1; x += 0.05) seen.add(picture.at(x * (picture.width - 1), y * (picture.height - 1)).join(','));
  return seen.size;
}

function looksDrawn(picture, name, minColours = 4) {
  assert.ok(colourVariety(picture) >= minColours, `${name}: the screenshot is nearly one colour`);
}

// Some light pixel along the row at this height (a fraction of the picture): a text is drawn there.
function hasTextAt(picture, yFraction) {
  const y = yFraction * (picture.height - 1);
  for (let x = 0; x < picture.width; x += 2) if (picture.at(x, y).every((c) => c > 200)) return true;
  return false;
}

function isGreen([r, g, b]) { return g > r + 60 && g > b + 60; }

async function openGame(browser, url) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: PHONE });
  await page.goto(url, { waitUntil: 'load' });
  return new Phone(page);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-chromium-'));
  const { server, url } = await startServer();
  let browser;
  try {
    browser = await launch(profile);
    let phone = await openGame(browser, url);

    // First start: the consent screen, accepted by a tap on its green button.
    await phone.waitFor('the loading scene', (s) => s.scene === 'Loading');
    await sleep(1500);
    const accept = await phone.point('LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    const consent = await phone.shot('consent');
    looksDrawn(consent, 'consent');
    assert.ok(isGreen(consent.at(accept.x * PHONE.deviceScaleFactor, accept.y * PHONE.deviceScaleFactor)),
      'consent: the accept button is not where the game says');
    await phone.tap('LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    let s = await phone.waitFor('the main menu', (s) => s.scene === 'MainMenu');
    assert.strictEqual(s.cash, 100, 'a first start grants 100');
    await sleep(1500);
    looksDrawn(await phone.shot('main-menu'), 'main menu');

    // Cash earned by touch: a rewarded ad pays 500.
    await phone.tap('MainMenu.OnFreeCoinsBtnClick');
    await phone.tap('MainMenu.OnFreeCoinsYesNoBtnClick Yes');
    const ad = await phone.shot('rewarded-ad');
    looksDrawn(ad, 'rewarded ad', 2);
    assert.ok(hasTextAt(ad, 0.41), 'rewarded ad: no title drawn');
    await phone.tap('TestAdNetwork.Close');
    s = await phone.waitFor('the reward', (s) => s.cash === 600);
    looksDrawn(await phone.shot('rewarded'), 'after the reward');

    // Into level 1 through the shops, closing the interstitials.
    await phone.tap('MainMenu.OnPlayClick');
    await phone.tap('TestAdNetwork.Close');
    await phone.tap('MainMenu.OnGunSelectClick');
    await sleep(1200);
    await phone.tap('MainMenu.OnPaintSelectionSelectClick');
    await sleep(1200);
    looksDrawn(await phone.shot('levels'), 'levels');
    await phone.tap('MainMenu.LoadLevel');
    await phone.tap('TestAdNetwork.Close');
    await phone.waitFor('level 1', (s) => s.scene === 'GamePlay');
    await sleep(1500);
    looksDrawn(await phone.shot('level-1'), 'level 1');

    // The store lives in IndexedDB: a reload finds the cash.
    await phone.page.reload({ waitUntil: 'load' });
    s = await phone.waitFor('the game after a reload', (s) => s.scene === 'Loading' || s.scene === 'MainMenu');
    assert.strictEqual(s.cash, 600, 'the cash did not survive a reload');
    s = await phone.waitFor('the main menu after a reload', (s) => s.scene === 'MainMenu');
    await sleep(1000);
    looksDrawn(await phone.shot('reloaded'), 'reloaded');

    // Installable as an app.
    const cdp = await phone.page.target().createCDPSession();
    const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, [], `not installable: ${JSON.stringify(installabilityErrors)}`);

    // Offline: the service worker serves every file.
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    await phone.page.setOfflineMode(true);
    await phone.page.reload({ waitUntil: 'load' });
    s = await phone.waitFor('the game offline', (s) => s.scene === 'MainMenu');
    assert.strictEqual(s.cash, 600, 'offline start lost the cash');
    await sleep(1000);
    looksDrawn(await phone.shot('offline'), 'offline');
    console.log(`browser test passed; screenshots in ${shots}`);
  } finally {
    if (browser) await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`browser test failed: ${e.stack || e}`);
  process.exit(1);
});
