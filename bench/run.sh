#!/usr/bin/env bash
# Runs the benchmarks against the build in the folder given (default: build) and prints
# the tables that bench/README.md records: X11's, the scale factor's, then Wayland's, at
# scale 1 under sway and at scales 1 to 4 under sway and mutter.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target kavix_bench kavix_bench_scale kavix_bench_wayland kavix_bench_wayland_scales -j "$(nproc)"
"$build/kavix_bench" "$build"
"$build/kavix_bench_scale" "$build"
"$build/kavix_bench_wayland" "$build"
"$build/kavix_bench_wayland_scales" "$build"
