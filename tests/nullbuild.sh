#!/usr/bin/env bash
# nullbuild.sh CALYRA_NULL CLOSEWINDOW
# The application on every do-nothing backend starts on a private X server, tells that this
# system offers no Bluetooth audio (the null engine's answer), shows its window once the box is
# closed, runs its deferred start-up steps (the first update check among them, through a
# short-lived copy of itself), and ends cleanly through its window's close button, saving its
# settings beside itself. It reaches no real service: Qt's own Bluetooth classes ask the system
# bus of DBUS_SYSTEM_BUS_ADDRESS (BlueZ's mock, see tools/with-bluez-mock.sh), and the update
# server does not exist.
set -u
app=$1 closewindow=$2
[[ -x "$app" ]] || { echo "FAIL: no program $app"; exit 1; }

scratch=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do
        { kill -KILL "$pid" && wait "$pid"; } 2>/dev/null
    done
    rm -rf "$scratch"
}
trap cleanup EXIT
log="$scratch/stderr.log"
touch "$log"

fail() {
    echo "FAIL: $*"
    echo "--- its standard error:"
    cat "$log"
    exit 1
}

# wait_for SECONDS PATTERN: until a line of its standard error matches.
wait_for() {
    local deadline=$((SECONDS + $1))
    until grep -q -- "$2" "$log"; do
        ((SECONDS < deadline)) || fail "no \"$2\" within $1 s"
        sleep 0.1
    done
}

Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
pids+=($!)
for ((i = 0; i < 200; ++i)); do
    [[ -s "$scratch/display" ]] && break
    sleep 0.1
done
[[ -s "$scratch/display" ]] || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
display=":$(head -n1 "$scratch/display")"

# A copy of its own, so that the settings it keeps beside the executable land here.
cp "$app" "$scratch/calyra-null"
env -i PATH="$PATH" HOME="$scratch" XDG_RUNTIME_DIR="$scratch" XDG_CONFIG_HOME="$scratch/config" \
    DISPLAY="$display" QT_QPA_PLATFORM=xcb CALYRA_STARTUP_TIMELINE=1 \
    DBUS_SYSTEM_BUS_ADDRESS="${DBUS_SYSTEM_BUS_ADDRESS:-unix:path=$scratch/no-system-bus}" \
    DBUS_SESSION_BUS_ADDRESS="unix:path=$scratch/no-session-bus" \
    CALYRA_UPDATE_MANIFEST_URL=http://127.0.0.1:9/Calyra/latest-version.json \
    "$scratch/calyra-null" 2>"$log" &
pid=$!
pids+=("$pid")

# closewindow's last look at the box may find it gone already: the log tells that it was answered.
DISPLAY="$display" "$closewindow" "Bluetooth Error" 60 >/dev/null 2>&1
wait_for 10 'Connection error: "WinRT not initialized"'
echo "PASS: it told that this system offers no Bluetooth audio"
wait_for 60 '^timeline shown '
echo "PASS: the window is shown"
wait_for 60 'Update check failed'
echo "PASS: the deferred start-up steps ran"

DISPLAY="$display" "$closewindow" "Calyra v" 10 >/dev/null || fail "the window is gone"
status=0
for ((i = 0; i < 300; ++i)); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "still running after its window closed"
wait "$pid" || status=$?
((status == 0)) || fail "ended with status $status"
[[ -f "$scratch/init.json" ]] || fail "no settings saved beside the executable"
echo "PASS: it ended through its window and saved its settings beside itself"
