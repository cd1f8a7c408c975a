// Where things go: the picture's scale and place, the phone's smooth fill
// and its buttons for two thumbs, the card that asks to turn the phone.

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
  }
  const shown = shownCanvas();
  shown.style.width = across / ratio + 'px';
  shown.style.height = down / ratio + 'px';
  shown.style.left = left + 'px';
  shown.style.top = top + 'px';
  // Shown once in place (index.html hides it): the page never shifts.
  canvas.hidden = !!prescale;
  sharp.hidden = !prescale;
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

function putPixels(rgba, width, height, x, y, w, h) {
  // How long the page took to show something: see the README's figures.
  if (!performance.getEntriesByName('zelpha-first-frame').length) performance.mark('zelpha-first-frame');
  const pixels = new Uint8ClampedArray(Module.HEAPU8.buffer, rgba, width * height * 4);
  context.putImageData(new ImageData(pixels, width, height), 0, 0, x, y, w, h);
  if (prescale) enlarge(x, y, w, h);
}
