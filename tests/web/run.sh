#!/usr/bin/env bash
# The web edition's tests, run by ./run-tests after the native build: the
# web build itself, its runner against the native one on whole games, and
# the page once through in headless Chromium and in Firefox.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/prepare-web.sh
prepare_web "chromium firefox-esr"
tests/web/equal-runners.sh build/zelpha-replay build-web/zelpha-replay
tests/web/hostile-inputs.sh build/zelpha-replay build-web/zelpha-replay
python3 tests/web/serve_web_test.py

# Debian's chromium, driven by puppeteer-core from npm (it downloads no
# browser). Node's own packages bring npm; Debian's nodejs needs it apart.
command -v npm > /dev/null || prepare "npm" --target zelpha-replay
node_dir=build-web/node
if ! cmp -s tests/web/package.json "$node_dir/package.json"; then
    mkdir -p "$node_dir"
    cp tests/web/package.json "$node_dir/"
    if ! (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error); then
        echo "tests/web/run.sh: npm could not install the page check's packages (tests/web/package.json)" >&2
        rm -f "$node_dir/package.json"
        exit 1
    fi
fi

# The site on a free port of 127.0.0.1, for as long as the check runs.
address=$(mktemp)
python3 scripts/serve-web.py build-web/site 0 > "$address" &
server=$!
trap 'kill "$server" 2>/dev/null; rm -f "$address"' EXIT
for _ in $(seq 100); do
    [ -s "$address" ] && break
    sleep 0.1
done
# Chromium's complaints about the missing system bus are harmless: leave them out.
for engine in chromium firefox; do
    echo "page check in $engine:"
    NODE_PATH="$node_dir/node_modules" node tests/web/page-check.js "$(head -1 "$address")" build/zelpha-replay "$engine" \
        2> >(grep -v -i 'dbus' >&2)
done
echo "site check in chromium:"
NODE_PATH="$node_dir/node_modules" node tests/web/site-check.js build-web/site 2> >(grep -v -i 'dbus' >&2)
