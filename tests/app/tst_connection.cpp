// Connection control and the status display of the main window, over the engine's fakes.
#include "devicewindow.h"

#include "audio/audiosessionmanager.h"
#include "sink/bluetootha2dpsink.h"
#include "support/logcapture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace {

const QString red = QStringLiteral("QLabel { color : red; }");
const QString orange = QStringLiteral("QLabel { color : orange; }");
const QString green = QStringLiteral("QLabel { color : green; }");
const QString notFound = QStringLiteral(
    "Device not found. Please make sure the device supports A2DP and try refreshing the device list.");

int count(const QStringList &texts, const QString &text)
{
    return int(texts.count(text));
}

} // namespace

class TestConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void wholeConnection();
    void lookupStripsKindSuffix_data();
    void lookupStripsKindSuffix();
    void sameNameConnectsThePickedPhone_data();
    void sameNameConnectsThePickedPhone();
    void errorAfterOpenLeavesButtons();
    void errorTextShowsAsPlainText();
    void requestWhileConnected();
    void connectWithEmptyList();
    void pendingShotsAfterExitCallNothing();
    void letGoBeforeTheOpen_data();
    void letGoBeforeTheOpen();
};

void TestConnection::wholeConnection()
{
    DeviceWindow w;
    w.platform->setStartCompletion(FakeCompletion::later());
    w.platform->setOpenCompletion(FakeCompletion::later());
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    auto *label = w.window->findChild<QLabel *>(QStringLiteral("dcLabel"));
    StatusTrail trail(label);
    QPushButton *connect = w.button("connect");
    QPushButton *disconnect = w.button("disconnect");
    QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    QCOMPARE(w.statusStyle(), red);

    LogCapture log;
    QTest::mousePress(connect, Qt::LeftButton);
    QTest::mouseRelease(connect, Qt::LeftButton);
    QCOMPARE(w.status(), QStringLiteral("Connecting..."));
    QCOMPARE(w.statusStyle(), orange);
    QCOMPARE(w.trayIcon()->toolTip(), QStringLiteral("Connecting..."));
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Attempting to connect to: \"Pixel\"")));
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Using Windows device ID: \"dev-1\"")));

    QVERIFY(w.platform->completeStart());
    QTRY_COMPARE(w.status(), QStringLiteral("Sink Enabled"));
    QCOMPARE(w.statusStyle(), orange);
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("A2DP Sink enabled, now open connection")));
    // The open follows a moment later.
    QTRY_COMPARE(w.platform->connection()->pendingOpens(), 1);

    QVERIFY(w.platform->completeOpen());
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    QCOMPARE(w.statusStyle(), green);
    QVERIFY(!connect->isEnabled());
    QVERIFY(disconnect->isEnabled());

    // The platform's own report of the same open announces nothing new.
    w.platform->connection()->raiseStateChanged(SinkConnection::Opened);
    QTRY_VERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Sink state: \"Opened\"")));
    QCOMPARE(w.status(), QStringLiteral("Connected"));
    QCOMPARE(count(log.texts(QtDebugMsg), QStringLiteral("Audio streaming active!")), 1);

    // The connected name reaches the tray at the name check after the request.
    QTRY_COMPARE_WITH_TIMEOUT(w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel"), 5000);
    // The mixer entry is labelled three times, the last one after the name check.
    const QString label3 = QStringLiteral("Calyra (Pixel)");
    QTRY_COMPARE_WITH_TIMEOUT(w.labels->displayNames, (QStringList{label3, label3, label3}), 8000);
    QCOMPARE(w.labels->iconPaths.value(0), QCoreApplication::applicationFilePath());
    QCOMPARE(w.window->findChildren<AudioSessionManager *>().size(), 1);

    QTest::mousePress(disconnect, Qt::LeftButton);
    QTest::mouseRelease(disconnect, Qt::LeftButton);
    QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    QCOMPARE(w.statusStyle(), red);
    QVERIFY(connect->isEnabled());
    QVERIFY(!disconnect->isEnabled());
    QCOMPARE(w.trayIcon()->toolTip(), QStringLiteral("Disconnected!"));
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Audio streaming stopped")));

    QCOMPARE(trail.texts, (QStringList{"Connecting...|" + orange, "Sink Enabled|" + orange, "Connected|" + green,
                                       "Disconnected!|" + red}));

    // The next connection is announced again, and reuses the session manager.
    w.platform->setAutoComplete();
    QTest::mousePress(connect, Qt::LeftButton);
    QTest::mouseRelease(connect, Qt::LeftButton);
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    QCOMPARE(count(log.texts(QtDebugMsg), QStringLiteral("Audio streaming active!")), 2);
    QCOMPARE(w.window->findChildren<AudioSessionManager *>().size(), 1);
}

