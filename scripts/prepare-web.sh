# Sourced by ./play-web and tests/web/run.sh: installs what the web edition
# needs from Debian's packages, makes its data with the native build (build/)
# and compiles it with emscripten into build-web/. Quick when nothing changed.
. scripts/prepare.sh

# What the web edition's build needs, and then what tests/web/run.sh needs
# to check it (Node's own packages bring npm; Debian's nodejs needs it apart).
web_packages="emscripten nodejs zopfli"
web_check_packages="chromium firefox-esr iproute2 $(command -v npm > /dev/null || echo npm)"

# Usage: prepare_web "PACKAGES..." [cmake --build arguments...]
# The packages the web edition needs come first, then the extra ones given.
prepare_web() {
    # The native runner too: the web one is compared with it.
    prepare "$web_packages $1" --target zelpha_web_data zelpha-replay
    shift
    # emscripten's optimiser finds Debian's node modules only here.
    export NODE_PATH=/usr/share/nodejs
    if [ ! -f build-web/CMakeCache.txt ]; then
        emcmake cmake -S web -B build-web -DZELPHA_WEB_DATA="$PWD/build/web-data" --log-level=WARNING > /dev/null
    fi
    cmake --build build-web -j "$(nproc)" "$@"
}
