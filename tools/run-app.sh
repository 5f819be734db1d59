#!/usr/bin/env bash
# Installs what the build needs, builds Calyra in ./build and starts it.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
"$top/tools/install-deps.sh" build
cmake -S "$top" -B "$top/build" -G Ninja -DBUILD_TESTING=OFF
cmake --build "$top/build"
exec "$top/build/calyra" "$@"
