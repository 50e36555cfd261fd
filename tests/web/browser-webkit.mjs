// WebKitGTK's MiniBrowser, driven through Debian's WebKitWebDriver with
// WebDriver classic over HTTP on a loopback port. It needs an X display
// (scripts/test-web starts one). Its pages are ShimPage objects (shim-page.mjs).
import { spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createServer } from 'node:net';
import { ShimPage } from './shim-page.mjs';

const ELEMENT = 'element-6066-11e4-a52e-4f735466cecf';
const MINIBROWSER_PLACES = [
  '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/lib/aarch64-linux-gnu/webkit2gtk-4.1/MiniBrowser',
  '/usr/libexec/webkit2gtk-4.1/MiniBrowser',
];
// WebDriver's codes of the keys the tests press.
const KEYS = {
  Control: '\uE009', Alt: '\uE00A', Shift: '\uE008', Escape: '\uE00C', Enter: '\uE007', Tab: '\uE004',
  ArrowDown: '\uE015', ArrowUp: '\uE013', ArrowLeft: '\uE012', ArrowRight: '\uE014', Home: '\uE011',
  End: '\uE010', PageDown: '\uE00F', PageUp: '\uE00E', Backspace: '\uE003', F8: '\uE038',
};
const keyValue = (key) => KEYS[key] ?? key.toLowerCase();

function freePort() {
  return new Promise((ok, fail) => {
    const server = createServer();
    server.once('error', fail);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => ok(port));
    });
  });
}

export async function startWebKit() {
  const miniBrowser = process.env.MINIBROWSER || MINIBROWSER_PLACES.find((p) => existsSync(p));
  if (!miniBrowser) throw new Error('MiniBrowser of WebKitGTK is missing (scripts/setup-debian installs it)');
  if (!process.env.DISPLAY) throw new Error('WebKitGTK needs an X display (scripts/test-web starts Xvfb)');
  const port = await freePort();
  const driver = spawn(process.env.WEBKIT_WEBDRIVER || 'WebKitWebDriver', [`--port=${port}`, '--host=127.0.0.1'],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  const exited = new Promise((ok) => driver.once('exit', ok));
  const base = `http://127.0.0.1:${port}`;

  async function request(method, path, body) {
    const response = await fetch(base + path, {
      method,
      headers: body === undefined ? {} : { 'content-type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const answer = await response.json();
    if (!response.ok) throw new Error(`WebDriver ${method} ${path}: ${answer.value?.error}: ${answer.value?.message}`);
    return answer.value;
  }

  // The driver listens once it has started: asked until it answers.
  for (;;) {
    const status = await request('GET', '/status').catch(() => null);
    if (status?.ready) break;
    if (driver.exitCode !== null) throw new Error('WebKitWebDriver did not start');
    await new Promise((ok) => setTimeout(ok, 50));  // then asked again
  }
  const session = await request('POST', '/session', {
    capabilities: {
      alwaysMatch: {
        'webkitgtk:browserOptions': { binary: miniBrowser, args: ['--automation'] },
        timeouts: { script: 60000 },
      },
    },
  });
  const s = `/session/${session.sessionId}`;
  const run = async (expression) => request('POST', `${s}/execute/sync`, { script: `return ${expression};`, args: [] });
  const keyActions = (actions) => request('POST', `${s}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });
  const networkAttempts = [];
  let shown = false;

  async function noteRequests() {
    if (!shown) return;
    const names = await run("performance.getEntriesByType('resource').map((e) => e.name)").catch(() => []);
    for (const name of names) if (!/^(file|data|blob|about):/i.test(name)) networkAttempts.push(name);
  }

  async function setViewport({ width, height }) {
    await request('POST', `${s}/window/rect`, { width, height });
    // The window's frame and toolbar take their share of the window.
    const inner = await run('[window.innerWidth, window.innerHeight]');
    await request('POST', `${s}/window/rect`, { width: 2 * width - inner[0], height: 2 * height - inner[1] });
  }

  return {
    engine: 'webkit',
    networkAttempts,
    async newPage({ viewport, url }) {
      await noteRequests();
      await request('POST', `${s}/url`, { url });
      shown = true;
      await setViewport(viewport || { width: 1280, height: 800 });
      await run(`(() => { window.findveloErrors = [];
        window.addEventListener('error', (e) => window.findveloErrors.push(String(e.message))); })()`);
      const shim = new ShimPage({
        run,
        // Mouse clicks at the centre of the element's part in view, in the
        // viewport's coordinates (WebKitWebDriver's element click refuses
        // table rows).
        async click(elementExpression, clickCount) {
          const element = await run(elementExpression);
          const [x, y] = await request('POST', `${s}/execute/sync`, {
            script: `const el = arguments[0]; el.scrollIntoView({ block: 'nearest', inline: 'nearest' });
              const r = el.getBoundingClientRect();
              const left = Math.max(r.left, 0), right = Math.min(r.right, innerWidth);
              const top = Math.max(r.top, 0), bottom = Math.min(r.bottom, innerHeight);
              return [Math.floor((left + right) / 2), Math.floor((top + bottom) / 2)];`,
            args: [element],
          });
          const actions = [{ type: 'pointerMove', duration: 0, origin: 'viewport', x, y }];
          for (let k = 0; k < clickCount; ++k) actions.push({ type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 });
          await request('POST', `${s}/actions`, { actions: [{ type: 'pointer', id: 'mouse', parameters: { pointerType: 'mouse' }, actions }] });
        },
        async press(combo) {
          const keys = combo.split('+').map(keyValue);
          const last = keys.pop();
          await keyActions([
            ...keys.map((value) => ({ type: 'keyDown', value })),
            { type: 'keyDown', value: last }, { type: 'keyUp', value: last },
            ...keys.reverse().map((value) => ({ type: 'keyUp', value }))]);
        },
        type: (text) => keyActions(Array.from(text).flatMap((value) => [{ type: 'keyDown', value }, { type: 'keyUp', value }])),
        async setFiles(css, paths) {
          const element = await request('POST', `${s}/element`, { using: 'css selector', value: css });
          await request('POST', `${s}/element/${element[ELEMENT]}/value`, { text: paths.join('\n') });
        },
      });
      shim.collectErrors = () => run('window.findveloErrors');
      return shim;
    },
    async close() {
      await noteRequests();
      await request('DELETE', s).catch(() => {});
      driver.kill();
      await exited;
    },
  };
}
