#!/bin/sh
# Builds the Debian package from the build folder with CPack and unpacks it
# beside, once for all the package tests. Exit 77 tells CTest it was skipped.
set -eu
build=$1
out=$build/package-test
if ! command -v dpkg-deb > /dev/null; then
    echo "dpkg-deb is missing: the Debian package is neither built nor checked"
    exit 77
fi
rm -rf "$out"
mkdir -p "$out"
cd "$out"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out"
dpkg-deb -x "$out"/zelpha_*.deb "$out/root"
