#!/usr/bin/env bash
# Builds the Debian source package and the game's binary package (with its debug
# symbols) from a source tarball, as a packager does: the tarball unpacked into OUT_DIR,
# then dpkg-buildpackage, which dates every file by debian/changelog's newest entry
# (SOURCE_DATE_EPOCH). The .dsc, the .debs and the .changes land in OUT_DIR, the build's
# log in OUT_DIR/build.log.
# Usage: build_deb.sh TARBALL OUT_DIR [JOBS]
set -euo pipefail
tarball=$(realpath "$1")
out=$2
jobs=${3:-$(nproc)}
rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)
tar -xzf "$tarball" -C "$out"
src=$(find "$out" -mindepth 1 -maxdepth 1 -type d -name 'kavix-*')
if ! (cd "$src" && dpkg-buildpackage --no-sign -j"$jobs") >"$out/build.log" 2>&1; then
  tail -n 80 "$out/build.log" >&2
  echo "dpkg-buildpackage failed; its whole log: $out/build.log" >&2
  exit 1
fi
ls "$out"/*.changes
