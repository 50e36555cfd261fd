// Saves the game writes while the page shows them: a picked file that the
// browser no longer lets the page read, a folder read anew and looked at for
// new saves, what changed between two saves, and following the newest save.
// Expected texts come from the native export (its list and --changes).
import assert from 'node:assert/strict';
import { copyFileSync, mkdirSync, readFileSync, utimesSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  engine, exportJson, openPage, pageErrors, pickSlot, readList, readRows, scrollToRow,
} from './browser.mjs';
import { installFolder } from './test-folder.mjs';
import { useBrowserAndSaves } from './test-setup.mjs';

let browser;
let saves;
useBrowserAndSaves((started) => ({ browser, saves } = started));

const dialog = (page, name) => page.getByRole('dialog', { name });
const repick = (page) => page.getByRole('alertdialog', { name: '화일 다시 선택' });
const gamePath = (file) => join(saves.game, file);
const base64 = (file) => readFileSync(gamePath(file)).toString('base64');
const listExport = (file, sorts = []) =>
  exportJson('-C', saves.game, '--list', file, ...sorts.flatMap((c) => ['--sort', String(c)]));
const status = (page) => page.locator('#status').textContent();

// The export's changes from one test save to another, grouped as a person
// reads them (found, moved, appeared), and its summary and row tips.
const KINDS = ['발견', '이동', '등장'];
function changesExport(older, newer) {
  const changes = exportJson('--changes', gamePath(older), gamePath(newer)).changes;
  const grouped = KINDS.flatMap((kind) => changes.filter((c) => c.change === kind));
  const count = (kind) => changes.filter((c) => c.change === kind).length;
  return {
    rows: grouped.map((c) => [c.change, c.name, c.style, c.status, c.from, c.to]),
    summary: KINDS.filter((kind) => count(kind) > 0).map((kind) => `${kind} ${count(kind)}명`).join(', '),
    tips: grouped.filter((c) => c.change !== '발견')
      .map((c) => [c.name, c.change === '이동' ? `소재: ${c.from} → ${c.to}` : `새로 등장 (소재: ${c.to})`]),
    moved: grouped.filter((c) => c.change === '이동'),
  };
}

// The rows of the list that carry a change mark: name, tooltip and the
// description a screen reader reads.
const markedRows = async (page) => (await readRows(page)).rows.filter((row) => row.changed)
  .map((row) => [row.cells[0], row.title, row.description]);

const byText = (a, b) => (a.join('\t') < b.join('\t') ? -1 : a.join('\t') > b.join('\t') ? 1 : 0);

