// Tools that nobody here wrote, judging the page as the release serves it,
// in headless Chromium: axe-core finds no violation at the start card, in
// a dive, paused, with the question open and on an 844 x 390 phone; the
// manifest reads whole; and Lighthouse, with its mobile and desktop
// settings, gives Accessibility,
// Best Practices and SEO their full marks. Its Performance score rests on
// this machine's timing, so it is shown, not checked.
//   node audit-check.js GAME_URL
// Needs puppeteer-core, axe-core and lighthouse (NODE_PATH) and Debian's chromium.
'use strict';
const launch = require('./launch');
const { stateIs, pageHolds, cardReady } = require('./wait');
const { execFile } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const [url] = process.argv.slice(2);
let failed = false;
const check = (ok, what) => {
  console.log((ok ? 'ok   ' : 'FAIL ') + what);
  if (!ok) failed = true;
};
const axeSource = fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');

// axe-core's violations where the page stands now: "rule (count)", or none.
async function violations(page) {
  await page.evaluate(axeSource);
  const found = await page.evaluate(async () => (await axe.run(document, { runOnly: { type: 'tag',
    values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22aa', 'best-practice'] } })).violations
    .map((v) => `${v.id} (${v.nodes.length})`));
  return found.join(', ');
}

// Lighthouse's own command, on its own Chromium: the scores by category.
function lighthouse(preset, work) {
  const out = path.join(work, preset + '.json');
  const cli = require.resolve('lighthouse/cli/index.js');
  const args = [cli, url, '--quiet', '--output=json', `--output-path=${out}`,
    '--chrome-flags=--headless=new --no-sandbox'].concat(preset === 'desktop' ? ['--preset=desktop'] : []);
  return new Promise((resolve) => {
    execFile(process.execPath, args, { env: { ...process.env, CHROME_PATH: '/usr/bin/chromium' }, timeout: 240000 },
      (error, stdout, stderr) => {
        if (error) return resolve({ error: String(stderr || error.message).trim().split('\n').pop() });
        const report = JSON.parse(fs.readFileSync(out, 'utf8'));
        const scores = {};
        for (const c of Object.values(report.categories)) scores[c.id] = Math.round(c.score * 100);
        const short = Object.entries(report.audits).filter(([, a]) => a.score !== null && a.score < 1 &&
          ['binary', 'numeric', 'metricSavings'].includes(a.scoreDisplayMode)).map(([id]) => id);
        resolve({ scores, short });
      });
  });
}

(async () => {
  const browser = await launch(false);
  console.log(`     in ${await browser.version()}`);
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'zelpha-audit-'));
  try {
    const page = await (await browser.createBrowserContext()).newPage();
    await page.setViewport({ width: 1400, height: 1000 });
    await page.goto(url);
    const states = [];
    let at = await cardReady(page);
    states.push(['at the start card', at && await violations(page)]);
    await page.keyboard.press(' ');
    at = at && await stateIs(page, 's.timer === 4', 'the opening');
    await page.mouse.click(700, 500);
    at = at && await stateIs(page, 's.timer === 2', 'the intro');
    await page.mouse.click(700, 500);
    at = at && await stateIs(page, 's.timer === 1', 'the dive');
    states.push(['in a dive', at && await violations(page)]);
    await page.keyboard.press('p');
    at = at && await pageHolds(page, 'the pause', () => ZelphaPage.paused);
    const pausedWords = at && await page.evaluate(() => document.getElementById('words').textContent);
    states.push(['paused', at && await violations(page)]);
    await page.keyboard.press('Escape');
    at = at && await pageHolds(page, 'the question', () => ZelphaPage.asking);
    const question = at && await page.evaluate(() => [document.getElementById('words').textContent,
      ...[...document.querySelectorAll('#answers:not([hidden]) button')].map((b) => b.textContent)].join(' '));
    states.push(['with the question open', at && await violations(page)]);
    // いいえ by its button, as a screen reader's user would press it: back to the pause.
    await page.evaluate(() => document.querySelector('#answers button[data-key="n"]').click());
    const answered = at && await pageHolds(page, 'the question to close', () => !ZelphaPage.asking && ZelphaPage.paused);
    check(pausedWords === '一時停止。キーを押すと再開' && question === '終了しますか。 はい いいえ' && answered,
      `the words of the pause (${pausedWords}) and the question (${question}) are text, and its いいえ button answers`);

    // The manifest as Chromium reads it: no error, and every icon and
    // screenshot it names there at its stated size.
    const session = await page.createCDPSession();
    const { errors, data } = await session.send('Page.getAppManifest');
    const manifest = JSON.parse(data || '{}');
    const images = [...(manifest.icons || []), ...(manifest.screenshots || [])];
    const wrong = await page.evaluate((list) => Promise.all(list.map(({ src, sizes }) => new Promise((done) => {
      const image = new Image();
      image.onload = () => done(`${image.naturalWidth}x${image.naturalHeight}` === sizes ? '' : `${src} is not ${sizes}`);
      image.onerror = () => done(`${src} does not load`);
      image.src = src;
    }))), images);
    const faults = errors.map((e) => e.message).concat(wrong.filter(Boolean));
    const maskable = (manifest.icons || []).some((icon) => (icon.purpose || '').split(' ').includes('maskable'));
    check(faults.length === 0 && manifest.id && manifest.description && manifest.screenshots.length > 0 && maskable,
      `the manifest reads with an id, a description, a maskable icon (${maskable}), ${images.length} images at their sizes` +
      (faults.length ? `: ${faults.join('; ')}` : ''));

    const phone = await (await browser.createBrowserContext()).newPage();
    await phone.setViewport({ width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
    await phone.goto(url);
    const card = await cardReady(phone) && await phone.evaluate(() => document.getElementById('words').textContent);
    check(card === '左の「泳ぐ」で泳ぎ、右の「浮上」で浮上。右上の「連射」と「ゆっくり」で手助け。タップしてください。', `the phone's start card is text: ${card}`);
    states.push(['on an 844 x 390 phone', card && await violations(phone)]);
    for (const [where, found] of states) {
      check(found === '', `axe-core finds no violation ${where}${found ? ': ' + found : found === false ? ': not reached' : ''}`);
    }
  } finally {
    await browser.close();
  }
  try {
    for (const preset of ['mobile', 'desktop']) {
      const { scores, short, error } = await lighthouse(preset, work);
      if (error) {
        check(false, `Lighthouse (${preset}) ran: ${error}`);
        continue;
      }
      const full = ['accessibility', 'best-practices', 'seo'].every((c) => scores[c] === 100);
      check(full, `Lighthouse (${preset}): performance ${scores.performance} (not checked), accessibility ` +
        `${scores.accessibility}, best practices ${scores['best-practices']}, SEO ${scores.seo}` +
        (short.length ? `; short of full marks: ${short.join(', ')}` : ''));
    }
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
  process.exit(failed ? 1 : 0);
})().catch((e) => {
  console.log('FAIL ' + (e.stack || e));
  process.exit(1);
});
