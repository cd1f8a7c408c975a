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
# Waits up to $1 seconds for a command to succeed.
poll() {
    local seconds=$1
    shift
    for _ in $(seq $((seconds * 5))); do
        "$@" && return 0
        sleep 0.2
    done
    return 1
}

title="$(dirname "$exe")/assets/OPEN_P.png"

# 1024 x 768: the window's whole step is 1, so a screenshot is the game's 650 x 480.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
xvfb=$!
poll 30 test -s "$work/display" || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"

wine "$exe" > "$work/out" 2> "$work/err" &
game=$!
window() { xdotool search --name 'ZELPHA' 2> /dev/null | head -n 1; }
has_window() { [ -n "$(window)" ]; }
poll 60 has_window || fail "no window"
id=$(window)

shot() { import -window "$id" "png:$work/shot.png" 2> /dev/null; }
# The title picture whole on black. It is centred on the window's outer
# size, frame included, as the game always placed it: Wine's frame puts it
# a few pixels off the client area's centre.
shows_title() {
    local w h x y
    read -r w h x y < <(convert "$work/shot.png" -trim -format '%w %h %X %Y\n' info:)
    [ "$w $h" = "320 240" ] || return 1
    convert "$work/shot.png" -crop "320x240$x$y" +repage "png24:$work/title.png"
    [ "$(compare -metric AE "$work/title.png" "$title" null: 2>&1)" = 0 ]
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
poll 60 opening || fail "the window never showed the opening picture"
# It leaves the opening (it may be on its last tick, and end by itself).
left() { shot && ! shows_title; }
poll 30 left || fail "Space did not skip the opening"
keep windows-intro.png

xdotool key Escape
question() { shot && "$tool" shows-question "$work/shot.png"; }
poll 30 question || fail "no question after Escape"
keep windows-question.png
xdotool key n
no_question() { shot && ! "$tool" shows-question "$work/shot.png"; }
poll 30 no_question || fail "いいえ left the question up"
kill -0 "$game" 2> /dev/null || fail "いいえ ended the game"
"$tool" press-close "$id"
poll 30 question || fail "no question after the close button"
keep windows-closed.png
xdotool key y
ended() { ! kill -0 "$game" 2> /dev/null; }
poll 30 ended || fail "はい did not end the game"
status=0
wait "$game" || status=$?
game=''
[ "$status" = 0 ] || fail "はい ended the game with status $status"
echo "window-check: the opening, Space, Escape's question, いいえ, the close button's question and はい (status 0), under Wine"
