// Officers to watch in the page: F8 or the toolbar's 관심 장수 marks the
// current row's officer with a star, a tooltip and a description; the mark
// belongs to the officer (his record), so it stays through sorts, the filter,
// reloads, other slots of the folder and a new visit; `@관심` shows only the
// watched; the change summary names them first. Also which written slot the
// page follows. Names come from the native export.
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  engine, exportJson, openPage, pageErrors, pickSlot, readList, readRows, reloadList, scrollToRow,
} from './browser.mjs';
import { installFolder } from './test-folder.mjs';
import { useBrowserAndSaves } from './test-setup.mjs';

let browser;
let saves;
useBrowserAndSaves((started) => ({ browser, saves } = started));

const gamePath = (file) => join(saves.game, file);
const base64 = (file) => readFileSync(gamePath(file)).toString('base64');
const listExport = (file) => exportJson('-C', saves.game, '--list', file);
const status = (page) => page.locator('#status').textContent();
const STORE_KEY = 'findvelo.watch.game';  // the fake folder picker's folder is "game"

// A page with the fake folder picker holding the given slots (test save
// names) and `open` shown; `clear` forgets the watch lists the browser kept.
async function folderPage(files, { open = 'Saveda01.s6', clear = true } = {}) {
  const page = await openPage(browser);
  if (clear) await page.evaluate(() => localStorage.clear());
  await installFolder(page, Object.fromEntries(Object.entries(files).map(([slot, file]) => [slot, base64(file)])));
  await page.locator('#pick-folder').click();
  await pickSlot(page, open);
  return page;
}

// The rows that carry the watch mark: name (without the star), tooltip,
// description and whether the star is there; sorted by name.
const watchedRows = async (page) => (await readRows(page)).rows.filter((row) => row.watched)
  .map(({ name, title, description, star }) => ({ name, title, description, star }))
  .sort((a, b) => (a.name < b.name ? -1 : a.name > b.name ? 1 : 0));
const watchedNames = async (page) => (await watchedRows(page)).map((row) => row.name);
const shownNames = async (page) => (await readRows(page)).rows.map((row) => row.name).sort();

// Makes the row of `name` current and runs the watch command with `act`;
// waits until the page has dealt with it.
async function watchRow(page, name, act = (p) => p.keyboard.press('F8')) {
  const at = (await readRows(page)).rows.findIndex((row) => row.name === name);
  assert.ok(at >= 0, name);
  const row = await scrollToRow(page, at);
  // A second click on the current row could make a double-click (the card).
  const current = await page.evaluate((css) => document.querySelector(css).getAttribute('aria-selected') === 'true', row);
  if (!current) await page.locator(row).click();
  // The page's event is counted, and the answer waits for one more.
  const seen = await page.evaluate(() => {
    if (window.watchedSeen === undefined) {
      window.watchedSeen = [];
      document.addEventListener('findvelo-watched', (e) => window.watchedSeen.push(e.detail));
    }
    return window.watchedSeen.length;
  });
  await act(page);
  await page.waitForFunction((n) => window.watchedSeen.length > n, seen);
  return page.evaluate(() => window.watchedSeen[window.watchedSeen.length - 1]);
}

// Officers moved from slot 1's save to slot 8's, with a name of their own in
// each save (the test saves name an officer anew in each).
function movedOfficers() {
  const once = (file, name) => listExport(file).rows.filter((row) => row[0] === name).length === 1;
  const namesBefore = new Map(exportJson('--changes', gamePath('Saveda08.s6'), gamePath('Saveda01.s6')).changes
    .map((c) => [c.record, c.name]));
  return exportJson('--changes', gamePath('Saveda01.s6'), gamePath('Saveda08.s6')).changes
    .filter((c) => c.change === '이동')
    .map((c) => ({ record: c.record, before: namesBefore.get(c.record), after: c.name, from: c.from, to: c.to }))
    .filter((c) => once('Saveda01.s6', c.before) && once('Saveda08.s6', c.after));
}

