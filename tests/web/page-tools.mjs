// Tools around the web edition that are not tests:
//   node page-tools.mjs bench [RUNS]      file read to painted list of a full save
//                                         (620 officers): first screen and all rows;
//                                         and header clicks; in the real browser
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
    const loads = [];
    for (let k = 0; k < runs + 2; ++k) {
      // Alternate with a small save so that every run builds the whole table anew.
      const small = await pickSlot(page, 'Saveda02.s6');
      await page.keyboard.press('Control+O');
      const full = await pickSlot(page, 'Saveda10.s6');
      await page.keyboard.press('Control+O');
      if (k >= 2) loads.push(full);  // the first runs warm the engine up
      if (process.env.VERBOSE) console.log(JSON.stringify(full.phases, (key, v) => (typeof v === 'number' ? Math.round(v) : v)));
      if (small.rows !== 150 || full.rows !== 620) throw new Error('unexpected row counts');
    }
    await page.keyboard.press('Escape');
    // Header clicks on the full save: click to the next rendered frame.
    const sorts = [];
    for (let k = 0; k < runs; ++k) {
      sorts.push(await page.evaluate((column) => new Promise((ok) => {
        const button = document.querySelectorAll('#officers thead th button')[column];
        const started = performance.now();
        button.click();
        requestAnimationFrame(() => {
          const channel = new MessageChannel();
          channel.port1.onmessage = () => ok(performance.now() - started);
          channel.port2.postMessage(null);
        });
      }), [9, 0, 15][k % 3]));
    }
    const median = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      const mid = sorted[Math.floor(sorted.length / 2)];
      return `median ${mid.toFixed(1)} ms, min ${sorted[0].toFixed(1)} ms, max ${sorted[sorted.length - 1].toFixed(1)} ms`;
    };
    const phaseMedians = Object.fromEntries(Object.keys(loads[0].phases).map((key) => {
      const sorted = loads.map((l) => l.phases[key]).sort((a, b) => a - b);
      return [key, Math.round(sorted[Math.floor(sorted.length / 2)])];
    }));
    console.log(`full save (620 rows), ${runs} runs, file read to ...`);
    console.log(`  first screen painted:           ${median(loads.map((l) => l.firstMs))}`);
    console.log(`  all rows in place and painted:  ${median(loads.map((l) => l.ms))}`);
    console.log(`  phase medians (ms): ${JSON.stringify(phaseMedians)}`);
    console.log(`header click to the sorted list painted: ${median(sorts)}`);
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
