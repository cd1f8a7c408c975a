#!/usr/bin/env bash
# The Windows edition's tests, run by ./run-tests after the native build: its
# build (the libraries from Debian's sources the first time), then under Wine
# in a prefix of its own with no sound device: the runner against the native
# one on the recorded games, the fuzz seeds and seeded soak sessions (the
# same output, status and frame bytes), on Japanese file and folder names and
# on the hostile-input table; and the window game in Xvfb, from the folder
# the release zips.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/prepare-windows.sh
. scripts/wait.sh
prepare_windows "$windows_check_packages"
# Where the step's time goes, for a fresh machine above all.
took() { echo "windows: $1 in $SECONDS s"; SECONDS=0; }
took "packages, libraries and build"

work=$(mktemp -d)
cleanup() {
    # This prefix's server and services only.
    WINEPREFIX="$work/wine" wineserver -k 2> /dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
export WINEPREFIX="$work/wine" WINEDEBUG=-all
# No sound driver; no question about Mono or Gecko, which nothing here needs.
export WINEDLLOVERRIDES="mscoree,mshtml=;winealsa.drv,winepulse.drv,wineoss.drv=d"
# Wine turns Unix file names into Windows ones through the locale: a UTF-8
# one lets Japanese names through. The programs themselves ignore it.
export LC_ALL=C.UTF-8
if ! wine wineboot -i > "$work/wineboot.log" 2>&1; then
    cat "$work/wineboot.log" >&2
    exit 1
fi
took "a new Wine prefix"
runner="$work/zelpha-replay"
printf '#!/bin/sh\nexec wine %q "$@"\n' "$PWD/build-windows/zelpha-replay.exe" > "$runner"
chmod +x "$runner"

tests/web/equal-runners.sh build/zelpha-replay "$runner" bytes
python3 fuzz/compare_runners.py build/zelpha-replay "$runner" --ticks 10000
tests/windows/japanese-names.sh build/zelpha-replay "$runner"
# And as a Japanese desktop runs Wine, where ./run-tests has made the locale.
if locale -a 2> /dev/null | grep -qix 'ja_JP.utf8'; then
    LC_ALL=ja_JP.UTF-8 tests/windows/japanese-names.sh build/zelpha-replay "$runner"
fi
took "the runner's games"
# In three parts side by side, Wine being slow to start.
hostile=()
for part in 1 2 3; do
    tests/web/hostile-inputs.sh build/zelpha-replay "$runner" "$part/3" windows > "$work/hostile$part" 2>&1 &
    hostile+=($!)
done
failed=0
for part in 1 2 3; do
    wait "${hostile[$((part - 1))]}" || failed=1
    cat "$work/hostile$part"
done
[ $failed = 0 ]
took "the hostile inputs"

# Ctrl+C and the end of the session: Wine hands SIGINT to the console's
# handler as Ctrl+C, and the runner must end with the status the shell
# gives the native one for each signal, 128 plus its number.
signal_ends() {
    local sig=$1 want=$2 status=0
    rm -f "$work/script" "$work/out"
    mkfifo "$work/script"
    wine build-windows/zelpha-replay.exe < "$work/script" > "$work/out" &
    local game=$!
    exec 7> "$work/script"
    echo state >&7
    # Its first answer: the handler is in place.
    wait_for "the runner's first answer" 30 grep . "$work/out" || return 1
    kill -"$sig" "$game"
    wait "$game" || status=$?
    exec 7>&-
    if [ "$status" != "$want" ]; then
        echo "windows: SIG$sig ended the runner with status $status, not $want" >&2
        return 1
    fi
}
signal_ends INT 130
signal_ends TERM 143
echo "windows: SIGINT (Ctrl+C) and SIGTERM end the runner with 130 and 143, as on Linux"
# Wine's desktop began without a display for the runner; the window needs a new one.
wineserver -k 2> /dev/null || true
wineserver -w
# The game as the release's folder has it, not as the build left it.
cmake --install build-windows --prefix "$work/release" > /dev/null
tests/windows/window-check.sh "$work/release/zelpha.exe" build/tests/window-tool
took "the window"
