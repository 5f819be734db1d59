#pragma once

#include <QLoggingCategory>

// The engine's log lines; the BlueZ backend's detail has a category of its own.
Q_DECLARE_LOGGING_CATEGORY(lcSink)
