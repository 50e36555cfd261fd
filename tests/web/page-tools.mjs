// Tools around the web edition that are not tests:
//   node page-tools.mjs bench [RUNS]      file read to painted list of a full save
//                                         (620 officers): first screen and all rows;
//                                         and header clicks; in the real browser.
//                                         COMPARE_PAGE=FILE measures a second build
//                                         of the page in turn with this one;
//                                         EXTRA_STYLE=CSS adds CSS to the first only.
//   node page-tools.mjs trace FILE        a Chrome trace of one full-save load and one
//                                         header click into FILE (DevTools' Performance
//                                         panel opens it), and the main thread's phases
//                                         (style, layout, paint, layerize) of their frames
//   node page-tools.mjs screenshot FILE   the page with a demo slot open, for README
// BUILD_DIR names the native build (default build) that writes the saves.
import { writeFileSync } from 'node:fs';
import { join, resolve } from 'node:path';
import { pathToFileURL } from 'node:url';
import {
  chooseFiles, openPage, pagePath, pageUrl, pickSlot, removeSaves, startBrowser, writeSaves,
} from './browser.mjs';

const [command, argument] = process.argv.slice(2);
const saves = writeSaves();
const browser = await startBrowser();
try {
  if (command === 'bench') {
    // COMPARE_PAGE names a second build of the page (for example the page
    // before a change): the two are measured in turn, run by run, so that
    // both meet the same load of the machine.
    const runs = Number(argument || 21);
    const variants = [{ name: 'page', url: pageUrl() }];
    if (process.env.COMPARE_PAGE) variants.push({ name: 'compare', url: pathToFileURL(resolve(process.env.COMPARE_PAGE)).href });
    for (const variant of variants) {
      variant.page = await openPage(browser, { url: variant.url });
      if (process.env.EXTRA_STYLE && variant.name === 'page') await variant.page.addStyleTag({ content: process.env.EXTRA_STYLE });
      await chooseFiles(variant.page, [join(saves.game, 'Saveda10.s6'), join(saves.game, 'Saveda02.s6')]);
      variant.loads = [];
      variant.sorts = [];
    }
    for (let k = 0; k < runs + 2; ++k) {
      for (const { page, loads, name } of variants) {
        await page.bringToFront();
        // Alternate with a small save so that every run builds the whole table anew.
        const small = await pickSlot(page, 'Saveda02.s6');
        await page.keyboard.press('Control+O');
        const full = await pickSlot(page, 'Saveda10.s6');
        await page.keyboard.press('Control+O');
        if (k >= 2) loads.push(full);  // the first runs warm the engine up
        if (process.env.VERBOSE) console.log(name, JSON.stringify(full.phases, (key, v) => (typeof v === 'number' ? Math.round(v) : v)));
        if (small.rows !== 150 || full.rows !== 620) throw new Error('unexpected row counts');
      }
    }
    // Header clicks on the full save: click to the next rendered frame.
    for (const { page } of variants) {
      await page.bringToFront();
      await page.keyboard.press('Escape');
    }
    for (let k = 0; k < runs; ++k) {
      for (const { page, sorts } of variants) {
        await page.bringToFront();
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
    }
    const median = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      const mid = sorted[Math.floor(sorted.length / 2)];
      return `median ${mid.toFixed(1)} ms, min ${sorted[0].toFixed(1)} ms, max ${sorted[sorted.length - 1].toFixed(1)} ms`;
    };
    for (const { name, loads, sorts } of variants) {
      const phaseMedians = Object.fromEntries(Object.keys(loads[0].phases).map((key) => {
        const sorted = loads.map((l) => l.phases[key]).sort((a, b) => a - b);
        return [key, Math.round(sorted[Math.floor(sorted.length / 2)])];
      }));
      if (variants.length > 1) console.log(`${name}: ${name === 'page' ? pagePath : process.env.COMPARE_PAGE}`);
      console.log(`full save (620 rows), ${runs} runs, file read to ...`);
      console.log(`  first screen painted:           ${median(loads.map((l) => l.firstMs))}`);
      console.log(`  all rows in place and painted:  ${median(loads.map((l) => l.ms))}`);
      console.log(`  phase medians (ms): ${JSON.stringify(phaseMedians)}`);
      console.log(`header click to the sorted list painted: ${median(sorts)}`);
    }
  } else if (command === 'trace' && argument) {
    const page = await openPage(browser);
    await chooseFiles(page, [join(saves.game, 'Saveda10.s6'), join(saves.game, 'Saveda02.s6')]);
    for (let k = 0; k < 3; ++k) {  // warm-up, ending with the small save shown
      await pickSlot(page, 'Saveda10.s6');
      await page.keyboard.press('Control+O');
      await pickSlot(page, 'Saveda02.s6');
      await page.keyboard.press('Control+O');
    }
    const cdp = await page.context().newCDPSession(page);
    const events = [];
    cdp.on('Tracing.dataCollected', (e) => events.push(...e.value));
    const complete = new Promise((ok) => cdp.once('Tracing.tracingComplete', ok));
    await cdp.send('Tracing.start', {
      traceConfig: { includedCategories: ['devtools.timeline', 'blink', 'cc', 'toplevel', 'v8.execute'] },
      transferMode: 'ReportEvents',
    });
    const load = await pickSlot(page, 'Saveda10.s6');
    await page.keyboard.press('Escape');
    await page.locator('#officers thead th').nth(9).getByRole('button').click();
    await page.waitForTimeout(1000);
    await cdp.send('Tracing.end');
    await complete;
    writeFileSync(argument, JSON.stringify({ traceEvents: events }));
    console.log(`${argument}; the load: first screen ${load.firstMs.toFixed(1)} ms, all rows ${load.ms.toFixed(1)} ms`);
    // The renderer's main thread: its frames (BeginMainFrame) and the
    // input events, from the click on the slot on.
    const names = new Map(events.filter((e) => e.ph === 'M' && e.name === 'thread_name').map((e) => [`${e.pid}:${e.tid}`, e.args.name]));
    const perThread = new Map();
    for (const e of events) {
      const key = `${e.pid}:${e.tid}`;
      if (names.get(key) === 'CrRendererMain') perThread.set(key, (perThread.get(key) || 0) + 1);
    }
    const main = [...perThread].sort((a, b) => b[1] - a[1])[0][0];
    const spans = [];
    const open = [];
    for (const e of events.filter((x) => `${x.pid}:${x.tid}` === main).sort((a, b) => a.ts - b.ts)) {
      if (e.ph === 'X') spans.push({ name: e.name, ts: e.ts, dur: e.dur || 0, args: e.args });
      else if (e.ph === 'B') open.push(e);
      else if (e.ph === 'E' && open.length) {
        const b = open.pop();
        spans.push({ name: b.name, ts: b.ts, dur: e.ts - b.ts, args: b.args });
      }
    }
    const clicks = spans.filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'click').sort((a, b) => a.ts - b.ts);
    const t0 = clicks[0].ts;
    const within = (outer, name) => spans.filter((e) => e.name === name && e.ts >= outer.ts && e.ts + e.dur <= outer.ts + outer.dur)
      .reduce((sum, e) => sum + e.dur, 0) / 1000;
    const tasks = spans.filter((e) => e.name === 'ThreadControllerImpl::RunTask' && e.ts >= t0 - 30000 && e.dur >= 1000);
    console.log('main-thread tasks of 1 ms or more (ms from the click on the slot):');
    for (const task of tasks) {
      const parts = ['EventDispatch', 'FunctionCall', 'ParseHTML', 'UpdateLayoutTree', 'Layout', 'PrePaint', 'Paint', 'Layerize']
        .map((name) => [name, within(task, name)]).filter(([, ms]) => ms >= 0.5)
        .map(([name, ms]) => `${name} ${ms.toFixed(1)}`);
      const frame = within(task, 'ProxyMain::BeginMainFrame') > 0 ? 'frame' : 'task';
      console.log(`  ${((task.ts - t0) / 1000).toFixed(1).padStart(7)}  ${frame} ${(task.dur / 1000).toFixed(1).padStart(6)}  ${parts.join(', ')}`);
    }
  } else if (command === 'screenshot' && argument) {
    const page = await openPage(browser, { viewport: { width: 1100, height: 620 } });
    await chooseFiles(page, [1, 2, 3, 5, 8].map((n) => join(saves.game, `Saveda0${n}.s6`)));
    await pickSlot(page, 'Saveda02.s6');
    await page.locator('#officers thead th').nth(15).getByRole('button').click();
    await page.locator('#officers tbody tr').first().focus();
    await page.screenshot({ path: argument });
    console.log(argument);
  } else {
    console.error('usage: node page-tools.mjs bench [RUNS] | trace FILE | screenshot FILE');
    process.exitCode = 2;
  }
} finally {
  await browser.close();
  removeSaves(saves);
}