void TestConnection::lookupStripsKindSuffix_data()
{
    QTest::addColumn<bool>("compatibility");
    QTest::addColumn<QString>("deviceName");
    QTest::addColumn<QString>("reportedName");
    QTest::addColumn<QString>("lookedUp");
    QTest::addColumn<bool>("found");

    QTest::newRow("phone") << false << "Pixel" << "Pixel" << "Pixel" << true;
    QTest::newRow("phone, every device") << true << "Pixel" << "Pixel" << "Pixel" << true;
    // Only the kind suffix the list adds goes, and only where it adds it.
    QTest::newRow("own brackets") << false << "Pixel [Work]" << "Pixel [Work]" << "Pixel [Work]" << true;
    QTest::newRow("own brackets, every device") << true << "Pixel [Work]" << "Pixel [Work]" << "Pixel [Work]" << true;
    QTest::newRow("own kind-like suffix") << false << "Pixel [Phone Device]" << "Pixel [Phone Device]"
                                          << "Pixel [Phone Device]" << true;
    QTest::newRow("own brackets, short name reported") << true << "Pixel [Work]" << "Pixel" << "Pixel [Work]" << false;
    QTest::newRow("a tab in the name") << false << "Pixel\t7" << "Pixel\t7" << "Pixel\\t7" << true;
    QTest::newRow("name in other case") << false << "Pixel" << "pixel" << "Pixel" << false;
}

void TestConnection::lookupStripsKindSuffix()
{
    QFETCH(bool, compatibility);
    QFETCH(QString, deviceName);
    QFETCH(QString, reportedName);
    QFETCH(QString, lookedUp);
    QFETCH(bool, found);

    DeviceWindow w;
    if (compatibility)
        w.action("compatAction")->trigger();
    w.append(DeviceWindow::phone(deviceName, 1));
    w.reportA2DP("dev-1", reportedName);
    w.catcher.clear();

    LogCapture log;
    w.press("connect");
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Attempting to connect to: \"%1\"").arg(lookedUp)));

    if (!found) {
        QCOMPARE(w.boxes("Connection Error").size(), 1);
        QVERIFY(log.texts(QtWarningMsg)
                    .contains(QStringLiteral("Device not found in A2DP device map: \"%1\"").arg(lookedUp)));
        QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
        return;
    }
    QVERIFY(w.boxes("Connection Error").isEmpty());
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    // The mixer shows the device's own name, never the kind suffix (a tab shown as a space).
    QTRY_COMPARE_WITH_TIMEOUT(w.labels->displayNames.value(0),
                              QStringLiteral("Calyra (%1)").arg(QString(deviceName).replace(QLatin1Char('\t'), QLatin1Char(' '))),
                              3000);
}

void TestConnection::sameNameConnectsThePickedPhone_data()
{
    QTest::addColumn<int>("picked");           // entry index, 0 or 1
    QTest::addColumn<bool>("reportedInOrder");  // the watcher's reports in list order or reversed
    QTest::addColumn<QStringList>("reported");  // the ids the watcher reports, each with its address
    QTest::addColumn<QString>("connectedId");   // empty: not found

    // The engine joins by the address its platform gave, whatever the id's shape.
    const QString first = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_01");
    const QString second = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_02");
    QTest::newRow("first of two") << 0 << true << QStringList{first, second} << first;
    QTest::newRow("second of two") << 1 << true << QStringList{first, second} << second;
    QTest::newRow("first of two, reported last") << 0 << false << QStringList{first, second} << first;
    QTest::newRow("second of two, reported first") << 1 << false << QStringList{first, second} << second;
    QTest::newRow("picked phone not reported") << 1 << true << QStringList{first} << QString();
    const QString bare = QStringLiteral("BTHENUM#{0000110a-0000-1000-8000-00805f9b34fb}_LOCALMFG&0002#7&0&001122334402_C00000000");
    QTest::newRow("an id of another shape") << 1 << true << QStringList{first, bare} << bare;
}

