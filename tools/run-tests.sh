#!/usr/bin/env bash
# Installs what the build and the tests need, builds everything in ./build and runs every test.
# ctest options given here are passed on (for example -R tst_settings, or -L bluez).
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build test
cmake -S "$top" -B "$top/build" -G Ninja -DBUILD_TESTING=ON
cmake --build "$top/build"
cd "$top/build"
ctest --output-on-failure --timeout 300 "$@"
