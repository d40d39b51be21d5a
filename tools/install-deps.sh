#!/usr/bin/env bash
# Installs the Debian packages the game builds on, if any are missing; --fuzz adds the fuzzing compiler.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libnotify-dev
  nlohmann-json3-dev rapidjson-dev libsqlite3-dev libcurl4-openssl-dev libicu-dev
  openssl python3-aiosmtpd
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
)
# Optional: clang and libFuzzer for tools/fuzz.sh, only when asked (tools/install-deps.sh --fuzz).
if [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang-14 libclang-rt-14-dev)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
