#!/usr/bin/env bash
# The window's figures, side by side in one run: a naive SDL program (clear
# and present 650 x 480 every 20 ms through SDL's renderer) against the
# game, or against several builds of it to compare before and after.
#
#   bench/window_figures.sh [GAME...]      (default: build/zelpha)
#
# Every program gets the same private Xvfb screens, one at a time:
# - 1280 x 1024, where the game opens at 650 x 480 like the naive program:
#   start to first frame (exec to the first picture in the window it keeps,
#   by X DAMAGE), CPU while the dive runs with keys mashed (the program alone,
#   and with the X server's share), the time between frames and between
#   ticks, a stall (SIGSTOP for 1 s, then SIGCONT) and the peak memory;
# - 1920 x 1080, 3840 x 2160 and 4000 x 4000 with the window filling the
#   screen: ticks and frames a second, and CPU.
# Frames are counted by X DAMAGE on the window. Ticks are counted, when perf
# can put a uprobe on flow::Tick (as root, a build with symbols), by the
# kernel as they start; the naive program has frames only. Needs Xvfb,
# xdotool, a C compiler and libxdamage-dev; takes about a minute a program.
set -euo pipefail
trap 'echo "window_figures: failed at line $LINENO" >&2' ERR
here=$(cd "$(dirname "$0")" && pwd)
games=("$@")
[ ${#games[@]} -gt 0 ] || games=("$here/../build/zelpha")
for g in "${games[@]}"; do [ -x "$g" ] || { echo "window_figures: no program $g" >&2; exit 1; }; done

work=$(mktemp -d)
xvfb_pid=
program_pid=
probes=
cleanup() {
    [ -z "$program_pid" ] || kill -KILL "$program_pid" 2>/dev/null || true
    [ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true
    [ -z "$probes" ] || perf probe -q -d 'zelpha_figures:*' 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

cc -O2 -o "$work/naive" "$here/window_figures/naive.c" $(pkg-config --cflags --libs sdl2)
cc -O2 -o "$work/xwatch" "$here/window_figures/xwatch.c" $(pkg-config --cflags --libs x11 xdamage) ||
    { echo "window_figures: xwatch needs libxdamage-dev" >&2; exit 1; }
export SDL_AUDIODRIVER=dummy

# A fresh Xvfb with one screen of the given size, as $DISPLAY.
start_x() {
    exec {fd}<> <(:)
    Xvfb -displayfd "$fd" -screen 0 "${1}x24" -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
    xvfb_pid=$!
    local number
    read -r -t 30 -u "$fd" number
    exec {fd}<&-
    export DISPLAY=:$number
}
stop_x() {
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
    xvfb_pid=
}

now() { date +%s%N; }
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# Per cent of one core that the processes used between two readings.
cpu_percent() {
    awk -v a="$1" -v b="$2" -v t0="$3" -v t1="$4" -v hz="$(getconf CLK_TCK)" \
        'BEGIN { printf "%.1f", 100 * (b - a) / hz / ((t1 - t0) / 1e9) }'
}
# The window a program draws in: the one its last frame went to (SDL may
# have shown another one first, which it then destroyed).
main_window() { awk '$1 == "frame" { w = $3 } END { print w }' "$1"; }
# The times (ns) of the frames into window $2 of log $1. Reports closer than
# 2 ms together are one frame: X may take a large picture in several requests.
frame_times() {
    awk -v win="$2" '$1 == "frame" && $3 == win {
        if (!last || $2 - last >= 2e6) print $2
        last = $2
    }' "$1"
}
# The times (ns) of the ticks perf recorded in $1.
tick_times() {
    [ -s "$1" ] || return 0
    perf script -i "$1" -F time 2>/dev/null | awk '{ sub(":", "", $1); printf "%.0f\n", $1 * 1e9 }'
}
# Times on stdin from $1 to $2 (ns), of events over that span: events a
# second, then the mean, standard deviation, least and greatest time
# between them in ms.
rate() {
    awk -v from="$1" -v to="$2" '
        $1 >= from && $1 <= to {
            if (n) {
                g = ($1 - prev) / 1e6; sum += g; sq += g * g; gaps++
                if (gaps == 1 || g < lo) lo = g
                if (g > hi) hi = g
            }
            prev = $1; n++
        }
        END {
            mean = gaps ? sum / gaps : 0
            sd = gaps > 1 ? sqrt((sq - gaps * mean * mean) / (gaps - 1)) : 0
            printf "%.1f %.2f %.2f %.2f %.2f", n / ((to - from) / 1e9), mean, sd, lo, hi
        }'
}
# Times on stdin around a stall: the events in the 200 ms from the first one
# after a gap of more than half a second, and the least time between them in
# ms. A burst of catch-up ticks would show here.
after_stall() {
    awk '
        prev && !resumed && $1 - prev > 5e8 { resumed = $1 }
        resumed && $1 < resumed + 2e8 {
            if (n) { g = ($1 - prev) / 1e6; if (n == 1 || g < lo) lo = g }
            n++
        }
        { prev = $1 }
        END { printf "%d %.1f", n, (n > 1 ? lo : 0) }'
}

# A uprobe on the tick of each game, where perf can make one: flow::Tick
# (with its draw flag since the game draws once a shown frame, without before),
# or Game::Tick in builds from before the stage machine.
declare -A probe
probe_ticks() {
    command -v perf >/dev/null || return 0
    local k=$1 program=$2 symbol
    for symbol in _ZN4flow4TickER4Gameb _ZN4flow4TickER4Game _ZN4Game4TickEv; do
        if perf probe -q -x "$program" -a "zelpha_figures:tick$k=$symbol" 2>/dev/null; then
            probe[$k]=zelpha_figures:tick$k
            probes=yes
            return 0
        fi
    done
}
# Records the ticks of program $2 (index $1) for $3 seconds into $4, in the background.
record_ticks() {
    rm -f "$4"
    [ -n "${probe[$1]:-}" ] || return 0
    perf record -q -e "${probe[$1]}" -p "$2" -o "$4" -- sleep "$3" >/dev/null 2>&1 &
    recorder=$!
    sleep 0.3  # attached
}

# Space and Return mashed in turn (forward and up, so the diver keeps
# breathing and the dive lasts) for the given seconds: a key every 60 ms.
mash() {
    local end=$(($(date +%s%N) + $1 * 1000000000))
    while [ "$(date +%s%N)" -lt "$end" ]; do
        xdotool keydown space sleep 0.03 keyup space sleep 0.03 \
            keydown Return sleep 0.03 keyup Return sleep 0.03 2>/dev/null || true
    done
}

# Starts a program under xwatch on the current display and waits for its
# first frame; sets program_pid, window (X id, decimal for xdotool), start
# and first (ns).
launch() {
    local program=$1 log=$2
    "$work/xwatch" "$program" >"$log" 2>"$work/stderr" &
    watch_pid=$!
    local waited=0
    until grep -q '^frame' "$log" 2>/dev/null; do
        if grep -q '^end' "$log"; then
            echo "window_figures: $program ended before it drew:" >&2
            cat "$work/stderr" >&2
            exit 1
        fi
        sleep 0.05
        waited=$((waited + 1))
        [ "$waited" -lt 1200 ] || { echo "window_figures: $program drew nothing in 60 s" >&2; exit 1; }
    done
    read -r _ start program_pid < <(grep '^start' "$log")
    # Into the dive: any key ends the opening, then the intro.
    sleep 0.5
    xdotool key space; sleep 0.5; xdotool key space; sleep 1.5
    local w
    w=$(main_window "$log")
    window=$((16#$w))
    first=$(awk -v w="$w" '$1 == "frame" && $3 == w { print $2; exit }' "$log")
}
finish() {
    kill -KILL "$program_pid" 2>/dev/null || true
    wait "$watch_pid" 2>/dev/null || true
    program_pid=
}

# The figures at 650 x 480 of program $2 (index $1): start, CPU, the time
# between frames and ticks, a stall, memory.
measure_small() {
    local k=$1 log="$work/small.log" ticks="$work/small.ticks" w t0 t1 c0 c1 x0 x1
    launch "$2" "$log"
    w=$(printf '%x' "$window")
    record_ticks "$k" "$program_pid" 13 "$ticks"
    t0=$(now); c0=$(cpu_ticks "$program_pid"); x0=$(cpu_ticks "$xvfb_pid")
    mash 10
    t1=$(now); c1=$(cpu_ticks "$program_pid"); x1=$(cpu_ticks "$xvfb_pid")
    kill -STOP "$program_pid"; sleep 1
    kill -CONT "$program_pid"; sleep 1
    [ -z "${probe[$k]:-}" ] || wait "$recorder" || true
    row[$k,start]=$(awk -v a="$start" -v b="$first" 'BEGIN { printf "%.0f", (b - a) / 1e6 }')
    row[$k,cpu]=$(cpu_percent "$c0" "$c1" "$t0" "$t1")
    row[$k,cpux]=$(cpu_percent $((c0 + x0)) $((c1 + x1)) "$t0" "$t1")
    row[$k,hwm]=$(awk '/VmHWM/ {printf "%.1f", $2 / 1024}' "/proc/$program_pid/status")
    row[$k,frames]=$(frame_times "$log" "$w" | rate "$t0" "$t1")
    row[$k,framestall]=$(frame_times "$log" "$w" | awk -v t0="$t0" '$1 >= t0' | after_stall)
    row[$k,ticks]="- - - - -"
    row[$k,tickstall]="- -"
    if [ -s "$ticks" ]; then
        # perf's clock is not the wall clock: the ticks before the stall.
        local times
        times=$(tick_times "$ticks")
        local stop
        stop=$(awk 'prev && $1 - prev > 5e8 { print prev; exit } { prev = $1 }' <<<"$times")
        row[$k,ticks]=$(rate "$(head -1 <<<"$times")" "$stop" <<<"$times")
        row[$k,tickstall]=$(after_stall <<<"$times")
    fi
    finish
}

# Ticks and frames a second and CPU of program $2 (index $1) with the window
# filling a screen of size $3.
measure_big() {
    local k=$1 s=$3 log="$work/big.log" ticks="$work/big.ticks" w t0 t1 c0 c1
    launch "$2" "$log"
    w=$(printf '%x' "$window")
    xdotool windowmove "$window" 0 0 windowsize "$window" "${s%x*}" "${s#*x}"
    sleep 1
    record_ticks "$k" "$program_pid" 5 "$ticks"
    t0=$(now); c0=$(cpu_ticks "$program_pid")
    mash 5
    t1=$(now); c1=$(cpu_ticks "$program_pid")
    [ -z "${probe[$k]:-}" ] || wait "$recorder" || true
    local f tps=-
    f=$(frame_times "$log" "$w" | rate "$t0" "$t1")
    if [ -s "$ticks" ]; then
        tps=$(tick_times "$ticks" | awk '{ t[++n] = $1 } END { printf "%.1f", (n > 1 ? (n - 1) / ((t[n] - t[1]) / 1e9) : 0) }')
    fi
    row[$k,$s]="$tps ${f%% *} $(cpu_percent "$c0" "$c1" "$t0" "$t1")"
    finish
}

sizes=(1920x1080 3840x2160 4000x4000)
names=(naive)
programs=("$work/naive")
i=0
for g in "${games[@]}"; do
    i=$((i + 1))
    names+=("game$i")
    programs+=("$g")
    probe_ticks "$i" "$g"
done

declare -A row
for k in "${!programs[@]}"; do
    start_x 1280x1024
    measure_small "$k" "${programs[$k]}"
    stop_x
    for s in "${sizes[@]}"; do
        start_x "$s"
        measure_big "$k" "${programs[$k]}" "$s"
        stop_x
    done
done

for k in "${!programs[@]}"; do
    [ "$k" = 0 ] || echo "game$k: ${programs[$k]}"
done
echo
echo "At 650 x 480 (Xvfb screen 1280 x 1024), the dive with keys mashed for 10 s:"
printf '%-7s %8s %7s %9s %9s   %s\n' program "start ms" "CPU %" "+X CPU %" "VmHWM MiB" \
    "x naive: start, CPU, +X CPU, VmHWM"
for k in "${!programs[@]}"; do
    printf '%-7s %8s %7s %9s %9s   %s\n' "${names[$k]}" "${row[$k,start]}" "${row[$k,cpu]}" \
        "${row[$k,cpux]}" "${row[$k,hwm]}" \
        "$(awk -v a="${row[$k,start]} ${row[$k,cpu]} ${row[$k,cpux]} ${row[$k,hwm]}" \
            -v b="${row[0,start]} ${row[0,cpu]} ${row[0,cpux]} ${row[0,hwm]}" 'BEGIN {
                n = split(a, x); split(b, y)
                for (i = 1; i <= n; i++) printf "%s%.2f", (i > 1 ? "  " : ""), (y[i] ? x[i] / y[i] : 0)
            }')"
done
echo
echo "Over those 10 s: a second, then ms between (mean, sd, least, most); then the"
echo "200 ms after a 1 s SIGSTOP: how many, and the least ms between them:"
printf '%-7s %-36s %-36s %s\n' program "frames/s mean sd min max" "ticks/s mean sd min max" \
    "after SIGCONT: frames, min; ticks, min"
for k in "${!programs[@]}"; do
    printf '%-7s %-36s %-36s %s\n' "${names[$k]}" "${row[$k,frames]}" "${row[$k,ticks]}" \
        "${row[$k,framestall]}; ${row[$k,tickstall]}"
done
echo
echo "The window filling the screen (Xvfb screen = window), keys mashed for 5 s:"
echo "ticks a second / frames a second / CPU %"
printf '%-7s' program
for s in "${sizes[@]}"; do printf ' %20s' "$s"; done
echo
for k in "${!programs[@]}"; do
    printf '%-7s' "${names[$k]}"
    for s in "${sizes[@]}"; do
        read -r tps fps cpu <<<"${row[$k,$s]}"
        printf ' %20s' "$tps / $fps / $cpu"
    done
    echo
done
