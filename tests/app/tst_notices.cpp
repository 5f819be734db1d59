// No dead end: what stands between the user and a phone (Bluetooth missing or off, nothing
// paired, the launch's phone away, a refused connection) is said in the window with the next
// step, and a box comes only for what the user asked for.
#include "devicewindow.h"

#include "app/calyra.h"
#include "support/logcapture.h"
#include "update/updatenotificationbar.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QtTest>

namespace {

using Adapter = DeviceDiscovery::Adapter;

// The window's own texts are compared exactly, including the arrow character between the two menu
// names.
const QString noPhone = QStringLiteral("No paired phone yet. Pair one with Phone → Pair New Phone...");
const QString missing = QStringLiteral("Bluetooth is not available: start the Bluetooth service, or plug in an adapter.");
const QString off = QStringLiteral("Bluetooth is switched off on this PC.");
const QString switchOn = QStringLiteral("Switch Bluetooth On");

// findChild() searches the whole widget tree and returns null while no notice widget exists.
QWidget *notice(const DeviceWindow &w)
{
    return w.window->findChild<QWidget *>(QStringLiteral("notice"));
}

// The notice's text, or empty while none shows.
QString noticeText(const DeviceWindow &w)
{
    QWidget *bar = notice(w);
    // A missing or hidden notice counts as empty, so the tests write "no notice" as QString().
    if (!bar || bar->isHidden())
        return {};
    return bar->findChild<QLabel *>(QStringLiteral("noticeMessage"))->text();
}

QPushButton *noticeAction(const DeviceWindow &w)
{
    QWidget *bar = notice(w);
    // Returns null while no notice widget exists.
    return bar ? bar->findChild<QPushButton *>(QStringLiteral("noticeAction")) : nullptr;
}

// The action's text, or empty while it is not offered.
QString noticeActionText(const DeviceWindow &w)
{
    QPushButton *action = noticeAction(w);
    // The button's text counts only while a notice is showing and the button is not hidden, so a
    // hidden button's leftover text is never reported.
    return action && !noticeText(w).isEmpty() && !action->isHidden() ? action->text() : QString();
}

// Only the reconnect timing is changed from quickDelays(). The first attempt comes after 50 ms and
// the gaps run from 100 ms up to at most 200 ms, so several attempts fit well inside a QTRY wait.
WindowDelays attemptDelays()
{
    WindowDelays delays = DeviceWindow::quickDelays();
    delays.reconnectFirst = std::chrono::milliseconds(50);
    delays.reconnectGap = std::chrono::milliseconds(100);
    delays.reconnectGapMax = std::chrono::milliseconds(200);
    return delays;
}

} // namespace

class TestNotices : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void firstRunStates_data();
    void firstRunStates();
    void switchBluetoothOn();
    void noticeTakesTheUpdateBarsPlace();
    void launchConnectionWaitsForThePhone();
    void failureKeepsItsReason_data();
    void failureKeepsItsReason();
};

void TestNotices::firstRunStates_data()
{
    QTest::addColumn<Adapter>("atStart");
    QTest::addColumn<Adapter>("then"); // Unknown: nothing changes
    QTest::addColumn<bool>("pairedMeanwhile"); // a phone is paired while the adapter changes
    QTest::addColumn<QString>("says");
    QTest::addColumn<QString>("offers");
    QTest::addColumn<QString>("listSays"); // the empty list's placeholder; empty when a phone is listed
    QTest::addColumn<bool>("connectEnabled");

    // The adapter is on at start and nothing changes afterwards, so only the missing phone is
    // reported.
    QTest::newRow("nothing paired") << Adapter::On << Adapter::Unknown << false << noPhone
                                    << QStringLiteral("Pair Now") << QStringLiteral("No paired phone") << false;
    // The service is missing, so the notice has nothing to offer and the button text stays empty.
    QTest::newRow("no service") << Adapter::Missing << Adapter::Unknown << false << missing << QString()
                                << QStringLiteral("No Bluetooth") << false;
    QTest::newRow("adapter off") << Adapter::On << Adapter::Off << false << off << switchOn
                                 << QStringLiteral("Bluetooth is off") << false;
    QTest::newRow("adapter back") << Adapter::Off << Adapter::On << false << noPhone << QStringLiteral("Pair Now")
                                  << QStringLiteral("No paired phone") << false;
    QTest::newRow("service back, a phone paired") << Adapter::Missing << Adapter::On << true << QString() << QString()
                                                  << QString() << true;
}

