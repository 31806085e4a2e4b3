// The phone build's store in headless Chromium, one case per run (each on a fresh profile):
//   kill       Chromium killed (SIGKILL) at several delays after a win and after a purchase,
//              relaunched on the same profile: prints what was lost at each delay, fails when
//              something was lost after the page had seen its IndexedDB write complete
//   unread     IndexedDB fails to read at start: the stored progress is kept, the notice shows
//   full       the origin's storage full: the notice shows; once there is room the whole store is written
//   cleared    the origin's IndexedDB cleared under the game: the notice, then the whole store written back
//   two-tabs   on plain http (no Web Locks) two tabs never both run; one that lost the store stops writing
//   app-switch the page hidden mid-match and shown again with no frame in between: paused, no ad
//   moved-in   a store kept by the earlier build (Emscripten's IDBFS database "/data") is read and moved in
//   node store_test.js SITE_DIR SHOTS_DIR CASE
const assert = require('assert');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { PHONE, FAST_CLOCK, startServer, launch } = require('./phone_browser');

const [site, shots, which] = process.argv.slice(2);
const WAIT_MS = 60000;
const KILL_DELAYS_MS = [0, 100, 300];
const CANNOT_SAVE = "Progress can't be saved right now";
const CANNOT_READ = "Saved progress can't be read right now";

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, test, timeout = WAIT_MS) {
  const by = Date.now() + timeout;
  let last;
  for (;;) {
    last = await test().catch((e) => ({ error: String(e) }));
    if (last === true || (last && last.ok)) return last;
    if (Date.now() > by) throw new Error(`waited ${timeout / 1000} s for ${what}; last saw ${JSON.stringify(last)}`);
    await sleep(100);
  }
}

// A tab of the game: the page's hooks into the running game.
class Tab {
  constructor(page) { this.page = page; this.writes = []; }

  static async open(browser, url, beforeLoad) {
    const page = await browser.newPage();
    const tab = new Tab(page);
    page.on('pageerror', (e) => console.log(`page error: ${e.message}`));
    page.on('console', (m) => {
      const text = m.text();
      if (text.startsWith('hf-written ')) tab.writes.push(JSON.parse(text.slice(11)));
      else if (text.startsWith('store:')) console.log(`  page: ${text}`);
    });
    await page.emulate({ userAgent: 'Mozilla/5.0 (Linux; Android 14; Phone) Mobile', viewport: PHONE });
    await page.evaluateOnNewDocument(() => {
      // Each write's end, reported as soon as it happens (the kill case counts on it).
      window.addEventListener('DOMContentLoaded', () => {
        if (window.hfStoreDb) hfStoreDb.afterWrite = (e) => console.log('hf-written ' + JSON.stringify(e));
      });
    });
    if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
    await page.goto(url, { waitUntil: 'load' });
    return tab;
  }

  running() { return this.page.evaluate(() => !!(window.Module && Module.calledRun && Module.ccall)); }

  async state() {
    return this.page.evaluate(() =>
      (window.Module && Module.calledRun && Module.ccall) ? JSON.parse(Module.ccall('hf_web_state', 'string', [], [])) : {});
  }

  async read(expression) {
    const r = await this.page.evaluate((e) => JSON.parse(Module.ccall('hf_web_read', 'string', ['string'], [e])), expression);
    if (r.error) throw new Error(`${expression}: ${r.error}`);
    return r.value;
  }

  async run(line) {
    const r = await this.page.evaluate((l) => JSON.parse(Module.ccall('hf_web_command', 'string', ['string'], [l])), line);
    if (r.error) throw new Error(`${line}: ${r.error}`);
  }

  scene(name) { return until(`the scene ${name}`, async () => (await this.state()).scene === name || (await this.state())); }

  // Into the main menu, the loading bar's fixed seconds of game time passed at FAST_CLOCK.
  async toMainMenu() {
    await until('the game running', () => this.running());
    await this.clockRate(FAST_CLOCK);
    await this.scene('MainMenu');
    await this.clockRate(1);
  }

