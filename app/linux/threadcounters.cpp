#include "app/startuptimeline.h"

#include <sys/resource.h>
#include <time.h>

namespace StartupTimeline {

void threadCounters(qint64 &cpuNs, qint64 &waits)
{
    timespec cpu{};
    if (clock_gettime(CLOCK_THREAD_CPUTIME_ID, &cpu) == 0)
        cpuNs = qint64(cpu.tv_sec) * 1000000000 + cpu.tv_nsec;
    // Voluntary switches: each one a wait for something outside the thread.
    rusage usage{};
    if (getrusage(RUSAGE_THREAD, &usage) == 0)
        waits = usage.ru_nvcsw;
}

} // namespace StartupTimeline