describe('officers to watch', () => {
  const ways = [
    { name: 'F8', act: (page) => page.keyboard.press('F8') },
    { name: 'the toolbar button 관심 장수', act: (page) => page.getByRole('button', { name: '관심 장수' }).click() },
  ];
  for (const { name, act } of ways) {
    test(`${name} watches the current row's officer and stops watching him`, async () => {
      const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
      const officer = listExport('Saveda01.s6').rows[2][0];
      const text = await watchRow(page, officer, act);
      assert.match(text, /^\d+$/);
      assert.deepEqual(await watchedRows(page), [
        { name: officer, title: '관심 장수', description: '관심 장수', star: ['★', '관심 장수', 'true'] },
      ]);
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), STORE_KEY), text);
      assert.equal(await watchRow(page, officer, act), '');
      assert.deepEqual(await watchedRows(page), []);
      assert.equal(await page.evaluate((key) => localStorage.getItem(key), STORE_KEY), null);
      const plain = await page.evaluate(() => {
        const tr = document.querySelectorAll('#rows tr')[2];
        return [tr.hasAttribute('title'), tr.hasAttribute('aria-description'), tr.cells[0].textContent];
      });
      assert.deepEqual(plain, [false, false, officer]);
      assert.deepEqual(await pageErrors(page), []);
    });
  }

  test('the marks stay through a sort, @관심, a reload, another slot and a new visit', async () => {
    const files = { 'Saveda01.s6': 'Saveda01.s6', 'Saveda08.s6': 'Saveda08.s6' };
    const page = await folderPage(files);
    const officers = movedOfficers().slice(0, 2);
    assert.equal(officers.length, 2);
    for (const officer of officers) await watchRow(page, officer.before);
    const before = officers.map((o) => o.before).sort();
    assert.deepEqual(await watchedNames(page), before);

    await page.locator('#officers thead th').nth(9).getByRole('button').click();
    assert.deepEqual(await watchedNames(page), before);

    const total = listExport('Saveda01.s6').rows.length;
    await page.locator('#filter').fill('@관심');
    assert.deepEqual(await shownNames(page), before);
    assert.equal(await page.locator('#count').textContent(), `2 / ${total}명`);
    await page.locator('#filter').fill('-@관심');
    assert.equal(await page.locator('#count').textContent(), `${total - 2} / ${total}명`);
    await page.locator('#filter').fill('');

    await reloadList(page);
    assert.deepEqual(await watchedNames(page), before);

    await page.keyboard.press('Control+O');
    await pickSlot(page, 'Saveda08.s6');
    await readList(page);
    assert.deepEqual(await watchedNames(page), officers.map((o) => o.after).sort());

    const again = await folderPage(files, { clear: false });
    assert.deepEqual(await watchedNames(again), before);

    // Under @관심, the officer no longer watched leaves the rows shown and
    // the focus goes to the one left.
    await again.locator('#filter').fill('@관심');
    await again.keyboard.press('Enter');
    const first = await again.evaluate(() => document.activeElement.cells[0].textContent.replace(/^★/, ''));
    await again.keyboard.press('F8');
    await again.waitForFunction(() => document.getElementById('count').textContent.startsWith('1 / '));
    const left = before.filter((name) => name !== first);
    assert.deepEqual(await shownNames(again), left);
    assert.equal(await again.evaluate(() => document.activeElement.cells[0].textContent.replace(/^★/, '')), left[0]);
    assert.deepEqual(await pageErrors(page), []);
  });

  test('a save the game wrote names the watched officers first', async () => {
    const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
    const [officer] = movedOfficers();
    await watchRow(page, officer.before);
    await page.evaluate((bytes) => window.testFolder.set('Saveda01.s6', bytes), base64('Saveda08.s6'));
    await page.waitForFunction(() => document.title.startsWith('Saveda01(215'));
    await readList(page);
    const changes = exportJson('--changes', gamePath('Saveda01.s6'), gamePath('Saveda08.s6')).changes;
    const count = (kind) => changes.filter((c) => c.change === kind).length;
    const summary = ['발견', '이동', '등장'].filter((kind) => count(kind) > 0).map((kind) => `${kind} ${count(kind)}명`).join(', ');
    assert.equal((await status(page)).replace(/\(\d\d:\d\d:\d\d\)/, '(T)'),
      `게임이 저장한 화일을 다시 읽었습니다 (T). 관심 장수: ${officer.after} 이동 · ${summary}`);
    const tip = `소재: ${officer.from} → ${officer.to}`;
    assert.deepEqual(await watchedRows(page), [
      { name: officer.after, title: `관심 장수 · ${tip}`, description: `관심 장수 · ${tip}`, star: ['★', '관심 장수', 'true'] },
    ]);
  });
});

describe('following the newest save', () => {
  // Two slots written between two looks: the one modified last is opened
  // (the core's rule, as in the window).
  const cases = [
    { name: 'slot 5 written after slot 3', order: ['Saveda03.s6', 'Saveda05.s6'], opened: 'Saveda05' },
    { name: 'slot 3 written after slot 5', order: ['Saveda05.s6', 'Saveda03.s6'], opened: 'Saveda03' },
  ];
  for (const { name, order, opened } of cases) {
    test(`${name}: ${opened} opens`, async () => {
      const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
      await page.evaluate(() => {
        document.addEventListener('findvelo-saves-written', (e) => { window.writtenSeen = e.detail; }, { once: true });
      });
      await page.evaluate(([first, second, bytes]) => {
        window.testFolder.set(first, bytes);
        window.testFolder.set(second, bytes);
      }, [...order, base64('Saveda02.s6')]);
      await page.waitForFunction(() => window.writtenSeen !== undefined);
      assert.deepEqual((await page.evaluate(() => window.writtenSeen)).sort(), [...order].sort());
      assert.match(await page.title(), new RegExp(`^${opened}\\(`));
      assert.match(await status(page), new RegExp(`^${opened}에 새로 저장된 화일을 엽니다`));
    });
  }
});
