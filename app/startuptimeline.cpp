/*
 * Writes one timeline line per mark and flushes standard error each time, so every line is out
 * before the next step runs.
 */
#include "app/startuptimeline.h"

#include <QDeadlineTimer>

#include <cstdio>

namespace StartupTimeline {

void mark(const char *step)
{
    static const bool enabled = qEnvironmentVariableIsSet("CALYRA_STARTUP_TIMELINE");
    if (!enabled)
        return;
    qint64 cpuNs = 0;
    qint64 waits = 0;
    threadCounters(cpuNs, waits);
    std::fprintf(stderr, "timeline %s %lld %lld %lld\n", step, QDeadlineTimer::current().deadlineNSecs(), cpuNs, waits);
    std::fflush(stderr);
}

} // namespace StartupTimeline
