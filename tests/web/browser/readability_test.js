// Every screen a player reaches, read at three shapes (two phones and a
// tablet): each text's size and each button's box in CSS px, as the game lays
// them out (the driver's ui.shown), against the floors of a phone's screen:
// texts at least 12 px, buttons at least 44x44 px where they take taps, and
// everything inside the screen's safe area. The first phone has a notch on the
// left (the browser's env(safe-area-inset-left)). A screenshot of every screen
// at every shape is kept in SHOTS_DIR/<shape>/.
//   node readability_test.js SITE_DIR SHOTS_DIR
const fs = require('fs');
const os = require('os');
const path = require('path');
const { startServer, launch } = require('./phone_browser');
const { Phone, sleep } = require('./phone_page');

const [site, shots] = process.argv.slice(2);

const MIN_TEXT_PX = 12;
const MIN_TOUCH_PX = 44;
const SHAPES = [
  { name: '915x412', width: 915, height: 412, deviceScaleFactor: 2.625, notch: { left: 32 } },
  { name: '780x360', width: 780, height: 360, deviceScaleFactor: 3 },
  { name: '1280x800', width: 1280, height: 800, deviceScaleFactor: 2 },
];

// What is wrong on the screen now, one line each.
function problems(shown, area) {
  const out = [];
  const inside = (b) => b[0] >= area.left - 0.5 && b[1] >= area.top - 0.5 && b[2] <= area.right + 0.5 && b[3] <= area.bottom + 0.5;
  for (const t of shown.texts.filter((t) => !t.ad)) {
    if (t.points < MIN_TEXT_PX - 0.01) out.push(`text "${t.text}" (${t.path}) is ${t.points.toFixed(1)} px`);
    if (!inside(t.box)) out.push(`text "${t.text}" (${t.path}) runs out of the safe area: ${t.box.map(Math.round)}`);
  }
  for (const b of shown.buttons.filter((b) => !b.ad)) {
    const w = b.box[2] - b.box[0], h = b.box[3] - b.box[1];
    if (w < MIN_TOUCH_PX - 0.01 || h < MIN_TOUCH_PX - 0.01) out.push(`button ${b.path} is ${w.toFixed(0)}x${h.toFixed(0)} px`);
    if (!inside(b.box)) out.push(`button ${b.path} runs out of the safe area: ${b.box.map(Math.round)}`);
  }
  return out;
}

class Reader {
  constructor(phone, shape) {
    this.phone = phone;
    this.shape = shape;
    const n = shape.notch || {};
    this.area = { left: n.left || 0, top: n.top || 0, right: shape.width - (n.right || 0), bottom: shape.height - (n.bottom || 0) };
    this.found = [];
    this.screens = 0;
  }

  // Reads the screen once it has stopped moving (panels slide, pop-ups grow):
  // its boxes unchanged over ten of the game's frames, however slowly a busy
  // machine runs them. Texts may change meanwhile (a countdown). An element
  // that stays within a few px of where it was first seen (the main menu's
  // logo sways, its play button pulses for ever) is at rest where it is.
  async check(name) {
    let shown, before = '', since = 0;
    const first = new Map();
    for (let i = 0; i < 60; i++) {
      shown = JSON.parse(await this.phone.read('ui.shown'));
      const frame = Number(await this.phone.read('frame'));
      const travelling = (e) => {
        if (!first.has(e.path)) first.set(e.path, e.box);
        return e.box.some((v, k) => Math.abs(v - first.get(e.path)[k]) > 4);
      };
      const boxes = JSON.stringify([shown.texts, shown.buttons].map((l) => l.map((e) => [e.path, travelling(e) && e.box])));
      if (boxes !== before) [before, since] = [boxes, frame];
      else if (frame - since >= 10) break;
      await sleep(150);
    }
    await this.phone.shot(name);
    this.screens++;
    if (shown.texts.length === 0) this.found.push(`${name}: no text shown`);
    for (const p of problems(shown, this.area)) this.found.push(`${name}: ${p}`);
  }
}

// Waits until the expression reads as wanted, closing by a tap any full-screen
// ad on the way (the play and level sequences end in one; one may have loaded
// before the test asked the ad network for none).
async function until(phone, expression, test, timeout = 60000) {
  const by = Date.now() + timeout;
  for (;;) {
    const value = await phone.read(expression);
    if (test(value)) return value;
    if (Date.now() > by) throw new Error(`waited ${timeout / 1000} s for ${expression}; it reads ${value}`);
    if (!(await phone.point('TestAdNetwork.Close')).error) await phone.tap('TestAdNetwork.Close');
    await sleep(250);
  }
}
const isTrue = (v) => v === 'true';

// Waits until a main-menu panel has slid all the way in.
const slidIn = (phone, panel) => until(phone, `MainMenu.${panel}.localPosition.x`, (x) => Number(x) === 0);

async function readEveryScreen(browser, url, shape) {
  const dir = path.join(shots, shape.name);
  fs.mkdirSync(dir, { recursive: true });
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  const { name, notch, ...viewport } = shape;
  await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile',
    viewport: { ...viewport, isMobile: true, hasTouch: true, isLandscape: true } });
  if (notch) {
    const cdp = await page.target().createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', { insets: { top: 0, bottom: 0, right: 0, ...notch } });
  }
  await page.goto(url, { waitUntil: 'load' });
  const phone = new Phone(page, dir);
  const reader = new Reader(phone, shape);
  try {
    await readScreens(phone, reader);
  } catch (e) {
    await phone.shot('failed').catch(() => {});
    throw e;
  }
  await page.close();
  return reader;
}

