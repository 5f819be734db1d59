// The BlueZ backend against python3-dbusmock's BlueZ on a private system bus.
#include "bluezmock.h"
#include "sink/linux/bluezobjects.h"
#include "sink/linux/bluezsinkplatform.h"
#include "support/eventloop.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusObjectPath>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTest>

#include <chrono>
#include <optional>

namespace {

// Each address becomes a device object path through BluezMock::devicePath, and that path is the id
// the watcher reports and tryCreateFromIdAsync accepts.
const QString PhoneAddress = QStringLiteral("11:22:33:44:55:01");
const QString CarKitAddress = QStringLiteral("11:22:33:44:55:02");
const QString StrangerAddress = QStringLiteral("11:22:33:44:55:03");
// This device is only added after the watcher's enumeration has completed, so it can only be
// reported as a later pairing.
const QString LatePhoneAddress = QStringLiteral("11:22:33:44:55:04");
// The platform is expected to pass this UUID as the only argument of ConnectProfile and
// DisconnectProfile. A paired device must list it to be reported by the watcher or created as a
// connection.
const QString AudioSourceUuid = QStringLiteral("0000110a-0000-1000-8000-00805f9b34fb");

// Holds what tryCreateFromIdAsync's completion handed over. An empty result means the completion
// did not run within the wait.
struct Created
{
    std::optional<SinkAsyncResult> result;
    // Null when the id names no paired A2DP Source, even when the result is ok.
    std::shared_ptr<SinkConnection> connection;
};

// Holds what openAsync's completion handed over. The status says how the open went, separately
// from whether the async call itself was ok.
struct Opened
{
    std::optional<SinkAsyncResult> result;
    // Stays -1 until the completion writes the status it was given.
    int status = -1;
};

} // namespace

// Each test gets a fresh mock state and a fresh platform from init, and cleanup gives the platform
// up. The private helpers turn the platform's callback-based calls into bounded waits that spin
// the event loop, so D-Bus replies and signals are delivered while a test waits.
class TestBluezSinkPlatform final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();
    void cleanup();

    void watcherReportsPairedA2dpSourcesThenCompletesThenLaterPairings();
    void stoppedWatcherReportsNothingMore();
    void aFailingHandlerDoesNotStopTheWatcher();
    // Each _data function supplies the rows for the test slot of the same name, and QFETCH reads
    // the columns in that slot.
    void tryCreateFromIdNeedsAPairedA2dpSource_data();
    void tryCreateFromIdNeedsAPairedA2dpSource();
    void listingAnsweredLateOrNever_data();
    void listingAnsweredLateOrNever();
    void startChecksTheAdapterAndTrustsTheDevice_data();
    void startChecksTheAdapterAndTrustsTheDevice();
    void openSucceedsWhenConnectProfileCreatesATransport();
    void openMapsBluezErrorsToStatuses_data();
    void openMapsBluezErrorsToStatuses();
    void connectionClosesWhenThePhoneDropsTheStream_data();
    void connectionClosesWhenThePhoneDropsTheStream();
    void closeDisconnectsTheProfile();
    void closeOfAnAlreadyDisconnectedDeviceSucceeds();
    void closeAnsweredLate();
    void droppingAConnectionWithAPendingOpenIsSafe();
    void errorMapping_data();
    void errorMapping();
    void errorSentences_data();
    void errorSentences();
    void malformedSignalsAreIgnored_data();
    void malformedSignalsAreIgnored();
    // After the malformed signals: the first of each kind is logged once per process.
    void oneMirrorOfBluezPerBus();

private:
    // The standard layout: a paired phone, a paired car kit without A2DP Source, an unpaired phone.
    void addDevices();
    // Returns null when the phone's creation fails or does not complete in time.
    std::shared_ptr<SinkConnection> createPhoneConnection();
    // Waits for the creation's completion (nothing when it does not come).
    Created create(const QString &deviceId);
    // Returns an empty Opened when the completion does not come within ten seconds.
    Opened open(SinkConnection &connection);
    // Returns nullopt when the completion does not come within ten seconds.
    std::optional<SinkAsyncResult> close(SinkConnection &connection);

    // Shared by every test; init resets it, so no adapter or device carries over from one test to
    // the next.
    BluezMock mock;
    // Rebuilt in each init. listingAnsweredLateOrNever may destroy it partway through, which is
    // why cleanup checks it before use.
    std::unique_ptr<BluezSinkPlatform> platform;
};

void TestBluezSinkPlatform::initTestCase()
{
    // The tests need the private bus that the wrapper script provides. Without this variable,
    // QDBusConnection::systemBus would reach the host's own system bus.
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh");
    QVERIFY(QDBusConnection::systemBus().isConnected());
}

void TestBluezSinkPlatform::init()
{
    // Any warning the mock logs with this prefix fails the current test, so a fault inside the
    // mock cannot pass unnoticed. failOnWarning applies only to the running test, so it is armed
    // again in every init.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^BlueZ mock:")));
    // The mock is reset before the platform exists, so the platform never sees the previous test's
    // objects.
    mock.reset();
    platform = std::make_unique<BluezSinkPlatform>();
    // Paired with uninitializeApartment in cleanup, or in the test that destroys the platform
    // early.
    platform->initializeApartment();
}

void TestBluezSinkPlatform::cleanup()
{
    // The platform is already null when a test has destroyed it on purpose.
    if (platform)
        platform->uninitializeApartment();
    platform.reset();
}

// The tests expect only the phone to be reported and creatable. The car kit is paired, but its
// UUID list leaves out AudioSourceUuid, and the third device is never paired here.
void TestBluezSinkPlatform::addDevices()
{
    mock.addAdapter();
    mock.addDevice(PhoneAddress, QStringLiteral("Alice's Phone"));
    mock.pairDevice(PhoneAddress, BluezMock::PhoneClass);
    mock.addDevice(CarKitAddress, QStringLiteral("Car Kit"));
    // This UUID list omits AudioSourceUuid, which is what makes the car kit fail the A2DP Source
    // check.
    mock.pairDevice(CarKitAddress, BluezMock::AudioVideoClass,
                    {QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb"),
                     QStringLiteral("0000111e-0000-1000-8000-00805f9b34fb")});
    mock.addDevice(StrangerAddress, QStringLiteral("Stranger's Phone"));
}

