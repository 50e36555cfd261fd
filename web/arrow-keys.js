// Arrow keys between the buttons of a group: the toolbar is one tab stop
// whose buttons the arrow keys reach (a roving tabindex: the button last
// used keeps tabindex 0), and the slot chooser's buttons follow the arrow
// keys as well as Tab.
'use strict';

const ArrowKeys = (() => {
  const usable = (group) => Array.from(group.querySelectorAll('button')).filter((b) => !b.disabled && !b.hidden);

  // The button the key moves to from `from`, or null for another key.
  function target(buttons, from, key, previousKeys, nextKeys) {
    const at = buttons.indexOf(from);
    if (previousKeys.includes(key)) return buttons[(at - 1 + buttons.length) % buttons.length];
    if (nextKeys.includes(key)) return buttons[(at + 1) % buttons.length];
    if (key === 'Home') return buttons[0];
    if (key === 'End') return buttons[buttons.length - 1];
    return null;
  }

  function handle(group, event, previousKeys, nextKeys) {
    if (event.ctrlKey || event.altKey || event.metaKey || event.shiftKey) return null;
    const from = event.target.closest('button');
    if (!from || !group.contains(from)) return null;
    const buttons = usable(group);
    if (buttons.length === 0) return null;
    const to = target(buttons, from, event.key, previousKeys, nextKeys);
    if (!to) return null;
    event.preventDefault();
    to.focus();
    return to;
  }

  // A toolbar: Left and Right (and Home, End) move between its buttons, and
  // Tab reaches only the current one. keepStop() is called after buttons
  // were enabled or disabled, so that the tab stop is never a disabled one.
  function toolbar(group) {
    const setStop = (button) => {
      for (const b of group.querySelectorAll('button')) b.tabIndex = b === button ? 0 : -1;
    };
    const keepStop = () => {
      const current = group.querySelector('button[tabindex="0"]');
      if (current && !current.disabled) return;
      const first = usable(group)[0];
      if (first) setStop(first);
    };
    group.addEventListener('keydown', (event) => {
      const to = handle(group, event, ['ArrowLeft'], ['ArrowRight']);
      if (to) setStop(to);
    });
    group.addEventListener('focusin', (event) => {
      const button = event.target.closest('button');
      if (button) setStop(button);
    });
    setStop(usable(group)[0] || null);
    return { keepStop };
  }

  // A list of buttons read top to bottom: Up and Down (and Left, Right, Home, End).
  function list(group) {
    group.addEventListener('keydown', (event) => handle(group, event, ['ArrowUp', 'ArrowLeft'], ['ArrowDown', 'ArrowRight']));
  }

  return { toolbar, list };
})();
