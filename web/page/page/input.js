// Keys, clicks, touches and pads, queued for the game; and the game's
// frames, at the browser's.

// The name a key goes by: KeyboardEvent.key, letters in lower case.
function nameOf(e) {
  if (e.key === ' ' || e.code === 'Space') return 'Space';
  return e.key.length === 1 ? e.key.toLowerCase() : e.key;
}
const codeOf = (name) => kKey[name] || kKey.other;
const pageKeys = ['p', 'm', 't', 's'];
const kept = new Set([' ', 'Enter', 'Escape', 'Tab', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown']);
addEventListener('keydown', (e) => {
  if (e.key === 'F11' || (e.altKey && e.key === 'Enter')) {
    e.preventDefault();
    if (!e.repeat) toggleFullscreen();
    return;
  }
  if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's own shortcuts
  if (kept.has(e.key)) e.preventDefault();  // the page never scrolls
  // P, M, T and S are the page's, like F11: the game never sees them.
  const name = nameOf(e);
  if (pageKeys.includes(name)) {
    if (e.repeat) return;
    if (name === 'p') askPause(kProtocol.pauseWhy.toggle);
    else if (name === 'm') setMuted(!muted);
    else askHelp(name === 't' ? kProtocol.help.turbo : kProtocol.help.slow);
    return;
  }
  wake();
  events.push([kEvent.keyDown, codeOf(name), e.repeat ? 1 : 0]);
});
addEventListener('keyup', (e) => {
  if (e.ctrlKey || e.metaKey || e.altKey) return;
  if (pageKeys.includes(nameOf(e))) return;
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

function takeEvent(out) {
  const e = events.shift();
  if (!e) return 0;
  const buffer = kProtocol.eventBuffer;
  Module.HEAP32[(out >> 2) + buffer.a] = e[1];
  Module.HEAP32[(out >> 2) + buffer.b] = e[2];
  return e[0];
}

// The question open: its buttons where assistive technology finds them,
// answering as Y and N do.
let asking = false;
const answers = document.getElementById('answers');
function ask(on) {
  asking = on;
  answers.hidden = !on;
}
for (const button of answers.querySelectorAll('button')) {
  button.addEventListener('click', () => {
    button.blur();
    events.push([kEvent.keyDown, codeOf(button.dataset.key), 0], [kEvent.keyUp, codeOf(button.dataset.key), 0]);
  });
}

// Pads, plugged in at any time, by the standard layout's places: the
// lower face button is Space, the right one Return, Start Escape. In the
// quit question the d-pad and the left stick move the focus, the lower
// button answers the focused one and the right one (or Start) いいえ.
const held = new Map();  // "pad/control" -> the code its press sent, or the page's own act
const padPause = () => askPause(kProtocol.pauseWhy.toggle);
const padTurbo = () => askHelp(kProtocol.help.turbo);
const padSlow = () => askHelp(kProtocol.help.slow);
function pollPads() {
  const gamepads = navigator.getGamepads ? navigator.getGamepads() : [];
  const seen = new Set();
  for (const gamepad of gamepads) {
    if (!gamepad || !gamepad.connected) continue;
    const button = (i) => !!(gamepad.buttons[i] && gamepad.buttons[i].pressed);
    const x = gamepad.axes[0] || 0;
    const asking = ZelphaPage.asking;
    // The page's own: Back (Select) pauses and resumes, like P; the right
    // shoulder toggles 連射 and the left ゆっくり, like T and S.
    const controls = [['a', button(0), asking ? kKey.Enter : kKey.Space],
                      ['b', button(1), asking ? kKey.n : kKey.Enter],
                      ['start', button(9), kKey.Escape], ['back', button(8), padPause],
                      ['rb', button(5), padTurbo], ['lb', button(4), padSlow]];
    if (asking) {
      controls.push(['left', button(14) || x < -0.5, kKey.ArrowLeft], ['right', button(15) || x > 0.5, kKey.ArrowRight]);
    }
    for (const [name, down, code] of controls) {
      const id = gamepad.index + '/' + name;
      seen.add(id);
      if (down && !held.has(id)) {
        held.set(id, code);
        if (typeof code === 'function') {
          code();
          continue;
        }
        wake();
        events.push([kEvent.keyDown, code, 0]);
      } else if (!down && held.has(id)) {
        if (typeof held.get(id) !== 'function') events.push([kEvent.keyUp, held.get(id), 0]);
        held.delete(id);
      }
    }
  }
  // A pad pulled out, or a control no longer read, lets go of what it held.
  for (const [id, code] of held) {
    if (!seen.has(id)) {
      if (typeof code !== 'function') events.push([kEvent.keyUp, code, 0]);
      held.delete(id);
    }
  }
}

// The game's loop runs once a frame of the browser's, the pads read first.
function runFrames() {
  const frame = () => {
    pollPads();
    if (Module._zelpha_frame()) requestAnimationFrame(frame);
  };
  requestAnimationFrame(frame);
}

// The program's start, a task a step: the browser may draw and take
// keys between them. A message comes back at once, where a timer waits.
function runStart() {
  const channel = new MessageChannel();
  channel.port1.onmessage = () => {
    if (Module._zelpha_start_step()) channel.port2.postMessage(0);
    else {
      channel.port1.close();
      started = true;
    }
  };
  channel.port2.postMessage(0);
}
