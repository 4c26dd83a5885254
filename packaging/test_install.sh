#!/usr/bin/env bash
# Checks the game as a packager and a player meet it, from a clean clone of the tree:
# `make dist` packs exactly the tracked files; the source package builds from that
# tarball with dpkg-buildpackage, asking only for the game's libraries, and `make deb`
# run from the unpacked tarball (no git there) in a folder whose path holds a space, with
# another time zone, locale and umask, gives byte-identical packages; an SDL older than
# the game needs is refused at configure; the packaged tree's launcher, started from
# another folder, shows the title and plays its installed start-up sound, and its menu
# entry's Exec starts it; the tarball without debian/ configures, builds and installs
# under another prefix, with LICENSE and no changelog, and its menu entry starts the game
# on a PATH without the games folder; the menu entry and the metainfo validate; lintian
# finds no error and no warning; installed with dpkg (root only) the game starts and
# shows its title, autopkgtest's smoke test passes, and purged it leaves none of its files.
# Usage: test_install.sh BUILD_DIR OUT_DIR [JOBS]
#   BUILD_DIR: a full build (it holds install_tests)
set -euo pipefail
build=$(cd "$1" && pwd)
out=$2
jobs=${3:-$(nproc)}
repo=$(cd "$(dirname "$0")/.." && pwd)
version=$(sed -n 's/^ProductVersion=//p' "$repo/assets/art/version.txt" | tr -d '\r')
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

step "source tarball (make dist) of a clean clone: the tracked files and nothing else"
git clone -q "$repo" "$out/clone"
# Files git does not track, as a working tree gathers them, stay out.
mkdir -p "$out/clone/.vscode"
touch "$out/clone/NOTES.local" "$out/clone/.vscode/settings.json"
make -s -C "$out/clone" dist BUILD="$out/dist"
tarball=$out/dist/kavix-$version.tar.gz
diff <(git -C "$out/clone" ls-files | sort) \
     <(tar -tzf "$tarball" | sed -n "s|^kavix-$version/||p" | grep -v -e '/$' -e '^$' | sort)

step "the source package and the game's package, built from the tarball"
"$repo/packaging/build_deb.sh" "$tarball" "$out/deb" "$jobs"
src=$out/deb/kavix-$version
changes=$out/deb/kavix_${version}_${arch}.changes
deb=$out/deb/kavix_${version}_${arch}.deb
ls "$out/deb/kavix_$version.dsc" "$deb" "$out/deb/kavix-dbgsym_${version}_${arch}.deb"
# Only the game's libraries were asked for: none of the tests', benchmarks' or generator's.
if grep -E '^(GTest_DIR|PNG_LIBRARY[A-Z_]*|JPEG_LIBRARY[A-Z_]*|X11_Xtst_LIB|X11_Xdamage_LIB):' "$src"/obj-*/CMakeCache.txt; then
  echo "the game-only configure looked for libraries it does not need" >&2
  exit 1
fi

step "make deb from the unpacked tarball, in a path with a space, another time zone, locale and umask: the same packages, byte for byte"
again="$out/b b/kavix-again"
mkdir -p "$again"
tar -xzf "$tarball" -C "$again" --strip-components=1
(umask 0002 && cd "$again" && TZ=Pacific/Kiritimati LC_ALL=C.UTF-8 make -s deb JOBS="$jobs")
# Its own tarball, made without git, holds the same files.
diff <(tar -tzf "$tarball" | grep -v '/$' | sort) <(tar -tzf "$again/build/kavix-$version.tar.gz" | sort)
for first in "$out"/deb/*.deb; do
  second=$again/build-deb/$(basename "$first")
  if ! cmp "$first" "$second"; then
    diff <(dpkg-deb -c "$first") <(dpkg-deb -c "$second") >&2 || true
    echo "$(basename "$first") differs between two builds of the same source" >&2
    exit 1
  fi
done
echo "reproduced: $(cd "$out/deb" && ls ./*.deb | tr '\n' ' ')"

step "an SDL older than 2.26 stops the configure with one line"
mkdir -p "$out/old-sdl"
printf 'Name: sdl2\nDescription: an older SDL\nVersion: 2.24.0\nLibs: -lSDL2\nCflags:\n' > "$out/old-sdl/sdl2.pc"
if PKG_CONFIG_PATH="$out/old-sdl" cmake -S "$src" -B "$out/old-sdl/build" -DBUILD_TESTING=OFF \
     -DKAVIX_BUILD_BENCH=OFF -DKAVIX_BUILD_TOOLS=OFF >"$out/old-sdl/configure.log" 2>&1; then
  echo "the configure took SDL 2.24" >&2
  exit 1
fi
grep -x '  SDL 2.24.0 found; Kavix needs 2.26 or newer (Debian: libsdl2-dev)' "$out/old-sdl/configure.log"

step "the packaged tree: the launcher from another folder, and the menu entry's Exec"
staged=$src/debian/kavix
[ "$("$staged/usr/games/kavix" --version | head -n 1)" = "kavix $version" ]
KAVIX_INSTALLED_PREFIX="$staged/usr" KAVIX_INSTALLED_DESTDIR="$staged" "$build/install_tests"

step "share/doc: debhelper's licence and changelog in the package"
head -n 1 "$staged/usr/share/doc/kavix/copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/'
zcat "$staged/usr/share/doc/kavix/changelog.gz" | head -n 1 | grep -q "^kavix ($version) "

step "another system: the tarball without debian/, installed under its own prefix with the default options"
other=$out/other
mkdir -p "$other"
tar -xzf "$tarball" -C "$other" --strip-components=1 --exclude="kavix-$version/debian"
[ ! -e "$other/debian" ]
cmake -S "$other" -B "$other/build" -DBUILD_TESTING=OFF -DKAVIX_BUILD_BENCH=OFF -DKAVIX_BUILD_TOOLS=OFF \
  -DCMAKE_INSTALL_PREFIX="$out/opt/kavix" >"$other/configure.log"
cmake --build "$other/build" -j "$jobs" >"$other/build.log"
cmake --install "$other/build" >/dev/null
cmp "$repo/LICENSE" "$out/opt/kavix/share/doc/kavix/LICENSE"
[ ! -e "$out/opt/kavix/share/doc/kavix/changelog.gz" ]
grep -q '<release version="'"$version"'" date="'"$(cut -c1-10 "$repo/packaging/release.txt")"'"' \
  "$out"/opt/kavix/share/metainfo/*.metainfo.xml
KAVIX_INSTALLED_PREFIX="$out/opt/kavix" "$build/install_tests"

step "menu entry and metainfo"
desktop-file-validate "$staged"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$staged"/usr/share/metainfo/*.metainfo.xml

step "lintian on the source and binary packages"
dpkg-deb --info "$deb"
lintian --fail-on error,warning --display-info "$changes"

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

step "autopkgtest: the package's own smoke test (debian/tests) on this machine"
autopkgtest --output-dir "$out/autopkgtest" "$deb" "$out/deb/kavix_$version.dsc" -- null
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
