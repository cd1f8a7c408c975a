#!/usr/bin/env bash
# The web edition's figures side by side in one run:
# the won game replayed by the native and the node runner (CPU, times faster
# than real time, their ratio), the page's time to its first frame and the
# bytes a player downloads, and the CPU while diving with Space
# mashed of the page's processes and of the desktop game (under Xvfb).
# Run after tests/web/run.sh; needs Xvfb and xdotool.
#   bench/web_figures.sh [SECONDS]    (of diving; default 10)
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-10}
work=$(mktemp -d)
# The last started is stopped first: the game before its X server.
trap 'for p in $(tac "$work"/pids 2>/dev/null); do kill "$p" 2>/dev/null; sleep 0.2; done; rm -rf "$work"' EXIT

grep -v '^frame\|^off' tests/web/won-game.txt > "$work/won.txt"
ticks=$(build/zelpha-replay "$work/won.txt" | tail -2 | head -1 | sed 's/.*"ticks":\([0-9]*\).*/\1/')
for round in 1 2 3; do
    for side in native web; do
        runner=build/zelpha-replay
        [ $side = web ] && runner=build-web/zelpha-replay
        /usr/bin/time -f "%U %S" -o "$work/time" "$runner" "$work/won.txt" > /dev/null
        read -r user sys < "$work/time"
        echo "$side $(echo "$user + $sys" | bc)" >> "$work/runs"
    done
done
awk -v ticks="$ticks" '
    !($1 in cpu) || $2 < cpu[$1] { cpu[$1] = $2 }
    END {
        printf "won game, %d ticks (%.1f s of play), best of 3 CPU seconds with start-up:\n", ticks, ticks * 0.02
        printf "  native %.2f s (%.0f x real time), node %.2f s (%.0f x real time): node costs %.2f x native\n",
            cpu["native"], ticks * 0.02 / cpu["native"], cpu["web"], ticks * 0.02 / cpu["web"], cpu["web"] / cpu["native"]
    }' "$work/runs"

python3 scripts/finish-site.py --zip build-web/site "$work/site.zip"
total=$(python3 -c 'import sys, zipfile; print(sum(i.file_size for i in zipfile.ZipFile(sys.argv[1]).infolist()))' "$work/site.zip")
echo "the site's files as served (its zip's contents): $total bytes"

python3 scripts/serve-web.py build-web/site 0 > "$work/address" &
echo $! >> "$work/pids"
until [ -s "$work/address" ]; do sleep 0.1; done
NODE_PATH=build-web/node/node_modules node bench/web_page_figures.js "$(head -1 "$work/address")" "$seconds" \
    2> >(grep -v -i dbus >&2)

# The desktop game on a private Xvfb screen, Space mashed the same way.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp > /dev/null 2>&1 &
echo $! >> "$work/pids"
read -r -u "$fd" display
export DISPLAY=":$display"
SDL_AUDIODRIVER=dummy build/zelpha &
game=$!
echo $game >> "$work/pids"
sleep 2
xdotool key space; sleep 1; xdotool click 1; sleep 0.5; xdotool click 1; sleep 1
cpu() { awk '{ print ($14 + $15) / 100 }' "/proc/$1/stat"; }
c0=$(cpu $game); t0=$(date +%s.%N)
end=$(echo "$t0 + $seconds" | bc)
while [ "$(echo "$(date +%s.%N) < $end" | bc)" = 1 ]; do
    xdotool keydown space; sleep 0.04; xdotool keyup space; sleep 0.04
done
c1=$(cpu $game); t1=$(date +%s.%N)
echo "desktop diving: $(echo "scale=1; ($c1 - $c0) * 100 / ($t1 - $t0)" | bc) % of a core (the game alone, X server apart)"
