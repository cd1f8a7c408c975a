#!/usr/bin/env bash
# Makes docs/phone.png: the page on the phones and the tablet the phone check
# emulates, each at its CSS size: a phone mid-dive, a wider phone, an upright
# phone asked to turn and played upright, and a tablet. Run after
# tests/web/run.sh (it serves the site built in build-web/ for a moment):
#   tools/phone-shots.sh [OUT.png]   (default: docs/phone.png)
# Needs ImageMagick's montage.
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-docs/phone.png}
work=$(mktemp -d)
trap 'kill "${server:-}" 2>/dev/null; rm -rf "$work"' EXIT
python3 -u -m http.server --bind 127.0.0.1 --directory build-web/site 0 > "$work/address" 2> /dev/null &
server=$!
. scripts/wait.sh
wait_for "the server to say its address" 30 grep http "$work/address"
url=$(sed -n 's|.*(\(http://[^)]*\)).*|\1|p' "$work/address" | head -1)
mkdir "$work/shots"
NODE_PATH=build-web/node/node_modules node tests/web/phone-check.js "$url" "$work/shots" > /dev/null
# Back to CSS pixels: three device pixels to one on the phones, two on the tablet.
for f in phone wide-phone upright-phone-turn upright-phone; do
    convert "$work/shots/$f.png" -filter box -resize 33.3333% "$work/$f.png"
done
convert "$work/shots/tablet.png" -filter box -resize 50% "$work/tablet.png"
# Two rows: the phones held sideways; upright and the tablet.
label() { montage -background '#404040' -fill white -font DejaVu-Sans -pointsize 14 -label "$2" "$work/$1.png" -geometry +8+8 "$work/$1-labelled.png"; }
label phone '844 x 390, mid-dive'
label wide-phone '915 x 412, the start card'
label upright-phone-turn '390 x 844, upright'
label upright-phone '390 x 844, played upright'
label tablet '1180 x 820 tablet'
convert -background '#404040' \
    \( "$work/phone-labelled.png" "$work/wide-phone-labelled.png" +append \) \
    \( "$work/upright-phone-turn-labelled.png" "$work/upright-phone-labelled.png" "$work/tablet-labelled.png" +append \) \
    -append +repage -depth 8 "$out"
echo "wrote $out"
