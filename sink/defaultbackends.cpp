// The one place that chooses the platform backends of this build.
#include "sink/mediakeyinjector.h"
#include "sink/sinkplatform.h"

#if defined(Q_OS_LINUX)
#include "sink/linux/bluezsinkplatform.h"
#include "sink/linux/linuxkeyinjector.h"
#else
#include "sink/nullbackends.h"
#endif

// Linux builds get the BlueZ platform; every other build gets the null platform, so the engine
// still builds and runs with no Bluetooth behind it.
std::unique_ptr<SinkPlatform> createDefaultSinkPlatform()
{
#if defined(Q_OS_LINUX)
    return std::make_unique<BluezSinkPlatform>();
#else
    return std::make_unique<NullSinkPlatform>();
#endif
}

// On Linux the injector comes from createLinuxMediaKeyInjector; any other build gets the null
// injector.
std::unique_ptr<MediaKeyInjector> createDefaultMediaKeyInjector()
{
#if defined(Q_OS_LINUX)
    return createLinuxMediaKeyInjector();
#else
    return std::make_unique<NullMediaKeyInjector>();
#endif
}
