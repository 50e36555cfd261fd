// Debian's Firefox ESR, driven by puppeteer-core over WebDriver BiDi: headless,
// a throw-away profile, no update or telemetry connections. Its pages are
// ShimPage objects (shim-page.mjs).
import puppeteer from 'puppeteer-core';
import { ShimPage } from './shim-page.mjs';

// Playwright's key names, as puppeteer spells them: a letter with a
// modifier is its lower-case key, as a person presses it.
const keyName = (key) => (key.length === 1 ? key.toLowerCase() : key);

export async function startFirefox() {
  const browser = await puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    headless: true,
    protocol: 'webDriverBiDi',
    extraPrefsFirefox: {
      'intl.accept_languages': 'ko-KR',
      'app.update.enabled': false,
      'browser.shell.checkDefaultBrowser': false,
      'datareporting.policy.dataSubmissionEnabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  });
  const networkAttempts = [];
  let current = null;
  return {
    engine: 'firefox',
    networkAttempts,
    async newPage({ viewport, url }) {
      // One tab at a time: a test uses only the page it opened last.
      if (current) await current.close().catch(() => {});
      const page = await browser.newPage();
      current = page;
      const shim = new ShimPage({
        run: (expression) => page.evaluate(expression),
        async click(elementExpression, clickCount) {
          const handle = (await page.evaluateHandle(elementExpression)).asElement();
          try {
            await handle.click({ count: clickCount });
          } finally {
            await handle.dispose();
          }
        },
        async press(combo) {
          const keys = combo.split('+').map(keyName);
          const last = keys.pop();
          for (const key of keys) await page.keyboard.down(key);
          await page.keyboard.press(last);
          for (const key of keys.reverse()) await page.keyboard.up(key);
        },
        type: (text) => page.keyboard.type(text),
        async setFiles(css, paths) {
          const input = await page.$(css);
          await input.uploadFile(...paths);
          await input.dispose();
        },
      });
      page.on('pageerror', (error) => shim.errors.push(String(error)));
      page.on('console', (m) => { if (m.type() === 'error') shim.errors.push(m.text()); });
      page.on('request', (request) => {
        if (!/^(file|data|blob|about):/i.test(request.url())) networkAttempts.push(request.url());
      });
      await page.setViewport(viewport || { width: 1280, height: 800 });
      await page.goto(url);
      return shim;
    },
    async close() {
      await browser.close();
    },
  };
}
