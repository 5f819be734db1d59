#pragma once

#include <QIcon>
#include <QString>

// An icon whose file is read only when the icon is first drawn or measured. QIcon reads a
// multi-size file such as an .ico whole, at once; the application icon is often never needed
// (the tray shows it later, the theme usually has its own).
QIcon deferredIcon(const QString &path);
