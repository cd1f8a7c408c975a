#!/usr/bin/env bash
# Makes docs/helps.png: the marks of 連射 and ゆっくり mid-dive on the
# desktop (the game under Xvfb, T and S pressed, Space held), on the page in
# a desktop browser and on a phone (its buttons tapped). Run after
# tests/web/run.sh, which builds build/ and build-web/:
#   tools/help-shots.sh [OUT.png]   (default: docs/helps.png)
# Needs Xvfb, xdotool and ImageMagick.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/helps.png}
work=$(mktemp -d)
trap 'kill "${server:-}" "${game:-}" "${xvfb:-}" 2>/dev/null; rm -rf "$work"' EXIT
. scripts/wait.sh

# The desktop: a display of its own, the game on it.
exec 5> "$work/display"
Xvfb -displayfd 5 -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
xvfb=$!
wait_for "Xvfb to say its display" 30 grep -q . "$work/display"
export DISPLAY=":$(head -1 "$work/display")"
SDL_AUDIODRIVER=dummy build/zelpha &
game=$!
wait_for "the game's window" 30 xdotool search --name 'ZELPHA'
window=$(xdotool search --name 'ZELPHA' | head -1)
sleep 1
for key in Return Return; do xdotool key "$key"; sleep 1; done
xdotool key t s keydown space
sleep 1.5
import -window "$window" "$work/desktop.png"
xdotool keyup space
kill "$game"
wait "$game" || true

# The page and the phone, served from the build.
python3 -u -m http.server --bind 127.0.0.1 --directory build-web/site 0 > "$work/address" 2> /dev/null &
server=$!
wait_for "the server to say its address" 30 grep http "$work/address"
url=$(sed -n 's|.*(\(http://[^)]*\)).*|\1|p' "$work/address" | head -1)
NODE_PATH=build-web/node/node_modules node tools/shots/help-shots.js "$url" "$work"

label() { montage -background '#404040' -fill white -font DejaVu-Sans -pointsize 14 -label "$2" "$work/$1.png" -geometry +8+8 "$work/$1-labelled.png"; }
label desktop 'the desktop window, T and S'
label page 'the page, T and S'
label phone '844 x 390 phone, the turbo and slow buttons tapped'
convert -background '#404040' \
    \( "$work/desktop-labelled.png" "$work/page-labelled.png" +append \) \
    "$work/phone-labelled.png" -append +repage -depth 8 "$out"
echo "wrote $out"
