#!/usr/bin/env bash
# Builds the Windows edition's libraries from Debian's own source packages
# with mingw-w64 (posix threads) into PREFIX: zlib (static), libpng, FreeType
# (no HarfBuzz), SDL2, SDL2_image (PNG only), SDL2_ttf (no HarfBuzz) and
# SDL2_mixer (WAV only), as DLLs but for zlib. A PREFIX that holds a finished
# build of these same versions is kept as it is.
#   scripts/windows-deps.sh PREFIX
# Needs a deb-src entry for apt-get source (scripts/prepare-windows.sh adds it).
set -euo pipefail
prefix=$(realpath -m "$1")
here=$(cd "$(dirname "$0")" && pwd)
host=x86_64-w64-mingw32
packages=(zlib libpng1.6 freetype libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer)

# The stamp names each source version: a new Debian upload builds again.
versions=$(apt-cache showsrc --only-source "${packages[@]}" 2>/dev/null |
    awk '/^Package:/ {p=$2} /^Version:/ {print p, $2}' | sort -u)
if [ -z "$versions" ]; then
    echo "windows-deps.sh: apt knows no source packages: add a deb-src entry" >&2
    exit 1
fi
if [ -f "$prefix/.built" ] && [ "$(cat "$prefix/.built")" = "$versions" ]; then
    exit 0
fi
rm -rf "$prefix"
work="$prefix.work"
rm -rf "$work"
mkdir -p "$work" "$prefix"
log="$work/log"
mkdir -p "$log"
(cd "$work" && apt-get source -q "${packages[@]}" > "$log/source" 2>&1) ||
    { cat "$log/source" >&2; exit 1; }

export CC=$host-gcc-posix CXX=$host-g++-posix AR=$host-ar RANLIB=$host-ranlib
export RC=$host-windres WINDRES=$host-windres STRIP=$host-strip
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" PKG_CONFIG_PATH=""
# No build-time paths and no link time in the DLLs, so that two builds give
# the same bytes.
export CPPFLAGS="-I$prefix/include" LDFLAGS="-L$prefix/lib -Wl,--no-insert-timestamp"
export CFLAGS="-O2 -ffile-prefix-map=$work=. -ffile-prefix-map=$prefix=."
jobs=$(nproc)

src() { echo "$work"/"$1"-[0-9]*/; }
# One library: its name, its source folder's package name, its configure
# arguments. The log is shown only when it fails.
autobuild() {
    local name=$1 dir
    dir=$(src "$2")
    shift 2
    echo "windows-deps.sh: $name"
    if ! (cd "$dir" &&
        ./configure --host=$host --prefix="$prefix" --disable-static --disable-dependency-tracking "$@" &&
        make -j "$jobs" && make install) > "$log/$name" 2>&1; then
        tail -n 40 "$log/$name" >&2
        echo "windows-deps.sh: $name failed (the whole log: $log/$name)" >&2
        return 1
    fi
}

zlib() {
    echo "windows-deps.sh: zlib"
    # Debian's zlib source has no win32/ makefile; its configure builds a static one.
    (cd "$(src zlib)" && CHOST=$host ./configure --static --prefix="$prefix" &&
        make -j "$jobs" libz.a && make install) > "$log/zlib" 2>&1 ||
        { tail -n 40 "$log/zlib" >&2; return 1; }
}

# zlib, libpng and FreeType in a row while SDL2 builds beside them.
(zlib && autobuild libpng libpng1.6 &&
    autobuild freetype freetype --without-harfbuzz --without-bzip2 --without-brotli --without-png \
        --with-zlib=yes) &
chain=$!
autobuild SDL2 libsdl2 --disable-video-opengles1 --disable-video-vulkan &
sdl=$!
wait $chain
wait $sdl
# The SDL satellites' Debian sources carry no configure script: CMake, then.
# zlib goes last on every link, for the static libpng and FreeType.
cmakebuild() {
    local name=$1 dir
    dir=$(src "$2")
    shift 2
    echo "windows-deps.sh: $name"
    if ! (cmake -S "$dir" -B "$work/build-$name" -DCMAKE_TOOLCHAIN_FILE="$here/../cmake/mingw-w64.cmake" \
        -DZELPHA_WINDOWS_PREFIX="$prefix" -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix" \
        -DCMAKE_BUILD_TYPE=Release -DCMAKE_C_FLAGS_RELEASE="$CFLAGS -DNDEBUG" -DCMAKE_C_STANDARD_LIBRARIES=-lz \
        -DBUILD_SHARED_LIBS=ON "$@" &&
        cmake --build "$work/build-$name" -j "$jobs" && cmake --install "$work/build-$name") > "$log/$name" 2>&1; then
        tail -n 40 "$log/$name" >&2
        echo "windows-deps.sh: $name failed (the whole log: $log/$name)" >&2
        return 1
    fi
}
no_image=()
for format in AVIF BMP GIF JPG JXL LBM PCX PNM QOI SVG TGA TIF WEBP XCF XPM XV; do
    no_image+=("-DSDL2IMAGE_$format=OFF")
done
cmakebuild SDL2_image libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_DEPS_SHARED=OFF \
    -DSDL2IMAGE_BACKEND_STB=OFF -DSDL2IMAGE_BACKEND_WIC=OFF -DSDL2IMAGE_PNG=ON "${no_image[@]}" &
image=$!
cmakebuild SDL2_ttf libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=OFF -DSDL2TTF_SAMPLES=OFF &
ttf=$!
cmakebuild SDL2_mixer libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
    -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_MIDI=OFF \
    -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS= -DSDL2MIXER_WAVPACK=OFF -DSDL2MIXER_WAVE=ON &
mixer=$!
wait $image
wait $ttf
wait $mixer
# What a player gets carries no symbols; strip would stamp the time of day.
SOURCE_DATE_EPOCH=0 $STRIP --strip-unneeded "$prefix"/bin/*.dll
# The licences, for the release.
mkdir -p "$prefix/licences"
for p in "${packages[@]}"; do
    cp "$(src "$p")debian/copyright" "$prefix/licences/$p.txt"
done
echo "$versions" > "$prefix/.built"
rm -rf "$work"
echo "windows-deps.sh: built in $SECONDS s"
