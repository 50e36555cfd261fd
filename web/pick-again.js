// Picked files that the browser no longer lets the page read (Chromium lets
// a page read a picked file only as it was when picked, and the game has
// written it since): the message says why and offers the file dialog in one
// step, a button whose click opens it.
'use strict';

const PickAgain = (() => {
  // dialog: the alert dialog, with its text element and button; input(): the
  // file input to open (the one the files came from); runDialog: the page's
  // modal runner; onPick: called as the file dialog opens.
  function create({ dialog, text, button, input, runDialog, onPick }) {
    const stale = new Set();
    button.textContent = PageTexts.pickAgainButton;
    button.addEventListener('click', () => {
      onPick();
      dialog.close('repick');
      // In the same click, so that the browser lets the page open the dialog.
      input().click();
    });
    return {
      note(name) { stale.add(name); },
      clear() { stale.clear(); },
      // Says so for the files noted since the last time, if any. True when
      // the file dialog was asked for.
      async offer() {
        if (stale.size === 0) return false;
        const names = Array.from(stale).sort();
        stale.clear();
        text.textContent = PageTexts.pickAgain(names);
        return (await runDialog(dialog, button)) === 'repick';
      },
    };
  }

  return { create };
})();
