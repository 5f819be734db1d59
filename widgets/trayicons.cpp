/*
 * Chooses the tray icon's resource path by whether a phone is connected and passes it to
 * deferredIcon.
 */
#include "widgets/trayicons.h"

#include "widgets/deferredicon.h"

#include <QString>

QIcon trayIconFor(bool phoneConnected)
{
    return deferredIcon(phoneConnected ? QStringLiteral(":/icons/icon-connected.ico")
                                       : QStringLiteral(":/icons/icon.ico"));
}
