// The page's sounds, made off the page's thread: the build puts this after
// emscripten's loader of the synthesiser's program (ZelphaSounds), in one
// worker script. The page sends the compiled program and the scores, as
// [file name, bytes]; each score's length comes back first ({file, seconds}),
// then each sound as it is made ({file, wav}, the WAV's bytes handed over),
// a score that cannot be read or made as {problem}, and last {done}.
'use strict';
onmessage = async ({ data }) => {
  const say = (problem) => postMessage({ problem });
  let made;
  try {
    made = await ZelphaSounds({
      instantiateWasm: (imports, receive) => {
        WebAssembly.instantiate(data.program, imports).then((instance) => receive(instance, data.program), (e) => say(e.message));
        return {};
      },
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
    });
  } catch (e) {
    say(String(e && e.message || e));
    postMessage({ done: true });
    return;
  }
  const read = ([name, bytes]) => {
    const at = made._zelpha_score_text(bytes.length);
    if (!at) return -1;
    made.HEAPU8.set(bytes, at);
    const where = made._malloc(name.length * 3 + 1);
    made.stringToUTF8(name, where, name.length * 3 + 1);
    const seconds = made._zelpha_score(where);
    made._free(where);
    return seconds;
  };
  const problem = () => say(made.UTF8ToString(made._zelpha_sound_bytes()));
  const file = () => made.UTF8ToString(made._zelpha_score_file());
  const good = [];
  for (const score of data.scores) {
    const seconds = read(score);
    if (seconds < 0) problem();
    else {
      postMessage({ file: file(), seconds });
      good.push(score);
    }
  }
  for (const score of good) {
    read(score);
    const size = made._zelpha_make();
    if (size < 0) {
      problem();
      continue;
    }
    const at = made._zelpha_sound_bytes();
    const wav = made.HEAPU8.slice(at, at + size).buffer;
    postMessage({ file: file(), wav }, [wav]);
  }
  postMessage({ done: true });
};
