// The part of Playwright's page and locator interface that the tests use,
// over a few primitives that every engine's driver gives (browser-firefox.mjs,
// browser-webkit.mjs): run a script expression, click an element, press keys,
// type text and give files to a file input. Locators find elements by CSS
// and by role and accessible name, as Playwright's do, in the page itself.

import { readdirSync, statSync } from 'node:fs';
import { join } from 'node:path';

const WAIT_MS = 15000;

// Page side: the elements a chain of steps finds. Hidden elements have no
// role, as in the accessibility tree.
const RESOLVE = `(steps) => {
  const implicit = (el) => {
    const tag = el.localName;
    if (tag === 'button') return 'button';
    if (tag === 'dialog') return 'dialog';
    if (tag === 'select') return el.multiple || el.size > 1 ? 'listbox' : 'combobox';
    if (tag === 'textarea') return 'textbox';
    if (tag === 'input') {
      const type = (el.getAttribute('type') || 'text').toLowerCase();
      if (['button', 'submit', 'reset'].includes(type)) return 'button';
      if (['text', 'search', 'email', 'tel', 'url'].includes(type)) return 'textbox';
      if (type === 'checkbox') return 'checkbox';
    }
    if (tag === 'tr') return 'row';
    if (tag === 'table') return 'table';
    return '';
  };
  const roleOf = (el) => (el.getAttribute('role') || '').trim().split(/\\s+/)[0] || implicit(el);
  const hidden = (el) => el.getClientRects().length === 0 || getComputedStyle(el).visibility === 'hidden'
    || el.closest('[aria-hidden="true"]') !== null;
  const squeeze = (text) => text.replace(/\\s+/g, ' ').trim();
  const nameOf = (el) => {
    const ids = el.getAttribute('aria-labelledby');
    if (ids) return squeeze(ids.split(/\\s+/).map((id) => document.getElementById(id)?.textContent ?? '').join(' '));
    const label = el.getAttribute('aria-label');
    if (label) return squeeze(label);
    if (el.labels && el.labels.length) return squeeze(Array.from(el.labels, (l) => l.textContent).join(' '));
    if (['button', 'row'].includes(roleOf(el))) return squeeze(el.textContent);
    return squeeze(el.getAttribute('title') || '');
  };
  const matches = (el, name) => {
    if (!name) return true;
    const text = nameOf(el);
    if (name.source !== undefined) return new RegExp(name.source, name.flags).test(text);
    return text.toLowerCase().includes(squeeze(name.text).toLowerCase());
  };
  let found = [document];
  for (const step of steps) {
    if (step.css) found = found.flatMap((scope) => Array.from(scope.querySelectorAll(step.css)));
    else if (step.role) {
      found = found.flatMap((scope) => Array.from(scope.querySelectorAll('*'))
        .filter((el) => roleOf(el) === step.role && !hidden(el) && matches(el, step.name)));
    } else if (step.nth !== undefined) found = step.nth < found.length ? [found[step.nth]] : [];
  }
  return found;
}`;

// Page side: polls a predicate until it holds or the time is up.
const POLL = `(predicate, arg, limit) => new Promise((ok) => {
  const started = Date.now();
  const check = () => {
    let value;
    try { value = predicate(arg); } catch { value = false; }
    Promise.resolve(value).then((v) => {
      if (v) ok(true);
      else if (Date.now() - started > limit) ok(null);
      else setTimeout(check, 15);
    });
  };
  check();
})`;

const call = (fn, ...args) => `(${fn})(${args.map((a) => (a === undefined ? 'undefined' : JSON.stringify(a))).join(', ')})`;

function nameStep(name) {
  if (name === undefined) return undefined;
  return name instanceof RegExp ? { source: name.source, flags: name.flags } : { text: String(name) };
}

class ShimLocator {
  constructor(page, steps) {
    this.page = page;
    this.steps = steps;
  }

