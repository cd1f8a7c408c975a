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
// seconds (0 for a sound we do not have: silence).
const kFade = 0.005;
const kFadeCurve = Float32Array.from({ length: 16 }, (_, i) => 0.5 + 0.5 * Math.cos(Math.PI * i / 15));
let fader = null, startedAt = 0;
function play(name, loop) {
  if (playing) {
    const now = audio.currentTime, fade = now > startedAt ? kFade : 0;
    playing.onended = null;
    if (fade) fader.gain.setValueCurveAtTime(kFadeCurve, now, fade);
    try { playing.stop(now + fade); } catch (e) { /* already ended */ }
    playing = null;
  }
  const buffer = sounds.get(name);
  if (!audio || !buffer) return 0;
  const source = audio.createBufferSource();
  source.buffer = buffer;
  source.loop = loop;
  fader = audio.createGain();
  source.connect(fader).connect(output);
  source.start();
  startedAt = audio.currentTime;
  playing = source;
  source.onended = () => { if (playing === source) playing = null; };
  return buffer.duration;
}

// The program makes the sounds from their scores, one a turn so frames go
// on between them; the start card waits for them a few seconds at most:
// sound is not worth a game that never starts. A sound that cannot be
// made or decoded is silence, as on the desktop.
function makeSounds() {
  const decoding = [];
  const next = (n) => {
    const size = Module._zelpha_synthesise(n);
    if (size === -2) {
      const done = Promise.all(decoding);
      Promise.race([done, new Promise((r) => setTimeout(r, 3000))]).then(() => { soundsReady = true; });
      return;
    }
    const at = Module._zelpha_sound_bytes();
    if (size < 0) {
      console.warn('zelpha: no sound: ' + Module.UTF8ToString(at));
    } else if (audio) {
      const name = Module.UTF8ToString(Module._zelpha_sound_file());
      const wav = Module.HEAPU8.slice(at, at + size);
      decoding.push(audio.decodeAudioData(wav.buffer).then((b) => { sounds.set(name, b); },
        (e) => console.warn('zelpha: no sound ' + name + ': ' + e.message)));
    }
    setTimeout(() => next(n + 1), 0);
  };
  setTimeout(() => next(0), 0);
}