  clockRate(rate) { return this.page.evaluate((r) => Module.ccall('hf_web_clock_rate', null, ['number'], [r]), rate); }

  readUntil(expression, value, timeout) {
    return until(`${expression} == ${value}`, async () => (await this.read(expression)) === String(value) || { value: await this.read(expression) }, timeout);
  }

  settled() { return until('the store written', () => this.page.evaluate(() => hfStoreDb.settled() && !hfStoreDb.failing())); }

  // What IndexedDB holds and what the game's folder holds: each file's size and FNV-1a hash.
  async copies() {
    return this.page.evaluate(() => new Promise((resolve, reject) => {
      const digest = (bytes) => {
        let h = 0x811c9dc5;
        for (const b of bytes) h = Math.imul(h ^ b, 0x01000193) >>> 0;
        return `${bytes.length} bytes, ${h.toString(16)}`;
      };
      const folder = {};
      for (const name of FS.readdir('/data')) if (name !== '.' && name !== '..') folder[name] = digest(FS.readFile('/data/' + name));
      const open = indexedDB.open('huefire');
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction('files');
        const keys = tx.objectStore('files').getAllKeys();
        const values = tx.objectStore('files').getAll();
        tx.oncomplete = () => {
          const stored = {};
          keys.result.forEach((k, i) => { stored[k] = digest(values.result[i]); });
          open.result.close();
          resolve({ folder, stored });
        };
        tx.onerror = () => reject(tx.error);
      };
    }));
  }

  async shot(name) { await this.page.screenshot({ path: path.join(shots, `store-${which}-${name}.png`) }); }
}

class Phone {
  constructor(url, extraArgs = []) {
    this.url = url;
    this.extraArgs = extraArgs;
    this.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-store-'));
  }
  async launch() { this.browser = await launch(this.profile, this.extraArgs); return this.browser; }
  open(beforeLoad) { return Tab.open(this.browser, this.url, beforeLoad); }
  async close() { if (this.browser) await this.browser.close().catch(() => {}); this.browser = null; }

  // The whole browser, as a phone's system kills it: no chance to finish anything.
  async kill() {
    const child = this.browser.process();
    const gone = new Promise((r) => (child.exitCode !== null ? r() : child.once('exit', r)));
    try { process.kill(-child.pid, 'SIGKILL'); } catch (e) { child.kill('SIGKILL'); }
    await gone;
    this.browser.disconnect();
    this.browser = null;
  }

  remove() { fs.rmSync(this.profile, { recursive: true, force: true }); }
}

