// The one place that chooses the platform backends of this build.
#include "sink/mediakeyinjector.h"
#include "sink/nullbackends.h"
#include "sink/sinkplatform.h"

std::unique_ptr<SinkPlatform> createDefaultSinkPlatform()
{
    return std::make_unique<NullSinkPlatform>();
}

std::unique_ptr<MediaKeyInjector> createDefaultMediaKeyInjector()
{
    return std::make_unique<NullMediaKeyInjector>();
}
