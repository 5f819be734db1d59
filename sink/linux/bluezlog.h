#pragma once

#include <QLoggingCategory>

// The BlueZ backend's detail (calyra.sink.bluez) and the messages from the system bus that had
// an unexpected shape (calyra.sink.dbus); both show only their warnings unless turned on.
Q_DECLARE_LOGGING_CATEGORY(lcBluez)
Q_DECLARE_LOGGING_CATEGORY(lcCheckedDBus)
