#!/usr/bin/env bash
# Installs the Debian packages Ondrale needs to build, run and test, only
# those that are missing. Works as root or through sudo.
set -euo pipefail

packages=(
    build-essential cmake clang-format
    qt6-base-dev qt6-base-dev-tools qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools
    qt6-translations-l10n
    libgl-dev libxkbcommon-dev
    7zip
    xvfb xauth openbox xdotool x11-utils
    fonts-noto-cjk adwaita-icon-theme libqt6svg6
    xdg-utils desktop-file-utils
    appstream dpkg-dev file lintian
    python3 xz-utils zstd bzip2
)

missing=()
for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

sudo=""
[[ $(id -u) -eq 0 ]] || sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get -o DPkg::Lock::Timeout=600 update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
