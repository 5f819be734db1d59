// The window follows the phone: a stream the phone opens is taken, a lost link is reconnected,
// sleep and resume bring the connection back, and what the user asks for is never undone.
#include "devicewindow.h"

#include "sink/bluetootha2dpsink.h"
#include "support/logcapture.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QTest>

using namespace std::chrono_literals;

namespace {

// Label stylesheets. Trail entries join the label text and stylesheet with "|", for example
// "Connected|QLabel { color : green; }".
const QString red = QStringLiteral("QLabel { color : red; }");
const QString orange = QStringLiteral("QLabel { color : orange; }");
const QString green = QStringLiteral("QLabel { color : green; }");
const QString connected = "Connected|" + green;
const QString reconnecting = "Reconnecting...|" + orange;
const QString disconnected = "Disconnected!|" + red;
// Failure code and message given to failCall so connection.startAsync fails. Warnings are matched
// only by the message text.
const qint32 NotReady = qint32(0x80070015);
const QString PoweredOff = QStringLiteral("Bluetooth adapter /org/bluez/hci0 is powered off");

// Seconds become milliseconds: every reconnection runs in well under a second.
WindowDelays quick()
{
    // adapterWait stays at 60 s, longer than any wait in these tests, so it never runs out.
    // reconnectGiveUp is left unset here, and one row sets it.
    WindowDelays delays;
    delays.openAfterEnable = 10ms;
    delays.connectedNameCheck = 50ms;
    delays.labelFirst = 10ms;
    delays.labelSecond = 20ms;
    delays.labelThird = 30ms;
    delays.reconnectFirst = 20ms;
    delays.reconnectGap = 40ms;
    delays.reconnectGapMax = 100ms;
    delays.adapterWait = 60s;
    return delays;
}

// A shown window listing Galaxy (dev-2) and then Pixel (dev-1), with Pixel connected by Connect.
struct Following
{
    // Galaxy is appended first, so it is index 0 and starts current; Pixel is index 1. Each
    // reportA2DP gives a name its ID, so connecting can look up dev-1 or dev-2. The trail records
    // the "dcLabel" status label from here on.
    explicit Following(const WindowDelays &delays = quick()) : w({}, delays)
    {
        w.window->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.window));
        w.append(DeviceWindow::phone("Galaxy", 2));
        w.reportA2DP("dev-2", "Galaxy");
        w.append(DeviceWindow::phone("Pixel", 1));
        w.reportA2DP("dev-1", "Pixel");
        trail = std::make_unique<StatusTrail>(w.window->findChild<QLabel *>(QStringLiteral("dcLabel")));
    }

    // Connects Pixel through the Connect button. It then empties the trail and the platform's call
    // record, so a test checks only what follows.
    void connectPixel()
    {
        w.deviceList()->setCurrentIndex(1);
        QTest::mouseClick(w.button("connect"), Qt::LeftButton);
        QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
        trail->texts.clear();
        w.platform->clearCalls();
    }
    // Lets every planned attempt of the quick delays come due.
    void passAttemptTimes() { QTest::qWait(300); }

    DeviceWindow w;
    std::unique_ptr<StatusTrail> trail;
    // Members are built before the constructor body runs, so the capture also holds the messages
    // from the appends and reports.
    LogCapture log;
};

// Warnings that hold every part.
int warningsWith(const LogCapture &log, const QStringList &parts)
{
    int n = 0;
    for (const QString &text : log.texts(QtWarningMsg)) {
        bool all = true;
        for (const QString &part : parts)
            all = all && text.contains(part);
        n += all ? 1 : 0;
    }
    return n;
}

} // namespace

class TestFollowing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void phoneConnectsByItself();
    void takingWhileThePlatformIsSlow_data();
    void takingWhileThePlatformIsSlow();
    void howTheConnectionEnds_data();
    void howTheConnectionEnds();
    void failedConnectIsNotRetried();
    void sleepAndResume();
    void productDelays();
};