std::shared_ptr<SinkConnection> TestBluezSinkPlatform::createPhoneConnection()
{
    // The id is the phone's device object path; the Created result is discarded, so a failed or
    // missing creation yields null.
    return create(BluezMock::devicePath(PhoneAddress)).connection;
}

Created TestBluezSinkPlatform::create(const QString &deviceId)
{
    // Shared ownership lets the completion write safely even if it runs after create has given up
    // and returned.
    auto created = std::make_shared<Created>();
    platform->tryCreateFromIdAsync(deviceId, [created](const SinkAsyncResult &result,
                                                       std::shared_ptr<SinkConnection> connection) {
        created->result = result;
        created->connection = std::move(connection);
    });
    // qWaitFor keeps processing events, which is how the platform's asynchronous D-Bus replies get
    // delivered; after 10000 ms it gives up and an empty Created is returned.
    if (!QTest::qWaitFor([&] { return created->result.has_value(); }, 10000))
        return {};
    // A copy is returned, so a completion that arrives later cannot change what the caller already
    // holds.
    return *created;
}

Opened TestBluezSinkPlatform::open(SinkConnection &connection)
{
    // Same pattern as create: the shared state outlives this frame in case the completion comes
    // late.
    auto opened = std::make_shared<Opened>();
    connection.openAsync([opened](const SinkAsyncResult &result, int status) {
        opened->result = result;
        opened->status = status;
    });
    if (!QTest::qWaitFor([&] { return opened->result.has_value(); }, 10000))
        return {};
    return *opened;
}

std::optional<SinkAsyncResult> TestBluezSinkPlatform::close(SinkConnection &connection)
{
    // Same pattern as create; the optional stays empty until closeAsync's completion fires.
    auto closed = std::make_shared<std::optional<SinkAsyncResult>>();
    connection.closeAsync([closed](const SinkAsyncResult &result) { *closed = result; });
    if (!QTest::qWaitFor([&] { return closed->has_value(); }, 10000))
        return std::nullopt;
    return *closed;
}

void TestBluezSinkPlatform::watcherReportsPairedA2dpSourcesThenCompletesThenLaterPairings()
{
    addDevices();
    // The watcher is built from the platform's own selector, the same query an application would
    // pass.
    auto watcher = platform->createWatcher(platform->deviceSelector());
    QStringList events;
    // The lambda captures events by reference; this is only valid because the watcher is destroyed
    // before the test function returns.
    watcher->addAdded([&](SinkDeviceWatcher &, const SinkDeviceInformation &device) {
        events << device.id() + QStringLiteral(" = ") + device.name();
    });
    watcher->addEnumerationCompleted([&](SinkDeviceWatcher &) { events << QStringLiteral("enumeration completed"); });
    // start returns before anything is reported: the status is already Started, while the events
    // come later from the event loop.
    watcher->start();
    QCOMPARE(watcher->status(), SinkDeviceWatcher::Status::Started);

    // Of addDevices' three devices, only the phone is reported, and it comes before the
    // completion. This order is part of what the comparison checks.
    QTRY_COMPARE(events, (QStringList{BluezMock::devicePath(PhoneAddress) + QStringLiteral(" = Alice's Phone"),
                                      QStringLiteral("enumeration completed")}));
    QCOMPARE(watcher->status(), SinkDeviceWatcher::Status::EnumerationCompleted);

    // A known device that gets paired, and one that arrives and is paired afterwards.
    mock.pairDevice(StrangerAddress, BluezMock::PhoneClass);
    mock.addDevice(LatePhoneAddress, QStringLiteral("Late Phone"));
    mock.pairDevice(LatePhoneAddress, BluezMock::PhoneClass);
    // Both later pairings arrive after enumeration completed, in the order the mock paired them.
    QTRY_COMPARE(events.size(), 4);
    QCOMPARE(events.at(2), BluezMock::devicePath(StrangerAddress) + QStringLiteral(" = Stranger's Phone"));
    QCOMPARE(events.at(3), BluezMock::devicePath(LatePhoneAddress) + QStringLiteral(" = Late Phone"));

    // Paired before its services are known: reported once its UUIDs fill in.
    const QString slowPhone = mock.addDevice(QStringLiteral("11:22:33:44:55:05"), QStringLiteral("Slow Phone"));
    // A device that is Paired but lists no UUIDs yet does not pass the A2DP Source check.
    // mock.sync makes sure the signal was delivered before the count is checked.
    mock.updateProperties(slowPhone, QStringLiteral("org.bluez.Device1"), {{QStringLiteral("Paired"), true}});
    mock.sync();
    QCOMPARE(events.size(), 4);
    // The UUID here is written in upper case, yet the device is reported, so the comparison with
    // AudioSourceUuid ignores case.
    mock.updateProperties(slowPhone, QStringLiteral("org.bluez.Device1"),
                          {{QStringLiteral("UUIDs"), QStringList{QStringLiteral("0000110A-0000-1000-8000-00805F9B34FB")}}});
    QTRY_COMPARE(events.size(), 5);
    QCOMPARE(events.at(4), slowPhone + QStringLiteral(" = Slow Phone"));

    // Property changes of a reported device do not report it again.
    mock.updateProperties(BluezMock::devicePath(PhoneAddress), QStringLiteral("org.bluez.Device1"),
                          {{QStringLiteral("Alias"), QStringLiteral("Renamed")}});
    // sync rather than a QTRY: this checks that nothing arrives, which a retrying wait could not
    // prove.
    mock.sync();
    QCOMPARE(events.size(), 5);
}

