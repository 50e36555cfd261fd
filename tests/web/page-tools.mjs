// Tools around the web edition that are not tests:
//   node page-tools.mjs bench [RUNS]      file read to painted list of a full save
//                                         (620 officers), in the real browser
//   node page-tools.mjs screenshot FILE   the page with a demo slot open, for README
// BUILD_DIR names the native build (default build) that writes the saves.
import { join } from 'node:path';
import { chooseFiles, openPage, pickSlot, removeSaves, startBrowser, writeSaves } from './browser.mjs';

const [command, argument] = process.argv.slice(2);
const saves = writeSaves();
const browser = await startBrowser();
try {
  if (command === 'bench') {
    const runs = Number(argument || 21);
    const page = await openPage(browser);
    if (process.env.EXTRA_STYLE) await page.addStyleTag({ content: process.env.EXTRA_STYLE });
    await chooseFiles(page, [join(saves.game, 'Saveda10.s6'), join(saves.game, 'Saveda02.s6')]);
    const times = [];
    for (let k = 0; k < runs + 2; ++k) {
      // Alternate with a small save so that every run builds the whole table anew.
      const small = await pickSlot(page, 'Saveda02.s6');
      await page.keyboard.press('Control+O');
      const full = await pickSlot(page, 'Saveda10.s6');
      await page.keyboard.press('Control+O');
      if (k >= 2) times.push(full.ms);
      if (process.env.VERBOSE) console.log(JSON.stringify(full.phases));  // the first runs warm the engine up
      if (small.rows !== 150 || full.rows !== 620) throw new Error('unexpected row counts');
    }
    times.sort((a, b) => a - b);
    const median = times[Math.floor(times.length / 2)];
    console.log(`file read to painted list, full save (620 rows), ${runs} runs:`);
    console.log(`  median ${median.toFixed(1)} ms, min ${times[0].toFixed(1)} ms, max ${times[times.length - 1].toFixed(1)} ms`);
  } else if (command === 'screenshot' && argument) {
    const page = await openPage(browser, { viewport: { width: 1100, height: 620 } });
    await chooseFiles(page, [1, 2, 3, 5, 8].map((n) => join(saves.game, `Saveda0${n}.s6`)));
    await pickSlot(page, 'Saveda02.s6');
    await page.locator('#officers thead th').nth(15).getByRole('button').click();
    await page.locator('#officers tbody tr').first().focus();
    await page.screenshot({ path: argument });
    console.log(argument);
  } else {
    console.error('usage: node page-tools.mjs bench [RUNS] | screenshot FILE');
    process.exitCode = 2;
  }
} finally {
  await browser.close();
  removeSaves(saves);
}
