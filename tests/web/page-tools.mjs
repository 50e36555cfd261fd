// Tools around the web edition that are not tests:
//   node page-tools.mjs bench [RUNS]      a full save (620 officers) in Chromium, at
//                                         normal speed and with the processor slowed
//                                         4×: the first screen, header clicks and the
//                                         filter typed key by key, each to its list
//                                         painted; and at 4× the page's first paint
//                                         (its frame) and the core ready. Beside
//                                         them, in the same run, what the browser
//                                         costs anyway: a bare table of the same
//                                         cells given new texts, and a page of one
//                                         heading opened at 4×.
//                                         COMPARE_PAGE=FILE measures a second build
//                                         of the page too.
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
  // A new blank tab in front, its processor slowed `rate` times.
  const throttledTab = async (rate) => {
    const page = await browser.context.newPage();
    await page.bringToFront();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate });
    return page;
  };
  if (command === 'bench') {
    // Everything is timed from this side, in the page's clock: an action,
    // then the frame after it rendered (a task posted from the next
    // animation frame runs once that frame is painted).
    const runs = Number(argument || 21);
    const variants = [{ name: 'page', url: pageUrl() }];
    if (process.env.COMPARE_PAGE) variants.push({ name: 'compare', url: pathToFileURL(resolve(process.env.COMPARE_PAGE)).href });
    const median = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      return sorted[Math.floor(sorted.length / 2)];
    };
    const spread = (values) => {
      const sorted = [...values].sort((a, b) => a - b);
      return `median ${median(values).toFixed(1)} ms, min ${sorted[0].toFixed(1)} ms, max ${sorted[sorted.length - 1].toFixed(1)} ms`;
    };
    const FILTER = '최고무력>=90';
    for (const variant of variants) {
      for (const rate of [1, 4]) {
        const page = await openPage(browser, { url: variant.url });
        await page.bringToFront();
        const cdp = await page.context().newCDPSession(page);
        await chooseFiles(page, [join(saves.game, 'Saveda10.s6'), join(saves.game, 'Saveda02.s6')]);
        await cdp.send('Emulation.setCPUThrottlingRate', { rate });
        const chooser = page.getByRole('dialog', { name: '화일 읽기' });
        // The click on the slot button to the first screen of the full save painted.
        const firstScreen = [];
        for (let k = 0; k < runs + 2; ++k) {
          await pickSlot(page, 'Saveda02.s6');  // every run builds the list anew
          await page.keyboard.press('Control+O');
          await chooser.waitFor();  // its buttons are new
          const ms = await page.evaluate(() => new Promise((ok) => {
            const button = Array.from(document.querySelectorAll('#slots button')).find((b) => b.textContent.startsWith('Saveda10.s6'));
            const started = performance.now();
            document.addEventListener('findvelo-painted', () => ok(performance.now() - started), { once: true });
            button.click();
          }));
          if (k >= 2) firstScreen.push(ms);  // the first runs warm the engine up
          if (process.env.VERBOSE) console.log(`${variant.name} ${rate}×: first screen ${ms.toFixed(1)} ms`);
          await page.keyboard.press('Control+O');
        }
        await chooser.waitFor();
        await page.keyboard.press('Escape');
        await chooser.waitFor({ state: 'hidden' });
        // Header clicks.
        const clicks = [];
        for (let k = 0; k < runs; ++k) {
          clicks.push(await page.evaluate((column) => new Promise((ok) => {
            // The button takes the focus, as a click with the mouse or Enter on it.
            const button = document.querySelectorAll('#officers thead th button')[column];
            button.focus();
            const started = performance.now();
            button.click();
            requestAnimationFrame(() => {
              const channel = new MessageChannel();
              channel.port1.onmessage = () => ok(performance.now() - started);
              channel.port2.postMessage(null);
            });
          }), [9, 0, 15][k % 3]));
        }
        // The filter typed one key at a time: each key's input to its list painted.
        await page.evaluate(() => {
          window.benchKeys = [];
          document.addEventListener('input', () => {
            const started = performance.now();
            requestAnimationFrame(() => {
              const channel = new MessageChannel();
              channel.port1.onmessage = () => window.benchKeys.push(performance.now() - started);
              channel.port2.postMessage(null);
            });
          }, true);
        });
        const keys = [];
        for (let k = 0; k < Math.max(3, Math.ceil(runs / 4)); ++k) {
          await page.keyboard.press('Control+F');
          await page.keyboard.press('Delete');
          await page.evaluate(() => { window.benchKeys = []; });
          let typed = 0;
          for (const key of FILTER) {
            await page.keyboard.type(key);
            ++typed;
            await page.waitForFunction((n) => window.benchKeys.length >= n, typed);
          }
          keys.push(...(await page.evaluate(() => window.benchKeys)));
        }
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
        await page.close();
        variant[rate] = { firstScreen, clicks, keys };
      }
      // The page opened with the processor slowed 4×: its first paint (the
      // frame: title, commands, file buttons) and the core ready.
      const opens = [];
      for (let k = 0; k < Math.max(3, Math.ceil(runs / 4)); ++k) {
        const page = await throttledTab(4);
        await page.addInitScript(() => {
          new MutationObserver((records, observer) => {
            if (document.body?.dataset.ready) {
              window.benchReady = performance.now();
              observer.disconnect();
            }
          }).observe(document, { attributes: true, subtree: true, attributeFilter: ['data-ready'] });
        });
        await page.goto(variant.url);
        await page.waitForSelector('body[data-ready="true"]');
        opens.push(await page.evaluate(() => ({
          frame: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
          ready: window.benchReady,
          titleShown: document.getElementById('title').textContent.length > 0,
        })));
        await page.close();
      }
      variant.opens = opens;
    }
    // The floors. The cells the page shows after three header clicks, put
    // into a bare table of the same size in the same box (the page's own
    // fonts and cell padding, nothing else): each action gives every cell
    // the texts of the next screen, timed as a header click.
    const screens = await (async () => {
      const page = await openPage(browser);
      await chooseFiles(page, [join(saves.game, 'Saveda10.s6')]);
      await pickSlot(page, 'Saveda10.s6');
      await page.keyboard.press('Escape');
      const taken = [];
      for (const column of [9, 0, 15]) {
        await page.locator('#officers thead th').nth(column).getByRole('button').click();
        taken.push(await page.evaluate(() => Array.from(document.querySelectorAll('#officers tbody tr'),
          (tr) => Array.from(tr.cells, (td) => td.textContent))));
      }
      const box = await page.evaluate(() => {
        const wrap = document.querySelector('.table-wrap');
        return { width: wrap.clientWidth, height: wrap.clientHeight };
      });
      await page.close();
      return { taken, box };
    })();
    const bareTable = `<!doctype html><html lang="ko"><meta charset="utf-8"><style>
      :root { font-family: system-ui, "Noto Sans CJK KR", "NanumGothic", "Malgun Gothic", sans-serif; line-height: 1.4; }
      body { margin: 0; }
      div { width: ${screens.box.width}px; height: ${screens.box.height}px; overflow: auto; }
      table { border-collapse: separate; border-spacing: 0; font-size: 0.875rem; }
      td { white-space: pre; padding: 0.1rem 0.4rem; }
      </style><div><table><tbody></tbody></table></div>`;
    const floor = {};
    for (const rate of [1, 4]) {
      const page = await throttledTab(rate);
      await page.setContent(bareTable);
      await page.evaluate((first) => {
        const body = document.querySelector('tbody');
        for (const texts of first) {
          const tr = body.insertRow();
          for (const text of texts) tr.insertCell().textContent = text;
        }
      }, screens.taken[0]);
      const times = [];
      for (let k = 0; k < runs; ++k) {
        times.push(await page.evaluate((texts) => new Promise((ok) => {
          const started = performance.now();
          const rows = document.querySelector('tbody').rows;
          texts.forEach((row, r) => row.forEach((text, c) => { rows[r].cells[c].textContent = text; }));
          requestAnimationFrame(() => {
            const channel = new MessageChannel();
            channel.port1.onmessage = () => ok(performance.now() - started);
            channel.port2.postMessage(null);
          });
        }), screens.taken[(k + 1) % 3]));
      }
      floor[rate] = times;
      await page.close();
    }
    // A page of one Korean heading, opened at 4×: its first paint.
    const heading = [];
    for (let k = 0; k < Math.max(3, Math.ceil(runs / 4)); ++k) {
      const page = await throttledTab(4);
      await page.goto(`data:text/html;charset=utf-8,${encodeURIComponent('<!doctype html><html lang="ko"><title>findvelo</title><h1>장수 목록</h1>')}`);
      await page.waitForFunction(() => performance.getEntriesByName('first-contentful-paint').length > 0);
      heading.push(await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0].startTime));
      await page.close();
    }
    const cells = screens.taken[0].length * (screens.taken[0][0]?.length ?? 0);
    for (const variant of variants) {
      if (variants.length > 1) console.log(`${variant.name}: ${variant.name === 'page' ? pagePath : process.env.COMPARE_PAGE}`);
      for (const rate of [1, 4]) {
        const { firstScreen, clicks, keys } = variant[rate];
        console.log(rate === 1 ? `full save (620 officers), ${runs} runs:` : 'the processor slowed 4×:');
        console.log(`  slot click to the first screen painted:   ${spread(firstScreen)}`);
        console.log(`  header click to the sorted list painted:  ${spread(clicks)}`);
        console.log(`  filter key to the filtered list painted:  ${spread(keys)} (${keys.length} keys of "${FILTER}")`);
      }
      console.log(`page opened, 4×: frame painted ${spread(variant.opens.map((o) => o.frame))}`);
      console.log(`                 core ready    ${spread(variant.opens.map((o) => o.ready))}`);
    }
    console.log(`floors: a bare table of the same ${screens.taken[0].length} rows (${cells} cells), every text new, to painted:`);
    console.log(`  normal speed: ${spread(floor[1])}`);
    console.log(`  slowed 4×:    ${spread(floor[4])}`);
    console.log(`a page of one Korean heading opened at 4×, first paint: ${spread(heading)}`);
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
    await pickSlot(page, 'Saveda10.s6');
    await page.keyboard.press('Escape');
    await page.locator('#officers thead th').nth(9).getByRole('button').click();
    await page.waitForTimeout(1000);
    await cdp.send('Tracing.end');
    await complete;
    writeFileSync(argument, JSON.stringify({ traceEvents: events }));
    console.log(argument);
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
