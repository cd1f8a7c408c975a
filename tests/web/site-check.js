// The site as a publisher and a player's browser meet it, in headless Chromium
// (or Firefox): inside a frame of a page on another site, the way a game
// portal embeds it, it starts, takes keys after a click and plays a dive,
// with no fullscreen button where the frame may not have it and with the
// service worker refused; opened as a file it says how to serve it; and an
// old service worker steps aside once another site runs at its address.
//   node site-check.js SITE_FOLDER GAME_URL [chromium|firefox]
// GAME_URL serves SITE_FOLDER. Needs puppeteer-core (NODE_PATH), Debian's
// chromium (or firefox-esr) and python3.
'use strict';
const launch = require('./launch');
const { pause, until, gameState, stateIs, pageHolds } = require('./wait');
const { spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const readline = require('readline');

const [site, gameUrl, engine = 'chromium'] = process.argv.slice(2);
const firefox = engine === 'firefox';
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
  const browser = await launch(firefox);
  console.log(`     in ${await browser.version()}`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zelpha-site-'));
  try {
    // In a frame of a page from another site (localhost against 127.0.0.1),
    // allowed neither fullscreen nor a service worker.
    {
      fs.writeFileSync(path.join(work, 'portal.html'), '<!DOCTYPE html><title>portal</title><p>A portal.</p>' +
        `<iframe src="${gameUrl}" width="700" height="520"></iframe>`);
      const portal = await serve(['-m', 'http.server', '--bind', '127.0.0.1', '0'], work);
      const page = await browser.newPage();
      await page.setViewport({ width: 900, height: 700 });
      await page.evaluateOnNewDocument(() => {
        if (navigator.serviceWorker) navigator.serviceWorker.register = () => Promise.reject(new Error('refused here'));
      });
      await page.goto(`http://localhost:${portal.port}/portal.html`);
      const frame = await (await page.waitForSelector('iframe')).contentFrame();
      const started = await pageHolds(frame, 'the game in the frame', () => window.Module && Module._zelpha_state) &&
        await pageHolds(frame, 'the start card in the frame to take keys', () => ZelphaPage.ready);
      const [fullHidden, refused] = await frame.evaluate(() => [document.getElementById('full').hidden,
        String(navigator.serviceWorker && navigator.serviceWorker.register).includes('refused')]);
      check(started && fullHidden && refused, 'in another site\'s frame the game starts with its service worker refused, ' +
        `no fullscreen button (${fullHidden ? 'hidden' : 'shown'})`);
      // A click in the frame starts the game; from then on the keys are its.
      const box = await (await page.$('iframe')).boundingBox();
      await page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
      let dove = await stateIs(frame, 's.timer === 4 && s.ticks > 5', 'the opening after a click in the frame');
      // Space skips the opening, then the intro.
      const stages = [];
      for (const next of [2, 1]) {
        if (!dove) break;
        await page.keyboard.press(' ');
        dove = await stateIs(frame, `s.timer === ${next}`, `Space in the frame: timer ${next}`);
        stages.push(dove ? next : 'none');
      }
      const before = await gameState(frame)();
      // A player's rhythm: the latch counts a press only after a release.
      for (let i = 0; i < 25; ++i) {
        await page.keyboard.down(' ');
        await pause(30);
        await page.keyboard.up(' ');
        await pause(30);
      }
      const after = JSON.parse(await frame.evaluate(() => Module.UTF8ToString(Module._zelpha_state())));
      check(dove && (after.Distance > before.Distance || after.DiverSpeedX > 0),
        `after a click in the frame its keys skip into the dive (stages ${stages}) and swim (${before.Distance} m, then ${after.Distance} m)`);
      await page.close();
      await stop(portal.proc);
    }

    // Opened as a file, where browsers refuse to fetch: one line on how to serve it.
    {
      const page = await browser.newPage();
      await page.goto('file://' + path.resolve(site, 'index.html'));
      const said = await until('one line in the page opened as a file', () => page.evaluate(() =>
        (document.getElementById('line').hidden ? '' : document.getElementById('line').textContent))) || '';
      check(said.includes('python3 -m http.server'), `opened as a file it says: ${said}`);
      await page.close();
    }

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
      const shown = await until('the other site at the old address', () => page.evaluate(() => document.title),
        (title) => title === 'another site');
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