// After stop, a new pairing must not reach the Added handler.
void TestBluezSinkPlatform::stoppedWatcherReportsNothingMore()
{
    addDevices();
    auto watcher = platform->createWatcher(platform->deviceSelector());
    int added = 0;
    bool completed = false;
    watcher->addAdded([&](SinkDeviceWatcher &, const SinkDeviceInformation &) { ++added; });
    watcher->addEnumerationCompleted([&](SinkDeviceWatcher &) { completed = true; });
    watcher->start();
    QTRY_VERIFY(completed);
    watcher->stop();
    QCOMPARE(watcher->status(), SinkDeviceWatcher::Status::Stopped);
    mock.pairDevice(StrangerAddress, BluezMock::PhoneClass);
    mock.sync();
    // The one Added call is the phone from enumeration; the stranger's pairing came after stop.
    QCOMPARE(added, 1);
}

// An Added handler that throws is expected to be logged as a warning, and the watcher keeps
// delivering later events.
void TestBluezSinkPlatform::aFailingHandlerDoesNotStopTheWatcher()
{
    addDevices();
    auto watcher = platform->createWatcher(platform->deviceSelector());
    int added = 0;
    bool completed = false;
    watcher->addAdded([&](SinkDeviceWatcher &, const SinkDeviceInformation &) {
        ++added;
        // The code is only a value to carry in the error; the logged warning quotes only the
        // message.
        throw SinkPlatformError(qint32(0x80004005), QStringLiteral("reading the device failed"));
    });
    watcher->addEnumerationCompleted([&](SinkDeviceWatcher &) { completed = true; });
    // Registered before start because the phone is reported during enumeration. Each ignoreMessage
    // absorbs one matching warning, and the test fails if that warning never appears.
    QTest::ignoreMessage(QtWarningMsg, "Event handler failed: \"reading the device failed\"");
    watcher->start();
    QTRY_VERIFY(completed);
    QCOMPARE(added, 1);

    // The next event still arrives.
    QTest::ignoreMessage(QtWarningMsg, "Event handler failed: \"reading the device failed\"");
    mock.pairDevice(StrangerAddress, BluezMock::PhoneClass);
    QTRY_COMPARE(added, 2);
}

void TestBluezSinkPlatform::tryCreateFromIdNeedsAPairedA2dpSource_data()
{
    QTest::addColumn<QString>("id");
    QTest::addColumn<bool>("created");
    QTest::newRow("paired phone") << BluezMock::devicePath(PhoneAddress) << true;
    QTest::newRow("no such device") << BluezMock::devicePath(QStringLiteral("66:66:66:66:66:66")) << false;
    QTest::newRow("unpaired phone") << BluezMock::devicePath(StrangerAddress) << false;
    QTest::newRow("no A2DP Source") << BluezMock::devicePath(CarKitAddress) << false;
    // The adapter is a real BlueZ object, but it is not a device, so no connection is made.
    QTest::newRow("the adapter") << BluezMock::AdapterPath << false;
    // Neither a string that is not an object path nor an empty id may fail the call; they simply
    // produce no connection.
    QTest::newRow("not an object path") << QStringLiteral("dev 11 22") << false;
    QTest::newRow("empty") << QString() << false;
}

void TestBluezSinkPlatform::tryCreateFromIdNeedsAPairedA2dpSource()
{
    QFETCH(QString, id);
    QFETCH(bool, created);
    addDevices();
    const auto [result, connection] = create(id);
    // An unknown or unsuitable id still gives an ok result, and the rejection shows only as a null
    // connection. value_or substitutes canceled() when the completion never came.
    QVERIFY(result.value_or(SinkAsyncResult::canceled()).ok);
    QCOMPARE(bool(connection), created);
    if (connection)
        QCOMPARE(connection->state(), int(SinkConnection::Closed));
}

void TestBluezSinkPlatform::listingAnsweredLateOrNever_data()
{
    // true: the platform outlives the frozen listing. false: it is destroyed while the listing is
    // still unanswered.
    QTest::addColumn<bool>("platformStays");
    QTest::newRow("late") << true;
    QTest::newRow("never: the platform goes first") << false;
}

// BlueZ stopped while the connection is made: the call returns at once and the event loop keeps
// turning. The connection is made from the listing when it comes; a platform destroyed before
// that makes nothing, and its completion never runs.
void TestBluezSinkPlatform::listingAnsweredLateOrNever()
{
    // Each row runs the same frozen call; only what happens to the platform before BlueZ resumes
    // differs.
    QFETCH(bool, platformStays);
    addDevices();
    auto created = std::make_shared<Created>();
    {
        // BlueZ stays frozen while this object is in scope; leaving the block lets the delayed
        // listing be answered.
        const BluezMock::Frozen frozen;
        QElapsedTimer asked;
        asked.start();
        platform->tryCreateFromIdAsync(BluezMock::devicePath(PhoneAddress),
                                       [created](const SinkAsyncResult &result, std::shared_ptr<SinkConnection> made) {
                                           created->result = result;
                                           created->connection = std::move(made);
                                       });
        QVERIFY(asked.elapsed() < 1000); // a call waiting on BlueZ would take seconds
        // Over 300 ms of event processing, the call must not block, and no completion may come
        // from a listing that has not arrived.
        QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(300)));
        QVERIFY(!created->result);
        if (!platformStays) {
            // The platform is given up exactly as cleanup would do it, while the listing is still
            // pending.
            platform->uninitializeApartment();
            platform.reset();
        }
    }
    if (platformStays) {
        // The listing is answered once the frozen scope has ended, and the connection comes from
        // it.
        QTRY_VERIFY(created->result);
        QVERIFY(created->result->ok);
        QVERIFY(created->connection);
        QCOMPARE(created->connection->state(), int(SinkConnection::Closed));
    } else {
        mock.sync(); // the listing is answered now, to nobody
        QVERIFY(!created->result);
    }
}

