#include "app/startuptimeline.h"

namespace StartupTimeline {

// No per-thread counters known to this build: the timeline shows wall time only.
void threadCounters(qint64 &cpuNs, qint64 &waits)
{
    cpuNs = 0;
    waits = 0;
}

} // namespace StartupTimeline
