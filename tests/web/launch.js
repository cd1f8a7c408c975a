// The browser both page checks drive: Debian's chromium, or Firefox ESR
// through WebDriver BiDi with sound allowed without a gesture by its own setting.
'use strict';
const puppeteer = require('puppeteer-core');

module.exports = (firefox) => puppeteer.launch(firefox ? {
  product: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
  extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0 },
} : {
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
