// The connection's owner on the sink fake, without a window: what the user did against what
// the phone or BlueZ then does, each row checked by the state it ends in and what was asked of
// the platform (a close is BlueZ's DisconnectProfile).
#include "app/phoneconnection.h"
#include "doubles/fakemediakeyinjector.h"
#include "doubles/fakesinkplatform.h"
#include "doubles/fakesleepmonitor.h"
#include "sink/bluetootha2dpsink.h"

#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {
const QString PhoneId = QStringLiteral("dev-1");

// The user's side of a row.
enum class User { Connect, Nothing, ConnectThenDisconnect };
// The phone's or BlueZ's side.
enum class PhoneDoes {
    Opens,                // the phone opens its stream by itself (from rest, or after Connect)
    ComesBack,            // the link goes; the phone returns by itself, the transport first idle
    ComesBackStreamFirst, // the same, BlueZ announcing the phone's stream before the transport's state
    ReopensOnLiveLink,    // the phone ends its stream and opens a new one while the link stays up
    LinkLost,             // the link goes and nothing comes back
    BluezRestarts,        // bluetoothd ends and comes back, the phone listed again
    SleepAndResume,       // the system sleeps, the link goes meanwhile, the system resumes
};

WindowDelays quick()
{
    WindowDelays delays;
    delays.openAfterEnable = std::chrono::milliseconds(20);
    delays.connectedNameCheck = std::chrono::milliseconds(50);
    delays.reconnectFirst = std::chrono::milliseconds(50);
    delays.reconnectGap = std::chrono::milliseconds(100);
    delays.reconnectGapMax = std::chrono::milliseconds(400);
    delays.adapterWait = std::chrono::milliseconds(200);
    return delays;
}

struct Fixture
{
    Fixture()
    {
        platform->setAutoComplete();
        platform->setOpenRaisesStateChange(true);
        sink = new BluetoothA2DPSink(platform->share(), FakeMediaKeyInjector::create()->share(), &parent);
        sleep = new FakeSleepMonitor(&parent);
        connection = new PhoneConnection(sink, sleep, quick(), &parent);
        sink->startDeviceDiscovery();
        platform->watcher()->raiseAdded(PhoneId, QStringLiteral("Pixel"));
        platform->watcher()->raiseEnumerationCompleted();
    }

    // The held connection's stream comes back, as BlueZ's connection object follows its device's
    // new transport.
    void streamReturns(bool streamEventFirst)
    {
        platform->setStreamOpen(PhoneId);
        if (streamEventFirst)
            platform->watcher()->raiseStreamOpened(PhoneId, QStringLiteral("Pixel"), FakeDelivery::WorkerThread);
        platform->connection()->raiseStateChanged(SinkConnection::Opened, FakeDelivery::WorkerThread);
        if (!streamEventFirst)
            platform->watcher()->raiseStreamOpened(PhoneId, QStringLiteral("Pixel"), FakeDelivery::WorkerThread);
    }

    QObject parent;
    std::shared_ptr<FakeSinkPlatform> platform = FakeSinkPlatform::create();
    BluetoothA2DPSink *sink = nullptr;
    FakeSleepMonitor *sleep = nullptr;
    PhoneConnection *connection = nullptr;
};
} // namespace

Q_DECLARE_METATYPE(User)
Q_DECLARE_METATYPE(PhoneDoes)

class TestPhoneConnection : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void userAgainstPhone_data();
    void userAgainstPhone();
    void disconnectWinsOverAnAttempt();
};

void TestPhoneConnection::userAgainstPhone_data()
{
    QTest::addColumn<User>("user");
    QTest::addColumn<PhoneDoes>("phone");
    QTest::addColumn<ConnectionState>("state");
    QTest::addColumn<int>("closes");   // DisconnectProfile sent
    QTest::addColumn<int>("opened");   // connectionOpened reported after the phone's event

    QTest::newRow("connect, phone opens") << User::Connect << PhoneDoes::Opens << ConnectionState::Connected << 0 << 0;
    QTest::newRow("nothing, phone opens from rest")
        << User::Nothing << PhoneDoes::Opens << ConnectionState::Connected << 0 << 1;
    QTest::newRow("connect, phone comes back") << User::Connect << PhoneDoes::ComesBack << ConnectionState::Connected << 0 << 1;
    QTest::newRow("connect, phone comes back, stream announced first")
        << User::Connect << PhoneDoes::ComesBackStreamFirst << ConnectionState::Connected << 0 << 1;
    QTest::newRow("connect, phone reopens on a live link")
        << User::Connect << PhoneDoes::ReopensOnLiveLink << ConnectionState::Connected << 0 << 1;
    QTest::newRow("connect, link lost for good")
        << User::Connect << PhoneDoes::LinkLost << ConnectionState::Reconnecting << 0 << 0;
    QTest::newRow("connect, BlueZ restarts") << User::Connect << PhoneDoes::BluezRestarts << ConnectionState::Connected << 0 << 1;
    QTest::newRow("connect, sleep and resume")
        << User::Connect << PhoneDoes::SleepAndResume << ConnectionState::Connected << 0 << 1;
    QTest::newRow("disconnected, phone comes back by itself")
        << User::ConnectThenDisconnect << PhoneDoes::Opens << ConnectionState::Connected << 1 << 1;
}

