/*
 * Builds the factories the main window creates its platform objects with. completed() first builds
 * defaults() and then takes from it only the factories the caller left unset, so every factory a
 * test hands in is kept. The device discovery factory is made only in completed(), because it
 * captures delays.bluetoothAnswer from the services as given. The update manifest address is, in
 * order, the given value, then the environment variable, then the address the build fixed.
 */
#include "app/platformservices.h"

#include "app/desktopintegration.h"
#include "app/desktopmediacontrols.h"
#include "app/identity.h"

#include "audio/audiosessionmanager.h"
#include "audio/phoneoutputrouter.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/devicediscovery.h"
#include "sink/phonepairing.h"
#include "sink/sleepmonitor.h"

#include <QCoreApplication>
#include <QSystemTrayIcon>

PlatformServices PlatformServices::defaults()
{
    PlatformServices services;
    services.makeSink = [](QObject *parent) { return new BluetoothA2DPSink(parent); };
    services.makeAudioSessionManager = [](QObject *parent) {
        return new AudioSessionManager(QString::fromLatin1(Identity::iconName), parent);
    };
    services.makePhoneOutputRouter = [](QObject *parent) { return new PhoneOutputRouter(parent); };
    services.makeSleepMonitor = [](QObject *parent) { return createDefaultSleepMonitor(parent); };
    services.makePhonePairing = [](QObject *parent) { return createDefaultPhonePairing(parent); };
    // makeDeviceDiscovery is left to completed(): it is bounded by the delays the caller sets after this.
    services.makeDesktopMediaControls = [](QObject *parent) { return createDefaultDesktopMediaControls(parent); };
    services.systemTrayAvailable = [] { return QSystemTrayIcon::isSystemTrayAvailable(); };
    return services;
}

PlatformServices PlatformServices::completed(PlatformServices services)
{
    // Only the fallback factories that are needed are moved out; the rest are dropped with
    // fallback when this function returns.
    PlatformServices fallback = defaults();
    if (!services.makeSink)
        services.makeSink = std::move(fallback.makeSink);
    if (!services.makeAudioSessionManager)
        services.makeAudioSessionManager = std::move(fallback.makeAudioSessionManager);
    if (!services.makePhoneOutputRouter)
        services.makePhoneOutputRouter = std::move(fallback.makePhoneOutputRouter);
    if (!services.makeSleepMonitor)
        services.makeSleepMonitor = std::move(fallback.makeSleepMonitor);
    if (!services.makePhonePairing)
        services.makePhonePairing = std::move(fallback.makePhonePairing);
    // Bounded by the delays these services were given.
    if (!services.makeDeviceDiscovery) {
        // The bound is captured by value, so a change to services.delays after completed() returns
        // does not reach this factory.
        services.makeDeviceDiscovery = [bound = services.delays.bluetoothAnswer](QObject *parent) {
            return createDefaultDeviceDiscovery(bound, parent);
        };
    }
    if (!services.makeDesktopMediaControls)
        services.makeDesktopMediaControls = std::move(fallback.makeDesktopMediaControls);
    if (!services.systemTrayAvailable)
        services.systemTrayAvailable = std::move(fallback.systemTrayAvailable);
    // This must come before the desktop default below, which is created for this directory.
    if (services.executableDirectory.isEmpty())
        services.executableDirectory = QCoreApplication::applicationDirPath();
    if (!services.desktop)
        services.desktop = createDefaultDesktopIntegration(services.executableDirectory);
    if (services.updateManifestUrl.isEmpty()) {
        // The build fixes the server; staging servers and tests point elsewhere through the environment.
        services.updateManifestUrl = qEnvironmentVariable("CALYRA_UPDATE_MANIFEST_URL");
        // qEnvironmentVariable gives an empty string both when the variable is unset and when it
        // is set to empty, so both cases fall back to the build's address.
        if (services.updateManifestUrl.isEmpty())
            services.updateManifestUrl = QString::fromLatin1(Identity::updateManifestUrl);
    }
    return services;
}
