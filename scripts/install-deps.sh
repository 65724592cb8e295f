#!/usr/bin/env bash
# Installs every Debian package kelvora builds and tests with, and the npm test peers.
# Idempotent: quiet when everything is already there. The one place the package list lives.
set -euo pipefail

PACKAGES=(
  build-essential cmake ninja-build pkg-config git
  nlohmann-json3-dev libmsgpack-cxx-dev libbrotli-dev libcurl4-openssl-dev libssl-dev
  libboost-dev libsqlite3-dev libcpp-httplib-dev libglm-dev libfmt-dev
  libsdl2-dev libsdl2-ttf-dev libsdl2-image-dev libsdl2-mixer-dev libharfbuzz-dev libfribidi-dev
  fonts-dejavu-core
  fonts-noto-core fonts-noto-cjk fonts-thai-tlwg
  libgtest-dev libgmock-dev libbenchmark-dev locales
  clang libclang-rt-14-dev lld
  xvfb xauth
)

missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
# Node.js comes with the machine image; install Debian's only where it is absent.
command -v node >/dev/null 2>&1 || missing+=(nodejs)
command -v npm >/dev/null 2>&1 || missing+=(npm)

if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -eq 0 ] || SUDO="sudo"
  echo "install-deps: installing ${missing[*]}"
  $SUDO apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Test peers (the Socket.IO server) pinned by their lock file.
here="$(cd "$(dirname "$0")/.." && pwd)"
peers="$here/tests/peers"
if [ -f "$peers/package-lock.json" ] && { [ ! -f "$peers/node_modules/.package-lock.json" ] ||
     [ "$peers/package-lock.json" -nt "$peers/node_modules/.package-lock.json" ]; }; then
  (cd "$here/tests/peers" && npm ci --silent --no-audit --no-fund >/dev/null)
fi
