# Sourced by ./play and ./run-tests: installs what is missing from Debian's
# packages, then builds into build/. Quick when nothing changed.

# Usage: prepare "PACKAGES..." [cmake --build arguments...]
# The packages the game needs come first, then the extra ones given.
prepare() {
    # fontconfig brings fc-cache, so the fonts' caches are made as they are
    # installed and the game never writes one of its own.
    local packages=(g++ cmake make pkg-config
        libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libpng-dev libfontconfig-dev
        fontconfig fonts-ipafont-mincho fonts-ipafont-gothic $1)
    shift
    local missing=()
    local p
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
    # Configured every time (it takes a moment), so packages installed since
    # the last build, GoogleTest above all, are found.
    cmake -S . -B build --log-level=WARNING > /dev/null
    cmake --build build -j "$(nproc)" "$@"
}
