// The game in a page, as the browser tests drive it: its state, the driver's
// expressions and commands between frames, and taps where the game says its
// buttons are. Screenshots go to the shots folder, numbered.
const path = require('path');
const { decodePng } = require('./png');
const { FAST_CLOCK } = require('./phone_browser');

const STEP_TIMEOUT_MS = 60000;
// A button is tapped once it has rested this many of the game's frames, and the
// tap is taken as seen this many frames after it.
const TAP_REST_FRAMES = 6;
const TAP_SEEN_FRAMES = 3;

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

class Phone {
  constructor(page, shots) { this.page = page; this.shots = shots; this.step = 0; }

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

  // Reads an expression of the driver's script language in the running game.
  async read(expression) {
    const r = await this.page.evaluate((e) => JSON.parse(Module.ccall('hf_web_read', 'string', ['string'], [e])), expression);
    if (r.error) throw new Error(`${expression}: ${r.error}`);
    return r.value;
  }

  async readUntil(expression, test, timeout = STEP_TIMEOUT_MS, everyMs = 200) {
    const until = Date.now() + timeout;
    let last;
    while (Date.now() < until) {
      last = await this.read(expression);
      if (test(last)) return last;
      await sleep(everyMs);
    }
    throw new Error(`waited ${timeout / 1000} s for ${expression}; it reads ${last}`);
  }

  // Runs one command of the driver's script language between frames.
  async command(line) {
    const r = await this.page.evaluate((l) => JSON.parse(Module.ccall('hf_web_command', 'string', ['string'], [l])), line);
    if (r.error) throw new Error(`${line}: ${r.error}`);
  }

  // Reference units (1920x1080 layout, origin bottom-left) to CSS pixels of the page.
  async pagePoint(x, y) {
    return this.page.evaluate((a, b) => JSON.parse(Module.ccall('hf_web_page_point', 'string', ['number', 'number'], [a, b])), x, y);
  }

  // The page point of a UI element's centre, by its path in the scene.
  async centreOf(path) {
    const [x, y] = (await this.read(`ui.centre ${path}`)).split(',').map(Number);
    return this.pagePoint(x, y);
  }

  async point(spec) {
    return this.page.evaluate((s) => JSON.parse(Module.ccall('hf_web_button_point', 'string', ['string'], [s])), spec);
  }

  // The game's clock at `rate` times real time (1: real time), for the menus' fixed waits.
  async clockRate(rate) {
    await this.page.evaluate((r) => Module.ccall('hf_web_clock_rate', null, ['number'], [r]), rate);
  }

  // Runs body with the game's clock at FAST_CLOCK, back in real time afterwards: for waits
  // through loading bars, whose fixed seconds nothing reads.
  async fastClock(body) {
    await this.clockRate(FAST_CLOCK);
    const result = await body();
    await this.clockRate(1);
    return result;
  }

  // The game's own frame count: waits measured in it hold however slowly a busy machine draws.
  async frame() { return Number(await this.read('frame')); }

  // Until the game has run this many more frames.
  async frames(count, timeout = STEP_TIMEOUT_MS) {
    const target = (await this.frame()) + count;
    await this.readUntil('frame', (f) => Number(f) >= target, timeout, 30);
  }

  // Taps the button bound to Class.Handler [ARG] where a player sees it; waits
  // until it can be pressed and has stayed where it is for a few of the game's
  // frames (panels slide in), and afterwards until the game has seen the tap.
  async tap(spec, timeout = STEP_TIMEOUT_MS) {
    const until = Date.now() + timeout;
    let p, still;
    while (Date.now() < until) {
      p = await this.point(spec);
      const frame = await this.frame();
      const moved = p.error || !still || Math.hypot(p.x - still.p.x, p.y - still.p.y) >= 0.5;
      if (moved) still = p.error ? undefined : { p, frame };
      else if (frame - still.frame >= TAP_REST_FRAMES) break;
      await sleep(50);
    }
    if (p.error) throw new Error(`cannot tap ${spec}: ${p.error}`);
    await this.page.touchscreen.tap(p.x, p.y);
    await this.frames(TAP_SEEN_FRAMES);
    return p;
  }

  async shot(name) {
    const file = path.join(this.shots, `${String(++this.step).padStart(2, '0')}-${name}.png`);
    await this.page.screenshot({ path: file });
    return decodePng(file);
  }
}

module.exports = { Phone, sleep, STEP_TIMEOUT_MS };
