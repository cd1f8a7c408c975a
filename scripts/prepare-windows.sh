# Sourced by tests/windows/run.sh and scripts/make-dist.sh: installs what the
# Windows edition needs from Debian's packages (mingw-w64, Wine, the source
# packages of its libraries), builds those libraries once into
# build-windows/deps and the edition into build-windows/. Quick when nothing
# changed.
. scripts/prepare.sh

# What the Windows edition's build needs (dpkg-dev for apt-get source), and
# then what tests/windows/run.sh needs to check it.
windows_packages="g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 dpkg-dev python3"
windows_check_packages="wine wine64 xvfb xdotool imagemagick"

# Usage: prepare_windows "PACKAGES..." [cmake --build arguments...]
prepare_windows() {
    # The native runner too: the Windows one is compared with it.
    prepare "$windows_packages $1" --target zelpha-replay zelpha_assets window-tool
    shift
    # apt-get source needs a deb-src entry: the same archive as the binary
    # packages, from whichever form of apt's sources this system keeps.
    if ! apt-cache showsrc libsdl2 > /dev/null 2>&1; then
        local sudo=()
        [ "$(id -u)" -eq 0 ] || sudo=(sudo)
        local f
        for f in /etc/apt/sources.list.d/*.sources; do
            if [ -f "$f" ]; then sed 's/^Types: deb$/Types: deb-src/' "$f"; fi
        done | "${sudo[@]}" tee /etc/apt/sources.list.d/zelpha-deb-src.sources > /dev/null
        if [ -f /etc/apt/sources.list ]; then
            sed -n 's/^deb \(.*\)/deb-src \1/p' /etc/apt/sources.list |
                "${sudo[@]}" tee /etc/apt/sources.list.d/zelpha-deb-src.list > /dev/null
        fi
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
    fi
    scripts/windows-deps.sh build-windows/deps
    if [ ! -f build-windows/CMakeCache.txt ]; then
        cmake -S windows -B build-windows -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64.cmake" \
            -DZELPHA_WINDOWS_PREFIX="$PWD/build-windows/deps" --log-level=WARNING > /dev/null
    fi
    cmake --build build-windows -j "$(nproc)" "$@"
}
