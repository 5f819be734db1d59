#include "app/appversion.h"

#include <QCoreApplication>
#include <QLibraryInfo>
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

namespace {
const QString cataloguePrefix = QStringLiteral(":/i18n/Calyra_");
// The one English catalogue (English is the source language): every English variant reads it.
const QString englishCatalogue = cataloguePrefix + QStringLiteral("en_US");
} // namespace

bool installTranslator(QCoreApplication &app, QTranslator &translator, QTranslator &qtTranslator,
                       const QStringList &uiLanguages, QStringList *attempted)
{
    for (const QString &language : uiLanguages) {
        const QLocale locale(language);
        const QString catalogue = cataloguePrefix + locale.name();
        if (attempted)
            attempted->append(catalogue);
        // QTranslator adds ".qm" and tries ever shorter names (Calyra_de_DE, Calyra_de, ...).
        // A user whose first choice is English reads English, whatever comes after it.
        bool loaded = translator.load(catalogue);
        if (!loaded && locale.language() == QLocale::English && catalogue != englishCatalogue) {
            if (attempted)
                attempted->append(englishCatalogue);
            loaded = translator.load(englishCatalogue);
        }
        if (loaded) {
            // Qt's catalogue of the language found, not of the first one asked for: a user of
            // Swedish, then German, reads German in Qt's buttons too.
            if (qtTranslator.load(QLocale(translator.language()), QStringLiteral("qtbase"), QStringLiteral("_"),
                                  QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
                app.installTranslator(&qtTranslator);
            app.installTranslator(&translator);
            return true;
        }
    }
    return false;
}
