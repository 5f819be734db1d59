#pragma once

#include "app/identity.h"

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The application's own version; nothing else carries a version number.
inline constexpr double appVersion = Identity::version;

// appVersion in fixed notation with one decimal ("1.2" for 1.2).
QString versionText();

// Loads the first catalogue matching one of the UI languages, in order, and installs it, with
// Qt's own catalogue for the same language in qtTranslator, so Qt's standard buttons and dialogs
// speak it too. attempted, when given, receives every catalogue name tried, in order.
bool installTranslator(QCoreApplication &app, QTranslator &translator, QTranslator &qtTranslator,
                       const QStringList &uiLanguages, QStringList *attempted = nullptr);
