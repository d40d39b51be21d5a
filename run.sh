#!/usr/bin/env bash
# Installs what is missing, builds, and starts the game. Extra arguments go to the game
# (./run.sh --help lists them).
set -euo pipefail
cd "$(dirname "$0")"

# Asking for help gets the help alone: the install and build stay quiet unless they fail.
quiet=0
for arg in "$@"; do
  case "$arg" in
    -h|--help) quiet=1 ;;
  esac
done

# Chained, since set -e does not hold inside a function called as a condition.
build() {
  ./tools/install-deps.sh &&
    cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPANQUETTE_FRONTEND=ON >/dev/null &&
    cmake --build build/release -j "$(nproc)" --target panquette
}

if [ "$quiet" -eq 1 ]; then
  log=$(mktemp "${TMPDIR:-/tmp}/panquette-build-XXXXXX")
  if ! build >"$log" 2>&1; then
    cat "$log" >&2
    rm -f "$log"
    exit 1
  fi
  rm -f "$log"
else
  build
fi

# With no flags the game starts as a player meets it.
exec build/release/panquette "$@"
