#!/usr/bin/env bash
# Installs what the build needs, builds Calyra in ./build-app and starts it.
# A folder of its own: ./build (run-tests.sh) keeps its tests configured, so alternating the
# two never reconfigures either.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build
cmake -S "$top" -B "$top/build-app" -G Ninja -DBUILD_TESTING=OFF
cmake --build "$top/build-app"
exec "$top/build-app/calyra" "$@"
