// What the browser test and the fps benchmark share: the phone they emulate,
// the page server they start on 127.0.0.1, and Chromium launched headless on
// SwiftShader.
const fs = require('fs');
const os = require('os');
const path = require('path');
const { spawn } = require('child_process');
const puppeteer = require('puppeteer-core');

const PHONE = { width: 915, height: 412, deviceScaleFactor: 2.625, isMobile: true, hasTouch: true, isLandscape: true };
const CHROMIUM = process.env.HF_CHROMIUM || '/usr/bin/chromium';
// Game time per real time while a test waits out a loading bar (the test page's hf_web_clock_rate).
const FAST_CLOCK = 4;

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

// Serves SITE, opens Chromium (with extraArgs) on a fresh profile and runs body(browser, url);
// whatever happens, the browser, the server and the profile go afterwards.
async function withBrowser(site, body, extraArgs = []) {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'huefire-chromium-'));
  const { server, url } = await startServer(site);
  let browser;
  try {
    browser = await launch(profile, extraArgs);
    return await body(browser, url);
  } finally {
    if (browser) await browser.close();
    server.kill();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

// Runs a test's main: a failure is printed and fails the process.
function runTest(main) {
  main().catch((e) => {
    console.error(e);
    process.exit(1);
  });
}

module.exports = { PHONE, CHROMIUM, FAST_CLOCK, startServer, launch, withBrowser, runTest };
