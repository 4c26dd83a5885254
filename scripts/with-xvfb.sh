#!/usr/bin/env bash
# Runs a command on a private X server with a window manager: Xvfb picks a free display
# for itself (-displayfd), openbox manages it, and both end with the command.
set -euo pipefail
fd_file=$(mktemp)
trap 'kill ${wm_pid:-} ${xvfb_pid:-} 2>/dev/null || true; rm -f "$fd_file"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$fd_file" >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$fd_file" ] && break
  sleep 0.1
done
[ -s "$fd_file" ] || { echo "with-xvfb: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$fd_file")"
openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
"$@"
