// The page's dialogs: the modal runner and the message box, the officer
// card, find by name, the quiz, the treasure catalog, the 바뀐 장수 list,
// the about box and the slot chooser. Each only shows what it is given or
// what the core computes; what runs before and after is the commands'.
'use strict';

const Dialogs = (() => {
  // core: the core module; msg, texts: its messages and page texts; $: the
  // page's element lookup.
  function create({ core, msg, texts, $ }) {
    // Shows a modal dialog and resolves with its return value when it closes;
    // the focus goes back to where it was.
    function run(dialog, focusTarget) {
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

    // The dialogs' captions, close buttons and fixed texts, as the core has them.
    for (const [name, caption] of Object.entries(texts.captions)) $(`${name}-caption`).textContent = caption;
    for (const button of document.querySelectorAll('dialog button[value="close"]')) button.textContent = texts.close;
    $('search-name-label').textContent = texts.searchName;
    $('search-name').setAttribute('aria-label', texts.searchName);
    $('search-run').textContent = texts.searchRun;
    $('treasures').setAttribute('aria-label', texts.treasureList);
    $('about-release').textContent = msg.windowTitle;
    $('about-title').textContent = msg.appTitle;
    $('about-version').textContent = msg.versionText;
    $('about-usage-title').textContent = texts.aboutUsageTitle;
    $('about-usage').textContent = texts.aboutUsage;
    $('about-original').textContent = texts.originalVersion;

    function message(text) {
      $('message-caption').textContent = msg.appTitle;
      $('message-text').textContent = text;
      return run($('message'), $('message-ok'));
    }

    function anyOpen() {
      return document.querySelector('dialog[open]') !== null;
    }

    // ------------------------------------------------------------ card

    for (const el of $('card').querySelectorAll('[data-label]')) el.textContent = texts.cardLabels[el.dataset.label];
    function fillCard(card, position, count) {
      for (const el of $('card').querySelectorAll('[data-field]')) el.textContent = card[el.dataset.field] ?? '';
      $('card-count').textContent = count > 1 ? `${position} / ${count}` : '';
    }

    const showCard = () => run($('card'), $('card').querySelector('button'));

    async function openCard(row) {
      const card = core.rowCard(row);
      if (!card) return;
      fillCard(card, 1, 1);
      await showCard();
    }

    // ------------------------------------------------------------ find by name

    // The name typed, or null when the dialog was closed without running.
    async function askName() {
      const input = $('search-name');
      input.value = '';
      const how = await run($('search'), input);
      return how === 'run' ? input.value : null;
    }

    // The core's answer to a search: every match in turn, as the window
    // shows one card after the other, then its message if it has one.
    async function showFound(found) {
      for (let k = 0; k < found.cards.length; ++k) {
        fillCard(found.cards[k], k + 1, found.cards.length);
        await showCard();
      }
      if (found.message) await message(found.message);
    }

    // ------------------------------------------------------------ quiz

    const quiz = core.quiz();
    const questionSelect = $('quiz-question');
    $('quiz-question-header').textContent = texts.quizQuestionHeader;
    questionSelect.setAttribute('aria-label', texts.quizQuestionHeader);
    quiz.questions.forEach((text, k) => questionSelect.add(new Option(text, String(k))));
    quiz.headings.forEach((text, k) => { $(`quiz-heading-${k}`).textContent = text; });
    questionSelect.addEventListener('change', () => {
      const answers = questionSelect.value === '' ? ['', '', ''] : quiz.answers[Number(questionSelect.value)];
      answers.forEach((text, k) => { $(`quiz-answer-${k}`).textContent = text; });
    });

    async function showQuiz() {
      questionSelect.value = '';
      questionSelect.dispatchEvent(new Event('change'));
      await run($('quiz'), questionSelect);
    }

    // ------------------------------------------------------------ treasure catalog

    async function showCatalog(catalog) {
      const table = $('treasures');
      table.tHead.textContent = '';
      table.tBodies[0].textContent = '';
      if (!catalog.ok) {
        await message(catalog.message);
      } else {
        const head = table.tHead.insertRow();
        for (const text of texts.treasureHeaders) {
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
      await run($('catalog'), $('catalog').querySelector('button'));
    }

    // ------------------------------------------------------------ 바뀐 장수

    // What the last save the game wrote changed (marks: the ChangeMarks), as
    // in the window.
    const changeHeaders = core.changeHeaders();
    async function showChanges(marks) {
      marks.fill($('change-list'), changeHeaders, texts.noChanges);
      $('changes-summary').textContent = marks.summary || texts.noChanges;
      await run($('changes'), $('changes').querySelector('button'));
    }

    async function showAbout() {
      await run($('about'), $('about').querySelector('button'));
    }

    // ------------------------------------------------------------ slot chooser

    ArrowKeys.list($('slots'));

    // Lists the slots as the core has them; a click on a used one calls
    // openSlot(file), which runs while the chooser is still open. Resolves
    // with what openSlot resolved with, or null when the chooser was closed
    // without a slot.
    function chooseSlot(openSlot) {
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
      return run(dialog, firstEnabled).then(() => {
        dialog.removeEventListener('cancel', holdOpen);
        return opening;
      });
    }

    return {
      run, message, anyOpen, openCard, askName, showFound, showQuiz, showCatalog, showChanges, showAbout, chooseSlot,
    };
  }

  return { create };
})();