void TestFollowing::phoneConnectsByItself()
{
    Following f;
    // Galaxy stays current until the phone's own stream arrives.
    QCOMPARE(f.w.deviceList()->currentText(), QStringLiteral("Galaxy"));
    f.w.platform->setStreamOpen("dev-1");

    // The event is raised on a worker thread, so the window has to bring it to its own thread. The
    // status is polled for up to 2 s.
    f.w.platform->watcher()->raiseStreamOpened("dev-1", "Pixel", FakeDelivery::WorkerThread);
    QTRY_COMPARE_WITH_TIMEOUT(f.w.status(), QStringLiteral("Connected"), 2000);
    QCOMPARE(f.w.statusStyle(), green);
    // The selection moves to the phone that connected.
    QCOMPARE(f.w.deviceList()->currentText(), QStringLiteral("Pixel"));
    QVERIFY(!f.w.button("connect")->isEnabled());
    QVERIFY(f.w.button("disconnect")->isEnabled());
    // Taken as it is: nothing is started or opened for it.
    QCOMPARE(f.w.platform->count("connection.startAsync") + f.w.platform->count("connection.openAsync"), 0);
    QVERIFY(f.log.texts(QtDebugMsg).contains(QStringLiteral("Audio streaming active!")));
    // Then as after Connect: the name reaches the tray, the stream is labelled.
    QTRY_COMPARE(f.w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel"));
    QTRY_COMPARE(f.w.labels->displayNames.size(), 3);
    QCOMPARE(f.w.labels->displayNames.constFirst(), QStringLiteral("Calyra (Pixel)"));

    // A second phone while one is open is noted, not taken.
    f.w.platform->watcher()->raiseStreamOpened("dev-2", "Galaxy", FakeDelivery::WorkerThread);
    QTRY_VERIFY(f.log.texts(QtDebugMsg).contains(
        QStringLiteral("Not taking the stream of \"Galaxy\" while another connection is open")));
    // No connection is even created for Galaxy.
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync(dev-2)"), 0);
    QCOMPARE(f.w.status(), QStringLiteral("Connected"));

    // Ended by Disconnect like any other.
    QTest::mouseClick(f.w.button("disconnect"), Qt::LeftButton);
    // Exactly one close call. The trail shows the taken connection went straight to
    // "Disconnected!" with no reconnecting.
    QCOMPARE(f.w.platform->count("connection.closeAsync"), 1);
    QCOMPARE(f.trail->texts, (QStringList{connected, disconnected}));
    QVERIFY(f.w.boxes("Connection Error").isEmpty());
}

void TestFollowing::takingWhileThePlatformIsSlow_data()
{
    QTest::addColumn<bool>("refused");
    // refused makes the platform unable to create dev-1's connection.
    QTest::addColumn<bool>("connectMeanwhile"); // the user connects Galaxy before Pixel's is made

    QTest::newRow("taken later") << false << false;
    QTest::newRow("nothing to take") << true << false;
    QTest::newRow("Connect pressed first") << false << true;
}

// The platform takes its time to make the connection of a stream the phone opened: the window
// goes on answering, and what comes first wins.
void TestFollowing::takingWhileThePlatformIsSlow()
{
    QFETCH(bool, refused);
    QFETCH(bool, connectMeanwhile);

    Following f;
    f.w.platform->setStreamOpen("dev-1");
    // Creations wait until completeCreate is called, so the test decides what finishes first.
    f.w.platform->setCreateCompletion(FakeCompletion::later());
    if (refused)
        f.w.platform->refuseDevice("dev-1");
    f.w.platform->watcher()->raiseStreamOpened("dev-1", "Pixel", FakeDelivery::WorkerThread);
    // One creation is pending. The selection has already moved to Pixel, while the status label is
    // untouched.
    QTRY_COMPARE(f.w.platform->pendingCreates(), 1);
    QCOMPARE(f.w.deviceList()->currentText(), QStringLiteral("Pixel"));
    QVERIFY(f.trail->texts.isEmpty());

    if (connectMeanwhile) {
        f.w.deviceList()->setCurrentIndex(0);
        QTest::mouseClick(f.w.button("connect"), Qt::LeftButton);
        // Connect starts a second creation while Pixel's is still pending.
        QCOMPARE(f.w.platform->pendingCreates(), 2);
        // completeCreate finishes the oldest pending creation, dev-1's. The window closes it at
        // once because the user chose Galaxy.
        QVERIFY(f.w.platform->completeCreate()); // Pixel's: nobody wants it any more
        QCOMPARE(f.w.platform->connections().constFirst()->deviceId(), QStringLiteral("dev-1"));
        QCOMPARE(f.w.platform->count("connection.closeAsync"), 1);
        // Completing Galaxy's creation connects it.
        QVERIFY(f.w.platform->completeCreate());
        QTRY_COMPARE(f.w.status(), QStringLiteral("Connected"));
        QCOMPARE(f.w.deviceList()->currentText(), QStringLiteral("Galaxy"));
        QTRY_COMPARE(f.w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nGalaxy"));
        return;
    }

    // The completion is delivered from a worker thread, like the stream event.
    QVERIFY(f.w.platform->completeCreate(FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)));
    if (!refused) {
        QTRY_COMPARE(f.w.status(), QStringLiteral("Connected"));
        QTRY_COMPARE(f.w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel"));
        QTRY_COMPARE(f.w.labels->displayNames.size(), 3);
        return;
    }
    // A refused creation gives exactly one warning naming dev-1 and leaves the label alone.
    QTRY_COMPARE(warningsWith(f.log, {"Cannot follow the connection of device:", "dev-1"}), 1);
    QVERIFY(f.trail->texts.isEmpty());
    // Nothing is followed: the next stream a phone opens is taken.
    f.w.platform->setCreateCompletion(FakeCompletion::succeeded());
    f.w.platform->setStreamOpen("dev-2");
    f.w.platform->watcher()->raiseStreamOpened("dev-2", "Galaxy", FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.w.status(), QStringLiteral("Connected"));
    QCOMPARE(f.w.deviceList()->currentText(), QStringLiteral("Galaxy"));
}

void TestFollowing::howTheConnectionEnds_data()
{
    // ending names the row's scenario. trail lists the label states expected after "Connected".
    // failedAttempts is the number of reconnection-failure warnings, and -1 means they are not
    // checked.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<QStringList>("trail");
    QTest::addColumn<int>("failedAttempts"); // each logged with its reason

    // The status label's states after "Connected".
    const QStringList lostAndBack{reconnecting, connected};
    const QStringList lostThenEnded{reconnecting, disconnected};
    // A phone ending its own stream while the link stays up is final: nothing is attempted.
    QTest::newRow("phone ends its stream, link up") << "stream ended" << QStringList{disconnected} << 0;
    QTest::newRow("link lost, next attempt connects") << "lost" << lostAndBack << 0;
    // Two attempts fail because the adapter is off, then the next one connects, giving 2 warnings.
    QTest::newRow("link lost, adapter off, then on") << "lost, adapter off" << lostAndBack << 2;
    // A busy open is waited out instead of being counted as a failure, so 0 warnings.
    QTest::newRow("link lost, BlueZ already connecting") << "lost, busy" << lostAndBack << 0;
    QTest::newRow("link lost, phone connects by itself") << "lost, phone" << lostAndBack << -1;
    QTest::newRow("link lost, Disconnect") << "lost, disconnect" << lostThenEnded << -1;
    QTest::newRow("link lost, Disconnect in the tray") << "lost, tray disconnect" << lostThenEnded << -1;
    QTest::newRow("link lost, another device picked") << "lost, picked" << lostThenEnded << -1;
    // Connecting another device walks through its own states and abandons the lost Pixel.
    QTest::newRow("link lost, another device connected")
        << "lost, connect other"
        << QStringList{reconnecting, "Connecting...|" + orange, disconnected, "Sink Enabled|" + orange, connected}
        << -1;
    QTest::newRow("link lost, gave up") << "lost, give up" << lostThenEnded << -1;
}

void TestFollowing::howTheConnectionEnds()
{
    QFETCH(QString, ending);
    QFETCH(QStringList, trail);
    QFETCH(int, failedAttempts);

    WindowDelays delays = quick();
    if (ending == QLatin1String("lost, give up"))
        delays.reconnectGiveUp = 300ms;
    Following f(delays);
    f.connectPixel();
    auto pixel = f.w.platform->connection();
    // In these rows every attempt fails, so only the row's own event can end reconnecting.
    const auto userChoice = ending == QLatin1String("lost, disconnect") || ending == QLatin1String("lost, tray disconnect")
        || ending == QLatin1String("lost, picked") || ending == QLatin1String("lost, connect other")
        || ending == QLatin1String("lost, phone") || ending == QLatin1String("lost, give up");
    // Attempts keep failing until the row's own event.
    if (userChoice)
        f.w.platform->failCall("connection.startAsync", NotReady, PoweredOff);
    // The last argument limits the failures to two, after which startAsync succeeds.
    if (ending == QLatin1String("lost, adapter off"))
        f.w.platform->failCall("connection.startAsync", NotReady, PoweredOff, 2);
    if (ending == QLatin1String("lost, busy")) {
        // The open is refused as busy. The window logs "already under way" and keeps waiting.
        f.w.platform->setOpenCompletion(FakeCompletion::refused(SinkConnection::UnknownFailure,
                                                                "br-connection-busy", SinkResult::Busy));
    }

    pixel->raiseClosed(ending == QLatin1String("stream ended") ? SinkConnection::CloseReason::StreamEnded
                                                               : SinkConnection::CloseReason::LinkLost,
                       FakeDelivery::WorkerThread);
    if (ending == QLatin1String("stream ended")) {
        QTRY_COMPARE(f.w.status(), QStringLiteral("Disconnected!"));
        // Waits out the attempt times to prove that none start.
        f.passAttemptTimes();
    } else {
        QTRY_COMPARE(f.w.status(), QStringLiteral("Reconnecting..."));
        QCOMPARE(f.w.trayIcon()->toolTip(), QStringLiteral("Reconnecting..."));
        // Either way out is the user's to take.
        QVERIFY(f.w.button("connect")->isEnabled());
        QVERIFY(f.w.button("disconnect")->isEnabled());
        // At least one creation has been attempted for dev-1.
        QTRY_VERIFY(f.w.platform->count("tryCreateFromIdAsync(dev-1)") >= 1);
    }

    if (ending == QLatin1String("lost, busy")) {
        QTRY_VERIFY(f.log.texts(QtDebugMsg).join('\n').contains(QLatin1String("already under way")));
        // Lets the waiting open finish, so reconnecting succeeds.
        f.w.platform->setAutoComplete();
    } else if (ending == QLatin1String("lost, phone")) {
        f.w.platform->setStreamOpen("dev-1");
        f.w.platform->watcher()->raiseStreamOpened("dev-1", "Pixel", FakeDelivery::WorkerThread);
    } else if (ending == QLatin1String("lost, disconnect")) {
        QTest::mouseClick(f.w.button("disconnect"), Qt::LeftButton);
    } else if (ending == QLatin1String("lost, tray disconnect")) {
        QAction *entry = nullptr;
        for (QAction *action : f.w.trayMenu()->actions())
            entry = action->text() == QLatin1String("Disconnect") ? action : entry;
        QVERIFY(entry && entry->isEnabled());
        entry->trigger();
    } else if (ending == QLatin1String("lost, picked")) {
        f.w.deviceList()->setCurrentIndex(0);
        // setCurrentIndex does not emit activated, which QComboBox sends only for user choices. It
        // is emitted here so the window sees a pick.
        Q_EMIT f.w.deviceList()->activated(0);
    } else if (ending == QLatin1String("lost, connect other")) {
        // Lifts the failing startAsync so Galaxy's connect can succeed.
        f.w.platform->clearFailures();
        f.w.deviceList()->setCurrentIndex(0);
        QTest::mouseClick(f.w.button("connect"), Qt::LeftButton);
    }

    if (trail.constLast() == connected)
        QTRY_COMPARE(f.w.status(), QStringLiteral("Connected"));
    else
        QTRY_COMPARE(f.w.status(), QStringLiteral("Disconnected!"));
    // Nothing more is attempted for the phone once its row has ended.
    const int attempts = f.w.platform->count("tryCreateFromIdAsync(dev-1)");
    f.passAttemptTimes();
    // The count is unchanged after waiting: no attempt was made after the row ended.
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync(dev-1)"), attempts);
    QCOMPARE(f.trail->texts, trail);
    QVERIFY(f.w.boxes("Connection Error").isEmpty());
    if (failedAttempts >= 0) {
        QCOMPARE(warningsWith(f.log, {QStringLiteral("Reconnection attempt failed:")}), failedAttempts);
        // Both counts must be equal, so every failure warning carries the PoweredOff reason.
        QCOMPARE(warningsWith(f.log, {QStringLiteral("Reconnection attempt failed:"), PoweredOff}), failedAttempts);
    }
}

// A connection the user asked for that never opened is reported as ever and not retried.
void TestFollowing::failedConnectIsNotRetried()
{
    Following f;
    // Only the box from this Connect is counted.
    f.w.catcher.clear();
    f.w.platform->failCall("connection.startAsync", NotReady, PoweredOff);
    f.w.deviceList()->setCurrentIndex(1);
    QTest::mouseClick(f.w.button("connect"), Qt::LeftButton);
    QTRY_COMPARE(f.w.status(), QStringLiteral("Error"));
    QCOMPARE(f.w.boxes("Connection Error").size(), 1);
    f.passAttemptTimes();
    // Exactly one creation was made, so the failed Connect was not retried.
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync(dev-1)"), 1);
}

void TestFollowing::sleepAndResume()
{
    Following f;
    f.connectPixel();
    // The sleep monitor is held while connected, and sleep releases it.
    QVERIFY(f.w.sleepMonitor->held());
    auto pixel = f.w.platform->connection();

    f.w.sleepMonitor->sleep();
    QVERIFY(!f.w.sleepMonitor->held());
    // Sleep ends the stream even when the link seems to stay up.
    pixel->raiseClosed(SinkConnection::CloseReason::StreamEnded, FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.w.status(), QStringLiteral("Reconnecting..."));
    f.passAttemptTimes();
    // No creation is attempted while asleep.
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync"), 0); // nothing while asleep

    f.w.sleepMonitor->resume();
    QVERIFY(f.w.sleepMonitor->held());
    QTRY_COMPARE(f.w.status(), QStringLiteral("Connected"));
    // Resume makes exactly one attempt, and it is for dev-1.
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync"), 1);
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync(dev-1)"), 1);
    QCOMPARE(f.trail->texts, (QStringList{reconnecting, connected}));

    QTest::mouseClick(f.w.button("disconnect"), Qt::LeftButton);
    // Disconnect releases the hold.
    QVERIFY(!f.w.sleepMonitor->held());
}

// With the product's delays a lost link is attempted again within 10 s.
void TestFollowing::productDelays()
{
    // WindowDelays{} keeps the product's delays. The first attempt has to connect within 10 s.
    Following f(WindowDelays{});
    f.connectPixel();
    f.w.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.w.status(), QStringLiteral("Reconnecting..."));
    QTRY_COMPARE_WITH_TIMEOUT(f.w.status(), QStringLiteral("Connected"), 10000);
    QCOMPARE(f.w.platform->count("tryCreateFromIdAsync(dev-1)"), 1);
}

// Creates the application and runs every test slot. The .moc include serves the Q_OBJECT class
// defined in this .cpp.
QTEST_MAIN(TestFollowing)
#include "tst_following.moc"
