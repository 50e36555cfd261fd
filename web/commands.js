// The page's commands: the toolbar's buttons and their keys, one runner for
// both, and which of them are enabled.
'use strict';

const Commands = (() => {
  // Commands run one after the other: one asked for while another is
  // finishing waits for it. onError(error) gets what a step threw; the
  // queue goes on after it.
  function queue(onError) {
    let tail = Promise.resolve();
    return {
      // Runs fn after every step before it; resolves once it has run.
      add(fn) {
        tail = tail.then(fn).catch(onError);
        return tail;
      },
    };
  }

  // Second keys for the commands whose Ctrl key a browser keeps for itself
  // (Ctrl+N opens a window in most browsers, Firefox quits on Ctrl+Q, Ctrl+D
  // makes a bookmark).
  const ALT_KEYS = { n: 'next', p: 'prev', q: 'quiz', c: 'changes' };
  // Keys of the core's table that the browser keeps for itself (F5 reloads
  // the page).
  const BROWSER_KEYS = ['F5'];

  // core, $: the core and the element lookup; texts: the core's page texts;
  // queue: from queue(); files, dialogs, shown: the SlotFiles, Dialogs and
  // ShownSave; list: what the officer list offers (see app.js); marks,
  // watched: the ChangeMarks and WatchMarks.
  function create({ core, $, texts, queue, files, dialogs, shown, list, marks, watched }) {
    // The core's keys of the commands: Ctrl and a letter, and keys of their
    // own (F8); which commands need a save loaded.
    const ctrlKeys = {};
    const plainKeys = {};
    for (const [command, { keys }] of Object.entries(texts.commands)) {
      for (const key of keys) {
        const letter = /^Ctrl\+([A-Z])$/.exec(key);
        if (letter) ctrlKeys[letter[1].toLowerCase()] = command;
        else if (/^F\d+$/.test(key) && !BROWSER_KEYS.includes(key)) plainKeys[key] = command;
      }
    }
    const needSave = Object.keys(texts.commands).filter((command) => texts.commands[command].needsSave);

    const buttons = {
      folder: $('cmd-folder'), open: $('cmd-open'), prev: $('cmd-prev'), reload: $('cmd-reload'),
      next: $('cmd-next'), search: $('cmd-search'), quiz: $('cmd-quiz'), item: $('cmd-item'), changes: $('cmd-changes'),
      about: $('cmd-about'), watch: $('cmd-watch'),
    };

    // Each button's text is the core's label; its tooltip the prompt and the
    // keys the page takes (the core's, then the second Alt key), which
    // aria-keyshortcuts names too.
    for (const [name, button] of Object.entries(buttons)) {
      const command = texts.commands[name];
      const keys = command.keys.filter((key) => !BROWSER_KEYS.includes(key)).concat(
        Object.keys(ALT_KEYS).filter((letter) => ALT_KEYS[letter] === name).map((letter) => `Alt+${letter.toUpperCase()}`));
      const prompt = PageTexts.prompts[name] ?? command.prompt;
      button.textContent = command.label;
      button.title = keys.length ? `${prompt} (${keys.join(', ')})` : prompt;
      if (keys.length) button.setAttribute('aria-keyshortcuts', keys.map((key) => key.replace(/^Ctrl\+/, 'Control+')).join(' '));
    }

    async function search() {
      if (!core.isLoaded()) return;
      const entry = await dialogs.askName();
      if (entry === null) return;
      if (!(await files.refresh(core.currentFile(), true)) && (await files.offerRepick())) return;
      await dialogs.showFound(core.find(entry));
    }

    async function item() {
      if (!core.isLoaded()) return;
      if (!(await files.refresh(core.currentFile(), true)) && (await files.offerRepick())) return;
      await dialogs.showCatalog(core.treasures());
    }

    async function changes() {
      if (!core.isLoaded()) return;
      await dialogs.showChanges(marks);
    }

    // 관심 장수 (F8): the current row's officer is watched, or no longer.
    // With @관심 in the filter line the rows shown follow.
    async function watch() {
      if (!core.isLoaded()) return;
      const record = list.currentRecord();
      if (record < 0) return;
      watched.toggle([record]);
      list.applyMarks();
      // With the watch word in the filter the rows shown follow; a row that
      // leaves them hands the focus to the new current row.
      if (core.filterUsesWatchList()) list.showList(record);
      document.dispatchEvent(new CustomEvent('findvelo-watched', { detail: core.watchText() }));
    }

    const handlers = {
      folder: files.pickFolder, open: shown.open, prev: () => shown.step(-1), reload: shown.reload,
      next: () => shown.step(+1), search, quiz: dialogs.showQuiz, item, changes, about: dialogs.showAbout, watch,
    };

    // One runner for buttons and keys; a command that needs a save does
    // nothing while none is loaded.
    function run(key) {
      return queue.add(async () => {
        if (buttons[key].disabled || dialogs.anyOpen()) return;
        await handlers[key]();
      });
    }
    for (const [key, button] of Object.entries(buttons)) button.addEventListener('click', () => run(key));
    $('pick-folder').addEventListener('click', () => run('folder'));

    document.addEventListener('keydown', (event) => {
      if (event.metaKey || event.shiftKey || dialogs.anyOpen()) return;
      if (Object.hasOwn(plainKeys, event.key) && !event.ctrlKey && !event.altKey) {
        event.preventDefault();
        run(plainKeys[event.key]);
        return;
      }
      const key = event.key.toLowerCase();
      let command = null;
      if (event.ctrlKey && !event.altKey) command = ctrlKeys[key];
      else if (event.altKey && !event.ctrlKey) command = ALT_KEYS[key];
      if (command === 'filter') {
        event.preventDefault();
        list.focusFilter();
        return;
      }
      if (!command) return;
      // Ctrl+A selects the text of a text field as usual.
      if (command === 'about' && event.target.matches && event.target.matches('input, textarea')) return;
      event.preventDefault();
      run(command);
    });

    const toolbar = ArrowKeys.toolbar($('commands'));
    function setLoaded(loaded) {
      for (const key of needSave) buttons[key].disabled = !loaded;
      toolbar.keepStop();
    }
    setLoaded(false);

    return { run, setLoaded };
  }

  return { queue, create };
})();
