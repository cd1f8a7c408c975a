// The page in headless Chromium (or Firefox), once through: the start card, the opening
// and skipping it, the 消音 button silencing the sound, the dive at about 50
// ticks a second, pauses (a blurred window, a hidden tab, P, the 一時停止
// button) that only a press ends, mashing moving the diver, a frame of the
// canvas equal to the native runner's at the same tick, Escape stopping the ticks with the question drawn, No resuming,
// Yes ending, and no console error on the way; the bytes the first visit
// fetched, and the sounds the page makes equal to the desktop's files;
// a pad, and a start with the network cut (phones: phone-check.js).
//   node page-check.js URL NATIVE_RUNNER
// Needs puppeteer-core (NODE_PATH) and Debian's chromium (or firefox-esr,
// through WebDriver BiDi: no offline step there); ImageMagick's compare.
'use strict';
const launch = require('./launch');
const { pause, until, stateIs, pageHolds, cardReady, frames } = require('./wait');
const { execFileSync, spawnSync } = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const crypto = require('crypto');
const zlib = require('zlib');
const assets = path.join(__dirname, '..', '..', 'assets');

//   node page-check.js URL NATIVE_RUNNER [chromium|firefox]
const [url, native, engine = 'chromium'] = process.argv.slice(2);
const firefox = engine === 'firefox';
const problems = [];  // from the browser: console errors, failed requests
let failed = false;
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failed = true;
};
// Whether the page has drawn anything yet (the start card, at first).
const drawn = () => window.Module && Module._zelpha_state &&
  document.getElementById('screen').getContext('2d').getImageData(0, 0, 650, 480).data.some((v, i) => i % 4 !== 3 && v > 0);

// A server in front of the site's that sends the first half of one file and
// then nothing, holding the connection open. Resolves to its address.
function halfway(site, file) {
  const server = http.createServer(async (req, res) => {
    const real = await fetch(new URL(req.url, site));
    const body = Buffer.from(await real.arrayBuffer());
    res.writeHead(real.status, { 'Content-Type': real.headers.get('Content-Type') || 'application/octet-stream',
                                 'Content-Length': body.length });
    if (req.url.endsWith(file)) res.write(body.subarray(0, body.length >> 1));
    else res.end(body);
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    url: new URL(new URL(site).pathname, `http://127.0.0.1:${server.address().port}`).href,
    close: () => { server.closeAllConnections(); server.close(); },
  })));
}

