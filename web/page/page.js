// The page around the game: it fetches the data, loads zelpha.js, and
// serves the WebAssembly host (src/platform/web/page/web_host.cpp) its
// canvas, sounds, keys, clicks and frames. Handlers only queue events; the
// game takes them in its own loop.
'use strict';

var ZelphaPage = (function () {
  // What the page and the WebAssembly host say to each other: written once
  // here and once in src/platform/web/page/page_protocol.h, which
  // tests/page_protocol_test.cpp holds together. Events are (kind, a, b);
  // keys go by KeyboardEvent.key (Space by its code, its key being a blank).
  const kProtocol = {
    event: { keyDown: 1, keyUp: 2, pointerDown: 3, pointerUp: 4, pause: 5 },
    pauseWhy: { lookedAway: 0, toggle: 1, resume: 2 },
    key: { Space: 32, Enter: 13, Escape: 27, Tab: 0x10009, ArrowLeft: 0x10025, ArrowRight: 0x10027,
           y: 0x10059, n: 0x1004E, other: 0x10000 },
  };
  const kEvent = kProtocol.event, kKey = kProtocol.key;

  const kWidth = 650, kHeight = 480;
  const canvas = document.getElementById('screen');
  const context = canvas.getContext('2d');
  const line = document.getElementById('line');
  const events = [];
  const sounds = new Map();  // file name -> AudioBuffer
  let audio = null, playing = null;
  let output = null;  // every sound goes through this gain: mute's own stage
  let paused = false, muted = false;
  let soundsReady = false;  // the start card waits for them

  // One line, whatever went wrong (index.html's, which loads the page).
  const problem = ZelphaLoad.say;

  function ended() {
    line.textContent = 'ゲームは終了しました。';
    const again = document.createElement('button');
    again.textContent = 'もう一度遊ぶ';
    again.onclick = () => location.reload();
    line.appendChild(document.createElement('br'));
    line.appendChild(again);
    line.hidden = false;
  }

  // On a touch screen, buttons for two thumbs: 泳ぐ and 浮上, and 終了
  // among the page's own small buttons.
  const pad = document.getElementById('pad');
  const bar = document.getElementById('bar');
  const quit = document.getElementById('quit');
  const touch = navigator.maxTouchPoints > 0 || matchMedia('(pointer: coarse)').matches;
  pad.hidden = quit.hidden = !touch;
  bar.classList.toggle('touch', touch);
  const [swim, rise] = pad.querySelectorAll('button');

  // On a phone, the frame enlarged by a whole number in a second canvas,
  // which the browser shrinks smoothly to its place: 0 where the game's
  // own canvas is shown as it is.
  const sharp = document.getElementById('sharp');
  const sharpContext = sharp.getContext('2d');
  let prescale = 0;
  const shownCanvas = () => (prescale ? sharp : canvas);
  function enlarge(x, y, w, h) {
    sharpContext.drawImage(canvas, x, y, w, h, x * prescale, y * prescale, w * prescale, h * prescale);
  }

  // A phone held upright asks to be turned, the game paused meanwhile,
  // unless the player chose to play upright (for this visit).
  const turn = document.getElementById('turn');
  let upright = false;
  turn.querySelector('button').addEventListener('click', () => {
    upright = true;
    fit();
    ZelphaPage.resume();
  });

  // Where things go. A desktop browser shows the largest whole number of
  // device pixels per game pixel that fits, black around (where not even one
  // fits, the largest size that does, still pixelated). A touch screen puts
  // 泳ぐ under the left thumb and 浮上 under the right, the page's small
  // buttons in the top right corner, and the picture between them as large
  // as fits; held upright, the picture goes across the width and the two
  // buttons under it, far apart in the bottom corners. Where the whole number would leave more
  // than 15 % of the screen's short side unused, the picture fills its room:
  // enlarged by the whole number above, then shrunk smoothly, so each game
  // pixel stays a square block with at most one device pixel of soft edge.
  const kThumb = 96, kMargin = 12;
  function fit() {
    const ratio = devicePixelRatio || 1;
    const w = innerWidth, h = innerHeight, tall = h > w;
    turnCard(touch && tall && !upright);
    // The room for the picture, in CSS pixels.
    let room = { x: 0, y: 0, w, h };
    if (touch && !tall) room = { x: kThumb + 2 * kMargin, y: 0, w: w - 2 * (kThumb + 2 * kMargin), h };
    const uprightSize = Math.min(120, Math.max(kThumb, (w - 4 * kMargin) / 3));
    if (touch && tall) {
      const top = bar.getBoundingClientRect().bottom + 6;
      room = { x: 0, y: top, w, h: h - top - uprightSize - 3 * kMargin };
    }
    const fits = Math.max(0, Math.min(room.w / kWidth, room.h / kHeight)) * ratio;  // device pixels a game pixel
    let scale = fits >= 1 ? Math.floor(fits) : fits;
    if (touch && scale >= 1) {
      const short = Math.min(w, h), shown = (tall ? kWidth : kHeight) * scale / ratio;
      if (short - shown > 0.15 * short) scale = fits;
    }
    const smooth = scale > 1 && !Number.isInteger(scale);
    // Device pixels; where the picture is drawn smoothly, whole CSS pixels
    // in size and place, which the browser keeps as they are.
    // (A hair added against rounding: 650 x 0.6 is 389.99999...)
    const whole = (v) => Math.floor(v + 1e-6);
    const across = smooth ? whole(kWidth * scale / ratio) * ratio : kWidth * scale;
    const down = smooth ? whole(kHeight * scale / ratio) * ratio : kHeight * scale;
    const snap = smooth ? Math.round : (v) => Math.round(v * ratio) / ratio;
    const left = snap(room.x + (room.w - across / ratio) / 2);
    const top = snap(room.y + (room.h - down / ratio) / 2);
    const wanted = smooth ? Math.ceil(scale) : 0;
    if (wanted !== prescale) {
      prescale = wanted;
      if (prescale) {
        sharp.width = kWidth * prescale;
        sharp.height = kHeight * prescale;
        sharpContext.imageSmoothingEnabled = false;
        enlarge(0, 0, kWidth, kHeight);
      }
      canvas.hidden = !!prescale;
      sharp.hidden = !prescale;
    }
    const shown = shownCanvas();
    shown.style.width = across / ratio + 'px';
    shown.style.height = down / ratio + 'px';
    shown.style.left = left + 'px';
    shown.style.top = top + 'px';
    if (!touch) return;
    // The thumbs' buttons: in the middle of the room beside the picture,
    // a little below half way up; upright, in the bottom corners.
    const pictureRight = left + across / ratio, pictureBottom = top + down / ratio;
    const size = tall ? uprightSize : Math.min(120, Math.max(kThumb, left - 2 * kMargin));
    const y = tall ? Math.max(pictureBottom + kMargin, h - size - 2 * kMargin)
      : Math.min(Math.max(h * 0.6 - size / 2, kMargin), h - size - kMargin);
    const place = (button, x) => Object.assign(button.style, {
      left: x + 'px', top: y + 'px', width: size + 'px', height: size + 'px' });
    place(swim, tall ? 2 * kMargin : (left - size) / 2);
    place(rise, tall ? w - size - 2 * kMargin : pictureRight + (w - pictureRight - size) / 2);
  }
  // Browsers keep sound off until the player does something; a paused
  // game's sound stays held where it is.
  function wake() {
    if (audio && audio.state === 'suspended' && !paused) audio.resume();
  }

  // Pause: the host's, never the game's. The page asks; the WebAssembly host
  // decides at its next frame (a question or a waiting sound is not paused)
  // and tells setPaused. Looking away pauses and never resumes by itself.
  const askPause = (why) => events.push([kEvent.pause, why, 0]);
  const lookAway = () => askPause(kProtocol.pauseWhy.lookedAway);
  addEventListener('blur', lookAway);
  document.addEventListener('visibilitychange', () => { if (document.hidden) lookAway(); });
  const pauseButton = document.getElementById('pause');
  pauseButton.addEventListener('click', () => {
    pauseButton.blur();  // Space and Return stay the game's
    askPause(kProtocol.pauseWhy.toggle);
  });
  // The card that asks to turn the phone: the game pauses under it, and
  // goes on by a press once the phone is turned (or by 縦のまま遊ぶ).
  function turnCard(on) {
    if (on === !turn.hidden) return;
    turn.hidden = !on;
    if (on) lookAway();
  }
  addEventListener('resize', fit);
  fit();
  function setPaused(on) {
    paused = on;
    pauseButton.textContent = on ? '再開' : '一時停止';
    if (audio) on ? audio.suspend() : audio.resume();
  }

  // Mute: every sound is requested, played and waited for as before, and
  // only this last stage is silent. A few milliseconds' ramp: no click.
  const muteButton = document.getElementById('mute');
  function setMuted(on) {
    muted = on;
    muteButton.textContent = on ? '音あり' : '消音';
    if (!output) return;
    const now = audio.currentTime, gain = output.gain;
    gain.cancelScheduledValues(now);
    gain.setValueAtTime(gain.value, now);
    gain.linearRampToValueAtTime(on ? 0 : 1, now + 0.005);
  }
  muteButton.addEventListener('click', () => {
    muteButton.blur();
    setMuted(!muted);
  });

  // The name a key goes by: KeyboardEvent.key, letters in lower case.
  function nameOf(e) {
    if (e.key === ' ' || e.code === 'Space') return 'Space';
    return e.key.length === 1 ? e.key.toLowerCase() : e.key;
  }
  const codeOf = (name) => kKey[name] || kKey.other;
  const kept = new Set([' ', 'Enter', 'Escape', 'Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']);
  addEventListener('keydown', (e) => {
    if (e.key === 'F11' || (e.altKey && e.key === 'Enter')) {
      e.preventDefault();
      if (!e.repeat) toggleFullscreen();
      return;
    }
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's own shortcuts
    if (kept.has(e.key)) e.preventDefault();  // the page never scrolls
    // P and M are the page's, like F11: the game never sees them.
    const name = nameOf(e);
    if (name === 'p' || name === 'm') {
      if (e.repeat) return;
      if (name === 'p') askPause(kProtocol.pauseWhy.toggle);
      else setMuted(!muted);
      return;
    }
    wake();
    events.push([kEvent.keyDown, codeOf(name), e.repeat ? 1 : 0]);
  });
  addEventListener('keyup', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;
    if (['p', 'm'].includes(nameOf(e))) return;
    if (kept.has(e.key)) e.preventDefault();
    events.push([kEvent.keyUp, codeOf(nameOf(e)), 0]);
  });
  // A click or a tap, in game pixels, on whichever canvas shows the game.
  function at(e) {
    const r = e.currentTarget.getBoundingClientRect();
    return [Math.floor((e.clientX - r.left) * kWidth / r.width),
            Math.floor((e.clientY - r.top) * kHeight / r.height)];
  }
  for (const shown of [canvas, sharp]) {
    shown.addEventListener('pointerdown', (e) => {
      if (e.button !== 0) return;
      e.preventDefault();
      wake();
      events.push([kEvent.pointerDown, ...at(e)]);
    });
    shown.addEventListener('pointerup', (e) => {
      if (e.button !== 0) return;
      events.push([kEvent.pointerUp, ...at(e)]);
    });
  }
  addEventListener('contextmenu', (e) => e.preventDefault());

  // A finger on a button presses its key, lifting it releases it: the
  // game's latch works as with keys; each button has its own fingers, so
  // two thumbs on two buttons hold both. While the quit question is open
  // 泳ぐ and 浮上 do nothing: a stray thumb never answers it, a tap on
  // はい or いいえ in the picture does.
  for (const button of [swim, rise, quit]) {
    const key = codeOf(button.dataset.key);
    const fingers = new Set();
    button.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      wake();
      if (button !== quit && ZelphaPage.asking) return;
      button.setPointerCapture(e.pointerId);
      if (fingers.size === 0) events.push([kEvent.keyDown, key, 0]);
      fingers.add(e.pointerId);
      button.classList.add('down');
    });
    const lift = (e) => {
      if (!fingers.delete(e.pointerId) || fingers.size > 0) return;
      events.push([kEvent.keyUp, key, 0]);
      button.classList.remove('down');
    };
    button.addEventListener('pointerup', lift);
    button.addEventListener('pointercancel', lift);
    button.addEventListener('lostpointercapture', lift);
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

  // The start card takes no event until the sounds are ready.
  function takeEvent(out, starting) {
    if (starting && !soundsReady) return 0;
    const e = events.shift();
    if (!e) return 0;
    Module.HEAP32[out >> 2] = e[1];
    Module.HEAP32[(out >> 2) + 1] = e[2];
    return e[0];
  }

  // Pads, plugged in at any time, by the standard layout's places: the
  // lower face button is Space, the right one Return, Start Escape. In the
  // quit question the d-pad and the left stick move the focus, the lower
  // button answers the focused one and the right one (or Start) いいえ.
  const held = new Map();  // "pad/control" -> the code its press sent
  function pollPads() {
    const gamepads = navigator.getGamepads ? navigator.getGamepads() : [];
    const seen = new Set();
    for (const gamepad of gamepads) {
      if (!gamepad || !gamepad.connected) continue;
      const button = (i) => !!(gamepad.buttons[i] && gamepad.buttons[i].pressed);
      const x = gamepad.axes[0] || 0;
      const asking = ZelphaPage.asking;
      // Back (Select) pauses and resumes, like P.
      const controls = [['a', button(0), asking ? kKey.Enter : kKey.Space],
                        ['b', button(1), asking ? kKey.n : kKey.Enter],
                        ['start', button(9), kKey.Escape], ['back', button(8), null]];
      if (asking) {
        controls.push(['left', button(14) || x < -0.5, kKey.ArrowLeft], ['right', button(15) || x > 0.5, kKey.ArrowRight]);
      }
      for (const [name, down, code] of controls) {
        const id = gamepad.index + '/' + name;
        seen.add(id);
        if (down && !held.has(id)) {
          held.set(id, code);
          if (code === null) {
            askPause(kProtocol.pauseWhy.toggle);
            continue;
          }
          wake();
          events.push([kEvent.keyDown, code, 0]);
        } else if (!down && held.has(id)) {
          if (held.get(id) !== null) events.push([kEvent.keyUp, held.get(id), 0]);
          held.delete(id);
        }
      }
    }
    // A pad pulled out, or a control no longer read, lets go of what it held.
    for (const [id, code] of held) {
      if (!seen.has(id)) {
        if (code !== null) events.push([kEvent.keyUp, code, 0]);
        held.delete(id);
      }
    }
  }

  function nextFrame() {
    return new Promise((resolve) => requestAnimationFrame((t) => {
      pollPads();
      resolve(t);
    }));
  }

  // Fullscreen: the button, F11 and Alt+Return where the browser lets the
  // page have them; on a phone it also asks for landscape.
  function toggleFullscreen() {
    const root = document.documentElement;
    if (document.fullscreenElement) {
      if (document.exitFullscreen) document.exitFullscreen().catch(() => {});
    } else if (root.requestFullscreen) {
      root.requestFullscreen().then(() => {
        if (!upright && screen.orientation && screen.orientation.lock) screen.orientation.lock('landscape').catch(() => {});
      }, () => {});
    }
  }
  const full = document.getElementById('full');
  full.hidden = !document.fullscreenEnabled;  // a frame its page does not allow it
  // In another page's frame a press gives the frame the keys (the canvas
  // and the buttons keep the browser from doing so itself).
  addEventListener('pointerdown', () => focus(), true);
  // A finger's press lets the page make sound only once lifted. The first
  // tap also asks for the whole screen, turned sideways unless the player
  // chose to play upright; the browser may refuse, and the game goes on.
  let askedFull = false;
  addEventListener('pointerup', (e) => {
    wake();
    if (e.pointerType === 'mouse' || !touch || askedFull) return;
    askedFull = true;
    if (!document.fullscreenElement) toggleFullscreen();
  }, true);
  full.addEventListener('click', () => {
    full.blur();  // Space and Return stay the game's
    toggleFullscreen();
  });
  addEventListener('fullscreenchange', fit);

  function putPixels(rgba, width, height, x, y, w, h) {
    // How long the page took to show something: see the README's figures.
    if (!performance.getEntriesByName('zelpha-first-frame').length) performance.mark('zelpha-first-frame');
    const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, rgba, width * height * 4);
    context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
    if (prescale) enlarge(x, y, w, h);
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

  function soundEnded(seconds) {
    return new Promise((resolve) => {
      const source = playing;
      const timer = setTimeout(resolve, seconds * 1000);
      if (source) source.addEventListener('ended', () => { clearTimeout(timer); resolve(); });
      else { clearTimeout(timer); resolve(); }
    });
  }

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

  // The program, compiled as it arrives, while zelpha.js loads.
  const kProgramLimit = 64 << 20, kScriptLimit = 4 << 20;
  async function compile() {
    const { body, failed } = await ZelphaLoad.stream('zelpha.wasm.gz', kProgramLimit, 'default', true);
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
      onRuntimeInitialized: makeSounds,
      print: (text) => console.log(text),
      printErr: (text) => console.warn(text),
      onAbort: (what) => problem('内部エラー（' + what + '）'),
      instantiateWasm: (imports, receive) => {
        program.then((module) => WebAssembly.instantiate(module, imports)).then(receive, (e) => problem(e.message));
        return {};
      },
    };
    const program = compile();
    program.catch((e) => problem(e.message));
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

  return { problem, ended, takeEvent, asking: false, nextFrame, putPixels, play, soundEnded, setPaused, buzz,
           // For the page's tests: whether the start card takes keys yet
           // (its sounds made), and the sound playing now.
           get ready() { return soundsReady; },
           get sounding() { return playing && playing.buffer ? playing.buffer.duration : 0; },
           // For the rest of the page: pause() as when the player looks away
           // (only a press resumes), resume() to go on, and where things stand.
           pause: lookAway, resume: () => askPause(kProtocol.pauseWhy.resume),
           get paused() { return paused; }, get muted() { return muted; }, mute: setMuted,
           // The last stage every sound goes through (mute's gain), and
           // whether a finger plays: the pause card says タップで再開.
           get output() { return output; }, get touch() { return touch; } };
})();