void TestBluezSinkPlatform::startChecksTheAdapterAndTrustsTheDevice_data()
{
    // audioSink and powered configure the mock's adapter, and error is the expected result message
    // (empty when start should succeed).
    QTest::addColumn<bool>("audioSink");
    QTest::addColumn<bool>("powered");
    QTest::addColumn<QString>("error");
    QTest::newRow("ready") << true << true << QString();
    QTest::newRow("no audio sink") << false << true
                                   << QStringLiteral("Bluetooth adapter /org/bluez/hci0 offers no A2DP Audio Sink: "
                                                     "no audio server (PipeWire or PulseAudio with Bluetooth support) "
                                                     "has registered one");
    QTest::newRow("powered off") << true << false << QStringLiteral("Bluetooth adapter /org/bluez/hci0 is powered off");
}

void TestBluezSinkPlatform::startChecksTheAdapterAndTrustsTheDevice()
{
    QFETCH(bool, audioSink);
    QFETCH(bool, powered);
    QFETCH(QString, error);
    // Unlike addDevices, this adapter's readiness is set per row.
    mock.addAdapter(audioSink, powered);
    mock.addDevice(PhoneAddress, QStringLiteral("Alice's Phone"));
    mock.pairDevice(PhoneAddress, BluezMock::PhoneClass);
    const auto connection = createPhoneConnection();
    QVERIFY(connection);

    auto started = std::make_shared<std::optional<SinkAsyncResult>>();
    // startAsync's result is read once through the shared optional, after the QTRY wait sees it
    // filled.
    connection->startAsync([started](const SinkAsyncResult &result) { *started = result; });
    QTRY_VERIFY(started->has_value());
    const SinkAsyncResult result = **started;
    // The result is ok exactly when no error is expected, and a successful result carries an empty
    // message.
    QCOMPARE(result.ok, error.isEmpty());
    QCOMPARE(result.message, error);
    // Trusted is set only on success, so a failing adapter check must happen before the device is
    // trusted.
    QCOMPARE(mock.property(BluezMock::devicePath(PhoneAddress), QStringLiteral("org.bluez.Device1"),
                           QStringLiteral("Trusted")).toBool(),
             error.isEmpty());
    if (!result.ok) {
        // check() turns a failed result into a SinkPlatformError that carries the same message.
        try {
            result.check();
            QFAIL("a failed start must raise");
        } catch (const SinkPlatformError &raised) {
            QCOMPARE(raised.message(), error);
            // The code must be negative, that is, a failure code with the high bit set.
            QVERIFY(raised.code() < 0);
        }
    }
}

void TestBluezSinkPlatform::openSucceedsWhenConnectProfileCreatesATransport()
{
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    // answerProfiles makes the mock answer the phone's profile calls; per this test's name,
    // ConnectProfile then creates a transport.
    mock.answerProfiles(phone);
    const auto connection = createPhoneConnection();
    QVERIFY(connection);
    QList<int> states;
    // The observer is added before open, so it sees every state change that the open causes.
    connection->addStateChanged([&](SinkConnection &sender) { states << sender.state(); });

    const Opened opened = open(*connection);
    QVERIFY(opened.result);
    QVERIFY(opened.result->ok);
    QCOMPARE(opened.status, int(SinkConnection::Success));
    // Exactly one change, to Opened, with no intermediate states.
    QTRY_COMPARE(states, QList<int>{SinkConnection::Opened});
    QCOMPARE(connection->state(), int(SinkConnection::Opened));

    // The mock records each call made on the phone's object, and the last one must be the profile
    // connection for AudioSourceUuid.
    const auto profiles = mock.calls(phone);
    QVERIFY(!profiles.isEmpty());
    QCOMPARE(profiles.last().method, QStringLiteral("ConnectProfile"));
    QCOMPARE(profiles.last().arguments, QVariantList{AudioSourceUuid});

    // A connection made later for a device that already streams starts out opened.
    QCOMPARE(createPhoneConnection()->state(), int(SinkConnection::Opened));
}

void TestBluezSinkPlatform::openMapsBluezErrorsToStatuses_data()
{
    // Each row makes ConnectProfile fail with this D-Bus error name and text, and expects this
    // status from open.
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    QTest::newRow("page timeout") << QStringLiteral("org.bluez.Error.Failed")
                                  << QStringLiteral("br-connection-page-timeout") << int(SinkConnection::RequestTimedOut);
    QTest::newRow("refused") << QStringLiteral("org.bluez.Error.Failed") << QStringLiteral("br-connection-refused")
                             << int(SinkConnection::DeniedBySystem);
    QTest::newRow("busy") << QStringLiteral("org.bluez.Error.InProgress") << QStringLiteral("br-connection-busy")
                          << int(SinkConnection::UnknownFailure);
    // BlueZ reporting the profile as already connected is counted as a successful open.
    QTest::newRow("already connected") << QStringLiteral("org.bluez.Error.AlreadyConnected")
                                       << QStringLiteral("Already Connected") << int(SinkConnection::Success);
}

void TestBluezSinkPlatform::openMapsBluezErrorsToStatuses()
{
    QFETCH(QString, errorName);
    QFETCH(QString, message);
    QFETCH(int, status);
    addDevices();
    // Replaces the phone's ConnectProfile with one that raises the given error.
    mock.failConnectProfile(BluezMock::devicePath(PhoneAddress), errorName, message);
    const auto connection = createPhoneConnection();
    QVERIFY(connection);
    // A warning quoting BlueZ's error name and text is expected only for real failures; the
    // already-connected row logs nothing.
    if (status != SinkConnection::Success)
        QTest::ignoreMessage(QtWarningMsg, qPrintable(QStringLiteral("BlueZ refused to connect the audio profile: \"%1\" \"%2\"")
                                                          .arg(errorName, message)));
    const Opened opened = open(*connection);
    QVERIFY(opened.result);
    // The async result stays ok even when BlueZ refuses; the refusal is reported only through the
    // status.
    QVERIFY(opened.result->ok);
    QCOMPARE(opened.status, status);
    // The connection stays Closed in every row, even the Success one. In the passing open test,
    // reaching Opened comes with the transport that answerProfiles provides.
    QCOMPARE(connection->state(), int(SinkConnection::Closed));
}

