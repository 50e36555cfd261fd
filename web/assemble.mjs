// Puts the style sheet, the core module (its script and its WebAssembly) and
// the page's script into the page template, so that the page is one file with
// nothing to fetch.
//   node assemble.mjs TEMPLATE STYLE CORE WASM SCRIPT... > PAGE
// The page's scripts go in one after the other, in the order given. The core
// goes in gzip-compressed and in base64 (core-loader.js inflates it): its
// WebAssembly takes less than half the text of its base64 alone, and its
// script a third of its own.
import { readFileSync } from 'node:fs';
import { constants, gzipSync } from 'node:zlib';

const [templatePath, stylePath, corePath, wasmPath, ...scriptPaths] = process.argv.slice(2);
if (scriptPaths.length === 0) throw new Error('usage: node assemble.mjs TEMPLATE STYLE CORE WASM SCRIPT... > PAGE');
const [template, style, ...scripts] = [templatePath, stylePath, ...scriptPaths].map((path) => readFileSync(path, 'utf8'));
const app = scripts.join('\n');
// The gzip header's time is 0, so the same build makes the same page.
const packed = (path) => gzipSync(readFileSync(path), { level: constants.Z_BEST_COMPRESSION }).toString('base64');

// A script or style text must not end its own element early.
function inline(text, tag, what) {
  if (new RegExp(`</${tag}`, 'i').test(text)) {
    throw new Error(`${what} holds "</${tag}" and cannot be inlined`);
  }
  return text;
}

const parts = {
  '/*@STYLE@*/': inline(style, 'style', 'the style sheet'),
  '/*@CORE@*/': packed(corePath),
  '/*@WASM@*/': packed(wasmPath),
  '/*@APP@*/': inline(app, 'script', 'the page script'),
};
let page = template;
for (const [marker, text] of Object.entries(parts)) {
  const at = page.indexOf(marker);
  if (at < 0 || page.indexOf(marker, at + 1) >= 0) throw new Error(`the template needs ${marker} exactly once`);
  page = page.slice(0, at) + text + page.slice(at + marker.length);
}
process.stdout.write(page);
