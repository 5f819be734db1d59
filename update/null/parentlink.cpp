#include "update/parentlink.h"

bool endWithParent(qint64 parentPid)
{
    // Nothing ties the processes together here: a copy left alone ends at its own time limit.
    Q_UNUSED(parentPid);
    return true;
}
