// The window's life: minimising to the tray, coming back from it, and every way out.

#include "shellwindow.h"

#include "support/logcapture.h"

#include <QPushButton>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

const QString forceQuit = QStringLiteral("Force quitting application");
// The exit sequence's own lines; others (engine, discovery, updates) are not its business.
const QStringList exitLines{QStringLiteral("Cleaning up AudioSessionManager"), QStringLiteral("Stopping discovery agent"),
                            QStringLiteral("Stopping A2DP sink device discovery"), forceQuit};

QStringList exitLog(const LogCapture &log)
{
    QStringList lines;
    for (const QString &text : log.texts(QtDebugMsg)) {
        if (exitLines.contains(text))
            lines << text;
    }
    return lines;
}

// Runs the application's event loop until the pending exit timers have all ended it,
// collecting each exit code. Every timer must fire inside a loop: a stray exit would end
// the next loop a test starts.
QList<int> runUntilQuit(const LogCapture &log, int exitTimers)
{
    QList<int> codes;
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, QCoreApplication::instance(), [] { QCoreApplication::exit(99); });
    while (log.texts(QtDebugMsg).count(forceQuit) < exitTimers && codes.size() <= exitTimers) {
        watchdog.start(5000);
        codes << QCoreApplication::exec();
    }
    return codes;
}

const QByteArray defaultsSaved = "{\n    \"connectAutomatically\": false,\n    \"device\": \"00:00:00:00:00:00\",\n"
                                 "    \"maximizeBluetoothCompatability\": false,\n    \"startMinimized\": false\n}\n";

} // namespace

class TestLifecycle : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void minimise_data();
    void minimise();
    void trayActivation_data();
    void trayActivation();
    void exit_data();
    void exit();
    void mediaButtonsAfterExit();
};

void TestLifecycle::minimise_data()
{
    QTest::addColumn<bool>("trayAvailable");
    QTest::newRow("to the tray") << true;
    QTest::newRow("no tray: stays on the task bar") << false;
}

void TestLifecycle::minimise()
{
    QFETCH(bool, trayAvailable);

    ShellWindow w(ShellWindow::Settings::Missing, {}, trayAvailable);
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));

    w.window->setWindowState(Qt::WindowMinimized);
    // Saved at once, in the state change itself.
    QCOMPARE(w.settingsFile(), defaultsSaved);
    if (trayAvailable) {
        QTRY_VERIFY(!w.window->isVisible());
    } else {
        // The hide would come on the next turn of the event loop; give it that turn.
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QVERIFY(w.window->isVisible());
        QVERIFY(w.window->isMinimized());
    }
}

void TestLifecycle::trayActivation_data()
{
    QTest::addColumn<int>("reason");
    QTest::addColumn<bool>("restored");
    QTest::addColumn<bool>("exits");

    QTest::newRow("unknown") << int(QSystemTrayIcon::Unknown) << false << false;
    QTest::newRow("context") << int(QSystemTrayIcon::Context) << false << false;
    QTest::newRow("double click") << int(QSystemTrayIcon::DoubleClick) << true << false;
    QTest::newRow("single click") << int(QSystemTrayIcon::Trigger) << true << false;
    QTest::newRow("middle click") << int(QSystemTrayIcon::MiddleClick) << false << true;
}

void TestLifecycle::trayActivation()
{
    QFETCH(int, reason);
    QFETCH(bool, restored);
    QFETCH(bool, exits);

    LogCapture log;
    ShellWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    w.window->setWindowState(Qt::WindowMinimized);
    QTRY_VERIFY(!w.window->isVisible());

    QSystemTrayIcon *tray = w.window->findChild<QSystemTrayIcon *>();
    QVERIFY(tray);
    Q_EMIT tray->activated(QSystemTrayIcon::ActivationReason(reason));

    QCOMPARE(w.window->isVisible(), restored);
    if (restored)
        QVERIFY(!w.window->isMinimized());
    if (exits) {
        QCOMPARE(runUntilQuit(log, 1), QList<int>{0});
        QCOMPARE(exitLog(log), (QStringList{"Stopping discovery agent", "Stopping A2DP sink device discovery", forceQuit}));
    } else {
        QCOMPARE(exitLog(log), QStringList());
    }
}

