// The page's own texts, those the core does not give: what it says about
// picked files of other names, about a save with no officers, about a picked
// file the browser no longer lets it read, and about saves the game wrote.
'use strict';

const PageTexts = (() => {
  const SHOWN_NAMES = 5;

  // The slot name (of slotNames, the core's) a file most likely had before a
  // browser's download or a copy renamed it: "saveda01.s6", "Saveda01 (1).s6",
  // "SAVEDA01.S6", "Saveda01(2).s6".
  function slotNameFor(name, slotNames) {
    const match = /^saveda(\d\d)\s*(?:\(\d+\)|-\s*\d+)?\.s6$/i.exec(name.trim());
    const slot = match ? Number(match[1]) : 0;
    return slot >= 1 && slot <= slotNames.length ? slotNames[slot - 1] : null;
  }

  // None of the picked files has a slot file's name (slotNames: the core's).
  function notSlotNames(names, slotNames) {
    const FIRST = slotNames[0];
    const LAST = slotNames[slotNames.length - 1];
    const listed = names.slice(0, SHOWN_NAMES).join(', ') + (names.length > SHOWN_NAMES ? ` 외 ${names.length - SHOWN_NAMES}개` : '');
    const lines = [
      `고른 화일의 이름이 세이브화일 이름이 아닙니다: ${listed}`,
      `이 페이지는 ${FIRST} … ${LAST} 라는 이름(대소문자까지 같게)의 화일만 읽습니다.`,
    ];
    const renames = names.map((name) => [name, slotNameFor(name, slotNames)]).filter(([, slot]) => slot);
    if (renames.length) {
      lines.push('화일 이름을 이렇게 바꾸고 다시 고르세요:');
      for (const [name, slot] of renames) lines.push(`  ${name} → ${slot}`);
    } else {
      lines.push(`세이브화일이면 게임이 저장한 이름(예: ${FIRST})으로 바꾸고 다시 고르세요.`);
    }
    return lines.join('\n');
  }

  // Picked files that the browser no longer lets the page read: a browser
  // lets a page read a picked file only as it was when it was picked.
  function pickAgain(names) {
    return [
      `${names.join(', ')} 화일을 다시 읽을 수 없습니다.`,
      '화일을 고른 뒤에 게임이 그 화일을 다시 저장했습니다. 브라우저는 고른 때의 화일만 읽게 하므로, 새로 저장된 화일을 읽으려면 화일을 다시 골라야 합니다.',
    ].join('\n');
  }

  // "HH:mm:ss" of a time, as the window shows it.
  const clock = (date) => [date.getHours(), date.getMinutes(), date.getSeconds()].map((n) => String(n).padStart(2, '0')).join(':');

  return {
    notSlotNames,
    noOfficers: '이 세이브화일에는 장수가 없습니다.',
    pickAgain,
    pickAgainButton: '세이브화일 다시 선택…',
    // The time after the core's status when the game wrote the shown save.
    clock,
    // The follow switch's tooltip: the core's prompt, said for a picked folder.
    followPrompt: (prompt) => `게임 폴더를 골랐을 때, ${prompt}`,
    // The toolbar's tooltips where the page says more or other than the
    // window's status-bar prompt: it picks a folder through the browser,
    // shows what the saves the game wrote changed, and marks the row shown.
    prompts: {
      folder: '게임 폴더를 고른다.',
      changes: '게임이 저장한 화일에서 바뀐 장수를 보여줍니다.',
      watch: '현재 장수를 관심 장수로 표시하거나 표시를 지운다.',
    },
  };
})();
