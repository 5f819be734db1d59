// The backends of a Linux build: BlueZ over the system bus, media keys through XTest or uinput,
// sleep through logind, the phone's player and pairing through BlueZ.
#include "sink/linux/bluezdevicediscovery.h"
#include "sink/linux/bluezphonepairing.h"
#include "sink/linux/bluezphoneplayer.h"
#include "sink/linux/bluezsinkplatform.h"
#include "sink/linux/linuxkeyinjector.h"
#include "sink/linux/logindsleepmonitor.h"

std::unique_ptr<SinkPlatform> createDefaultSinkPlatform()
{
    return std::make_unique<BluezSinkPlatform>();
}

std::unique_ptr<MediaKeyInjector> createDefaultMediaKeyInjector()
{
    return createLinuxMediaKeyInjector();
}

SleepMonitor *createDefaultSleepMonitor(QObject *parent)
{
    return new LogindSleepMonitor(parent);
}

std::unique_ptr<PhonePlayer> createDefaultPhonePlayer()
{
    return std::make_unique<BluezPhonePlayer>();
}

PhonePairing *createDefaultPhonePairing(QObject *parent)
{
    return new BluezPhonePairing(parent);
}

DeviceDiscovery *createDefaultDeviceDiscovery(std::chrono::milliseconds answerBound, QObject *parent)
{
    return new BluezDeviceDiscovery(QDBusConnection::systemBus(), answerBound, parent);
}
