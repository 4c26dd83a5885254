#!/usr/bin/env bash
# Makes the software centres' screenshot, packaging/screenshot.png, from the real game:
# the built executable on a private Xvfb, Start pressed, some seconds of play with
# clicks on the faces, then the window's picture. Usage: screenshot.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
game=$(cd "${1:-$root/build}" && pwd)/kavix
work=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display number the server picks for itself.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n 1 "$work/display")

SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=x11 "$game" >"$work/game.log" 2>&1 &
pids+=($!)
window=$(timeout 20 xdotool search --sync --pid "${pids[1]}" --name Kavix | head -n 1)

# Press Start until the title picture has gone: input in the game's first moments can
# be lost before it reaches the game.
convert "$root/assets/art/title.jpg" "$work/title.png"
for _ in $(seq 20); do
  sleep 0.5
  xdotool mousemove --window "$window" 552 480 click 1
  sleep 0.3
  import -window "$window" -crop 580x450+0+0 +repage "$work/now.png"
  differing=$(compare -metric AE -fuzz 10% "$work/now.png" "$work/title.png" null: 2>&1 || true)
  [ "${differing%% *}" -gt 100000 ] && break
done
# Play a little: click the highest face in view, again and again, for the hits display
# and a badge or two.
sleep 2
end=$((SECONDS + 14))
while [ "$SECONDS" -lt "$end" ]; do
  import -window "$window" -crop 585x440+0+0 +repage "$work/now.png"
  spot=$(convert "$work/now.png" txt:- | grep -m 1 -v -e '^#' -e '#000000' | cut -d: -f1 || true)
  [ -n "$spot" ] || continue
  xdotool mousemove --window "$window" "${spot%,*}" $((${spot#*,} + 6)) click 1
done
xdotool mousemove --window "$window" 300 200
sleep 1
import -window "$window" "$root/packaging/screenshot.png"
identify "$root/packaging/screenshot.png"
