// The phone's motion sensor and buzzer in the phone build, played by touch at
// 915x412 @2.625: gyro aim turned on in the settings, the device's orientation
// emulated through the DevTools protocol (or DeviceOrientationEvents
// dispatched where this Chromium has no override), and the view turns in a
// match as the phone turns; navigator.vibrate, stubbed before the page starts,
// gets a knock for a hit taken and a double for a kill, and nothing once
// vibration is switched off. Drives the test build of the page.
//   node motion_test.js SITE_DIR SHOTS_DIR
const assert = require('assert');
const fs = require('fs');
const { PHONE, withBrowser, runTest } = require('./phone_browser');
const { Phone, sleep } = require('./phone_page');

const [site, shots] = process.argv.slice(2);
const HIT = [40];
const KILL = [30, 60, 90];

// Standing on its left edge in landscape and laid back a little, the back toward heading -alpha (0 <= alpha < 360).
const held = (alpha) => ({ alpha, beta: 0, gamma: -80 });

// The pose goes in through the protocol's override where there is one, else as events of the page.
class Sensor {
  constructor(page, cdp) { this.page = page; this.cdp = cdp; this.override = true; this.pose = held(0); }
  async hold(pose) {
    this.pose = pose;
    if (this.override) {
      try {
        await this.cdp.send('DeviceOrientation.setDeviceOrientationOverride', pose);
        return;
      } catch (e) {
        console.log(`no orientation override (${e.message}): dispatching events`);
        this.override = false;
      }
    }
    await this.dispatch();
  }
  async dispatch() {
    await this.page.evaluate((p) => window.dispatchEvent(new DeviceOrientationEvent('deviceorientation', p)), this.pose);
  }
  // Whether the page has had a reading since listening; where the override reaches no listener, events are dispatched.
  async reaches() {
    for (let i = 0; i < 10; i++) {
      if (await this.page.evaluate(() => !!(Module.hfMotion && Module.hfMotion.euler))) return;
      await sleep(200);
    }
    console.log('the orientation override reached no listener: dispatching events');
    this.override = false;
    await this.dispatch();
  }
}

const buzzes = (page) => page.evaluate(() => window.hfBuzzes.slice());

async function main() {
  fs.rmSync(shots, { recursive: true, force: true });
  fs.mkdirSync(shots, { recursive: true });
  await withBrowser(site, async (browser, url) => {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    await page.evaluateOnNewDocument(() => {
      window.hfBuzzes = [];
      Object.defineProperty(Navigator.prototype, 'vibrate', {
        configurable: true,
        value(pattern) { window.hfBuzzes.push(Array.isArray(pattern) ? pattern : [pattern]); return true; },
      });
    });
    await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: PHONE });
    await page.goto(url, { waitUntil: 'load' });
    const phone = new Phone(page, shots);
    const cdp = await page.target().createCDPSession();
    const sensor = new Sensor(page, cdp);
    await sensor.hold(held(90));

    await phone.waitFor('the loading scene', (s) => s.scene === 'Loading');
    await phone.command('ads interstitial nofill');
    await phone.tap('LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    await phone.waitFor('the main menu', (s) => s.scene === 'MainMenu');

    // The settings: gyro aim off until turned on; aim help off so that only the phone turns the view.
    await phone.tap('MainMenu.OnSettingsClick');
    await phone.readUntil('MainMenu.SettingsPanel.localPosition.x', (x) => Number(x) === 0);
    assert.strictEqual(await phone.read('LookSettingsPanel.GyroControls.activeSelf'), 'true', 'no gyro switch');
    assert.strictEqual(await phone.read('LookSettingsPanel.VibrationControls.activeSelf'), 'true', 'no vibration switch');
    assert.strictEqual(await phone.read('LookSettingsPanel.GyroText.text'), 'OFF', 'gyro aim is on before the player asks');
    assert.strictEqual(await phone.read('LookSettingsPanel.VibrationText.text'), 'ON', 'vibration starts off');
    await phone.shot('settings');
    await phone.tap('LookSettingsPanel.OnGyroButtonClick');
    await phone.tap('LookSettingsPanel.OnAimAssistButtonClick');
    await phone.readUntil('LookSettingsPanel.GyroText.text', (t) => t === 'ON');
    await phone.readUntil('LookSettingsPanel.AimAssistText.text', (t) => t === 'OFF');
    await phone.shot('settings-gyro-on');
    await sensor.reaches();

    // In a match the view follows the phone from where it was held when the match started.
    await phone.command('set GameManager.SelectedLevel (GameManager.LevelsDataList[0])');
    await phone.command('load-scene GamePlay');
    await phone.waitFor('level 1', (s) => s.scene === 'GamePlay');
    await sleep(1500);
    const yaw0 = Number(await phone.read('view.yaw'));
    const before = await phone.shot('match-held');
    await sensor.hold(held(65));  // 25 degrees to the right
    const yaw = Number(await phone.readUntil('view.yaw', (y) => Math.abs(Number(y) - yaw0 - 25) < 0.5, 10000));
    const after = await phone.shot('match-turned');
    let changed = 0;
    for (let y = 0.2; y < 0.8; y += 0.1)
      for (let x = 0.1; x < 0.9; x += 0.05)
        if (before.at(x * (before.width - 1), y * (before.height - 1)).join() !== after.at(x * (after.width - 1), y * (after.height - 1)).join()) changed++;
    assert.ok(changed > 20, `the picture hardly changed when the view turned (${changed} of 78 samples)`);
    console.log(`gyro: the view turned from ${yaw0.toFixed(1)} to ${yaw.toFixed(1)} degrees`);

    // A hit taken and a kill buzz, each its own pattern.
    assert.deepStrictEqual(await buzzes(page), [], 'buzzed before anything happened');
    await phone.command('kit hit 10');
    await phone.readUntil('haptics.hit-taken', (n) => Number(n) === 1);
    await sleep(300);
    assert.deepStrictEqual(await buzzes(page), [HIT], 'a hit taken');
    await phone.command('kit enemy-death');
    await sleep(500);
    assert.deepStrictEqual(await buzzes(page), [HIT, KILL], 'a kill');

    // Vibration off on the pause screen: a hit buzzes no more.
    await phone.command('load-scene GamePlay');
    await sleep(1500);
    // The win's interstitial may still be up, closed as a player would.
    const close = await phone.point('TestAdNetwork.Close');
    if (!close.error) await phone.tap('TestAdNetwork.Close');
    await phone.tap('PlayUI.OnPauseButtonClick');
    await phone.readUntil('PlayUI.PausePanel.activeSelf', (v) => v === 'true');
    await phone.tap('LookSettingsPanel.OnVibrationButtonClick');
    await phone.readUntil('LookSettingsPanel.VibrationText.text', (t) => t === 'OFF');
    await phone.shot('pause-vibration-off');
    await phone.tap('PlayUI.OnResumeButtonClick');
    await phone.readUntil('PlayUI.PausePanel.activeSelf', (v) => v === 'false');
    await phone.command('set FpsPlayer.HitGraceSeconds 0');
    await phone.command('kit hit 10');
    await sleep(500);
    assert.deepStrictEqual(await buzzes(page), [HIT, KILL], 'buzzed with vibration off');
    console.log('web motion and vibration: passed');
  });
}

runTest(main);
