#!/usr/bin/env bash
# A release in dist/: the Debian package, zelpha-web-VERSION.zip (the web
# edition's site with index.html at its root, for any static host or an HTML5
# game portal), zelpha-windows-x64-VERSION.zip (the Windows edition in one
# folder: zelpha.exe, its DLLs, the assets, the fonts, licences and
# はじめに.txt) and SHA256SUMS of them all. VERSION is project()'s in
# CMakeLists.txt; the same commit gives the same zips, byte for byte.
#   scripts/make-dist.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/prepare-web.sh
. scripts/prepare-windows.sh
prepare_web "dpkg-dev file"
prepare_windows ""
cmake --build build -j "$(nproc)"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/CPackConfig.cmake)
rm -rf dist
mkdir -p dist
(cd build && cpack -G DEB -B "$PWD/../dist/cpack" > /dev/null)
mv dist/cpack/zelpha_*.deb dist/
rm -rf dist/cpack
python3 scripts/finish-site.py --zip build-web/site "dist/zelpha-web-$version.zip"
windows="dist/zelpha-windows-x64-$version"
cmake --install build-windows --prefix "$windows" > /dev/null
python3 windows/make-zip.py "$windows" "$windows.zip"
rm -rf "$windows"
(cd dist && sha256sum -- *.deb *.zip > SHA256SUMS)
echo "dist/:"
ls -l dist