void TestNotices::firstRunStates()
{
    QFETCH(Adapter, atStart);
    QFETCH(Adapter, then);
    QFETCH(bool, pairedMeanwhile);
    QFETCH(QString, says);
    QFETCH(QString, offers);
    QFETCH(QString, listSays);
    QFETCH(bool, connectEnabled);

    DeviceWindow w;
    // Before the listing the discovery posted at start.
    if (atStart != Adapter::On)
        w.discovery->setAdapter(atStart);
    // The window also receives the discovery error that a missing service raises, as a failed
    // start would.
    if (atStart == Adapter::Missing)
        Q_EMIT w.discovery->errorOccurred(QBluetoothDeviceDiscoveryAgent::InputOutputError);
    // Waits until the discovery has been started exactly once.
    QTRY_COMPARE(w.discovery->starts, 1);
    DeviceWindow::waitPast(std::chrono::milliseconds(0));
    // Unknown in the then column leaves the adapter as it was at start.
    if (then != Adapter::Unknown) {
        // The phone is paired before the adapter changes, so it is already there when the window
        // reacts to the change.
        if (pairedMeanwhile)
            w.discovery->pair(DeviceWindow::phone("Pixel", 1));
        w.discovery->setAdapter(then);
    }

    QTRY_COMPARE(noticeText(w), says);
    QCOMPARE(noticeActionText(w), offers);
    // The placeholder is read only while the list is empty. When a phone is listed, the expected
    // value is an empty string.
    QCOMPARE(w.deviceList()->count() == 0 ? w.deviceList()->placeholderText() : QString(), listSays);
    QCOMPARE(w.button("connect")->isEnabled(), connectEnabled);
    // The window grows for the notice only while it shows.
    QCOMPARE(w.window->height(), says.isEmpty() ? 316 : 351);
    // None of these states may raise a message box.
    QCOMPARE(w.catcher.titles(), QStringList{});
}

void TestNotices::switchBluetoothOn()
{
    DeviceWindow w;
    w.discovery->pair(DeviceWindow::phone("Pixel", 1));
    // The phone must be listed before the adapter goes off, so that connect can be enabled again
    // once it comes back.
    QTRY_COMPARE(w.deviceList()->count(), 1);
    w.discovery->setAdapter(Adapter::Off);
    QTRY_COMPARE(noticeText(w), off);

    // Offered in the tray's menu too, first; and gone with the adapter switched on.
    w.invoke("updateTrayContext");
    // The switch-on entry must head the tray menu while Bluetooth is off.
    QCOMPARE(w.trayMenu()->actions().constFirst()->text(), switchOn);

    // A refusal (a switch or key blocks the radio) is said, with the action still there.
    w.discovery->switchOnRefusal = QStringLiteral("Blocked through rfkill");
    QTest::mouseClick(noticeAction(w), Qt::LeftButton);
    // Exactly one switch-on request is made for the refused try.
    QCOMPARE(w.discovery->switchOns, 1);
    QTRY_COMPARE(noticeText(w), QStringLiteral("Bluetooth could not be switched on. A switch or key on this PC may block it."));
    QCOMPARE(noticeActionText(w), switchOn);

    w.discovery->switchOnRefusal.clear();
    // The second try goes through the tray menu entry, which must reach the same switch-on as the
    // notice's button.
    w.trayMenu()->actions().constFirst()->trigger();
    // Switching on may finish asynchronously, hence the QTRY.
    QTRY_COMPARE(w.discovery->switchOns, 2);
    QTRY_COMPARE(noticeText(w), QString());
    QVERIFY(w.button("connect")->isEnabled());
    w.invoke("updateTrayContext");
    QVERIFY(w.trayMenu()->actions().constFirst()->text() != switchOn);
    QCOMPARE(w.catcher.titles(), QStringList{});
}

void TestNotices::noticeTakesTheUpdateBarsPlace()
{
    DeviceWindow w;
    w.discovery->pair(DeviceWindow::phone("Pixel", 1));
    QTRY_COMPARE(w.deviceList()->count(), 1);
    // invokeMethod() returns false when no such slot exists, which fails the test here rather than
    // later.
    QVERIFY(QMetaObject::invokeMethod(w.window, "onUpdateAvailable", Q_ARG(QString, QStringLiteral("9.9")),
                                      Q_ARG(QString, QStringLiteral("https://example.invalid/notes.md"))));
    auto *bar = w.window->findChild<UpdateNotificationBar *>();
    QVERIFY(bar && !bar->isHidden());

    // What stands between the user and the phone comes first; the offer comes back after it.
    w.discovery->setAdapter(Adapter::Off);
    QTRY_COMPARE(noticeText(w), off);
    QVERIFY(bar->isHidden());
    // The window is at the same height with the notice as it was with the update bar, because the
    // two take the same strip.
    QCOMPARE(w.window->height(), 351);
    w.discovery->setAdapter(Adapter::On);
    QTRY_COMPARE(noticeText(w), QString());
    QVERIFY(!bar->isHidden());
    // With the notice gone, the update bar comes back in the same strip and the height stays at
    // 351.
    QCOMPARE(w.window->height(), 351);
}

