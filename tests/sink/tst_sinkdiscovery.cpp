// The engine's A2DP device watcher, against the fake platform.
#include "sinkfixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

// Lets the delivery mode and watcher status be data columns.
Q_DECLARE_METATYPE(FakeDelivery)
Q_DECLARE_METATYPE(SinkDeviceWatcher::Status)

class TestSinkDiscovery : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void reports_data();
    void reports();
    void startFailure_data();
    void startFailure();
    void stop_data();
    void stop();
    void stopBeforeStart();
    void stopFailure();
    void restartRetiresPreviousWatcher();
    void unreadableDeviceIsSkipped();
    void phoneAndAdapterEvents();
};

void TestSinkDiscovery::reports_data()
{
    QTest::addColumn<QList<FakeDeviceWatcher::Device>>("present");
    QTest::addColumn<QList<FakeDeviceWatcher::Device>>("later");
    QTest::addColumn<FakeDelivery>("delivery");
    QTest::addColumn<QStringList>("expectedSignals");

    // Pairs are (id, name), e.g. ("dev-1", "Pixel 8") gives "deviceDiscovered(dev-1, Pixel 8)".
    const QList<FakeDeviceWatcher::Device> two{{"dev-1", "Pixel 8"}, {"dev-2", "Galaxy S24"}};
    const QList<FakeDeviceWatcher::Device> arriving{{"dev-3", "iPhone"}};
    // Each case runs once with the fake calling handlers on the calling thread and once from a
    // worker thread. Both must give the same signals in the same order.
    for (FakeDelivery delivery : {FakeDelivery::CallingThread, FakeDelivery::WorkerThread}) {
        const char *where = delivery == FakeDelivery::CallingThread ? "engine thread" : "worker thread";
        QTest::addRow("present and later, %s", where)
            << two << arriving << delivery
            << QStringList{"deviceDiscovered(dev-1, Pixel 8)", "deviceDiscovered(dev-2, Galaxy S24)",
                           "discoveryCompleted", "deviceDiscovered(dev-3, iPhone)"};
        QTest::addRow("none at all, %s", where)
            << QList<FakeDeviceWatcher::Device>{} << QList<FakeDeviceWatcher::Device>{} << delivery
            << QStringList{"discoveryCompleted"};
    }
}

void TestSinkDiscovery::reports()
{
    QFETCH(QList<FakeDeviceWatcher::Device>, present);
    QFETCH(QList<FakeDeviceWatcher::Device>, later);
    QFETCH(FakeDelivery, delivery);
    QFETCH(QStringList, expectedSignals);

    SinkFixture f;
    f.platform->setSelector("a2dp-sink-capable");
    // The present devices are reported from inside the watcher's start().
    f.platform->setDevicesOnStart(present, delivery);
    f.build();
    f.forget();

    f.sink->startDeviceDiscovery();
    // The platform reported during start(), yet nothing reaches receivers before the call returns.
    QVERIFY(f.signalEntries().isEmpty());
    // The selector is read and the watcher made from it. All four handlers are subscribed before
    // the start, so no report can come before its handler is in place.
    QCOMPARE(f.platform->calls().mid(0, 7),
             (QStringList{"deviceSelector", "createWatcher(a2dp-sink-capable)", "watcher.addAdded",
                          "watcher.addEnumerationCompleted", "watcher.addStreamOpened",
                          "watcher.addAdapterChanged", "watcher.start"}));

    QSignalSpy completed(f.sink.get(), &BluetoothA2DPSink::discoveryCompleted);
    // wait() runs the event loop until the queued discoveryCompleted arrives.
    QVERIFY(completed.wait());
    // Devices raised after completion are reported after discoveryCompleted.
    for (const auto &device : later)
        f.platform->watcher()->raiseAdded(device.first, device.second, delivery);
    QTRY_COMPARE(f.signalEntries(), expectedSignals);

    QStringList expectedLog{"Starting device discovery for A2DP-capable devices...",
                            "Device selector: \"a2dp-sink-capable\""};
    // The fake reports from inside start(), so its handlers log before the start's own line.
    for (const auto &device : present)
        expectedLog << QStringLiteral("Found A2DP device: \"%1\" ID: \"%2\"").arg(device.second, device.first);
    expectedLog << "Device enumeration completed" << "Device watcher started";
    for (const auto &device : later)
        expectedLog << QStringLiteral("Found A2DP device: \"%1\" ID: \"%2\"").arg(device.second, device.first);
    QCOMPARE(f.log.texts(), expectedLog);
}

