# Sourced by ./run-tests and tests/web/run.sh: their steps run side by side,
# each one's output in a log of its own, printed whole when it fails; at the
# end one line per step says how it went and how long it took.
#   steps_begin              once, before the first step
#   step NAME COMMAND...     starts COMMAND (a program or a shell function)
#                            in the background, under set -e
#   step_wait NAME           waits for NAME; its status
#   steps_end                waits for the rest, prints the summary; non-zero
#                            if any step failed
# The outermost script's output ends with one line for CI to read,
# `steps: N passed, M failed`.
# A script run as a step that uses these too has its own lines shown,
# indented, under its step's.

steps_begin() {
    steps_dir=$(mktemp -d "${TMPDIR:-/tmp}/zelpha-steps.XXXXXX")
    steps_names=()
    steps_pids=()
    steps_started=$(date +%s%N)
}

step() {
    local name=$1
    shift
    local log="$steps_dir/${#steps_names[@]}"
    steps_names+=("$name")
    (
        set +e
        local start
        start=$(date +%s%N)
        # A nested summary lands here, for this step's line.
        export ZELPHA_STEPS_SUMMARY="$log.sub"
        (set -e; "$@") < /dev/null > "$log.log" 2>&1
        local status=$? ms=$(( ($(date +%s%N) - start) / 1000000 ))
        echo "$status $ms" > "$log.end"
        echo "  step '$name' $([ $status -eq 0 ] && echo passed || echo FAILED) after $(steps_duration $ms)"
    ) &
    echo "  step '$name' started"
    steps_pids+=($!)
}

# The index of step NAME, or nothing.
steps_index() {
    local i
    for i in "${!steps_names[@]}"; do
        [ "${steps_names[$i]}" = "$1" ] && { echo "$i"; return; }
    done
}

step_wait() {
    local i
    i=$(steps_index "$1")
    [ -n "$i" ] || { echo "steps: no step '$1'" >&2; return 2; }
    wait "${steps_pids[$i]}" 2> /dev/null || true
    local status ms
    steps_status "$i"
    return "$status"
}

# The status and time of step number $1, into status and ms; a step killed
# before it could say is a failure.
steps_status() {
    status=1 ms=0
    [ -s "$steps_dir/$1.end" ] && read -r status ms < "$steps_dir/$1.end"
    return 0
}

# "1 min 12.3 s" or "4.5 s", from milliseconds.
steps_duration() {
    local ms=$1
    if [ "$ms" -ge 60000 ]; then
        printf '%d min %d.%d s' $((ms / 60000)) $((ms % 60000 / 1000)) $((ms % 1000 / 100))
    else
        printf '%d.%d s' $((ms / 1000)) $((ms % 1000 / 100))
    fi
}

steps_end() {
    local i status ms passes=0 fails=0 lines=()
    for i in "${!steps_names[@]}"; do
        wait "${steps_pids[$i]}" 2> /dev/null || true
        steps_status "$i"
        if [ "$status" -eq 0 ]; then
            passes=$((passes + 1))
        else
            fails=$((fails + 1))
            echo "==== step '${steps_names[$i]}' failed (status $status); its output:"
            cat "$steps_dir/$i.log"
            echo "==== end of step '${steps_names[$i]}'"
        fi
        lines+=("$(printf '%-4s %14s  %s' "$([ "$status" -eq 0 ] && echo ok || echo FAIL)" \
            "$(steps_duration "$ms")" "${steps_names[$i]}")")
        if [ -s "$steps_dir/$i.sub" ]; then
            while IFS= read -r sub; do lines+=("      $sub"); done < "$steps_dir/$i.sub"
        fi
    done
    lines+=("$(printf '%-4s %14s  %s' "$([ $fails -eq 0 ] && echo ok || echo FAIL)" \
        "$(steps_duration $(( ($(date +%s%N) - steps_started) / 1000000 )))" "total")")
    echo "steps:"
    printf '  %s\n' "${lines[@]}"
    if [ -n "${ZELPHA_STEPS_SUMMARY:-}" ]; then
        printf '%s\n' "${lines[@]}" > "$ZELPHA_STEPS_SUMMARY"
    else
        echo "steps: $passes passed, $fails failed"
    fi
    rm -rf "$steps_dir"
    [ $fails -eq 0 ]
}
