// Puts the style sheet, the core module and the page's script into the page
// template, so that the page is one file with nothing to fetch.
//   node assemble.mjs TEMPLATE STYLE CORE SCRIPT... > PAGE
// The page's scripts go in one after the other, in the order given.
import { readFileSync } from 'node:fs';

const [template, style, core, ...scripts] = process.argv.slice(2).map((path) => readFileSync(path, 'utf8'));
if (scripts.length === 0) throw new Error('usage: node assemble.mjs TEMPLATE STYLE CORE SCRIPT... > PAGE');
const app = scripts.join('\n');

// A script or style text must not end its own element early.
function inline(text, tag, what) {
  if (new RegExp(`</${tag}`, 'i').test(text)) {
    throw new Error(`${what} holds "</${tag}" and cannot be inlined`);
  }
  return text;
}

const parts = {
  '/*@STYLE@*/': inline(style, 'style', 'the style sheet'),
  '/*@CORE@*/': inline(core, 'script', 'the core module'),
  '/*@APP@*/': inline(app, 'script', 'the page script'),
};
let page = template;
for (const [marker, text] of Object.entries(parts)) {
  const at = page.indexOf(marker);
  if (at < 0 || page.indexOf(marker, at + 1) >= 0) throw new Error(`the template needs ${marker} exactly once`);
  page = page.slice(0, at) + text + page.slice(at + marker.length);
}
process.stdout.write(page);
