// Waiting in the browser checks: for a condition, never for the clock.
//   await until(what, look, done, seconds)
// calls `look` (async: what the check sees now) every 50 ms until
// `done(seen)` holds, and resolves to what it saw then. After `seconds`
// (60 by default: only a fault waits that long) it prints one line, what it
// waited for and what it saw last, and resolves to false.
'use strict';

const pause = (ms) => new Promise((r) => setTimeout(r, ms));

async function until(what, look, done = Boolean, seconds = 60) {
  const deadline = Date.now() + seconds * 1000;
  let seen;
  for (;;) {
    try {
      seen = await look();
      if (done(seen)) return seen || true;
    } catch (e) {
      // A page still loading or navigating has no context to ask yet.
      seen = 'error: ' + e.message.split('\n')[0];
    }
    if (Date.now() > deadline) {
      const text = typeof seen === 'string' ? seen : JSON.stringify(seen);
      console.log(`     waited ${seconds} s for ${what}; saw last: ${String(text).slice(0, 300)}`);
      return false;
    }
    await pause(50);
  }
}

// What the game in a page (or frame) is at: its state, or 'no game yet'.
const gameState = (page) => () => page.evaluate(() => {
  if (!window.Module || !Module._zelpha_state) return 'no game yet';
  return JSON.parse(Module.UTF8ToString(Module._zelpha_state())) || 'the start card';
});

// Until the game's state passes `test` (an expression of s, the state).
const stateIs = (page, test, what = test, seconds) => until(what, gameState(page),
  (s) => typeof s === 'object' && new Function('s', 'return ' + test)(s), seconds);

// Until `fn(arg)` in the page is truthy; what it returned last is what was
// seen (a function or an element as true: they do not cross to node).
const pageHolds = (page, what, fn, arg, seconds) => until(what, () => page.evaluate(`(async () => {
  const v = await (${fn})(${JSON.stringify(arg)});
  return typeof v === 'function' || v instanceof Node ? true : v;
})()`), Boolean, seconds);

// Until the start card takes keys: the page has made its sounds.
const cardReady = (page) => pageHolds(page, 'the start card to take keys',
  () => !!(window.ZelphaPage && ZelphaPage.ready));

// Two of the page's frames: whatever it polls once a frame (the pads) has been read.
const frames = (page) => page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));

module.exports = { pause, until, gameState, stateIs, pageHolds, cardReady, frames };
