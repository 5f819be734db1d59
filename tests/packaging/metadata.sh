#!/usr/bin/env bash
# metadata.sh SOURCE-DIR GENERATED-DIR VERSION APP-ID
# The desktop entry and the AppStream metadata validate cleanly, agree on one id and on the
# release, and the icon artwork exists at every hicolor size with images of that size.
source "$(dirname "$0")/common.sh"
source_dir=$1 generated_dir=$2 version=$3 app_id=$4
desktop="$generated_dir/$app_id.desktop"
metainfo="$generated_dir/$app_id.metainfo.xml"
[[ -f "$desktop" ]] || fail "no desktop entry $desktop"
[[ -f "$metainfo" ]] || fail "no metadata $metainfo"

# desktop-file-validate exits 0 on warnings and hints: clean means it says nothing.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
[[ -z "$report" ]] || fail "desktop-file-validate is not clean: $report"
pass "desktop-file-validate"

# Clean means no error, warning or information; pedantic notes (such as the capital letter that
# desktop ids conventionally carry) are not asked for.
report=$(appstreamcli validate --no-net --no-color "$metainfo" 2>&1) \
    || fail "appstreamcli validate: $report"
if grep -Eq '^[[:space:]]*[EWI]:' <<<"$report"; then
    fail "appstreamcli validate is not clean: $report"
fi
pass "appstreamcli validate"

# One id for the desktop file name, the component and its launchable.
grep -Fxq "  <id>$app_id</id>" "$metainfo" || fail "metadata id is not $app_id"
grep -Fq "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "metadata does not launch $app_id.desktop"
icon=$(sed -n 's/^Icon=//p' "$desktop")
grep -Fq "<icon type=\"stock\">$icon</icon>" "$metainfo" || fail "metadata icon differs from the desktop entry's ($icon)"
grep -Fq "<release version=\"$version\" date=\"" "$metainfo" || fail "metadata has no release $version"
changelog_version=$(sed -n '1s/^calyra (\([^)]*\)).*/\1/p' "$source_dir/packaging/changelog")
[[ "$changelog_version" == "$version" ]] \
    || fail "the package changelog's latest entry is $changelog_version, the project is $version"
pass "desktop entry, metadata and changelog agree on $app_id $version"

# Each theme size directory must hold an image of that size, or the theme scales it wrongly.
for size in 16 22 24 32 48 64 128 256; do
    png="$source_dir/resources/icons/hicolor/$size/$icon.png"
    [[ -f "$png" ]] || fail "no $size pixel icon $png"
    file -b "$png" | grep -q "^PNG image data, $size x $size," || fail "$png is not $size x $size: $(file -b "$png")"
done
pass "icon artwork at every hicolor size"
