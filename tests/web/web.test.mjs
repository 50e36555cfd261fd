// The web edition in a real browser: real clicks and keys on the page built
// from the core, compared with the native export's JSON for the same saves.
import assert from 'node:assert/strict';
import { copyFileSync, readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { describe, test } from 'node:test';
import {
  chooseFiles, engine, exportJson, openPage, pageErrors, pickSlot, readCard, readList, reloadList,
} from './browser.mjs';
import { installFolder } from './test-folder.mjs';
import { useBrowserAndSaves } from './test-setup.mjs';

const SLOTS = ['Saveda01.s6', 'Saveda02.s6', 'Saveda03.s6', 'Saveda04.s6', 'Saveda05.s6', 'Saveda07.s6',
  'Saveda08.s6', 'Saveda10.s6'];

let browser;
let saves;
const slotPaths = () => SLOTS.map((name) => join(saves.game, name));
useBrowserAndSaves((started) => ({ browser, saves } = started));

// A page with the test game folder given through the file picker and one slot open.
async function pageWithSlot(file, options) {
  const page = await openPage(browser, options);
  await chooseFiles(page, slotPaths());
  await pickSlot(page, file);
  return page;
}

// A test that an engine cannot run is skipped there, saying why.
const skipIn = (reasons) => ({ skip: reasons[engine] ?? false });

const dialog = (page, name) => page.getByRole('dialog', { name });
const listExport = (file, sorts = []) =>
  exportJson('-C', saves.game, '--list', file, ...sorts.flatMap((c) => ['--sort', String(c)]));

describe('slot chooser', () => {
  test('lists the ten slots: used with their description, unused disabled, each named by its file first', async () => {
    const page = await openPage(browser);
    await chooseFiles(page, slotPaths());
    const chooser = dialog(page, '화일 읽기');
    for (let slot = 1; slot <= 10; ++slot) {
      const file = `Saveda${String(slot).padStart(2, '0')}.s6`;
      const button = chooser.getByRole('button', { name: new RegExp(`^${file.replace('.', '\\.')}`) });
      const description = saves.descriptions.get(slot);
      if (description === undefined) {
        assert.equal(await button.locator('.description').textContent(), '미사용', file);
        assert.equal(await button.isDisabled(), true, file);
      } else {
        assert.equal(await button.locator('.description').textContent(), description, file);
        assert.equal(await button.isEnabled(), true, file);
      }
    }
    // The first used slot has the focus; Escape closes the chooser and loads nothing.
    assert.equal(await page.evaluate(() => document.activeElement.textContent.startsWith('Saveda01.s6')), true);
    await page.keyboard.press('Escape');
    assert.equal(await chooser.isVisible(), false);
    assert.equal(await page.locator('#cmd-reload').isDisabled(), true);
  });

  test('Enter on a slot button opens that slot', async () => {
    const page = await openPage(browser);
    await chooseFiles(page, slotPaths());
    await page.waitForFunction(() => document.activeElement?.textContent.startsWith('Saveda01.s6'));
    await page.keyboard.press('Tab');  // from slot 1 to slot 2
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('#officers tbody tr'));
    assert.match(await page.title(), /^Saveda02\(194년 07월\) - Velo 장수탐색기$/);
  });
});

describe('officer list', () => {
  test('every test save shows the export\'s 24 headers and rows, text for text', async () => {
    const page = await openPage(browser);
    await chooseFiles(page, slotPaths());
    for (const file of SLOTS) {
      if (file !== SLOTS[0]) await page.keyboard.press('Control+O');
      await pickSlot(page, file);
      const shown = await readList(page);
      const expected = listExport(file);
      assert.equal(shown.columns.length, 24);
      assert.deepEqual(shown.columns, expected.columns, file);
      assert.deepEqual(shown.rows, expected.rows, file);
    }
    // The extended syllable (8C 63) and markup characters come through as text.
    await page.keyboard.press('Control+O');
    await pickSlot(page, 'Saveda04.s6');
    const names = (await readList(page)).rows.map((row) => row[0]);
    assert.ok(names.includes('똠방각'), names.join(','));
    assert.ok(names.includes('<b>&lt;'), names.join(','));
    assert.equal(await page.locator('#officers b').count(), 0);
  });

  const clickCases = [
    { name: 'a number column once: highest first', clicks: [9] },
    { name: 'a number column twice: lowest first', clicks: [9, 9] },
    { name: 'the name column: ascending, equal names keep their order', clicks: [0] },
    { name: 'an average, then another column', clicks: [7, 7, 3] },
    { name: 'growth type, then maximum force (ties)', clicks: [23, 15] },
    { name: 'the age three times', clicks: [4, 4, 4] },
  ];
  test('header clicks sort as the export', async (t) => {
    const page = await pageWithSlot('Saveda04.s6');
    for (const file of ['Saveda04.s6', 'Saveda10.s6']) {
      await page.keyboard.press('Control+O');
      await pickSlot(page, file);
      for (const { name, clicks } of clickCases) {
        // WebKitGTK through its driver is the slowest engine: there the full
        // save's clicks are left out (the order is the core's, as in the
        // other engines; the small save's clicks try the page's part).
        const skip = engine === 'webkit' && file === 'Saveda10.s6' && 'too slow through WebKitWebDriver; the small save covers it';
        await t.test(`${file}: ${name}`, { skip }, async () => {
          // Reload gives the save's own order and fresh directions.
          await reloadList(page);
          assert.equal(await page.locator('#officers th[aria-sort]').count(), 0);
          for (const column of clicks) await page.locator('#officers thead th').nth(column).getByRole('button').click();
          assert.deepEqual((await readList(page)).rows, listExport(file, clicks).rows);
        });
      }
    }
  });

  test('the header shows the direction of the last sort, and a new load clears it', async () => {
    const page = await pageWithSlot('Saveda01.s6');
    const th = (c) => page.locator('#officers thead th').nth(c);
    await th(9).getByRole('button').click();
    assert.equal(await th(9).getAttribute('aria-sort'), 'descending');
    await th(9).getByRole('button').click();
    assert.equal(await th(9).getAttribute('aria-sort'), 'ascending');
    // Keyboard: the header buttons are in the tab order.
    await th(0).getByRole('button').focus();
    await page.keyboard.press('Enter');
    assert.equal(await th(0).getAttribute('aria-sort'), 'ascending');
    assert.equal(await th(9).getAttribute('aria-sort'), null);
    await page.keyboard.press('Control+R');
    await page.waitForFunction(() => !document.querySelector('#officers th[aria-sort]'));
    assert.deepEqual((await readList(page)).rows, listExport('Saveda01.s6').rows);
  });
});