void TestBluezSinkPlatform::connectionClosesWhenThePhoneDropsTheStream_data()
{
    // Three ways the stream can end from outside: the transport object is removed, the device
    // reports Connected false, or the whole adapter goes away.
    QTest::addColumn<QString>("how");
    QTest::newRow("transport removed") << QStringLiteral("transport");
    QTest::newRow("device disconnected") << QStringLiteral("disconnected");
    QTest::newRow("adapter removed") << QStringLiteral("adapter");
}

void TestBluezSinkPlatform::connectionClosesWhenThePhoneDropsTheStream()
{
    QFETCH(QString, how);
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    mock.answerProfiles(phone);
    const auto connection = createPhoneConnection();
    QList<int> states;
    connection->addStateChanged([&](SinkConnection &sender) { states << sender.state(); });
    // value_or(canceled()) covers a completion that never came.
    QVERIFY(open(*connection).result.value_or(SinkAsyncResult::canceled()).ok);
    QTRY_COMPARE(connection->state(), int(SinkConnection::Opened));

    if (how == QLatin1String("transport"))
        mock.removeTransport(phone);
    else if (how == QLatin1String("disconnected"))
        mock.updateProperties(phone, QStringLiteral("org.bluez.Device1"), {{QStringLiteral("Connected"), false}});
    else
        mock.reset(); // takes hci0 with its devices and transports
    // Exactly Opened and then Closed: one change from the open, and one from the drop, with no
    // repeated Closed.
    QTRY_COMPARE(states, (QList<int>{SinkConnection::Opened, SinkConnection::Closed}));
    QCOMPARE(connection->state(), int(SinkConnection::Closed));
}

void TestBluezSinkPlatform::closeDisconnectsTheProfile()
{
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    mock.answerProfiles(phone);
    const auto connection = createPhoneConnection();
    QVERIFY(open(*connection).result.value_or(SinkAsyncResult::canceled()).ok);
    QTRY_COMPARE(connection->state(), int(SinkConnection::Opened));

    // Close must succeed, and the call it makes must be DisconnectProfile with the same UUID that
    // open used.
    QVERIFY(close(*connection).value_or(SinkAsyncResult::canceled()).ok);
    const auto calls = mock.calls(phone);
    QCOMPARE(calls.last().method, QStringLiteral("DisconnectProfile"));
    QCOMPARE(calls.last().arguments, QVariantList{AudioSourceUuid});
    // The Closed state is waited for separately because it may arrive after close's completion.
    QTRY_COMPARE(connection->state(), int(SinkConnection::Closed));
}

void TestBluezSinkPlatform::closeOfAnAlreadyDisconnectedDeviceSucceeds()
{
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    // The body is Python run by the mock; it makes DisconnectProfile raise NotConnected.
    mock.addMethod(phone, QStringLiteral("org.bluez.Device1"), QStringLiteral("DisconnectProfile"), QStringLiteral("s"),
                   QString(), QStringLiteral("raise dbus.exceptions.DBusException('Not Connected', name='org.bluez.Error.NotConnected')"));
    const auto connection = createPhoneConnection();
    // The connection was never opened. BlueZ's NotConnected refusal counts as a successful close.
    QVERIFY(close(*connection).value_or(SinkAsyncResult::canceled()).ok);

    // Any other refusal reaches the engine with BlueZ's text.
    mock.addMethod(phone, QStringLiteral("org.bluez.Device1"), QStringLiteral("DisconnectProfile"), QStringLiteral("s"),
                   QString(), QStringLiteral("raise dbus.exceptions.DBusException('Operation not permitted', name='org.bluez.Error.NotAuthorized')"));
    const auto refused = close(*connection);
    QVERIFY(refused && !refused->ok);
    // The sentence has the form: what failed, BlueZ's text, then the error name in parentheses.
    QCOMPARE(refused->message,
             QStringLiteral("Could not disconnect the phone's audio: Operation not permitted (org.bluez.Error.NotAuthorized)."));
}

// BlueZ stopped while the stream is closed: the call returns at once and the event loop keeps
// turning; the answer comes when BlueZ does, even after the connection has been let go.
void TestBluezSinkPlatform::closeAnsweredLate()
{
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    mock.answerProfiles(phone);
    auto connection = createPhoneConnection();
    QVERIFY(open(*connection).result.value_or(SinkAsyncResult::canceled()).ok);
    QTRY_COMPARE(connection->state(), int(SinkConnection::Opened));

    auto closed = std::make_shared<std::optional<SinkAsyncResult>>();
    {
        const BluezMock::Frozen frozen;
        QElapsedTimer asked;
        asked.start();
        // The completion captures only the shared optional, so it stays valid after the connection
        // is released.
        connection->closeAsync([closed](const SinkAsyncResult &result) { *closed = result; });
        QVERIFY(asked.elapsed() < 1000); // a call waiting on BlueZ would take seconds
        // The test's last reference to the connection is dropped while the close is still pending.
        connection.reset();
        QVERIFY(eventLoopKeepsTurning(std::chrono::milliseconds(300)));
        QVERIFY(!closed->has_value());
    }
    // Leaving the frozen scope lets BlueZ answer, and the completion then runs even though the
    // connection was released earlier.
    QTRY_VERIFY(closed->has_value());
    QVERIFY((*closed)->ok);
    QCOMPARE(mock.calls(phone).last().method, QStringLiteral("DisconnectProfile"));
}

