// The page by touch on emulated phones and a tablet, in headless Chromium:
// where the picture and the buttons go, every game pixel a square block
// on the screen, the card that asks to turn an upright phone; then on one
// phone two thumbs at once, mashing 泳ぐ, a question opened by 終了 that
// 浮上 cannot answer, and a whole game by taps to its end.
//   node phone-check.js URL [SHOTS_DIR]
// With SHOTS_DIR, a screenshot of each device there (docs/phone.png is made
// of them). Needs puppeteer-core (NODE_PATH), Debian's chromium and
// ImageMagick's convert.
'use strict';
const launch = require('./launch');
const { pause, until, stateIs, pageHolds, cardReady } = require('./wait');
const { execFileSync } = require('child_process');
const path = require('path');

const [url, shots] = process.argv.slice(2);
let failed = false;
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failed = true;
};
const kWidth = 650, kHeight = 480;

// Three device pixels to a CSS pixel, as most phones have; the tablet two.
const devices = [
  { name: 'phone', width: 844, height: 390, ratio: 3 },
  { name: 'wide-phone', width: 915, height: 412, ratio: 3 },
  { name: 'upright-phone', width: 390, height: 844, ratio: 3 },
  { name: 'tablet', width: 1180, height: 820, ratio: 2 },
];

// Where the picture, the buttons and the card are, in CSS pixels.
const layoutOf = (page) => page.evaluate(() => {
  const box = (e) => {
    const r = e.getBoundingClientRect();
    return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
  };
  const picture = [...document.querySelectorAll('canvas')].find((c) => !c.hidden);
  const buttons = {};
  for (const b of document.querySelectorAll('#pad button, #bar button')) {
    if (!b.hidden && b.offsetParent !== null) buttons[b.textContent] = box(b);
  }
  const turn = document.getElementById('turn');
  return { picture: box(picture), smooth: picture.id === 'sharp', buttons, width: innerWidth, height: innerHeight,
           turn: turn.hidden ? '' : turn.innerText.replace(/\s+/g, ' ').trim() };
});

const overlap = (a, b) => a.left < b.right - 0.5 && b.left < a.right - 0.5 && a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
const centreX = (r) => (r.left + r.right) / 2;
// Each pair of buttons and each button with the picture: none overlaps.
function overlaps(layout) {
  const all = Object.entries(layout.buttons).concat([['the picture', layout.picture]]);
  const found = [];
  for (let i = 0; i < all.length; ++i) {
    for (let j = i + 1; j < all.length; ++j) if (overlap(all[i][1], all[j][1])) found.push(all[i][0] + '/' + all[j][0]);
  }
  return found;
}

// A PNG as raw RGB bytes, by ImageMagick.
const rgb = (png) => execFileSync('convert', ['png:-', '-depth', '8', 'rgb:-'], { input: png, maxBuffer: 1 << 28 });

// Every device pixel of the picture on the screen against the game's own
// frame: one lying inside a game pixel has its colour; one that a game
// pixel's edge crosses lies between its neighbours' colours (the one
// device pixel of soft edge). Returns how many of them break that.
function blocks(screen, screenWidth, frame, picture, tolerance) {
  const sx = picture.width / kWidth, sy = picture.height / kHeight;
  const span = (d, from, s, most) => [Math.floor((d - from) / s), Math.min(most - 1, Math.ceil((d + 1 - from) / s) - 1)];
  let wrong = 0, soft = 0, where = '';
  for (let dy = picture.top; dy < picture.top + picture.height; ++dy) {
    const [y0, y1] = span(dy, picture.top, sy, kHeight);
    for (let dx = picture.left; dx < picture.left + picture.width; ++dx) {
      const [x0, x1] = span(dx, picture.left, sx, kWidth);
      const at = (dy * screenWidth + dx) * 3;
      if (x0 !== x1 || y0 !== y1) ++soft;
      for (let c = 0; c < 3; ++c) {
        let low = 255, high = 0;
        for (const gy of [y0, y1]) {
          for (const gx of [x0, x1]) {
            const v = frame[(gy * kWidth + gx) * 3 + c];
            low = Math.min(low, v);
            high = Math.max(high, v);
          }
        }
        const v = screen[at + c];
        if (v < low - tolerance || v > high + tolerance) {
          if (!wrong) where = ` (first at device pixel ${dx}, ${dy}: ${v}, not within ${low}..${high})`;
          ++wrong;
          break;
        }
      }
    }
  }
  return { wrong, soft, where };
}