describe('cards', () => {
  test('double-click and Enter open the card of the row as it stands, with the row\'s texts', async () => {
    const page = await pageWithSlot('Saveda04.s6');
    await page.locator('#officers thead th').nth(15).getByRole('button').click();
    const rows = listExport('Saveda04.s6', [15]).rows;
    const dday = exportJson('--find', '똠방각', join(saves.game, 'Saveda04.s6')).cards[0].DDay;

    const check = async (row) => {
      const card = await readCard(page);
      const cells = rows[row];
      assert.equal(card.NameTitle, cells[1] ? `${cells[0]}(${cells[1]})` : cells[0]);
      assert.deepEqual(
        [card.Dream, card.Place, card.Age, card.DebutYear, card.BirthYear, card.Growth],
        [cells[2], cells[3], cells[4], cells[5], cells[6], cells[23]]);
      assert.deepEqual([1, 2, 3, 4, 5].map((k) => card[`CurAbility${k}`]), cells.slice(8, 13));
      assert.deepEqual([1, 2, 3, 4, 5].map((k) => card[`MaxAbility${k}`]), cells.slice(14, 19));
      assert.equal(card.CurTitle, `현재능력:${cells[7]}`);
      assert.equal(card.MaxTitle, `최고능력:${cells[13]}`);
      assert.equal(card.Other, `불만도:***    야망:${cells[19]}/15    의리:${cells[20]}/15    용맹:${cells[21]}/7    냉정:${cells[22]}/7    `);
      assert.equal(card.DDay, dday);
      assert.equal(Object.keys(card).length, 21);
    };

    const card = dialog(page, '장수정보');
    const closeCard = async () => {
      await page.keyboard.press('Escape');
      await card.waitFor({ state: 'hidden' });
      await page.waitForFunction(() => document.activeElement?.closest('#rows tr'));
    };
    await page.locator('#officers tbody tr').nth(2).dblclick();
    await card.waitFor();
    await check(2);
    // The focus is back on the row; arrow keys move it, Enter opens the card.
    await closeCard();
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await card.waitFor();
    await check(4);
    await closeCard();
    await page.keyboard.press('End');
    await page.keyboard.press('Enter');
    await card.waitFor();
    await check(rows.length - 1);
  });
});

describe('a long list', () => {
  // The table holds only the rows in view; what a screen reader and the
  // keys see is still the whole list.
  const FULL = 'Saveda10.s6';
  const state = (page) => page.evaluate(() => {
    const table = document.getElementById('officers');
    const selected = Array.from(table.querySelectorAll('tbody tr[aria-selected="true"]'));
    const rendered = Array.from(table.tBodies[0].rows, (tr) => Number(tr.getAttribute('aria-rowindex')));
    return {
      role: table.getAttribute('role'),
      rowCount: Number(table.getAttribute('aria-rowcount')),
      headerIndex: table.tHead.rows[0].getAttribute('aria-rowindex'),
      consecutive: rendered.every((index, k) => k === 0 || index === rendered[k - 1] + 1),
      fewerThanAll: rendered.length < Number(table.getAttribute('aria-rowcount')) - 1,
      selected: selected.length,
      selectedIndex: Number(selected[0]?.getAttribute('aria-rowindex')),
      focused: selected[0] !== undefined && selected[0] === document.activeElement,
      name: selected[0]?.cells[0].textContent,
      sorted: Array.from(table.querySelectorAll('thead th[aria-sort]'), (th) => [th.cellIndex, th.getAttribute('aria-sort')]),
    };
  });

  test('the grid counts every row; the rows in view carry their places; the current row is selected and focused', async () => {
    const page = await pageWithSlot(FULL);
    const rows = listExport(FULL).rows;
    const base = { role: 'grid', rowCount: rows.length + 1, headerIndex: '1', consecutive: true, fewerThanAll: true, selected: 1, focused: true, sorted: [] };
    assert.deepEqual(await state(page), { ...base, selectedIndex: 2, name: rows[0][0] });
    // Each key moves the current row further down, scrolling the table.
    let index = 2;
    for (const key of ['PageDown', 'PageDown', 'ArrowDown', 'End']) {
      await page.keyboard.press(key);
      const now = await state(page);
      assert.ok(now.selectedIndex > index, `${key}: ${now.selectedIndex} after ${index}`);
      index = now.selectedIndex;
      assert.deepEqual(now, { ...base, selectedIndex: index, name: rows[index - 2][0] }, key);
    }
    assert.equal(index, rows.length + 1);
    // A sort keeps the current officer, wherever the sort puts it.
    await page.locator('#officers thead th').nth(9).getByRole('button').click();
    const sorted = listExport(FULL, [9]).rows;
    const after = await state(page);
    assert.equal(after.name, rows[rows.length - 1][0]);
    assert.equal(sorted[after.selectedIndex - 2][0], after.name);
    assert.deepEqual(after.sorted, [[9, 'descending']]);
    assert.equal(after.selected, 1);
  });

  // The processor slowed 4× as on a low-end laptop; each key is pressed the
  // moment the new list's first row has the focus.
  const jumps = [
    { name: 'End reaches the last officer', keys: ['End'], last: true },
    { name: 'Ctrl+End reaches the last officer', keys: ['Control+End'], last: true },
    { name: 'End, then Home, comes back to the first', keys: ['End', 'Home'], last: false },
    { name: 'Ctrl+End, then Ctrl+Home, comes back to the first', keys: ['Control+End', 'Control+Home'], last: false },
  ];
  for (const { name, keys, last } of jumps) {
    test(`just after a load, throttled 4×: ${name}, and Enter opens its card`, skipIn({
      firefox: 'slowing the processor is a DevTools protocol feature of Chromium',
      webkit: 'slowing the processor is a DevTools protocol feature of Chromium',
    }), async () => {
      const page = await pageWithSlot('Saveda02.s6');
      const cdp = await page.context().newCDPSession(page);
      await cdp.send('Emulation.setCPUThrottlingRate', { rate: 4 });
      const rows = listExport(FULL).rows;
      try {
        await page.keyboard.press('Control+O');
        await pickSlot(page, FULL);
        for (const key of keys) await page.keyboard.press(key);
        const expected = last ? rows.length - 1 : 0;
        const now = await state(page);
        assert.deepEqual([now.selectedIndex, now.name, now.focused], [expected + 2, rows[expected][0], true]);
        await page.keyboard.press('Enter');
        await dialog(page, '장수정보').waitFor();
        assert.equal((await readCard(page)).NameTitle.startsWith(rows[expected][0]), true);
        await page.keyboard.press('Escape');
        await dialog(page, '장수정보').waitFor({ state: 'hidden' });
        assert.deepEqual((await readList(page)).rows, rows);
      } finally {
        await cdp.send('Emulation.setCPUThrottlingRate', { rate: 1 });
      }
    });
  }

  test('the filter reaches an officer far down the list, and Enter opens that officer\'s card', async () => {
    const page = await pageWithSlot(FULL);
    const rows = listExport(FULL).rows;
    // The name of a row near the end that no other row has.
    const target = rows.slice().reverse().find((cells) => cells[0] && rows.filter((other) => other[0] === cells[0]).length === 1);
    assert.ok(rows.indexOf(target) > rows.length - 20, `${rows.indexOf(target)} of ${rows.length}`);
    await page.keyboard.press('Control+F');
    await page.keyboard.type(target[0]);
    const shown = (await readList(page)).rows;
    assert.ok(shown.some((cells) => cells[0] === target[0]), target[0]);
    assert.deepEqual(shown, rows.filter((cells) => cells.slice(0, 4).some((c) => c.includes(target[0]))));
    await page.keyboard.press('Enter');  // to the list: its first row
    const at = shown.findIndex((cells) => cells[0] === target[0]);
    for (let k = 0; k < at; ++k) await page.keyboard.press('ArrowDown');
    assert.equal((await state(page)).name, target[0]);
    await page.keyboard.press('Enter');
    await dialog(page, '장수정보').waitFor();
    assert.equal((await readCard(page)).NameTitle.startsWith(target[0]), true);
  });
});

