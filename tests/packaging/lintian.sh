#!/usr/bin/env bash
# lintian.sh DEB: Debian's package checker finds no error in the package.
source "$(dirname "$0")/common.sh"
deb=$1
[[ -f "$deb" ]] || fail "no package $deb"
report=$(lintian --fail-on error --display-info "$deb" 2>&1) || fail "lintian reports errors:
$report"
echo "$report"
pass "lintian finds no error"
