#!/usr/bin/env bash
# Installs what is needed, builds the game in Release, generates its data and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build -j"$(nproc)" --target zkkvl gamedata
cd build/game
exec ./zkkvl