void TestSinkDiscovery::startFailure_data()
{
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<bool>("watcherHeld");

    // watcherHeld is true when the failing call comes after createWatcher, so the engine already
    // holds a watcher.
    QTest::newRow("selector") << "deviceSelector" << false;
    QTest::newRow("watcher creation") << "createWatcher" << false;
    QTest::newRow("subscription") << "watcher.addEnumerationCompleted" << true;
    QTest::newRow("start") << "watcher.start" << true;
}

void TestSinkDiscovery::startFailure()
{
    QFETCH(QString, failingCall);
    QFETCH(bool, watcherHeld);

    SinkFixture f;
    f.build();
    // The failure is set after build, so it hits the named call during the start below.
    f.platform->failCall(failingCall, qint32(0x8007048F), "The device is not connected.");
    f.forget();

    f.sink->startDeviceDiscovery();
    // Reported directly, with the bare message.
    QCOMPARE(f.signalEntries(), QStringList{"connectionError(The device is not connected.)"});
    QCOMPARE(f.log.texts(QtWarningMsg),
             QStringList{"Error starting device discovery: \"The device is not connected.\""});
    QVERIFY(!f.log.texts().contains("Device watcher started"));

    // A watcher made before the failure stays held; it never started, so stopping it does nothing.
    f.forget();
    f.sink->stopDeviceDiscovery();
    // With a held watcher, only its status is read, twice, and no watcher.stop follows. With none,
    // no platform call is made.
    const QStringList expectedCalls = watcherHeld ? QStringList{"watcher.status", "watcher.status"} : QStringList();
    QCOMPARE(f.platform->calls(), expectedCalls);
    QVERIFY(f.log.texts().isEmpty());
}

void TestSinkDiscovery::stop_data()
{
    QTest::addColumn<SinkDeviceWatcher::Status>("status");
    QTest::addColumn<bool>("stops");

    // Only Started and EnumerationCompleted lead to watcher.stop. Any other status is left as it
    // is.
    QTest::newRow("started") << SinkDeviceWatcher::Status::Started << true;
    QTest::newRow("enumeration completed") << SinkDeviceWatcher::Status::EnumerationCompleted << true;
    QTest::newRow("stopped") << SinkDeviceWatcher::Status::Stopped << false;
    QTest::newRow("stopping") << SinkDeviceWatcher::Status::Stopping << false;
    QTest::newRow("aborted") << SinkDeviceWatcher::Status::Aborted << false;
}

void TestSinkDiscovery::stop()
{
    QFETCH(SinkDeviceWatcher::Status, status);
    QFETCH(bool, stops);

    SinkFixture f;
    f.build();
    f.sink->startDeviceDiscovery();
    const auto watcher = f.platform->watcher();
    // Overrides the status the fake reports, so stop decides from each row's status.
    watcher->setStatus(status);
    f.forget();

    f.sink->stopDeviceDiscovery();
    QCOMPARE(f.platform->count("watcher.stop"), stops ? 1 : 0);
    QCOMPARE(f.log.texts(), stops ? QStringList{"Device watcher stopped"} : QStringList{});
    QVERIFY(f.signalEntries().isEmpty());
    // Stopping keeps the watcher and its subscriptions.
    QCOMPARE(watcher->addedHandlers(), 1);
    QCOMPARE(watcher->enumerationCompletedHandlers(), 1);

    // A second stop finds it stopped and says nothing.
    f.forget();
    f.sink->stopDeviceDiscovery();
    // forget cleared the earlier call, so 0 means the second stop made no watcher.stop.
    QCOMPARE(f.platform->count("watcher.stop"), 0);
    QVERIFY(f.log.texts().isEmpty());
}

void TestSinkDiscovery::stopBeforeStart()
{
    SinkFixture f;
    f.build();
    f.forget();
    // With no watcher yet, stop makes no platform call at all.
    f.sink->stopDeviceDiscovery();
    QVERIFY(f.platform->calls().isEmpty());
    QVERIFY(f.log.texts().isEmpty());
    QVERIFY(f.signalEntries().isEmpty());
}

void TestSinkDiscovery::stopFailure()
{
    SinkFixture f;
    f.build();
    f.sink->startDeviceDiscovery();
    f.platform->failCall("watcher.stop", qint32(0x80004005), "Unspecified error");
    f.forget();

    f.sink->stopDeviceDiscovery();
    // The failed stop is the only line, with no "Device watcher stopped".
    QCOMPARE(f.log.texts(), QStringList{"Error stopping device watcher: \"Unspecified error\""});
    // Lets any queued emission arrive before checking there is none.
    QCoreApplication::processEvents();
    QVERIFY(f.signalEntries().isEmpty());
}

