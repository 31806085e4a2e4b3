// Plays the phone build in headless Chromium as a phone would: 915x412 landscape,
// device scale 2.625, touch only. Serves the page itself on 127.0.0.1, and
// keeps a screenshot of every step (checked by sampling its pixels).
//   node play_test.js SITE_DIR SHOTS_DIR
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PHONE, startServer, launch } = require('./phone_browser');
const { Phone, sleep } = require('./phone_page');

const [site, shots] = process.argv.slice(2);
// Several fingers at once, as a phone reports them: every event lists the
// fingers still down (the DevTools protocol's touch events).
class Fingers {
  constructor(cdp) { this.cdp = cdp; this.down = new Map(); }
  points() { return [...this.down.entries()].map(([id, p]) => ({ x: p.x, y: p.y, id, radiusX: 10, radiusY: 10, force: 1 })); }
  async start(id, p) { this.down.set(id, p); await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: this.points() }); }
  async move(id, p) { this.down.set(id, p); await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: this.points() }); }
  async end(id) { this.down.delete(id); await this.cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: this.points() }); }
  // A drag in small steps, as a finger moves.
  async drag(id, from, to, steps = 8) {
    for (let i = 1; i <= steps; i++)
      await this.move(id, { x: from.x + ((to.x - from.x) * i) / steps, y: from.y + ((to.y - from.y) * i) / steps });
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
function isOrange([r, g, b]) { return r > 200 && g > 100 && g < 180 && b < 80; }
function isYellow([r, g, b]) { return r > 200 && g > 170 && b < 120; }

function hasColourAlong(picture, yFraction, test) {
  const y = yFraction * (picture.height - 1);
  for (let x = 0; x < picture.width; x += 2) if (test(picture.at(x, y))) return true;
  return false;
}

async function openGame(browser, url) {
  const page = await browser.newPage();
  page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
  await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: PHONE });
  await page.goto(url, { waitUntil: 'load' });
  return new Phone(page, shots);
}

