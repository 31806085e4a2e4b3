// Counts what a page asks of WebGL 2, per drawn picture: draw calls, triangles,
// program and texture switches, and pixels shaded (the viewport of every
// framebuffer drawn into, once a picture: the render size times the layers; each
// canvas's own drawing buffer is one of them),
// and the main thread's time in the frame callbacks.
// `installGlCounters` runs in the page before its scripts (evaluateOnNewDocument);
// the page's `hfGl.take()` returns the totals since the last call and starts again.
function installGlCounters() {
  const P = window.WebGL2RenderingContext && WebGL2RenderingContext.prototype;
  if (!P) return;
  const zero = () => ({ pictures: 0, draws: 0, triangles: 0, programs: 0, textures: 0, pixels: 0, busyMs: 0 });
  let sums = zero(), picture = zero();
  // Per context: the framebuffer drawn into (the context itself for its canvas's) and its viewport.
  const bound = new WeakMap(), viewports = new WeakMap();
  let areas = new Map();
  const TRIANGLES = 4, STRIP = 5, FAN = 6, DRAW_FRAMEBUFFER = 0x8CA9, FRAMEBUFFER = 0x8D40;
  const triangles = (mode, count) => (mode === TRIANGLES ? Math.floor(count / 3)
    : mode === STRIP || mode === FAN ? Math.max(0, count - 2) : 0);
  const wrap = (name, count) => {
    const original = P[name];
    if (!original) return;
    P[name] = function (...args) { count.apply(this, args); return original.apply(this, args); };
  };
  const shade = (gl, area) => {
    const target = bound.get(gl) || gl;
    areas.set(target, Math.max(areas.get(target) || 0, area));
  };
  function drawn(gl, tris) {
    picture.draws++;
    picture.triangles += tris;
    shade(gl, viewports.get(gl) || 0);
  }
  wrap('drawArrays', function (mode, first, count) { drawn(this, triangles(mode, count)); });
  wrap('drawElements', function (mode, count) { drawn(this, triangles(mode, count)); });
  wrap('drawRangeElements', function (mode, start, end, count) { drawn(this, triangles(mode, count)); });
  wrap('drawArraysInstanced', function (mode, first, count, n) { drawn(this, triangles(mode, count) * n); });
  wrap('drawElementsInstanced', function (mode, count, type, offset, n) { drawn(this, triangles(mode, count) * n); });
  wrap('useProgram', () => picture.programs++);
  wrap('bindTexture', () => picture.textures++);
  wrap('bindFramebuffer', function (target, fb) {
    if (target === DRAW_FRAMEBUFFER || target === FRAMEBUFFER) bound.set(this, fb);
  });
  wrap('viewport', function (x, y, w, h) { viewports.set(this, w * h); });
  // A stretch of an off-screen picture into the window shades the rectangle it lands in.
  wrap('blitFramebuffer', function (sx0, sy0, sx1, sy1, dx0, dy0, dx1, dy1) {
    picture.draws++;
    shade(this, Math.abs((dx1 - dx0) * (dy1 - dy0)));
  });
  // One picture ends where the page's next animation frame begins.
  const endPicture = () => {
    if (picture.draws > 0) {
      for (const a of areas.values()) picture.pixels += a;
      for (const k of Object.keys(sums)) sums[k] += picture[k];
      sums.pictures++;
    }
    picture = zero();
    areas = new Map();
  };
  const raf = window.requestAnimationFrame.bind(window);
  // Also the main thread's time in the page's frame callbacks (the game's frame and its GL calls).
  window.requestAnimationFrame = (callback) => raf((now) => {
    endPicture();
    const start = performance.now();
    callback(now);
    picture.busyMs += performance.now() - start;
  });
  window.hfGl = { take() { endPicture(); const s = sums; sums = zero(); return s; } };
}

module.exports = { installGlCounters };
