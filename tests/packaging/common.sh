# Shared by the packaging tests: failure reporting, a scratch folder removed on exit, and the
# private services the installed application meets (X server, D-Bus buses, a BlueZ mock).
# shellcheck shell=bash

set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

pass() {
    echo "PASS: $*"
}

# Processes started here, ended on exit by their ids.
started_pids=()
scratch=""

cleanup() {
    local pid
    for pid in "${started_pids[@]}"; do
        kill "$pid" 2>/dev/null || true
    done
    for pid in "${started_pids[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    if [[ -n "$scratch" ]]; then
        chmod -R u+w "$scratch" 2>/dev/null || true
        rm -rf "$scratch"
    fi
}
trap cleanup EXIT

# A scratch folder that every user can enter (the application may run as another user).
make_scratch() {
    scratch=$(mktemp -d /tmp/calyra-packaging.XXXXXX)
    chmod 755 "$scratch"
}

# wait_for SECONDS COMMAND...: polls COMMAND until it succeeds.
wait_for() {
    local seconds=$1
    shift
    local deadline=$((SECONDS + seconds))
    until "$@" >/dev/null 2>&1; do
        ((SECONDS < deadline)) || return 1
        sleep 0.1
    done
}

# Starts Xvfb on a free display and exports DISPLAY.
start_xvfb() {
    local display_file="$scratch/xvfb-display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$display_file" 2>"$scratch/xvfb.log" &
    started_pids+=($!)
    wait_for 20 test -s "$display_file" || fail "Xvfb did not start: $(cat "$scratch/xvfb.log")"
    DISPLAY=":$(head -n1 "$display_file")"
    export DISPLAY
}

# start_bus TYPE VARIABLE: a private dbus-daemon of TYPE (system or session) that any local
# user may join; its address goes into VARIABLE, which is exported.
start_bus() {
    local type=$1 variable=$2
    local socket="$scratch/$type-bus"
    cat >"$scratch/$type-bus.conf" <<EOF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>$type</type>
  <listen>unix:path=$socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_destination="*"/>
    <allow receive_sender="*"/>
  </policy>
</busconfig>
EOF
    dbus-daemon --config-file="$scratch/$type-bus.conf" --nofork --nopidfile \
        >/dev/null 2>"$scratch/$type-bus.log" &
    started_pids+=($!)
    wait_for 20 test -S "$socket" || fail "the $type bus did not start: $(cat "$scratch/$type-bus.log")"
    printf -v "$variable" '%s' "unix:path=$socket"
    export "${variable?}"
}

# A BlueZ stand-in with one powered adapter on the private system bus, so Bluetooth start-up
# succeeds without touching the machine's own Bluetooth.
start_bluez_mock() {
    /usr/bin/python3 -m dbusmock --system --template bluez5 >"$scratch/bluez-mock.log" 2>&1 &
    started_pids+=($!)
    wait_for 30 dbus-send --system --dest=org.bluez --print-reply / org.freedesktop.DBus.Peer.Ping \
        || fail "the BlueZ mock did not start: $(cat "$scratch/bluez-mock.log")"
    dbus-send --system --dest=org.bluez --print-reply / org.bluez.Mock.AddAdapter \
        string:hci0 string:calyra-test >/dev/null || fail "the BlueZ mock refused an adapter"
}
