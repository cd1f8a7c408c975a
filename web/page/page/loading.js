// Loading and checking the data and the program, and the service worker
// that keeps them for playing offline.

// The pictures, tables and the sounds' scores, all of them before the
// program starts, each as the build wrote it: files.json gives every
// file's size and SHA-256 (checked where the browser has crypto.subtle,
// on secure pages). A file that differs is fetched once more past the
// browser's cache, in case that kept one of an older version.
const subtle = window.crypto && crypto.subtle;
const hex = (digest) => Array.from(new Uint8Array(digest), (b) => b.toString(16).padStart(2, '0')).join('');
async function fetchChecked(name, want) {
  for (const cache of ['default', 'reload']) {
    const bytes = await ZelphaLoad.bytes('data/' + name + '.gz', want.size, cache, true);
    if (bytes.length === want.size && (!subtle || hex(await subtle.digest('SHA-256', bytes)) === want.sha256)) {
      return bytes;
    }
  }
  throw new Error('data/' + name + ' が壊れています');
}
async function fetchData() {
  let sums;
  try {
    sums = JSON.parse(new TextDecoder().decode(await ZelphaLoad.bytes('files.json', 65536, 'no-cache'))).data;
  } catch (e) {
    throw e.message.startsWith('files.json') ? e : new Error('files.json：' + e.message);
  }
  const files = Object.entries(sums || {});
  const good = ([name, want]) => /^[A-Za-z0-9_][A-Za-z0-9_.-]*$/.test(name) && want &&
    Number.isInteger(want.size) && want.size >= 0 && want.size <= 64 << 20 && /^[0-9a-f]{64}$/.test(want.sha256);
  if (!files.length || !files.every(good)) throw new Error('files.json が壊れています');
  const bytes = await Promise.all(files.map(([name, want]) => fetchChecked(name, want)));
  return files.map(([name], i) => [name, bytes[i]]);
}

// A program, compiled as it arrives (the game's while zelpha.js loads).
const kProgramLimit = 64 << 20, kScriptLimit = 4 << 20;
async function compile(path) {
  const { body, failed } = await ZelphaLoad.stream(path, kProgramLimit, 'default', true);
  const wasm = new Response(body, { headers: { 'Content-Type': 'application/wasm' } });
  try {
    return await (WebAssembly.compileStreaming ? WebAssembly.compileStreaming(wasm)
      : wasm.arrayBuffer().then((bytes) => WebAssembly.compile(bytes)));
  } catch (e) {
    throw failed(e);
  }
}

// The data and the program load side by side; the program starts once
// the data lies in its file system.
function start() {
  if (typeof WebAssembly !== 'object') {
    problem('このブラウザは WebAssembly に対応していません。');
    return;
  }
  const data = fetchData();
  data.catch((e) => problem(e.message));
  window.Module = {
    preRun: [() => {
      Module.addRunDependency('data');
      data.then((files) => {
        try {
          Module.FS.mkdir('/data');
          for (const [name, bytes] of files) Module.FS.writeFile('/data/' + name, bytes);
        } catch (e) {
          problem('データを置けません（' + (e.message || e.errno) + '）');
          return;
        }
        Module.removeRunDependency('data');
        performance.mark('zelpha-data');
      }, () => {});
    }],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    onAbort: (what) => problem('内部エラー（' + what + '）'),
    instantiateWasm: (imports, receive) => {
      program.then((module) => WebAssembly.instantiate(module, imports)).then(receive, (e) => problem(e.message));
      return {};
    },
  };
  const program = compile('zelpha.wasm.gz');
  program.catch((e) => problem(e.message));
  // The sounds' program after the game's: the game starts without them.
  program.then(() => audio && Promise.all([data, compile('sounds.wasm.gz')]))
    .then((both) => both && makeSounds(...both), (e) => console.warn('zelpha: no sound: ' + e.message));
  ZelphaLoad.bytes('zelpha.js.gz', kScriptLimit, 'default', true)
    .then((code) => ZelphaLoad.run(code, 'zelpha.js', () => typeof Module.addRunDependency === 'function'),
      (e) => problem(e.message));
  // Opening the audio device can take a while: after the requests are out.
  const AudioContext = window.AudioContext || window.webkitAudioContext;
  if (AudioContext) {
    audio = new AudioContext();
    output = audio.createGain();
    output.connect(audio.destination);
  }
}
start();

// Kept for playing offline and installable, once the game is under way;
// where the browser refuses (some do in another site's frame) the game
// plays online all the same.
if ('serviceWorker' in navigator && window.isSecureContext) {
  const keep = () => {
    const refused = (e) => console.warn('zelpha: offline play unavailable: ' + e.message);
    try {
      navigator.serviceWorker.register('sw.js').catch(refused);
    } catch (e) {
      refused(e);
    }
  };
  // This script may come after the page's load (index.html inflates it).
  if (document.readyState === 'complete') keep();
  else addEventListener('load', keep);
}
