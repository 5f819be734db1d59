#!/usr/bin/env bash
# installed-run.sh DEB CLOSEWINDOW
# The packaged application, unpacked into a temporary root, starts on a display, ends through
# its window's close button, and keeps its settings in the user's configuration folder, not
# beside the executable; a second start reads them back and keeps them.
#
# The executable's folder stays writable (as /usr/bin is for root): an installed copy must keep
# its settings in the configuration folder all the same.
source "$(dirname "$0")/common.sh"
deb=$1 closewindow=$2
[[ -f "$deb" ]] || fail "no package $deb"

make_scratch
root="$scratch/root"
dpkg-deb --extract "$deb" "$root"
home="$scratch/home"
runtime="$scratch/runtime"
mkdir -p "$home/.config" "$runtime"
chmod 700 "$runtime"
start_xvfb
start_bus system DBUS_SYSTEM_BUS_ADDRESS
start_bus session DBUS_SESSION_BUS_ADDRESS
start_bluez_mock

# run_once NAME: starts the installed executable, closes its main window once it has run its
# start-up timers, and expects a clean exit.
run_once() {
    local name=$1 log="$scratch/$1.log" pid status=0
    env HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_RUNTIME_DIR="$runtime" \
        XDG_DATA_DIRS="$root/usr/share:/usr/share" QT_QPA_PLATFORM=xcb \
        "$root/usr/bin/calyra" >"$log" 2>&1 &
    pid=$!
    started_pids+=("$pid")
    "$closewindow" "Calyra v" 30 3000 || { cat "$log"; fail "$name: the main window did not appear"; }
    wait_for 20 bash -c "! kill -0 $pid" || { cat "$log"; fail "$name: still running after its window closed"; }
    wait "$pid" || status=$?
    ((status == 0)) || { cat "$log"; fail "$name: exit status $status"; }
    pass "$name: started and ended cleanly"
}

# setting FILE KEY: one value of the settings file, as JSON.
setting() {
    /usr/bin/python3 -c 'import json, sys; print(json.dumps(json.load(open(sys.argv[1]))[sys.argv[2]]))' "$1" "$2"
}

run_once "first start"
[[ ! -e "$root/usr/bin/init.json" ]] || fail "settings were written beside the executable"
mapfile -t saved < <(find "$scratch" -name init.json)
((${#saved[@]} == 1)) || fail "expected one settings file, found: ${saved[*]:-none}"
settings=${saved[0]}
[[ "$settings" == "$home/.config/"* ]] || fail "settings landed outside the configuration folder: $settings"
[[ "$(setting "$settings" maximizeBluetoothCompatability)" == false ]] || fail "first save: $(cat "$settings")"
[[ "$(setting "$settings" device)" == '"00:00:00:00:00:00"' ]] || fail "first save: $(cat "$settings")"
pass "settings saved in ${settings#"$home/"}"

cat >"$settings" <<'JSON'
{
    "connectAutomatically": false,
    "device": "12:34:56:78:9A:BC",
    "maximizeBluetoothCompatability": true,
    "startMinimized": false
}
JSON
run_once "second start"
[[ "$(setting "$settings" maximizeBluetoothCompatability)" == true ]] || fail "second save lost a setting: $(cat "$settings")"
[[ "$(setting "$settings" device)" == '"12:34:56:78:9A:BC"' ]] || fail "second save lost the device: $(cat "$settings")"
[[ ! -e "$root/usr/bin/init.json" ]] || fail "settings were written beside the executable"
pass "the second start read the settings back and kept them"
