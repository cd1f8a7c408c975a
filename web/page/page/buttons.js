// Pause and the page's own buttons: pause (P, the button, looking away),
// mute, 連射 and ゆっくり, fullscreen.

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

// 連射 and ゆっくり: the host's helps, toggled by their buttons, T and S
// and the pad's shoulders; the host says which are on, and the buttons
// show it.
const askHelp = (which) => events.push([kEvent.help, which, 0]);
const turboButton = document.getElementById('turbo');
const slowButton = document.getElementById('slow');
for (const [button, which] of [[turboButton, kProtocol.help.turbo], [slowButton, kProtocol.help.slow]]) {
  button.addEventListener('click', () => {
    button.blur();  // Space and Return stay the game's
    askHelp(which);
  });
}
function setHelps(turbo, slow) {
  turboButton.setAttribute('aria-pressed', String(turbo));
  slowButton.setAttribute('aria-pressed', String(slow));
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
