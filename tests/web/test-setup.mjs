// The set-up every browser test file shares: the test saves written and the
// browser started before the file's tests, both gone after them, and then a
// check that nothing the pages did reached for the network.
import assert from 'node:assert/strict';
import { after, before } from 'node:test';
import { removeSaves, startBrowser, writeSaves } from './browser.mjs';

// Registers the file's before and after; ready({ browser, saves }) gets the
// browser and the saves (see writeSaves) once both are there.
export function useBrowserAndSaves(ready) {
  let browser;
  let saves;
  before(async () => {
    saves = writeSaves();
    browser = await startBrowser();
    ready({ browser, saves });
  });
  after(async () => {
    await browser?.close();
    if (saves) removeSaves(saves);
    assert.deepEqual(browser?.networkAttempts ?? [], []);
  });
}
