#!/usr/bin/env bash
# Checks that the Windows packages reproduce: the game alone built again from the same
# source in a folder whose path holds a space, with another time zone, locale and umask,
# gives a zip and a setup program byte for byte those of the first build.
# Usage: test_windows_packages.sh WINDOWS_BUILD OUT_DIR [JOBS]
#   WINDOWS_BUILD: a Windows build whose package/ holds the zip and the setup program
set -euo pipefail
first=$(cd "$1" && pwd)
out=$2
jobs=${3:-$(nproc)}
repo=$(cd "$(dirname "$0")/.." && pwd)
again="$out/another folder"
rm -rf "$out"
mkdir -p "$again"
(umask 0002 && export TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 &&
  cmake -S "$repo" -B "$again" -DCMAKE_TOOLCHAIN_FILE="$repo/cmake/mingw-w64.cmake" -DCMAKE_BUILD_TYPE=Release \
    -DBUILD_TESTING=OFF -DKAVIX_BUILD_TOOLS=OFF -DKAVIX_BUILD_BENCH=OFF >"$out/configure.log" &&
  cmake --build "$again" -j "$jobs" --target kavix_windows_installer >"$out/build.log")
found=0
for package in "$first"/package/*.zip "$first"/package/*-setup.exe; do
  found=$((found + 1))
  if ! cmp "$package" "$again/package/$(basename "$package")"; then
    echo "$(basename "$package") differs between two builds of the same source" >&2
    exit 1
  fi
done
[ "$found" -eq 2 ] || { echo "expected a zip and a setup program in $first/package" >&2; exit 1; }
echo "reproduced: $(cd "$first/package" && ls ./*.zip ./*-setup.exe | tr '\n' ' ')"
