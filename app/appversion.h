#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// The application's own version; nothing else carries a version number.
inline constexpr double appVersion = 1.2;

// appVersion in fixed notation with one decimal: "1.2".
QString versionText();

// Loads the first catalogue matching one of the UI languages, in order, and installs it.
// attempted, when given, receives every catalogue name tried, in order.
bool installTranslator(QCoreApplication &app, QTranslator &translator, const QStringList &uiLanguages,
                       QStringList *attempted = nullptr);