async function readScreens(phone, reader) {
  await phone.waitFor('the loading scene', (s) => s.scene === 'Loading');
  // The full-screen ads are the ad network's, not the game's screens.
  await phone.command('ads interstitial nofill');
  await phone.command('ads rewarded-interstitial nofill');
  await reader.check('consent');
  await phone.tap('LoadingGame.OnPrivacyPolicyAcceptButtonClick');
  await reader.check('loading');
  // The loading bars take seconds of the game's time that nothing here reads: they run at FAST_CLOCK.
  await phone.fastClock(async () => {
    await phone.waitFor('the main menu', (s) => s.scene === 'MainMenu');
  });
  await reader.check('main-menu');
  await phone.tap('MainMenu.OnExitButtonClick');
  await reader.check('exit');
  await phone.tap('MainMenu.OnExitYesNoButtonClick No');
  await phone.tap('MainMenu.OnFreeCoinsBtnClick');
  await reader.check('free-coins');
  await phone.tap('MainMenu.OnFreeCoinsYesNoBtnClick No');

  await phone.tap('MainMenu.OnSettingsClick');
  await slidIn(phone, 'SettingsPanel');
  await reader.check('settings');
  if ((await phone.read('LookSettingsPanel.TouchControls.activeSelf')) !== 'true' ||
      (await phone.read('LookSettingsPanel.MouseControls.activeSelf')) !== 'false')
    reader.found.push('settings: a touch screen shows the mouse look speed');
  // Low graphics: SwiftShader draws the match's 2560x1600 pixels of the tablet on the CPU.
  await phone.tap('MainMenu.OnLowGraphicsButtonClick');
  await phone.tap('MainMenu.OnBackFromSettingsClick');
  await slidIn(phone, 'MainPanel');

  await phone.tap('MainMenu.OnDailyRewardsButtonClick');
  await slidIn(phone, 'DailyRewardsPanel');
  await reader.check('daily-rewards');
  await phone.tap('DailyRewards.OnClaimButtonClick');
  await reader.check('daily-rewards-claimed');
  if (!(await phone.read('ui.shown')).includes('"CLAIMED"')) reader.found.push('daily rewards: the taken reward does not read as done');
  await phone.tap('MainMenu.OnBackFromDailyRewardPanelClick');
  await slidIn(phone, 'MainPanel');

  await phone.fastClock(async () => {
    await phone.tap('MainMenu.OnPlayClick');
    await slidIn(phone, 'GunSelectionPanel');
  });
  await reader.check('gun-shop');
  await phone.tap('MainMenu.OnGunSelectClick');
  await slidIn(phone, 'PaintSelectionPanel');
  await reader.check('paint-shop');
  await phone.tap('MainMenu.OnPaintSelectionSelectClick');
  await slidIn(phone, 'LevelsSelectionPanel');
  await reader.check('levels');
  await phone.fastClock(async () => {
    await phone.tap('MainMenu.LoadLevel');
    await until(phone, 'scene', (v) => v === 'GamePlay');
    await until(phone, 'MatchControls.Visuals.activeSelf', isTrue);
  });
  await reader.check('hud');
  await phone.tap('PlayUI.OnPauseButtonClick');
  await until(phone, 'PlayUI.PausePanel.activeSelf', isTrue);
  await reader.check('pause');
  await phone.tap('PlayUI.OnResumeButtonClick');
  await phone.command('kit enemy-death');
  await until(phone, 'PlayUI.LevelCompletePanel.activeSelf', isTrue);
  await reader.check('win');
  await phone.tap('PlayUI.OnReplayButtonClick');
  await until(phone, 'PlayUI.PlayPanel.activeSelf', isTrue);
  await phone.command('kit hit 1000');
  await until(phone, 'PlayUI.LevelFailPanel.activeSelf', isTrue);
  await reader.check('fail');
  await phone.fastClock(async () => {
    await phone.tap('PlayUI.OnGarageButtonClick');
    await until(phone, 'MainMenu.RewardedInterPopup.activeSelf', isTrue);
  });
  await reader.check('rewarded-offer');
}

async function main() {
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await startServer(site);
  const found = [];
  try {
    for (const shape of SHAPES) {
      const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-chromium-'));
      const browser = await launch(profile);
      try {
        const reader = await readEveryScreen(browser, url, shape);
        console.log(`${shape.name} @${shape.deviceScaleFactor}: ${reader.screens} screens read, ${reader.found.length} problems`);
        for (const f of reader.found) found.push(`${shape.name}: ${f}`);
      } finally {
        await browser.close();
        fs.rmSync(profile, { recursive: true, force: true });
      }
    }
  } finally {
    server.kill();
  }
  if (found.length) throw new Error(`too small or cut off on a phone:\n  ${found.join('\n  ')}`);
  console.log(`readability test passed; screenshots in ${shots}`);
}

main().catch((e) => {
  console.error(`readability test failed: ${e.stack || e}`);
  process.exit(1);
});
