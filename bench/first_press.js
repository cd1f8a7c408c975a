// How soon the page takes the first press, for the notes of a change that
// touches its start: each try a fresh profile (nothing cached), Space
// pressed the moment the start card is drawn, and the time from the key's
// event to the first frame of the game under way; and the main thread's
// long tasks (over 50 ms) in the first 10 s after the start card.
//   node first_press.js URL [TRIES]
'use strict';
const puppeteer = require('puppeteer-core');

const [url, tries] = [process.argv[2], Number(process.argv[3] || 10)];
const median = (list) => [...list].sort((a, b) => a - b)[Math.floor(list.length / 2)];

(async () => {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
  const waits = [], longest = [];
  for (let i = 0; i < tries; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    await page.evaluateOnNewDocument(() => {
      window.longTasks = [];
      new PerformanceObserver((list) => longTasks.push(...list.getEntries().map((e) => [e.startTime, e.duration])))
        .observe({ type: 'longtask', buffered: true });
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
    const card = await page.evaluate(() => performance.getEntriesByName('zelpha-first-frame')[0].startTime);
    await page.waitForFunction((until) => performance.now() > until, { polling: 200, timeout: 60000 }, card + 10000);
    const [wait, long] = await page.evaluate((from) => [takenAt - pressedAt,
      longTasks.filter(([at]) => at >= from && at < from + 10000).map(([, d]) => d)], card);
    waits.push(wait);
    longest.push(long.length ? Math.max(...long) : 0);
    console.log(`try ${i + 1}: the press taken after ${wait.toFixed(1)} ms; long tasks after the card: ` +
      `${long.map((d) => Math.round(d)).join(' ') || 'none'}`);
    await context.close();
  }
  console.log(`first press, median of ${tries}: ${median(waits).toFixed(1)} ms (${waits.map((w) => w.toFixed(0)).join(' ')});` +
    ` the longest task after the card, median ${Math.round(median(longest))} ms, most ${Math.round(Math.max(...longest))} ms`);
  await browser.close();
})();
