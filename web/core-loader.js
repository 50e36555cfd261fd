// The core (its WebAssembly and the glue around it, most of the page's
// bytes) is in the page as text and runs only once the page's frame (title,
// commands, the file buttons) is on the screen: parsing and starting it
// would otherwise hold the first paint back. Both are gzip-compressed in
// base64 and inflated here; the glue then runs as an inline script, which the
// page's content security policy allows.
'use strict';

const CoreLoader = (() => {
  // After the next frame; a tab that renders no frame (in the background)
  // goes on after a moment.
  const afterFirstFrame = () => new Promise((ok) => {
    requestAnimationFrame(() => setTimeout(ok, 0));
    setTimeout(ok, 250);
  });

  // The bytes of the element's text: base64 of gzip.
  function inflate(id) {
    const source = document.getElementById(id);
    const text = atob(source.textContent.trim());
    source.remove();
    const packed = new Uint8Array(text.length);
    for (let k = 0; k < text.length; ++k) packed[k] = text.charCodeAt(k);
    return new Response(new Blob([packed]).stream().pipeThrough(new DecompressionStream('gzip'))).arrayBuffer();
  }

  // The module factory, once the glue's script has run; the WebAssembly's bytes.
  let factory = null;
  let wasm = null;
  function parts() {
    if (!factory) {
      wasm = inflate('core-wasm');
      factory = inflate('core-source').then((glue) => {
        const script = document.createElement('script');
        script.textContent = new TextDecoder().decode(glue);
        document.head.appendChild(script);
        return createFindVeloCore;
      });
    }
    return Promise.all([factory, wasm]);
  }

  // A new instance of the core.
  async function create() {
    const [make, wasmBinary] = await parts();
    return make({ wasmBinary });
  }

  // The page's core, started after the first frame.
  async function load() {
    await afterFirstFrame();
    return create();
  }

  return { load, create };
})();
