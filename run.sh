#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to the game
# (./run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANQUETTE_FRONTEND=ON >/dev/null
cmake --build build/release -j "$(nproc)" --target panquette
exec build/release/panquette "$@"
