// The officers a save the game wrote moved or brought: their rows of the
// list are tinted and say what changed (a tooltip, and a description that a
// screen reader reads), and the 바뀐 장수 dialog lists every change. The
// texts are the core's (CompareSaves through the page's bindings).
'use strict';

const ChangeMarks = (() => {
  // changes: the core's list, each { record, kind, tip, texts }.
  function create() {
    let changes = [];
    let summary = '';
    let tips = new Map();  // record → tip, for the moved and appeared officers
    let marked = false;    // some row carries a mark now

    return {
      get changes() { return changes; },
      get summary() { return summary; },
      // New changes replace the marks; none keep those before (a save that
      // changed nothing leaves the last changes in view).
      update(next, nextSummary) {
        if (next.length === 0) return;
        changes = next;
        summary = nextSummary;
        tips = new Map(next.filter((c) => c.tip).map((c) => [c.record, c.tip]));
      },
      clear() {
        changes = [];
        summary = '';
        tips = new Map();
      },
      // Marks the rows of the table by their officers' records (records[k]
      // is the record of the list's row k, each <tr>'s data-row).
      apply(rowsEl, records) {
        if (tips.size === 0 && !marked) return;
        marked = false;
        for (const tr of rowsEl.rows) {
          const tip = tips.get(records[Number(tr.dataset.row)]);
          if (tip) {
            marked = true;
            if (tr.title !== tip) {
              tr.title = tip;
              tr.setAttribute('aria-description', tip);
              tr.classList.add('changed');
            }
          } else if (tr.classList.contains('changed')) {
            tr.removeAttribute('title');
            tr.removeAttribute('aria-description');
            tr.classList.remove('changed');
          }
        }
      },
      // The dialog's table: the headers, then one row per change.
      fill(table, headers, emptyText) {
        table.tHead.textContent = '';
        table.tBodies[0].textContent = '';
        const head = table.tHead.insertRow();
        for (const text of headers) {
          const th = document.createElement('th');
          th.scope = 'col';
          th.textContent = text;
          head.appendChild(th);
        }
        if (changes.length === 0) {
          const cell = table.tBodies[0].insertRow().insertCell();
          cell.colSpan = headers.length;
          cell.textContent = emptyText;
          return;
        }
        for (const change of changes) {
          const tr = table.tBodies[0].insertRow();
          for (const text of change.texts) tr.insertCell().textContent = text;
        }
      },
    };
  }

  return { create };
})();
