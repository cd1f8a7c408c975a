#!/usr/bin/env bash
# The web runner against the native one on whole games: every byte of state
# and sound output and every pixel of every frame must be the same, and each
# game must end as its "# ends with:" line says. With "bytes", every frame
# must also be the same file, byte for byte.
#   tests/web/equal-runners.sh NATIVE_RUNNER OTHER_RUNNER [bytes]
# Needs ImageMagick's compare.
set -euo pipefail
native=$1 web=$2 bytes=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for script in "$here"/won-game.txt "$here"/lost-game.txt; do
    name=$(basename "$script" .txt)
    for side in native web; do
        mkdir -p "$work/$side"
        sed "s#FRAMES/#$work/$side/$name-#" "$script" > "$work/$side/$name.script"
    done
    "$native" "$work/native/$name.script" > "$work/native/$name.out"
    "$web" "$work/web/$name.script" > "$work/web/$name.out" 2> "$work/web/$name.err"
    # A line missing from the text table is reported; a whole game has none.
    if [ -s "$work/web/$name.err" ]; then
        echo "$name: the web runner complained:"
        head -c 2000 "$work/web/$name.err"
        failed=1
    fi
    if ! cmp -s "$work/native/$name.out" "$work/web/$name.out"; then
        echo "$name: the output differs (native <, web >):"
        diff "$work/native/$name.out" "$work/web/$name.out" | head -c 2000
        failed=1
    fi
    # Both may agree on a game that no longer ends as it was recorded.
    last_state=$(grep '^{' "$work/native/$name.out" | tail -n 1)
    for fact in $(sed -n 's/^# ends with: //p' "$script"); do
        if ! grep -q -E "[{,]$fact[,}]" <<< "$last_state"; then
            echo "$name: its last state has no $fact: the game no longer ends as recorded (build/record-games)"
            failed=1
        fi
    done
    frames=0
    for frame in "$work/native/$name"-*.png; do
        other="$work/web/$(basename "$frame")"
        differing=$(compare -metric AE "$frame" "$other" null: 2>&1 || true)
        if [ "$differing" != 0 ]; then
            echo "$name: $(basename "$frame"): $differing pixels differ"
            failed=1
        elif [ -n "$bytes" ] && ! cmp -s "$frame" "$other"; then
            echo "$name: $(basename "$frame"): the same pixels in other bytes"
            failed=1
        fi
        frames=$((frames + 1))
    done
    echo "$name: $(wc -l < "$work/native/$name.out") lines of output and $frames frames compared"
done
exit $failed
