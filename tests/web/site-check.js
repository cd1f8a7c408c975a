// The site as a publisher and a player's browser meet it, in headless Chromium
// (or Firefox): inside a frame of a page on another site, the way a game
// portal embeds it, it starts, takes keys after a click and plays a dive,
// with no fullscreen button where the frame may not have it and with the
// service worker refused; opened as a file it says how to serve it; an
// old service worker steps aside once its address answers with anything but
// the game; and an endless file is read whole by neither page nor worker.
//   node site-check.js SITE_FOLDER GAME_URL [chromium|firefox]
// GAME_URL serves SITE_FOLDER. Needs puppeteer-core (NODE_PATH), Debian's
// chromium (or firefox-esr) and python3.
'use strict';
const launch = require('./launch');
const { pause, until, gameState, stateIs, pageHolds } = require('./wait');
const { spawn } = require('child_process');
const fs = require('fs');
const http = require('http');
const net = require('net');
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
// A server of our own on any free port, answering each request by respond;
// resolves to it once it listens.
function answer(respond) {
  const server = http.createServer(respond);
  server.stop = () => new Promise((r) => {
    server.closeAllConnections();
    server.close(r);
  });
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}
// One address that the check holds for as long as it runs, passing each
// connection on to the port set by to(port), or dropping it after to(null).
// The old-worker cases need one origin for the game and for what answers
// after it: switched here, that port is never free for another process to take.
function front() {
  let behind = null;
  const open = new Set();
  const server = net.createServer((client) => {
    open.add(client);
    const upstream = behind && net.connect(behind, '127.0.0.1');
    const drop = () => {
      open.delete(client);
      client.destroy();
      if (upstream) upstream.destroy();
    };
    client.on('error', drop).on('close', drop);
    if (!upstream) return drop();
    upstream.on('error', drop).on('close', drop);
    client.pipe(upstream).pipe(client);
  });
  // What was passed on before a switch goes: the browser asks anew.
  server.to = (port) => {
    behind = port;
    for (const c of open) c.destroy();
  };
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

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
      const holder = await until('the portal\'s frame', () => page.$('iframe'));
      const frame = holder && await holder.contentFrame();
      const started = frame && await pageHolds(frame, 'the game in the frame', () => window.Module && Module._zelpha_state) &&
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

    // The game served, visited until its worker runs; then its address
    // answers with anything but the game: another site (sw.js 404), a
    // forbidden folder, a redirect to a login page, a server error. The next
    // visit shows what is there now, not the old game.
    const kOther = '<!DOCTYPE html><title>another site</title>';
    fs.writeFileSync(path.join(work, 'index.html'), kOther);
    const answers = [
      ['another site', () => serve(['-m', 'http.server', '--bind', '127.0.0.1', '0'], work)
        .then(({ proc, port }) => ({ port, stop: () => stop(proc) }))],
      ['403 for everything', () => answer((req, res) => res.writeHead(403).end(kOther))],
      ['a redirect to a login page', () => answer((req, res) => (req.url === '/login' ?
        res.writeHead(200, { 'Content-Type': 'text/html' }).end(kOther) : res.writeHead(302, { Location: '/login' }).end()))],
      ['500 for everything', () => answer((req, res) => res.writeHead(500).end(kOther))],
    ];
    const address = await front();
    const url = `http://127.0.0.1:${address.address().port}/`;
    for (const [what, other] of answers) {
      const game = await serve([serveWeb, site, '0']);
      address.to(game.port);
      const page = await (await browser.createBrowserContext()).newPage();
      await page.goto(url);
      await page.evaluate(() => navigator.serviceWorker.ready);
      address.to(null);
      await stop(game.proc);
      const now = await other();
      address.to(now.port ?? now.address().port);
      await page.goto(url);
      const shown = await until('the other site at the old address', () => page.evaluate(() => document.title),
        (title) => title === 'another site');
      const left = await page.evaluate(async () => [(await navigator.serviceWorker.getRegistrations()).length,
        (await caches.keys()).filter((k) => k.startsWith('zelpha')).length]).catch((e) => [e.message]);
      check(shown && left.join() === '0,0',
        `an old worker steps aside when its address answers with ${what} (${shown ? 'shown' : 'not shown'}; ` +
        `workers and caches left: ${left.join(', ')})`);
      await page.browserContext().close();
      address.to(null);
      await now.stop();
    }
    address.close();

    // A host's strict security policy: the game starts, takes a key and
    // makes its sounds under it; without 'wasm-unsafe-eval' the line says
    // the policy blocks the program, not that a file is broken.
    {
      const strict = "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; style-src 'self'; " +
        "img-src 'self' data:; connect-src 'self'; worker-src 'self'; manifest-src 'self'; base-uri 'none'; object-src 'none'";
      const types = { '.js': 'text/javascript', '.css': 'text/css', '.html': 'text/html', '.json': 'application/json',
        '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
      const withPolicy = (policy) => answer((req, res) => {
        let file = path.join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname));
        if (file.endsWith(path.sep)) file += 'index.html';
        fs.readFile(file, (e, body) => (e ? res.writeHead(404).end() : res.writeHead(200, {
          'Content-Type': types[path.extname(file)] || 'application/octet-stream', 'Content-Security-Policy': policy,
        }).end(body)));
      });
      for (const [what, policy] of [['strict', strict], ["lacking 'wasm-unsafe-eval'", strict.replace(" 'wasm-unsafe-eval'", '')]]) {
        const server = await withPolicy(policy);
        const context = await browser.createBrowserContext();
        const page = await context.newPage();
        await page.goto(`http://127.0.0.1:${server.address().port}/`);
        if (policy === strict) {
          let plays = await pageHolds(page, 'the start card under the policy to take keys', () => ZelphaPage.ready);
          await page.keyboard.press(' ');
          plays = plays && await stateIs(page, 's.timer === 4', 'the opening under the policy');
          plays = plays && await pageHolds(page, 'the sounds made under the policy', () => ZelphaPage.soundsMade);
          const shown = await page.evaluate(() => document.getElementById('line').hidden || document.getElementById('line').textContent);
          check(plays && shown === true, `under the ${what} policy the game starts, takes a key and makes its sounds (line: ${shown})`);
        } else {
          const said = await pageHolds(page, 'the line to name the policy', () => {
            const line = document.getElementById('line');
            return !line.hidden && /セキュリティポリシー/.test(line.textContent) && line.textContent;
          });
          check(said && /WebAssembly/.test(said), `${what}, the page says so: ${said}`);
        }
        await context.close();
        await server.stop();
      }
    }

    // A file that never ends: neither the page nor its worker (as it
    // installs) reads it past a bound; each lets go of it.
    {
      const endless = '/data/text.bin.gz', sent = [];
      const chunk = Buffer.alloc(64 << 10, 0x55);
      const server = await answer((req, res) => {
        const file = path.join(site, decodeURIComponent(new URL(req.url, 'http://x').pathname));
        if (req.url !== endless) {
          fs.readFile(file.endsWith(path.sep) ? file + 'index.html' : file, (e, body) => (e ? res.writeHead(404).end()
            : res.writeHead(200, { 'Content-Type': file.endsWith('.js') ? 'text/javascript' : 'text/html' }).end(body)));
          return;
        }
        const count = { bytes: 0, open: true };
        sent.push(count);
        res.on('close', () => { count.open = false; });
        res.writeHead(200);
        const more = () => {
          while (count.open && count.bytes < 1 << 30) {
            count.bytes += chunk.length;
            if (!res.write(chunk)) return res.once('drain', more);
          }
        };
        more();
      });
      const page = await (await browser.createBrowserContext()).newPage();
      await page.goto(`http://127.0.0.1:${server.address().port}/`);
      // The page's request, then the installing worker's.
      const released = await until(`the page and its worker to let go of an endless ${endless}`,
        () => ({ requests: sent.length, open: sent.filter((c) => c.open).length }),
        (seen) => seen.requests >= 2 && seen.open === 0) !== false;
      const most = Math.max(...sent.map((c) => c.bytes));
      check(released && most < 64 << 20, `an endless ${endless} is let go of by the page and its installing worker ` +
        `(${sent.filter((c) => c.open).length} of ${sent.length} requests still open; MB sent: ` +
        `${sent.map((c) => (c.bytes / 1e6).toFixed(1)).join(', ')})`);
      await page.browserContext().close();
      await server.stop();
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
