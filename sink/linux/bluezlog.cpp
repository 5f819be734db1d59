/*
 * Defines the two categories declared alongside, each with QtWarningMsg as its lowest level shown
 * by default.
 */
#include "sink/linux/bluezlog.h"

Q_LOGGING_CATEGORY(lcBluez, "calyra.sink.bluez", QtWarningMsg)
Q_LOGGING_CATEGORY(lcCheckedDBus, "calyra.sink.dbus", QtWarningMsg)
