#!/usr/bin/env bash
# Installs what is missing, builds, and makes the Debian package
# build/ondrale_<version>_<arch>.deb (install it with
# `sudo apt install ./build/ondrale_*.deb`).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
(cd build && cpack -G DEB)