describe('filter', () => {
  // The two questions of the filter's help, with the rule each states, applied
  // to the export's rows: a word is looked for inside 성명, 자, 꿈 and 소재;
  // 최고무력 is the column of the maximum 무력.
  const questions = [
    { name: 'a word alone', text: '양양', passes: (cells) => cells.slice(0, 4).some((c) => c.includes('양양')) },
    { name: 'a comparison of a maximum ability', text: '최고무력>=90', passes: (cells) => Number(cells[15]) >= 90 },
  ];
  const FULL = 'Saveda10.s6';
  const readShown = async (page) => (await readList(page)).rows;
  const count = (page) => page.locator('#count').textContent();
  // Typed with real keys, after Ctrl+F.
  async function typeFilter(page, text) {
    await page.keyboard.press('Control+F');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'filter');
    await page.keyboard.type(text);
  }

  for (const { name, text, passes } of questions) {
    test(`${name} (${text}) shows the rows the rule picks, in the list's order`, async () => {
      const page = await pageWithSlot(FULL);
      const all = listExport(FULL).rows;
      const expected = all.filter(passes);
      assert.ok(expected.length > 0 && expected.length < all.length, `${expected.length} of ${all.length}`);
      await typeFilter(page, text);
      assert.deepEqual(await readShown(page), expected);
      assert.equal(await count(page), `${expected.length} / ${all.length}명`);
      // A new load keeps the filter.
      await reloadList(page);
      assert.deepEqual(await readShown(page), expected);
      // Cleared, every officer is back in the list's order.
      await page.keyboard.press('Control+F');
      await page.keyboard.press('Escape');
      assert.deepEqual((await readList(page)).rows, all);
      assert.equal(await count(page), `${all.length} / ${all.length}명`);
    });
  }

  test('a line that is not a filter shows every row, is marked and says why', async () => {
    const page = await pageWithSlot(FULL);
    const all = listExport(FULL).rows;
    await typeFilter(page, '최고무력>');
    const field = page.getByRole('textbox', { name: '장수 거르기' });
    assert.equal(await field.getAttribute('aria-invalid'), 'true');
    const reason = await page.evaluate(() =>
      document.getElementById(document.getElementById('filter').getAttribute('aria-describedby')).textContent);
    assert.match(reason, /'최고무력>'/);
    assert.equal(await page.locator('#status').textContent(), reason);
    assert.ok((await field.getAttribute('title')).startsWith(`${reason}\n\n`));
    assert.deepEqual(await readShown(page), all);
    assert.equal(await count(page), `${all.length} / ${all.length}명`);
    // Mended, the mark and the message go.
    await page.keyboard.type('=90');
    assert.equal(await field.getAttribute('aria-invalid'), null);
    assert.equal(await field.getAttribute('aria-describedby'), null);
    assert.notEqual(await page.locator('#status').textContent(), reason);
    assert.deepEqual(await readShown(page), all.filter((cells) => Number(cells[15]) >= 90));
  });

  test('Escape clears the line, then goes back to the list; Escape in the list clears it too', async () => {
    const page = await pageWithSlot(FULL);
    const all = listExport(FULL).rows;
    const focused = () => page.evaluate(() => document.activeElement.closest('#rows tr')?.cells[0].textContent ?? document.activeElement.id);
    const expected = all.filter(questions[0].passes);
    await typeFilter(page, '양양');
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#filter').inputValue(), '');
    assert.equal(await readShown(page).then((rows) => rows.length), all.length);
    assert.equal(await focused(), 'filter');
    // The row that was current while filtering stays current.
    await page.keyboard.press('Escape');
    assert.equal(await focused(), expected[0][0]);

    await typeFilter(page, '양양');
    await page.keyboard.press('Enter');  // to the list: the first row shown
    assert.equal(await focused(), expected[0][0]);
    await page.keyboard.press('ArrowDown');
    assert.equal(await focused(), expected[1][0]);
    await page.keyboard.press('Escape');
    assert.equal(await page.locator('#filter').inputValue(), '');
    assert.equal(await count(page), `${all.length} / ${all.length}명`);
    assert.equal(await focused(), expected[1][0]);
  });

  test('a header click sorts every officer and shows those that pass, in the core\'s order', skipIn({
    webkit: 'too slow through WebKitWebDriver; the order is the core\'s, the other engines check it',
  }), async () => {
    const page = await pageWithSlot(FULL);
    const { passes, text } = questions[1];
    await typeFilter(page, text);
    for (const clicks of [[9], [9, 0], [9, 0, 23]]) {
      await page.locator('#officers thead th').nth(clicks[clicks.length - 1]).getByRole('button').click();
      const sorted = listExport(FULL, clicks).rows;
      assert.deepEqual(await readShown(page), sorted.filter(passes), clicks.join(','));
    }
    // Every officer was sorted: cleared, the filter shows them all in that order.
    await page.keyboard.press('Control+F');
    await page.keyboard.press('Escape');
    assert.deepEqual((await readList(page)).rows, listExport(FULL, [9, 0, 23]).rows);
  });

  test('Enter on a filtered row opens that officer\'s card', async () => {
    const page = await pageWithSlot('Saveda04.s6');
    await typeFilter(page, '조운');
    const shown = await readShown(page);
    assert.equal(shown.length, 2);  // the third 조운 is dead and not in the list
    await page.keyboard.press('ArrowDown');  // to the list
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('Enter');
    await dialog(page, '장수정보').waitFor();
    const card = await readCard(page);
    const cells = shown[1];
    assert.equal(card.NameTitle, cells[1] ? `${cells[0]}(${cells[1]})` : cells[0]);
    assert.deepEqual([card.Place, card.Age, card.MaxAbility2], [cells[3], cells[4], cells[15]]);
  });

  test('the help button shows the syntax that the tooltip gives', async () => {
    const page = await pageWithSlot('Saveda01.s6');
    await page.getByRole('button', { name: '거르기 도움말' }).click();
    const help = dialog(page, '장수 거르기');
    await help.waitFor();
    assert.match(await help.textContent(), /최고무력>=90/);
    assert.equal(await page.locator('#filter').getAttribute('title'), await page.locator('#filter-help-text').textContent());
    await page.keyboard.press('Escape');
    await help.waitFor({ state: 'hidden' });
  });
});

