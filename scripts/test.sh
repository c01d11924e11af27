#!/usr/bin/env bash
# Installs what is missing, builds with AddressSanitizer and UBSan, runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/deps.sh
# clang with precompiled headers builds in half the time of GCC; -O0 -g1 keeps the
# sanitizers' reports readable (line tables) at the least compile time. Warnings are
# errors here, and not in a player's build.
cmake -S . -B build/asan -DCMAKE_BUILD_TYPE=Debug -DQUENDAL_SANITIZE=ON -DQUENDAL_WERROR=ON \
      -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1"
cmake --build build/asan -j "$(nproc)"
cd build/asan
# The window-manager tests fail here, rather than skip, when Xvfb or openbox is missing.
QUENDAL_REQUIRE_WINDOW_MANAGER=1 ctest --output-on-failure -j "$(nproc)" --timeout 300
