#!/usr/bin/env bash
# Installs what the game needs that is missing (make and the compiler included), builds
# the game alone and plays it.
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh game
make run
