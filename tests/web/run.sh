#!/usr/bin/env bash
# The web edition's tests, run by ./run-tests after the native build: the
# web build itself, its runner against the native one on whole games, and
# the page in headless Chromium and in Firefox. After the build the checks
# run side by side as steps (scripts/steps.sh), each with its own browser.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/prepare-web.sh
. scripts/steps.sh
. scripts/wait.sh
steps_begin
step "web build" prepare_web "$web_check_packages"
# Debian's chromium, driven by puppeteer-core from npm (it downloads no browser).
node_dir=build-web/node
puppeteer() {
    cmp -s tests/web/package.json "$node_dir/package.json" && return
    mkdir -p "$node_dir"
    cp tests/web/package.json "$node_dir/"
    if ! (cd "$node_dir" && PUPPETEER_SKIP_DOWNLOAD=1 npm install --no-audit --no-fund --loglevel=error); then
        echo "tests/web/run.sh: npm could not install the page check's packages (tests/web/package.json)" >&2
        rm -f "$node_dir/package.json"
        return 1
    fi
}
# Beside the build where npm is there already, otherwise once the build has installed it.
command -v npm > /dev/null || step_wait "web build" && step puppeteer puppeteer
step_wait "web build" && step_wait puppeteer || { steps_end; exit 1; }

# The release's zip (made twice, the second time from a copy with new file
# times: the same bytes), unpacked under a sub-path of Python's own static
# server, which compresses nothing: the page as a publisher's host serves it.
web=$(mktemp -d)
trap 'kill "${server:-}" 2>/dev/null; rm -rf "$web"' EXIT
python3 scripts/finish-site.py --zip build-web/site "$web/site.zip"
cp -r build-web/site "$web/copy"
python3 scripts/finish-site.py --zip "$web/copy" "$web/again.zip"
cmp "$web/site.zip" "$web/again.zip" || { echo "tests/web/run.sh: the zip differs when made again" >&2; exit 1; }
mkdir -p "$web/root/games/zelpha"
(cd "$web/root/games/zelpha" && python3 -m zipfile -e "$web/site.zip" .)
python3 -u -m http.server --bind 127.0.0.1 --directory "$web/root" 0 > "$web/address" 2> /dev/null &
server=$!
wait_for "the page's server to say its address" 30 grep http "$web/address"
url="$(sed -n 's|.*(\(http://[^)]*\)).*|\1|p' "$web/address" | head -1)games/zelpha/"
echo "the page at $url"

# A browser check, by puppeteer-core; Chromium's complaints about the
# missing system bus are harmless: left out.
browser() {
    NODE_PATH="$node_dir/node_modules" node "$@" 2> >(grep -v -i 'dbus' >&2)
}

step "equal runners" tests/web/equal-runners.sh build/zelpha-replay build-web/zelpha-replay
parts=$(( $(nproc) / 3 > 1 ? $(nproc) / 3 : 1 ))
for ((part = 1; part <= parts; ++part)); do
    step "hostile inputs $part/$parts" tests/web/hostile-inputs.sh build/zelpha-replay build-web/zelpha-replay "$part/$parts"
done
step "local server" python3 tests/web/serve_web_test.py
for engine in chromium firefox; do
    step "page in $engine" browser tests/web/page-check.js "$url" build/zelpha-replay "$engine"
    step "site in $engine" browser tests/web/site-check.js "$web/root/games/zelpha" "$url" "$engine"
done
# Phones and a tablet, by touch: Chromium's own protocol emulates them.
step "phones in chromium" browser tests/web/phone-check.js "$url"
# axe-core and Lighthouse, from npm, on Debian's chromium.
step "audits in chromium" browser tests/web/audit-check.js "$url"
steps_end
