// What the browser tests and the page's tools share: the built page, the
// native export that gives the expected texts, the test saves, and the
// browser (browser-chromium.mjs, browser-firefox.mjs, browser-webkit.mjs),
// started with no network and a throw-away profile.
import { execFileSync, spawnSync } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath, pathToFileURL } from 'node:url';
import { startChromium } from './browser-chromium.mjs';
import { startFirefox } from './browser-firefox.mjs';
import { startWebKit } from './browser-webkit.mjs';

export const repo = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
const buildDir = resolve(repo, process.env.BUILD_DIR || 'build');
export const pagePath = resolve(repo, process.env.FINDVELO_PAGE || 'build-web/findvelo.html');
const exportProgram = join(buildDir, 'src/findvelo');
const saveWriter = join(buildDir, 'tests/web/findvelo-web-saves');

// Writes the test saves into a new temporary folder: DIR/game, DIR/foreign
// and DIR/descriptions.tsv (see write_web_saves.cpp).
export function writeSaves() {
  const dir = mkdtempSync(join(tmpdir(), 'findvelo-web-'));
  execFileSync(saveWriter, [dir]);
  const descriptions = new Map();
  for (const line of readFileSync(join(dir, 'descriptions.tsv'), 'utf8').split('\n')) {
    if (!line) continue;
    const tab = line.indexOf('\t');
    descriptions.set(Number(line.slice(0, tab)), line.slice(tab + 1));
  }
  return { dir, game: join(dir, 'game'), foreign: join(dir, 'foreign'), descriptions };
}

export function removeSaves(saves) {
  rmSync(saves.dir, { recursive: true, force: true });
}

// The export's JSON for the given arguments (--json is added); a --find that
// finds nobody exits 1 with {"cards": []}, which is an answer too.
export function exportJson(...args) {
  const run = spawnSync(exportProgram, [...args, '--json'], { encoding: 'utf8' });
  if (run.status !== 0 && run.status !== 1) throw new Error(`findvelo ${args.join(' ')}: ${run.stderr}`);
  return JSON.parse(run.stdout);
}

// The browser the tests run in: FINDVELO_BROWSER names the engine
// (chromium, firefox or webkit), each as installed by Debian: never a
// downloaded browser.
export const engine = process.env.FINDVELO_BROWSER || 'chromium';
export async function startBrowser() {
  if (engine === 'chromium') return startChromium();
  if (engine === 'firefox') return startFirefox();
  if (engine === 'webkit') return startWebKit();
  throw new Error(`FINDVELO_BROWSER=${engine}: chromium, firefox or webkit`);
}

export const pageUrl = () => pathToFileURL(pagePath).href;

// A new tab with the page loaded from disk, its core started.
export async function openPage(browser, { colorScheme = 'light', viewport, url = pageUrl() } = {}) {
  const page = await browser.newPage({ colorScheme, viewport, url });
  await page.waitForSelector('body[data-ready="true"]');
  return page;
}

// The errors the page reported so far.
export async function pageErrors(page) {
  return page.collectErrors ? page.collectErrors() : page.errors;
}

// The officer list as shown: header texts and, per row the filter lets
// through, its cell texts and its marks (watch star, change tint, tooltip,
// description). The table holds only the rows in view, so the list's box is
// scrolled from top to bottom and each row is read where the table puts it
// (by its aria-rowindex); then the box goes back to where it was. A list
// that changes while it is read (a save the game wrote) is read again.
export async function readRows(page) {
  return page.evaluate(async () => {
    const wrap = document.getElementById('list-wrap');
    const table = document.getElementById('officers');
    const frame = () => new Promise((ok) => requestAnimationFrame(() => ok()));
    const rowCount = () => Number(table.getAttribute('aria-rowcount') || 1) - 1;
    const read = (tr) => {
      const star = tr.cells[0]?.querySelector('.watch-mark') ?? null;
      return {
        cells: Array.from(tr.cells, (td) => td.textContent),
        name: tr.cells[0] ? Array.from(tr.cells[0].childNodes).filter((n) => n !== star).map((n) => n.textContent).join('') : '',
        watched: tr.classList.contains('watched'),
        changed: tr.classList.contains('changed'),
        title: tr.title,
        description: tr.getAttribute('aria-description'),
        star: star ? [star.textContent, star.title, star.getAttribute('aria-hidden')] : null,
      };
    };
    const columns = Array.from(table.querySelectorAll('thead th'), (th) => th.textContent);
    const before = wrap.scrollTop;
    for (;;) {
      const total = rowCount();
      const rows = [];
      wrap.scrollTop = 0;
      while (rows.length < total && rowCount() === total) {
        const tr = table.querySelector(`tbody tr[aria-rowindex="${rows.length + 2}"]`);
        if (!tr) {
          await frame();  // the scroll is rendered with the next frame
          continue;
        }
        for (let row = tr; row && Number(row.getAttribute('aria-rowindex')) === rows.length + 2; row = row.nextElementSibling) {
          rows.push(read(row));
        }
        wrap.scrollTop += Math.max(1, Math.floor(wrap.clientHeight / 2));
      }
      if (rowCount() !== total) continue;
      wrap.scrollTop = before;
      await frame();
      return { columns, rows };
    }
  });
}

// The officer list as shown: header texts and the texts of every row the
// filter lets through.
export async function readList(page) {
  const { columns, rows } = await readRows(page);
  return { columns, rows: rows.map((row) => row.cells) };
}

// Scrolls the list until its row `index` (0 the first row shown) is in
// view; then `#rows tr[aria-rowindex="index + 2"]` is that row.
export async function scrollToRow(page, index) {
  await page.evaluate(async (wanted) => {
    const wrap = document.getElementById('list-wrap');
    const body = document.getElementById('rows');
    const frame = () => new Promise((ok) => requestAnimationFrame(() => ok()));
    for (;;) {
      const tr = body.querySelector(`tr[aria-rowindex="${wanted}"]`);
      if (tr) {
        tr.scrollIntoView({ block: 'center' });
        await frame();
        if (body.querySelector(`tr[aria-rowindex="${wanted}"]`)) return;
        continue;
      }
      const first = Number(body.rows[0]?.getAttribute('aria-rowindex') ?? 0);
      const step = Math.max(1, Math.floor(wrap.clientHeight / 2));
      wrap.scrollTop += wanted < first ? -step : step;
      await frame();
    }
  }, index + 2);
  return `#rows tr[aria-rowindex="${index + 2}"]`;
}

// Ctrl+R, and the wait until the reloaded list is painted.
export async function reloadList(page) {
  await page.evaluate(() => {
    window.listPainted = false;
    document.addEventListener('findvelo-painted', () => { window.listPainted = true; }, { once: true });
  });
  await page.keyboard.press('Control+R');
  await page.waitForFunction(() => window.listPainted);
}

// The texts of the card dialog, by the export's field names.
export function readCard(page) {
  return page.evaluate(() => Object.fromEntries(
    Array.from(document.querySelectorAll('#card [data-field]'), (el) => [el.dataset.field, el.textContent])));
}

// Gives the page slot files through its file picker; the slot chooser opens.
export async function chooseFiles(page, paths) {
  await page.setInputFiles('#pick-files', paths);
}

// Opens a slot in the chooser by its button and waits for the painted list.
export async function pickSlot(page, file) {
  const painted = page.evaluate(() => new Promise((ok) =>
    document.addEventListener('findvelo-painted', (e) => ok(e.detail), { once: true })));
  await page.getByRole('dialog', { name: '화일 읽기' }).getByRole('button', { name: new RegExp(`^${file.replace('.', '\\.')}`) }).click();
  return painted;
}
