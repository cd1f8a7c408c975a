# Sourced by ./play-web and ./run-tests: installs what the web edition needs
# from Debian's packages, makes its data with the native build (build/) and
# compiles it with emscripten into build-web/. Quick when nothing changed.

# Usage: prepare_web [cmake --build arguments...]
prepare_web() {
    local packages=(emscripten nodejs)
    local missing=() p
    for p in "${packages[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$p")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
    cmake --build build -j "$(nproc)" --target zelpha_web_data
    # emscripten's optimiser finds Debian's node modules only here.
    export NODE_PATH=/usr/share/nodejs
    if [ ! -f build-web/CMakeCache.txt ]; then
        emcmake cmake -S web -B build-web -DZELPHA_WEB_DATA="$PWD/build/web-data" \
            -DCMAKE_CXX_COMPILER_LAUNCHER=ccache --log-level=WARNING > /dev/null
    fi
    cmake --build build-web -j "$(nproc)" "$@"
}