// Receivers must never hear from a watcher that a new start replaced.
void TestSinkDiscovery::restartRetiresPreviousWatcher()
{
    SinkFixture f;
    f.build();
    f.sink->startDeviceDiscovery();
    const auto first = f.platform->watcher();
    f.forget();

    f.sink->startDeviceDiscovery();
    // A new start first unsubscribes all four handlers from the old watcher, then reads its status
    // and stops it, all before the new watcher is made.
    QCOMPARE(f.platform->calls().mid(0, 6),
             (QStringList{"watcher.removeAdded", "watcher.removeEnumerationCompleted", "watcher.removeStreamOpened",
                          "watcher.removeAdapterChanged", "watcher.status", "watcher.stop"}));
    QCOMPARE(first->addedHandlers() + first->enumerationCompletedHandlers() + first->streamOpenedHandlers()
                 + first->adapterChangedHandlers(),
             0);
    QCOMPARE(first->status(), SinkDeviceWatcher::Status::Stopped);
    QVERIFY(f.platform->watcher() != first);

    // Events raised on the retired watcher from a worker thread must be dropped. Only dev-1 from
    // the new watcher reaches receivers.
    first->raiseAdded("stale", "Old Phone", FakeDelivery::WorkerThread);
    first->raiseEnumerationCompleted(FakeDelivery::WorkerThread);
    f.platform->watcher()->raiseAdded("dev-1", "Pixel 8", FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.signalEntries(), QStringList{"deviceDiscovered(dev-1, Pixel 8)"});
    // Flushes any stale delivery still queued before the count is checked.
    QCoreApplication::processEvents();
    QCOMPARE(f.signalEntries().size(), 1);

    // A previous watcher that cannot be stopped is let go, and the new one still starts.
    f.platform->failCall("watcher.status", qint32(0x80004005), "Unspecified error", 1);
    f.forget();
    f.sink->startDeviceDiscovery();
    QCOMPARE(f.log.texts(QtWarningMsg), QStringList{"Error stopping device watcher: \"Unspecified error\""});
    QVERIFY(f.log.texts().contains("Device watcher started"));
    // Counts every watcher created: the first, the second, and the one made after the failed stop.
    QCOMPARE(f.platform->watchers().size(), 3);
    QVERIFY(f.signalEntries().isEmpty());
}

// A device whose id or name cannot be read is the handler's failure, given back to the platform.
void TestSinkDiscovery::unreadableDeviceIsSkipped()
{
    SinkFixture f;
    f.build();
    f.sink->startDeviceDiscovery();
    // Only the next name read fails, so dev-1 is skipped and dev-2 goes through.
    f.platform->failCall("device.name", qint32(0x80070490), "Element not found.", 1);
    f.forget();

    f.platform->watcher()->raiseAdded("dev-1", "Pixel 8", FakeDelivery::WorkerThread);
    f.platform->watcher()->raiseAdded("dev-2", "Galaxy S24", FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.signalEntries(), QStringList{"deviceDiscovered(dev-2, Galaxy S24)"});
    // The skipped device counts as one failure returned to the platform from a handler.
    QCOMPARE(f.platform->handlerFailures(), 1);
    // The skipped device leaves no log line.
    QCOMPARE(f.log.texts(), QStringList{"Found A2DP device: \"Galaxy S24\" ID: \"dev-2\""});
}

// The watcher's news of a phone opening its stream and of the adapter reach receivers on the
// engine's thread, whatever thread raised them.
void TestSinkDiscovery::phoneAndAdapterEvents()
{
    SinkFixture f;
    f.build();
    f.sink->startDeviceDiscovery();
    f.forget();

    const auto watcher = f.platform->watcher();
    watcher->raiseStreamOpened("dev-1", "Pixel 8", FakeDelivery::WorkerThread);
    watcher->raiseAdapterChanged(false, FakeDelivery::WorkerThread);
    // Events come from two kinds of threads other than the engine's, one of them a background
    // thread.
    watcher->raiseAdapterChanged(true, FakeDelivery::BackgroundThread);
    // Waits until the background thread has raised its event, so all three are queued.
    f.platform->joinBackground();
    // Nothing reaches receivers before the engine's event loop runs.
    QVERIFY(f.signalEntries().isEmpty());
    // Running the loop delivers them in the order they were raised.
    QTRY_COMPARE(f.signalEntries(),
                 (QStringList{"deviceStreamOpened(dev-1, Pixel 8)", "adapterChanged(false)", "adapterChanged(true)"}));
    QCOMPARE(f.log.texts().constFirst(), QStringLiteral("Device opened its stream: \"Pixel 8\" ID: \"dev-1\""));
}

QTEST_GUILESS_MAIN(TestSinkDiscovery)
#include "tst_sinkdiscovery.moc"
