// How soon the page takes the first press, for the notes of a change that
// touches its start: each try a fresh profile (nothing cached), Space
// pressed the moment the start card is drawn, and the time from the key's
// event to the first frame of the game under way; when the card came; and
// the main thread's longest task in the first 10 s after the game's
// program is compiled (the long tasks, over 50 ms, are listed).
//   node first_press.js [TRIES] URL...
// Several pages (a change's before and after) take their tries in turn,
// side by side under the same load.
'use strict';
const puppeteer = require('puppeteer-core');

const many = /^\d+$/.test(process.argv[2] || '');
const tries = many ? Number(process.argv[2]) : 10, urls = process.argv.slice(many ? 3 : 2);
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

async function once(browser, url) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setCacheEnabled(false);
  await page.evaluateOnNewDocument(() => {
    window.tasks = [];
    new PerformanceObserver((list) => tasks.push(...list.getEntries().map((e) => [e.startTime, e.duration])))
      .observe({ type: 'longtask', buffered: true });
    // The page compiles the game's program first, the sounds' after it.
    for (const name of ['compileStreaming', 'compile']) {
      const compile = WebAssembly[name];
      if (compile) {
        WebAssembly[name] = (...args) => compile(...args).then((module) => {
          window.compiledAt = window.compiledAt || performance.now();
          return module;
        });
      }
    }
    addEventListener('keydown', (e) => { window.pressedAt = window.pressedAt || e.timeStamp; }, true);
    // The first frame that shows the game under way (the start card has no game).
    const look = (t) => {
      if (window.pressedAt && window.Module && Module._zelpha_state &&
          Module.UTF8ToString(Module._zelpha_state()) !== 'null') window.takenAt = t;
      else requestAnimationFrame(look);
    };
    requestAnimationFrame(look);
  });
  await page.goto(url);
  await page.waitForFunction(() => performance.getEntriesByName('zelpha-first-frame').length, { polling: 'raf' });
  await page.keyboard.press(' ');
  await page.waitForFunction(() => window.takenAt, { polling: 50, timeout: 60000 });
  const [card, compiled] = await page.evaluate(() =>
    [performance.getEntriesByName('zelpha-first-frame')[0].startTime, compiledAt]);
  await page.waitForFunction((until) => performance.now() > until, { polling: 200, timeout: 60000 }, compiled + 10000);
  const [wait, long] = await page.evaluate((from) => [takenAt - pressedAt,
    tasks.filter(([at, d]) => at + d > from && at < from + 10000).map(([, d]) => d)], compiled);
  await context.close();
  return { wait, card, long };
}

(async () => {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
  const seen = urls.map(() => ({ waits: [], cards: [], longest: [] }));
  for (let i = 0; i < tries; ++i) {
    for (const [u, url] of urls.entries()) {
      const { wait, card, long } = await once(browser, url);
      seen[u].waits.push(wait);
      seen[u].cards.push(card);
      seen[u].longest.push(long.length ? Math.max(...long) : 0);
      console.log(`${url} try ${i + 1}: the press taken after ${wait.toFixed(1)} ms; the card at ${card.toFixed(0)} ms;` +
        ` long tasks after compiling: ${long.map((d) => Math.round(d)).join(' ') || 'none'}`);
    }
  }
  for (const [u, url] of urls.entries()) {
    const { waits, cards, longest } = seen[u];
    console.log(`${url}: first press, median of ${tries}: ${median(waits).toFixed(1)} ms (${waits.map((w) => w.toFixed(0)).join(' ')});` +
      ` the card at median ${Math.round(median(cards))} ms;` +
      ` the longest task after compiling, median ${Math.round(median(longest))} ms, most ${Math.round(Math.max(...longest))} ms`);
  }
  await browser.close();
})();
