#!/usr/bin/env bash
# The web edition's tests, run by ./run-tests after the native build: the
# web build itself, its runner against the native one on whole games, and
# the page in headless Chromium.
set -euo pipefail
cd "$(dirname "$0")/../.."
. scripts/prepare-web.sh
prepare_web
tests/web/equal-runners.sh build/zelpha-replay build-web/zelpha-replay
