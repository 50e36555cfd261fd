// Stands in for the browser's folder picker (showDirectoryPicker): a folder
// of the given files (base64), which the test can write, shorten, remove or
// make unreadable later. Each write gives the file a new modification time,
// as a save the game writes has; a file not written keeps its time.
export async function installFolder(page, files) {
  await page.evaluate((initial) => {
    const bytesOf = (base64) => Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    const contents = new Map();
    let clock = Date.now() - 60000;
    const put = (name, bytes) => contents.set(name, { bytes, lastModified: ++clock });
    for (const [name, base64] of Object.entries(initial)) put(name, bytesOf(base64));
    const unreadable = new Set();
    window.testFolder = {
      set: (name, base64) => put(name, bytesOf(base64)),
      // Copies another file of the folder, its first `length` bytes if given.
      copy: (name, from, length) => put(name, contents.get(from).bytes.slice(0, length)),
      remove: (name) => contents.delete(name),
      breakFile: (name) => unreadable.add(name),
    };
    window.showDirectoryPicker = async () => ({
      kind: 'directory',
      name: 'game',
      async* values() {
        for (const name of Array.from(contents.keys())) {
          yield {
            kind: 'file',
            name,
            async getFile() {
              const file = contents.get(name);
              if (unreadable.has(name) || !file) throw new DOMException('gone', 'NotReadableError');
              return new File([file.bytes], name, { lastModified: file.lastModified });
            },
          };
        }
      },
    });
  }, files);
}
