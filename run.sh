#!/usr/bin/env bash
# Builds the game and starts it. Arguments go to the game (see ./run.sh --help).
set -euo pipefail
cd "$(dirname "$0")"
./scripts/deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target stillwater
exec ./build/apps/stillwater "$@"
