#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to the game
# (./run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"
./tools/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANQUETTE_FRONTEND=ON >/dev/null
cmake --build build/release -j "$(nproc)" --target panquette
# Until the menus exist, the game starts in the first kitchen unless told otherwise.
start=(--level 1 --job 1)
for arg in "$@"; do
  case "$arg" in
    --level|--level=*|--scene|--scene=*|--script|--script=*|--help|-h) start=() ;;
  esac
done
exec build/release/panquette "${start[@]}" "$@"
