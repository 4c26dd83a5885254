#!/usr/bin/env bash
# Installs the Debian packages of the named sets that are not installed yet: `game` is
# packages-game.txt (the game's own build and run), `all` (the default) adds packages.txt
# (tests, benchmarks, other platforms, packaging). Works as root, or as a normal user
# through sudo.
# With --bare, installs nothing and prints the packages a bare Debian machine would get
# for the sets (apt's simulation against an empty package database), one a line.
# Usage: deps.sh [--bare] [game | all]
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
bare=0
if [ "${1:-}" = --bare ]; then bare=1; shift; fi
case "${1:-all}" in
  game) lists=("$here/packages-game.txt") ;;
  all) lists=("$here/packages-game.txt" "$here/packages.txt") ;;
  *) echo "usage: deps.sh [--bare] [game | all]" >&2; exit 2 ;;
esac
mapfile -t wanted < <(cat "${lists[@]}" | grep -v -e '^#' -e '^[[:space:]]*$')
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)

if [ "$bare" -eq 1 ]; then
  empty=$(mktemp)
  trap 'rm -f "$empty"' EXIT
  "${apt_get[@]}" -s -o Dir::State::status="$empty" install --no-install-recommends "${wanted[@]}" |
    awk '$1 == "Inst" { print $2 }'
  exit 0
fi

# A name that an installed package provides counts as installed too: a machine whose
# nodejs brings its own npm must not have it swapped for Debian's pair.
provided=$(dpkg-query -W -f='${db:Status-Abbrev} ${Provides}\n' 2>/dev/null |
  sed -n 's/^ii *//p' | tr ',' '\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)
missing=()
for pkg in "${wanted[@]}"; do
  dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' && continue
  grep -qxF "$pkg" <<<"$provided" && continue
  missing+=("$pkg")
done
[ ${#missing[@]} -eq 0 ] && exit 0
echo "Installing: ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" "${apt_get[@]}" update -q
"${as_root[@]}" "${apt_get[@]}" install -y -q --no-install-recommends "${missing[@]}"
