#!/usr/bin/env bash
# contents.sh DEB SOURCE-DIR VERSION ARCHITECTURE APP-ID ICON-NAME
# The package is named, versioned and related as users expect, and holds the executable, the
# desktop entry, every icon of the artwork and the metadata, which together form a valid
# installed tree.
source "$(dirname "$0")/common.sh"
deb=$1 source_dir=$2 version=$3 architecture=$4 app_id=$5 icon_name=$6
[[ -f "$deb" ]] || fail "no package $deb"

field() { dpkg-deb --field "$deb" "$1"; }
[[ "$(field Package)" == calyra ]] || fail "package name $(field Package)"
[[ "$(field Version)" == "$version" ]] || fail "version $(field Version), the project is $version"
[[ "$(field Architecture)" == "$architecture" ]] || fail "architecture $(field Architecture)"
[[ "$(field Section)" == sound ]] || fail "section $(field Section)"
[[ -n "$(field Maintainer)" ]] || fail "no maintainer"
[[ "$(field Recommends)" == "bluez, pipewire-pulse | pulseaudio, qt6-translations-l10n" ]] || fail "recommends $(field Recommends)"
# Computed from the linked libraries, so the Qt modules the executable uses appear.
depends=$(field Depends)
for library in libqt6widgets6 libqt6bluetooth6 libqt6dbus6 libqt6network6 libc6; do
    grep -Eq "(^|, )$library( |,|$)" <<<"$depends" || fail "Depends lacks $library: $depends"
done
pass "control fields"

listing=$(dpkg-deb --contents "$deb" | awk '{print $NF}')
expected=(
    ./usr/bin/calyra
    "./usr/share/applications/$app_id.desktop"
    "./usr/share/metainfo/$app_id.metainfo.xml"
    ./usr/share/man/man1/calyra.1.gz
    ./usr/share/doc/calyra/copyright
    ./usr/share/doc/calyra/changelog.gz
)
shopt -s nullglob
for icon in "$source_dir"/resources/icons/hicolor/*/"$icon_name".{png,svg}; do
    size=$(basename "$(dirname "$icon")")
    [[ "$size" =~ ^[0-9]+$ ]] && size="${size}x$size"
    expected+=("./usr/share/icons/hicolor/$size/apps/$(basename "$icon")")
done
((${#expected[@]} > 6)) || fail "the artwork holds no icon"
for path in "${expected[@]}"; do
    grep -Fxq "$path" <<<"$listing" || fail "the package lacks $path"
done
binaries=$(grep '^\./usr/bin/.' <<<"$listing")
[[ "$binaries" == ./usr/bin/calyra ]] || fail "the package installs other programs: $binaries"
pass "file list holds the executable, the desktop entry, $((${#expected[@]} - 6)) icons and the metadata"

make_scratch
dpkg-deb --extract "$deb" "$scratch/root"
file -b "$scratch/root/usr/bin/calyra" | grep -q 'ELF 64-bit.*, stripped' || fail "the executable is not stripped"
# The metadata must be found where software centres look, with its desktop entry beside it.
report=$(appstreamcli validate-tree --no-net --no-color "$scratch/root" 2>&1) \
    || fail "appstreamcli validate-tree: $report"
grep -Fxq "$app_id.metainfo.xml" <<<"$report" || fail "appstreamcli found no metadata in the tree: $report"
if grep -Eq '^[[:space:]]*[EWI]:' <<<"$report"; then
    fail "the installed tree is not clean: $report"
fi
pass "the installed tree validates"
