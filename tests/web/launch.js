// The browser both page checks drive: Debian's chromium, or Firefox ESR
// through WebDriver BiDi with sound allowed without a gesture by its own setting.
'use strict';
const puppeteer = require('puppeteer-core');

// A loaded machine starts a browser slowly: a minute and a half before giving up.
module.exports = (firefox) => puppeteer.launch(firefox ? {
  timeout: 90000,
  browser: 'firefox', protocol: 'webDriverBiDi', executablePath: '/usr/bin/firefox-esr', headless: true,
  extraPrefsFirefox: { 'media.autoplay.default': 0, 'media.autoplay.blocking_policy': 0 },
} : {
  timeout: 90000,
  executablePath: '/usr/bin/chromium', headless: true,
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required'],
});