// A first start: consent accepted, the main menu up, cash topped up to `cash`.
async function firstStart(tab, cash) {
  await tab.scene('Loading');
  await until('the consent accepted', async () => {
    await tab.run('call LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    return true;
  });
  await tab.toMainMenu();
  const s = await tab.state();
  if (cash > s.cash) await tab.run(`call GameManager.UpdateCurrencyStatus ${cash - s.cash}`);
  await tab.settled();
}

async function notice(tab) {
  return { shown: await tab.read('SaveNotice.Shown'), message: await tab.read('SaveNotice.Message') };
}

async function untilNotice(tab, message, timeout = WAIT_MS) {
  return until(`the notice "${message}"`, async () => {
    const n = await notice(tab).catch(() => ({}));
    return (n.shown === 'true' && n.message === message) || n;
  }, timeout);
}

// ---- kill: what a killed browser loses right after a win and after a purchase ----

// In one task of the page: the win or the purchase, the count of writes started before
// it (a later write carries it) and the lock key it cleared, as the game's store has it now.
function inOneTask(tab, kind, key) {
  return tab.page.evaluate((kind, key) => {
    const run = (l) => JSON.parse(Module.ccall('hf_web_command', 'string', ['string'], [l]));
    const read = (e) => JSON.parse(Module.ccall('hf_web_read', 'string', ['string'], [e])).value;
    const before = hfStoreDb.writes();
    if (kind === 'win') {
      while (Number(read('kit.enemies-alive')) > 0) { const r = run('kit enemy-death'); if (r.error) return r; }
    } else {
      const r = run('call MainMenu.OnPaintBuyButtonClicked');
      if (r.error) return r;
    }
    return { before, unlocked: read(`pref ${key}`) };
  }, kind, key);
}

async function killCase(url) {
  const phone = new Phone(url);
  const lines = [];
  const writeMs = [];  // how long each write seen complete took, in ms
  let failures = 0;
  try {
    await phone.launch();
    let tab = await phone.open();
    await firstStart(tab, 20000);
    for (const kind of ['win', 'purchase']) {
      for (let i = 0; i < KILL_DELAYS_MS.length; i++) {
        const delay = KILL_DELAYS_MS[i];
        let key;
        if (kind === 'win') {
          await tab.run(`set GameManager.SelectedLevel (GameManager.LevelsDataList[${i}])`);
          await tab.run('load-scene GamePlay');
          await tab.scene('GamePlay');
          await until('the enemies', async () => Number(await tab.read('kit.enemies-alive')) > 0);
          key = `Level${i + 2}IsLocked`;
        } else {
          await tab.scene('MainMenu');
          await tab.run(`set GameManager.SelectedPaint (GameManager.PaintsDataList[${i + 1}])`);
          key = `${await tab.read(`GameManager.PaintsDataList[${i + 1}].Name`)}IsLocked`;
        }
        await tab.settled();
        const cashBefore = (await tab.state()).cash;
        const r = await inOneTask(tab, kind, key);
        const madeAt = Date.now();
        if (r.error) throw new Error(`the ${kind}: ${r.error}`);
        assert.strictEqual(r.unlocked, '0', `the ${kind} did not unlock ${key}`);
        if (delay > 0) await sleep(delay);
        const write = tab.writes.find((w) => w.ok && w.seq > r.before);
        const written = write !== undefined;
        const killedAfter = Date.now() - madeAt;
        await phone.kill();
        for (const w of tab.writes) if (w.ok) writeMs.push(w.ms);

        await phone.launch();
        tab = await phone.open();
        await until('the game after the kill', async () => (await tab.running()) && (await tab.state()).scene !== '');
        const kept = (await tab.read(`pref ${key}`)) === '0';
        const cash = (await tab.state()).cash;
        const line = `${kind} killed ${String(killedAfter).padStart(4)} ms after: ${kept ? 'kept' : 'LOST'} ` +
          `(its IndexedDB write ${written ? `had completed in ${write.ms} ms` : 'not seen complete'}; cash ${cashBefore} -> ${cash})`;
        console.log(line);
        lines.push(line);
        if (!kept && written) failures++;
        await tab.toMainMenu();
      }
    }
  } finally {
    await phone.close();
    phone.remove();
  }
  writeMs.sort((a, b) => a - b);
  const at = (f) => writeMs[Math.min(writeMs.length - 1, Math.floor(f * writeMs.length))];
  console.log(`kill after a win or a purchase:\n  ${lines.join('\n  ')}`);
  console.log(`IndexedDB writes seen complete: ${writeMs.length}, median ${at(0.5)} ms, 90th percentile ${at(0.9)} ms, longest ${at(1)} ms`);
  assert.strictEqual(failures, 0, 'a save was lost after its IndexedDB write had completed');
}

// ---- unread: IndexedDB refuses to read at start ----

async function unreadCase(url) {
  const phone = new Phone(url);
  try {
    await phone.launch();
    let tab = await phone.open();
    await firstStart(tab, 1000);
    await tab.page.close();

    // Every read of the store's records fails, as a broken IndexedDB would.
    tab = await phone.open(() => {
      const real = IDBObjectStore.prototype.openCursor;
      IDBObjectStore.prototype.openCursor = function () {
        if (this.name === 'files') throw new DOMException('injected read failure', 'UnknownError');
        return real.apply(this, arguments);
      };
    });
    await until('the game on defaults', async () => ((await tab.running()) && (await tab.state()).scene === 'Loading') ||
      tab.page.evaluate(() => ({ secondTab: !!window.hfSecondTab, notice: document.getElementById('notice').textContent })));
    const before = await tab.copies();
    await untilNotice(tab, CANNOT_READ);
    await tab.shot('unread');
    assert.strictEqual((await tab.state()).cash, 100, 'the game did not start on defaults');
    // Played on for a while: the play-time saves are refused, nothing is written.
    await tab.run('call LoadingGame.OnPrivacyPolicyAcceptButtonClick');
    await tab.scene('MainMenu');
    await sleep(2500);
    assert.strictEqual(await tab.page.evaluate(() => hfStoreDb.writes()), 0, 'a write was started on a store that was not read');
    assert.deepStrictEqual((await tab.copies()).stored, before.stored, 'IndexedDB was written while it could not be read');
    await tab.page.close();

    tab = await phone.open();
    await tab.toMainMenu();
    assert.strictEqual((await tab.state()).cash, 1000, 'the stored cash was lost');
    assert.notStrictEqual(await tab.read('SaveNotice.Shown'), 'true', 'the notice stays after a good read');
  } finally {
    await phone.close();
    phone.remove();
  }
}

// ---- full and cleared storage ----

async function assertWholeStoreWritten(tab) {
  const { folder, stored } = await tab.copies();
  assert.ok(Object.keys(folder).length > 0, 'no store files in the folder');
  assert.deepStrictEqual(stored, folder, 'IndexedDB does not hold the whole store');
}

async function fullCase(url) {
  const phone = new Phone(url);
  try {
    await phone.launch();
    let tab = await phone.open();
    await firstStart(tab, 5000);
    const cdp = await tab.page.target().createCDPSession();
    const origin = new URL(url).origin;
    await cdp.send('Storage.overrideQuotaForOrigin', { origin, quotaSize: 1 });
    await tab.run('set GameManager.SelectedPaint (GameManager.PaintsDataList[3])');
    await tab.run('call MainMenu.OnPaintBuyButtonClicked');
    const cash = (await tab.state()).cash;
    assert.ok(cash < 5000, 'the purchase was not made');
    await untilNotice(tab, CANNOT_SAVE);
    await tab.shot('full');
    await cdp.send('Storage.overrideQuotaForOrigin', { origin });
    await until('the notice gone', async () => (await tab.read('SaveNotice.Shown')) === 'false');
    await tab.settled();
    await assertWholeStoreWritten(tab);
    await tab.page.reload({ waitUntil: 'load' });
    await tab.toMainMenu();
    assert.strictEqual((await tab.state()).cash, cash, 'the purchase made while storage was full was lost');
  } finally {
    await phone.close();
    phone.remove();
  }
}

async function clearedCase(url) {
  const phone = new Phone(url);
  try {
    await phone.launch();
    let tab = await phone.open();
    await firstStart(tab, 3000);
    // Watched from inside the page, every frame: the notice may be up for only a moment.
    await tab.page.evaluate(() => {
      window.hfNoticeSeen = '';
      (function look() {
        const read = (e) => JSON.parse(Module.ccall('hf_web_read', 'string', ['string'], [e])).value;
        if (read('SaveNotice.Shown') === 'true') window.hfNoticeSeen = read('SaveNotice.Message');
        requestAnimationFrame(look);
      })();
    });
    const cdp = await tab.page.target().createCDPSession();
    await cdp.send('Storage.clearDataForOrigin', { origin: new URL(url).origin, storageTypes: 'indexeddb' });
    await until('the notice', async () => (await tab.page.evaluate(() => window.hfNoticeSeen)) !== '');
    assert.strictEqual(await tab.page.evaluate(() => window.hfNoticeSeen), CANNOT_SAVE);
    await until('the notice gone', async () => (await tab.read('SaveNotice.Shown')) === 'false');
    await tab.settled();
    await assertWholeStoreWritten(tab);
    await tab.page.reload({ waitUntil: 'load' });
    await tab.toMainMenu();  // consent kept: no consent screen
    assert.strictEqual((await tab.state()).cash, 3000, 'the cash did not come back after the clear');
  } finally {
    await phone.close();
    phone.remove();
  }
}

// ---- two tabs on plain http ----

async function twoTabsCase(url) {
  // A name for 127.0.0.1 that is not "potentially trustworthy": no secure context, no Web Locks.
  const port = new URL(url).port;
  const plain = `http://huefire.test:${port}/`;
  const phone = new Phone(plain, ['--host-resolver-rules=MAP huefire.test 127.0.0.1']);
  try {
    await phone.launch();
    const both = await Promise.all([phone.open(), phone.open()]);
    const secure = await both[0].page.evaluate(() => ({ secure: window.isSecureContext, locks: !!navigator.locks }));
    assert.deepStrictEqual(secure, { secure: false, locks: false }, 'the page is not on a plain-http origin');
    await until('one tab running and one refused', async () => {
      const s = await Promise.all(both.map((t) => t.page.evaluate(() => ({ run: !!(window.Module && Module.calledRun), second: !!window.hfSecondTab }))));
      return (s.filter((x) => x.run).length === 1 && s.filter((x) => x.second).length === 1) || s;
    });
    const running = (await both[0].running()) ? both[0] : both[1];
    const refused = running === both[0] ? both[1] : both[0];
    await running.page.bringToFront();  // a tab behind another runs no frames
    await firstStart(running, 1000);
    await sleep(1500);
    assert.strictEqual(await refused.running(), false, 'the second tab runs the game');
    assert.match(await refused.page.evaluate(() => document.getElementById('notice').textContent), /already open in another tab/);
    await refused.shot('second-tab');

    // The first tab closed: the other one, reloaded, takes the store over with its progress.
    await running.page.close();
    await refused.page.bringToFront();
    await refused.page.reload({ waitUntil: 'load' });
    await refused.toMainMenu();
    assert.strictEqual((await refused.state()).cash, 1000, 'the progress did not pass to the other tab');
    await refused.settled();

    // A third tab opened meanwhile is refused while the owner answers.
    const third = await phone.open();
    await until('the third tab refused', () => third.page.evaluate(() => !!window.hfSecondTab));
    assert.strictEqual(await third.running(), false);
    await refused.page.bringToFront();

    // The owner's record taken by another tab (as when this one was frozen in the
    // background): its next write finds out, writes nothing and the game stops.
    const before = (await refused.copies()).stored;
    await refused.page.evaluate(() => new Promise((resolve) => {
      const open = indexedDB.open('huefire');
      open.onsuccess = () => {
        const tx = open.result.transaction('lease', 'readwrite');
        tx.objectStore('lease').put({ id: 'another-tab', since: Date.now() }, 'owner');
        tx.oncomplete = () => { open.result.close(); resolve(); };
      };
    }));
    await refused.run('call GameManager.UpdateCurrencyStatus 500');
    await until('the tab stopped', () => refused.page.evaluate(() => !!window.hfSecondTab));
    assert.deepStrictEqual((await refused.copies()).stored, before, 'a tab that lost the store wrote to it');
    assert.match(await refused.page.evaluate(() => document.getElementById('notice').textContent), /another tab/);
  } finally {
    await phone.close();
    phone.remove();
  }
}

// ---- app switch: hidden and shown again with no frame in between ----

async function appSwitchCase(url) {
  const phone = new Phone(url);
  try {
    await phone.launch();
    const tab = await phone.open();
    await firstStart(tab, 100);
    await tab.run('ads interstitial fill');
    await tab.run('set GameManager.SelectedLevel (GameManager.LevelsDataList[0])');
    await tab.run('load-scene GamePlay');
    await tab.scene('GamePlay');
    await tab.readUntil('PlayUI.PlayPanel.activeSelf', 'true');
    await tab.readUntil('timescale', '1');
    const writes = await tab.page.evaluate(() => hfStoreDb.writes());
    // Away and back inside one task of the page: no frame can run in between.
    await tab.page.evaluate(() => {
      const show = (hidden) => {
        Object.defineProperty(document, 'hidden', { configurable: true, get: () => hidden });
        Object.defineProperty(document, 'visibilityState', { configurable: true, get: () => (hidden ? 'hidden' : 'visible') });
        document.dispatchEvent(new Event('visibilitychange'));
        window.dispatchEvent(new FocusEvent(hidden ? 'blur' : 'focus'));
      };
      show(true);
      show(false);
    });
    await tab.readUntil('PlayUI.PausePanel.activeSelf', 'true');
    assert.strictEqual(await tab.read('timescale'), '0', 'the match runs on');
    assert.strictEqual(await tab.read('PlayUI.PlayPanel.activeSelf'), 'false');
    assert.strictEqual(await tab.read('ads.showing'), 'none', 'an ad came with the pause');
    assert.ok(await tab.page.evaluate((n) => hfStoreDb.writes() > n, writes), 'the hidden page did not save');
    await tab.shot('paused');
  } finally {
    await phone.close();
    phone.remove();
  }
}

// ---- moved in: the earlier build kept the store in IDBFS's database ----

async function movedInCase(url) {
  const phone = new Phone(url);
  try {
    await phone.launch();
    let tab = await phone.open();
    await firstStart(tab, 1234);
    await tab.page.close();
    // On a page of the origin that runs no game: the files as IDBFS kept them, and no "huefire".
    const page = await phone.browser.newPage();
    await page.goto(url + 'manifest.webmanifest');
    await page.evaluate(() => new Promise((resolve, reject) => {
      const read = indexedDB.open('huefire');
      read.onsuccess = () => {
        const tx = read.result.transaction('files');
        const keys = tx.objectStore('files').getAllKeys(), values = tx.objectStore('files').getAll();
        tx.oncomplete = () => {
          read.result.close();
          const gone = indexedDB.deleteDatabase('huefire');
          gone.onerror = () => reject(gone.error);
          gone.onsuccess = () => {
            const old = indexedDB.open('/data', 21);
            old.onupgradeneeded = () => old.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
            old.onsuccess = () => {
              const put = old.result.transaction('FILE_DATA', 'readwrite');
              put.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 16877 }, '/data');
              keys.result.forEach((k, i) => put.objectStore('FILE_DATA').put({ timestamp: new Date(), mode: 33206, contents: values.result[i] }, '/data/' + k));
              put.oncomplete = () => { old.result.close(); resolve(); };
              put.onerror = () => reject(put.error);
            };
          };
        };
      };
    }));
    await page.close();
    tab = await phone.open();
    await tab.toMainMenu();  // consent kept
    assert.strictEqual((await tab.state()).cash, 1234, 'the store kept by the earlier build was not read');
    await tab.settled();
    await assertWholeStoreWritten(tab);
  } finally {
    await phone.close();
    phone.remove();
  }
}

const CASES = { kill: killCase, unread: unreadCase, full: fullCase, cleared: clearedCase, 'two-tabs': twoTabsCase, 'app-switch': appSwitchCase, 'moved-in': movedInCase };

async function main() {
  if (!CASES[which]) throw new Error(`no case "${which}" (${Object.keys(CASES).join(', ')})`);
  fs.mkdirSync(shots, { recursive: true });
  const { server, url } = await startServer(site);
  const began = Date.now();
  try {
    await CASES[which](url);
    console.log(`store test ${which} passed in ${((Date.now() - began) / 1000).toFixed(1)} s`);
  } finally {
    server.kill();
  }
}

main().catch((e) => {
  console.error(`store test ${which} failed: ${e.stack || e}`);
  process.exit(1);
});
