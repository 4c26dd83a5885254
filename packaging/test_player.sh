#!/usr/bin/env bash
# Checks the player's road: what ./play.sh installs on a bare Debian machine (apt's
# simulation of the game's package set) holds no toolchain of the tests, the other
# platforms or the packaging, and `make run`'s build holds the game, its sounds and no
# other program.
# The source package's dependencies are the game's list, so the two roads agree.
# Usage: test_player.sh GAME_BUILD_DIR
set -euo pipefail
game_build=$1
here=$(cd "$(dirname "$0")/.." && pwd)

# What the player must never be made to install, by the purpose it serves.
toolchains=(
  "tests: ^(googletest|libgtest-dev|libgmock-dev|xvfb|xdotool|imagemagick|libxtst-dev|libxdamage-dev|pulseaudio)$"
  "Wayland tests: ^(sway|grim|wtype)$"
  "Windows: (mingw-w64|^wine|^openbox$)"
  "browser: ^(emscripten|nodejs|npm|chromium)$"
  "fuzzing: ^(clang(-[0-9]+)?|libclang-rt-[0-9]+-dev|llvm(-[0-9]+)?)$"
  "packaging: ^(debhelper|lintian|desktop-file-utils|appstream)$"
)

installs=$("$here/scripts/deps.sh" --bare game)
echo "./play.sh on a bare machine installs $(wc -l <<<"$installs") packages"
# The simulation ran: the game's own build needs these.
for needed in cmake g++ libsdl2-dev libsdl2-ttf-dev libfontconfig-dev; do
  grep -qx "$needed" <<<"$installs" || { echo "the game's set lacks $needed" >&2; exit 1; }
done
found=0
for row in "${toolchains[@]}"; do
  if hits=$(grep -E "${row#*: }" <<<"$installs"); then
    echo "./play.sh would install the ${row%%:*} toolchain: $(tr '\n' ' ' <<<"$hits")" >&2
    found=1
  fi
done
[ "$found" -eq 0 ]

# The source package asks for the same: each of its build and run dependencies (one of
# each set of alternatives) is in the game's list, debhelper aside.
game_list=$(grep -v -e '^#' -e '^[[:space:]]*$' "$here/packages-game.txt")
relations=$(awk '/^[^ ]/ { keep = 0 } /^(Build-Depends|Depends|Recommends):/ { keep = 1; sub(/^[^:]*:/, "") }
                 keep' "$here/debian/control" | tr ',' '\n' |
  sed 's/([^)]*)//g; s/^ *//; s/ *$//' | grep -v -e '^$' -e '^\${' -e '^debhelper-compat')
[ -n "$relations" ] || { echo "no relations read from debian/control" >&2; exit 1; }
while read -r alternatives; do
  grep -qxF -f <(tr '|' '\n' <<<"$alternatives" | sed 's/^ *//; s/ *$//') <<<"$game_list" ||
    { echo "debian/control asks for $alternatives, which packages-game.txt does not hold" >&2; found=1; }
done <<<"$relations"
[ "$found" -eq 0 ]

# The build's programs, outside CMake's own probes: the game alone, with its sounds.
programs=$(find "$game_build" -path "$game_build/CMakeFiles" -prune -o -type f -perm -u+x -print |
  sed "s|^$game_build/||" | sort)
[ "$programs" = kavix ] || { echo "make run built more than the game:" $programs >&2; exit 1; }
for sound in 1 2 3; do [ -s "$game_build/Sound/$sound.wav" ]; done
if [ -e "$game_build/CTestTestfile.cmake" ] || grep -q '^GTest_DIR:' "$game_build/CMakeCache.txt"; then
  echo "make run's build configured the tests" >&2
  exit 1
fi
echo "make run's build holds the game and its sounds only"
