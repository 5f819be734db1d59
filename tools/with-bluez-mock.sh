#!/usr/bin/env bash
# Runs a command against BlueZ's mock on a private system bus, then tears both down.
#
#   with-bluez-mock.sh [--scene NAME] [--logind] [--no-bluez] [--] command [args...]
#
# Starts a dbus-daemon of type "system" on a socket in a temporary directory and
# python3-dbusmock's bluez5 template on it (unless --no-bluez), with --logind also its logind
# template (org.freedesktop.login1), optionally lays out a scene (see
# tests/sink/linux/bluez-scene.py, shared with the BlueZ tests),
# and exports DBUS_SYSTEM_BUS_ADDRESS for the command. A private session bus comes with it
# (DBUS_SESSION_BUS_ADDRESS), so what the application offers the desktop (its media player)
# never reaches the user's own. Everything it started is ended when the command ends, fails or
# is interrupted. Exits with the command's status.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
# Debian's interpreter: the first python3 on PATH may lack the dbus module.
python=/usr/bin/python3
scene=""
logind=""
bluez=1
while [[ $# -gt 0 ]]; do
    case "$1" in
        --scene) scene=$2; shift 2 ;;
        --logind) logind=1; shift ;;
        --no-bluez) bluez=""; shift ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--scene NAME] [--logind] [--no-bluez] [--] command [args...]" >&2; exit 2; }

workdir=$(mktemp -d "${TMPDIR:-/tmp}/calyra-bluez.XXXXXX")
daemon_pid=""
session_pid=""
mock_pid=""
logind_pid=""
teardown() {
    local status=$?
    set +e
    for pid in "$mock_pid" "$logind_pid"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    for pid in "$daemon_pid" "$session_pid"; do
        if [[ -n "$pid" ]]; then
            kill "$pid" 2>/dev/null
            wait "$pid" 2>/dev/null
        fi
    done
    rm -rf "$workdir"
    exit $status
}
trap teardown EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

cat > "$workdir/system.conf" <<CONF
<!DOCTYPE busconfig PUBLIC "-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN"
 "http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd">
<busconfig>
  <type>system</type>
  <listen>unix:path=$workdir/system_bus_socket</listen>
  <auth>EXTERNAL</auth>
  <policy context="default">
    <allow user="*"/>
    <allow own="*"/>
    <allow send_type="method_call"/>
    <allow send_type="signal"/>
    <allow send_type="method_return"/>
    <allow send_type="error"/>
    <allow receive_type="method_call"/>
    <allow receive_type="signal"/>
    <allow receive_type="method_return"/>
    <allow receive_type="error"/>
    <allow send_destination="*" eavesdrop="true"/>
    <allow eavesdrop="true"/>
  </policy>
</busconfig>
CONF

dbus-daemon --config-file="$workdir/system.conf" --nofork --nopidfile --print-address=3 \
    3>"$workdir/address" >"$workdir/daemon.log" 2>&1 &
daemon_pid=$!
for _ in $(seq 100); do
    [[ -s "$workdir/address" ]] && break
    kill -0 "$daemon_pid" 2>/dev/null || { echo "dbus-daemon did not start" >&2; exit 1; }
    sleep 0.05
done
[[ -s "$workdir/address" ]] || { echo "dbus-daemon gave no address" >&2; exit 1; }
DBUS_SYSTEM_BUS_ADDRESS=$(head -n1 "$workdir/address")
export DBUS_SYSTEM_BUS_ADDRESS

dbus-daemon --session --nofork --nopidfile --address="unix:path=$workdir/session_bus_socket" \
    --print-address=3 3>"$workdir/session_address" >"$workdir/session.log" 2>&1 &
session_pid=$!
for _ in $(seq 100); do
    [[ -s "$workdir/session_address" ]] && break
    kill -0 "$session_pid" 2>/dev/null || { echo "the session's dbus-daemon did not start" >&2; exit 1; }
    sleep 0.05
done
[[ -s "$workdir/session_address" ]] || { echo "the session's dbus-daemon gave no address" >&2; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n1 "$workdir/session_address")
export DBUS_SESSION_BUS_ADDRESS

# Starts a template and waits until its service answers on the bus.
start_mock() {
    local template=$1 service=$2 path=$3 log=$4
    "$python" -m dbusmock --system --template "$template" >"$log" 2>&1 &
    started_pid=$!
    for _ in $(seq 600); do
        if dbus-send --system --print-reply --dest="$service" "$path" org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1; then
            return 0
        fi
        kill -0 "$started_pid" 2>/dev/null || break
        sleep 0.05
    done
    echo "the $template mock did not come up:" >&2
    cat "$log" >&2
    kill "$started_pid" 2>/dev/null
    exit 1
}

started_pid=""
if [[ -n "$bluez" ]]; then
    start_mock bluez5 org.bluez / "$workdir/mock.log"
    mock_pid=$started_pid
fi
if [[ -n "$logind" ]]; then
    start_mock logind org.freedesktop.login1 /org/freedesktop/login1 "$workdir/logind.log"
    logind_pid=$started_pid
fi

if [[ -n "$scene" ]]; then
    "$python" "$top/tests/sink/linux/bluez-scene.py" "$scene"
fi

# Not exec: the traps must outlive the command.
set +e
"$@"
status=$?
set -e
exit $status
