#!/usr/bin/env bash
# Fuzzes one target of a ZELPHA_FUZZ build for a while:
#   fuzz/run.sh BUILD TARGET SECONDS [libFuzzer options...]
# TARGET is png, wav, replay, zpic, text, trig or score. New inputs gather in
# BUILD/fuzz-corpus/TARGET and are kept for the next run; a crashing input
# lands in BUILD/fuzz-faults/.
# Exits non-zero when the target found a fault.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1" target="$2" seconds="$3"
shift 3

corpus="$build/fuzz-corpus/$target" faults="$build/fuzz-faults"
mkdir -p "$corpus" "$faults"
inputs=("$corpus" "$here/seeds/$target")
[ -d "$here/regressions/$target" ] && inputs+=("$here/regressions/$target")
# An input that takes a minute is a fault too: none of ours comes near it.
options=(-max_total_time="$seconds" -timeout=60 -print_final_stats=1 -artifact_prefix="$faults/$target-")
case "$target" in
    # The game's own pictures as seeds too; the largest is 12.5 KB.
    png) options+=(-max_len=16384 -seed_inputs="$(ls "$here"/../assets/*.png | paste -sd,)") ;;
    wav) options+=(-max_len=4096) ;;
    replay) options+=(-max_len=8192 -dict="$here/replay.dict") ;;
    zpic | text | trig) options+=(-max_len=4096) ;;
    # The game's own scores as seeds too; the largest is 2.3 KB.
    score) options+=(-max_len=8192 -dict="$here/score.dict" -seed_inputs="$(ls "$here"/../tools/music/*.txt | paste -sd,)") ;;
    *) echo "fuzz/run.sh: no target '$target' (png, wav, replay, zpic, text, trig, score)" >&2; exit 2 ;;
esac
# Only the closing figures: every new input found would be a line.
"$build/fuzz/${target}_fuzz" "${options[@]}" "$@" "${inputs[@]}" 2> "$faults/$target.log" || {
    status=$?
    tail -n 40 "$faults/$target.log" >&2
    echo "fuzz/run.sh: the $target target found a fault; the input is in $faults" >&2
    exit "$status"
}
grep -E '^(#[0-9]+[[:space:]]+DONE|stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb))' "$faults/$target.log" |
    sed "s/^/$target: /"
