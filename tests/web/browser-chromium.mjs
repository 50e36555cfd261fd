// Debian's Chromium, driven by playwright-core over the DevTools protocol:
// headless, no network, a throw-away profile. Its pages are Playwright's own.
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { chromium } from 'playwright-core';

export async function startChromium() {
  const profile = mkdtempSync(join(tmpdir(), 'findvelo-chromium-'));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--no-first-run'],
    viewport: { width: 1280, height: 800 },
    locale: 'ko-KR',
  });
  // Every request that would leave the computer is stopped and remembered.
  const networkAttempts = [];
  await context.route(/^(https?|wss?|ftp):/i, (route) => {
    networkAttempts.push(route.request().url());
    return route.abort();
  });
  context.on('request', (request) => {
    if (!/^(file|data|blob):/i.test(request.url())) networkAttempts.push(request.url());
  });
  return {
    engine: 'chromium',
    context,
    networkAttempts,
    async newPage({ colorScheme, viewport, url }) {
      const page = await context.newPage();
      const errors = [];
      page.on('pageerror', (error) => errors.push(String(error)));
      page.on('console', (m) => { if (m.type() === 'error') errors.push(m.text()); });
      await page.emulateMedia({ colorScheme });
      if (viewport) await page.setViewportSize(viewport);
      await page.goto(url);
      page.errors = errors;
      return page;
    },
    async close() {
      await context.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