describe('a picked file the game wrote again', () => {
  // Chromium and WebKitGTK let a page read a picked file only as it was
  // when picked; Firefox reads the file as it is now. The page says so where
  // it must.
  const READS_REWRITTEN = { chromium: false, firefox: true, webkit: false };
  const readsRewritten = READS_REWRITTEN[engine];

  // Slot 1 picked from its own folder (the file, or the folder through the
  // folder input), then written again with slot 2's save.
  async function pickedThenRewritten(name, input = '#pick-files') {
    const dir = join(saves.dir, name);
    mkdirSync(dir, { recursive: true });
    const path = join(dir, 'Saveda01.s6');
    copyFileSync(gamePath('Saveda01.s6'), path);
    const page = await openPage(browser);
    await page.setInputFiles(input, input === '#pick-files' ? [path] : dir);
    await pickSlot(page, 'Saveda01.s6');
    copyFileSync(gamePath('Saveda02.s6'), path);
    const later = new Date(Date.now() + 60000);
    utimesSync(path, later, later);
    return { page, given: input === '#pick-files' ? [path] : dir };
  }

  // The file dialog the files came from opens again.
  const inputs = [
    { name: 'a picked file', input: '#pick-files' },
    { name: 'a folder through the folder input', input: '#pick-folder-input' },
  ];
  const outcome = readsRewritten ? 'reload reads the rewritten file'
    : 'reload says why the file cannot be read and picks it again in one step';
  for (const { name, input } of inputs) test(`${name}: ${outcome}`, async () => {
    const { page, given } = await pickedThenRewritten(`rewritten${input}`, input);
    const before = await readList(page);
    await page.keyboard.press('Control+R');
    if (readsRewritten) {
      await page.waitForFunction(() => document.title.startsWith('Saveda01(194'));
      assert.deepEqual((await readList(page)).rows, listExport('Saveda02.s6').rows);
      assert.equal(await status(page), changesExport('Saveda01.s6', 'Saveda02.s6').summary);
      return;
    }
    const message = repick(page);
    await message.waitFor();
    const text = await page.locator('#repick-text').textContent();
    assert.match(text, /^Saveda01\.s6 화일을 다시 읽을 수 없습니다\./);
    assert.match(text, /게임이 그 화일을 다시 저장했습니다/);
    assert.match(text, /다시 골라야 합니다/);
    // The list stays; the one step is the focused button, which opens the file dialog.
    assert.deepEqual(await readList(page), before);
    assert.equal(await page.evaluate(() => document.activeElement.id), 'repick-button');
    await page.evaluate((css) => {
      document.querySelector(css).click = () => { window.fileDialogOpened = true; };
    }, input);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => window.fileDialogOpened === true);
    await message.waitFor({ state: 'hidden' });
    // The file picked anew is read at once, without the chooser, and the
    // status bar says what changed since the save shown.
    await page.setInputFiles(input, given);
    await page.waitForFunction(() => document.title.startsWith('Saveda01(194'));
    assert.equal(await dialog(page, '화일 읽기').isVisible(), false);
    assert.deepEqual((await readList(page)).rows, listExport('Saveda02.s6').rows);
    const expected = changesExport('Saveda01.s6', 'Saveda02.s6');
    assert.equal(await status(page), expected.summary);
    assert.deepEqual(await pageErrors(page), []);
  });

  // The other commands that read the shown file or the slots again.
  const commands = [
    {
      name: '탐색',
      run: async (page) => {
        await page.keyboard.press('Control+S');
        await page.keyboard.type('조운');
        await page.keyboard.press('Enter');
      },
    },
    { name: '보물도감', run: (page) => page.keyboard.press('Control+I') },
    { name: '열기', run: (page) => page.keyboard.press('Control+O'), then: '화일 읽기' },
  ];
  for (const { name, run, then } of commands) {
    test(`${name} on the rewritten file says why it cannot be read`, {
      skip: readsRewritten && `${engine} reads a picked file that was written again`,
    }, async () => {
      const { page } = await pickedThenRewritten(`rewritten-${name}`);
      await run(page);
      await repick(page).waitFor();
      assert.match(await page.locator('#repick-text').textContent(), /^Saveda01\.s6 화일을 다시 읽을 수 없습니다\./);
      await page.keyboard.press('Escape');
      await repick(page).waitFor({ state: 'hidden' });
      if (then) {
        await dialog(page, then).waitFor();
        await page.keyboard.press('Escape');
      }
      assert.deepEqual((await readList(page)).rows, listExport('Saveda01.s6').rows);
    });
  }
});

// A page with the fake folder picker holding the given slots (test save
// names) and slot 1 open.
async function folderPage(files, open = 'Saveda01.s6') {
  const page = await openPage(browser);
  await installFolder(page, Object.fromEntries(Object.entries(files).map(([slot, file]) => [slot, base64(file)])));
  await page.locator('#pick-folder').click();
  await pickSlot(page, open);
  return page;
}

// Notes when the page has dealt with the game's writes of `file`; the
// answer waits for that.
async function written(page, file) {
  await page.evaluate((name) => {
    window.writtenSeen = false;
    document.addEventListener('findvelo-saves-written', (event) => {
      if (event.detail.includes(name)) window.writtenSeen = true;
    });
  }, file);
  return () => page.waitForFunction(() => window.writtenSeen === true);
}