// Both the connection and the watcher are destroyed while their replies are pending, and neither
// may call back afterwards.
void TestBluezSinkPlatform::droppingAConnectionWithAPendingOpenIsSafe()
{
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    mock.addMethod(phone, QStringLiteral("org.bluez.Device1"), QStringLiteral("ConnectProfile"), QStringLiteral("s"),
                   QString(), QStringLiteral("import time\ntime.sleep(0.3)"));
    auto connection = createPhoneConnection();
    auto watcher = platform->createWatcher(platform->deviceSelector());
    bool called = false;
    // Both handlers write a stack variable by reference, so a call after this test returned would
    // write into a dead frame; the check below expects neither to run.
    connection->openAsync([&](const SinkAsyncResult &, int) { called = true; });
    watcher->addEnumerationCompleted([&](SinkDeviceWatcher &) { called = true; });
    watcher->start();
    // The connection and watcher are released before any reply comes in.
    connection.reset();
    watcher.reset();
    mock.sync(); // the mock answers in order: the replies arrive first, while nobody listens
    QVERIFY(!called);
}

// status is compared with openStatusForError. The rows that also appear in
// openMapsBluezErrorsToStatuses_data show that 1, 2 and 3 are RequestTimedOut, DeniedBySystem and
// UnknownFailure: page timeout gives 1, refused gives 2, busy gives 3.
void TestBluezSinkPlatform::errorMapping_data()
{
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<int>("status");
    QTest::addColumn<qint32>("code");
    const QString failed = QStringLiteral("org.bluez.Error.Failed");
    // Several Failed rows share one code, but their statuses differ. resultCodeForError takes only
    // the error name, while openStatusForError also reads BlueZ's text.
    QTest::newRow("page timeout") << failed << QStringLiteral("br-connection-page-timeout") << 1 << qint32(0x80004005);
    // The controller's own wording for a page timeout maps the same way as the br- string.
    QTest::newRow("page timeout, controller's words") << failed << QStringLiteral("Page Timeout") << 1 << qint32(0x80004005);
    QTest::newRow("host is down") << failed << QStringLiteral("Host is down") << 1 << qint32(0x80004005);
    QTest::newRow("connection timeout") << failed << QStringLiteral("br-connection-timeout") << 1 << qint32(0x80004005);
    // D-Bus errors from the bus itself come with an empty text here; the status then depends only
    // on the name.
    QTest::newRow("no reply") << QStringLiteral("org.freedesktop.DBus.Error.NoReply") << QString() << 1 << qint32(0x800705B4);
    QTest::newRow("bus timeout") << QStringLiteral("org.freedesktop.DBus.Error.Timeout") << QString() << 1 << qint32(0x800705B4);
    QTest::newRow("not powered") << QStringLiteral("org.bluez.Error.NotReady") << QStringLiteral("br-connection-adapter-not-powered")
                                 << 2 << qint32(0x80070015);
    QTest::newRow("not available") << QStringLiteral("org.bluez.Error.NotAvailable") << QString() << 2 << qint32(0x80070032);
    QTest::newRow("profile unavailable") << failed << QStringLiteral("br-connection-profile-unavailable") << 2 << qint32(0x80004005);
    QTest::newRow("not supported") << failed << QStringLiteral("br-connection-not-supported") << 2 << qint32(0x80004005);
    QTest::newRow("refused") << failed << QStringLiteral("br-connection-refused") << 2 << qint32(0x80004005);
    QTest::newRow("access denied") << QStringLiteral("org.freedesktop.DBus.Error.AccessDenied") << QString() << 2 << qint32(0x80070005);
    QTest::newRow("busy") << QStringLiteral("org.bluez.Error.InProgress") << QStringLiteral("br-connection-busy") << 3 << qint32(0x800700AA);
    QTest::newRow("unknown") << failed << QStringLiteral("br-connection-unknown") << 3 << qint32(0x80004005);
    QTest::newRow("invalid arguments") << QStringLiteral("org.bluez.Error.InvalidArguments") << QString() << 3 << qint32(0x80070057);
    QTest::newRow("no BlueZ") << QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown") << QString() << 3 << qint32(0x800706BA);
}

void TestBluezSinkPlatform::errorMapping()
{
    QFETCH(QString, errorName);
    QFETCH(QString, message);
    QFETCH(int, status);
    QFETCH(qint32, code);
    // Only the two mapping functions are tested, with no bus traffic.
    QCOMPARE(Bluez::openStatusForError(errorName, message), status);
    QCOMPARE(Bluez::resultCodeForError(errorName), code);
}

void TestBluezSinkPlatform::errorSentences_data()
{
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("sentence");
    // Each expected sentence starts with this prefix, followed by a reason or just the error name.
    const QString listing = QStringLiteral("Could not list BlueZ's devices");
    // The long bus-library text for NoReply is replaced by a short reason.
    QTest::newRow("no reply")
        << "org.freedesktop.DBus.Error.NoReply"
        << "Did not receive a reply. Possible causes include: the remote application did not send a reply, the message "
           "bus security policy blocked the reply, the reply timeout expired, or the network connection was broken."
        << listing + ": no answer in time (org.freedesktop.DBus.Error.NoReply).";
    QTest::newRow("BlueZ not running")
        << "org.freedesktop.DBus.Error.ServiceUnknown" << "The name org.bluez was not provided by any .service files"
        << listing + ": BlueZ is not running (org.freedesktop.DBus.Error.ServiceUnknown).";
    // A short BlueZ text is kept as the reason: this one is 18 characters.
    QTest::newRow("BlueZ's reason") << "org.bluez.Error.NotReady" << "Resource Not Ready"
                                    << listing + ": Resource Not Ready (org.bluez.Error.NotReady).";
    QTest::newRow("BlueZ's paragraph")
        << "org.bluez.Error.Failed" << QString(81, QLatin1Char('x')) << listing + " (org.bluez.Error.Failed).";
    QTest::newRow("BlueZ without text") << "org.bluez.Error.Failed" << QString() << listing + " (org.bluez.Error.Failed).";
    // The text of an unmapped D-Bus error is dropped even though it is short.
    QTest::newRow("unknown D-Bus error")
        << "org.freedesktop.DBus.Error.LimitsExceeded" << "Connection has too many pending replies"
        << listing + " (org.freedesktop.DBus.Error.LimitsExceeded).";
}

