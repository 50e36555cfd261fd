// The page: picks the game folder's slot files, hands their bytes to the core
// and shows what the core computes. No text of the list, the cards, the
// catalog or the quiz is made here; this script only places them.
'use strict';

(async () => {
  const coreModule = await CoreLoader.load();
  const core = new coreModule.PageSession();
  // The core's texts and rules that the page's parts show as they are.
  const texts = coreModule.pageTexts();
  const msg = texts.messages;
  const $ = (id) => document.getElementById(id);

  const titleEl = $('title');
  const statusEl = $('status');
  const listWrap = $('list-wrap');
  const rowsEl = $('rows');
  const filterEl = $('filter');
  const countEl = $('count');
  const headersEl = $('headers');
  const marks = ChangeMarks.create();
  const watched = WatchMarks.create(core, texts.watchedMark);

  function setTitle(text) {
    titleEl.textContent = text;
    document.title = text;
  }

  // The texts of the page's first frame, which the page holds a copy of
  // because the core comes later, are the core's from here on (a test keeps
  // the copies the same as the core's).
  setTitle(texts.startTitle);
  filterEl.setAttribute('aria-label', texts.filterName);
  filterEl.placeholder = texts.filterPlaceholder;
  const followLabel = $('follow-newest').parentElement;
  followLabel.title = PageTexts.followPrompt(texts.follow.prompt);
  followLabel.lastChild.textContent = ` ${texts.follow.label}`;
  $('officers').setAttribute('aria-label', texts.officerList);
  $('no-save-hint').textContent = texts.noSaveOpen;
  $('pick-folder').textContent = texts.chooseFolder;
  countEl.title = texts.shownCount;
  statusEl.textContent = msg.idle;
  countEl.textContent = texts.emptyCount;

  // The parts of the page, each given what it uses: the dialogs, the slot
  // files, the save shown and the commands. Commands run one after the
  // other on one queue; the officer list and its filter follow below.
  const queue = Commands.queue((error) => { statusEl.textContent = String(error); });
  const dialogs = Dialogs.create({ core, msg, texts, $ });
  const files = SlotFiles.create({
    core, msg, texts, $, dialogs, queue,
    watch: { start: () => shown.watch.start(), stop: () => shown.watch.stop() },
    open: () => shown.open(),
    reload: () => shown.reload(),
  });
  const runDialog = dialogs.run;
  const anyDialogOpen = dialogs.anyOpen;
  const openCard = (row) => dialogs.openCard(row);


  // ---------------------------------------------------------------- list

  const headers = core.columnHeaders();
  // What a screen reader says for a header where it is not the text shown
  // (the core's rule: 현재 무력 and 최고 무력, 현재능력 평균, 성명).
  const spokenHeader = (column) => (texts.spokenHeaders[column] !== headers[column] ? texts.spokenHeaders[column] : null);
  headers.forEach((text, column) => {
    const th = document.createElement('th');
    th.scope = 'col';
    const button = document.createElement('button');
    button.type = 'button';
    button.className = 'sort';
    button.textContent = text;
    const spoken = spokenHeader(column);
    if (spoken) {
      th.setAttribute('aria-label', spoken);
      button.setAttribute('aria-label', spoken);
    }
    button.addEventListener('click', () => sortBy(column));
    th.appendChild(button);
    headersEl.appendChild(th);
  });

  function resetSortMarks() {
    for (const th of headersEl.children) th.removeAttribute('aria-sort');
  }

  // The list: a table of the rows in view (ListView), filled with the
  // core's texts. Sorting and filtering change what the table shows at once,
  // keeping the current officer; the stripes, change tints and watch stars go
  // on each row as it is rendered.
  const tableEl = $('officers');
  tableEl.setAttribute('role', 'grid');
  tableEl.setAttribute('aria-readonly', 'true');
  headersEl.setAttribute('aria-rowindex', '1');
  let records = new Int32Array(0);  // each row's officer record, in the list's order
  // The cell texts of the officers of the save shown, by record: a sort or a
  // filter shows the same texts in another order, so each officer's texts
  // are made once per load, and the rest of a loaded list's are made while
  // the page is idle.
  let rowTexts = new Map();
  let textsLoad = 0;  // counts the loads, so that a later load stops an earlier fill
  function textsOfRow(row) {
    const record = records[row];
    let cells = rowTexts.get(record);
    if (!cells) {
      cells = core.rows(row, row + 1)[0];
      rowTexts.set(record, cells);
    }
    return cells;
  }
  function forgetTexts() {
    rowTexts = new Map();
    const load = ++textsLoad;
    const STEP = 64;
    const fill = (from) => {
      if (load !== textsLoad || from >= records.length) return;
      const to = Math.min(records.length, from + STEP);
      const cells = core.rows(from, to);
      for (let row = from; row < to; ++row) {
        if (!rowTexts.has(records[row])) rowTexts.set(records[row], cells[row - from]);
      }
      setTimeout(fill, 0, to);
    };
    afterNextPaint(() => setTimeout(fill, 0, 0));
  }
  const view = ListView.create({
    wrap: listWrap,
    table: tableEl,
    body: rowsEl,
    textsOf: textsOfRow,
    decorate: () => applyMarks(),
    onActivate: (row) => openCard(row),
  });

  // Runs fn once the next frame has been rendered: rAF callbacks run before
  // the frame's style, layout and paint, a task posted from them after.
  function afterNextPaint(fn) {
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => fn();
      channel.port2.postMessage(null);
    });
  }

  // The moved and appeared officers' rows carry their marks, and the
  // watched officers' rows theirs.
  function applyMarks() {
    marks.apply(rowsEl, records);
    watched.apply(rowsEl);
  }

  // The record of the current row, or -1.
  const currentRecord = () => (view.currentRow >= 0 ? records[view.currentRow] : -1);

  // The core's list as it stands now (a load, a sort, a filter): the table
  // shows its rows that pass the filter, the count follows, and the current
  // row stays on the officer of `keepRecord` while that officer is shown.
  function showList(keepRecord = -1) {
    const focused = view.hasFocus();
    records = core.rowRecords();
    const shown = core.shownRows();
    countEl.textContent = core.countText();
    view.show(shown, keepRecord >= 0 ? records.indexOf(keepRecord) : -1);
    if (focused) view.focusCurrent();
  }

  function sortBy(column) {
    if (!core.isLoaded() && records.length === 0) return;
    const kept = currentRecord();
    const direction = core.sortBy(column);
    resetSortMarks();
    if (direction) headersEl.children[column].setAttribute('aria-sort', direction);
    showList(kept);
  }

  // Escape in the list clears the filter, as in the filter line.
  tableEl.addEventListener('keydown', (event) => {
    if (event.key !== 'Escape' || event.ctrlKey || event.altKey || event.metaKey) return;
    if (filterEl.value === '') return;
    event.preventDefault();
    setFilterText('');
  });

  // ---------------------------------------------------------------- filter

  // The filter line: the core parses it as typed, the list narrows at once.
  // A line that is not a filter shows every row, is marked, and says why
  // (in the status bar, its description and its tooltip).
  const filterHelp = core.filterHelp();
  $('filter-help-text').textContent = filterHelp;
  filterEl.title = filterHelp;
  let filterError = '';
  let statusBeforeError = '';

  function applyFilter() {
    const state = core.setFilter(filterEl.value);
    if (!state.valid) {
      if (!filterError) statusBeforeError = statusEl.textContent;
      filterError = state.error;
      statusEl.textContent = state.error;
      filterEl.setAttribute('aria-invalid', 'true');
      filterEl.setAttribute('aria-describedby', 'status');
      filterEl.title = `${state.error}\n\n${filterHelp}`;
    } else {
      if (filterError && statusEl.textContent === filterError) statusEl.textContent = statusBeforeError;
      filterError = '';
      filterEl.removeAttribute('aria-invalid');
      filterEl.removeAttribute('aria-describedby');
      filterEl.title = filterHelp;
    }
    showList(currentRecord());
  }

  function setFilterText(text) {
    filterEl.value = text;
    applyFilter();
  }

  // Back from the filter line to the list: the row it left, if still shown.
  const leaveFilter = () => view.focusCurrent();

  filterEl.addEventListener('input', applyFilter);
  filterEl.addEventListener('keydown', (event) => {
    if (event.ctrlKey || event.altKey || event.metaKey || event.isComposing) return;
    switch (event.key) {
      case 'Escape':
        // Escape clears the line; on an empty line it goes back to the list.
        if (filterEl.value !== '') setFilterText('');
        else leaveFilter();
        break;
      case 'Enter':
      case 'ArrowDown':
        leaveFilter();
        break;
      default:
        return;
    }
    event.preventDefault();
  });

  function focusFilter() {
    filterEl.focus();
    filterEl.select();
  }

  $('filter-help-button').addEventListener('click', () => {
    if (!anyDialogOpen()) runDialog($('filter-help'), $('filter-help').querySelector('button'));
  });

  // The hint in the empty list while no save is open: the list's description
  // for a screen reader, not a row of it.
  function showNoSave(shown) {
    $('start').hidden = !shown;
    if (shown) tableEl.setAttribute('aria-describedby', 'no-save-hint');
    else tableEl.removeAttribute('aria-describedby');
  }

  // A failed open leaves no save open: the list empties and the hint is back.
  function clearList() {
    records = new Int32Array(0);
    view.show(new Int32Array(0));
    resetSortMarks();
    countEl.textContent = texts.emptyCount;
    showNoSave(true);
  }

  // The status bar says when a save holds no officers and when it is
  // shorter than a whole save; the idle prompt is back with the next save
  // that needs neither. A filter's error stays in front.
  let loadNote = '';
  function showLoadNote(empty, incompleteText) {
    const note = [empty ? PageTexts.noOfficers : '', incompleteText].filter(Boolean).join(' ');
    const wanted = note || msg.idle;
    if (filterError) {
      statusBeforeError = wanted;
    } else if (note || (loadNote && statusEl.textContent === loadNote)) {
      statusEl.textContent = wanted;
    }
    loadNote = note;
  }

  // A load: the new list, the current row on the officer of `keepRecord`
  // while shown (a save the game wrote), else on the first row.
  function showLoad(result, keepRecord = -1) {
    if (result.result === 0) {
      const incomplete = result.size < msg.saveSize;
      setTitle(incomplete ? result.title + msg.incompleteMark : result.title);
      resetSortMarks();
      showNoSave(false);
      forgetTexts();
      showList(keepRecord);
      showLoadNote(records.length === 0, incomplete ? core.incompleteText(result.size) : '');
      // The list is on the screen: the tests wait for this.
      const detail = { name: core.currentFile(), rows: result.rowCount };
      afterNextPaint(() => document.dispatchEvent(new CustomEvent('findvelo-painted', { detail })));
    }
    setLoaded(result.loaded);
  }

  // ---------------------------------------------------------------- the rest

  // The status bar's text, behind a filter's error while there is one.
  function setStatus(text) {
    if (filterError) statusBeforeError = text;
    else statusEl.textContent = text;
  }

  // What the other parts use of the officer list.
  const list = {
    wrap: listWrap, headers: headersEl,
    showLoad, showList, clearList, currentRecord, applyMarks, focusFilter, afterNextPaint, setStatus,
    focusCurrent: () => view.focusCurrent(),
    render: () => view.render(),
  };
  const shown = ShownSave.create({ core, msg, $, files, dialogs, list, marks, watched, queue, setTitle, setLoaded });
  const commands = Commands.create({ core, $, texts, queue, files, dialogs, shown, list, marks, watched });
  function setLoaded(loaded) {
    commands.setLoaded(loaded);
  }


  document.body.dataset.ready = 'true';
})().catch((error) => {
  document.body.dataset.ready = 'failed';
  const status = document.getElementById('status');
  if (status) status.textContent = String(error);
});