  locator(css) { return new ShimLocator(this.page, [...this.steps, { css }]); }
  getByRole(role, { name } = {}) { return new ShimLocator(this.page, [...this.steps, { role, name: nameStep(name) }]); }
  nth(nth) { return new ShimLocator(this.page, [...this.steps, { nth }]); }
  first() { return this.nth(0); }

  // An expression of the first element found, or null.
  get element() { return `(${call(RESOLVE, this.steps)}[0] ?? null)`; }

  // Runs fn(element, arg) in the page once an element is found.
  async withElement(fn, arg) {
    const body = `async (el, arg) => (${fn})(el, arg)`;
    await this.waitFor({ state: 'attached' });
    return this.page.session.run(`(${body})(${this.element}, ${JSON.stringify(arg ?? null)})`);
  }

  async count() { return this.page.session.run(`${call(RESOLVE, this.steps)}.length`); }
  textContent() { return this.withElement((el) => el.textContent); }
  getAttribute(name) { return this.withElement((el, n) => el.getAttribute(n), name); }
  inputValue() { return this.withElement((el) => el.value); }
  isDisabled() { return this.withElement((el) => el.disabled === true); }
  async isEnabled() { return !(await this.isDisabled()); }
  isVisible() {
    return this.page.session.run(`((el) => el !== null && el.getClientRects().length > 0
      && getComputedStyle(el).visibility !== 'hidden')(${this.element})`);
  }

  async waitFor({ state = 'visible' } = {}) {
    const predicates = {
      attached: '(el) => el !== null',
      visible: "(el) => el !== null && el.getClientRects().length > 0 && getComputedStyle(el).visibility !== 'hidden'",
      hidden: "(el) => el === null || el.getClientRects().length === 0 || getComputedStyle(el).visibility === 'hidden'",
    };
    const predicate = `() => (${predicates[state]})(${this.element})`;
    const ok = await this.page.session.run(`(${POLL})(${predicate}, undefined, ${WAIT_MS})`);
    if (!ok) throw new Error(`waiting for ${JSON.stringify(this.steps)} to be ${state}: timed out`);
  }

  async click({ clickCount = 1 } = {}) {
    await this.waitFor({ state: 'visible' });
    await this.page.session.click(this.element, clickCount);
  }

  dblclick() { return this.click({ clickCount: 2 }); }
  async focus() { await this.withElement((el) => el.focus()); }

  async press(key) {
    await this.focus();
    await this.page.keyboard.press(key);
  }

  async fill(text) {
    await this.withElement((el, value) => {
      el.focus();
      el.value = value;
      el.dispatchEvent(new Event('input', { bubbles: true }));
    }, text);
  }
}

export class ShimPage {
  constructor(session) {
    this.session = session;
    this.errors = [];
    this.keyboard = {
      press: (key) => session.press(key),
      type: (text) => session.type(text),
    };
  }

  locator(css) { return new ShimLocator(this, [{ css }]); }
  getByRole(role, options) { return new ShimLocator(this, []).getByRole(role, options); }

  evaluate(fn, arg) {
    return this.session.run(typeof fn === 'function' ? `(${fn})(${arg === undefined ? '' : JSON.stringify(arg)})` : fn);
  }

  async waitForFunction(fn, arg) {
    const expression = `(${POLL})(${fn}, ${arg === undefined ? 'undefined' : JSON.stringify(arg)}, ${WAIT_MS})`;
    const value = await this.session.run(expression);
    if (!value) throw new Error(`waitForFunction timed out: ${String(fn).slice(0, 120)}`);
    return value;
  }

  async waitForSelector(css) { await this.locator(css).waitFor({ state: 'attached' }); }
  title() { return this.session.run('document.title'); }
  // A folder goes in as the files it holds: neither driver takes a folder
  // for a folder input.
  setInputFiles(css, paths) {
    const files = [paths].flat().flatMap((path) => (statSync(path).isDirectory()
      ? readdirSync(path, { withFileTypes: true }).filter((e) => e.isFile()).map((e) => join(path, e.name)) : [path]));
    return this.session.setFiles(css, files);
  }
}
