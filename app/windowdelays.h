#pragma once

#include <chrono>

// How long the window waits before each of its deferred steps. The defaults are the
// product's; tests hand in shorter ones through PlatformServices so they run in seconds.
struct WindowDelays
{
    using ms = std::chrono::milliseconds;

    // First update check, first tray and connect-on-launch menus, connection at launch.
    ms startup{2000};
    // From "Sink Enabled" to asking the sink to open the connection.
    ms openAfterEnable{500};
    // Checks that the connection is up before remembering the connected name, and again once.
    ms connectedNameCheck{3000};
    // Attempts to label the stream in the volume mixer after a connection is asked for.
    ms labelFirst{500};
    ms labelSecond{2000};
    ms labelThird{7000};
    // Tray tooltip refresh after a device list refresh.
    ms trayRefreshAfterDiscovery{3000};
    // From the exit request to the process exit.
    ms exit{1000};
    // Reconnecting a lost link: the first attempt, the gap after the first failure (doubling
    // after each further one up to the longest), when to give up, and after resume the
    // longest wait for the adapter to come back before attempting anyway.
    ms reconnectFirst{2000};
    ms reconnectGap{5000};
    ms reconnectGapMax{60000};
    ms reconnectGiveUp{30 * 60 * 1000};
    ms adapterWait{15000};
    // The least time between two of the phone player's reports the window takes: about a frame.
    ms phonePlayerReports{16};
    // How long the phone's stream may stay pending before the window says no sound server takes it.
    ms streamPending{5000};
    // How long Bluetooth may take to answer the listing of its devices before the window says so.
    ms bluetoothAnswer{5000};
    // How long the phone may stream with nothing of the sound server taking its audio before the
    // now-playing line says so.
    ms phoneAudioUntaken{3000};
    // The least time between two volume writes to the phone: at most ten a second.
    ms volumeWriteGap{100};
    // From "Paired with NAME" to the pairing dialog closing by itself (unless the user reads it).
    ms pairedDialogClose{6000};
};
