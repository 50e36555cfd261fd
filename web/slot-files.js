// Where the slot files come from: a folder picked with the browser's folder
// picker (listed anew whenever it is read), files picked with the file
// dialog or dropped on the page (readable only as they were when picked),
// and the bytes read of each. Hands the files' bytes to the core's folder.
'use strict';

const SlotFiles = (() => {
  // The folder the slot files come from when they were picked one by one.
  const PICKED_FILES = 'picked files';

  // core, msg, texts, $: the core, its messages and page texts, the element
  // lookup; dialogs: the
  // page's Dialogs; queue: the commands' queue; watch: the save watch's
  // start() and stop(); open() and reload(): the commands that new files
  // lead to.
  function create({ core, msg, texts, $, dialogs, queue, watch, open, reload }) {
    const SLOT_NAMES = texts.slotNames;
    const DESCRIPTION_END = texts.descriptionEnd;  // the chooser reads no further into a slot file

    // One source per slot file name, each able to give the file as it is on
    // disk now.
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
    // The folder as far as the page knows it: the picked folder's name, or
    // "picked files"; its watch list is used once a save of it is shown.
    let sourceFolder = null;

    const isSlotName = (name) => core.slotFromFileName(name) > 0;

    const pickAgain = PickAgain.create({
      dialog: $('repick'), text: $('repick-text'), button: $('repick-button'), input: () => pickInput,
      runDialog: dialogs.run,
      onPick: () => { repickFor = core.isLoaded() ? core.currentFile() : null; },
    });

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
        return core.putFile(name, new Uint8Array(await blob.arrayBuffer()));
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
        return new Uint8Array(await (await source()).arrayBuffer());
      } catch {
        if (picked) pickAgain.note(name);
        return null;
      }
    }

    // The bytes of the slot file being opened from the chooser, or null when
    // it cannot be read.
    async function readForOpen(name) {
      try {
        return new Uint8Array(await (await sources.get(name)()).arrayBuffer());
      } catch {
        if (picked) pickAgain.note(name);
        return null;
      }
    }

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
      return queue.add(() => (again ? reload()
        : ok ? open() : dialogs.message(names.length ? PageTexts.notSlotNames(names, SLOT_NAMES) : msg.notASave)));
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
        await open();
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
      if (dialogs.anyOpen() || !event.dataTransfer) return;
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

    return {
      SLOT_NAMES,
      isSlotName,
      // A folder picked with the folder picker (its slot files can be watched).
      get folderHandle() { return folderHandle; },
      get sourceFolder() { return sourceFolder; },
      // Whether any slot file is known, from a folder or picked.
      get any() { return folderHandle !== null || sources.size > 0; },
      refresh,
      readWhole,
      readForOpen,
      rescanFolder,
      pickFolder,
      // Says so for picked files that could not be read again; true when the
      // file dialog was asked for.
      offerRepick: () => pickAgain.offer(),
    };
  }

  return { create };
})();
