// Sound: the one sound at a time, the buzz of a hurt, the sounds made
// from their scores while the start card waits.

// Browsers keep sound off until the player does something; a paused
// game's sound stays held where it is.
function wake() {
  if (audio && audio.state === 'suspended' && !paused) audio.resume();
}

// A buzz for a hurt, where the browser can: at most one in 200 ms (a crab
// held against the diver hurts every tick), none while muted.
let buzzed = -Infinity;
function buzz() {
  const now = performance.now();
  if (muted || !navigator.vibrate || now - buzzed < 200) return;
  buzzed = now;
  navigator.vibrate(40);
}

// One sound at a time: every request cuts off what plays, fading it out
// over 5 ms while the new one starts, so the cut never clicks; one started
// in this same moment goes at once, unheard. Returns its length in
// seconds (0 for a sound we do not have: silence). A sound not made yet
// plays on a clock of its own, heard from where it would be by now once
// it is made, so a press never waits for the sounds.
const kFade = 0.005;
const kFadeCurve = Float32Array.from({ length: 16 }, (_, i) => 0.5 + 0.5 * Math.cos(Math.PI * i / 15));
const lengths = new Map();  // file name -> seconds, known before its sound is made
let fader = null, startedAt = 0;
function play(name, loop) {
  if (playing && playing.buffer) {
    const now = audio.currentTime, fade = now > startedAt ? kFade : 0;
    playing.onended = null;
    if (fade) fader.gain.setValueCurveAtTime(kFadeCurve, now, fade);
    try { playing.stop(now + fade); } catch (e) { /* already ended */ }
  }
  playing = null;
  const buffer = sounds.get(name), seconds = lengths.get(name);
  if (!audio || !(buffer || seconds)) return 0;
  if (!buffer) {
    playing = { name, loop, from: audio.currentTime, seconds };
    return seconds;
  }
  sound(buffer, loop, 0);
  return buffer.duration;
}
function sound(buffer, loop, offset) {
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.loop = loop;
  fader = audio.createGain();
  source.connect(fader).connect(output);
  source.start(0, offset);
  startedAt = audio.currentTime;
  playing = source;
  source.onended = () => { if (playing === source) playing = null; };
}
// The length of the sound playing now, 0 for none.
function sounding() {
  if (playing && !playing.buffer && !playing.loop && audio.currentTime - playing.from >= playing.seconds) playing = null;
  return !playing ? 0 : playing.buffer ? playing.buffer.duration : playing.seconds;
}
function arrived(name, buffer) {
  sounds.set(name, buffer);
  const waiting = playing;
  if (!waiting || waiting.buffer || waiting.name !== name) return;
  playing = null;
  let offset = audio.currentTime - waiting.from;
  if (waiting.loop) offset %= buffer.duration;
  if (offset < buffer.duration) sound(buffer, waiting.loop, offset);
}

// The sounds, made from their scores in a worker (sounds.js), the
// synthesiser's program compiled here as it arrives. A sound that cannot
// be made or decoded is silence, as on the desktop; so are all of them
// where a worker cannot start.
function makeSounds(files, program) {
  const scores = files.filter(([name]) => name.endsWith('.score'));
  const warn = (text) => console.warn('zelpha: no sound: ' + text);
  const decoding = [];
  let worker;
  try {
    worker = new Worker('sounds.js');
  } catch (e) {
    warn(e.message);
    return;
  }
  worker.onerror = (e) => { e.preventDefault(); warn(e.message || 'sounds.js'); };
  worker.onmessage = ({ data }) => {
    if (data.problem !== undefined) warn(data.problem);
    else if (data.seconds !== undefined) lengths.set(data.file, data.seconds);
    else if (data.wav) {
      decoding.push(audio.decodeAudioData(data.wav).then((b) => arrived(data.file, b),
        (e) => { lengths.delete(data.file); warn(data.file + ': ' + e.message); }));
    } else if (data.done) {
      worker.terminate();
      Promise.all(decoding).then(() => { soundsMade = true; });
    }
  };
  worker.postMessage({ program, scores });
}
