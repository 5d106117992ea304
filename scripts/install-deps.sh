#!/usr/bin/env bash
# Installs the Debian packages that the build, the program and its tests need, only those missing.
# With --bench also what the benchmarks under bench/ need beyond that (an X server, the
# accessibility bus and its Python client, key synthesis), which ./test.sh has no use for.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config
  qt6-base-dev qt6-base-dev-tools libqt6opengl6-dev libgl-dev qt6-translations-l10n
  qtkeychain-qt6-dev qt6-charts-dev qt6-webengine-dev qt6-pdf-dev
  libfreexl-dev libgsf-1-dev zlib1g-dev libicu-dev
  libmediainfo0v5 xdg-utils
  famfamfam-flag-png
  fonts-dejavu-core fonts-crosextra-carlito fonts-liberation2
  python3 python3-xlrd python3-xlwt openssl poppler-utils
  libbenchmark-dev
  desktop-file-utils appstream dpkg-dev file
  xvfb xauth
)
if [ "${1:-}" = --bench ]; then
  packages+=(xvfb xdotool dbus at-spi2-core gir1.2-atspi-2.0 python3-gi)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