describe('a folder the game writes into', () => {
  // Slot 1 of the test saves written again with slot 8's save: officers
  // found, moved and appeared.
  test('the shown slot written whole is read again: order, current row and marks', async () => {
    const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
    const expected = changesExport('Saveda01.s6', 'Saveda08.s6');
    // An officer listed in both saves is the current row, in the order of a
    // header click. The record is the officer's identity: the test saves give
    // it another name in each save, the name each save's changes say.
    await page.locator('#officers thead th').nth(9).getByRole('button').click();
    const once = (file, name) => listExport(file).rows.filter((row) => row[0] === name).length === 1;
    const namesBefore = new Map(exportJson('--changes', gamePath('Saveda08.s6'), gamePath('Saveda01.s6')).changes
      .map((c) => [c.record, c.name]));
    const moved = expected.moved.find((c) => once('Saveda08.s6', c.name) && once('Saveda01.s6', namesBefore.get(c.record)));
    const at = (await readList(page)).rows.findIndex((cells) => cells[0] === namesBefore.get(moved.record));
    await page.locator(await scrollToRow(page, at)).click();
    const kept = moved.name;
    await page.evaluate((bytes) => window.testFolder.set('Saveda01.s6', bytes), base64('Saveda08.s6'));
    await page.waitForFunction(() => document.title.startsWith('Saveda01(215'));
    assert.deepEqual((await readList(page)).rows, listExport('Saveda08.s6', [9]).rows);
    assert.equal(await page.locator('#officers thead th').nth(9).getAttribute('aria-sort'), 'descending');
    assert.match(await status(page), new RegExp(`^게임이 저장한 화일을 다시 읽었습니다 \\(\\d\\d:\\d\\d:\\d\\d\\)\\. ${expected.summary}$`));
    const current = await page.evaluate(() => ({
      name: document.querySelector('#rows tr[aria-selected]').cells[0].textContent,
      focused: document.activeElement === document.querySelector('#rows tr[aria-selected]'),
    }));
    assert.deepEqual(current, { name: kept, focused: true });
    const marks = await markedRows(page);
    assert.deepEqual(marks.map(([name, tip]) => [name, tip]).sort(byText), expected.tips.sort(byText));
    for (const [name, tip, description] of marks) assert.equal(description, tip, name);
    // The marks stay through a sort, and through a save that changed nothing.
    await page.locator('#officers thead th').nth(0).getByRole('button').click();
    assert.deepEqual((await markedRows(page)).sort(byText), marks.sort(byText));
    const seen = await written(page, 'Saveda01.s6');
    await page.evaluate(() => window.testFolder.copy('Saveda01.s6', 'Saveda01.s6'));
    await seen();
    assert.match(await status(page), /^게임이 저장한 화일을 다시 읽었습니다 \(\d\d:\d\d:\d\d\)\.$/);
    assert.deepEqual((await markedRows(page)).sort(byText), marks.sort(byText));
    assert.deepEqual(await pageErrors(page), []);
  });

  const changeKeys = [{ key: 'Control+D' }, { key: 'Alt+C' }];
  for (const { key } of changeKeys) {
    test(`${key} lists what the last save changed under the core's headers`, async () => {
      const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
      await page.keyboard.press(key);
      const changes = dialog(page, '바뀐 장수');
      await changes.waitFor();
      assert.equal(await page.locator('#change-list tbody').textContent(), '바뀐 장수가 없습니다.');
      await page.keyboard.press('Escape');
      await changes.waitFor({ state: 'hidden' });
      await page.evaluate((bytes) => window.testFolder.set('Saveda01.s6', bytes), base64('Saveda08.s6'));
      await page.waitForFunction(() => document.title.startsWith('Saveda01(215'));
      await page.keyboard.press(key);
      await changes.waitFor();
      const table = await page.evaluate(() => {
        const list = document.getElementById('change-list');
        return {
          headers: Array.from(list.tHead.rows[0].cells, (th) => [th.localName, th.scope, th.textContent]),
          rows: Array.from(list.tBodies[0].rows, (tr) => Array.from(tr.cells, (td) => td.textContent)),
          summary: document.getElementById('changes-summary').textContent,
        };
      });
      const expected = changesExport('Saveda01.s6', 'Saveda08.s6');
      assert.deepEqual(table.headers, ['구분', '성명', '자', '상태', '이전 소재', '현재 소재'].map((t) => ['th', 'col', t]));
      assert.deepEqual(table.rows, expected.rows);
      assert.equal(table.summary, expected.summary);
    });
  }

  test('a short file is taken once it stays the same, and shown as incomplete', async () => {
    const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6', 'Saveda02.s6': 'Saveda02.s6' });
    await page.evaluate(() => window.testFolder.copy('Saveda01.s6', 'Saveda02.s6', 100000));
    await page.waitForFunction(() => document.title.endsWith(' [불완전]'));
    assert.match(await page.title(), /^Saveda01\(194년 07월\) - Velo 장수탐색기 \[불완전\]$/);
    assert.match(await status(page), /세이브화일이 완전하지 않습니다 \(540,126 바이트 중 100,000 바이트\)\.$/);
  });

  test('the folder is read anew for the chooser and for the next slot', async () => {
    const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
    await page.getByRole('checkbox', { name: '새 세이브 따라가기' }).click();  // not opened by itself
    await page.evaluate((bytes) => window.testFolder.set('Saveda05.s6', bytes), base64('Saveda05.s6'));
    await page.keyboard.press('Alt+N');
    await page.waitForFunction(() => document.title.startsWith('Saveda05('));
    await page.evaluate(() => window.testFolder.remove('Saveda05.s6'));
    await page.keyboard.press('Control+O');
    const slot5 = dialog(page, '화일 읽기').getByRole('button', { name: /^Saveda05\.s6/ });
    assert.equal(await slot5.isDisabled(), true);
    await page.keyboard.press('Escape');
    await page.getByRole('checkbox', { name: '새 세이브 따라가기' }).click();
  });

  // The game writes slot 3 while slot 1 is shown.
  const follow = [
    { name: 'on (the default): slot 3 opens with the changes since slot 1', on: true },
    { name: 'off, as the browser kept it: slot 1 stays', on: false },
  ];
  for (const { name, on } of follow) {
    test(`following new saves ${name}`, async () => {
      const page = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
      const toggle = page.getByRole('checkbox', { name: '새 세이브 따라가기' });
      assert.equal(await page.evaluate(() => document.getElementById('follow-newest').checked), true);
      let shown = page;
      if (!on) {
        await toggle.click();
        // A new page finds the choice kept.
        shown = await folderPage({ 'Saveda01.s6': 'Saveda01.s6' });
        assert.equal(await shown.evaluate(() => document.getElementById('follow-newest').checked), false);
      }
      const seen = await written(shown, 'Saveda03.s6');
      await shown.evaluate((bytes) => window.testFolder.set('Saveda03.s6', bytes), base64('Saveda02.s6'));
      await seen();
      if (on) {
        assert.match(await shown.title(), /^Saveda03\(194년 07월\)/);
        assert.deepEqual((await readList(shown)).rows, listExport('Saveda02.s6').rows);
        assert.equal(await status(shown), `Saveda03에 새로 저장된 화일을 엽니다 ${changesExport('Saveda01.s6', 'Saveda02.s6').summary}`);
      } else {
        assert.match(await shown.title(), /^Saveda01\(190년 03월\)/);
        await shown.getByRole('checkbox', { name: '새 세이브 따라가기' }).click();
        assert.equal(await shown.evaluate(() => localStorage.getItem('findvelo.followNewest')), 'on');
      }
    });
  }
});

describe('a short save opened by hand', () => {
  // A slot file cut short (the game still writing it, a copy broken off)
  // shows the officers it holds, never as a normal result.
  test('shows what it holds and says that it is incomplete', async () => {
    const dir = join(saves.dir, 'short-by-hand');
    mkdirSync(dir, { recursive: true });
    const path = join(dir, 'Saveda02.s6');
    writeFileSync(path, readFileSync(gamePath('Saveda02.s6')).subarray(0, 100000));
    const page = await openPage(browser);
    await page.setInputFiles('#pick-files', [path]);
    await pickSlot(page, 'Saveda02.s6');
    assert.match(await page.title(), / \[불완전\]$/);
    assert.equal(await status(page), '세이브화일이 완전하지 않습니다 (540,126 바이트 중 100,000 바이트).');
    assert.deepEqual((await readList(page)).rows, exportJson('--list', path).rows);
    assert.deepEqual(await pageErrors(page), []);
  });
});
