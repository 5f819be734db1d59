#pragma once

#include <QLoggingCategory>

// The window's log lines, so a report can carry just them (README: "Log lines").
Q_DECLARE_LOGGING_CATEGORY(lcApp)
