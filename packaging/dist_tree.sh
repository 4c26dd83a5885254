#!/usr/bin/env bash
# The source tarball of a tree without git, an unpacked release tarball: every file in it
# but the build folders made in it since (build*/ at the top), under the folder PREFIX/,
# in name order, owned by root and dated by packaging/release.txt, so packing the same
# tree again gives the same bytes.
# Usage: dist_tree.sh PREFIX OUT.tar.gz   (run from the tree's top)
set -euo pipefail
prefix=$1
out=$2
release=$(head -n 1 packaging/release.txt)
mkdir -p "$(dirname "$out")"
find . -mindepth 1 \( -path './build*' -prune \) -o \( -type f -o -type l \) -print | sed 's|^\./||' |
  LC_ALL=C sort |
  tar --create --no-recursion --files-from=- --owner=0 --group=0 --numeric-owner --mtime="$release" \
      --format=pax --pax-option=exthdr.name=%d/PaxHeaders/%f,delete=atime,delete=ctime \
      --transform="flags=r;s|^|$prefix/|" |
  gzip -9n > "$out.part"
mv "$out.part" "$out"
