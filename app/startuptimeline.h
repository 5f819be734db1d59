#pragma once

// Opt-in marks of the start's own steps, read by the start-up benchmark. Only when the
// environment variable CALYRA_STARTUP_TIMELINE is set (read once), each mark writes one line
// to standard error, "timeline <step> <monotonic ns> <thread CPU ns> <waits>": the GUI thread's
// CPU time and how often it has waited so far (on another process, a lock or the disk), so a
// step's wall time can be told apart from its own work. Otherwise a mark costs one test.
#include <QtGlobal>

namespace StartupTimeline {

void mark(const char *step);

// The calling thread's CPU time and voluntary waits so far; zero where the platform does not
// count them. Defined by the backend folder the build compiles.
void threadCounters(qint64 &cpuNs, qint64 &waits);

} // namespace StartupTimeline