void TestConnection::sameNameConnectsThePickedPhone()
{
    QFETCH(int, picked);
    QFETCH(bool, reportedInOrder);
    QFETCH(QStringList, reported);
    QFETCH(QString, connectedId);

    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.append(DeviceWindow::phone("Pixel", 2));
    if (!reportedInOrder)
        std::reverse(reported.begin(), reported.end());
    for (const QString &id : std::as_const(reported))
        w.reportA2DP(id, "Pixel", DeviceWindow::address(id.endsWith(QLatin1String("_01")) ? 1 : 2));
    w.deviceList()->setCurrentIndex(picked);
    w.catcher.clear();

    w.press("connect");
    if (connectedId.isEmpty()) {
        QCOMPARE(w.boxes("Connection Error").size(), 1);
        QCOMPARE(w.platform->calls().filter(QStringLiteral("tryCreateFromIdAsync")), QStringList());
        return;
    }
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    QCOMPARE(w.platform->calls().filter(QStringLiteral("tryCreateFromIdAsync")),
             QStringList{QStringLiteral("tryCreateFromIdAsync(%1)").arg(connectedId)});
}

void TestConnection::errorAfterOpenLeavesButtons()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    LogCapture log;
    w.press("connect");
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));

    auto *sink = w.window->findChild<BluetoothA2DPSink *>();
    Q_EMIT sink->connectionError(QStringLiteral("Stream lost"));
    QCOMPARE(w.status(), QStringLiteral("Error"));
    QCOMPARE(w.statusStyle(), red);
    QVERIFY(!w.button("connect")->isEnabled());
    QVERIFY(w.button("disconnect")->isEnabled());
    QVERIFY(log.texts(QtWarningMsg).contains(QStringLiteral("Connection error: \"Stream lost\"")));

    // Still the same connection: the platform's report of it announces nothing.
    w.platform->connection()->raiseStateChanged(SinkConnection::Opened);
    QTRY_VERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Sink state: \"Opened\"")));
    QCOMPARE(count(log.texts(QtDebugMsg), QStringLiteral("Audio streaming active!")), 1);
}

void TestConnection::errorTextShowsAsPlainText()
{
    DeviceWindow w;
    const QString message = QStringLiteral("<b>br-connection-refused</b> & <a href=\"x\">retry</a>");
    w.platform->setOpenCompletion(FakeCompletion::failed(qint32(0x80004005), message));
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    w.catcher.clear();

    w.press("connect");
    QTRY_COMPARE(w.status(), QStringLiteral("Error"));
    const QList<MessageBoxCatcher::Box> boxes = w.boxes("Connection Error");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.first().textFormat, Qt::PlainText);
    QVERIFY2(boxes.first().text.contains(message), qPrintable(boxes.first().text));
}

void TestConnection::requestWhileConnected()
{
    DeviceWindow w;
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    w.press("connect");
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));

    w.platform->setStartCompletion(FakeCompletion::later());
    StatusTrail trail(w.window->findChild<QLabel *>(QStringLiteral("dcLabel")));
    w.invoke("connectSelectedDevice");
    // The engine drops the open connection first and reports it at once.
    QCOMPARE(trail.texts, (QStringList{"Connecting...|" + orange, "Disconnected!|" + red}));
    QVERIFY(w.button("connect")->isEnabled());

    QVERIFY(w.platform->completeStart());
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
}

void TestConnection::connectWithEmptyList()
{
    DeviceWindow w;
    w.reportA2DP("dev-1", "Pixel");
    w.catcher.clear();
    LogCapture log;

    // Nothing listed: nothing to press (the notice says how to pair a phone)...
    QVERIFY(!w.button("connect")->isEnabled());
    // ...and a request that still comes (the tray's stale entry) says so in the box.
    w.invoke("connectSelectedDevice");

    QVERIFY(log.texts(QtWarningMsg).contains(QStringLiteral("Device not found in A2DP device map: \"\"")));
    const QList<MessageBoxCatcher::Box> boxes = w.boxes("Connection Error");
    QCOMPARE(boxes.size(), 1);
    QCOMPARE(boxes.first().icon, QMessageBox::Warning);
    QCOMPARE(boxes.first().text, notFound);
    QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    QCOMPARE(w.platform->count("tryCreateFromIdAsync(dev-1)"), 0);
    QVERIFY(!w.window->findChild<AudioSessionManager *>());
}

