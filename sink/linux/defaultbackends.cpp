// The backends of a Linux build: BlueZ over the system bus, media keys through XTest or uinput.
#include "sink/linux/bluezsinkplatform.h"
#include "sink/linux/linuxkeyinjector.h"

std::unique_ptr<SinkPlatform> createDefaultSinkPlatform()
{
    return std::make_unique<BluezSinkPlatform>();
}

std::unique_ptr<MediaKeyInjector> createDefaultMediaKeyInjector()
{
    return createLinuxMediaKeyInjector();
}