describe('search', () => {
  const found = [
    { name: 'two listed and one dead officer of one name', entry: '조운', count: 3 },
    { name: 'a name with an extended syllable', entry: '똠방각', count: 1 },
  ];
  for (const { name, entry, count } of found) test(`${name}: every match in turn, equal to the export's cards`, async () => {
    const page = await pageWithSlot('Saveda04.s6');
    const expected = exportJson('--find', entry, join(saves.game, 'Saveda04.s6')).cards;
    assert.equal(expected.length, count);
    await page.keyboard.press('Control+S');
    await page.keyboard.type(entry);
    await page.keyboard.press('Enter');
    for (let k = 0; k < expected.length; ++k) {
      await dialog(page, '장수정보').waitFor();
      assert.deepEqual(await readCard(page), expected[k], `card ${k + 1}`);
      assert.equal(await page.locator('#card-count').textContent(), count > 1 ? `${k + 1} / ${count}` : '');
      await page.keyboard.press('Escape');
    }
    assert.equal(await page.locator('dialog[open]').count(), 0);
  });

  const notFound = [
    { name: 'a name nobody has', entry: '아무개' },
    { name: 'a name with no code page 949 form', entry: 'Ω😀' },
    { name: 'a name longer than any stored one', entry: '가나다라마바사' },
  ];
  for (const { name, entry } of notFound) {
    test(`${name}: the not-found message`, async () => {
      const page = await pageWithSlot('Saveda01.s6');
      await page.locator('#cmd-search').click();
      await dialog(page, '장수찾기').getByRole('textbox', { name: '찾을 장수이름' }).fill(entry);
      await dialog(page, '장수찾기').getByRole('button', { name: '실 행' }).click();
      const message = page.getByRole('alertdialog', { name: 'Velo 장수 탐색기' });
      await message.waitFor();
      assert.equal(await page.locator('#message-text').textContent(), `${entry}은(는) 존재하지 않습니다.`);
      await page.keyboard.press('Enter');
      assert.equal(await message.isVisible(), false);
    });
  }
});

describe('reference dialogs', () => {
  test('the treasure catalog equals the export', async () => {
    const page = await pageWithSlot('Saveda04.s6');
    await page.keyboard.press('Control+I');
    const catalog = dialog(page, '보물도감');
    await catalog.waitFor();
    const shown = await page.evaluate(() => ({
      columns: Array.from(document.querySelectorAll('#treasures thead th'), (th) => th.textContent),
      rows: Array.from(document.querySelector('#treasures').tBodies[0].rows, (tr) => Array.from(tr.cells, (td) => td.textContent)),
    }));
    assert.deepEqual(shown, exportJson('--treasures', join(saves.game, 'Saveda04.s6')));
  });

  test('the quiz answers equal the export for every question, chosen with the keyboard', async () => {
    const page = await openPage(browser);
    const expected = exportJson('--quiz').rows;
    // Firefox keeps Ctrl+Q for itself (it quits): there the second key opens the quiz.
    await page.keyboard.press(engine === 'firefox' ? 'Alt+Q' : 'Control+Q');
    const quiz = dialog(page, '질문 / 답');
    await quiz.waitFor();
    const select = quiz.getByRole('combobox', { name: '질문' });
    assert.equal(await page.locator('#quiz-answer-0').textContent(), '');
    for (let q = 0; q < expected.length; ++q) {
      await select.press('ArrowDown');
      const shown = await page.evaluate(() => [
        document.querySelector('#quiz-question').selectedOptions[0].textContent,
        ...[0, 1, 2].map((k) => document.getElementById(`quiz-answer-${k}`).textContent)]);
      assert.deepEqual(shown, expected[q], `question ${q}`);
    }
  });

  test('About shows the version', async () => {
    const page = await openPage(browser);
    await page.keyboard.press('Control+A');
    const about = dialog(page, 'Ver1104+4에 대하여');
    await about.waitFor();
    assert.match(await about.textContent(), /Velo 장수 탐색기\s*1\.34 \(Ver1104\+4\)/);
  });
});

