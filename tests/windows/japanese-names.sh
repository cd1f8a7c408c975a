#!/usr/bin/env bash
# Japanese file and folder names through both runners: a script named in
# Japanese in a folder named in Japanese, given on the command line, writing
# frames into another such folder. The same output and the same frame bytes.
#   tests/windows/japanese-names.sh NATIVE_RUNNER OTHER_RUNNER
set -euo pipefail
native=$(readlink -f "$1") other=$(readlink -f "$2")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for side in native other; do
    mkdir -p "$work/$side/台本 フォルダ" "$work/$side/画像"
    printf 'tick 30\nframe 画像/始まり.png\ntick 200\noff 画像/裏の絵.png\nstate\n' > "$work/$side/台本 フォルダ/試し.txt"
done
(cd "$work/native" && "$native" "台本 フォルダ/試し.txt" > out)
(cd "$work/other" && "$other" "台本 フォルダ/試し.txt" > out)
cmp "$work/native/out" "$work/other/out" || { echo "japanese-names: the output differs"; failed=1; }
for frame in 始まり.png 裏の絵.png; do
    if ! cmp "$work/native/画像/$frame" "$work/other/画像/$frame"; then
        echo "japanese-names: 画像/$frame differs or is missing"
        failed=1
    fi
done
[ $failed = 0 ] && echo "japanese-names: the same output and frames under Japanese names"
exit $failed
