#!/usr/bin/env bash
# Shows Calyra making a connection without Bluetooth hardware: BlueZ's mock on a private
# system bus offers two paired phones whose audio stream opens when asked, and a third,
# unpaired one that asks to pair a few seconds after Phone -> Pair New Phone... is opened.
#
#   tools/demo.sh                      run the application on this display; pick a phone, press Connect
#   tools/demo.sh --screenshot FILE    connect to the first phone on a private Xvfb, save a
#                                      screenshot to FILE and exit (the default without $DISPLAY,
#                                      FILE being ./calyra-demo.png); the phone's track shows
#                                      below the controls, the slider under the media buttons
#                                      the phone's own volume, the pointer rests on the status
#                                      so its tooltip shows the stream's codec and state
#   tools/demo.sh --screenshot FILE --pairing
#                                      the same, then open the pairing dialog from the menu
#                                      and take the picture once the third phone asks to pair
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)

screenshot=""
pairing=""
if [[ "${1:-}" == "--screenshot" ]]; then
    screenshot=$(realpath -m "${2:?--screenshot needs a file name}")
    [[ "${3:-}" == "--pairing" ]] && pairing=1
elif [[ -z "${DISPLAY:-}" ]]; then
    screenshot=$(realpath -m calyra-demo.png)
fi

"$top/tools/install-deps.sh" build demo
# The application's build folder, as tools/run-app.sh makes it.
cmake -S "$top" -B "$top/build-app" -G Ninja -DBUILD_TESTING=OFF >/dev/null
cmake --build "$top/build-app" --target calyra

# The application keeps its settings beside its executable: a copy in a temporary folder
# keeps the demo's settings out of the build.
appdir=$(mktemp -d "${TMPDIR:-/tmp}/calyra-demo.XXXXXX")
trap 'rm -rf "$appdir"' EXIT
cp "$top/build-app/calyra" "$appdir/"
export CALYRA_DEMO_APPDIR=$appdir CALYRA_DEMO_SCREENSHOT=$screenshot CALYRA_DEMO_PAIRING=$pairing

if [[ -z "$screenshot" ]]; then
    "$top/tools/with-bluez-mock.sh" --scene demo -- "$appdir/calyra"
    exit
fi

# Headless: connect at launch to the first phone, wait for the stream, take the picture.
cat > "$appdir/init.json" <<'JSON'
{
    "maximizeBluetoothCompatability": false,
    "connectAutomatically": true,
    "startMinimized": false,
    "device": "11:22:33:44:55:01"
}
JSON
"$top/tools/with-bluez-mock.sh" --scene demo -- bash -c '
    set -euo pipefail
    appdir=$CALYRA_DEMO_APPDIR
    xvfb_pid=""; app_pid=""
    cleanup() {
        local status=$?
        set +e
        if [[ -s "$appdir/app.pid" ]]; then
            kill "$(cat "$appdir/app.pid")" 2>/dev/null
        fi
        [[ -n "$app_pid" ]] && wait "$app_pid" 2>/dev/null
        if [[ -n "$xvfb_pid" ]]; then
            kill "$xvfb_pid" 2>/dev/null
            wait "$xvfb_pid" 2>/dev/null
        fi
        exit $status
    }
    trap cleanup EXIT
    Xvfb -displayfd 3 -nolisten tcp -screen 0 800x600x24 3>"$appdir/display" 2>"$appdir/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do [[ -s "$appdir/display" ]] && break; sleep 0.1; done
    export DISPLAY=":$(head -n1 "$appdir/display")"
    # Made before the application starts, so the wait below never reads a file not yet there.
    : >"$appdir/calyra.log"
    # No update server in the demo; a session bus of its own, gone with the application.
    CALYRA_UPDATE_MANIFEST_URL=http://127.0.0.1:9/latest-version.json QT_QPA_PLATFORM=xcb \
        dbus-run-session -- bash -c "echo \$\$ >\"$appdir/app.pid\"; exec \"$appdir/calyra\"" 2>"$appdir/calyra.log" &
    app_pid=$!
    for _ in $(seq 300); do
        grep -q "Audio streaming active!" "$appdir/calyra.log" && break
        kill -0 "$app_pid" 2>/dev/null || break
        sleep 0.1
    done
    if ! grep -q "Audio streaming active!" "$appdir/calyra.log"; then
        echo "The demo did not connect; the application said:" >&2
        cat "$appdir/calyra.log" >&2
        exit 1
    fi
    sleep 1 # let the window repaint
    # Rest the pointer on the status label (frame_2 at 30,50 + dcLabel at 50,40, below the menu
    # bar) so the screenshot carries its tooltip.
    window=$(xdotool search --onlyvisible --name "^Calyra v" | head -n1)
    if [[ -n "$window" ]]; then
        xdotool mousemove --window "$window" 140 118
        sleep 1.5
    fi
    if [[ -n "$CALYRA_DEMO_PAIRING" && -n "$window" ]]; then
        # Phone -> Pair New Phone... by its keys; the third phone asks a few seconds later.
        xdotool windowfocus --sync "$window" key alt+p
        sleep 0.5
        xdotool key p
        for _ in $(seq 150); do
            grep -q "Asking whether to pair with" "$appdir/calyra.log" && break
            sleep 0.1
        done
        if ! grep -q "Asking whether to pair with" "$appdir/calyra.log"; then
            echo "The third phone did not ask to pair; the application said:" >&2
            cat "$appdir/calyra.log" >&2
            exit 1
        fi
        sleep 1
    fi
    # The window only: a black frame added, then trimmed away with the empty screen around it.
    import -window root png:- | convert - -bordercolor black -border 1 -trim +repage "$CALYRA_DEMO_SCREENSHOT"
    echo "Connected; screenshot saved to $CALYRA_DEMO_SCREENSHOT"
'
