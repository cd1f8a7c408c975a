// The CPU time of Chromium's processes, read from /proc, for the page's
// benchmarks (bench/web_page_figures.js, bench/phone_scaling.js).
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

module.exports = { treeCpu, cpuBetween };
