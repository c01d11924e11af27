#!/usr/bin/env bash
# Installs what is missing, builds a release build and installs the game with its desktop
# entry, saved-game type and icons into a prefix (default: ~/.local).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-$HOME/.local}"
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DQUENDAL_TESTS=OFF -DQUENDAL_BENCH=OFF
cmake --build build/release -j "$(nproc)"
cmake --install build/release --prefix "$prefix"
