#!/usr/bin/env bash
# Installs what is missing, builds and starts Ondrale. Arguments are passed to
# the application (files or folders to open).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/build.sh
exec build/src/app/ondrale "$@"