// A failure shown to the user says what failed and why in one sentence, never the bus library's paragraph.
void TestBluezSinkPlatform::errorSentences()
{
    QFETCH(QString, errorName);
    QFETCH(QString, message);
    QFETCH(QString, sentence);
    // The prefix passed here must match the listing string used to build the expected sentences.
    QCOMPARE(Bluez::errorSentence(QStringLiteral("Could not list BlueZ's devices"), errorName, message), sentence);
}

void TestBluezSinkPlatform::malformedSignalsAreIgnored_data()
{
    // Each row emits one hand-built signal. Rows run in the order they are added here, which
    // decides which row of each kind is the first and so expects the warning.
    QTest::addColumn<QString>("sender"); // a device address, or empty for BlueZ's root object
    QTest::addColumn<QString>("member");
    QTest::addColumn<QString>("signature");
    QTest::addColumn<QVariantList>("args");
    QTest::addColumn<QString>("warning"); // logged the first time a kind is seen

    const QString device = QStringLiteral("org.bluez.Device1");
    // A device the mock does not hold; a signal announcing it must not lead to a report.
    const QString newPath = BluezMock::devicePath(QStringLiteral("11:22:33:44:55:66"));
    const QVariant newDevice = QVariant::fromValue(QDBusObjectPath(newPath));
    // With these properties, a well-formed announcement would pass the paired A2DP Source check,
    // so each row that corrupts one entry tests only that entry.
    const QVariantMap pairedSource{{QStringLiteral("Paired"), true}, {QStringLiteral("UUIDs"), QStringList{AudioSourceUuid}},
                                   {QStringLiteral("Alias"), QStringLiteral("Intruder")}};
    // Takes the map by value and returns a copy with one entry replaced, so pairedSource itself
    // stays unchanged for later rows.
    const auto with = [](QVariantMap properties, const QString &name, const QVariant &value) {
        properties.insert(name, value);
        return properties;
    };
    const QString interfacesAdded = QStringLiteral("InterfacesAdded");
    const QString propertiesChanged = QStringLiteral("PropertiesChanged");

    // The first InterfacesAdded with a wrong signature logs the warning; the rows of the same kind
    // after it expect nothing logged.
    QTest::newRow("InterfacesAdded oa{sv}")
        << QString() << interfacesAdded << "oa{sv}" << QVariantList{newDevice, QVariantMap{{device, QStringLiteral("x")}}}
        << R"(Ignoring a malformed InterfacesAdded signal: signature "oa{sv}", expected "oa{sa{sv}}")";
    QTest::newRow("InterfacesAdded oa{ss}")
        << QString() << interfacesAdded << "oa{ss}" << QVariantList{newDevice, QVariantMap{{device, QStringLiteral("x")}}}
        << QString();
    QTest::newRow("InterfacesAdded oa{sa{ss}}")
        << QString() << interfacesAdded << "oa{sa{ss}}"
        << QVariantList{newDevice, QVariantMap{{device, QVariantMap{{QStringLiteral("Paired"), QStringLiteral("true")}}}}}
        << QString();
    QTest::newRow("InterfacesAdded without interfaces") << QString() << interfacesAdded << "o" << QVariantList{newDevice}
                                                        << QString();
    // The first malformed PropertiesChanged, so it carries this kind's one warning.
    QTest::newRow("PropertiesChanged sa{ss}as")
        << PhoneAddress << propertiesChanged << "sa{ss}as"
        << QVariantList{device, QVariantMap{{QStringLiteral("Connected"), QStringLiteral("false")}}, QStringList()}
        << R"(Ignoring a malformed PropertiesChanged signal: signature "sa{ss}as", expected "sa{sv}as")";
    // The signature lacks the trailing as, and as the second row of its kind it expects no
    // warning.
    QTest::newRow("PropertiesChanged without invalidated")
        << PhoneAddress << propertiesChanged << "sa{sv}" << QVariantList{device, QVariantMap{{QStringLiteral("Connected"), false}}}
        << QString();
    QTest::newRow("InterfacesRemoved with a string for the path")
        << QString() << QStringLiteral("InterfacesRemoved") << "sas"
        << QVariantList{BluezMock::transportPath(BluezMock::devicePath(PhoneAddress)),
                        QStringList{QStringLiteral("org.bluez.MediaTransport1")}}
        << R"(Ignoring a malformed InterfacesRemoved signal: signature "sas", expected "oas")";
    // The first property of the wrong type logs the warning; the later type rows, UUIDs, Alias,
    // Paired and Connected, expect silence.
    QTest::newRow("Paired as a string")
        << QString() << interfacesAdded << "oa{sa{sv}}"
        << QVariantList{newDevice, QVariantMap{{device, with(pairedSource, QStringLiteral("Paired"), QStringLiteral("true"))}}}
        << R"(Ignoring org.bluez.Device1 properties whose property Paired has type "s", expected "b")";
    QTest::newRow("UUIDs as a string")
        << QString() << interfacesAdded << "oa{sa{sv}}"
        << QVariantList{newDevice, QVariantMap{{device, with(pairedSource, QStringLiteral("UUIDs"), AudioSourceUuid)}}}
        << QString();
    QTest::newRow("Alias as an object path")
        << QString() << interfacesAdded << "oa{sa{sv}}"
        << QVariantList{newDevice, QVariantMap{{device, with(pairedSource, QStringLiteral("Alias"), newDevice)}}}
        << QString();
    QTest::newRow("pairing with Paired as a string")
        << StrangerAddress << propertiesChanged << "sa{sv}as"
        << QVariantList{device, with(pairedSource, QStringLiteral("Paired"), QStringLiteral("true")), QStringList()}
        << QString();
    QTest::newRow("Connected as a string")
        << PhoneAddress << propertiesChanged << "sa{sv}as"
        << QVariantList{device, QVariantMap{{QStringLiteral("Connected"), QStringLiteral("false")}}, QStringList()}
        << QString();
    // Sent as a PropertiesChanged whose first argument is an object path, giving signature
    // oa{sv}as; its kind already logged earlier.
    QTest::newRow("an object path for the interface name")
        << PhoneAddress << propertiesChanged << "oa{sv}as"
        << QVariantList{QStringLiteral("/org/bluez/Device1"), QVariantMap{{QStringLiteral("Connected"), false}}, QStringList()}
        << QString();
}

