#!/usr/bin/env bash
# Builds the Debian package from a source tree as a packager would: only the game (no
# tests, benchmarks or generator, so only the game's own libraries), installed under
# /usr, with Debian's hardening flags, then CPack's .deb.
# Usage: build_deb.sh SOURCE_DIR BUILD_DIR [JOBS]   (the .deb lands in BUILD_DIR)
set -euo pipefail
src=$1
build=$2
jobs=${3:-$(nproc)}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
cmake -S "$src" -B "$build" \
  -DBUILD_TESTING=OFF -DKAVIX_BUILD_BENCH=OFF -DKAVIX_BUILD_TOOLS=OFF \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_INSTALL_PREFIX=/usr \
  -DCMAKE_CXX_FLAGS="$(dpkg-buildflags --get CXXFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_C_FLAGS="$(dpkg-buildflags --get CFLAGS) $(dpkg-buildflags --get CPPFLAGS)" \
  -DCMAKE_EXE_LINKER_FLAGS="$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build" -j "$jobs"
(cd "$build" && cpack -G DEB)