(async () => {
  const browser = await launch(firefox);
  console.log(`     in ${await browser.version()}`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zelpha-page-'));
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    page.on('console', (m) => { if (m.type() === 'error') problems.push('console: ' + m.text()); });
    page.on('pageerror', (e) => problems.push('page error: ' + e.message));
    page.on('requestfailed', (r) => problems.push('request failed: ' + r.url()));
    // A 304 is the server confirming a cached copy, not a failure.
    page.on('response', (r) => { if (!r.ok() && r.status() !== 304) problems.push('HTTP ' + r.status() + ': ' + r.url()); });

    const state = () => page.evaluate(() =>
      JSON.parse(Module.UTF8ToString(Module._zelpha_state())));
    const waitFor = (fn, arg, what) => pageHolds(page, what, fn, arg);
    // The canvas's pixel (x, y) in game pixels, as [r, g, b].
    const pixel = (x, y) => page.evaluate((x, y) => Array.from(
      document.getElementById('screen').getContext('2d').getImageData(x, y, 1, 1).data.slice(0, 3)), x, y);

    await page.goto(url);
    // The start card: drawn, and the game not started until a key.
    check(await waitFor(drawn, null, 'the start card drawn'), 'the start card is drawn');
    // The largest whole scale that fits, following the window.
    for (const [w, h, width] of [[1400, 1000, '1300px'], [1299, 1000, '650px'], [1300, 959, '650px'],
                                 [1950, 1440, '1950px'], [500, 300, '406.25px']]) {
      await page.setViewport({ width: w, height: h });
      // The resize event has reached the page by its next frame.
      await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      const shown = await page.evaluate(() => document.getElementById('screen').style.width);
      check(shown === width, `a ${w} x ${h} window shows the canvas ${shown} wide`);
    }
    await page.setViewport({ width: 1400, height: 1000 });
    // Ready for keys and a few frames on, still the card.
    const ready = await cardReady(page);
    for (let i = 0; i < 5; ++i) await frames(page);
    check(ready && (await page.evaluate(() => Module.UTF8ToString(Module._zelpha_state()))) === 'null',
      'the start card waits for the player');

    // Everything the first visit fetched (headers too), the page's data all in
    // and every sound made (their program comes after the game's).
    // The page's own and its service worker's, which keeps every file for offline play.
    await pageHolds(page, 'every sound made', () => ZelphaPage.soundsMade);
    const [fetched, kept] = await page.evaluate(async () => {
      const own = [...performance.getEntriesByType('navigation'), ...performance.getEntriesByType('resource')]
        .reduce((sum, e) => sum + e.transferSize, 0);
      const worker = (await navigator.serviceWorker.ready).active;
      const reply = new Promise((r) => navigator.serviceWorker.addEventListener('message', (e) => r(e.data.fetched)));
      worker.postMessage('fetched');
      return [own, await reply];
    });
    // Firefox counts a file the worker revalidated (304, no body sent) at its
    // full size: there only the page's own bytes are weighed.
    const total = fetched + (firefox ? 0 : kept);
    // A publisher's host that compresses nothing sends at most this much.
    check(total > 0 && total <= 405000,
      `the first visit fetches ${(total / 1000).toFixed(1)} KB, at most 405 (the worker ${(kept / 1000).toFixed(1)}` +
      (firefox ? ' as Firefox counts its revalidations, not added)' : ' of them)'));
    // The page's sound worker makes every sound of assets/, byte for byte.
    const made = await page.evaluate(async () => {
      const packed = await fetch('sounds.wasm.gz').then((r) => r.body.pipeThrough(new DecompressionStream('gzip')));
      const program = await WebAssembly.compile(await new Response(packed).arrayBuffer());
      const scores = Module.FS.readdir('/data').filter((n) => n.endsWith('.score'))
        .map((n) => [n, Module.FS.readFile('/data/' + n)]);
      // A score that cannot be read is named in one line, and the rest are made.
      scores.unshift(['bad.score', new TextEncoder().encode('file Z_x.wav\nnoise\n')]);
      const worker = new Worker('sounds.js'), out = {}, digests = [];
      await new Promise((done) => {
        worker.onmessage = ({ data }) => {
          if (data.problem !== undefined) out.problem = data.problem;
          if (data.wav) {
            digests.push(crypto.subtle.digest('SHA-256', data.wav).then((digest) => {
              out[data.file] = Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
            }));
          }
          if (data.done) done();
        };
        worker.postMessage({ program, scores });
      });
      worker.terminate();
      await Promise.all(digests);
      return out;
    });
    check(made.problem === "bad.score:2: cannot read 'noise'", `a broken score is named: ${made.problem}`);
    delete made.problem;
    const files = {};
    for (const f of fs.readdirSync(assets).filter((f) => f.endsWith('.wav'))) {
      files[f] = crypto.createHash('sha256').update(fs.readFileSync(path.join(assets, f))).digest('hex');
    }
    const sameSounds = JSON.stringify(made, Object.keys(made).sort()) === JSON.stringify(files, Object.keys(files).sort());
    check(sameSounds, `the page's sounds equal assets/*.wav (${Object.keys(made).sort().join(', ')})`);

    await page.keyboard.press(' ');
    check(await stateIs(page, 's.timer === 4 && s.ticks > 5', 'the opening runs after a key'), 'the opening runs after a key');
    check(await waitFor(() => ZelphaPage.sounding > 0, null, 'the opening sounds'), "the opening picture's music plays");
    // Mute: the sound's last stage goes silent, as an analyser after it reads.
    const loudest = () => page.evaluate(() => new Promise((resolve) => {
      const out = ZelphaPage.output, meter = out.context.createAnalyser();
      out.connect(meter);
      setTimeout(() => {  // listens this long
        const wave = new Float32Array(meter.fftSize);
        meter.getFloatTimeDomainData(wave);
        out.disconnect(meter);
        resolve(wave.reduce((m, v) => Math.max(m, Math.abs(v)), 0));
      }, 200);
    }));
    if (firefox) console.log('skip mute: headless Firefox runs no audio graph without a sound device');
    else {
      const loud = await loudest();
      await page.click('#mute');
      const silent = await loudest();
      const label = await page.evaluate(() => document.getElementById('mute').textContent);
      await page.click('#mute');
      check(loud > 0.001 && silent === 0 && label === '音あり',
        `the 消音 button silences the sound (loudest ${loud.toFixed(3)}, then ${silent}) and reads ${label}`);
    }
    await page.mouse.click(700, 500);
    check(await stateIs(page, 's.timer === 2', 'a click skips the opening'), 'a click skips the opening');
    await page.mouse.click(700, 500);
    check(await stateIs(page, 's.timer === 1', 'a click skips the intro into the dive'), 'a click skips the intro into the dive');

    // About 50 ticks a second of the page's own clock.
    const t0 = await page.evaluate(() => [performance.now(), JSON.parse(Module.UTF8ToString(Module._zelpha_state())).ticks]);
    await pause(1500);  // the time itself is what this measures
    const t1 = await page.evaluate(() => [performance.now(), JSON.parse(Module.UTF8ToString(Module._zelpha_state())).ticks]);
    const rate = (t1[1] - t0[1]) / ((t1[0] - t0[0]) / 1000);
    check(rate > 30 && rate < 60, `the dive runs at about 50 ticks a second (${rate.toFixed(1)})`);

    // Pauses: no tick for half a second, and only the player's own press
    // goes on, which the game never sees (nor P).
    const ticksNow = async () => (await state()).ticks;
    const still = async (ms) => {
      const t = await ticksNow();
      await pause(ms);
      return (await ticksNow()) === t;
    };
    const presses = async () => (await page.evaluate(() => Module.UTF8ToString(Module._zelpha_journal())))
      .split('\n').filter((l) => /^(down|up) /.test(l)).length;
    const goesOn = async () => {
      const t = await ticksNow();
      return await waitFor((t) => !ZelphaPage.paused &&
        JSON.parse(Module.UTF8ToString(Module._zelpha_state())).ticks > t + 10, t, 'the game goes on');
    };
    const pressed = await presses();
    await page.evaluate(() => dispatchEvent(new Event('blur')));
    const blurred = await waitFor(() => ZelphaPage.paused, null, 'a blurred window pauses') && await still(500);
    await page.evaluate(() => dispatchEvent(new Event('focus')));
    const stays = await still(300);
    await page.keyboard.press('x');
    check(blurred && stays && await goesOn() && await presses() === pressed,
      'a window losing the focus pauses; the focus coming back does not resume, a key does and the game never sees it');
    await page.evaluate(() => {
      Object.defineProperty(document, 'hidden', { value: true, configurable: true });
      document.dispatchEvent(new Event('visibilitychange'));
      delete document.hidden;
    });
    const hidden = await waitFor(() => ZelphaPage.paused, null, 'a hidden tab pauses') && await still(500);
    await page.click('#pause');
    check(hidden && await goesOn(), 'a hidden tab pauses and the 一時停止 button resumes');
    await page.keyboard.press('p');
    const byP = await waitFor(() => ZelphaPage.paused, null, 'P pauses') && await still(500);
    await page.keyboard.press('p');
    check(byP && await goesOn() && await presses() === pressed, 'P pauses and resumes, and the game never sees it');

    const before = await state();
    // A player's rhythm: the latch counts a press only after a release.
    for (let i = 0; i < 25; ++i) {
      await page.keyboard.down(' ');
      await pause(30);
      await page.keyboard.up(' ');
      await pause(30);
    }
    const after = await state();
    check(after.Distance > before.Distance || after.DiverSpeedX > 0,
      `mashing moves the diver (${before.Distance} m, then ${after.Distance} m)`);

    // 連射 (T): Space held is tapped for the player before each dive tick,
    // every tap in the journal; off again, its mark goes, and the frame
    // below still equals the native runner's on that journal.
    const tapsBefore = await presses();
    const turboIs = (on) => waitFor((on) => document.getElementById('turbo').getAttribute('aria-pressed') === on,
      String(on), `連射 ${on ? 'on' : 'off'}`);
    await page.keyboard.press('t');
    const turboOn = await turboIs(true);
    await page.keyboard.down(' ');
    // Held until the page has tapped it for the player a dozen times, however slow the machine.
    await until('連射 to tap the held Space', presses, (n) => n - tapsBefore > 10);
    await page.keyboard.up(' ');
    await page.keyboard.press('t');
    const turboOff = await turboIs(false);
    await frames(page);
    const taps = await presses() - tapsBefore;
    check(turboOn && turboOff && taps > 10, `Space held with 連射 on is tapped for the player (${taps} presses and releases)`);

    // The canvas and the journal read in one turn, between two frames.
    const [png, journal, ticks] = await page.evaluate(() => [
      document.getElementById('screen').toDataURL('image/png'),
      Module.UTF8ToString(Module._zelpha_journal()),
      JSON.parse(Module.UTF8ToString(Module._zelpha_state())).ticks]);
    fs.writeFileSync(path.join(work, 'page.png'), Buffer.from(png.split(',')[1], 'base64'));
    fs.writeFileSync(path.join(work, 'journal.txt'), journal + `frame ${work}/native.png\n`);
    execFileSync(native, [path.join(work, 'journal.txt')]);
    // compare prints the count of differing pixels on standard error.
    const differing = spawnSync('compare', ['-metric', 'AE', path.join(work, 'page.png'),
      path.join(work, 'native.png'), 'null:']).stderr.toString();
    check(differing.trim() === '0', `the canvas at tick ${ticks} equals the native runner's frame (${differing.trim()} pixels differ)`);

    // Escape: the question over the picture, and no ticks while it is open.
    await page.keyboard.press('Escape');
    await waitFor(() => ZelphaPage.asking, null, 'the question after Escape');
    const asked = (await state()).ticks;
    await pause(500);  // held still for this long
    check((await state()).ticks === asked, 'the ticks stop while the question is open');
    const bar = await pixel(209 + 100, 184 + 10);
    check(bar.join() === '10,36,106', `the question is drawn in the canvas (title bar ${bar})`);
    await page.keyboard.press('n');
    check(await stateIs(page, `s.ticks > ${asked + 10}`, 'No resumes the game'), 'No resumes the game');

    await page.keyboard.press('Escape');
    await waitFor(() => ZelphaPage.asking, null, 'the question after Escape again');
    await page.keyboard.press('y');
    check(await waitFor(() => {
      const line = document.getElementById('line');
      return !line.hidden && line.textContent.includes('終了しました');
    }, null, 'Yes ends the game'), 'Yes ends the game and the page says so');
    check(problems.length === 0, 'no console errors, no failed requests' +
      problems.map((p) => '\n     ' + p).join(''));

    // A pad, by a stand-in for the Gamepad API: A starts the game and skips
    // the opening and the intro, Start asks the question, B answers いいえ.
    // A context of its own: a page closed mid-game in the context that
    // opens the next page made headless Chromium lose that page's session
    // now and then ("Session with given id not found").
    {
      const p = await (await browser.createBrowserContext()).newPage();
      p.on('pageerror', (e) => problems.push('page error: ' + e.message));
      await p.evaluateOnNewDocument(() => {
        window.standIn = { index: 0, id: 'stand-in', connected: true, mapping: 'standard', axes: [0, 0, 0, 0],
                           buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
        navigator.getGamepads = () => [window.standIn];
      });
      await p.goto(url);
      const stateOf = async () => JSON.parse(await p.evaluate(() => Module.UTF8ToString(Module._zelpha_state())));
      // A button held until the page shows what it does, and let go until
      // the page has read that (it reads the pads once a frame).
      const push = async (i, shows) => {
        await p.evaluate((i) => { standIn.buttons[i].pressed = true; }, i);
        const done = await shows();
        await p.evaluate((i) => { standIn.buttons[i].pressed = false; }, i);
        await frames(p);
        return done;
      };
      let dove = await cardReady(p);
      for (const t of ['s.timer === 4 && s.ticks > 5', 's.timer === 2', 's.timer === 1']) {
        dove = dove && await push(0, () => stateIs(p, t, `the pad's A: ${t}`));
      }
      check(dove, 'the pad\'s A starts the game and skips the opening and the intro');
      const opened = await push(9, () => pageHolds(p, "the pad's Start to ask", () => ZelphaPage.asking));
      const asked = (await stateOf()).ticks;
      await pause(400);  // held still for this long
      const stopped = opened && (await stateOf()).ticks === asked && await p.evaluate(() => ZelphaPage.asking);
      const answered = await push(1, () => stateIs(p, `s.ticks > ${asked + 10}`, "the game going on after the pad's B"));
      check(stopped && answered, "the pad's Start asks the question and B answers いいえ");
      await p.browserContext().close();
    }

    // Faults: each shows one line in the page, never a blank black page,
    // naming the file where one is at fault.
    const half = await halfway(url, '/data/text.bin.gz');
    const kHtml = '<!DOCTYPE html><html><head><title>404</title></head><body>Not here.</body></html>';
    const faults = [
      ['a missing data file', (p) => p.on('request', (r) =>
        r.url().endsWith('/data/text.bin.gz') ? r.respond({ status: 404, body: '' }) : r.continue())],
      ['a broken data file', (p) => p.on('request', (r) =>
        r.url().endsWith('/data/cap.zpic.gz') ? r.respond({ status: 200, body: 'ZPIC\x01' }) : r.continue())],
      // As the build wrote it but one bit, or another file of the same size.
      ['a data file with one bit flipped', async (p) => {
        const real = zlib.gunzipSync(Buffer.from(await (await fetch(new URL('data/trig.bin.gz', url))).arrayBuffer()));
        real[real.length >> 1] ^= 1;
        const body = zlib.gzipSync(real);
        p.on('request', (r) => r.url().endsWith('/data/trig.bin.gz') ? r.respond({ status: 200, body }) : r.continue());
      }],
      // Bounded as it arrives, and the line stays short.
      ['a text.bin of 8 MB', (p) => p.on('request', (r) =>
        r.url().endsWith('/data/text.bin.gz') ? r.respond({ status: 200, body: 'x'.repeat(8 << 20) }) : r.continue())],
      ['a files.json naming "." (a folder)', (p) => p.on('request', (r) => r.url().endsWith('/files.json') ?
        r.respond({ status: 200, body: JSON.stringify({ data: { '.': { size: 10, sha256: '0'.repeat(64) } } }) }) :
        r.continue())],
      ['a browser without WebAssembly', (p) => {
        p.on('request', (r) => r.continue());
        return p.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      }],
      // Stalled downloads: a server that never answers, or stops half way.
      ['files.json never answered', (p) => p.on('request', (r) => r.url().endsWith('/files.json') || r.continue()),
        'files.json'],
      ['half of data/text.bin.gz, then nothing', (p) => {
        p.on('request', (r) => r.continue());
        return half.url;
      }, 'text.bin'],
      // The page's script and the program's, bounded and checked as the data are.
      ['a page.js.gz inflating to 256 MB', (p) => {
        const body = zlib.gzipSync(Buffer.alloc(256 << 20), { level: 1 });
        p.on('request', (r) => r.url().endsWith('/page.js.gz') ? r.respond({ status: 200, body }) : r.continue());
      }, 'page.js'],
      ...['page.js.gz', 'zelpha.js.gz'].flatMap((file) => [
        [`a host's HTML page for ${file}`, (p) => p.on('request', (r) =>
          r.url().endsWith('/' + file) ? r.respond({ status: 200, contentType: 'text/html', body: kHtml }) : r.continue()),
        file.slice(0, -3)],
        [`an empty ${file}`, (p) => p.on('request', (r) =>
          r.url().endsWith('/' + file) ? r.respond({ status: 200, body: '' }) : r.continue()), file.slice(0, -3)]]),
      // The line stays at most 200 characters, however long what it says.
      ['a zelpha.js that throws a long error', (p) => p.on('request', (r) => r.url().endsWith('/zelpha.js.gz') ?
        r.respond({ status: 200, body: `throw new Error('${'長'.repeat(400)}');` }) : r.continue()), 'zelpha.js'],
    ];
    for (const [what, arrange, names] of faults) {
      // A context of its own: no service worker answers from its cache.
      const p = await (await browser.createBrowserContext()).newPage();
      await p.setRequestInterception(true);
      const at = await arrange(p);
      await p.goto(typeof at === 'string' ? at : url);
      // A stall is given up after 10 s without a byte.
      const shown = await until(`one line in the page for ${what}`, () => p.evaluate(() => {
        const line = document.getElementById('line');
        return line.hidden ? '' : line.textContent;
      })) || '';
      check(shown.startsWith('ゲームを始められません') && [...shown].length <= 200 && (!names || shown.includes(names)),
        `${what} shows one line${names ? ' naming ' + names : ''}: ${shown}`);
      await p.browserContext().close();
    }
    half.close();

    // A key that ended a pause, released while the quit question is open:
    // its next release reaches the game like every other (the journal
    // pairs each press of Space after the question with its release). A
    // browser of its own, as for the offline start below.
    {
      const solo = await launch(firefox);
      try {
        const p = await solo.newPage();
        await p.goto(url);
        const flag = (name) => pageHolds(p, `ZelphaPage.${name}`, (n) => ZelphaPage[n], name);
        let ready = await cardReady(p);
        await p.keyboard.press('Enter');
        ready = ready && await stateIs(p, 's.timer === 4', 'the opening');
        await p.keyboard.press('p');
        ready = ready && await flag('paused');
        await p.keyboard.down(' ');
        await p.keyboard.press('Escape');
        ready = ready && await flag('asking');
        await p.keyboard.up(' ');
        await frames(p);  // the release taken while the question is open
        await p.keyboard.press('n');
        ready = ready && await pageHolds(p, 'the question to close', () => !ZelphaPage.asking);
        const spaces = async () => {
          const lines = (await p.evaluate(() => Module.UTF8ToString(Module._zelpha_journal()))).split('\n');
          return [lines.filter((l) => l === 'down 32').length, lines.filter((l) => l === 'up 32').length];
        };
        const [downs0, ups0] = await spaces();
        for (let i = 0; i < 5; ++i) {
          await p.keyboard.down(' ');
          await pause(60);  // a tap as long as a player's
          await p.keyboard.up(' ');
          await pause(60);
        }
        const [downs1, ups1] = await until('five presses and releases of Space in the journal', spaces,
          ([d, u]) => d - downs0 >= 5 && u - ups0 >= 5, 20) || await spaces();
        const downs = downs1 - downs0, ups = ups1 - ups0;
        check(ready && downs === 5 && ups === 5, 'a key that ended a pause, released in the question, leaves the next ' +
          `releases to the game (${downs} presses and ${ups} releases of Space after it)`);
      } finally {
        await solo.close();
      }
    }

    // Offline: after one visit, with the network cut, a reload still starts
    // the game. A browser of its own: after the many pages and contexts
    // above, headless Chromium now and then failed to open one more page
    // ("Session with given id not found").
    if (firefox) console.log('skip offline: puppeteer cannot cut the network through WebDriver BiDi');
    else {
      const solo = await launch(false);
      try {
        const p = await solo.newPage();
        await p.setViewport({ width: 1400, height: 1000 });
        await p.goto(url);
        const kept = await pageHolds(p, 'the service worker', () => navigator.serviceWorker.ready.then(() => true));
        await p.setOfflineMode(true);
        await p.reload().catch(() => {});
        const started = kept && await pageHolds(p, 'the start card offline', drawn) && await cardReady(p);
        let played = false;
        if (started) {
          await p.keyboard.press(' ');
          played = await stateIs(p, 's.ticks > 5', 'the game offline after a key');
        }
        check(started && played, 'with the network cut, a reload still starts the game');
      } finally {
        await solo.close();
      }
    }
  } finally {
    await browser.close();
    if (!process.env.KEEP) fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.log('FAIL ' + e.stack);
  process.exit(1);
});