void TestNotices::launchConnectionWaitsForThePhone()
{
    LogCapture log;
    // The settings name the address of phone 1, the phone appended below.
    DeviceWindow w(settingsRecord(false, true, DeviceWindow::address(1)), attemptDelays());
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    // The phone is away: BlueZ's page times out, attempt after attempt.
    w.platform->setOpenCompletion(FakeCompletion::refused(SinkConnection::RequestTimedOut, QStringLiteral("Page Timeout")));

    // Two open attempts show that the window keeps retrying after each refused one.
    QTRY_COMPARE(w.platform->count("connection.openAsync"), 2);
    QCOMPARE(w.status(), QStringLiteral("Waiting..."));
    auto *line = w.window->findChild<QLabel *>(QStringLiteral("nowPlaying"));
    QCOMPARE(line->accessibleName(), QStringLiteral("Waiting for Pixel to come into reach..."));
    // The line must be visible unless the whole window is hidden.
    QVERIFY(line->isVisible() || !w.window->isVisible());
    QCOMPARE(w.trayIcon()->toolTip(), QStringLiteral("Waiting for:\nPixel"));
    // qDebug prints a QString argument in quotes, hence the quoted name in the log line.
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Attempting to connect to: \"Pixel\"")));

    // In reach: connected at the next attempt, and no box was ever shown.
    w.platform->setOpenCompletion(FakeCompletion::succeeded());
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    // Once the phone is connected, the waiting line is either hidden or says something else.
    QVERIFY(!line->isVisible() || line->accessibleName() != QStringLiteral("Waiting for Pixel to come into reach..."));
    QCOMPARE(w.catcher.titles(), QStringList{});
}

void TestNotices::failureKeepsItsReason_data()
{
    // FakeCompletion values are used as data columns, so the type must be known to Qt's meta-type
    // system.
    QTest::addColumn<FakeCompletion>("start");
    QTest::addColumn<FakeCompletion>("open");
    QTest::addColumn<QString>("says");
    QTest::addColumn<bool>("offersSwitchOn");

    const FakeCompletion started = FakeCompletion::succeeded();
    QTest::newRow("out of reach")
        << started << FakeCompletion::refused(SinkConnection::RequestTimedOut, QStringLiteral("br-connection-page-timeout"))
        << "Failed to open connection: Request timed out\n\nThe phone did not answer. Is it nearby, with Bluetooth on?"
        << false;
    QTest::newRow("refused")
        << started << FakeCompletion::refused(SinkConnection::DeniedBySystem, QStringLiteral("br-connection-refused"))
        << "Failed to open connection: Denied by system\n\nThe phone refused the connection. Unlock it and try again; "
           "if it keeps refusing, pair it again."
        << false;
    // The extra NotReady result is what makes the box offer the switch-on button.
    QTest::newRow("adapter switched off at the open")
        << started
        << FakeCompletion::refused(SinkConnection::DeniedBySystem, QStringLiteral("br-connection-adapter-not-powered"),
                                   SinkResult::NotReady)
        << "Failed to open connection: Denied by system\n\nBluetooth is switched off on this PC." << true;
    // The backend's own text names the adapter's object path: the box says it without.
    QTest::newRow("adapter off, no path shown")
        << FakeCompletion::failed(SinkResult::NotReady, QStringLiteral("Bluetooth adapter /org/bluez/hci0 is powered off"))
        << started << "Bluetooth is switched off on this PC." << true;
    QTest::newRow("a reason in plain words")
        << started << FakeCompletion::refused(SinkConnection::UnknownFailure, QStringLiteral("br-connection-busy"))
        << "Failed to open connection: Unknown failure\n\nReason: Bluetooth is busy with this phone." << false;
    // The code is only passed through. The box keeps the backend's sentence but drops the
    // parenthesised D-Bus error name.
    QTest::newRow("no D-Bus error name shown")
        << FakeCompletion::failed(qint32(0x80004005), QStringLiteral("Could not mark the phone as trusted: access denied "
                                                                     "(org.freedesktop.DBus.Error.AccessDenied)."))
        << started << "Could not mark the phone as trusted: access denied." << false;
}

void TestNotices::failureKeepsItsReason()
{
    QFETCH(FakeCompletion, start);
    QFETCH(FakeCompletion, open);
    QFETCH(QString, says);
    QFETCH(bool, offersSwitchOn);

    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    w.platform->setStartCompletion(start);
    w.platform->setOpenCompletion(open);
    // Boxes from start-up are cleared, so only this click's boxes count. The catcher answers by
    // pressing the switch-on button whenever a box offers it.
    w.catcher.clear();
    w.catcher.press = switchOn;
    QTest::mouseClick(w.button("connect"), Qt::LeftButton);
    // The box comes only after the faked start and open complete, hence the QTRY.
    QTRY_COMPARE(w.boxes("Connection Error").size(), 1);
    const MessageBoxCatcher::Box box = w.boxes("Connection Error").constFirst();
    QCOMPARE(box.text, says);
    // Bluetooth off: switched on from the box itself.
    QCOMPARE(box.buttons.contains(switchOn), offersSwitchOn);
    // The switch-on is requested only when the box offered the button and the catcher pressed it.
    QTRY_COMPARE(w.discovery->switchOns, offersSwitchOn ? 1 : 0);
}

QTEST_MAIN(TestNotices)
#include "tst_notices.moc"
