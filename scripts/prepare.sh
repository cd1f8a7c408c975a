# Sourced by ./play and ./run-tests: installs what is missing from Debian's
# packages, then builds into build/. Quick when nothing changed.

# Usage: install_packages PACKAGES...
# Installs those of Debian's packages that are missing.
install_packages() {
    # One question to dpkg for all of them: a start with nothing to do stays quick.
    local -A installed=()
    local name status
    while read -r name status; do
        [ "$status" = "install ok installed" ] && installed[$name]=1
    done < <(dpkg-query -W -f='${Package} ${Status}\n' "$@" 2>/dev/null || true)
    local missing=()
    local p
    for p in "$@"; do
        [ -n "${installed[$p]:-}" ] || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installing: ${missing[*]}"
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
    fi
}

# Usage: prepare "PACKAGES..." [cmake --build arguments...]
# The packages the game needs come first, then the extra ones given.
prepare() {
    # fontconfig brings fc-cache, so the fonts' caches are made as they are
    # installed and the game never writes one of its own.
    local packages=(g++ cmake make pkg-config
        libsdl2-dev libsdl2-ttf-dev libsdl2-mixer-dev libsdl2-image-dev libpng-dev libfontconfig-dev
        fontconfig fonts-ipafont-mincho fonts-ipafont-gothic $1)
    shift
    install_packages "${packages[@]}"
    # ./run-tests built everything before its steps began; a step building
    # again beside the others would race them for nothing.
    [ -z "${ZELPHA_NATIVE_BUILT:-}" ] || return 0
    # Configured when new, and again whenever packages were installed since
    # (GoogleTest above all, which adds the tests); otherwise the build
    # itself reconfigures when the project's CMake files or folders change.
    if [ ! -f build/CMakeCache.txt ] || [ /var/lib/dpkg/status -nt build/CMakeCache.txt ]; then
        cmake -S . -B build --log-level=WARNING > /dev/null
    fi
    cmake --build build -j "$(nproc)" "$@"
}
