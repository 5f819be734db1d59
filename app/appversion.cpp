#include "app/appversion.h"

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include <ios>
#include <sstream>

QString versionText()
{
    std::ostringstream text;
    text << std::fixed;
    text.precision(1);
    text << appVersion;
    return QString::fromStdString(text.str());
}

bool installTranslator(QCoreApplication &app, QTranslator &translator, const QStringList &uiLanguages,
                       QStringList *attempted)
{
    for (const QString &language : uiLanguages) {
        const QString catalogue = QStringLiteral(":/i18n/Calyra_") + QLocale(language).name();
        if (attempted)
            attempted->append(catalogue);
        // QTranslator adds ".qm" and tries ever shorter names (Calyra_de_DE, Calyra_de, ...).
        if (translator.load(catalogue)) {
            app.installTranslator(&translator);
            return true;
        }
    }
    return false;
}
