#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need; does nothing when all are there.
#   setup.sh --fuzz   also clang 16 with its libFuzzer runtime, for scripts/fuzz.sh
set -euo pipefail

packages=(
  cmake ninja-build g++ lld pkg-config ccache
  nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev libssl-dev
  libbullet-dev librecast-dev libpng-dev libjpeg62-turbo-dev libenet-dev libcpp-httplib-dev libpugixml-dev libsqlite3-dev
  googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libgl-dev libfreetype-dev fonts-dejavu-core xvfb xauth
  python3
)
[ "${1:-}" = "--fuzz" ] && packages+=(clang-16 libclang-rt-16-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "setup: installing ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
