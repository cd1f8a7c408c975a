// The page around the game, part by job (scripts/finish-site.py joins the
// parts into page.js, one function whose names they share): it fetches the
// data, loads zelpha.js, and serves the WebAssembly host
// (src/platform/web/page/web_host.cpp) its canvas, sounds, keys, clicks and
// frames. Handlers only queue events; the game takes them at each frame.
//
// This part: the protocol with the host, and what every part uses.

// What the page and the WebAssembly host say to each other: written once
// here and once in src/platform/web/page/page_protocol.h, which
// tests/page_protocol_test.cpp holds together. Events are (kind, a, b);
// keys go by KeyboardEvent.key (Space by its code, its key being a blank).
const kProtocol = {
  event: { keyDown: 1, keyUp: 2, pointerDown: 3, pointerUp: 4, pause: 5, help: 6 },
  pauseWhy: { lookedAway: 0, toggle: 1, resume: 2 },
  help: { turbo: 0, slow: 1 },
  key: { Space: 32, Enter: 13, Escape: 27, Tab: 0x10009, ArrowLeft: 0x10025, ArrowRight: 0x10027,
         y: 0x10059, n: 0x1004E, other: 0x10000 },
  // What the program calls on ZelphaPage, with how many arguments each takes.
  calls: { takeEvent: 1, tell: 1, putPixels: 7, play: 2, setPaused: 1, buzz: 0, runFrames: 0, runStart: 0, problem: 1,
           ended: 0, setHelps: 2 },
  // ZelphaPage's fields the program reads (0) or sets (1).
  fields: { asking: 1, touch: 0, sounding: 0 },
  // What the page calls in the program (Module._name), with their arguments.
  exports: { zelpha_start_step: 0, zelpha_frame: 0, zelpha_state: 0, zelpha_journal: 0 },
  // The 32-bit ints takeEvent fills beside the kind it returns.
  eventBuffer: { a: 0, b: 1, ints: 2 },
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
let started = false;  // the start card is up (or the start failed): it takes keys
let soundsMade = false;  // every sound made: for the page's tests

// One line, whatever went wrong (index.html's, which loads the page).
const problem = ZelphaLoad.say;

// The words the picture shows now, where assistive technology reads them.
const words = document.getElementById('words');
function tell(text) {
  if (words.textContent !== text) words.textContent = text;
}

function ended() {
  line.textContent = 'ゲームは終了しました。';
  const again = document.createElement('button');
  again.type = 'button';
  again.textContent = 'もう一度遊ぶ';
  again.onclick = () => location.reload();
  line.appendChild(document.createElement('br'));
  line.appendChild(again);
  line.hidden = false;
}
