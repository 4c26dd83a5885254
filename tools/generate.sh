#!/bin/sh
# Rebuilds kavix_gen and regenerates every committed asset: assets/art, assets/sound,
# docs/contact_sheet.png and the desktop icons in packaging/icons (Windows' among them);
# then the displays' faces in assets/fonts, cut from Debian's PT Sans. Run from anywhere;
# BUILD selects the build folder.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BUILD:-$root/build}
cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target kavix_gen -j "$(nproc)"
"$build/kavix_gen" "$root"
# Debian's own interpreter, which has Debian's fontTools.
/usr/bin/python3 "$root/tools/subset_faces.py" "$root"
echo "regenerated assets in $root/assets and $root/docs/contact_sheet.png"
