import { join } from 'node:path';
import { startBrowser, openPage, chooseFiles, pickSlot, writeSaves, removeSaves } from './browser.mjs';
const saves = writeSaves();
const b = await startBrowser();
try {
  const page = await openPage(b);
  await chooseFiles(page, [join(saves.game, 'Saveda04.s6')]);
  await pickSlot(page, 'Saveda04.s6');
  await page.keyboard.press('Control+S');
  console.log(await page.evaluate(() => [document.activeElement.id, [...document.querySelectorAll('dialog[open]')].map(d => d.id)]));
  await page.keyboard.type('조운');
  await page.keyboard.press('Enter');
  await page.waitForTimeout(1500);
  console.log(await page.evaluate(() => [document.activeElement.id, document.getElementById('search-name').value, [...document.querySelectorAll('dialog[open]')].map(d => d.id), document.getElementById('message-text').textContent]));
  console.log(page.errors);
} finally { await b.close(); removeSaves(saves); }
