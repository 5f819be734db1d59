#!/usr/bin/env bash
# build-deb.sh BUILD-DIR DEB
# Builds the Debian package from the (already built) build tree, as the README tells users to,
# and expects it under the file name DEB.
source "$(dirname "$0")/common.sh"
build_dir=$1 deb=$2
output_dir=$(dirname "$deb")
rm -rf "$output_dir"
mkdir -p "$output_dir"
cpack --config "$build_dir/CPackConfig.cmake" -G DEB -B "$output_dir" >"$output_dir/cpack.log" 2>&1 \
    || { cat "$output_dir/cpack.log"; fail "cpack failed"; }
[[ -f "$deb" ]] || { cat "$output_dir/cpack.log"; ls "$output_dir"; fail "no $deb"; }
rm -rf "$output_dir/_CPack_Packages"
pass "built $(basename "$deb")"