async function main() {
  fs.mkdirSync(shots, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-chromium-'));
  const { server, url } = await startServer(site);
  let browser, phone;
  try {
    browser = await launch(profile, ['--autoplay-policy=user-gesture-required']);
    phone = await openGame(browser, url);

    // First start: the consent screen, accepted by a tap on its green button.
    await phone.waitFor('the loading scene', (s) => s.scene === 'Loading');
    await sleep(1500);
    const accept = await phone.point('LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    const consent = await phone.shot('consent');
    looksDrawn(consent, 'consent');
    assert.ok(isGreen(consent.at(accept.x * PHONE.deviceScaleFactor, accept.y * PHONE.deviceScaleFactor)),
      'consent: the accept button is not where the game says');
    await phone.tap('LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    // The loading bars' fixed seconds pass at FAST_CLOCK: the flow is the same, only sooner.
    let s = await phone.fastClock(() => phone.waitFor('the main menu', (s) => s.scene === 'MainMenu'));
    assert.strictEqual(s.cash, 100, 'a first start grants 100');
    await sleep(1500);
    looksDrawn(await phone.shot('main-menu'), 'main menu');

    // Cash earned by touch: a rewarded ad pays 500.
    await phone.tap('MainMenu.OnFreeCoinsBtnClick');
    await phone.tap('MainMenu.OnFreeCoinsYesNoBtnClick Yes');
    const ad = await phone.shot('rewarded-ad');
    assert.ok(hasTextAt(ad, 0.41), 'rewarded ad: no title drawn');
    await phone.tap('TestAdNetwork.Close');
    s = await phone.waitFor('the reward', (s) => s.cash === 600);
    looksDrawn(await phone.shot('rewarded'), 'after the reward');

    // Into level 1 through the shops, closing the interstitials.
    await phone.fastClock(async () => {
      await phone.tap('MainMenu.OnPlayClick');
      await phone.tap('TestAdNetwork.Close');
      await phone.readUntil('MainMenu.GunSelectionPanel.localPosition.x', (x) => Number(x) === 0);
    });
    looksDrawn(await phone.shot('gun-shop'), 'gun shop');
    await phone.tap('MainMenu.OnGunSelectClick');
    await phone.readUntil('MainMenu.PaintSelectionPanel.localPosition.x', (x) => Number(x) === 0);
    await phone.tap('MainMenu.OnPaintSelectionSelectClick');
    await phone.readUntil('GameManager.SelectedLevel.Name', (n) => n === 'Level1');
    await sleep(1000);
    looksDrawn(await phone.shot('levels'), 'levels');
    await phone.fastClock(async () => {
      await phone.tap('MainMenu.LoadLevel');
      await phone.tap('TestAdNetwork.Close');
      await phone.waitFor('level 1', (s) => s.scene === 'GamePlay');
    });
    assert.strictEqual(await phone.read('controls.device'), 'touch', 'a match started by taps shows the touch controls');
    await phone.readUntil('MatchControls.Visuals.activeSelf', (v) => v === 'true');
    await sleep(1000);
    const match = await phone.shot('level-1');
    looksDrawn(match, 'level 1');
    const fire = await phone.centreOf('PlayCanvas/PlayPanel/TouchControls/Visuals/FireButton');
    assert.ok(colourVariety(match) >= 6, 'level 1: too few colours for a drawn arena');

    // Walk: a thumb in the left half pushes the stick forward for a while.
    const cdp = await phone.page.target().createCDPSession();
    const fingers = new Fingers(cdp);
    const z0 = Number(await phone.read('kit.position.z'));
    const thumb = { x: PHONE.width * 0.2, y: PHONE.height * 0.65 };
    await fingers.start(1, thumb);
    await fingers.drag(1, thumb, { x: thumb.x, y: thumb.y - 50 });
    await phone.readUntil('kit.position.z', (z) => Number(z) > z0 + 3, 20000);
    await fingers.end(1);
    const walked = await phone.shot('walked');
    looksDrawn(walked, 'walked');

    // Look: a drag in the right half turns the view, and back again.
    const eye = { x: PHONE.width * 0.7, y: PHONE.height * 0.35 };
    await fingers.start(2, eye);
    await fingers.drag(2, eye, { x: eye.x + 60, y: eye.y });
    await phone.readUntil('view.yaw', (yaw) => Number(yaw) > 5, 10000);
    const right = Number(await phone.read('view.yaw'));
    looksDrawn(await phone.shot('looked-right'), 'looked right');
    await fingers.drag(2, { x: eye.x + 60, y: eye.y }, eye);
    await fingers.end(2);
    // Aim help may slow or bend the way back where the crosshair crosses the enemy, so the view need
    // not come back to exactly where it was; it must turn back.
    await phone.readUntil('view.yaw', (yaw) => Number(yaw) < right - 4, 10000);

    // Fire: hold the fire button and drag it after the enemy, who moves and
    // fires back, until it is down (the game says which way the enemy is).
    const fireUnits = (await phone.read('ui.centre PlayCanvas/PlayPanel/TouchControls/Visuals/FireButton')).split(',').map(Number);
    await fingers.start(3, fire);
    let shotTaken = false;
    const downBy = Date.now() + 60000;
    while (Number(await phone.read('kit.enemies-alive')) > 0) {
      if (Date.now() > downBy) throw new Error('waited 60 s for the enemy to go down while aiming at it');
      const [dx, dy] = (await phone.read('view.drag-to-enemy')).split(',').map(Number);
      fireUnits[0] += dx;
      fireUnits[1] += dy;
      await fingers.move(3, await phone.pagePoint(fireUnits[0], fireUnits[1]));
      if (!shotTaken && Date.now() > downBy - 59500) {
        looksDrawn(await phone.shot('firing'), 'firing');
        shotTaken = true;
      }
      await sleep(40);
    }
    await fingers.end(3);
    assert.ok(Number(await phone.read('kit.ammo')) < 100, 'no paintball was fired');

    // The win screen, after the interstitial the win brings (closed by a tap).
    const winBy = Date.now() + 30000;
    while ((await phone.read('PlayUI.LevelCompletePanel.activeSelf')) !== 'true') {
      if (Date.now() > winBy) throw new Error('no win screen');
      const close = await phone.point('TestAdNetwork.Close');
      if (!close.error) {
        looksDrawn(await phone.shot('interstitial'), 'interstitial', 2);
        await phone.tap('TestAdNetwork.Close');
      }
      await sleep(250);
    }
    await sleep(1000);
    const won = await phone.shot('win');
    looksDrawn(won, 'win screen');
    const next = await phone.point('PlayUI.OnNextLevelButtonClick');
    assert.ok(!next.error, `win screen: no next-level button (${next.error})`);
    assert.ok(isOrange(won.at(next.x * PHONE.deviceScaleFactor, next.y * PHONE.deviceScaleFactor)),
      'win screen: the next-level button is not drawn where the game says');
    assert.ok(hasColourAlong(won, 0.26, isYellow), 'win screen: no yellow title drawn');
    s = await phone.waitFor('the win stored', (s) => s.saves > 0 && s.cash > 600);
    const cash = s.cash;
    assert.strictEqual(await phone.read('pref-saved Level2IsLocked'), '0', 'the win did not unlock level 2 in the store');
    await phone.page.waitForFunction(() => hfStoreDb.settled(), { timeout: 10000 });

    // The store lives in IndexedDB: a reload finds the cash.
    await phone.page.reload({ waitUntil: 'load' });
    s = await phone.waitFor('the game after a reload', (s) => s.scene === 'Loading' || s.scene === 'MainMenu');
    assert.strictEqual(s.cash, cash, 'the cash did not survive a reload');
    s = await phone.waitFor('the main menu after a reload', (s) => s.scene === 'MainMenu');
    await sleep(1000);
    looksDrawn(await phone.shot('reloaded'), 'reloaded');

    // Installable as an app.
    const pageCdp = await phone.page.target().createCDPSession();
    const { installabilityErrors } = await pageCdp.send('Page.getInstallabilityErrors');
    assert.deepStrictEqual(installabilityErrors, [], `not installable: ${JSON.stringify(installabilityErrors)}`);

    // Offline: the service worker serves every file.
    await phone.page.evaluate(() => navigator.serviceWorker.ready);
    await phone.page.setOfflineMode(true);
    await phone.page.reload({ waitUntil: 'load' });
    s = await phone.waitFor('the game offline', (s) => s.scene === 'MainMenu');
    assert.strictEqual(s.cash, cash, 'offline start lost the cash');
    await sleep(1000);
    looksDrawn(await phone.shot('offline'), 'offline');
    console.log(`browser test passed; screenshots in ${shots}`);
  } catch (e) {
    if (phone) await phone.shot('failed').catch(() => {});
    throw e;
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
