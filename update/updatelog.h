#pragma once

#include <QLoggingCategory>

// The update check's and the release notes' log lines.
Q_DECLARE_LOGGING_CATEGORY(lcUpdate)
