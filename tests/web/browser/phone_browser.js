// What the browser test and the fps benchmark share: the phone they emulate,
// the page server they start on 127.0.0.1, and Chromium launched headless on
// SwiftShader.
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

const PHONE = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };
const CHROMIUM = process.env.HF_CHROMIUM || '/usr/bin/chromium';

// Serves SITE on a free port; resolves to the server and its address.
function startServer(site) {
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

function launch(profile, extraArgs = []) {
  const args = ['--use-gl=swiftshader', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', ...extraArgs];
  // Chromium's sandbox cannot start as root (CI containers); a normal user keeps it.
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: CHROMIUM, headless: true, userDataDir: profile, args });
}

module.exports = { PHONE, CHROMIUM, startServer, launch };
