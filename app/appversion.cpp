// Placeholder bodies: written with the application shell.
#include "app/appversion.h"

QString versionText() { return QStringLiteral("1.2"); }

bool installTranslator(QCoreApplication &, QTranslator &, const QStringList &) { return false; }
