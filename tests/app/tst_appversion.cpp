// The version text and the search for a translation catalogue over the UI languages.

#include "app/appversion.h"

#include <QCoreApplication>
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
    QTest::addColumn<QStringList>("uiLanguages");
    QTest::addColumn<QStringList>("tried");
    QTest::addColumn<bool>("installed");

    QTest::newRow("German, then English: English is installed, nothing after is tried")
        << QStringList{"de-DE", "en-US", "fr-FR"}
        << QStringList{":/i18n/Calyra_de_DE", ":/i18n/Calyra_en_US"} << true;
    QTest::newRow("bare language tag takes its default territory")
        << QStringList{"en"} << QStringList{":/i18n/Calyra_en_US"} << true;
    QTest::newRow("no catalogue matches")
        << QStringList{"de-DE", "fr-FR"} << QStringList{":/i18n/Calyra_de_DE", ":/i18n/Calyra_fr_FR"} << false;
    QTest::newRow("no languages") << QStringList() << QStringList() << false;
}

void TestAppVersion::translatorSearch()
{
    QFETCH(QStringList, uiLanguages);
    QFETCH(QStringList, tried);
    QFETCH(bool, installed);

    QTranslator translator;
    QStringList attempted;
    QCOMPARE(installTranslator(*QCoreApplication::instance(), translator, uiLanguages, &attempted), installed);
    QCOMPARE(attempted, tried);
    // removeTranslator() succeeds only for an installed translator.
    QCOMPARE(QCoreApplication::removeTranslator(&translator), installed);
    if (installed)
        QCOMPARE(translator.filePath(), QStringLiteral(":/i18n/Calyra_en_US.qm"));
}

QTEST_GUILESS_MAIN(TestAppVersion)
#include "tst_appversion.moc"
