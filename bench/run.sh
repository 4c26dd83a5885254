#!/usr/bin/env bash
# Runs the benchmarks against the build in the folder given (default: build) and prints
# the table that bench/README.md records.
set -euo pipefail
build=${1:-build}
cmake --build "$build" --target kavix_bench kavix_bench_scale -j "$(nproc)"
"$build/kavix_bench" "$build"
"$build/kavix_bench_scale" "$build"
