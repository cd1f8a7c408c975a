#!/usr/bin/env bash
# The steps' summary (scripts/steps.sh): the outermost script ends on the one
# line CI reads, counting its own steps; a script run as one of its steps
# does not print that line, though its output is shown when it fails.
#   tests/steps_test.sh SOURCE_DIR
set -euo pipefail
steps=$(readlink -f "$1")/scripts/steps.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '%s\n' ". '$steps'" steps_begin "step 'inner passes' true" "step 'inner fails' false" steps_end \
    > "$work/inner.sh"
printf '%s\n' ". '$steps'" steps_begin "step first true" "step nested bash '$work/inner.sh'" "step last true" \
    steps_end > "$work/outer.sh"
status=0
# Run as a step itself (by ./run-tests through CTest), it is not nested: the
# outer script here is the outermost.
out=$(env -u ZELPHA_STEPS_SUMMARY bash "$work/outer.sh") || status=$?
fail() {
    printf 'steps_test: %s; the output was:\n%s\n' "$1" "$out" >&2
    exit 1
}
[ "$status" = 1 ] || fail "status $status with a step failed"
[ "$(tail -n 1 <<< "$out")" = "steps: 2 passed, 1 failed" ] || fail "not the closing line last"
[ "$(grep -c '^steps: [0-9]' <<< "$out")" = 1 ] || fail "a closing line from the nested script too"
grep -q '^ *FAIL .*inner fails$' <<< "$out" || fail "no line for the nested script's failed step"
