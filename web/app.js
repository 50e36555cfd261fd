// The page: picks the game folder's slot files, hands their bytes to the core
// and shows what the core computes. No text of the list, the cards, the
// catalog or the quiz is made here; this script only places them.
'use strict';

(async () => {
  const core = new (await CoreLoader.load()).PageSession();
  const msg = core.messages();
  const $ = (id) => document.getElementById(id);

  const titleEl = $('title');
  const statusEl = $('status');
  const listWrap = $('list-wrap');
  const rowsEl = $('rows');
  const filterEl = $('filter');
  const countEl = $('count');
  const headersEl = $('headers');
  const commands = {
    folder: $('cmd-folder'), open: $('cmd-open'), prev: $('cmd-prev'), reload: $('cmd-reload'),
    next: $('cmd-next'), search: $('cmd-search'), quiz: $('cmd-quiz'), item: $('cmd-item'), changes: $('cmd-changes'),
    about: $('cmd-about'), watch: $('cmd-watch'),
  };

  // Where the slot files come from: one source per slot file name, each able
  // to give the file as it is on disk now.
  let sources = new Map();
  // A folder picked with the browser's folder picker is listed again for
  // every chooser, as the window's chooser looks at the folder anew.
  let folderHandle = null;
  // Files picked with the file dialog or dropped (not a folder read anew):
  // the browser lets the page read such a file only as it was when picked.
  let picked = false;
  // The shown slot a new pick from the message about a picked file that
  // could not be read again is for.
  let repickFor = null;
  // The file input the files came from (a drop counts as the file dialog's).
  let pickInput = $('pick-files');
  // The bytes of the save shown, the older save of the next comparison; and
  // the last bytes read of each slot file.
  let shownBytes = null;
  const readBytes = new Map();
  const marks = ChangeMarks.create();
  const watched = WatchMarks.create(core);
  // The folder the slot files come from, as far as the page knows it: the
  // picked folder's name, or "picked files"; its watch list is used once a
  // save of it is shown.
  const PICKED_FILES = 'picked files';
  let sourceFolder = null;
  let queue = Promise.resolve();  // see run()
  const SLOT_NAMES = Array.from({ length: 10 }, (_, k) => `Saveda${String(k + 1).padStart(2, '0')}.s6`);
  const DESCRIPTION_END = 68;  // the chooser reads no further into a slot file

  function setTitle(text) {
    titleEl.textContent = text;
    document.title = text;
  }
  setTitle(`${msg.docName} - ${msg.windowTitle}`);
  statusEl.textContent = msg.idle;
  countEl.textContent = '0 / 0명';
  $('about-title').textContent = msg.appTitle;
  $('about-version').textContent = msg.versionText;

  // ---------------------------------------------------------------- dialogs

  // Shows a modal dialog and resolves with its return value when it closes;
  // the focus goes back to where it was.
  function runDialog(dialog, focusTarget) {
    const before = document.activeElement;
    return new Promise((resolve) => {
      dialog.returnValue = '';
      dialog.addEventListener('close', () => {
        if (before && before.isConnected && typeof before.focus === 'function') before.focus();
        resolve(dialog.returnValue);
      }, { once: true });
      dialog.showModal();
      if (focusTarget) focusTarget.focus();
    });
  }

  function showMessage(text) {
    $('message-caption').textContent = msg.appTitle;
    $('message-text').textContent = text;
    return runDialog($('message'), $('message-ok'));
  }

  function anyDialogOpen() {
    return document.querySelector('dialog[open]') !== null;
  }

  // ---------------------------------------------------------------- files

  function isSlotName(name) {
    return core.slotFromFileName(name) > 0;
  }

  // Reads a slot file into the core's folder: all of it, or only as far as
  // the chooser looks. A file that cannot be read is no longer there.
  async function refresh(name, whole) {
    const source = sources.get(name);
    if (!source) {
      core.removeFile(name);
      return false;
    }
    try {
      const file = await source();
      const blob = whole ? file : file.slice(0, DESCRIPTION_END);
      const bytes = new Uint8Array(await blob.arrayBuffer());
      if (whole) readBytes.set(name, bytes);
      return core.putFile(name, bytes);
    } catch {
      if (picked) pickAgain.note(name);
      core.removeFile(name);
      return false;
    }
  }

  // A slot file's bytes as they are now, or null when it cannot be read.
  async function readWhole(name) {
    const source = sources.get(name);
    if (!source) return null;
    try {
      const bytes = new Uint8Array(await (await source()).arrayBuffer());
      readBytes.set(name, bytes);
      return bytes;
    } catch {
      if (picked) pickAgain.note(name);
      return null;
    }
  }

  const pickAgain = PickAgain.create({
    dialog: $('repick'), text: $('repick-text'), button: $('repick-button'), input: () => pickInput, runDialog,
    onPick: () => { repickFor = core.isLoaded() ? core.currentFile() : null; },
  });
  const offerRepick = () => pickAgain.offer();

  async function rescanFolder() {
    if (!folderHandle) return;
    const found = new Map();
    try {
      for await (const entry of folderHandle.values()) {
        if (entry.kind === 'file' && isSlotName(entry.name)) found.set(entry.name, () => entry.getFile());
      }
    } catch {
      // The folder went away or access was withdrawn: no slot is left.
    }
    sources = found;
  }

  // Takes a new set of slot files; files of other names are left out.
  // False when none of them is a slot file.
  function useFiles(files) {
    const found = new Map();
    for (const file of files) {
      const path = file.webkitRelativePath || file.name;
      const topLevel = path.split('/').length <= 2;
      if (topLevel && isSlotName(file.name)) found.set(file.name, async () => file);
    }
    if (found.size === 0) return false;
    const paths = files.map((file) => file.webkitRelativePath || '').filter((path) => path.includes('/'));
    sourceFolder = paths.length ? paths[0].split('/')[0] : PICKED_FILES;
    folderHandle = null;
    watch.stop();
    picked = true;
    pickAgain.clear();
    sources = found;
    core.clearFolder();
    return true;
  }

  // New files given by the picker or a drop: the chooser opens on them, in
  // turn with the commands. When none has a slot file's name, the message
  // names the files and says which names the page reads.
  function afterNewFolder(ok, files) {
    const names = files.map((file) => file.name);
    // Picked anew from the message about a file that could not be read: the
    // shown slot is read again at once.
    const again = ok && repickFor !== null && sources.has(repickFor) && core.isLoaded() && core.currentFile() === repickFor;
    repickFor = null;
    queue = queue.then(() => (again ? reloadCommand()
      : ok ? openCommand() : showMessage(names.length ? PageTexts.notSlotNames(names) : msg.notASave)))
      .catch((error) => { statusEl.textContent = String(error); });
    return queue;
  }

  async function pickFolder() {
    if (typeof window.showDirectoryPicker === 'function') {
      let handle;
      try {
        handle = await window.showDirectoryPicker({ id: 'findvelo-game', mode: 'read' });
      } catch {
        return;  // cancelled
      }
      folderHandle = handle;
      sourceFolder = handle.name;
      picked = false;
      pickAgain.clear();
      sources = new Map();
      core.clearFolder();
      await rescanFolder();
      watch.stop();
      await watch.start();
      await openCommand();
    } else {
      $('pick-folder-input').click();
    }
  }

  for (const id of ['pick-files', 'pick-folder-input']) {
    $(id).addEventListener('change', async (event) => {
      const files = Array.from(event.target.files || []);
      event.target.value = '';
      pickInput = event.target;
      if (files.length) await afterNewFolder(useFiles(files), files);
    });
  }

  // Drag and drop of slot files (or of the folder holding them) anywhere.
  const dropHint = $('drop-hint');
  document.addEventListener('dragover', (event) => {
    if (!event.dataTransfer || !Array.from(event.dataTransfer.types).includes('Files')) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
    dropHint.hidden = false;
  });
  document.addEventListener('dragleave', (event) => {
    if (event.relatedTarget === null) dropHint.hidden = true;
  });
  document.addEventListener('drop', async (event) => {
    event.preventDefault();
    dropHint.hidden = true;
    if (anyDialogOpen() || !event.dataTransfer) return;
    const files = [];
    const folders = [];
    for (const item of Array.from(event.dataTransfer.items || [])) {
      const entry = typeof item.webkitGetAsEntry === 'function' ? item.webkitGetAsEntry() : null;
      if (entry && entry.isDirectory) folders.push(entry);
    }
    for (const file of Array.from(event.dataTransfer.files || [])) files.push(file);
    for (const folder of folders) files.push(...(await filesOfFolder(folder)));
    pickInput = $('pick-files');
    await afterNewFolder(useFiles(files), files);
  });

  function filesOfFolder(entry) {
    return new Promise((resolve) => {
      const reader = entry.createReader();
      const out = [];
      const next = () => reader.readEntries(async (entries) => {
        if (entries.length === 0) {
          resolve(out);
          return;
        }
        for (const e of entries) {
          if (e.isFile && isSlotName(e.name)) out.push(await new Promise((ok, fail) => e.file(ok, fail)).catch(() => null));
        }
        next();
      }, () => resolve(out));
      next();
    }).then((list) => list.filter(Boolean));
  }

  // ---------------------------------------------------------------- list

  const headers = core.columnHeaders();
  // The five abilities are headers twice, under 현재능력 and 최고능력: a
  // screen reader hears which (현재 무력, 최고 무력); the text shown stays.
  const CURRENT_GROUP = 7;
  const MAXIMUM_GROUP = 13;
  const spokenHeader = (column) => {
    const group = column > CURRENT_GROUP && column < MAXIMUM_GROUP ? CURRENT_GROUP
      : column > MAXIMUM_GROUP && column <= MAXIMUM_GROUP + 5 ? MAXIMUM_GROUP : -1;
    return group < 0 ? null : `${headers[group].replace(/능력$/, '')} ${headers[column]}`;
  };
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
  const view = ListView.create({
    wrap: listWrap,
    table: tableEl,
    body: rowsEl,
    textsOf: (row) => core.rows(row, row + 1)[0],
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
    countEl.textContent = '0 / 0명';
    showNoSave(true);
  }

  const toolbar = ArrowKeys.toolbar($('commands'));
  function setLoaded(loaded) {
    for (const key of ['prev', 'reload', 'next', 'search', 'item', 'changes', 'watch']) commands[key].disabled = !loaded;
    toolbar.keepStop();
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
      showList(keepRecord);
      showLoadNote(records.length === 0, incomplete ? core.incompleteText(result.size) : '');
      // The list is on the screen: the tests wait for this.
      const detail = { name: core.currentFile(), rows: result.rowCount };
      afterNextPaint(() => document.dispatchEvent(new CustomEvent('findvelo-painted', { detail })));
    }
    setLoaded(result.loaded);
  }

  // ---------------------------------------------------------------- commands

  // Open: the chooser lists the slots as they are now; a chosen slot is
  // read from disk and loaded.
  async function openCommand() {
    if (!folderHandle && sources.size === 0) {
      await pickFolder();
      return;
    }
    await rescanFolder();
    for (const name of SLOT_NAMES) await refresh(name, false);
    if (await offerRepick()) return;
    const opened = await chooseSlot();
    if (opened === null) return;
    if (opened.result === -2) await showMessage(msg.notASave);
    if (opened.result !== 0) {
      setTitle(msg.openErrorTitle);
      setLoaded(false);
      if (!core.isLoaded()) clearList();
      return;
    }
    view.focusCurrent();
  }

  // Reads the chosen file whole and loads it; a save that loads is shown.
  // This runs while the chooser is still open, and the chooser closes in the
  // task that puts the rows in, so that one frame both closes it and paints
  // the list. Once that frame is painted the page says so (the tests wait
  // for it).
  async function openSlot(name) {
    let bytes = null;
    try {
      bytes = new Uint8Array(await (await sources.get(name)()).arrayBuffer());
    } catch {
      if (picked) pickAgain.note(name);
      bytes = null;
    }
    let result;
    if (bytes) {
      // Search, catalog and the other slot commands read the file again
      // into the folder when they run.
      result = core.openBytes(name, bytes);
    } else {
      core.removeFile(name);
      result = core.openFile(name);
    }
    if (result.result !== 0) return result;
    marks.clear();
    watched.showFolder(sourceFolder);
    shownBytes = bytes;
    showLoad(result);
    return result;
  }

  ArrowKeys.list($('slots'));

  // The slot chooser. Resolves with the load's result of the slot chosen, or
  // null when it was closed without one.
  function chooseSlot() {
    const dialog = $('chooser');
    const box = $('slots');
    box.textContent = '';
    let firstEnabled = null;
    let opening = null;
    // Once a slot is being read, the chooser waits for it.
    const holdOpen = (event) => { if (opening) event.preventDefault(); };
    dialog.addEventListener('cancel', holdOpen);
    for (const slot of core.slotList()) {
      const button = document.createElement('button');
      button.type = 'button';
      const file = document.createElement('span');
      file.className = 'file';
      file.textContent = slot.file;
      const text = document.createElement('span');
      text.className = 'description';
      text.textContent = slot.description === null ? msg.unusedSlot : slot.description;
      button.append(file, ' ', text);
      if (slot.description === null) {
        button.disabled = true;
      } else {
        firstEnabled = firstEnabled || button;
        button.addEventListener('click', async () => {
          if (opening) return;
          opening = openSlot(slot.file);
          await opening.catch(() => null);
          dialog.close('ok');
        });
      }
      box.appendChild(button);
    }
    return runDialog(dialog, firstEnabled).then(() => {
      dialog.removeEventListener('cancel', holdOpen);
      return opening;
    });
  }

  async function stepCommand(step) {
    if (!core.isLoaded()) return;
    await rescanFolder();
    for (const name of SLOT_NAMES) await refresh(name, true);
    const shownBefore = core.currentFile();
    const result = core.step(step);
    if (result.result === 0 && core.currentFile() !== shownBefore) {
      marks.clear();
      shownBytes = readBytes.get(core.currentFile()) || null;
    }
    showLoad(result);
  }

  // The status bar's text, behind a filter's error while there is one.
  function setStatus(text) {
    if (filterError) statusBeforeError = text;
    else statusEl.textContent = text;
  }

  // What changed from the save shown before to the one shown now: the rows
  // are marked and the status bar says it, after `lead` and before `tail`.
  function showChanges(before, after, lead, tail) {
    let summary = '';
    if (before && after) {
      const compared = core.compareSaves(before, after);
      marks.update(compared.changes, compared.summary);
      summary = compared.summary;
    }
    applyMarks();
    const text = [lead, summary, tail].filter(Boolean).join(' ');
    if (text) setStatus(text);
  }

  // Reload reads the shown slot's file as it is now. A picked file that the
  // browser no longer lets the page read is said so; then, and for a file
  // that is gone, the list stays as it was.
  async function reloadCommand() {
    if (!core.isLoaded()) return;
    await rescanFolder();
    const name = core.currentFile();
    const bytes = await readWhole(name);
    if (!bytes) {
      core.removeFile(name);
      if (!(await offerRepick())) showLoad(core.reload());
      return;
    }
    core.putFile(name, bytes);
    const before = shownBytes;
    const result = core.reload();
    showLoad(result);
    if (result.result !== 0) return;
    shownBytes = bytes;
    showChanges(before, bytes, '', '');
  }

  // A save the game wrote, shown in place of the one before: the shown slot
  // read again, or another slot opened (`lead` says which). The order of the
  // header clicks, the current row and the place in the list stay.
  async function showWritten(name, lead) {
    const bytes = await readWhole(name);
    if (!bytes) return;
    const kept = { record: currentRecord(), scroll: listWrap.scrollTop };
    const before = shownBytes;
    const result = core.reloadBytes(name, bytes);
    if (result.result !== 0) return;
    core.putFile(name, bytes);
    shownBytes = bytes;
    const incomplete = bytes.length < msg.saveSize;
    showLoad(result, kept.record);
    if (incomplete) setTitle(result.title + msg.incompleteMark);
    if (result.column >= 0) headersEl.children[result.column].setAttribute('aria-sort', result.direction);
    listWrap.scrollTop = kept.scroll;
    view.render();
    showChanges(before, bytes, lead, incomplete ? core.incompleteText(bytes.length) : '');
  }

  // The game wrote slot files of the folder: the shown one is read again;
  // another, whole one is opened when the page follows new saves. Waits
  // while a dialog is open.
  async function savesWritten(writes) {
    if (!folderHandle) return true;
    if (anyDialogOpen()) return false;
    if (!core.isLoaded()) return true;
    await rescanFolder();
    const shown = core.currentFile();
    if (writes.some((w) => w.name === shown)) {
      await showWritten(shown, `${msg.reloadedBySave} (${PageTexts.clock(new Date())}).`);
      return true;
    }
    if (!follow.on) return true;
    // The core's rule picks the slot, as in the window.
    const slot = core.newlyWrittenSlot(writes, shown);
    if (slot > 0) await showWritten(SLOT_NAMES[slot - 1], core.newSaveOpened(SLOT_NAMES[slot - 1]));
    return true;
  }

  // Whether a save the game writes to another slot is opened.
  const follow = SaveWatch.setting($('follow-newest'), 'findvelo.followNewest');
  const watch = SaveWatch.create({
    stamps: () => SaveWatch.folderStamps(folderHandle, isSlotName),
    completeSize: msg.saveSize,
    onWrite(writes) {
      let handled = false;
      queue = queue.then(async () => {
        handled = await savesWritten(writes);
        // Dealt with: the tests wait for this.
        if (handled) document.dispatchEvent(new CustomEvent('findvelo-saves-written', { detail: writes.map((w) => w.name) }));
      }).catch((error) => { statusEl.textContent = String(error); });
      return queue.then(() => handled);
    },
  });



  function fillCard(card, position, count) {
    for (const el of $('card').querySelectorAll('[data-field]')) el.textContent = card[el.dataset.field] ?? '';
    $('card-count').textContent = count > 1 ? `${position} / ${count}` : '';
  }

  async function openCard(row) {
    const card = core.rowCard(row);
    if (!card) return;
    fillCard(card, 1, 1);
    await runDialog($('card'), $('card').querySelector('button'));
  }

  async function searchCommand() {
    if (!core.isLoaded()) return;
    const input = $('search-name');
    input.value = '';
    const how = await runDialog($('search'), input);
    if (how !== 'run') return;
    const entry = input.value;
    if (!(await refresh(core.currentFile(), true)) && (await offerRepick())) return;
    const found = core.find(entry);
    // Every match in turn, as the window shows one card after the other.
    for (let k = 0; k < found.cards.length; ++k) {
      fillCard(found.cards[k], k + 1, found.cards.length);
      await runDialog($('card'), $('card').querySelector('button'));
    }
    if (found.message) await showMessage(found.message);
  }

  const quiz = core.quiz();
  const questionSelect = $('quiz-question');
  quiz.questions.forEach((text, k) => questionSelect.add(new Option(text, String(k))));
  quiz.headings.forEach((text, k) => { $(`quiz-heading-${k}`).textContent = text; });
  questionSelect.addEventListener('change', () => {
    const answers = questionSelect.value === '' ? ['', '', ''] : quiz.answers[Number(questionSelect.value)];
    answers.forEach((text, k) => { $(`quiz-answer-${k}`).textContent = text; });
  });

  async function quizCommand() {
    questionSelect.value = '';
    questionSelect.dispatchEvent(new Event('change'));
    await runDialog($('quiz'), questionSelect);
  }

  async function itemCommand() {
    if (!core.isLoaded()) return;
    if (!(await refresh(core.currentFile(), true)) && (await offerRepick())) return;
    const catalog = core.treasures();
    const table = $('treasures');
    table.tHead.textContent = '';
    table.tBodies[0].textContent = '';
    if (!catalog.ok) {
      await showMessage(catalog.message);
    } else {
      const head = table.tHead.insertRow();
      for (const text of ['아이템', '소재(소유자)']) {
        const th = document.createElement('th');
        th.scope = 'col';
        th.textContent = text;
        head.appendChild(th);
      }
      for (const [item, owner] of catalog.rows) {
        const tr = table.tBodies[0].insertRow();
        tr.insertCell().textContent = item;
        tr.insertCell().textContent = owner;
      }
    }
    await runDialog($('catalog'), $('catalog').querySelector('button'));
  }

  // 바뀐 장수: what the last save the game wrote changed, as in the window.
  const changeHeaders = core.changeHeaders();
  async function changesCommand() {
    if (!core.isLoaded()) return;
    marks.fill($('change-list'), changeHeaders, PageTexts.noChanges);
    $('changes-summary').textContent = marks.summary || PageTexts.noChanges;
    await runDialog($('changes'), $('changes').querySelector('button'));
  }

  // 관심 장수 (F8): the current row's officer is watched, or no longer.
  // With @관심 in the filter line the rows shown follow.
  async function watchCommand() {
    if (!core.isLoaded()) return;
    const record = currentRecord();
    if (record < 0) return;
    watched.toggle([record]);
    applyMarks();
    // With the watch word in the filter the rows shown follow; a row that
    // leaves them hands the focus to the new current row.
    if (core.filterUsesWatchList()) showList(record);
    document.dispatchEvent(new CustomEvent('findvelo-watched', { detail: core.watchText() }));
  }

  async function aboutCommand() {
    await runDialog($('about'), $('about').querySelector('button'));
  }

  // One runner for buttons and keys: commands run one after the other (one
  // asked for while another is finishing waits for it), and a command that
  // needs a save does nothing while none is loaded.
  const handlers = {
    folder: pickFolder, open: openCommand, prev: () => stepCommand(-1), reload: reloadCommand,
    next: () => stepCommand(+1), search: searchCommand, quiz: quizCommand, item: itemCommand, changes: changesCommand,
    about: aboutCommand, watch: watchCommand,
  };
  function run(key) {
    queue = queue.then(async () => {
      if (commands[key].disabled || anyDialogOpen()) return;
      await handlers[key]();
    }).catch((error) => { statusEl.textContent = String(error); });
    return queue;
  }
  for (const [key, button] of Object.entries(commands)) button.addEventListener('click', () => run(key));
  $('pick-folder').addEventListener('click', () => run('folder'));

  const CTRL_KEYS = {
    o: 'open', p: 'prev', r: 'reload', n: 'next', s: 'search', q: 'quiz', i: 'item', d: 'changes', a: 'about',
  };
  // Second keys for the commands whose Ctrl key a browser keeps for itself
  // (Ctrl+N opens a window in most browsers, Firefox quits on Ctrl+Q, Ctrl+D
  // makes a bookmark).
  const ALT_KEYS = { n: 'next', p: 'prev', q: 'quiz', c: 'changes' };
  document.addEventListener('keydown', (event) => {
    if (event.metaKey || event.shiftKey || anyDialogOpen()) return;
    if (event.key === 'F8' && !event.ctrlKey && !event.altKey) {
      event.preventDefault();
      run('watch');
      return;
    }
    const key = event.key.toLowerCase();
    let command = null;
    if (event.ctrlKey && !event.altKey) command = CTRL_KEYS[key];
    else if (event.altKey && !event.ctrlKey) command = ALT_KEYS[key];
    if (event.ctrlKey && !event.altKey && key === 'f') {
      event.preventDefault();
      focusFilter();
      return;
    }
    if (!command) return;
    // Ctrl+A selects the text of a text field as usual.
    if (command === 'about' && event.target.matches && event.target.matches('input, textarea')) return;
    event.preventDefault();
    run(command);
  });

  document.body.dataset.ready = 'true';
})().catch((error) => {
  document.body.dataset.ready = 'failed';
  const status = document.getElementById('status');
  if (status) status.textContent = String(error);
});
