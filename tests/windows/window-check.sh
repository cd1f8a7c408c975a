#!/usr/bin/env bash
# The window game under Wine in an Xvfb of its own: it shows the opening
# picture, Space skips it, Escape asks the quit question and いいえ (N)
# takes it away, the close button asks it again and はい (Y) ends the game
# with status 0. The Wine settings come from the caller.
#   tests/windows/window-check.sh ZELPHA_EXE WINDOW_TOOL [SCREENSHOT_FOLDER]
set -euo pipefail
exe=$(readlink -f "$1") tool=$(readlink -f "$2") keep=${3:-}
work=$(mktemp -d)
game='' xvfb=''
cleanup() {
    [ -n "$game" ] && kill "$game" 2> /dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "window-check: $*" >&2
    cat "$work/err" >&2 2> /dev/null || true
    exit 1
}
. "$(dirname "$0")/../../scripts/wait.sh"

title="$(dirname "$exe")/assets/OPEN_P.png"

# 1024 x 768: the window's whole step is 1, so a screenshot is the game's 650 x 480.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
wait_for "Xvfb to say its display" 30 grep . "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

wine "$exe" > "$work/out" 2> "$work/err" &
game=$!
window() { xdotool search --name 'ZELPHA' 2> /dev/null | head -n 1; }
has_window() { [ -n "$(window)" ] || { echo "no window named ZELPHA"; return 1; }; }
wait_for "the game's window" 60 has_window || fail "no window"
id=$(window)

shot() { import -window "$id" "png:$work/shot.png" 2> /dev/null; }
# The title picture whole on black. It is centred on the window's outer
# size, frame included, as the game always placed it: Wine's frame puts it
# a few pixels off the client area's centre.
shows_title() {
    local w h x y
    read -r w h x y < <(convert "$work/shot.png" -trim -format '%w %h %X %Y\n' info:)
    [ "$w $h" = "320 240" ] || { echo "a $w x $h picture on black"; return 1; }
    convert "$work/shot.png" -crop "320x240$x$y" +repage "png24:$work/title.png"
    local differ
    differ=$(compare -metric AE "$work/title.png" "$title" null: 2>&1) || true
    [ "$differ" = 0 ] || { echo "a 320 x 240 picture, $differ pixels off the title"; return 1; }
}
keep() { [ -z "$keep" ] || cp "$work/shot.png" "$keep/$1"; }

# Frozen while it is taken, so that a slow screenshot still catches the
# 2.4 s opening; Space goes in while it is frozen, and is read after.
opening() {
    kill -STOP "$game"
    shot && shows_title
    local found=$?
    [ $found = 0 ] && keep windows-opening.png && xdotool key space
    kill -CONT "$game"
    return $found
}
wait_for "the opening picture" 60 opening || fail "the window never showed the opening picture"
# It leaves the opening (it may be on its last tick, and end by itself).
left() { shot && ! shows_title > /dev/null || { echo "the opening picture still"; return 1; }; }
wait_for "the opening to go" 30 left || fail "Space did not skip the opening"
keep windows-intro.png

xdotool key Escape
question() { shot && "$tool" shows-question "$work/shot.png" || { echo "no question"; return 1; }; }
wait_for "the question" 30 question || fail "no question after Escape"
keep windows-question.png
xdotool key n
no_question() { shot && ! "$tool" shows-question "$work/shot.png" || { echo "the question still"; return 1; }; }
wait_for "the question to go" 30 no_question || fail "いいえ left the question up"
kill -0 "$game" 2> /dev/null || fail "いいえ ended the game"
"$tool" press-close "$id"
wait_for "the question" 30 question || fail "no question after the close button"
keep windows-closed.png
xdotool key y
ended() { ! kill -0 "$game" 2> /dev/null || { echo "the game still running"; return 1; }; }
wait_for "the game to end" 30 ended || fail "はい did not end the game"
status=0
wait "$game" || status=$?
game=''
[ "$status" = 0 ] || fail "はい ended the game with status $status"
echo "window-check: the opening, Space, Escape's question, いいえ, the close button's question and はい (status 0), under Wine"
