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

// The officer list as shown, once every row is in (the table is aria-busy
// while the rows after the first screen are still being added): header texts
// and the texts of every row. The check and the read are one step, since a
// save the game wrote may start another list in between.
export async function readList(page) {
  for (;;) {
    await page.waitForFunction(() => !document.querySelector('#officers[aria-busy]'));
    const list = await page.evaluate(() => (document.querySelector('#officers[aria-busy]') ? null : {
      columns: Array.from(document.querySelectorAll('#officers thead th'), (th) => th.textContent),
      rows: Array.from(document.querySelector('#officers').tBodies[0].rows,
        (tr) => Array.from(tr.cells, (td) => td.textContent)),
    }));
    if (list) return list;
  }
}

// Ctrl+R, and the wait until the reloaded list has replaced the one shown
// (its rows are new elements).
export async function reloadList(page) {
  await page.evaluate(() => document.querySelector('#rows tr')?.setAttribute('data-before-reload', ''));
  await page.keyboard.press('Control+R');
  await page.waitForFunction(() => !document.querySelector('#rows tr[data-before-reload]'));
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
