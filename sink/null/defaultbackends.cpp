// The backends of a build with no Bluetooth stack.
#include "sink/null/nullbackends.h"
#include "sink/phoneplayer.h"

// Each factory returns an inert backend; the ones taking a parent leave ownership with that Qt
// parent.
std::unique_ptr<SinkPlatform> createDefaultSinkPlatform()
{
    return std::make_unique<NullSinkPlatform>();
}

std::unique_ptr<MediaKeyInjector> createDefaultMediaKeyInjector()
{
    return std::make_unique<NullMediaKeyInjector>();
}

SleepMonitor *createDefaultSleepMonitor(QObject *parent)
{
    return new NullSleepMonitor(parent);
}

std::unique_ptr<PhonePlayer> createDefaultPhonePlayer()
{
    return std::make_unique<NullPhonePlayer>();
}

PhonePairing *createDefaultPhonePairing(QObject *parent)
{
    return new NullPhonePairing(parent);
}

// The answer bound goes unused because discovery lists nothing and finishes on the next pass of
// the event loop.
DeviceDiscovery *createDefaultDeviceDiscovery(std::chrono::milliseconds, QObject *parent)
{
    return new NullDeviceDiscovery(parent);
}
