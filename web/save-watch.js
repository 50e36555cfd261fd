// Watches the slot files of a folder for saves the game writes: about once
// a second while the page is in view, it looks at each file's modification
// time and size. A file that reaches a whole save's size is written; a
// shorter one counts only once it has stayed the same for a few looks (the
// game may still be writing it). The browser tells a page of no change on
// its own, so looking is the only way. Also the setting that says whether
// a save written to another slot is opened.
'use strict';

const SaveWatch = (() => {
  const STILL_LOOKS = 3;  // a short file that stays the same this often is taken
  const same = (a, b) => a.lastModified === b.lastModified && a.size === b.size;

  // stamps(): a Map of file name to { lastModified, size } as the files are
  // now, or null when they cannot be looked at. onWrite(writes) gets the
  // files written since the last look, each { name, complete, lastModified,
  // size, before } (before: { lastModified, size } at the last look, or null),
  // and answers true once it has dealt with them (false: ask again later).
  function create({ stamps, onWrite, completeSize, intervalMs = 1000 }) {
    let baseline = null;
    const pending = new Map();  // short files being watched: { stamp, looks }
    let timer = null;
    let looking = false;

    async function look() {
      if (looking || document.visibilityState !== 'visible') return;
      looking = true;
      try {
        const now = await stamps();
        if (!now) return;
        if (!baseline) {
          baseline = now;
          return;
        }
        const writes = [];
        for (const [name, stamp] of now) {
          const before = baseline.get(name);
          if (before && same(before, stamp)) {
            pending.delete(name);
            continue;
          }
          if (stamp.size >= completeSize) {
            writes.push({ name, complete: true, stamp });
            continue;
          }
          const waiting = pending.get(name);
          if (waiting && same(waiting.stamp, stamp)) {
            if (++waiting.looks >= STILL_LOOKS) writes.push({ name, complete: false, stamp });
          } else {
            pending.set(name, { stamp, looks: 1 });
          }
        }
        for (const name of Array.from(baseline.keys())) if (!now.has(name)) baseline.delete(name);
        if (writes.length === 0) return;
        const handled = await onWrite(writes.map(({ name, complete, stamp }) => {
          const before = baseline.get(name);
          return {
            name, complete, lastModified: stamp.lastModified, size: stamp.size,
            before: before ? { lastModified: before.lastModified, size: before.size } : null,
          };
        }));
        if (handled && baseline) {
          for (const { name, stamp } of writes) {
            baseline.set(name, stamp);
            pending.delete(name);
          }
        }
      } finally {
        looking = false;
      }
    }

    let generation = 0;  // a stop ends the looks of the start before
    const tick = (started) => {
      timer = setTimeout(async () => {
        await look().catch(() => {});
        if (started === generation) tick(started);
      }, intervalMs);
    };
    const onVisible = () => { if (document.visibilityState === 'visible') look().catch(() => {}); };

    return {
      // Starts with a first look, which takes the files as they are now.
      async start() {
        if (timer !== null) return;
        document.addEventListener('visibilitychange', onVisible);
        tick(generation);
        await look().catch(() => {});
      },
      stop() {
        ++generation;
        if (timer !== null) clearTimeout(timer);
        timer = null;
        document.removeEventListener('visibilitychange', onVisible);
        baseline = null;
        pending.clear();
      },
    };
  }

  // The slot files of a folder read with the folder picker, as they are
  // now; null when the folder cannot be listed. A file that cannot be read
  // is left out.
  async function folderStamps(folder, isSlotName) {
    if (!folder) return null;
    const stamps = new Map();
    try {
      for await (const entry of folder.values()) {
        if (entry.kind !== 'file' || !isSlotName(entry.name)) continue;
        try {
          const file = await entry.getFile();
          stamps.set(entry.name, { lastModified: file.lastModified, size: file.size });
        } catch {
          // Not looked at.
        }
      }
    } catch {
      return null;
    }
    return stamps;
  }

  // A checkbox whose state the browser keeps for the next visit (on unless
  // turned off); on is its state now.
  function setting(checkbox, key) {
    try {
      checkbox.checked = localStorage.getItem(key) !== 'off';
    } catch {
      // Storage is not allowed: the default stays.
    }
    checkbox.addEventListener('change', () => {
      try {
        localStorage.setItem(key, checkbox.checked ? 'on' : 'off');
      } catch {
        // Not kept.
      }
    });
    return { get on() { return checkbox.checked; } };
  }

  return { create, folderStamps, setting };
})();
