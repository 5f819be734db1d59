#pragma once

#include <QLoggingCategory>

// The mixer's log lines.
Q_DECLARE_LOGGING_CATEGORY(lcAudio)
