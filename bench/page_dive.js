// The page's CPU while diving, for its benchmarks (bench/web_page_figures.js,
// bench/phone_scaling.js): the CPU time of Chromium's processes, read from
// /proc, over a dive with Space mashed.
'use strict';
const fs = require('fs');

const ticksPerSecond = 100;  // the kernel's clock ticks, as /proc counts CPU time

// CPU seconds so far of each process below this one (itself included),
// with Chromium's process type (--type=renderer, gpu-process, ...).
function treeCpu(root) {
  const children = new Map();
  const cpu = new Map();
  for (const pid of fs.readdirSync('/proc').filter((d) => /^\d+$/.test(d))) {
    try {
      const stat = fs.readFileSync(`/proc/${pid}/stat`, 'utf8');
      const fields = stat.slice(stat.lastIndexOf(')') + 2).split(' ');
      const parent = Number(fields[1]);
      if (!children.has(parent)) children.set(parent, []);
      children.get(parent).push(Number(pid));
      cpu.set(Number(pid), (Number(fields[11]) + Number(fields[12])) / ticksPerSecond);
    } catch (e) { /* gone meanwhile */ }
  }
  const found = new Map();
  const walk = (pid) => {
    let type = 'browser';
    try {
      const m = fs.readFileSync(`/proc/${pid}/cmdline`, 'utf8').match(/--type=([a-z-]+)/);
      if (m) type = m[1];
    } catch (e) { /* gone */ }
    found.set(pid, { type, cpu: cpu.get(pid) || 0 });
    for (const c of children.get(pid) || []) walk(c);
  };
  walk(root);
  return found;
}

// The CPU each process type spent between two looks (processes gone by the
// second look are left out: the closed pages of the first figure).
function cpuBetween(before, after) {
  const byType = new Map();
  for (const [pid, { type, cpu }] of after) {
    byType.set(type, (byType.get(type) || 0) + cpu - (before.has(pid) ? before.get(pid).cpu : 0));
  }
  return byType;
}

const pause = (ms) => new Promise((r) => setTimeout(r, ms));
const stateOf = (page) => page.evaluate(() => JSON.parse(Module.UTF8ToString(Module._zelpha_state())));

// Through the start card, the opening and the intro into the dive, each
// step by press() (a click, a key).
async function intoDive(page, press) {
  for (let i = 0; i < 100; ++i) {
    const s = await stateOf(page);
    if (s && s.timer === 1) break;
    await press();
    await pause(500);
  }
}

// Mashes Space for `seconds` of the dive: the CPU of every process of the
// browser by type and in all, the wall time and the states before and after.
async function mashedDive(browser, page, seconds) {
  const pid = browser.process().pid;
  const cpu0 = treeCpu(pid), t0 = Date.now(), s0 = await stateOf(page);
  while (Date.now() - t0 < seconds * 1000) {
    await page.keyboard.down(' ');
    await pause(40);
    await page.keyboard.up(' ');
    await pause(40);
  }
  const cpu1 = treeCpu(pid), wall = (Date.now() - t0) / 1000, s1 = await stateOf(page);
  const byType = cpuBetween(cpu0, cpu1);
  const total = [...byType.values()].reduce((a, b) => a + b, 0);
  return { byType, total, wall, s0, s1 };
}

module.exports = { intoDive, mashedDive };