describe('slots in turn', () => {
  test('next and previous step over missing slots and wrap round; reload reads the file again', async () => {
    const page = await pageWithSlot('Saveda08.s6');
    const title = () => page.title();
    await page.keyboard.press('Alt+N');
    await page.waitForFunction(() => document.title.startsWith('Saveda10('));
    await page.locator('#cmd-next').click();
    await page.waitForFunction(() => document.title.startsWith('Saveda01('));
    await page.keyboard.press('Control+P');
    await page.waitForFunction(() => document.title.startsWith('Saveda10('));
    await page.keyboard.press('Alt+P');
    await page.waitForFunction(() => document.title.startsWith('Saveda08('));
    assert.deepEqual((await readList(page)).rows, listExport('Saveda08.s6').rows);
    assert.match(await title(), /^Saveda08\(/);
  });

  test('reload shows the save as it is on disk now', async () => {
    const page = await openPage(browser);
    // A folder from the browser's folder picker whose slot 1 changes after loading.
    const first = readFileSync(join(saves.game, 'Saveda01.s6')).toString('base64');
    const second = readFileSync(join(saves.game, 'Saveda02.s6')).toString('base64');
    await installFolder(page, { 'Saveda01.s6': first });
    await page.locator('#pick-folder').click();
    await pickSlot(page, 'Saveda01.s6');
    assert.deepEqual((await readList(page)).rows, listExport('Saveda01.s6').rows);
    await page.evaluate((bytes) => window.testFolder.set('Saveda01.s6', bytes), second);
    await page.keyboard.press('Control+R');
    await page.waitForFunction(() => document.title.startsWith('Saveda01(194'));
    assert.deepEqual((await readList(page)).rows, listExport('Saveda02.s6').rows);
  });
});

describe('screen readers and the keyboard', () => {
  test('each ability header tells current from maximum; the text shown stays', async () => {
    const page = await openPage(browser);
    const columns = listExport('Saveda01.s6').columns;
    const headers = await page.evaluate(() => Array.from(document.querySelectorAll('#officers thead th'), (th) => ({
      shown: th.textContent, label: th.getAttribute('aria-label'), button: th.querySelector('button').getAttribute('aria-label'),
    })));
    assert.deepEqual(headers.map((h) => h.shown), columns);
    // Where a header's spoken name is not its text: the abilities under
    // each group, the two averages and the name without its blanks.
    const spoken = columns.map((text, k) => {
      if (k === 0) return '성명';
      if (k === 7 || k === 13) return `${text} 평균`;
      if (k >= 8 && k <= 12) return `현재 ${text}`;
      if (k >= 14 && k <= 18) return `최고 ${text}`;
      return null;
    });
    assert.deepEqual(headers.map((h) => h.label), spoken);
    assert.deepEqual(headers.map((h) => h.button), spoken);
    if (engine === 'chromium') {
      // The names as Chromium's accessibility tree computes them.
      for (const name of ['현재 무력', '최고 무력', '현재 매력', '최고 통솔', '현재능력 평균']) {
        assert.equal(await page.getByRole('columnheader', { name, exact: true }).count(), 1, name);
      }
    }
  });

  test('the toolbar is one tab stop; arrow keys move between its commands, each showing its focus', async () => {
    const page = await pageWithSlot('Saveda01.s6');
    const focused = () => page.evaluate(() => {
      const el = document.activeElement;
      return { id: el.id, outline: getComputedStyle(el).outlineStyle };
    });
    const ids = await page.evaluate(() => Array.from(document.querySelectorAll('#commands button'), (b) => b.id));
    assert.equal(ids.length, 11);
    assert.deepEqual(await page.evaluate(() => Array.from(document.querySelectorAll('#commands button'), (b) => b.tabIndex)
      .filter((t) => t === 0).length), 1);
    await page.locator('#cmd-folder').focus();
    const seen = [];
    for (let k = 0; k < ids.length; ++k) {
      const info = await focused();
      assert.notEqual(info.outline, 'none', info.id);
      seen.push(info.id);
      await page.keyboard.press('ArrowRight');
    }
    assert.deepEqual(seen, ids);
    assert.equal((await focused()).id, ids[0]);  // round to the first
    const last = ids.length - 1;
    const moves = [['ArrowLeft', ids[last]], ['Home', ids[0]], ['End', ids[last]], ['ArrowLeft', ids[last - 1]]];
    for (const [key, id] of moves) {
      await page.keyboard.press(key);
      assert.equal((await focused()).id, id, key);
    }
    // Tab leaves the toolbar; Shift+Tab comes back to the command last used.
    await page.keyboard.press('Tab');
    assert.equal((await focused()).id, 'filter');
    await page.keyboard.press('Shift+Tab');
    assert.equal((await focused()).id, ids[last - 1]);
  });

  test('the chooser\'s slots move with arrow keys, over unused ones and round', async () => {
    const page = await openPage(browser);
    await chooseFiles(page, slotPaths());
    await page.waitForFunction(() => document.activeElement?.textContent.startsWith('Saveda01.s6'));
    const focused = () => page.evaluate(() => document.activeElement.querySelector('.file')?.textContent);
    const moves = [['ArrowDown', 'Saveda02.s6'], ['ArrowDown', 'Saveda03.s6'], ['ArrowUp', 'Saveda02.s6'],
      ['End', 'Saveda10.s6'], ['ArrowUp', 'Saveda08.s6'], ['ArrowUp', 'Saveda07.s6'], ['ArrowUp', 'Saveda05.s6'],
      ['Home', 'Saveda01.s6'], ['ArrowUp', 'Saveda10.s6'], ['ArrowDown', 'Saveda01.s6']];
    for (const [key, file] of moves) {
      await page.keyboard.press(key);
      assert.equal(await focused(), file, key);
    }
  });

  test('the current row, and only it, carries aria-selected', async () => {
    const page = await pageWithSlot('Saveda04.s6');
    // The row's place in the whole list: aria-rowindex, the header row being 1.
    const selected = () => page.evaluate(() => {
      const rows = Array.from(document.querySelectorAll('#rows tr[aria-selected="true"]'));
      return { count: rows.length, isFocused: rows[0] === document.activeElement, row: Number(rows[0]?.getAttribute('aria-rowindex')) - 1 };
    });
    assert.deepEqual(await selected(), { count: 1, isFocused: true, row: 1 });
    await page.keyboard.press('ArrowDown');
    await page.keyboard.press('ArrowDown');
    assert.deepEqual(await selected(), { count: 1, isFocused: true, row: 3 });
    await page.locator('#rows tr').nth(5).click();
    assert.deepEqual(await selected(), { count: 1, isFocused: true, row: 6 });
    await page.keyboard.press('End');
    const last = listExport('Saveda04.s6').rows.length;
    assert.deepEqual(await selected(), { count: 1, isFocused: true, row: last });
  });
});

describe('keys a browser keeps', () => {
  // Ctrl+N, Ctrl+W and Ctrl+T open or close windows and tabs in every
  // browser, Firefox quits on Ctrl+Q and Ctrl+D makes a bookmark: a command
  // on such a key has an Alt key too, named in its tooltip and its aria-keyshortcuts.
  const KEPT = ['Control+N', 'Control+W', 'Control+T', 'Control+Q', 'Control+D'];
  test('every command on a kept key has an Alt key in its tooltip', async () => {
    const page = await openPage(browser);
    const commands = await page.evaluate(() => Array.from(document.querySelectorAll('[aria-keyshortcuts]'),
      (el) => ({ id: el.id, keys: el.getAttribute('aria-keyshortcuts').split(' '), title: el.title })));
    const onKeptKeys = commands.filter((c) => c.keys.some((k) => KEPT.includes(k)));
    assert.deepEqual(onKeptKeys.map((c) => c.id), ['cmd-next', 'cmd-quiz', 'cmd-changes']);
    for (const { id, keys, title } of commands) {
      const alt = keys.filter((k) => k.startsWith('Alt+'));
      if (keys.some((k) => KEPT.includes(k))) assert.equal(alt.length, 1, id);
      for (const key of alt) assert.ok(title.includes(key), `${id}: ${title}`);
    }
  });

  test('Alt+N, Alt+P and Alt+Q run their commands', async () => {
    const page = await pageWithSlot('Saveda01.s6');
    await page.keyboard.press('Alt+N');
    await page.waitForFunction(() => document.title.startsWith('Saveda02('));
    await page.keyboard.press('Alt+P');
    await page.waitForFunction(() => document.title.startsWith('Saveda01('));
    await page.keyboard.press('Alt+Q');
    await dialog(page, '질문 / 답').waitFor();
  });
});

describe('the core\'s texts', () => {
  // Before the core has started, the page's first frame shows the page's own
  // copy of a few of the core's texts (the title, the filter line, the follow
  // switch, the empty list with its button, what the count is); once it has,
  // the core's. A copy that differs would change the words as the page starts.
  test('the first frame\'s copies in the page\'s HTML are the core\'s texts, and stay as shown', async () => {
    const page = await openPage(browser);
    const template = readFileSync(new URL('../../web/index.html', import.meta.url), 'utf8');
    const { copies, shown, core } = await page.evaluate(async (html) => {
      const texts = (await CoreLoader.create()).pageTexts();
      const read = (doc) => {
        const $ = (id) => doc.getElementById(id);
        const follow = $('follow-newest').parentElement;
        return {
          title: doc.title,
          heading: $('title').textContent,
          filterName: $('filter').getAttribute('aria-label'),
          filterPlaceholder: $('filter').getAttribute('placeholder'),
          follow: follow.lastChild.textContent.trim(),
          followPrompt: follow.title,
          officerList: $('officers').getAttribute('aria-label'),
          noSaveOpen: $('no-save-hint').textContent,
          chooseFolder: $('pick-folder').textContent,
          shownCount: $('count').title,
        };
      };
      return {
        copies: read(new DOMParser().parseFromString(html, 'text/html')),
        shown: read(document),
        core: {
          title: texts.startTitle,
          heading: texts.startTitle,
          filterName: texts.filterName,
          filterPlaceholder: texts.filterPlaceholder,
          follow: texts.follow.label,
          followPrompt: PageTexts.followPrompt(texts.follow.prompt),
          officerList: texts.officerList,
          noSaveOpen: texts.noSaveOpen,
          chooseFolder: texts.chooseFolder,
          shownCount: texts.shownCount,
        },
      };
    }, template);
    assert.deepEqual(copies, core);
    assert.deepEqual(shown, core);
    assert.deepEqual(core, {
      title: 'Velo 장수탐색기 - Ver1104+4',
      heading: 'Velo 장수탐색기 - Ver1104+4',
      filterName: '장수 거르기',
      filterPlaceholder: '거르기 (Ctrl+F): 양양, 최고무력>=90',
      follow: '새 세이브 따라가기',
      followPrompt: '게임 폴더를 골랐을 때, 게임이 다른 슬롯에 저장하면 그 화일을 연다.',
      officerList: '장수 목록',
      noSaveOpen: '세이브화일이 열려 있지 않습니다 — 열기 (Ctrl+O)',
      chooseFolder: '게임 폴더 선택…',
      shownCount: '보이는 장수 수',
    });
  });

  // The dialogs' words come from the core as the page starts: none is left
  // without its caption or its buttons' texts.
  test('every dialog has its caption and its close button, and the fixed texts of find and About', async () => {
    const page = await openPage(browser);
    const shown = await page.evaluate(() => {
      const caption = (id) => document.getElementById(`${id}-caption`).textContent;
      const closes = Array.from(document.querySelectorAll('dialog button[value="close"]'), (b) => b.textContent);
      const $ = (id) => document.getElementById(id);
      return {
        captions: ['chooser', 'card', 'search', 'quiz', 'catalog', 'about', 'filter-help', 'changes'].map(caption),
        closes: [...new Set(closes)],
        search: [$('search-name-label').textContent, $('search-name').getAttribute('aria-label'), $('search-run').textContent],
        catalog: $('treasures').getAttribute('aria-label'),
        about: ['about-release', 'about-usage-title', 'about-usage', 'about-original'].map((id) => $(id).textContent),
      };
    });
    assert.deepEqual(shown, {
      captions: ['화일 읽기', '장수정보', '장수찾기', '질문 / 답', '보물도감', 'Ver1104+4에 대하여', '장수 거르기', '바뀐 장수'],
      closes: ['닫기'],
      search: ['찾을 장수이름', '찾을 장수이름', '실  행'],
      catalog: '보물 목록',
      about: ['Ver1104+4', '사용방법', '게임중 저장을 하고, 저장된 화일을 찾아서 불러오고, 맘에드는 장수를 싹쓸이 한다.',
        'Original Version : Ver1.34'],
    });
  });
});

describe('no save open', () => {
  const hint = '세이브화일이 열려 있지 않습니다 — 열기 (Ctrl+O)';
  // The hint as shown and as the list's description, and the count.
  const state = (page) => page.evaluate(() => {
    const table = document.getElementById('officers');
    const described = table.getAttribute('aria-describedby');
    const start = document.getElementById('start');
    return {
      shown: start.getClientRects().length > 0,
      description: described ? document.getElementById(described).textContent : null,
      inTable: table.contains(start),
      rows: table.tBodies[0].rows.length,
      count: document.getElementById('count').textContent,
    };
  });
  const noSave = { shown: true, description: hint, inTable: false, rows: 0, count: '0 / 0명' };

  test('the empty list offers the pickers; a load hides it, a failed open with no save brings it back', async () => {
    const page = await openPage(browser);
    assert.deepEqual(await state(page), noSave);
    // Its buttons are real buttons of the page.
    assert.equal(await page.getByRole('button', { name: '게임 폴더 선택…' }).count(), 1);
    assert.equal(await page.locator('#start input[type="file"]#pick-files').count(), 1);
    const bytes = readFileSync(join(saves.game, 'Saveda01.s6')).toString('base64');
    await installFolder(page, { 'Saveda01.s6': bytes, 'Saveda02.s6': bytes });
    await page.locator('#pick-folder').click();
    await pickSlot(page, 'Saveda01.s6');
    const loaded = await state(page);
    assert.deepEqual([loaded.shown, loaded.description], [false, null]);
    assert.ok(loaded.rows > 0);

    // Slot 2 cannot be read once the chooser lists it: the open fails.
    await page.keyboard.press('Control+O');
    const slot2 = dialog(page, '화일 읽기').getByRole('button', { name: /^Saveda02\.s6/ });
    await slot2.waitFor();
    await page.evaluate(() => window.testFolder.breakFile('Saveda02.s6'));
    await slot2.click();
    await dialog(page, '화일 읽기').waitFor({ state: 'hidden' });
    await page.waitForFunction(() => !document.getElementById('start').hidden);
    assert.deepEqual(await state(page), noSave);
  });
});

describe('folder picker', () => {
  // Chromium has the browser's folder picker (showDirectoryPicker); Firefox
  // and WebKitGTK have none, and 게임 폴더 opens the folder input instead.
  test('without a folder picker, 게임 폴더 takes the folder through the file dialog', async () => {
    const page = await openPage(browser);
    const hasPicker = await page.evaluate(() => typeof window.showDirectoryPicker === 'function');
    assert.equal(hasPicker, engine === 'chromium', `${engine}: folder picker`);
    // The file dialog itself is the browser's: the test notes that it opened.
    await page.evaluate(() => {
      delete Object.getPrototypeOf(window).showDirectoryPicker;
      delete window.showDirectoryPicker;
      document.getElementById('pick-folder-input').click = () => { window.folderDialogOpened = true; };
    });
    await page.locator('#pick-folder').click();
    await page.waitForFunction(() => window.folderDialogOpened === true);
    await page.setInputFiles('#pick-folder-input', saves.game);
    await pickSlot(page, 'Saveda05.s6');
    assert.deepEqual((await readList(page)).rows, listExport('Saveda05.s6').rows);
  });
});

describe('bad and foreign files', () => {
  // Files whose names are not slot names: the message names them, says
  // which names the page reads and how to rename those that were slot files.
  const wrongNames = [
    {
      name: 'a browser download\'s copy and a lower-case name',
      files: ['Saveda01 (1).s6', 'saveda01.s6'],
      advice: ['Saveda01 (1).s6 → Saveda01.s6', 'saveda01.s6 → Saveda01.s6'],
    },
    { name: 'a file of another kind', files: ['notes.txt'], advice: ['게임이 저장한 이름(예: Saveda01.s6)으로 바꾸고'] },
  ];
  for (const { name, files, advice } of wrongNames) {
    test(`files that are no slot files: ${name}`, async () => {
      copyFileSync(join(saves.game, 'Saveda01.s6'), join(saves.foreign, 'Saveda01 (1).s6'));
      const page = await openPage(browser);
      await chooseFiles(page, files.map((file) => join(saves.foreign, file)));
      const message = page.getByRole('alertdialog', { name: 'Velo 장수 탐색기' });
      await message.waitFor();
      const text = await page.locator('#message-text').textContent();
      assert.ok(text.includes('Saveda01.s6 … Saveda10.s6'), text);
      for (const file of files) assert.ok(text.split('\n')[0].includes(file), text);
      for (const line of advice) assert.ok(text.includes(line), text);
      await page.keyboard.press('Enter');
      assert.equal(await dialog(page, '화일 읽기').isVisible(), false);
    });
  }

  test('an empty slot file is listed, loads as an empty list and the status bar says so', async () => {
    const page = await openPage(browser);
    const idle = await page.locator('#status').textContent();
    await chooseFiles(page, slotPaths());
    await pickSlot(page, 'Saveda07.s6');
    assert.deepEqual(await readList(page), listExport('Saveda07.s6'));
    assert.equal((await readList(page)).rows.length, 0);
    // An empty file is also a save cut short.
    assert.equal(await page.locator('#status').textContent(),
      '이 세이브화일에는 장수가 없습니다. 세이브화일이 완전하지 않습니다 (540,126 바이트 중 0 바이트).');
    assert.match(await page.title(), / \[불완전\]$/);
    assert.equal(await page.locator('#count').textContent(), '0 / 0명');
    // A save with officers brings the idle prompt back.
    await page.keyboard.press('Alt+N');
    await page.waitForFunction(() => document.title.startsWith('Saveda08('));
    assert.equal(await page.locator('#status').textContent(), idle);
  });

  test('an unreadable slot is unused; one that becomes unreadable gives the search and catalog messages', async () => {
    const page = await openPage(browser);
    const bytes = readFileSync(join(saves.game, 'Saveda04.s6')).toString('base64');
    await installFolder(page, { 'Saveda03.s6': bytes, 'Saveda04.s6': bytes });
    await page.evaluate(() => window.testFolder.breakFile('Saveda03.s6'));
    await page.locator('#cmd-folder').click();
    const slot3 = dialog(page, '화일 읽기').getByRole('button', { name: /^Saveda03\.s6/ });
    assert.equal(await slot3.isDisabled(), true);
    assert.equal(await slot3.locator('.description').textContent(), '미사용');
    await pickSlot(page, 'Saveda04.s6');
    await page.evaluate(() => window.testFolder.breakFile('Saveda04.s6'));

    const message = page.getByRole('alertdialog', { name: 'Velo 장수 탐색기' });
    await page.keyboard.press('Control+S');
    await page.keyboard.type('조운');
    await page.keyboard.press('Enter');
    await message.waitFor();
    assert.equal(await page.locator('#message-text').textContent(), '화일을 읽을수가 없습니다.');
    await page.keyboard.press('Enter');

    await page.keyboard.press('Control+I');
    await message.waitFor();
    assert.equal(await page.locator('#message-text').textContent(), '자료를 읽을수가 없습니다.');
    await page.keyboard.press('Enter');
    await dialog(page, '보물도감').waitFor();
    assert.equal(await page.locator('#treasures th').count(), 0);
    await page.keyboard.press('Escape');

    // Reload of a file that cannot be read changes nothing.
    const before = await readList(page);
    await page.keyboard.press('Control+R');
    assert.deepEqual(await readList(page), before);
    assert.deepEqual(await pageErrors(page), []);
  });

  test('dropped slot files are taken like picked ones', async () => {
    const page = await openPage(browser);
    const bytes = readFileSync(join(saves.game, 'Saveda05.s6')).toString('base64');
    await page.evaluate((base64) => {
      const data = new DataTransfer();
      data.items.add(new File([Uint8Array.from(atob(base64), (c) => c.charCodeAt(0))], 'Saveda05.s6'));
      data.items.add(new File(['x'], 'readme.txt'));
      for (const type of ['dragover', 'drop']) {
        document.body.dispatchEvent(new DragEvent(type, { dataTransfer: data, bubbles: true, cancelable: true }));
      }
    }, bytes);
    await pickSlot(page, 'Saveda05.s6');
    assert.deepEqual((await readList(page)).rows, listExport('Saveda05.s6').rows);
  });
});

describe('comfort', () => {
  test('narrow screen: the list scrolls inside its box and the header row stays in view', async () => {
    const page = await pageWithSlot('Saveda10.s6', { viewport: { width: 360, height: 640 } });
    const layout = await page.evaluate(async () => {
      const wrap = document.getElementById('list-wrap');
      wrap.scrollTop = 2000;
      await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
      const head = document.querySelector('#officers thead th').getBoundingClientRect();
      return {
        pageScrollsSideways: document.documentElement.scrollWidth > window.innerWidth,
        listScrollsSideways: wrap.scrollWidth > wrap.clientWidth,
        headerAtTop: Math.abs(head.top - wrap.getBoundingClientRect().top) < 1,
      };
    });
    assert.deepEqual(layout, { pageScrollsSideways: false, listScrollsSideways: true, headerAtTop: true });
  });

  test('the system\'s dark colours', skipIn({
    firefox: 'puppeteer cannot switch Firefox ESR to dark colours for one page',
    webkit: 'WebDriver cannot switch WebKitGTK to dark colours',
  }), async () => {
    const page = await openPage(browser, { colorScheme: 'dark' });
    const [background, text] = await page.evaluate(() => {
      const style = getComputedStyle(document.body);
      return [style.backgroundColor, style.color];
    });
    const lightness = (rgb) => rgb.match(/\d+/g).slice(0, 3).map(Number).reduce((a, b) => a + b, 0) / 3;
    assert.ok(lightness(background) < 64, background);
    assert.ok(lightness(text) > 192, text);
  });

  // Each dialog at 360 px: no sideways scrolling inside it.
  const fits = (page, id) => page.evaluate((dialogId) => {
    const d = document.getElementById(dialogId);
    return { id: dialogId, open: d.open, fits: d.scrollWidth <= d.clientWidth, widths: [d.scrollWidth, d.clientWidth] };
  }, id);
  const fitting = (id) => ({ id, open: true, fits: true });
  const brief = ({ id, open, fits: ok }) => ({ id, open, fits: ok });

  test('360 px wide: every dialog fits, the chooser\'s texts fit their buttons, the name column stays', skipIn({
    webkit: 'MiniBrowser\'s window is never narrower than about 450 px',
  }), async () => {
    const page = await openPage(browser, { viewport: { width: 360, height: 640 } });
    assert.equal(await page.evaluate(() => window.innerWidth), 360);
    await chooseFiles(page, slotPaths());
    await dialog(page, '화일 읽기').waitFor();
    assert.deepEqual(brief(await fits(page, 'chooser')), fitting('chooser'));
    const overflowing = await page.evaluate(() => Array.from(document.querySelectorAll('#slots button'))
      .filter((b) => b.scrollWidth > b.clientWidth).map((b) => b.textContent));
    assert.deepEqual(overflowing, []);
    await pickSlot(page, 'Saveda04.s6');

    // The name cell keeps its place while the list scrolls sideways.
    const names = await page.evaluate(async () => {
      const wrap = document.getElementById('list-wrap');
      const cell = () => document.querySelector('#rows tr td').getBoundingClientRect().left;
      const head = () => document.querySelector('#officers thead th').getBoundingClientRect().left;
      const before = [cell(), head()];
      wrap.scrollLeft = 400;
      await new Promise((ok) => requestAnimationFrame(() => requestAnimationFrame(ok)));
      return { scrolled: wrap.scrollLeft > 0, cellMoved: Math.abs(cell() - before[0]) > 1, headMoved: Math.abs(head() - before[1]) > 1 };
    });
    assert.deepEqual(names, { scrolled: true, cellMoved: false, headMoved: false });

    const steps = [
      { id: 'card', open: () => page.keyboard.press('Enter') },
      { id: 'quiz', open: () => page.keyboard.press('Alt+Q') },
      { id: 'catalog', open: () => page.keyboard.press('Control+I') },
      { id: 'search', open: () => page.keyboard.press('Control+S') },
      { id: 'about', open: () => page.keyboard.press('Control+A') },
      { id: 'filter-help', open: () => page.locator('#filter-help-button').click() },
    ];
    for (const { id, open } of steps) {
      await page.locator('#rows tr').first().focus();
      await open();
      await page.locator(`#${id}`).waitFor();
      if (id === 'quiz') {
        // Every question in turn, with its answers.
        const widest = await page.evaluate(() => {
          const select = document.getElementById('quiz-question');
          const dialogEl = document.getElementById('quiz');
          let most = 0;
          for (let k = 1; k < select.options.length; ++k) {
            select.selectedIndex = k;
            select.dispatchEvent(new Event('change'));
            most = Math.max(most, dialogEl.scrollWidth - dialogEl.clientWidth);
          }
          return most;
        });
        assert.equal(widest <= 0, true, `quiz: ${widest} px too wide`);
      }
      assert.deepEqual(brief(await fits(page, id)), fitting(id), JSON.stringify(await fits(page, id)));
      await page.keyboard.press('Escape');
      await page.locator(`#${id}`).waitFor({ state: 'hidden' });
    }
    // A long message: the not-found message of a long name.
    await page.keyboard.press('Control+S');
    await page.keyboard.type('가나다라마바사아자차카타파하가나다라마바사');
    await page.keyboard.press('Enter');
    await page.locator('#message').waitFor();
    assert.deepEqual(brief(await fits(page, 'message')), fitting('message'));
  });

});