void TestBluezSinkPlatform::malformedSignalsAreIgnored()
{
    QFETCH(QString, sender);
    QFETCH(QString, member);
    QFETCH(QString, signature);
    QFETCH(QVariantList, args);
    QFETCH(QString, warning);

    // Listening as the application does while a phone streams: a watcher and an open connection.
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    mock.answerProfiles(phone);
    auto watcher = platform->createWatcher(platform->deviceSelector());
    QStringList devices;
    bool completed = false;
    watcher->addAdded([&](SinkDeviceWatcher &, const SinkDeviceInformation &info) { devices << info.name(); });
    watcher->addEnumerationCompleted([&](SinkDeviceWatcher &) { completed = true; });
    watcher->start();
    QTRY_VERIFY(completed);
    const auto connection = createPhoneConnection();
    QVERIFY(open(*connection).result.value_or(SinkAsyncResult::canceled()).ok);
    QTRY_COMPARE(connection->state(), int(SinkConnection::Opened));
    QList<int> states;
    // The observer is added only after the connection is Opened, so an empty list means the signal
    // caused no change.
    connection->addStateChanged([&](SinkConnection &changed) { states << changed.state(); });

    // Only the row that is first of its kind expects a warning; the other rows log nothing.
    if (!warning.isEmpty())
        QTest::ignoreMessage(QtWarningMsg, qPrintable(warning));
    // PropertiesChanged is sent on the Properties interface, and every other member on
    // ObjectManager.
    const QString interface = member == QLatin1String("PropertiesChanged") ? QStringLiteral("org.freedesktop.DBus.Properties")
                                                                            : QStringLiteral("org.freedesktop.DBus.ObjectManager");
    // An empty sender means BlueZ's root object "/"; otherwise the signal comes from that device's
    // path.
    mock.emitSignal(sender.isEmpty() ? QStringLiteral("/") : BluezMock::devicePath(sender), interface, member, signature, args);
    mock.sync();

    // Nothing changed: only the phone was reported, the watcher is still in its completed state,
    // and the connection stays Opened with no state change.
    QCOMPARE(devices, QStringList{QStringLiteral("Alice's Phone")});
    QCOMPARE(watcher->status(), SinkDeviceWatcher::Status::EnumerationCompleted);
    QCOMPARE(connection->state(), int(SinkConnection::Opened));
    QCOMPARE(states, QList<int>());

    // Still listening: a well-formed change goes through.
    mock.pairDevice(StrangerAddress, BluezMock::PhoneClass);
    // A well-formed pairing is still reported, so the malformed signal did not stop the watcher.
    QTRY_COMPARE(devices.size(), 2);
}

// The watcher, the connections and the player read one mirror: it knows org.bluez's owner, holds
// only values of the right type, and has taken in each change before it tells of it.
void TestBluezSinkPlatform::oneMirrorOfBluezPerBus()
{
    // Creating a connection makes the platform list BlueZ's objects, which fills the shared mirror
    // inspected below.
    addDevices();
    const QString phone = BluezMock::devicePath(PhoneAddress);
    const QString device = QStringLiteral("org.bluez.Device1");
    const auto connection = createPhoneConnection();
    QVERIFY(connection);
    // forBus hands out one shared mirror per bus, so a second request for the same bus returns the
    // same pointer.
    const auto objects = BluezObjects::forBus(QDBusConnection::systemBus());
    QVERIFY(objects->isListed()); // the platform's, listed for the connection
    QCOMPARE(BluezObjects::forBus(QDBusConnection::systemBus()), objects);
    // QTRY because the owner may be learned after the listing; it must equal the unique name the
    // bus gives for org.bluez.
    QTRY_COMPARE(objects->serviceOwner(),
                 QDBusConnection::systemBus().interface()->serviceOwner(QStringLiteral("org.bluez")).value());
    QCOMPARE(objects->property(phone, device, QStringLiteral("Alias")).toString(), QStringLiteral("Alice's Phone"));
    QVERIFY(objects->hasInterface(BluezMock::AdapterPath, QStringLiteral("org.bluez.Adapter1")));

    QStringList seen;
    // The handler reads the property back inside the signal; getting the new value there is what
    // shows the change was taken in before the signal fired.
    connect(objects.get(), &BluezObjects::propertiesChanged, this,
            [&](const QString &path, const QString &interface, const QVariantMap &changed) {
                if (path == phone && interface == device && changed.contains(QStringLiteral("Alias")))
                    seen << objects->property(phone, device, QStringLiteral("Alias")).toString();
            });
    mock.updateProperties(phone, device, {{QStringLiteral("Alias"), QStringLiteral("Renamed")}});
    QTRY_COMPARE(seen, QStringList{QStringLiteral("Renamed")});

    // A value of the wrong type is left out, with the rest of its signal.
    mock.emitSignal(phone, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
                    QStringLiteral("sa{sv}as"),
                    {device, QVariantMap{{QStringLiteral("Alias"), QVariant::fromValue(QDBusObjectPath(phone))}},
                     QStringList()});
    mock.sync();
    // seen stays at one, and Alias keeps its last good value, so neither the handler nor the
    // stored property took in the wrong-typed value.
    QCOMPARE(seen.size(), 1);
    QCOMPARE(objects->property(phone, device, QStringLiteral("Alias")).toString(), QStringLiteral("Renamed"));

    // The reset removes the adapter and its devices, and the mirror must drop both paths.
    mock.reset();
    QTRY_VERIFY(!objects->contains(phone));
    QVERIFY(!objects->contains(BluezMock::AdapterPath));
}

// A guiless main: the test runs on a QCoreApplication and uses only its event loop.
QTEST_GUILESS_MAIN(TestBluezSinkPlatform)
#include "tst_bluezsinkplatform.moc"
