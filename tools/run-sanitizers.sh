#!/usr/bin/env bash
# Builds Calyra and its tests with AddressSanitizer and UndefinedBehaviorSanitizer in a
# folder of their own (./build-sanitize unless CALYRA_SANITIZE_DIR says otherwise) and runs
# the whole suite there, serially. Arguments are passed on to ctest (e.g. -R '^tst_connection$').
# A finding fails its test and is printed with its stack; leaks inside the system's own
# libraries are listed in tools/sanitizers/lsan.supp and not reported.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build=${CALYRA_SANITIZE_DIR:-$top/build-sanitize}
"$top/tools/install-deps.sh" build test

flags="-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined"
cmake -S "$top" -B "$build" -G Ninja -DBUILD_TESTING=ON -DCMAKE_BUILD_TYPE=Debug \
    -DCMAKE_CXX_FLAGS="$flags" \
    -DCMAKE_EXE_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_SHARED_LINKER_FLAGS="-fsanitize=address,undefined" \
    -DCMAKE_MODULE_LINKER_FLAGS="-fsanitize=address,undefined"
cmake --build "$build"

export ASAN_OPTIONS="detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1${ASAN_OPTIONS:+:$ASAN_OPTIONS}"
export LSAN_OPTIONS="suppressions=$top/tools/sanitizers/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1${UBSAN_OPTIONS:+:$UBSAN_OPTIONS}"
cd "$build"
ctest --output-on-failure --timeout 600 "$@"
