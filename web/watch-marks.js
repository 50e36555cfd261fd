// The officers the player watches in the folder the save shown comes from:
// the core holds the list and its rule (through the page's bindings); this
// script keeps its text form in the browser's storage per folder and marks
// the watched officers' rows with a star before the name, the tooltip (the
// core's mark text) and the same words in the row's description for a screen
// reader.
'use strict';

const WatchMarks = (() => {
  const KEY_PREFIX = 'findvelo.watch.';
  const STAR = '★';
  const NAME_COLUMN = 0;

  // core: the core; markText: the core's words of a watched officer's row.
  function create(core, markText) {
    let folder = null;  // the folder whose list the core holds
    let marked = false;  // some row carries the mark now

    function store() {
      if (folder === null) return;
      const text = core.watchText();
      try {
        if (text) localStorage.setItem(KEY_PREFIX + folder, text);
        else localStorage.removeItem(KEY_PREFIX + folder);
      } catch {
        // Storage is not allowed: the list lasts while the page is open.
      }
    }

    // The row's tooltip and description: the watch first, then what a save
    // changed (the change marks' tip, kept in data-tip).
    function describe(tr, watched) {
      const tip = tr.classList.contains('changed') ? tr.getAttribute('aria-description') || '' : '';
      const changeTip = tip.startsWith(`${markText} · `) ? tip.slice(markText.length + 3) : tip === markText ? '' : tip;
      const text = watched ? (changeTip ? `${markText} · ${changeTip}` : markText) : changeTip;
      if (text) {
        if (tr.title !== text) tr.title = text;
        if (tr.getAttribute('aria-description') !== text) tr.setAttribute('aria-description', text);
      } else {
        tr.removeAttribute('title');
        tr.removeAttribute('aria-description');
      }
    }

    return {
      text: markText,
      // The folder of the save now shown: its list comes from storage when
      // it is another folder than before.
      showFolder(name) {
        if (name === folder) return;
        folder = name;
        let stored = '';
        try {
          stored = localStorage.getItem(KEY_PREFIX + name) || '';
        } catch {
          // Nothing kept.
        }
        core.setWatchText(stored);
      },
      // The command on the officers of `records`, stored at once. Whether
      // they are watched now.
      toggle(records) {
        if (folder === null || records.length === 0) return false;
        const on = core.toggleWatch(records);
        store();
        return on;
      },
      // Marks the rows of the table (each <tr>'s data-row is its row in the
      // list's current order); run after the change marks.
      apply(rowsEl) {
        const watched = core.watchedRows();
        let any = false;
        for (let k = 0; k < watched.length; ++k) if (watched[k]) { any = true; break; }
        if (!any && !marked) return;
        marked = any;
        for (const tr of rowsEl.rows) {
          const on = watched[Number(tr.dataset.row)] === 1;
          const cell = tr.cells[NAME_COLUMN];
          const star = cell && cell.firstElementChild && cell.firstElementChild.classList.contains('watch-mark') ? cell.firstElementChild : null;
          if (on && !star && cell) {
            const mark = document.createElement('span');
            mark.className = 'watch-mark';
            mark.title = markText;
            mark.setAttribute('aria-hidden', 'true');
            mark.textContent = STAR;
            cell.prepend(mark);
          } else if (!on && star) {
            star.remove();
          }
          if (on || tr.classList.contains('watched')) {
            tr.classList.toggle('watched', on);
            describe(tr, on);
          }
        }
      },
    };
  }

  return { create };
})();
