#!/usr/bin/env bash
# A release in dist/: the Debian package, zelpha-web-VERSION.zip (the web
# edition's site with index.html at its root, for any static host or an HTML5
# game portal) and SHA256SUMS of both. VERSION is project()'s in CMakeLists.txt;
# the same commit gives the same zip, byte for byte.
#   scripts/make-dist.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/prepare-web.sh
prepare_web "dpkg-dev file"
cmake --build build -j "$(nproc)"
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' build/CPackConfig.cmake)
rm -rf dist
mkdir -p dist
(cd build && cpack -G DEB -B "$PWD/../dist/cpack" > /dev/null)
mv dist/cpack/zelpha_*.deb dist/
rm -rf dist/cpack
python3 scripts/finish-site.py --zip build-web/site "dist/zelpha-web-$version.zip"
(cd dist && sha256sum -- *.deb *.zip > SHA256SUMS)
echo "dist/:"
ls -l dist
