#pragma once

#include "app/windowdelays.h"

#include <QString>

#include <functional>
#include <memory>

class AudioSessionManager;
class BluetoothA2DPSink;
class DeviceDiscovery;
class PhoneOutputRouter;
class SleepMonitor;
class DesktopIntegration;
class DesktopMediaControls;
class DesktopSession;
class PhonePairing;
class QObject;

// What the main window builds its platform-facing objects with. The defaults build the
// real backends; tests hand in doubles and a temporary directory.
struct PlatformServices
{
    std::function<BluetoothA2DPSink *(QObject *parent)> makeSink;
    std::function<AudioSessionManager *(QObject *parent)> makeAudioSessionManager;
    // Follows the sound server's outputs and routes the phone's stream; it first talks to the
    // server when a phone connects or a "Play Through" menu opens.
    std::function<PhoneOutputRouter *(QObject *parent)> makePhoneOutputRouter;
    std::function<SleepMonitor *(QObject *parent)> makeSleepMonitor;
    // The paired devices for the list, and the adapter's state.
    std::function<DeviceDiscovery *(QObject *parent)> makeDeviceDiscovery;
    // Called when the pairing dialog first opens.
    std::function<PhonePairing *(QObject *parent)> makePhonePairing;
    // Where the phone's player shows in the desktop's own media controls.
    std::function<DesktopMediaControls *(QObject *parent)> makeDesktopMediaControls;
    // Stands in for the executable's directory (settings file, maintenance tool); empty: the real one.
    QString executableDirectory;
    // The desktop and installation facts; null: this platform's, for executableDirectory.
    std::shared_ptr<DesktopIntegration> desktop;
    // The session this Calyra holds: later launches ask it for the window, the session's end
    // ends it; null: none (a window of a test).
    std::shared_ptr<DesktopSession> session;
    // Where the update checker fetches the version manifest; empty: the environment variable
    // CALYRA_UPDATE_MANIFEST_URL when set and not empty, else the address the build fixed.
    QString updateManifestUrl;
    // The program the update check downloads the manifest through, in a short-lived process of
    // its own (see ChildFetch); empty: downloaded in this process.
    QString updateFetchProgram;
    // Whether the desktop has a notification area; without one the window never hides to it.
    std::function<bool()> systemTrayAvailable;
    // The window's deferred steps; the defaults are the product's.
    WindowDelays delays;

    static PlatformServices defaults();
    // The given services with every missing one taken from defaults(), an empty
    // executableDirectory replaced by the real one, and the desktop and update address filled in.
    static PlatformServices completed(PlatformServices services);
};
