#pragma once

#include <QtGlobal>

// Ties this process's life to the process that started it, where the platform allows: the
// process is then ended when that parent ends, however it ends. Returns false when the parent
// with this pid is already gone, so the caller can stop at once. Defined by the backend folder
// the build compiles.
bool endWithParent(qint64 parentPid);