void TestPhoneConnection::userAgainstPhone()
{
    QFETCH(User, user);
    QFETCH(PhoneDoes, phone);
    QFETCH(ConnectionState, state);
    QFETCH(int, closes);
    QFETCH(int, opened);

    Fixture f;
    if (user != User::Nothing) {
        f.connection->connectTo(PhoneId, QStringLiteral("Pixel"));
        QTRY_COMPARE(f.connection->state(), ConnectionState::Connected);
        QTRY_COMPARE(f.connection->connectedDeviceName(), QStringLiteral("Pixel"));
    }
    if (user == User::ConnectThenDisconnect) {
        f.connection->disconnect();
        QCOMPARE(f.connection->state(), ConnectionState::Disconnected);
    }
    QSignalSpy opens(f.sink, &BluetoothA2DPSink::connectionOpened);
    QSignalSpy states(f.connection, &PhoneConnection::stateChanged);
    const int createdBefore = f.platform->count(QStringLiteral("tryCreateFromIdAsync"));

    switch (phone) {
    case PhoneDoes::Opens:
        if (user == User::Connect)
            break;
        f.platform->setStreamOpen(PhoneId);
        f.platform->watcher()->raiseStreamOpened(PhoneId, QStringLiteral("Pixel"), FakeDelivery::WorkerThread);
        break;
    case PhoneDoes::ComesBack:
    case PhoneDoes::ComesBackStreamFirst:
        f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
        QTRY_COMPARE(f.connection->state(), ConnectionState::Reconnecting);
        f.streamReturns(phone == PhoneDoes::ComesBackStreamFirst);
        break;
    case PhoneDoes::ReopensOnLiveLink:
        f.platform->connection()->raiseClosed(SinkConnection::CloseReason::StreamEnded, FakeDelivery::WorkerThread);
        QTRY_COMPARE(f.connection->state(), ConnectionState::Disconnected);
        f.streamReturns(false);
        break;
    case PhoneDoes::LinkLost:
        f.platform->refuseDevice(PhoneId); // every attempt fails from here on
        f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
        break;
    case PhoneDoes::BluezRestarts:
        f.platform->watcher()->raiseAdapterChanged(false, FakeDelivery::WorkerThread);
        f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
        QTRY_COMPARE(f.connection->state(), ConnectionState::Reconnecting);
        f.platform->watcher()->raiseAdapterChanged(true, FakeDelivery::WorkerThread);
        f.platform->watcher()->raiseAdded(PhoneId, QStringLiteral("Pixel"), FakeDelivery::WorkerThread);
        break;
    case PhoneDoes::SleepAndResume:
        f.sleep->sleep();
        f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
        QTest::qWait(50);
        f.sleep->resume();
        break;
    }

    QTRY_COMPARE(f.connection->state(), state);
    // Settled: nothing more follows from what the row did.
    QTest::qWait(300);
    QCOMPARE(f.connection->state(), state);
    QCOMPARE(f.platform->count(QStringLiteral("connection.closeAsync")), closes);
    QCOMPARE(opens.size(), opened);
    if (state == ConnectionState::Connected) {
        // Connected once, never through "Disconnected!" after the phone's event.
        QVERIFY(!states.contains(QVariantList{QVariant::fromValue(ConnectionState::Disconnected)})
                || phone == PhoneDoes::ReopensOnLiveLink);
    }
    if (phone == PhoneDoes::LinkLost) {
        // Attempts follow, each asking the platform afresh.
        QTRY_VERIFY(f.platform->count(QStringLiteral("tryCreateFromIdAsync")) > createdBefore + 1);
        QVERIFY(f.connection->isReconnecting());
    }
}

void TestPhoneConnection::disconnectWinsOverAnAttempt()
{
    Fixture f;
    f.connection->connectTo(PhoneId, QStringLiteral("Pixel"));
    QTRY_COMPARE(f.connection->state(), ConnectionState::Connected);
    f.platform->setStartCompletion(FakeCompletion::later());
    f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.connection->state(), ConnectionState::Reconnecting);
    const int created = f.platform->count(QStringLiteral("tryCreateFromIdAsync"));
    QTRY_VERIFY(f.platform->count(QStringLiteral("tryCreateFromIdAsync")) > created);

    // The user's Disconnect while an attempt is under way: nothing is opened after it, and the
    // phone coming back by itself is then a connection of its own, from rest.
    f.connection->disconnect();
    QCOMPARE(f.connection->state(), ConnectionState::Disconnected);
    f.platform->connection()->completeStart();
    QTest::qWait(200);
    QCOMPARE(f.connection->state(), ConnectionState::Disconnected);
    QCOMPARE(f.platform->count(QStringLiteral("connection.openAsync")), 1);
}

QTEST_MAIN(TestPhoneConnection)
#include "tst_phoneconnection.moc"
