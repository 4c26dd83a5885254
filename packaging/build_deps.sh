#!/usr/bin/env bash
# Installs what debian/control's Build-Depends asks for and this machine lacks, and
# nothing else (apt's build-dep of the source tree), so a packager's `make deb` does not
# pull in the tests' toolchains. Works as root, or as a normal user through sudo.
# Usage: build_deps.sh [SOURCE_DIR]
set -euo pipefail
src=$(cd "${1:-.}" && pwd)
if command -v dpkg-checkbuilddeps >/dev/null && (cd "$src" && dpkg-checkbuilddeps) 2>/dev/null; then
  exit 0
fi
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
apt_get=(env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600)
echo "Installing the source package's build dependencies"
"${as_root[@]}" "${apt_get[@]}" update -q
# dpkg-dev builds the package; debhelper and the rest are the Build-Depends.
"${as_root[@]}" "${apt_get[@]}" install -y -q --no-install-recommends dpkg-dev
(cd "$src" && "${as_root[@]}" "${apt_get[@]}" build-dep -y -q --no-install-recommends ./)