void TestConnection::pendingShotsAfterExitCallNothing()
{
    // The first label comes late enough that the exit below is surely before it, however slow
    // the machine (a sanitizer build takes longer than the quick delays to reach "Sink Enabled").
    WindowDelays delays = DeviceWindow::quickDelays();
    delays.labelFirst = std::chrono::milliseconds(1000);
    delays.labelSecond = std::chrono::milliseconds(1500);
    delays.labelThird = std::chrono::milliseconds(2000);
    DeviceWindow w({}, delays);
    w.platform->setOpenCompletion(FakeCompletion::later());
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    w.press("connect");
    QTRY_COMPARE(w.status(), QStringLiteral("Sink Enabled"));
    const int opensBefore = w.platform->count("connection.openAsync");

    w.invoke("exitApp");
    QTRY_VERIFY(!w.window->findChild<BluetoothA2DPSink *>());
    // Past the open, both name checks (the second one started by the first) and the last label.
    DeviceWindow::waitPast(w.delays.labelThird + 2 * w.delays.connectedNameCheck);
    QCOMPARE(w.platform->count("connection.openAsync"), opensBefore);
    QCOMPARE(w.labels->searches, 0);
}

void TestConnection::letGoBeforeTheOpen_data()
{
    QTest::addColumn<QString>("how");      // "disconnect" or "connect again"
    QTest::addColumn<bool>("reconnecting"); // the enable is a reconnection's attempt
    QTest::addColumn<bool>("settled");      // the enable's report delivered before the user acts
    QTest::newRow("Disconnect after Connect") << "disconnect" << false << true;
    QTest::newRow("Disconnect after Connect, report still queued") << "disconnect" << false << false;
    QTest::newRow("Disconnect during a reconnection") << "disconnect" << true << true;
    QTest::newRow("Disconnect during a reconnection, report still queued") << "disconnect" << true << false;
    QTest::newRow("Connect again, BlueZ slow to answer") << "connect again" << false << true;
}

// Between the enable and the open it brings, the user lets the connection go: nothing is
// opened for it, and no box reports the open that was not made.
void TestConnection::letGoBeforeTheOpen()
{
    QFETCH(QString, how);
    QFETCH(bool, reconnecting);
    QFETCH(bool, settled);
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    if (reconnecting) {
        w.press("connect");
        QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
        w.platform->setStartCompletion(FakeCompletion::later());
        // The link is lost without anyone asking: the window tries again.
        w.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost);
        QTRY_COMPARE(w.status(), QStringLiteral("Reconnecting..."));
        QTRY_COMPARE(w.platform->connection()->pendingStarts(), 1);
    } else {
        w.platform->setStartCompletion(FakeCompletion::later());
        w.press("connect");
    }
    w.catcher.clear();
    const int opensBefore = w.platform->count("connection.openAsync");
    LogCapture log;
    QVERIFY(w.platform->completeStart());
    if (!settled) {
        // The start's report is handed over, not delivered yet, when the user lets go.
        QVERIFY(!log.texts().contains(QStringLiteral("A2DP Sink enabled, now open connection")));
    } else {
        QTRY_VERIFY(log.texts().contains(QStringLiteral("A2DP Sink enabled, now open connection")));
    }

    if (how == QLatin1String("disconnect")) {
        // The tray's Disconnect.
        w.invoke("disconnect");
        QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    } else {
        w.platform->setCreateCompletion(FakeCompletion::later());
        w.press("connect");
    }
    DeviceWindow::waitPast(w.delays.openAfterEnable);
    QCOMPARE(w.platform->count("connection.openAsync"), opensBefore);
    QCOMPARE(w.boxes("Connection Error").size(), 0);

    if (how == QLatin1String("disconnect")) {
        QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    } else {
        // The second request goes on as any: enabled, then opened once.
        w.platform->setAutoComplete();
        QVERIFY(w.platform->completeCreate());
        QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
        QCOMPARE(w.platform->count("connection.openAsync"), opensBefore + 1);
        QCOMPARE(w.boxes("Connection Error").size(), 0);
    }
}

QTEST_MAIN(TestConnection)
#include "tst_connection.moc"