void TestLifecycle::exit_data()
{
    QTest::addColumn<QString>("way");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("exitTimers");
    QTest::addColumn<bool>("unsaveable"); // init.json became a folder while the window ran

    const QStringList once{"Stopping discovery agent", "Stopping A2DP sink device discovery", forceQuit};
    QTest::newRow("exitApp") << "exitApp" << once << 1 << false;
    QTest::newRow("close button") << "close" << once << 1 << false;
    // The second run skips everything already gone and starts its own timer.
    QTest::newRow("exitApp twice") << "twice" << (once + QStringList{forceQuit}) << 2 << false;
    // A disk that fails the save never holds up the end: logged, no box to answer.
    QTest::newRow("exitApp, the settings cannot be saved") << "exitApp" << once << 1 << true;
}

void TestLifecycle::exit()
{
    QFETCH(QString, way);
    QFETCH(QStringList, lines);
    QFETCH(int, exitTimers);
    QFETCH(bool, unsaveable);

    LogCapture log;
    ShellWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QSystemTrayIcon *tray = w.window->findChild<QSystemTrayIcon *>();
    tray->setVisible(true);
    if (unsaveable)
        QVERIFY(QDir(w.dir.path()).mkdir(QStringLiteral("init.json")));

    if (way == QLatin1String("close")) {
        QVERIFY(w.window->close());
    } else {
        w.invoke("exitApp");
        if (way == QLatin1String("twice"))
            w.invoke("exitApp");
    }
    // Settings saved and the tray icon gone before the loop ends (a closing window's hide
    // event rebuilds the tray menu, which shows the icon again for its last second).
    if (unsaveable) {
        // (The do-nothing sink's "Bluetooth Error" box at start is not the exit's.)
        for (const MessageBoxCatcher::Box &box : w.catcher.boxes())
            QVERIFY2(!box.text.contains(QStringLiteral("Failed to save")), qPrintable(box.text));
        const QStringList warnings = log.texts(QtWarningMsg).filter(QStringLiteral("Failed to save initialization configuration file"));
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains(w.settingsPath()), qPrintable(warnings.first()));
    } else {
        QCOMPARE(w.settingsFile(), defaultsSaved);
    }
    if (way != QLatin1String("close"))
        QVERIFY(!tray->isVisible());

    const QList<int> codes = runUntilQuit(log, exitTimers);
    QVERIFY(!codes.isEmpty());
    for (int code : codes)
        QCOMPARE(code, 0);
    QCOMPARE(exitLog(log), lines);
}

void TestLifecycle::mediaButtonsAfterExit()
{
    LogCapture log;
    ShellWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    QPushButton *forward = w.child<QPushButton>("forward");
    QPushButton *back = w.child<QPushButton>("back");

    // The buttons act on press, before any release.
    QTest::mousePress(forward, Qt::LeftButton);
    QTest::mousePress(back, Qt::LeftButton);
    QCOMPARE(w.keys->strokes(), (QList<quint16>{0xB0, 0xB1}));
    QTest::mouseRelease(forward, Qt::LeftButton);
    QTest::mouseRelease(back, Qt::LeftButton);

    w.invoke("exitApp");
    QTest::mouseClick(forward, Qt::LeftButton);
    QTest::mouseClick(back, Qt::LeftButton);
    QCOMPARE(w.keys->strokes(), (QList<quint16>{0xB0, 0xB1}));
    QCOMPARE(runUntilQuit(log, 1), QList<int>{0});
}

QTEST_MAIN(TestLifecycle)
#include "tst_lifecycle.moc"
