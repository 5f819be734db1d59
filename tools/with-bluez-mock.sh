#!/usr/bin/env bash
# Runs a command against BlueZ's mock on a private system bus, then tears both down.
#
#   with-bluez-mock.sh [--scene NAME] [--] command [args...]
#
# Starts a dbus-daemon of type "system" on a socket in a temporary directory and
# python3-dbusmock's bluez5 template on it, optionally lays out a scene (see
# tests/sink/linux/bluez-scene.py, shared with the BlueZ tests),
# and exports DBUS_SYSTEM_BUS_ADDRESS for the command. Everything it started is ended when
# the command ends, fails or is interrupted. Exits with the command's status.
set -euo pipefail

top=$(cd "$(dirname "$0")/.." && pwd)
# Debian's interpreter: the first python3 on PATH may lack the dbus module.
python=/usr/bin/python3
scene=""
while [[ $# -gt 0 ]]; do
    case "$1" in
        --scene) scene=$2; shift 2 ;;
        --) shift; break ;;
        *) break ;;
    esac
done
[[ $# -gt 0 ]] || { echo "usage: $0 [--scene NAME] [--] command [args...]" >&2; exit 2; }

workdir=$(mktemp -d "${TMPDIR:-/tmp}/calyra-bluez.XXXXXX")
daemon_pid=""
mock_pid=""
teardown() {
    local status=$?
    set +e
    if [[ -n "$mock_pid" ]]; then
        kill "$mock_pid" 2>/dev/null
        wait "$mock_pid" 2>/dev/null
    fi
    if [[ -n "$daemon_pid" ]]; then
        kill "$daemon_pid" 2>/dev/null
        wait "$daemon_pid" 2>/dev/null
    fi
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

"$python" -m dbusmock --system --template bluez5 >"$workdir/mock.log" 2>&1 &
mock_pid=$!
# Ready once org.bluez answers on the bus.
ready=""
for _ in $(seq 600); do
    if dbus-send --system --print-reply --dest=org.bluez / org.freedesktop.DBus.Peer.Ping >/dev/null 2>&1; then
        ready=1
        break
    fi
    kill -0 "$mock_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ -z "$ready" ]]; then
    echo "the BlueZ mock did not come up:" >&2
    cat "$workdir/mock.log" >&2
    exit 1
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
