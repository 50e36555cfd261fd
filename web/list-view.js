// The officer list as a table that holds only the rows in view (and a few
// more on each side): a save's 620 officers are 15000 cells, which the
// browser would lay out again on every sort and every key of the filter.
// The rows above and below the rendered ones are the table's margins, so the
// box scrolls as if every row were there. A screen reader still hears the
// whole list: the grid says how many rows it has (aria-rowcount, the header
// row included), each rendered row its place in it (aria-rowindex), the
// current row is selected, and the keys reach every row.
'use strict';

const ListView = (() => {
  const MARGIN = 2;  // rows rendered beyond the box on each side

  // wrap: the scrolling box; table, body: the table and its <tbody>;
  // textsOf(row): the cell texts of a row of the list; decorate(): marks the
  // rendered rows (run after every render); onActivate(row): Enter or a
  // double-click on a row.
  function create({ wrap, table, body, textsOf, decorate, onActivate }) {
    let shown = new Int32Array(0);  // the rows of the list shown, in order
    let generation = 0;             // changes whenever a position may show another row
    let position = -1;              // the current row's position in `shown`
    let first = 0;                  // the position of body.rows[0]
    let rowHeight = 0;              // measured from a rendered row
    // The box's scroll position and heights as last seen: reading them from
    // the box would make the browser lay the page out at once, and again
    // after the rows change.
    let top = 0;
    let boxHeight = 0;
    let headerHeight = 0;
    // The table takes the focus while the current row is scrolled away.
    table.tabIndex = -1;

    const count = () => shown.length;
    const estimate = () => rowHeight || 1.45 * (parseFloat(getComputedStyle(document.documentElement).fontSize) || 16);
    const listHasFocus = () => body.contains(document.activeElement) || document.activeElement === table;

    function newRow() {
      const tr = document.createElement('tr');
      tr.tabIndex = -1;
      for (let c = 0; c < 24; ++c) tr.appendChild(document.createElement('td'));
      return tr;
    }

    // Puts row `shown[at]` into `tr` (its texts only when it held another row).
    function fill(tr, at) {
      const row = shown[at];
      if (tr.listRow !== row || tr.listGeneration !== generation) {
        const cells = textsOf(row);
        let td = tr.firstElementChild;
        for (let c = 0; c < cells.length && td; ++c, td = td.nextElementSibling) {
          const node = td.firstChild;
          const now = node === null ? '' : node.nextSibling === null && node.nodeType === Node.TEXT_NODE ? node.data : null;
          // A new text node, not new data in the old one: the browser lays
          // out a new text faster than it updates the old one's.
          if (now !== cells[c]) td.textContent = cells[c];
        }
        tr.listRow = row;
        tr.listGeneration = generation;
        tr.dataset.row = String(row);
      }
      const index = String(at + 2);  // the header row is row 1
      if (tr.getAttribute('aria-rowindex') !== index) tr.setAttribute('aria-rowindex', index);
      tr.classList.toggle('alt', at % 2 === 1);
      const current = at === position;
      if ((tr.tabIndex === 0) !== current) tr.tabIndex = current ? 0 : -1;
      if (current) {
        if (tr.getAttribute('aria-selected') !== 'true') tr.setAttribute('aria-selected', 'true');
      } else if (tr.hasAttribute('aria-selected')) {
        tr.removeAttribute('aria-selected');
      }
    }

    // The positions in the box now: [from, to).
    function rangeInView() {
      const height = estimate();
      const from = Math.max(0, Math.floor(top / height) - MARGIN);
      const to = Math.min(count(), Math.ceil((top + Math.max(boxHeight, 1)) / height) + MARGIN);
      return [from, Math.max(from, to)];
    }

    // Makes the table hold the rows in view. Rows that stay keep their
    // elements (the focused one keeps the focus); a row that leaves with the
    // focus hands it to the table, from where the keys go on.
    function render() {
      const [from, to] = rangeInView();
      const hadFocus = listHasFocus();
      const rows = body.rows;
      const last = first + rows.length;
      if (from >= last || to <= first || rows.length === 0) {
        // No row in common: the elements there are refilled in place.
        while (rows.length > to - from) rows[rows.length - 1].remove();
        while (rows.length < to - from) body.appendChild(newRow());
      } else {
        for (let k = first; k < from; ++k) rows[0].remove();
        for (let k = to; k < last; ++k) rows[rows.length - 1].remove();
        const head = document.createDocumentFragment();
        for (let k = from; k < Math.min(first, to); ++k) head.appendChild(newRow());
        body.insertBefore(head, body.firstChild);
        const tail = document.createDocumentFragment();
        for (let k = Math.max(last, from); k < to; ++k) tail.appendChild(newRow());
        body.appendChild(tail);
      }
      first = from;
      for (let k = 0; k < rows.length; ++k) fill(rows[k], from + k);
      const height = estimate();
      table.style.marginTop = `${from * height}px`;
      table.style.marginBottom = `${(count() - to) * height}px`;
      if (decorate) decorate();
      if (hadFocus) {
        const tr = trAt(position);
        const target = tr || table;
        if (document.activeElement !== target) target.focus({ preventScroll: true });
      }
    }

    // Measures the box and the row height once rows are laid out; a new
    // height renders again.
    function measure() {
      const before = [top, boxHeight, headerHeight, rowHeight];
      top = wrap.scrollTop;
      boxHeight = wrap.clientHeight;
      headerHeight = table.tHead ? table.tHead.getBoundingClientRect().height : 0;
      const height = body.rows[0] ? body.rows[0].getBoundingClientRect().height : 0;
      if (height > 0) rowHeight = height;
      if ([top, boxHeight, headerHeight, rowHeight].some((value, k) => Math.abs(value - before[k]) > 0.01)) render();
    }

    const trAt = (at) => (at >= first && at < first + body.rows.length ? body.rows[at - first] : null);

    // The scroll position that brings position `at` into view below the
    // header row (the position now when it is in view).
    function scrollFor(at) {
      const height = estimate();
      const rowTop = at * height;
      const space = boxHeight - headerHeight;
      let wanted = top;
      if (rowTop < top) wanted = rowTop;
      else if (rowTop + height > top + space) wanted = rowTop + height - space;
      return Math.max(0, Math.min(wanted, headerHeight + count() * height - boxHeight));
    }

    // Renders the rows for scroll position `wanted`, then scrolls the box
    // there: the browser lays the new rows out once, when the box scrolls.
    function renderAt(wanted) {
      const scrolled = Math.abs(wanted - top) > 0.5;
      top = wanted;
      render();
      if (scrolled) {
        wrap.scrollTop = wanted;
        top = wrap.scrollTop;
      }
    }

    // The current row: `at` as a position of the shown rows.
    function setCurrent(at, { focus = false } = {}) {
      if (count() === 0) {
        position = -1;
        renderAt(0);
        return;
      }
      position = Math.max(0, Math.min(count() - 1, at));
      renderAt(scrollFor(position));
      if (focus) trAt(position)?.focus({ preventScroll: true });
    }

    wrap.addEventListener('scroll', () => {
      top = wrap.scrollTop;
      render();
    }, { passive: true });
    if (typeof ResizeObserver === 'function') new ResizeObserver(() => { measure(); render(); }).observe(wrap);

    const pageRows = () => Math.max(1, Math.floor((boxHeight - headerHeight) / estimate()) - 1);
    table.addEventListener('keydown', (event) => {
      if (event.altKey || event.metaKey || count() === 0) return;
      if (event.target !== table && !body.contains(event.target)) return;
      let at = null;
      const here = Math.max(0, position);
      switch (event.key) {
        case 'ArrowDown': if (!event.ctrlKey) at = here + 1; break;
        case 'ArrowUp': if (!event.ctrlKey) at = here - 1; break;
        case 'PageDown': if (!event.ctrlKey) at = here + pageRows(); break;
        case 'PageUp': if (!event.ctrlKey) at = here - pageRows(); break;
        case 'Home': at = 0; break;
        case 'End': at = count() - 1; break;
        case 'Enter':
          if (event.ctrlKey || position < 0) return;
          event.preventDefault();
          onActivate(shown[position]);
          return;
        default: return;
      }
      if (at === null) return;
      event.preventDefault();
      setCurrent(at, { focus: true });
    });
    body.addEventListener('click', (event) => {
      const tr = event.target.closest('tr');
      if (tr && tr.parentNode === body) setCurrent(first + tr.sectionRowIndex, { focus: true });
    });
    body.addEventListener('dblclick', (event) => {
      const tr = event.target.closest('tr');
      if (tr && tr.parentNode === body) onActivate(tr.listRow);
    });

    return {
      // A new list, a new order or a new filter: `rows` is the rows of the
      // list shown, in order. The current row stays on `keepRow` (a row of
      // the new list) when it is shown, else it is the first row.
      show(rows, keepRow = -1) {
        shown = rows;
        ++generation;
        const kept = keepRow >= 0 ? shown.indexOf(keepRow) : -1;
        table.setAttribute('aria-rowcount', String(count() + 1));
        if (kept >= 0) {
          setCurrent(kept);
        } else {
          position = count() ? 0 : -1;
          renderAt(0);
        }
        if (!rowHeight || !boxHeight) measure();
      },
      // Renders the rows in view after the box was scrolled from outside.
      render() {
        top = wrap.scrollTop;
        render();
      },
      // The row of the list that is current, or -1.
      get currentRow() { return position >= 0 && position < count() ? shown[position] : -1; },
      get shownCount() { return count(); },
      // The current row of the list made `row`, when it is shown; focused if asked.
      setCurrentRow(row, options) {
        const at = shown.indexOf(row);
        if (at >= 0) setCurrent(at, options);
        return at >= 0;
      },
      // Focus on the current row, scrolled into view.
      focusCurrent() {
        if (position >= 0) setCurrent(position, { focus: true });
      },
      // The rendered <tr> of the current row, if any.
      currentElement: () => trAt(position),
      hasFocus: listHasFocus,
    };
  }

  return { create };
})();
