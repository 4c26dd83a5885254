#!/usr/bin/env bash
# Checks the game as a packager and a player meet it: the source tarball builds on its
# own with only the game's libraries; installed into a DESTDIR, the launcher started from
# another folder shows the title and plays its installed start-up sound; the menu entry
# and the metainfo validate; the .deb passes lintian without errors; installed with dpkg
# (root only) it starts and shows its title, and purged it leaves none of its files.
# Usage: test_install.sh BUILD_DIR OUT_DIR [JOBS]
#   BUILD_DIR: a full build (it holds install_tests and the source package's config)
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
jobs=${3:-$(nproc)}
here=$(cd "$(dirname "$0")" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
arch=$(dpkg --print-architecture)
step() { printf '\n== %s\n' "$*"; }
# dpkg, waiting while another package tool holds the package lock.
dpkg_waiting() {
  for _ in $(seq 60); do
    if dpkg "$@" 2>"$out/dpkg.err"; then return 0; fi
    cat "$out/dpkg.err" >&2
    grep -q 'lock' "$out/dpkg.err" || return 1
    sleep 10
  done
  return 1
}

rm -rf "$out"
mkdir -p "$out"
out=$(cd "$out" && pwd)

step "source tarball (make dist)"
(cd "$build" && cpack --config CPackSourceConfig.cmake -B "$out/dist")
tar -xzf "$out/dist/kavix-$version.tar.gz" -C "$out"
src=$out/kavix-$version

step "game-only build of the tarball, as a packager does"
"$here/build_deb.sh" "$src" "$out/game" "$jobs"
# Only the game's libraries were asked for: none of the tests', benchmarks' or generator's.
if grep -E '^(GTest_DIR|PNG_LIBRARY[A-Z_]*|JPEG_LIBRARY[A-Z_]*|X11_Xtst_LIB|X11_Xdamage_LIB):' "$out/game/CMakeCache.txt"; then
  echo "the game-only configure looked for libraries it does not need" >&2
  exit 1
fi

step "install into a DESTDIR; the launcher from another folder"
DESTDIR="$out/root" cmake --install "$out/game"
[ "$("$out/root/usr/games/kavix" --version | head -n 1)" = "kavix $version" ]
KAVIX_INSTALLED_PREFIX="$out/root/usr" "$build/install_tests"

step "menu entry and metainfo"
desktop-file-validate "$out"/root/usr/share/applications/*.desktop
appstreamcli validate --no-net "$out"/root/usr/share/metainfo/*.metainfo.xml

step "lintian on the package"
deb=$out/game/kavix_${version}_${arch}.deb
dpkg-deb --info "$deb"
lintian --fail-on error --display-info "$deb"

step "install the package with dpkg, start the game, purge it"
if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: installing a package with dpkg needs root; run as root (CI does) for this part."
  exit 0
fi
if dpkg-query -W -f='${Status}' kavix 2>/dev/null | grep -q 'install ok installed'; then
  echo "SKIPPED: a kavix package is already installed on this machine; it is left as it is."
  exit 0
fi
trap 'dpkg_waiting --purge kavix >/dev/null 2>&1 || true' EXIT
dpkg_waiting -i "$deb"
[ "$(/usr/games/kavix --version | head -n 1)" = "kavix $version" ]
KAVIX_INSTALLED_PREFIX=/usr "$build/install_tests"
dpkg_waiting --purge kavix
trap - EXIT

# Every file and link the package held is gone, and so are its own folders (the shared
# ones, /usr/share/icons and the like, stay).
left=0
while read -r path; do
  if [ -e "$path" ] || [ -L "$path" ]; then
    echo "left behind: $path" >&2
    left=1
  fi
done < <(dpkg-deb --fsys-tarfile "$deb" | tar -tv |
         awk '{ p = substr($6, 2); sub("/$", "", p); if ($1 !~ /^d/ || p ~ /kavix[^/]*$/) print p }')
[ "$left" -eq 0 ]
echo "the package installed, started, and purged clean"
