// The most a page can draw here: a bare WebGL 2 page on the same phone (915x412
// CSS px at device scale 2.625), in the same browser, drawing one trivial
// full-screen shader each frame. Its frames per second are the ceiling the
// game's frame is measured against; the other forms of the page show what each
// of the game's steps costs on its own (the compositor's copy of a preserved
// drawing buffer, the stretch of a small 3D picture, a blended layer over it).
//   const { ceilingFps, CEILING_FORMS } = require('./ceiling');
//   await ceilingFps(browser, 'shader', 3000) -> frames per second

// Each form: the context's preserveDrawingBuffer, the share of each side the off-screen picture has
// (0: none), and the blended full-screen quads drawn over it.
const CEILING_FORMS = {
  shader: { preserve: false, scale: 0, layers: 0 },
  'shader, preserved buffer': { preserve: true, scale: 0, layers: 0 },
  'stretch of a 0.40 picture': { preserve: false, scale: 0.4, layers: 0 },
  'stretch of a 0.40 picture, one blended layer': { preserve: false, scale: 0.4, layers: 1 },
  'a 0.40 picture drawn as a texture': { preserve: false, scale: 0.4, layers: 0, sampled: true },
  'a 0.40 picture drawn as a texture, one blended layer': { preserve: false, scale: 0.4, layers: 1, sampled: true },
  'a 0.40 picture drawn as a texture, nearest': { preserve: false, scale: 0.4, layers: 0, sampled: true, nearest: true },
};

function page(form, ms) {
  document.querySelectorAll('canvas').forEach((c) => c.remove());
  const canvas = document.createElement('canvas');
  canvas.style.cssText = 'position:fixed;left:0;top:0;width:100vw;height:100vh;display:block';
  document.body.style.margin = '0';
  document.body.appendChild(canvas);
  canvas.width = Math.round(innerWidth * devicePixelRatio);
  canvas.height = Math.round(innerHeight * devicePixelRatio);
  const gl = canvas.getContext('webgl2', { alpha: false, antialias: false, depth: true,
    preserveDrawingBuffer: form.preserve });
  const shader = (type, text) => {
    const s = gl.createShader(type);
    gl.shaderSource(s, text);
    gl.compileShader(s);
    return s;
  };
  const program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, `#version 300 es
    void main() { vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
                  gl_Position = vec4(p, 0.0, 1.0); }`));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, `#version 300 es
    precision mediump float; uniform float t; out vec4 color;
    void main() { color = vec4(fract(gl_FragCoord.x / 97.0 + t), gl_FragCoord.y / 1082.0, 0.5, 0.5); }`));
  gl.linkProgram(program);
  const copy = gl.createProgram();
  gl.attachShader(copy, shader(gl.VERTEX_SHADER, `#version 300 es
    out vec2 uv;
    void main() { vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
                  uv = p * 0.5 + 0.5; gl_Position = vec4(p, 0.0, 1.0); }`));
  gl.attachShader(copy, shader(gl.FRAGMENT_SHADER, `#version 300 es
    precision mediump float; uniform sampler2D picture; in vec2 uv; out vec4 color;
    void main() { color = texture(picture, uv); }`));
  gl.linkProgram(copy);
  gl.useProgram(program);
  const t = gl.getUniformLocation(program, 't');
  const w = canvas.width, h = canvas.height;
  let fbo = null, sw = 0, sh = 0;
  if (form.scale > 0) {
    sw = Math.round(w * form.scale);
    sh = Math.round(h * form.scale);
    fbo = gl.createFramebuffer();
    gl.bindFramebuffer(gl.FRAMEBUFFER, fbo);
    if (form.sampled) {
      const texture = gl.createTexture();
      gl.bindTexture(gl.TEXTURE_2D, texture);
      gl.texStorage2D(gl.TEXTURE_2D, 1, gl.RGBA8, sw, sh);
      const filter = form.nearest ? gl.NEAREST : gl.LINEAR;
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MIN_FILTER, filter);
      gl.texParameteri(gl.TEXTURE_2D, gl.TEXTURE_MAG_FILTER, filter);
      gl.framebufferTexture2D(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.TEXTURE_2D, texture, 0);
    } else {
      const color = gl.createRenderbuffer();
      gl.bindRenderbuffer(gl.RENDERBUFFER, color);
      gl.renderbufferStorage(gl.RENDERBUFFER, gl.RGBA8, sw, sh);
      gl.framebufferRenderbuffer(gl.FRAMEBUFFER, gl.COLOR_ATTACHMENT0, gl.RENDERBUFFER, color);
    }
    gl.bindFramebuffer(gl.FRAMEBUFFER, null);
  }
  return new Promise((resolve) => {
    let frames = 0, start = 0;
    function frame(now) {
      if (!start) start = now;
      gl.uniform1f(t, (now % 1000) / 1000);
      if (fbo) {
        gl.bindFramebuffer(gl.FRAMEBUFFER, fbo);
        gl.viewport(0, 0, sw, sh);
        gl.disable(gl.BLEND);
        gl.drawArrays(gl.TRIANGLES, 0, 3);
        if (form.sampled) {
          gl.bindFramebuffer(gl.FRAMEBUFFER, null);
          gl.viewport(0, 0, w, h);
          gl.useProgram(copy);
          gl.drawArrays(gl.TRIANGLES, 0, 3);
          gl.useProgram(program);
        } else {
          gl.bindFramebuffer(gl.READ_FRAMEBUFFER, fbo);
          gl.bindFramebuffer(gl.DRAW_FRAMEBUFFER, null);
          gl.blitFramebuffer(0, 0, sw, sh, 0, 0, w, h, gl.COLOR_BUFFER_BIT, gl.LINEAR);
          gl.bindFramebuffer(gl.FRAMEBUFFER, null);
          gl.viewport(0, 0, w, h);
        }
        gl.enable(gl.BLEND);
        gl.blendFunc(gl.SRC_ALPHA, gl.ONE_MINUS_SRC_ALPHA);
        for (let i = 0; i < form.layers; i++) gl.drawArrays(gl.TRIANGLES, 0, 3);
      } else {
        gl.viewport(0, 0, w, h);
        gl.drawArrays(gl.TRIANGLES, 0, 3);
      }
      if (now - start >= ms) {
        resolve(frames / ((now - start) / 1000));
        return;
      }
      frames++;
      requestAnimationFrame(frame);
    }
    requestAnimationFrame(frame);
  });
}

// Frames per second of one form, in a new tab of `browser` emulating `viewport`.
async function ceilingFps(browser, viewport, formName, ms) {
  const tab = await browser.newPage();
  try {
    await tab.emulate({ viewport, userAgent: 'Mozilla/5.0 (Linux; Android 14) Mobile' });
    await tab.goto('about:blank');
    // The first frames compile the shader and fill the caches: not counted.
    await tab.evaluate(page, CEILING_FORMS[formName], 500);
    return await tab.evaluate(page, CEILING_FORMS[formName], ms);
  } finally {
    await tab.close();
  }
}

module.exports = { ceilingFps, CEILING_FORMS };
