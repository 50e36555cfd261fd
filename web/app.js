// The page: picks the game folder's slot files, hands their bytes to the core
// and shows what the core computes. No text of the list, the cards, the
// catalog or the quiz is made here; this script only places them.
'use strict';

(async () => {
  const core = await createFindVeloCore();
  const msg = core.messages();
  // The core's texts and rules that the page's parts show as they are.
  const texts = core.pageTexts();
  const $ = (id) => document.getElementById(id);

  const titleEl = $('title');
  const statusEl = $('status');
  const listWrap = $('list-wrap');
  const rowsEl = $('rows');
  const filterEl = $('filter');
  const countEl = $('count');
  const headersEl = $('headers');
  const marks = ChangeMarks.create();
  const watched = WatchMarks.create(core);

  function setTitle(text) {
    titleEl.textContent = text;
    document.title = text;
  }
  setTitle(`${msg.docName} - ${msg.windowTitle}`);
  statusEl.textContent = msg.idle;
  countEl.textContent = '0 / 0명';
  $('about-title').textContent = msg.appTitle;
  $('about-version').textContent = msg.versionText;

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

  // The list goes in as the core's HTML, one <tr> per officer. What fills the
  // screen goes in at once, so that the list is painted in the first frame;
  // the remaining rows follow together after that frame (each further part
  // would make the browser lay the whole table out again). While rows are
  // still being added the table is aria-busy, and a newer list stops an older
  // one's rest.
  const timing = {};
  const FIRST_CHUNK_MIN = 20;
  let renderGeneration = 0;
  // Runs fn once the next frame has been rendered: rAF callbacks run before
  // the frame's style, layout and paint, a task posted from them after.
  function afterNextPaint(fn) {
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => fn();
      channel.port2.postMessage(null);
    });
  }
  let rowTexts = [];  // the rows' HTML as the core gave it, in the list's order
  const tableEl = $('officers');

  // The filter's verdict on the list in its current order: which rows pass
  // (null: every row), as the core's filter decides.
  let shownMask = null;
  let listSize = 0;  // the rows of the list, also those not yet in the table
  function computeShown() {
    const shown = core.shownRows();
    shownMask = null;
    let shownCount = listSize;
    if (shown) {
      shownMask = new Uint8Array(listSize);
      for (const row of shown) shownMask[row] = 1;
      shownCount = shown.length;
    }
    countEl.textContent = `${shownCount} / ${listSize}명`;
  }
  // Rows [from, to) of the list as the core gives them, one string each. The
  // core escapes every text, so "</tr>" only ever ends a row.
  const rowsOf = (from, to) => {
    const html = core.rowsHtml(from, to);
    return html ? html.split('</tr>').slice(0, -1) : [];
  };
  // A row's HTML, hidden when the filter does not let it through.
  const rowHtml = (k) => (shownMask && !shownMask[k] ? rowTexts[k].replace('<tr ', '<tr hidden ') : rowTexts[k]);

  // How many rows fill the list's box. Read before the page is changed for a
  // new list, while its layout is still clean: a read after a change would
  // make the browser lay the page out once more only to answer it. With a
  // list shown, from its box and its first row; else from where the box
  // will begin, a row being about 1.4 rem high, with a row to spare.
  function rowsThatFit() {
    const first = rowsEl.rows[0];
    const rowHeight = !listWrap.hidden && first ? first.getBoundingClientRect().height : 0;
    if (rowHeight > 0) {
      const space = listWrap.getBoundingClientRect().bottom - headersEl.getBoundingClientRect().bottom;
      return Math.max(FIRST_CHUNK_MIN, Math.ceil(space / rowHeight) + 1);
    }
    const remPx = parseFloat(getComputedStyle(document.documentElement).fontSize) || 16;
    const listTop = (listWrap.hidden ? $('main') : listWrap).getBoundingClientRect().top;
    return Math.max(FIRST_CHUNK_MIN, Math.ceil((window.innerHeight - listTop) / (1.4 * remPx)) + 1);
  }

  function renderRows(onComplete, screenful) {
    const generation = ++renderGeneration;
    restOfRows = null;
    timing.html0 = performance.now();
    listSize = core.rowCount();
    computeShown();
    // The first part holds the rows that fill the list's box; while
    // filtering, that many rows that are shown.
    let firstCount = Math.min(listSize, screenful);
    if (shownMask) {
      for (let seen = 0, k = 0; k < listSize; ++k) {
        firstCount = k + 1;
        if (shownMask[k] && ++seen >= screenful) break;
      }
    }
    rowTexts = rowsOf(0, firstCount);
    timing.html1 = performance.now();
    const joined = (from, to) => {
      const parts = [];
      for (let k = from; k < to; ++k) parts.push(rowHtml(k), '</tr>');
      return parts.join('');
    };
    rowsEl.classList.toggle('filtered', shownMask !== null);
    rowsEl.innerHTML = joined(0, firstCount);
    timing.dom = performance.now();
    markStripes();
    applyMarks();
    resetRovingRow();
    showNoSave(false);
    const complete = () => {
      markStripes();
      applyMarks();
      tableEl.removeAttribute('aria-busy');
      timing.complete = performance.now();
      if (onComplete) onComplete();
    };
    if (firstCount >= listSize) {
      complete();
      return;
    }
    tableEl.setAttribute('aria-busy', 'true');
    restOfRows = () => {
      restOfRows = null;
      rowTexts = rowTexts.concat(rowsOf(firstCount, listSize));
      rowsEl.insertAdjacentHTML('beforeend', joined(firstCount, listSize));
      complete();
    };
    afterNextPaint(() => {
      if (generation === renderGeneration && restOfRows) restOfRows();
    });
  }

  // The rows after the first screen, while they are still to go in. A key
  // or a click puts them in first, so that it acts on the whole list (End
  // pressed just after a load reaches the real last row).
  let restOfRows = null;
  const finishRows = () => { if (restOfRows) restOfRows(); };
  for (const type of ['keydown', 'pointerdown', 'mousedown', 'click', 'dblclick']) {
    document.addEventListener(type, finishRows, true);
  }

  // A header click: the same rows in the core's new order. Once every row is
  // in the table, each <tr> keeps its place and takes the texts of the row
  // now at its index: only the cells whose text changed are written, and no
  // element is made or dropped, which spares the browser building the rows'
  // boxes anew. While rows are still being added, the whole list goes in at once.
  const ENTITIES = { '&amp;': '&', '&lt;': '<', '&gt;': '>', '&quot;': '"' };
  const unescapeHtml = (text) => (text.includes('&') ? text.replace(/&(?:amp|lt|gt|quot);/g, (e) => ENTITIES[e]) : text);
  function showSorted() {
    const sorted = rowsOf(0, listSize);
    ++renderGeneration;  // rows still to come from an earlier list are not wanted
    restOfRows = null;
    const rows = rowsEl.rows;
    if (!tableEl.hasAttribute('aria-busy') && rows.length === sorted.length) {
      for (let k = 0; k < sorted.length; ++k) {
        const rowHtml = sorted[k];
        if (rowHtml === rowTexts[k]) continue;
        // "<tr ...><td>A</td><td>B</td>...<td>X</td>": the core escapes every
        // text, so "</td><td>" only ever separates two cells.
        const texts = rowHtml.slice(rowHtml.indexOf('>') + 5, -5).split('</td><td>');
        let td = rows[k].firstElementChild;
        for (let c = 0; c < texts.length && td; ++c, td = td.nextElementSibling) {
          // A new text node, not new data in the old one: the browser lays
          // out a new text far faster than it updates the old one's text.
          const text = unescapeHtml(texts[c]);
          const node = td.firstChild;
          const shown = node === null ? '' : node.nextSibling === null && node.nodeType === Node.TEXT_NODE ? node.data : null;
          if (shown !== text) td.textContent = text;
        }
      }
    } else {
      rowsEl.innerHTML = sorted.map((row) => `${row}</tr>`).join('');
    }
    tableEl.removeAttribute('aria-busy');
    rowTexts = sorted;
    showFiltered();
    applyMarks();
    resetRovingRow();
  }

  // The moved and appeared officers' rows carry their marks, and the
  // watched officers' rows theirs.
  const applyMarks = () => {
    marks.apply(rowsEl, core.rowRecords());
    watched.apply(rowsEl);
  };

  // The rows shown, in the list's order.
  const visibleRows = () => Array.prototype.filter.call(rowsEl.rows, (tr) => !tr.hidden);

  // While filtering, stripes go on every second row shown.
  function markStripes() {
    if (!shownMask) return;
    let odd = false;
    for (const tr of rowsEl.rows) {
      if (tr.hidden) continue;
      tr.classList.toggle('alt', odd);
      odd = !odd;
    }
  }

  // The filter or the order changed: each row is shown or hidden as the
  // core's filter says, and the count follows.
  function showFiltered() {
    computeShown();
    rowsEl.classList.toggle('filtered', shownMask !== null);
    for (const tr of rowsEl.rows) {
      const hidden = shownMask !== null && !shownMask[Number(tr.dataset.row)];
      if (tr.hidden !== hidden) tr.hidden = hidden;
    }
    markStripes();
    if (!rowsEl.querySelector('tr[tabindex="0"]:not([hidden])')) resetRovingRow();
  }

  // The row that Tab reaches in the list: the first one shown.
  function resetRovingRow() {
    const first = rowsEl.querySelector('tr:not([hidden])');
    if (first) makeCurrentRow(first);
  }

  // The current row: the one Tab reaches in the list, marked as selected.
  function makeCurrentRow(tr) {
    for (const other of rowsEl.querySelectorAll('tr[tabindex="0"], tr[aria-selected]')) {
      if (other === tr) continue;
      other.tabIndex = -1;
      other.removeAttribute('aria-selected');
    }
    tr.tabIndex = 0;
    tr.setAttribute('aria-selected', 'true');
  }

  function sortBy(column) {
    if (!core.isLoaded() && rowsEl.rows.length === 0) return;
    const focusedRow = document.activeElement && document.activeElement.closest && document.activeElement.closest('#rows tr');
    const direction = core.sortBy(column);
    resetSortMarks();
    if (direction) headersEl.children[column].setAttribute('aria-sort', direction);
    showSorted();
    if (focusedRow) focusRow(rowsEl.querySelector("tr:not([hidden])"));
  }

  function focusRow(tr) {
    if (!tr) return;
    makeCurrentRow(tr);
    tr.focus();
  }

  rowsEl.addEventListener('click', (event) => {
    const tr = event.target.closest('tr');
    if (tr) focusRow(tr);
  });
  rowsEl.addEventListener('dblclick', (event) => {
    const tr = event.target.closest('tr');
    if (tr) openCard(Number(tr.dataset.row));
  });
  rowsEl.addEventListener('keydown', (event) => {
    const tr = event.target.closest('tr');
    if (!tr || event.ctrlKey || event.altKey || event.metaKey) return;
    const page = Math.max(1, Math.floor(listWrap.clientHeight / Math.max(1, tr.offsetHeight)) - 1);
    const sibling = (from, step) => {
      let next = from;
      do next = step > 0 ? next.nextElementSibling : next.previousElementSibling;
      while (next && next.hidden);
      return next;
    };
    let target = null;
    switch (event.key) {
      case 'Enter': event.preventDefault(); openCard(Number(tr.dataset.row)); return;
      case 'Escape':
        // Escape in the list clears the filter, as in the filter line.
        if (filterEl.value === '') return;
        event.preventDefault();
        setFilterText('');
        return;
      case 'ArrowDown': target = sibling(tr, +1); break;
      case 'ArrowUp': target = sibling(tr, -1); break;
      default: {
        const rows = visibleRows();
        const at = Math.max(0, rows.indexOf(tr));
        switch (event.key) {
          case 'Home': target = rows[0]; break;
          case 'End': target = rows[rows.length - 1]; break;
          case 'PageDown': target = rows[Math.min(rows.length - 1, at + page)]; break;
          case 'PageUp': target = rows[Math.max(0, at - page)]; break;
          default: return;
        }
      }
    }
    event.preventDefault();
    focusRow(target);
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
    showFiltered();
  }

  function setFilterText(text) {
    filterEl.value = text;
    applyFilter();
  }

  // Back from the filter line to the list: the row it left, if still shown.
  function leaveFilter() {
    const row = rowsEl.querySelector('tr[tabindex="0"]:not([hidden])') || rowsEl.querySelector('tr:not([hidden])');
    if (row) focusRow(row);
  }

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
    ++renderGeneration;
    restOfRows = null;
    rowsEl.textContent = '';
    rowTexts = [];
    listSize = 0;
    tableEl.removeAttribute('aria-busy');
    resetSortMarks();
    shownMask = null;
    countEl.textContent = '0 / 0명';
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

  function showLoad(result, onComplete) {
    if (result.result === 0) {
      const screenful = rowsThatFit();
      const incomplete = result.size < msg.saveSize;
      setTitle(incomplete ? result.title + msg.incompleteMark : result.title);
      resetSortMarks();
      renderRows(onComplete, screenful);
      showLoadNote(listSize === 0, incomplete ? core.incompleteText(result.size) : '');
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
    rows: rowsEl, wrap: listWrap, headers: headersEl, timing,
    generation: () => renderGeneration,
    showLoad, clearList, finishRows, focusRow, makeCurrentRow, applyMarks, showFiltered, focusFilter, afterNextPaint,
    setStatus,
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
