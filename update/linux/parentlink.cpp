#include "update/parentlink.h"

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

bool endWithParent(qint64 parentPid)
{
    // The kernel sends the signal when the thread that started this process ends. A parent
    // that ended before the call went unnoticed by it, but has left this process to another
    // parent by then.
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    return ::getppid() == parentPid;
}