(async () => {
  const browser = await launch(false);
  const problems = [];
  try {
    for (const device of devices) {
      const page = await browser.newPage();
      page.on('pageerror', (e) => problems.push(device.name + ': page error: ' + e.message));
      page.on('console', (m) => { if (m.type() === 'error') problems.push(device.name + ': console: ' + m.text()); });
      await page.setViewport({ width: device.width, height: device.height, deviceScaleFactor: device.ratio,
                               isMobile: true, hasTouch: true });
      await page.goto(url);
      const label = `a ${device.width} x ${device.height} ${device.name.replace('-', ' ')}`;
      check(await pageHolds(page, `the start card on ${label}`, () => window.Module && Module._zelpha_state &&
        document.getElementById('screen').getContext('2d').getImageData(0, 0, 650, 480).data.some((v, i) => i % 4 !== 3 && v > 0)),
      `${label} draws the start card`);
      let layout = await layoutOf(page);
      const tall = device.height > device.width;
      if (tall) {
        check(layout.turn.startsWith('横向きにしてください'), `${label} asks to be turned (${layout.turn})`);
        if (shots) await page.screenshot({ path: path.join(shots, device.name + '-turn.png') });
        const button = await page.$('#turn button');
        const b = await button.boundingBox();
        await page.touchscreen.tap(b.x + b.width / 2, b.y + b.height / 2);
        await pageHolds(page, 'the card to go after 縦のまま遊ぶ', () => document.getElementById('turn').hidden);
        layout = await layoutOf(page);
      }
      const { picture, buttons, width, height } = layout;
      const swim = buttons['泳ぐ'], rise = buttons['浮上'];
      const found = overlaps(layout);
      check(!layout.turn && swim && rise && buttons['終了'] && found.length === 0,
        `${label}${tall ? ', played upright,' : ''} has 泳ぐ, 浮上 and 終了 and nothing overlaps` +
        (found.length ? ` (${found.join(', ')})` : ''));
      if (!swim || !rise) continue;
      const thirds = centreX(swim) < width / 3 && centreX(rise) > width * 2 / 3;
      const big = Math.min(swim.width, swim.height, rise.width, rise.height) >= 96;
      if (tall) {
        check(thirds && big && swim.top >= picture.bottom && rise.top >= picture.bottom && picture.width >= 0.9 * width,
          `${label} upright: the picture across ${(100 * picture.width / width).toFixed(0)} % of the width, ` +
          `泳ぐ and 浮上 under it, in the left and right thirds, ${Math.min(swim.width, rise.width)} px across`);
      } else {
        // The room the picture has: between the two thumbs' buttons, the whole height.
        const across = rise.left - swim.right;
        const fill = Math.max(picture.width / across, picture.height / height);
        check(thirds && big && fill >= 0.9 && picture.height * device.ratio / kHeight > 2,
          `${label}: the picture ${picture.width.toFixed(1)} x ${picture.height.toFixed(1)} fills ` +
          `${(100 * fill).toFixed(0)} % of the room between the buttons, 泳ぐ in the left third and 浮上 ` +
          `in the right, ${Math.min(swim.width, rise.width)} px across`);
      }

      // The start card as the game drew it, and as the screen shows it.
      const frame = rgb(Buffer.from((await page.evaluate(() =>
        document.getElementById('screen').toDataURL('image/png'))).split(',')[1], 'base64'));
      const shot = await page.screenshot({ encoding: 'binary' });
      const screen = rgb(shot);
      const toDevice = (v) => Math.round(v * device.ratio);
      const shown = { left: toDevice(picture.left), top: toDevice(picture.top),
                      width: toDevice(picture.right) - toDevice(picture.left), height: toDevice(picture.bottom) - toDevice(picture.top) };
      const result = blocks(screen, device.width * device.ratio, frame, shown, 4);
      check(result.wrong === 0,
        `${label}: each game pixel a square block of ${(shown.width / kWidth).toFixed(2)} device pixels, ` +
        `${layout.smooth ? 'shrunk smoothly from a whole number' : 'a whole number'}; ` +
        `${result.wrong} device pixels off their game pixel${result.where}`);
      if (shots && device.name !== 'phone') await page.screenshot({ path: path.join(shots, device.name + '.png') });
      if (device.name === 'phone') await playByTouch(page, label);
      await page.close();
    }
    check(problems.length === 0, 'no page errors' + problems.map((p) => '\n     ' + p).join(''));
  } finally {
    await browser.close();
  }
  process.exit(failed ? 1 : 0);

  // The phone's game, by taps from the start card to the end.
  async function playByTouch(page, label) {
    const journal = () => page.evaluate(() => Module.UTF8ToString(Module._zelpha_journal()));
    const stateOf = async () => JSON.parse(await page.evaluate(() => Module.UTF8ToString(Module._zelpha_state())));
    const reaches = (test, seconds) => stateIs(page, test, test, seconds);
    const centre = (selector) => page.evaluate((selector) => {
      const r = document.querySelector(selector).getBoundingClientRect();
      return { x: r.left + r.width / 2, y: r.top + r.height / 2 };
    }, selector);
    // A place in the picture, given in game pixels.
    const inPicture = (x, y) => page.evaluate((x, y) => {
      const r = [...document.querySelectorAll('canvas')].find((c) => !c.hidden).getBoundingClientRect();
      return { x: r.left + (x + 0.5) * r.width / 650, y: r.top + (y + 0.5) * r.height / 480 };
    }, x, y);
    const tap = async (at) => page.touchscreen.tap(at.x, at.y);
    // Each buzz the page asks for, and when; each hurt the game sounds.
    await page.evaluate(() => {
      window.buzzes = [];
      navigator.vibrate = () => window.buzzes.push(performance.now()) > 0;
      window.hurts = 0;
      const play = ZelphaPage.play;
      ZelphaPage.play = (name, loop) => {
        if (name === 'Z_ite.wav') ++window.hurts;
        return play(name, loop);
      };
    });

    const middle = await inPicture(325, 240);
    await cardReady(page);
    await tap(middle);  // starts the game
    check(await reaches('s.timer === 4 && s.ticks > 5'), `${label}: a tap on the start card starts the game`);
    await tap(middle);
    await reaches('s.timer === 2');
    await tap(middle);
    check(await reaches('s.timer === 1'), 'taps in the picture skip the opening and the intro');

    // Two thumbs down at once, on 泳ぐ and 浮上, then both lifted.
    const swim = await centre('#pad [data-key="Space"]'), rise = await centre('#pad [data-key="Enter"]');
    const cdp = await page.createCDPSession();
    const points = [{ x: swim.x, y: swim.y, id: 1 }, { x: rise.x, y: rise.y, id: 2 }];
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [points[0]] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: points });
    const tail = (j) => j.split('\n').filter((l) => /^(down|up) /.test(l)).slice(-2).sort().join(', ');
    // Both buttons lit and both presses in the journal (the game has taken them).
    const thumbs = () => page.evaluate(() => [document.querySelectorAll('#pad .down').length,
      Module.UTF8ToString(Module._zelpha_journal())]).then(([n, j]) => ({ n, tail: tail(j), j }));
    const heldNow = await until('both thumbs held', thumbs, (t) => t.n === 2 && t.tail === 'down 13, down 32') ||
      await thumbs();
    const held = heldNow.n, heldJournal = heldNow.j;
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    const liftedNow = await until('both thumbs lifted', thumbs, (t) => t.n === 0 && t.tail === 'up 13, up 32') ||
      await thumbs();
    const lifted = liftedNow.n, liftedJournal = liftedNow.j;
    await cdp.detach();
    check(held === 2 && tail(heldJournal) === 'down 13, down 32' && lifted === 0 && tail(liftedJournal) === 'up 13, up 32',
      `two thumbs held at once press both keys (${tail(heldJournal)}) and lifting releases both (${tail(liftedJournal)})`);

    // Mashing 泳ぐ: each tap a press and a release, so the latch lets the diver swim.
    const before = await stateOf();
    // A player's rhythm: the latch counts a press only after a release.
    for (let i = 0; i < 25; ++i) {
      await tap(swim);
      await pause(40);
    }
    const after = await stateOf();
    const still = await page.evaluate(() => [scrollX, scrollY, visualViewport.scale, String(getSelection())]);
    check(after.Distance > before.Distance || after.DiverSpeedX > 0,
      `mashing 泳ぐ moves the diver (${before.Distance} m, then ${after.Distance} m)`);
    check(still[0] === 0 && still[1] === 0 && still[2] === 1 && still[3] === '',
      `after mashing the page has not scrolled, zoomed or selected (${still.join(', ')})`);
    if (shots) await page.screenshot({ path: path.join(shots, 'phone.png') });
    // Mashing on until something hurts the diver: the phone buzzes.
    const mashing = Date.now();
    while (!await page.evaluate(() => window.hurts) && Date.now() - mashing < 60000) {
      await tap(swim);
      await pause(30);
    }
    const felt = await until('a buzz for the hurt', () => page.evaluate(() => [window.hurts, window.buzzes.length]),
      (f) => f[0] > 0 && f[1] > 0) || await page.evaluate(() => [window.hurts, window.buzzes.length]);
    check(felt[0] > 0 && felt[1] > 0, `mashing on, the diver is hurt ${felt[0]} times and the phone buzzes ${felt[1]} times ` +
      `(after ${((Date.now() - mashing) / 1000).toFixed(1)} s)`);

    // Turned upright mid-dive: the card, and the game paused under it; turned
    // back, still paused until a tap, which the game never sees.
    const ticks = async () => (await stateOf()).ticks;
    const pressed = (await journal()).split('\n').filter((l) => /^(down|up|click)/.test(l)).length;
    await page.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const carded = await pageHolds(page, 'the card to turn the phone, the game paused',
      () => !document.getElementById('turn').hidden && ZelphaPage.paused);
    const t0 = await ticks();
    await page.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    const gone = await pageHolds(page, 'the card to go when turned back', () => document.getElementById('turn').hidden);
    await pause(400);  // held still for this long
    const waits = gone && await page.evaluate(() => ZelphaPage.paused) && await ticks() === t0;
    await tap(await inPicture(325, 240));
    const goes = await reaches(`s.ticks > ${t0 + 10}`);
    const unseen = (await journal()).split('\n').filter((l) => /^(down|up|click)/.test(l)).length === pressed;
    check(carded && waits && goes && unseen, 'turned upright mid-dive the card shows and the game pauses; ' +
      'turned back it stays paused until a tap, which the game never sees');

    // 終了 asks; 浮上 and 泳ぐ, tapped meanwhile, answer nothing; いいえ in the picture does.
    await tap(await centre('#quit'));
    const asking = await pageHolds(page, 'the question after 終了', () => ZelphaPage.asking);
    for (let i = 0; i < 3; ++i) {
      await tap(rise);
      await tap(swim);
      await pause(60);
    }
    const stillAsking = await page.evaluate(() => ZelphaPage.asking);
    const asked = (await stateOf()).ticks;
    await tap(await inPicture(367, 272));
    check(asking && stillAsking && await reaches(`s.ticks > ${asked + 10}`) && /answer no\n/.test(await journal()),
      'a question opened by 終了 is not answered by 浮上 or 泳ぐ; a tap on いいえ goes on');

    // Left alone the diver loses; then 終了 and はい end the game.
    check(await reaches('s.timer === 5', 120), 'left alone after that, the dive is lost and the game-over screen shows');
    await tap(await centre('#quit'));
    await pageHolds(page, 'the question after 終了 on the game-over screen', () => ZelphaPage.asking);
    await tap(await inPicture(282, 272));
    const ended = await pageHolds(page, 'the line saying the game has ended', () => {
      const line = document.getElementById('line');
      return !line.hidden && line.textContent.includes('終了しました');
    });
    check(ended, 'a whole game by taps: はい ends it and the page says so');
    const [buzzes, hurts] = await page.evaluate(() => [window.buzzes, window.hurts]);
    const spaced = buzzes.every((t, i) => i === 0 || t - buzzes[i - 1] >= 200);
    check(spaced && (hurts === 0) === (buzzes.length === 0),
      `the phone buzzed ${buzzes.length} times for ${hurts} hurts, never twice within 200 ms`);
    // A crab held against the diver hurts every tick: one buzz in 200 ms; muted, none.
    // The time itself is what this checks.
    const rule = await page.evaluate(async () => {
      const wait = (ms) => new Promise((r) => setTimeout(r, ms));
      window.buzzes = [];
      await wait(250);
      for (let i = 0; i < 10; ++i, await wait(20)) ZelphaPage.buzz();
      const burst = window.buzzes.length;
      await wait(250);
      ZelphaPage.mute(true);
      ZelphaPage.buzz();
      ZelphaPage.mute(false);
      return [burst, window.buzzes.length];
    });
    check(rule[0] === 1 && rule[1] === 1, `ten hurts in 200 ms buzz ${rule[0]} time(s); muted, ${rule[1] - rule[0]}`);
  }
})().catch((e) => {
  console.log('FAIL ' + e.stack);
  process.exit(1);
});
