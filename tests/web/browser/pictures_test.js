// Downloaded promotion pictures in the phone build, in headless Chromium: the
// game fetches each picture of the fuzz seeds (honest ones, and the crafted
// files that once overflowed or exhausted the WebAssembly heap) as the
// interstitial of a cross-promotion list, and the browser decodes it. Honest
// pictures arrive scaled to the slot; every crafted one is refused; the heap
// stays far below what the crafted files claim.
//   node pictures_test.js SITE_DIR PICTURES_DIR WORK_DIR
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { decodePng } = require('./png');
const { PHONE, startServer, launch } = require('./phone_browser');

const [site, pictures, work] = process.argv.slice(2);
// The honest seeds; every other file there is crafted and must be refused.
const HONEST = new Set(['rgba.png', 'interlaced.png', 'grey.png', 'small.jpg', 'odd-size.jpg', '4096x4096.png',
  '2048x512.png']);
// Far below the 512 MiB to 2 GiB the crafted files claim; the game's pictures stay under 32 MiB.
const HEAP_GROWTH_LIMIT = 32 << 20;
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's files, with a promotion server's beside them: /pics/NAME and one list per picture.
function servedFolder() {
  fs.rmSync(work, { recursive: true, force: true });
  fs.mkdirSync(path.join(work, 'pics'), { recursive: true });
  fs.mkdirSync(path.join(work, 'cp'));
  for (const entry of fs.readdirSync(site)) fs.symlinkSync(path.resolve(site, entry), path.join(work, entry));
}

function addLists(origin) {
  const names = fs.readdirSync(pictures).sort();
  for (const name of names) {
    fs.copyFileSync(path.join(pictures, name), path.join(work, 'pics', name));
    fs.writeFileSync(path.join(work, 'cp', `${name}.xml`), `<?xml version="1.0" encoding="utf-8"?>
<cpads><interstitialads><ad><identifier>com.example.${name}</identifier><storelink>https://store.example/x</storelink>` +
      `<imagelink>${origin}/pics/${name}</imagelink></ad></interstitialads></cpads>`);
  }
  return names;
}

async function main() {
  servedFolder();
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-pictures-'));
  const { server, url } = await startServer(work);
  const origin = url.replace(/\/$/, '');
  const names = addLists(origin);
  let browser;
  const refusals = [];
  try {
    browser = await launch(profile);
    const page = await browser.newPage();
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    page.on('console', (m) => { if (m.text().includes('picture refused')) refusals.push(m.text()); });
    await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: PHONE });
    await page.goto(url, { waitUntil: 'load' });
    const call = (fn, arg) => page.evaluate((f, a) => JSON.parse(Module.ccall(f, 'string', ['string'], [a])), fn, arg);
    const command = async (line) => {
      const r = await call('hf_web_command', line);
      if (r.error) throw new Error(`${line}: ${r.error}`);
    };
    const read = async (expression) => {
      const r = await call('hf_web_read', expression);
      if (r.error) throw new Error(`${expression}: ${r.error}`);
      return r.value;
    };
    const heap = () => page.evaluate(() => Module.HEAP8.length);
    await page.waitForFunction(() => window.Module && Module.calledRun, { timeout: 60000 });
    await page.waitForFunction(() => JSON.parse(Module.ccall('hf_web_state', 'string', [], [])).scene === 'Loading',
      { timeout: 60000 });
    await command('call LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    await page.waitForFunction(() => JSON.parse(Module.ccall('hf_web_state', 'string', [], [])).scene === 'MainMenu',
      { timeout: 60000 });

    const heapBefore = await heap();
    for (const name of names) {
      const asked = Number(await read('web.requests'));
      await command(`set CPManager.CpAdsXmlFileLink "${origin}/cp/${name}.xml"`);
      await command('call CPManager.LoadCpAdsXmlCo');
      // The list, then its picture: both fetched, and the picture's decode handed back.
      const until = Date.now() + 60000;
      while (Number(await read('web.requests')) < asked + 2 || Number(await read('web.pending')) > 0) {
        if (Date.now() > until) throw new Error(`${name}: the list and its picture never arrived`);
        await sleep(100);
      }
      const ready = (await read('CPManager.IsInterstitialAdReadyToDisplay')) === 'true';
      const size = ready ? `${await read('CPManager.InterstitialAdTexture.width')}x` +
        `${await read('CPManager.InterstitialAdTexture.height')}` : 'refused';
      console.log(`web picture ${name}: ${size}`);
      assert.strictEqual(ready, HONEST.has(name), `${name}: ${ready ? 'shown, though crafted' : 'refused, though honest'}`);
      if (ready) {
        const [w, h] = size.split('x').map(Number);
        assert.ok(w >= 1 && h >= 1 && w <= 1920 && h <= 1080, `${name}: ${size} is not scaled to its slot`);
      }
    }
    // The first honest picture (2048x512, one colour: 0x3366CC) is the overlay's, drawn as the player sees it.
    await command('call CPInterstitialAd.ShowAd');
    await sleep(1000);
    const shotFile = path.join(work, 'interstitial.png');
    await page.screenshot({ path: shotFile });
    const shot = decodePng(shotFile);
    const [r, g, b] = shot.at(shot.width / 2, shot.height / 2);
    console.log(`web picture drawn at the centre: ${r},${g},${b} (screenshot ${shotFile})`);
    assert.ok(Math.abs(r - 0x33) < 12 && Math.abs(g - 0x66) < 12 && Math.abs(b - 0xCC) < 12,
      `the interstitial's picture is not drawn in its colours: ${r},${g},${b}`);

    const growth = (await heap()) - heapBefore;
    console.log(`web picture heap growth: ${growth} bytes over ${names.length} pictures`);
    for (const line of refusals) console.log(`  ${line}`);
    assert.ok(growth <= HEAP_GROWTH_LIMIT, `the WebAssembly heap grew by ${growth} bytes`);
    assert.strictEqual(refusals.length, names.length - [...names].filter((n) => HONEST.has(n)).length,
      'every crafted picture is refused with a reason in the log');
    console.log('picture test passed');
  } finally {
    if (browser) await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(`picture test failed: ${e.stack || e}`);
  process.exit(1);
});
