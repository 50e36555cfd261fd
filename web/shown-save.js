// The save shown: opening a slot from the chooser, the next and previous
// slot, reading the shown slot again, and the saves the game writes to the
// folder (the shown one read again, or another opened), with what changed
// from the save shown before.
'use strict';

const ShownSave = (() => {
  // core, msg, $: the core, its messages, the element lookup; files: the
  // SlotFiles; dialogs: the Dialogs; list: what the officer list offers
  // (see app.js); marks, watched: the ChangeMarks and WatchMarks; queue:
  // the commands' queue; setTitle(text), setLoaded(loaded): the title and
  // the toolbar's enabling.
  function create({ core, msg, $, files, dialogs, list, marks, watched, queue, setTitle, setLoaded }) {
    // Open: the chooser lists the slots as they are now; a chosen slot is
    // read from disk and loaded.
    async function open() {
      if (!files.any) {
        await files.pickFolder();
        return;
      }
      await files.rescanFolder();
      for (const name of files.SLOT_NAMES) await files.refresh(name, false);
      if (await files.offerRepick()) return;
      const opened = await dialogs.chooseSlot(openSlot);
      if (opened === null) return;
      if (opened.result === -2) await dialogs.message(msg.notASave);
      if (opened.result !== 0) {
        setTitle(msg.openErrorTitle);
        setLoaded(false);
        if (!core.isLoaded()) list.clearList();
        return;
      }
      list.focusCurrent();
    }

    // Reads the chosen file whole and loads it; a save that loads is shown.
    // This runs while the chooser is still open, and the chooser closes in the
    // task that puts the rows in, so that one frame both closes it and paints
    // the list. Once that frame is painted the page says so (the tests wait
    // for it).
    async function openSlot(name) {
      const bytes = await files.readForOpen(name);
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
      watched.showFolder(files.sourceFolder);
      list.showLoad(result);
      return result;
    }

    async function step(direction) {
      if (!core.isLoaded()) return;
      await files.rescanFolder();
      for (const name of files.SLOT_NAMES) await files.refresh(name, true);
      const shownBefore = core.currentFile();
      const result = core.step(direction);
      if (result.result === 0 && core.currentFile() !== shownBefore) marks.clear();
      list.showLoad(result);
    }

    // What changed from the save shown before to the one shown now (the
    // core's comparison of the two, made before the load): the rows are
    // marked and the status bar says it, after `lead` and before `tail`.
    function showChanges(compared, lead, tail) {
      marks.update(compared.changes, compared.summary);
      list.applyMarks();
      const text = [lead, compared.summary, tail].filter(Boolean).join(' ');
      if (text) list.setStatus(text);
    }

    // Reload reads the shown slot's file as it is now. A picked file that the
    // browser no longer lets the page read is said so; then, and for a file
    // that is gone, the list stays as it was.
    async function reload() {
      if (!core.isLoaded()) return;
      await files.rescanFolder();
      const name = core.currentFile();
      const bytes = await files.readWhole(name);
      if (!bytes) {
        core.removeFile(name);
        if (!(await files.offerRepick())) list.showLoad(core.reload());
        return;
      }
      core.putFile(name, bytes);
      const compared = core.changesTo(bytes);
      const result = core.reload();
      list.showLoad(result);
      if (result.result !== 0) return;
      showChanges(compared, '', '');
    }

    // A save the game wrote, shown in place of the one before: the shown slot
    // read again, or another slot opened (`lead` says which). The order of the
    // header clicks, the current row and the place in the list stay.
    async function showWritten(name, lead) {
      const bytes = await files.readWhole(name);
      if (!bytes) return;
      const kept = { record: list.currentRecord(), scroll: list.wrap.scrollTop };
      const compared = core.changesTo(bytes);
      const result = core.reloadBytes(name, bytes);
      if (result.result !== 0) return;
      core.putFile(name, bytes);
      const incomplete = bytes.length < msg.saveSize;
      list.showLoad(result, kept.record);
      if (incomplete) setTitle(result.title + msg.incompleteMark);
      if (result.column >= 0) list.headers.children[result.column].setAttribute('aria-sort', result.direction);
      list.wrap.scrollTop = kept.scroll;
      list.render();
      showChanges(compared, lead, incomplete ? core.incompleteText(bytes.length) : '');
    }

    // The game wrote slot files of the folder: the shown one is read again;
    // another, whole one is opened when the page follows new saves. Waits
    // while a dialog is open.
    async function savesWritten(writes) {
      if (!files.folderHandle) return true;
      if (dialogs.anyOpen()) return false;
      if (!core.isLoaded()) return true;
      await files.rescanFolder();
      const shown = core.currentFile();
      if (writes.some((w) => w.name === shown)) {
        await showWritten(shown, `${msg.reloadedBySave} (${PageTexts.clock(new Date())}).`);
        return true;
      }
      if (!follow.on) return true;
      // The core's rule picks the slot, as in the window.
      const slot = core.newlyWrittenSlot(writes, shown);
      if (slot > 0) await showWritten(files.SLOT_NAMES[slot - 1], core.newSaveOpened(files.SLOT_NAMES[slot - 1]));
      return true;
    }

    // Whether a save the game writes to another slot is opened.
    const follow = SaveWatch.setting($('follow-newest'), 'findvelo.followNewest');
    const watch = SaveWatch.create({
      stamps: () => SaveWatch.folderStamps(files.folderHandle, files.isSlotName),
      completeSize: msg.saveSize,
      onWrite(writes) {
        let handled = false;
        return queue.add(async () => {
          handled = await savesWritten(writes);
          // Dealt with: the tests wait for this.
          if (handled) document.dispatchEvent(new CustomEvent('findvelo-saves-written', { detail: writes.map((w) => w.name) }));
        }).then(() => handled);
      },
    });

    return { open, step, reload, watch };
  }

  return { create };
})();
