// The site as a publisher and a player's browser meet it, in headless Chromium:
// an old service worker steps aside once another site runs at its address.
//   node site-check.js SITE_FOLDER
// Needs puppeteer-core (NODE_PATH), Debian's chromium and python3.
'use strict';
const puppeteer = require('puppeteer-core');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');

const [site] = process.argv.slice(2);
const serveWeb = path.join(__dirname, '..', '..', 'scripts', 'serve-web.py');
let failed = false;
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failed = true;
};
const servers = [];

// A server started with args; resolves to its port once it says it listens.
// Python's own server logs every request on standard error: not shown.
function serve(args, cwd) {
  const quiet = args[0] === '-m';
  const proc = spawn('python3', ['-u', ...args], { cwd, stdio: ['ignore', 'pipe', quiet ? 'ignore' : 'inherit'] });
  servers.push(proc);
  return new Promise((resolve, reject) => {
    const lines = readline.createInterface({ input: proc.stdout });
    lines.on('line', (l) => {
      const m = l.match(/:(\d+)\//);
      if (m) resolve({ proc, port: Number(m[1]) });
    });
    proc.on('exit', (code) => reject(new Error(`${args.join(' ')} ended (${code})`)));
  });
}
const stop = (proc) => new Promise((r) => { proc.once('exit', r); proc.kill(); });

(async () => {
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
  });
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zelpha-site-'));
  try {
    // The game served, visited until its worker runs; then another site on
    // the same port: the next visit shows that site, not the old game.
    {
      const game = await serve([serveWeb, site, '0']);
      const url = `http://127.0.0.1:${game.port}/`;
      const page = await (await browser.createBrowserContext()).newPage();
      await page.goto(url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await stop(game.proc);
      fs.writeFileSync(path.join(work, 'index.html'), '<!DOCTYPE html><title>another site</title>');
      const other = await serve(['-m', 'http.server', '--bind', '127.0.0.1', String(game.port)], work);
      await page.goto(url);
      const shown = await page.waitForFunction(() => document.title === 'another site',
        { timeout: 20000, polling: 100 }).then(() => true, () => false);
      const left = await page.evaluate(async () => [(await navigator.serviceWorker.getRegistrations()).length,
        (await caches.keys()).filter((k) => k.startsWith('zelpha')).length]).catch((e) => [e.message]);
      check(shown && left.join() === '0,0',
        `an old worker steps aside for another site at its address (${shown ? 'shown' : 'not shown'}; ` +
        `workers and caches left: ${left.join(', ')})`);
      await page.browserContext().close();
      await stop(other.proc);
    }
  } finally {
    await browser.close();
    for (const s of servers) s.kill();
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.log('FAIL ' + e.stack);
  for (const s of servers) s.kill();
  process.exit(1);
});
