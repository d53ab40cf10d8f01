#!/usr/bin/env bash
# Installs the Debian packages Tovaru needs to build, run and test, when they
# are missing. Runs as root or through sudo.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-multimedia-dev qt6-translations-l10n libgl-dev libzip-dev
  libgraphicsmagick++1-dev
  libgtest-dev libgmock-dev libbenchmark-dev libpugixml-dev
  gstreamer1.0-plugins-good gstreamer1.0-plugins-base
)
if [ "${1:-}" = "--bench" ]; then
  packages+=(zip)
fi
# The fuzz targets build with clang and its libFuzzer runtime.
if [ "${1:-}" = "--test" ] || [ "${1:-}" = "--fuzz" ]; then
  packages+=(clang libclang-rt-14-dev)
fi
if [ "${1:-}" = "--test" ]; then
  # The Nu HTML checker of the end-to-end test runs on Java.
  packages+=(libxml2-utils chromium xvfb xauth unzip default-jre-headless)
  # A machine may already have Node.js from elsewhere, with npm bundled;
  # Debian's npm package would conflict with it.
  command -v node >/dev/null || packages+=(nodejs)
  command -v npm >/dev/null || packages+=(npm)
fi

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=()
  [ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
  "${sudo_cmd[@]}" apt-get update -qq
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
