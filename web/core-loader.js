// The core (its WebAssembly and the glue around it, most of the page's
// bytes) is in the page as text and runs only once the page's frame (title,
// commands, the file buttons) is on the screen: parsing and starting it
// would otherwise hold the first paint back. It runs as an inline script,
// which the page's content security policy allows.
'use strict';

const CoreLoader = (() => {
  // After the next frame; a tab that renders no frame (in the background)
  // goes on after a moment.
  const afterFirstFrame = () => new Promise((ok) => {
    requestAnimationFrame(() => setTimeout(ok, 0));
    setTimeout(ok, 250);
  });

  // The core's module factory, once the core's script has run.
  async function load() {
    await afterFirstFrame();
    const source = document.getElementById('core-source');
    const script = document.createElement('script');
    script.textContent = source.textContent;
    source.remove();
    document.head.appendChild(script);
    return createFindVeloCore();
  }

  return { load };
})();
