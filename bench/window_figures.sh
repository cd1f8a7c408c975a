#!/usr/bin/env bash
# The window's figures, side by side in one run under one private Xvfb: a
# naive SDL program (clear and present 650 x 480 every 20 ms) against the
# game, or against several builds of it to compare before and after.
#
#   bench/window_figures.sh [GAME...]      (default: build/zelpha)
#
# For each program: start to first frame (exec to the first picture in its
# window, by X DAMAGE), CPU while the dive runs with Space mashed, frames a
# second and the mean time between them at 650 x 480, and again in windows
# of 1920 x 1080 and 3840 x 2160, and the peak memory (VmHWM). Needs Xvfb,
# xdotool, a C compiler and libxdamage-dev. Takes about a minute a program.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
games=("$@")
[ ${#games[@]} -gt 0 ] || games=("$here/../build/zelpha")
for g in "${games[@]}"; do [ -x "$g" ] || { echo "window_figures: no program $g" >&2; exit 1; }; done

work=$(mktemp -d)
xvfb_pid=
cleanup() {
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/naive" "$here/window_figures/naive.c" $(pkg-config --cflags --libs sdl2)
cc -O2 -o "$work/xwatch" "$here/window_figures/xwatch.c" $(pkg-config --cflags --libs x11 xdamage) ||
    { echo "window_figures: xwatch needs libxdamage-dev" >&2; exit 1; }

# A screen that holds the largest window.
exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 3840x2160x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
read -r -t 30 -u "$fd" number
export DISPLAY=:$number
export SDL_AUDIODRIVER=dummy

now() { date +%s%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Frames in the log between two times: count and mean interval in ms.
# Damage reports closer than 3 ms together are one frame.
frames() {
    awk -v from="$1" -v to="$2" '
        $1 == "frame" && $2 >= from && $2 <= to {
            if (last && $2 - last < 3e6) { last = $2; next }
            if (prev) { sum += $2 - prev; gaps++ }
            prev = $2; last = $2; n++
        }
        END {
            secs = (to - from) / 1e9
            printf "%.1f %.2f", n / secs, gaps ? sum / gaps / 1e6 : 0
        }' "$3"
}
# Space pressed and released every 60 ms for the given seconds.
mash() {
    local end=$(($(date +%s) + $1))
    while [ "$(date +%s)" -lt "$end" ]; do
        xdotool keydown space sleep 0.03 keyup space sleep 0.03 2>/dev/null || true
    done
}

measure() {
    local name=$1 program=$2 log="$work/$1.log"
    "$work/xwatch" "$program" >"$log" 2>/dev/null &
    local watch=$!
    local start pid
    local waited=0
    until grep -q '^frame' "$log" 2>/dev/null; do
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -lt 1200 ] || { echo "window_figures: $program drew nothing in 60 s" >&2; exit 1; }
    done
    read -r _ start pid < <(grep '^start' "$log")
    local first
    first=$(awk '$1 == "frame" {print $2; exit}' "$log")
    local win
    win=
    while [ -z "$win" ]; do
        win=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -1 || true)
        [ -n "$win" ] || sleep 0.1
    done
    # Into the dive: any key ends the opening, then the intro.
    sleep 0.5
    xdotool key space; sleep 0.5; xdotool key space; sleep 1.5

    local hz cpu0 cpu1 t0 t1
    hz=$(getconf CLK_TCK)
    t0=$(now); cpu0=$(cpu_ticks "$pid")
    mash 10
    t1=$(now); cpu1=$(cpu_ticks "$pid")
    local cpu
    cpu=$(awk -v a="$cpu0" -v b="$cpu1" -v t0="$t0" -v t1="$t1" -v hz="$hz" \
        'BEGIN { printf "%.1f", 100 * (b - a) / hz / ((t1 - t0) / 1e9) }')
    local small big huge
    small=$(frames "$t0" "$t1" "$log")
    xdotool windowsize "$win" 1920 1080; sleep 1
    t0=$(now); sleep 5; t1=$(now)
    big=$(frames "$t0" "$t1" "$log")
    xdotool windowsize "$win" 3840 2160; sleep 1
    t0=$(now); sleep 5; t1=$(now)
    huge=$(frames "$t0" "$t1" "$log")
    local hwm
    hwm=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$pid/status")
    kill -KILL "$pid" 2>/dev/null || true
    wait "$watch" 2>/dev/null || true
    printf '%-28s %9.0f %7s %6s %8s %9s %9s %8s\n' "$name" \
        "$(awk -v a="$start" -v b="$first" 'BEGIN { print (b - a) / 1e6 }')" "$cpu" \
        ${small% *} ${small#* } ${big% *} ${huge% *} "$hwm"
}

printf '%-28s %9s %7s %6s %8s %9s %9s %8s\n' program "start ms" "CPU %" "fps" "mean ms" \
    "fps 1080p" "fps 2160p" "VmHWM MiB"
measure naive "$work/naive"
i=0
for g in "${games[@]}"; do
    i=$((i + 1))
    measure "game$i $(basename "$(dirname "$(dirname "$g")")")" "$g"
done
