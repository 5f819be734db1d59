// Each module logs under a category of its own, and the rules the application runs with keep
// what the user asks for in QT_LOGGING_RULES while the font database stays quiet.

#include "app/applog.h"
#include "app/startup.h"
#include "audio/audiolog.h"
#include "sink/linux/bluezlog.h"
#include "sink/sinklog.h"
#include "update/updatelog.h"

#include <QLoggingCategory>
#include <QtTest>

namespace {

// A function-local static, created on first use and kept until the program ends. Its name is the
// one the logging rules target.
const QLoggingCategory &fonts()
{
    static const QLoggingCategory category("qt.qpa.fonts");
    return category;
}

// Maps a category name from the data rows back to its category object. An unknown name stops the
// run through qFatal, so a misspelt row can never pass quietly.
const QLoggingCategory &byName(const QByteArray &name)
{
    if (name == "qt.qpa.fonts")
        return fonts();
    if (name == "calyra.sink.bluez")
        return lcBluez();
    // Each of these four categories is matched against its own categoryName(), so the data rows
    // must use the names the categories were defined with.
    for (const QLoggingCategory *category : {&lcApp(), &lcSink(), &lcAudio(), &lcUpdate()})
        if (name == category->categoryName())
            return *category;
    qFatal("no category %s", name.constData());
}

} // namespace

class TestLogging : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup();
    void rules_data();
    void rules();
};

// Filter rules are process-wide, so they are reset after each row to keep one row's rules from
// deciding the next row's checks.
void TestLogging::cleanup()
{
    QLoggingCategory::setFilterRules(QString());
}

void TestLogging::rules_data()
{
    QTest::addColumn<QByteArray>("userRules");
    QTest::addColumn<QStringList>("shown");  // "category:type" that must be on
    QTest::addColumn<QStringList>("hidden"); // and that must be off

    // All four module categories must show debug output unless the user's rules say otherwise.
    const QStringList everyModule{"calyra.app:debug", "calyra.sink:debug", "calyra.audio:debug",
                                  "calyra.update:debug"};
    // With no user rules, BlueZ warnings still show but its debug output does not. The font
    // database shows nothing, not even warnings.
    QTest::newRow("none: every module's progress shown, the BlueZ detail and the fonts not")
        << QByteArray() << everyModule + QStringList{"calyra.sink.bluez:warning"}
        << QStringList{"calyra.sink.bluez:debug", "qt.qpa.fonts:warning", "qt.qpa.fonts:debug"};
    QTest::newRow("the BlueZ detail turned on, nothing else changed")
        << QByteArray("calyra.sink.bluez.debug=true") << everyModule + QStringList{"calyra.sink.bluez:debug"}
        << QStringList{"qt.qpa.fonts:warning"};
    // The wildcard turns every module's debug output off, then the later, more specific rule turns
    // the updates' back on. Warnings stay on because neither rule touches them.
    QTest::newRow("only the updates' progress")
        << QByteArray("calyra.*.debug=false;calyra.update.debug=true")
        << QStringList{"calyra.update:debug", "calyra.app:warning", "calyra.sink:warning"}
        << QStringList{"calyra.app:debug", "calyra.sink:debug", "calyra.audio:debug", "calyra.sink.bluez:debug"};
    QTest::newRow("everything on, still no font complaints")
        << QByteArray("*=true") << everyModule + QStringList{"calyra.sink.bluez:debug"}
        << QStringList{"qt.qpa.fonts:warning", "qt.qpa.fonts:debug"};
    // Leading spaces and a stray trailing semicolon are tolerated. Because later rules win, the
    // fonts can stay off here only if loggingRules() puts its own font rule after the user's.
    QTest::newRow("the fonts asked for by name stay quiet")
        << QByteArray(" qt.qpa.fonts=true; ") << QStringList{} << QStringList{"qt.qpa.fonts:warning"};
}

void TestLogging::rules()
{
    QFETCH(QByteArray, userRules);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, hidden);

    // As Qt reads QT_LOGGING_RULES: rules separated by semicolons, later ones winning.
    QLoggingCategory::setFilterRules(QString::fromUtf8(loggingRules(userRules)).replace(u';', u'\n'));

    const auto enabled = [](const QString &entry) {
        const QStringList parts = entry.split(u':');
        // Each entry must contain a colon. Any type other than "debug" checks warnings instead.
        const QLoggingCategory &category = byName(parts.at(0).toUtf8());
        return parts.at(1) == QLatin1String("debug") ? category.isDebugEnabled() : category.isWarningEnabled();
    };
    for (const QString &entry : shown)
        QVERIFY2(enabled(entry), qPrintable(entry));
    for (const QString &entry : hidden)
        QVERIFY2(!enabled(entry), qPrintable(entry));
}

QTEST_GUILESS_MAIN(TestLogging)
#include "tst_logging.moc"
