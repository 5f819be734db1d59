// The version text and the search for a translation catalogue over the UI languages.

#include "app/appversion.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QTranslator>
#include <QtTest>

class TestAppVersion : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void versionText();
    void translatorSearch_data();
    void translatorSearch();
};

void TestAppVersion::versionText()
{
    // One digit after the point, whatever the stream's default precision would give.
    QCOMPARE(::versionText(), QStringLiteral("1.2"));
}

void TestAppVersion::translatorSearch_data()
{
    // Each row lists the UI languages in order of preference, the catalogue paths tried (without
    // suffix), and the expected Calyra and Qt catalogues; an empty catalogue means nothing is
    // installed.
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<QString>("catalogue");
    QTest::addColumn<QString>("qtCatalogue");

    // The search stops at the first language whose catalogue loads, so de-DE is never tried.
    QTest::newRow("Swedish, then English: English is installed, nothing after is tried")
        << QStringList{"sv-SE", "en-US", "de-DE"} << QStringList{":/i18n/Calyra_sv_SE", ":/i18n/Calyra_en_US"}
        << ":/i18n/Calyra_en_US.qm" << "qtbase_en.qm";
    QTest::newRow("bare language tag takes its default territory")
        << QStringList{"en"} << QStringList{":/i18n/Calyra_en_US"} << ":/i18n/Calyra_en_US.qm" << "qtbase_en.qm";
    // de_AT fails, and the fallback to the bare language is not recorded among the attempts; en-US
    // is never reached.
    QTest::newRow("a territory without its own catalogue takes the language's")
        << QStringList{"de-AT", "en-US"} << QStringList{":/i18n/Calyra_de_AT"} << ":/i18n/Calyra_de.qm"
        << "qtbase_de.qm";
    // Qt's catalogue keeps the territory pt_BR, where English rows get plain qtbase_en.
    QTest::newRow("Qt's catalogue follows the language found, not the first one asked for")
        << QStringList{"sv-SE", "pt-BR"} << QStringList{":/i18n/Calyra_sv_SE", ":/i18n/Calyra_pt_BR"}
        << ":/i18n/Calyra_pt_BR.qm" << "qtbase_pt_BR.qm";
    // English has one catalogue: any English stops the search there, before the user's later choices.
    QTest::newRow("British English, then German: English")
        << QStringList{"en-GB", "de-DE"} << QStringList{":/i18n/Calyra_en_GB", ":/i18n/Calyra_en_US"}
        << ":/i18n/Calyra_en_US.qm" << "qtbase_en.qm";
    QTest::newRow("Australian English, then French: English")
        << QStringList{"en-AU", "fr-FR"} << QStringList{":/i18n/Calyra_en_AU", ":/i18n/Calyra_en_US"}
        << ":/i18n/Calyra_en_US.qm" << "qtbase_en.qm";
    // Every language is tried and none is found, so both translators stay empty and uninstalled.
    QTest::newRow("no catalogue matches")
        << QStringList{"sv-SE", "fi-FI"} << QStringList{":/i18n/Calyra_sv_SE", ":/i18n/Calyra_fi_FI"} << QString()
        << QString();
    // With no languages nothing is tried and installTranslator returns false.
    QTest::newRow("no languages") << QStringList() << QStringList() << QString() << QString();
}

void TestAppVersion::translatorSearch()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, tried);
    QFETCH(QString, catalogue);
    QFETCH(QString, qtCatalogue);

    QTranslator translator;
    QTranslator qtTranslator;
    QStringList attempted;
    const bool installed = !catalogue.isEmpty();
    // installTranslator returns whether it installed, and fills attempted with each path it tried,
    // in order.
    QCOMPARE(installTranslator(*QCoreApplication::instance(), translator, qtTranslator, uiLanguages, &attempted),
             installed);
    QCOMPARE(attempted, tried);
    // removeTranslator() succeeds only for an installed translator.
    QCOMPARE(QCoreApplication::removeTranslator(&translator), installed);
    // The Qt translator is installed together with the main one, so both removals match installed.
    QCOMPARE(QCoreApplication::removeTranslator(&qtTranslator), installed);
    // A translator that loaded nothing has an empty file path, matching the empty catalogue
    // column.
    QCOMPARE(translator.filePath(), catalogue);
    // Only the file name is compared, since the directory of Qt's own translations varies between
    // installations.
    QCOMPARE(QFileInfo(qtTranslator.filePath()).fileName(), qtCatalogue);
}

// QTEST_GUILESS_MAIN creates the QCoreApplication instance that installTranslator and
// removeTranslator act on.
QTEST_GUILESS_MAIN(TestAppVersion)
#include "tst_appversion.moc"
