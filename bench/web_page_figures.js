// The page's own figures for bench/web_figures.sh: the time from navigation
// to the first frame (cold: a fresh profile, no cache) and the CPU of all
// Chromium's processes while the dive runs with Space mashed.
//   node web_page_figures.js URL SECONDS
'use strict';
const puppeteer = require('puppeteer-core');

const [url, seconds] = [process.argv[2], Number(process.argv[3] || 10)];
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const { intoDive, mashedDive } = require('./page_dive');

(async () => {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
  const firstFrames = [], dataTimes = [];
  for (let i = 0; i < 5; ++i) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setCacheEnabled(false);
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('zelpha-first-frame').length, { polling: 10 });
    firstFrames.push(await page.evaluate(() => performance.getEntriesByName('zelpha-first-frame')[0].startTime));
    dataTimes.push(await page.evaluate(() => performance.getEntriesByName('zelpha-data')[0].startTime));
    await context.close();
  }
  console.log(`page first frame ms (cold, 5 runs): ${firstFrames.map(Math.round).join(' ')}` +
    ` (the data in place at ${dataTimes.map(Math.round).join(' ')})`);

  // A first visit and then visits with the service worker's cache filled:
  // bytes fetched (headers too; the worker's revalidations counted) and the first frame.
  {
    const context = await browser.createBrowserContext();
    const bytesOf = (page) => page.evaluate(() => [...performance.getEntriesByType('navigation'),
      ...performance.getEntriesByType('resource')].reduce((sum, e) => sum + e.transferSize, 0));
    const first = await context.newPage();
    await first.goto(url);
    await first.waitForFunction(() => performance.getEntriesByName('zelpha-data').length, { polling: 10 });
    const [frame, worker] = await first.evaluate(async () => {
      const w = (await navigator.serviceWorker.ready).active;
      await new Promise((r) => setTimeout(r, 500));
      const reply = new Promise((r) => navigator.serviceWorker.addEventListener('message', (e) => r(e.data.fetched)));
      w.postMessage('fetched');
      return [performance.getEntriesByName('zelpha-first-frame')[0].startTime, await reply];
    });
    const own = await bytesOf(first);
    await first.close();
    const cached = [], cachedBytes = [];
    for (let i = 0; i < 5; ++i) {
      const page = await context.newPage();
      await page.goto(url);
      await page.waitForFunction(() => performance.getEntriesByName('zelpha-data').length, { polling: 10 });
      cached.push(await page.evaluate(() => performance.getEntriesByName('zelpha-first-frame')[0].startTime));
      cachedBytes.push(await bytesOf(page));
      await page.close();
    }
    console.log(`first visit: ${own + worker} bytes fetched (the page ${own}, its worker ${worker}), first frame ${Math.round(frame)} ms`);
    console.log(`cached visits (5): ${cachedBytes.join(' ')} bytes from the network, first frame ms ${cached.map(Math.round).join(' ')}`);
    await context.close();
  }

  const page = await browser.newPage();
  await page.setViewport({ width: 1400, height: 1000 });
  await page.goto(url);
  await page.bringToFront();  // a page in the background gets no animation frames
  await page.waitForFunction(() => performance.getEntriesByName('zelpha-first-frame').length, { polling: 50 });
  await pause(300);
  await intoDive(page, () => page.mouse.click(700, 500));
  const { byType, total, wall, s0, s1 } = await mashedDive(browser, page, seconds);
  console.log(`page diving: ${(total / wall * 100).toFixed(1)} % of a core over ${wall.toFixed(1)} s ` +
    `(all Chromium processes), ${((s1.ticks - s0.ticks) / wall).toFixed(1)} ticks a second, ` +
    `${s0.Distance} to ${s1.Distance} m; by process: ` +
    [...byType].map(([t, c]) => `${t} ${(c / wall * 100).toFixed(1)} %`).join(', '));
  await browser.close();
})();
