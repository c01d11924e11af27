#!/usr/bin/env bash
# Installs what is missing, builds a release build and starts the game.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=clang++ -DQUENDAL_TESTS=OFF -DQUENDAL_BENCH=OFF
cmake --build build/release -j "$(nproc)" --target quendal
exec build/release/bin/quendal "$@"
