#!/usr/bin/env bash
# Makes docs/screens.png: six real frames of the game at 1:1 on one sheet, as
# the headless runner composes them: the title, the intro on the boat, a busy
# dive with a hint, the game-over screen, the ending at the house and the cast
# roll. It also writes the web page's screenshots for its manifest
# (web/page/screens/: the title and the dive, each game pixel 2 x 2).
# Rerun it whenever the pictures or the drawing change:
#   tools/screens.sh [BUILD_DIR] [OUT.png]   (defaults: build, docs/screens.png)
# Needs zelpha-replay built in BUILD_DIR and ImageMagick's montage and convert.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
out=${2:-docs/screens.png}
replay="$build/zelpha-replay"
[ -x "$replay" ] || { echo "screens.sh: build $replay first" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One game from the title on. Each step uses the runner's own commands; the
# dive and the ending are set up with `set`, so the frames do not hang on how
# well a script swims.
cat > "$work/script" <<SCRIPT
date 12-24-2026
resize 650 480
tick 60
frame $work/1-title.png
tick 60
tick 150
frame $work/2-intro.png
click
tick 3
set Distance 146
set DiverY 150
set ObjX[19] 330
set ObjY[19] 130
set ObjX[16] 470
set ObjY[16] 200
set ObjX[17] 240
set ObjY[17] 60
set ObjX[18] 560
set ObjY[18] 242
set ObjX[20] 40
set ObjY[20] 2
set ObjX[1] 410
set ObjY[1] 90
set ObjX[2] 590
set ObjY[2] 150
tick
frame $work/3-dive.png
set Stamina 0
tick 600
frame $work/4-game-over.png
down return
up return
tick 121
timer 2
set SceneTick 1025
tick 105
frame $work/5-ending.png
tick 50
tick 140
frame $work/6-cast-roll.png
SCRIPT
"$replay" "$work/script"
montage "$work"/[1-6]-*.png -tile 2x3 -geometry +4+4 -background '#202020' "$out"
echo "wrote $out"
mkdir -p web/page/screens
for shot in 1-title 3-dive; do
    convert "$work/$shot.png" -filter point -resize 200% -strip "web/page/screens/${shot#?-}.png"
done
echo "wrote web/page/screens/title.png, dive.png"
