// The phone build's music does not gap when the page's main thread stalls: the
// sound is started by a tap as a player starts it, the menu's music plays
// through the audio worklet, and the main thread is kept busy for 200 ms at a
// time (a busy loop, as a long frame or a garbage collection would). The
// worklet's own counters must show no frame played as silence for want of
// sound, while the audio clock went on through each stall.
//   node audio_stall_test.js SITE_DIR
const assert = require('assert');
const { PHONE, withBrowser, runTest } = require('./phone_browser');
const { Phone, sleep } = require('./phone_page');

const [site] = process.argv.slice(2);
const STALL_MS = 200, STALLS = 3;

async function main() {
  await withBrowser(site, async (browser, url) => {
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    page.on('console', (m) => { if (/audio/.test(m.text())) console.log(`page: ${m.text()}`); });
    await page.emulate({ viewport: PHONE, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await page.goto(url, { waitUntil: 'load' });
    const phone = new Phone(page, null);
    await phone.waitFor('the game', (s) => s.scene);
    await phone.command('pref-set IsPrivacyPolicyAccepted string Yes');
    await phone.command('load-scene MainMenu');
    await phone.waitFor('the main menu', (s) => s.scene === 'MainMenu');
    // A tap where the menu has no button starts the sound, as the player's first touch does.
    await page.touchscreen.tap(PHONE.width / 2, 4);
    const stats = () => page.evaluate(() => window.hfAudioOut.stats());
    const until = Date.now() + 30000;
    let s = await stats();
    while (Date.now() < until && !(s.way !== 'none' && s.state === 'running' && s.soundFrames > 0)) {
      await sleep(100);
      s = await stats();
    }
    console.log(`audio: ${JSON.stringify(s)}`);
    assert.strictEqual(s.way, 'AudioWorklet', 'the sound is not played by the audio worklet');
    assert.ok(s.soundFrames > 0, 'the worklet plays no sound: no music to listen to');
    assert.ok(Number(await phone.read('audio.playing')) >= 1, 'the menu plays no music');
    await sleep(1000);
    const before = await stats();
    for (let i = 0; i < STALLS; i++) {
      const took = await page.evaluate((ms) => {
        const start = performance.now();
        while (performance.now() - start < ms) { /* the main thread is stalled */ }
        return performance.now() - start;
      }, STALL_MS);
      assert.ok(took >= STALL_MS, `the stall took ${took} ms`);
      await sleep(500);
    }
    const after = await stats();
    const heardSeconds = (after.soundFrames - before.soundFrames) / after.rate;
    const clockSeconds = (after.frame - before.frame) / after.rate;
    // The sound counted against the frames it was counted over: the worklet sends its counters now and then.
    const countedSeconds = (after.countedAt - before.countedAt) / after.rate;
    console.log(`${STALLS} stalls of ${STALL_MS} ms in ${clockSeconds.toFixed(2)} s of the audio clock: ` +
      `${heardSeconds.toFixed(2)} s of sound in ${countedSeconds.toFixed(2)} s counted, ${after.underrunFrames - before.underrunFrames} frames of silence ` +
      `for want of sound (${after.underruns - before.underruns} gaps)`);
    // The audio thread ran through the stalls (so the check below is not empty), playing sound all along.
    assert.ok(clockSeconds >= (STALLS * (STALL_MS + 500)) / 1000 * 0.9, 'the audio clock stopped');
    assert.ok(countedSeconds >= clockSeconds / 2, 'the worklet stopped sending its counters');
    assert.ok(heardSeconds >= countedSeconds * 0.9, 'the music fell silent');
    assert.strictEqual(after.underrunFrames - before.underrunFrames, 0, 'the music gapped while the main thread stalled');
    console.log('audio stall test passed');
  }, ['--autoplay-policy=user-gesture-required']);
}

runTest(main);
