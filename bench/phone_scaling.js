// The page's CPU on an emulated phone (844 x 390, three device pixels to a
// CSS pixel, touch) while diving with Space mashed, for two builds of the
// site side by side: rounds alternate between them in one run, and the
// figure is the ratio of their medians (all Chromium's processes, per
// second of wall time). Made to weigh the phone's smooth fill (a second
// canvas) against the whole-number scaling of a build before it:
//   node phone_scaling.js BEFORE_URL AFTER_URL [SECONDS] [ROUNDS]
// Needs puppeteer-core (NODE_PATH) and Debian's chromium.
'use strict';
const puppeteer = require('puppeteer-core');
const { intoDive, mashedDive } = require('./page_dive');

const [before, after] = process.argv.slice(2, 4);
const seconds = Number(process.argv[4] || 10), rounds = Number(process.argv[5] || 5);
const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const median = (v) => [...v].sort((a, b) => a - b)[v.length >> 1];

// One round: a browser of its own, the page into the dive, then mashing.
async function round(url) {
  const browser = await puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true,
    args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'] });
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await page.goto(url);
    await page.waitForFunction(() => performance.getEntriesByName('zelpha-first-frame').length, { polling: 50 });
    await pause(500);
    await intoDive(page, () => page.keyboard.press('Enter'));
    const shown = await page.evaluate(() => {
      const c = [...document.querySelectorAll('canvas')].find((e) => getComputedStyle(e).display !== 'none');
      return `${c.id} ${c.getBoundingClientRect().width.toFixed(0)} x ${c.getBoundingClientRect().height.toFixed(0)}`;
    });
    const { byType, total, wall, s0, s1 } = await mashedDive(browser, page, seconds);
    return { share: total / wall, ticks: (s1.ticks - s0.ticks) / wall, shown, byType, wall };
  } finally {
    await browser.close();
  }
}

(async () => {
  const shares = { before: [], after: [] };
  for (let i = 0; i < rounds; ++i) {
    for (const [side, url] of [['before', before], ['after', after]]) {
      const r = await round(url);
      shares[side].push(r.share);
      console.log(`${side} round ${i + 1}: ${(r.share * 100).toFixed(1)} % of a core, ` +
        `${r.ticks.toFixed(1)} ticks a second, ${r.shown}; ` +
        [...r.byType].map(([t, c]) => `${t} ${(c / r.wall * 100).toFixed(1)} %`).join(', '));
    }
  }
  const b = median(shares.before), a = median(shares.after);
  console.log(`median: before ${(b * 100).toFixed(1)} %, after ${(a * 100).toFixed(1)} % of a core; after / before ${(a / b).toFixed(2)}`);
})();
