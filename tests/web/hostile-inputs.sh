#!/usr/bin/env bash
# Both runners on every case of tests/web/hostile-inputs.txt: the same exit
# status, output and error lines, and neither may hang.
#   tests/web/hostile-inputs.sh NATIVE_RUNNER OTHER_RUNNER [PART/PARTS [SYSTEM]]
# With PART/PARTS (1/3, 2/3, 3/3) only every PARTS-th case from the PART-th
# on, so that the parts can run side by side. With SYSTEM, the cases marked
# "# not on SYSTEM:" may differ, as long as the other runner ends with one
# of its own statuses (0, 1 or 2), not a crash's; those marked "# skip on
# SYSTEM:" mean nothing there and are not run through it.
set -uo pipefail
native=$(readlink -f "$1") web=$(readlink -f "$2")
part=${3:-1/1} system=${4:-}
parts=${part#*/} part=${part%/*}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# What one case gives through one runner: its output, then its errors and status.
play() {
    rm -rf "$work/case"
    mkdir "$work/case"
    (cd "$work/case" && RUNNER=$1 timeout -k 5 120 bash -c '
        R() { "$RUNNER" "$@"; }
        pngsize() { od -An -tu1 -j16 -N8 "$1" | awk "{print \$1*2^24+\$2*2^16+\$3*2^8+\$4 \" x \" \$5*2^24+\$6*2^16+\$7*2^8+\$8}"; }
        '"$2" > "$work/$3" 2> "$work/errors"
        echo "status $?" >> "$work/errors")
    { echo "--- errors and status:"; cat "$work/errors"; } >> "$work/$3"
}

cases=0 same=0 marked=0 index=0
while IFS= read -r line; do
    case $line in '' | '#'*) continue ;; esac
    index=$((index + 1))
    [ $(((index - 1) % parts + 1)) -eq "$part" ] || continue
    cases=$((cases + 1))
    if [ -n "$system" ] && [[ $line == *"# skip on $system:"* ]]; then
        marked=$((marked + 1))
        echo "skipped as marked: $line"
        continue
    fi
    play "$native" "$line" native
    play "$web" "$line" web
    if grep -q -x 'status 12[45]\|status 137' "$work/native" "$work/web"; then
        echo "hung: $line"
    elif cmp -s "$work/native" "$work/web"; then
        same=$((same + 1))
        continue
    elif [ -n "$system" ] && [[ $line == *"# not on $system:"* ]] && grep -q -x 'status [012]' "$work/web"; then
        marked=$((marked + 1))
        echo "differs as marked: $line"
    else
        echo "differs: $line"
    fi
    diff "$work/native" "$work/web" | cut -c 1-200 | head -n 8
done < "$here/hostile-inputs.txt"
echo "hostile inputs${3:+ (part $part of $parts)}: $same of $cases the same through both runners${system:+, $marked differing or skipped as marked for $system}"
[ $((same + marked)) -eq "$cases" ]
