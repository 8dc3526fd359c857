#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build and run, when they are missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libicu-dev libpugixml-dev libdw-dev
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-qpa-plugins qt6-translations-l10n libgl-dev fonts-liberation
  poppler-utils xdg-utils cups-daemon cups-client
  desktop-file-utils shared-mime-info  # register the customer files with the desktop at start
  adwaita-icon-theme  # the standard images of the tool bars (open, save, print, help)
  python3
  locales  # the definitions from which the tests make a Danish desktop's locale (LANG=da_DK.UTF-8)
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installerer: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -q
$sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
