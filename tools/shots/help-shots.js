// The marks of 連射 and ゆっくり on the page, mid-dive: a desktop browser
// by keys (T, S) and a phone by the buttons. For tools/help-shots.sh:
//   node help-shots.js URL OUT_DIR
'use strict';
const path = require('path');
const launch = require('../../tests/web/launch');
const { pause, stateIs, cardReady } = require('../../tests/web/wait');

const [url, out] = process.argv.slice(2);

// Into the dive, both helps on, Space held a second and a half.
async function dive(page, press, toggle, hold) {
  await cardReady(page);
  for (const timer of [4, 2, 1]) {
    await press();
    await stateIs(page, `s.timer === ${timer}`, `timer ${timer}`);
  }
  await toggle();
  await hold(1500);
}

(async () => {
  const browser = await launch(false);
  try {
    const page = await browser.newPage();
    await page.setViewport({ width: 1000, height: 640 });
    await page.goto(url);
    await dive(page, () => page.keyboard.press('Enter'),
      async () => { await page.keyboard.press('t'); await page.keyboard.press('s'); },
      async (ms) => { await page.keyboard.down(' '); await pause(ms); });
    await page.screenshot({ path: path.join(out, 'page.png') });

    const phone = await browser.newPage();
    await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 1, isMobile: true, hasTouch: true });
    await phone.goto(url);
    const centre = async (selector) => {
      const b = await (await phone.$(selector)).boundingBox();
      return [b.x + b.width / 2, b.y + b.height / 2];
    };
    await dive(phone, async () => phone.touchscreen.tap(422, 195),
      async () => {
        for (const id of ['#turbo', '#slow']) await phone.touchscreen.tap(...await centre(id));
      },
      async (ms) => {
        const [x, y] = await centre('#pad [data-key="Space"]');
        await phone.touchscreen.touchStart(x, y);
        await pause(ms);
      });
    await phone.screenshot({ path: path.join(out, 'phone.png') });
  } finally {
    await browser.close();
  }
})().catch((e) => { console.error('help-shots.js: ' + e.message); process.exit(1); });
