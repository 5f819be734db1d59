// The engine's apartment, its connection life cycle and its teardown, against the fake platform.
#include "sinkfixture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>

#include <optional>

// Drives BluetoothA2DPSink through SinkFixture's fake platform and checks three records: the
// receivers' signal entries, the log texts and the ordered list of platform calls. Each test
// scripts the fake first (failures, completions held back with later(), the thread a completion or
// event arrives on), then builds the engine, then acts and compares the records. forget() is
// called before each phase so that later checks see only what that phase produced. The three
// Q_DECLARE_METATYPE lines let these types serve as QTest data columns and be read back by QFETCH.
// The tests cover the apartment, the connection life cycle and teardown, including completions
// that arrive after the engine is gone.
Q_DECLARE_METATYPE(FakeDelivery)
Q_DECLARE_METATYPE(FakeCompletion)
Q_DECLARE_METATYPE(SinkDeviceWatcher::Status)

namespace {
// Two distinct ids. The tests only compare them to see which device a connection was made for, or
// to switch the engine to another device.
const QString DeviceId = QStringLiteral("bluez:/org/bluez/hci0/dev_00_11_22_33_44_55");
const QString OtherDeviceId = QStringLiteral("bluez:/org/bluez/hci0/dev_66_77_88_99_AA_BB");

// Enabled, started and opened; nothing recorded yet.
void bringUp(SinkFixture &f)
{
    QVERIFY(f.sink->enableSink(DeviceId));
    QVERIFY(f.platform->completeStart());
    QVERIFY(f.sink->openConnection());
    QVERIFY(f.platform->completeOpen());
    QTRY_COMPARE(f.signalEntries().size(), 4);
    // Clears the bring-up's own records, so callers compare only what they do next.
    f.forget();
}
} // namespace

// The slots fall into three groups: apartment setup, the connection life cycle (enable, open,
// state reports, take-over, release) and teardown. Each slot with a _data twin runs once per row
// added there.
class TestSinkEngine : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apartment_data();
    void apartment();
    void missingApartmentRefuses();

    void enableAndOpen();
    void openStatus_data();
    void openStatus();
    void asyncFailure_data();
    void asyncFailure();
    void nothingBeforeReturn_data();
    void nothingBeforeReturn();
    void stateChange_data();
    void stateChange();
    void openReportedTwice();
    void creationCompletesLater_data();
    void creationCompletesLater();
    void staleCreationDropped_data();
    void staleCreationDropped();
    void takeConnection_data();
    void takeConnection();
    void openWithoutConnection();
    void enableWhileConnected();
    void stateReportPostedBeforeRelease();
    void releaseWithoutConnection();
    void releaseFailureKeepsConnection();
    void closeCompletesLater_data();
    void closeCompletesLater();

    void teardownWithNothingHeld();
    void teardownOrder_data();
    void teardownOrder();
    void teardownEndsAtFirstError_data();
    void teardownEndsAtFirstError();
    void destroyedWhilePending_data();
    void destroyedWhilePending();
    void destroyedRacingPlatformThreads();
};

void TestSinkEngine::apartment_data()
{
    // Zero means the fake reports no failure. SinkResult::ChangedMode is treated as a third case,
    // distinct from a real failure.
    QTest::addColumn<qint32>("failure"); // 0: initialisation succeeds
    QTest::addColumn<QStringList>("constructionLog");
    QTest::addColumn<bool>("usable");
    QTest::addColumn<bool>("uninitialized");

    QTest::newRow("own apartment") << 0
        << QStringList{"Initializing BluetoothA2DPSink...", "WinRT initialized successfully (STA)"} << true << true;
    // With an existing apartment the engine stays usable, but it must not uninitialize an
    // apartment it did not initialize itself.
    QTest::newRow("changed mode") << SinkResult::ChangedMode
        << QStringList{"Initializing BluetoothA2DPSink...", "COM already initialized, using existing apartment"}
        << true << false;
    // A real failure leaves the engine refusing work, and there is nothing to uninitialize.
    QTest::newRow("failed") << qint32(0x80004005)
        << QStringList{"Initializing BluetoothA2DPSink...",
                       "Failed to initialize WinRT: \"Unspecified error\" HRESULT: \"-7fffbffb\""}
        << false << false;
}

void TestSinkEngine::apartment()
{
    QFETCH(qint32, failure);
    QFETCH(QStringList, constructionLog);
    QFETCH(bool, usable);
    QFETCH(bool, uninitialized);

    SinkFixture f;
    // Apartment failures must be scripted before build(), because the apartment is set up in the
    // engine's constructor.
    if (failure == SinkResult::ChangedMode)
        f.platform->failApartmentWithChangedMode();
    else if (failure != 0)
        f.platform->failApartment(failure, QStringLiteral("Unspecified error"));
    f.build();

    QCOMPARE(f.log.texts(), constructionLog);
    // On a real failure, every construction line after the first one is logged as a warning.
    if (failure != 0 && failure != SinkResult::ChangedMode)
        QCOMPARE(f.log.texts(QtWarningMsg), constructionLog.mid(1));

    QCOMPARE(f.sink->enableSink(DeviceId), usable);
    // Only a usable engine reaches the platform: exactly one creation call, or none at all.
    QCOMPARE(f.platform->count("tryCreateFromIdAsync"), usable ? 1 : 0);

    f.forget();
    f.destroy();
    QCOMPARE(f.platform->count("uninitializeApartment"), uninitialized ? 1 : 0);
    QCOMPARE(f.log.texts().contains("WinRT apartment uninitialized"), uninitialized);
    // Whatever the outcome, the fake's apartment nesting is back to zero once the engine is
    // destroyed.
    QCOMPARE(f.platform->apartmentDepth(), 0);
}

void TestSinkEngine::missingApartmentRefuses()
{
    SinkFixture f;
    // Any real failure code leaves the engine without an apartment; this test only needs that
    // state, not the meaning of the code.
    f.platform->failApartment(qint32(0x80004001), QStringLiteral("Not implemented"));
    f.build();
    f.forget();

    // Refusals are direct: the receivers have run before each call returns.
    f.sink->startDeviceDiscovery();
    // Discovery is refused with the same error text as the calls below. Each refusal adds exactly
    // one entry, which the size checks count.
    QCOMPARE(f.signalEntries(), QStringList{"connectionError(WinRT not initialized; service unavailable)"});
    QVERIFY(!f.sink->enableSink(DeviceId));
    QCOMPARE(f.signalEntries().size(), 2);
    QVERIFY(!f.sink->openConnection());
    QCOMPARE(f.signalEntries().size(), 3);
    QCOMPARE(f.signalEntries().last(), "connectionError(WinRT not initialized; service unavailable)");

    // Stopping and releasing with no apartment emit nothing. processEvents confirms that nothing
    // was posted for later either.
    f.sink->stopDeviceDiscovery();
    f.sink->releaseConnection();
    QCoreApplication::processEvents();
    QCOMPARE(f.signalEntries().size(), 3);
    // No refused call reached the platform or wrote to the log.
    QVERIFY(f.platform->calls().isEmpty());
    QVERIFY(f.log.texts().isEmpty());
}

void TestSinkEngine::enableAndOpen()
{
    SinkFixture f;
    f.build();
    f.forget();

    QSignalSpy enabled(f.sink.get(), &BluetoothA2DPSink::sinkEnabled);
    QVERIFY(f.sink->enableSink(DeviceId));
    // Enabling creates the connection, subscribes to its state changes, and only then starts it.
    // The subscription is in place before any state can be reported.
    QCOMPARE(f.platform->calls(),
             (QStringList{"tryCreateFromIdAsync(" + DeviceId + ")", "connection.addStateChanged", "connection.startAsync"}));
    QCOMPARE(f.platform->connection()->stateChangedHandlers(), 1);
    // The start completes from a worker thread, so enabled.wait() runs the event loop until the
    // result has crossed back to the engine's thread.
    QVERIFY(f.platform->completeStart(FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)));
    QVERIFY(enabled.wait());
    QCOMPARE(f.signalEntries(), (QStringList{"sinkEnabled", "stateChanged(Sink Enabled - Ready to Connect)"}));

    QSignalSpy opened(f.sink.get(), &BluetoothA2DPSink::connectionOpened);
    QVERIFY(f.sink->openConnection());
    QVERIFY(f.platform->completeOpen(FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)));
    QVERIFY(opened.wait());
    // mid(2) skips the two enable entries that are still recorded.
    QCOMPARE(f.signalEntries().mid(2), (QStringList{"connectionOpened", "stateChanged(Connected - Audio Streaming)"}));

    // The complete log of one successful enable and open, in order.
    QCOMPARE(f.log.texts(), (QStringList{
        "Enabling A2DP sink for device: \"" + DeviceId + "\"",
        "Creating AudioPlaybackConnection...",
        "AudioPlaybackConnection created successfully",
        "Starting AudioPlaybackConnection...",
        "AudioPlaybackConnection started successfully",
        "Requesting to open connection...",
        "Opening audio connection...",
        "Audio connection opened successfully",
    }));

    f.forget();
    // Release runs synchronously: the signals, the calls and the log are all complete when it
    // returns.
    f.sink->releaseConnection();
    QCOMPARE(f.signalEntries(), (QStringList{"connectionClosed", "stateChanged(Disconnected)"}));
    // The handler is removed before the state is read and the close is issued. Otherwise the close
    // could be reported again through the handler.
    QCOMPARE(f.platform->calls(), (QStringList{"connection.removeStateChanged", "connection.state", "connection.closeAsync"}));
    QCOMPARE(f.log.texts(), (QStringList{"Releasing A2DP connection...", "Connection released successfully"}));
}

void TestSinkEngine::openStatus_data()
{
    QTest::addColumn<FakeCompletion>("how");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<QStringList>("expectedWarnings");

    // Status 0 is the only success row. The other status values reach the engine as a completed
    // open whose result refuses the connection.
    QTest::newRow("0 success") << FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)
                               << QStringList{"connectionOpened", "stateChanged(Connected - Audio Streaming)"}
                               << QStringList{};
    // The failure's kind says what it means for the user; the platform's reason goes along for
    // receivers that log it. The error text stays the same.
    const auto refused = [](int status, const QString &text, const QString &reason, qint32 code, const QString &kind) {
        const QString error = "Failed to open connection: " + text;
        QStringList said;
        if (!kind.isEmpty())
            said << kind;
        if (!reason.isEmpty())
            said << "reason " + reason;
        // The row name joins status, text, reason and kind, so rows that differ only in reason or
        // kind still get distinct names.
        QTest::addRow("%d %s %s %s", status, qPrintable(text), qPrintable(reason), qPrintable(kind))
            << FakeCompletion::refused(status, reason, code, FakeDelivery::WorkerThread)
            << QStringList{"connectionError(" + (said.isEmpty() ? error : error + "; " + said.join(", ")) + ")"}
            << QStringList{'"' + error + '"'};
    };
    // Both status 1 rows with a zero code get the kind "out of reach", with or without a reason.
    refused(1, "Request timed out", {}, 0, "out of reach");
    refused(1, "Request timed out", "br-connection-page-timeout", 0, "out of reach");
    // The platform itself did not answer: nothing is known of the phone.
    refused(1, "Request timed out", {}, SinkResult::Timeout, {});
    refused(2, "Denied by system", {}, 0, "refused");
    refused(2, "Denied by system", "br-connection-adapter-not-powered", SinkResult::NotReady, "adapter off");
    // An unknown failure gets no kind unless a code such as SinkResult::Busy supplies one.
    refused(3, "Unknown failure", {}, 0, {});
    refused(3, "Unknown failure", "br-connection-busy", SinkResult::Busy, "under way");
    // A status outside the listed ones is still reported as a refusal, with no kind.
    refused(7, "Unknown status", {}, 0, {});
}

void TestSinkEngine::openStatus()
{
    QFETCH(FakeCompletion, how);
    QFETCH(QStringList, expectedSignals);
    QFETCH(QStringList, expectedWarnings);

    SinkFixture f;
    f.build();
    QVERIFY(f.sink->enableSink(DeviceId));
    QVERIFY(f.platform->completeStart());
    // Waits for the two enable entries, because the start completion arrives through the event
    // loop.
    QTRY_COMPARE(f.signalEntries().size(), 2);
    f.forget();

    QVERIFY(f.sink->openConnection());
    QVERIFY(f.platform->completeOpen(how));
    QTRY_COMPARE(f.signalEntries(), expectedSignals);
    QCOMPARE(f.log.texts(QtWarningMsg), expectedWarnings);

    // A refused open keeps the connection, so the user may try again.
    f.forget();
    QVERIFY(f.sink->openConnection());
    // forget() cleared the earlier call, so this count of one means the retry issued a fresh
    // openAsync.
    QCOMPARE(f.platform->count("connection.openAsync"), 1);
}

void TestSinkEngine::asyncFailure_data()
{
    // Selects which step fails. When opening is false, the connection is not enabled beforehand
    // and enableSink itself is the call under test.
    QTest::addColumn<bool>("opening"); // false: the start step fails
    // When set, the fake fails this platform call at once instead of completing it later.
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<FakeCompletion>("how");
    QTest::addColumn<QString>("expectedError");
    QTest::addColumn<QString>("expectedWarning");
    QTest::addColumn<QString>("expectedKind");

    const QString canceledText = QStringLiteral("The operation was canceled by the user.");
    const QString busy = QStringLiteral("Device or resource busy");

    // A cancel carries no kind; only the canceled text is reported.
    QTest::newRow("start canceled")
        << false << QString() << FakeCompletion::canceled(FakeDelivery::WorkerThread) << canceledText
        << "Error enabling sink: \"" + canceledText + '"' << QString();
    QTest::newRow("start failed")
        << false << QString() << FakeCompletion::failed(qint32(0x800700AA), busy) << busy
        << "Error enabling sink: \"" + busy + '"' << QStringLiteral("under way");
    // A failure raised synchronously by startAsync or by the subscription is reported the same way
    // as one that completes later. The text and the "under way" kind are both the same.
    QTest::newRow("startAsync throws")
        << false << "connection.startAsync" << FakeCompletion() << busy << "Error enabling sink: \"" + busy + '"' << QStringLiteral("under way");
    QTest::newRow("subscription throws")
        << false << "connection.addStateChanged" << FakeCompletion() << busy << "Error enabling sink: \"" + busy + '"' << QStringLiteral("under way");
    // Here the open's cancel is delivered without naming a worker thread, unlike the start's
    // cancel above.
    QTest::newRow("open canceled")
        << true << QString() << FakeCompletion::canceled() << canceledText
        << "Error opening connection: \"" + canceledText + '"' << QString();
    QTest::newRow("open failed")
        << true << QString() << FakeCompletion::failed(qint32(0x800700AA), busy, FakeDelivery::WorkerThread) << busy
        << "Error opening connection: \"" + busy + '"' << QStringLiteral("under way");
    QTest::newRow("openAsync throws")
        << true << "connection.openAsync" << FakeCompletion() << busy << "Error opening connection: \"" + busy + '"' << QStringLiteral("under way");
}

void TestSinkEngine::asyncFailure()
{
    QFETCH(bool, opening);
    QFETCH(QString, failingCall);
    QFETCH(FakeCompletion, how);
    QFETCH(QString, expectedError);
    QFETCH(QString, expectedWarning);
    QFETCH(QString, expectedKind);

    SinkFixture f;
    f.build();
    if (opening) {
        QVERIFY(f.sink->enableSink(DeviceId));
        QVERIFY(f.platform->completeStart());
        QTRY_COMPARE(f.signalEntries().size(), 2);
        f.forget();
    }
    // The failure code is fixed; the error text given here is the one the fake reports back.
    if (!failingCall.isEmpty())
        f.platform->failCall(failingCall, qint32(0x800700AA), expectedError);

    // The engine accepts the request even when the platform call fails at once. The failure is
    // reported afterwards.
    QVERIFY(opening ? f.sink->openConnection() : f.sink->enableSink(DeviceId));
    if (failingCall.isEmpty())
        QVERIFY(opening ? f.platform->completeOpen(how) : f.platform->completeStart(how));
    // Nothing is emitted before the call returns, not even for a call that failed synchronously.
    QVERIFY(f.signalEntries().isEmpty());
    // A platform already busy with the connection is no failure of the attempt.
    const QString said = expectedKind.isEmpty() ? expectedError : expectedError + "; " + expectedKind;
    QTRY_COMPARE(f.signalEntries(), QStringList{"connectionError(" + said + ")"});
    QCOMPARE(f.log.texts(QtWarningMsg), QStringList{expectedWarning});

    // The connection stays held either way: opening can be asked for (again).
    f.platform->clearFailures();
    QVERIFY(f.sink->openConnection());
}

void TestSinkEngine::nothingBeforeReturn_data()
{
    QTest::addColumn<FakeCompletion>("how");
    QTest::addColumn<QStringList>("afterEnable");
    QTest::addColumn<QStringList>("afterOpen");

    const QStringList enabled{"sinkEnabled", "stateChanged(Sink Enabled - Ready to Connect)"};
    const QStringList opened{"connectionOpened", "stateChanged(Connected - Audio Streaming)"};
    // Completions set up front fire as soon as the engine issues the call, on the calling thread
    // or on a worker.
    QTest::newRow("at once, calling thread") << FakeCompletion::succeeded() << enabled << opened;
    QTest::newRow("at once, worker thread")
        << FakeCompletion::succeeded(0, FakeDelivery::WorkerThread) << enabled << opened;
    QTest::newRow("canceled at once")
        << FakeCompletion::canceled()
        << QStringList{"connectionError(The operation was canceled by the user.)"}
        << QStringList{"connectionError(The operation was canceled by the user.)"};
    // The start succeeds, but the open's success result carries DeniedBySystem, so only the open
    // step fails.
    QTest::newRow("refused at once")
        << FakeCompletion::succeeded(SinkConnection::DeniedBySystem) << enabled
        << QStringList{"connectionError(Failed to open connection: Denied by system; refused)"};
}

void TestSinkEngine::nothingBeforeReturn()
{
    QFETCH(FakeCompletion, how);
    QFETCH(QStringList, afterEnable);
    QFETCH(QStringList, afterOpen);

    SinkFixture f;
    // The same completion is used for both start and open, so one row covers both steps.
    f.platform->setStartCompletion(how);
    f.platform->setOpenCompletion(how);
    f.build();

    QVERIFY(f.sink->enableSink(DeviceId));
    // Even a completion delivered on the calling thread during enableSink produces no entry until
    // the event loop runs.
    QVERIFY(f.signalEntries().isEmpty());
    QTRY_COMPARE(f.signalEntries(), afterEnable);
    f.forget();

    QVERIFY(f.sink->openConnection());
    QVERIFY(f.signalEntries().isEmpty());
    QTRY_COMPARE(f.signalEntries(), afterOpen);
}

void TestSinkEngine::stateChange_data()
{
    QTest::addColumn<int>("state");
    QTest::addColumn<bool>("linkLost");
    QTest::addColumn<FakeDelivery>("delivery");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<QString>("expectedLog");

    // Each state row yields two test rows: the event raised on the engine's thread and the event
    // raised on a worker thread.
    const struct
    {
        int state;
        bool linkLost;
        QStringList signalEntries;
        QString text;
    } states[] = {
        {SinkConnection::Closed, false, {"connectionClosed(stream ended)", "stateChanged(Closed)"}, "Closed"},
        {SinkConnection::Closed, true, {"connectionClosed(link lost)", "stateChanged(Closed)"}, "Closed"},
        {SinkConnection::Opened, false, {"connectionOpened", "stateChanged(Opened)"}, "Opened"},
        {5, false, {"stateChanged(Unknown)"}, "Unknown"},
    };
    for (const auto &row : states) {
        const char *lost = row.linkLost ? ", link lost" : "";
        // For example, "Closed, link lost, worker thread".
        QTest::addRow("%s%s, engine thread", qPrintable(row.text), lost)
            << row.state << row.linkLost << FakeDelivery::CallingThread << row.signalEntries
            << "Connection state changed: \"" + row.text + '"';
        QTest::addRow("%s%s, worker thread", qPrintable(row.text), lost)
            << row.state << row.linkLost << FakeDelivery::WorkerThread << row.signalEntries
            << "Connection state changed: \"" + row.text + '"';
    }
}

void TestSinkEngine::stateChange()
{
    QFETCH(int, state);
    QFETCH(bool, linkLost);
    QFETCH(FakeDelivery, delivery);
    QFETCH(QStringList, expectedSignals);
    QFETCH(QString, expectedLog);

    SinkFixture f;
    f.build();
    // Only the enable is needed. The start is never completed, yet state events from the
    // connection are already handled.
    QVERIFY(f.sink->enableSink(DeviceId));
    f.forget();

    // raiseClosed sends a close carrying a reason; the state argument is not used in that case.
    if (linkLost)
        f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, delivery);
    else
        f.platform->connection()->raiseStateChanged(state, delivery);
    QVERIFY(f.signalEntries().isEmpty()); // handed over, never emitted where it was raised
    QTRY_COMPARE(f.signalEntries(), expectedSignals);
    // The log holds only the state-change line, since enable's lines were cleared by forget().
    QCOMPARE(f.log.texts(), QStringList{expectedLog});

    // A reported close leaves the connection held.
    QVERIFY(f.sink->openConnection());
}

// The open result and the platform's own state change both say "open"; receivers hear it once
// per open, and again after a close.
void TestSinkEngine::openReportedTwice()
{
    SinkFixture f;
    // Every platform call completes on its own from a worker thread, so enable and open need no
    // completeStart or completeOpen.
    f.platform->setAutoComplete(FakeDelivery::WorkerThread);
    // The fake's open also raises an Opened state change, so both paths announce the open.
    f.platform->setOpenRaisesStateChange(true);
    f.build();
    QVERIFY(f.sink->enableSink(DeviceId));
    QTRY_COMPARE(f.signalEntries().size(), 2);
    f.forget();

    QVERIFY(f.sink->openConnection());
    // Three entries, not four: connectionOpened appears once even though two reports say the
    // connection is open. The engine's own stateChanged comes last.
    QTRY_COMPARE(f.signalEntries().size(), 3);
    QCOMPARE(f.signalEntries(), (QStringList{"connectionOpened", "stateChanged(Opened)",
                                             "stateChanged(Connected - Audio Streaming)"}));

    f.forget();
    auto connection = f.platform->connection();
    // After a reported close, the next Opened report emits connectionOpened again.
    connection->raiseStateChanged(SinkConnection::Closed, FakeDelivery::WorkerThread);
    connection->raiseStateChanged(SinkConnection::Opened, FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.signalEntries().size(), 4);
    QCOMPARE(f.signalEntries(),
             (QStringList{"connectionClosed(stream ended)", "stateChanged(Closed)", "connectionOpened", "stateChanged(Opened)"}));
}

void TestSinkEngine::creationCompletesLater_data()
{
    QTest::addColumn<bool>("refused");
    QTest::addColumn<FakeCompletion>("how");
    QTest::addColumn<QStringList>("expectedSignals");
    QTest::addColumn<QStringList>("expectedWarnings");

    // Any error text works here; it is passed through unchanged as the connectionError text and
    // inside the warning.
    const QString noAnswer =
        QStringLiteral("Could not list BlueZ's devices: no answer in time (org.freedesktop.DBus.Error.NoReply).");
    QTest::newRow("made") << false << FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)
                          << QStringList{"sinkEnabled", "stateChanged(Sink Enabled - Ready to Connect)"}
                          << QStringList{};
    // A device the platform refuses yields no connection. That is reported as an error with the
    // "not listed" kind and no warning.
    QTest::newRow("nothing made") << true << FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)
                                  << QStringList{"connectionError(Failed to create AudioPlaybackConnection; not listed)"}
                                  << QStringList{};
    // A failed creation, unlike a refused device, is also logged as a warning.
    QTest::newRow("failed") << false << FakeCompletion::failed(qint32(0x800705B4), noAnswer)
                            << QStringList{"connectionError(" + noAnswer + ")"}
                            << QStringList{"Error enabling sink: \"" + noAnswer + '"'};
}

// The platform may take its time to make the connection: enableSink returns at once, and the
// enable goes on, in its usual order, once it is made.
void TestSinkEngine::creationCompletesLater()
{
    QFETCH(bool, refused);
    QFETCH(FakeCompletion, how);
    QFETCH(QStringList, expectedSignals);
    QFETCH(QStringList, expectedWarnings);

    SinkFixture f;
    // Creation is held back until completeCreate. The start is set to succeed at once, so enabling
    // finishes as soon as creation does.
    f.platform->setCreateCompletion(FakeCompletion::later());
    f.platform->setStartCompletion(FakeCompletion::succeeded());
    if (refused)
        f.platform->refuseDevice(DeviceId);
    f.build();
    f.forget();

    QVERIFY(f.sink->enableSink(DeviceId));
    // Only the creation call has happened yet. Subscribing and starting wait for the connection to
    // exist.
    QCOMPARE(f.platform->calls(), QStringList{"tryCreateFromIdAsync(" + DeviceId + ")"});
    QCOMPARE(f.log.texts(), (QStringList{"Enabling A2DP sink for device: \"" + DeviceId + '"',
                                         "Creating AudioPlaybackConnection..."}));
    QCOMPARE(f.platform->pendingCreates(), 1);
    // Spinning the event loop once shows that nothing was posted while creation is pending.
    QTest::qWait(0);
    QVERIFY(f.signalEntries().isEmpty());

    QVERIFY(f.platform->completeCreate(how));
    QTRY_COMPARE(f.signalEntries(), expectedSignals);
    QCOMPARE(f.log.texts(QtWarningMsg), expectedWarnings);
    // Only on success does the enable go on to start, subscribing to state changes exactly once.
    if (expectedSignals.constFirst() == QLatin1String("sinkEnabled")) {
        QCOMPARE(f.log.texts().mid(2), (QStringList{"AudioPlaybackConnection created successfully",
                                                    "Starting AudioPlaybackConnection...",
                                                    "AudioPlaybackConnection started successfully"}));
        QCOMPARE(f.platform->connection()->stateChangedHandlers(), 1);
    }
}

void TestSinkEngine::staleCreationDropped_data()
{
    // "take" follows a stream the fake reports open for DeviceId.
    QTest::addColumn<QString>("first");     // "enable" or "take"
    QTest::addColumn<QString>("overtaker"); // "release", "enable", "take" or "teardown"

    // Eight rows, each combining a first request with something that overtakes it.
    for (const char *first : {"enable", "take"}) {
        for (const char *overtaker : {"release", "enable", "take", "teardown"})
            QTest::addRow("%s, then %s", first, overtaker) << QString::fromLatin1(first) << QString::fromLatin1(overtaker);
    }
}

// A connection made for a request the user has moved on from (Disconnect, another device,
// exit) is not taken up: it is closed, as a held one would have been, and reports nothing.
void TestSinkEngine::staleCreationDropped()
{
    QFETCH(QString, first);
    QFETCH(QString, overtaker);

    SinkFixture f;
    f.platform->setCreateCompletion(FakeCompletion::later());
    // Marks DeviceId's stream as open, so a "take" of it can be followed.
    f.platform->setStreamOpen(DeviceId);
    f.build();
    int takes = 0;
    // Starts either kind of request. A take's outcome callback only counts calls, so any call for
    // the stale request shows up in takes.
    const auto begin = [&](const QString &how, const QString &id) {
        return how == QLatin1String("enable") ? f.sink->enableSink(id)
                                              : f.sink->takeConnection(id, [&takes](bool) { ++takes; });
    };
    QVERIFY(begin(first, DeviceId));
    // The overtaker runs while the first creation is still pending. Release and teardown leave
    // nothing new pending; enable and take start a creation for OtherDeviceId.
    if (overtaker == QLatin1String("release"))
        f.sink->releaseConnection();
    else if (overtaker == QLatin1String("teardown"))
        f.destroy();
    else
        QVERIFY(begin(overtaker, OtherDeviceId));
    f.forget();

    // This completes the earlier, stale creation, as the device id check below shows.
    QVERIFY(f.platform->completeCreate(FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)));
    // The stale connection is closed the same way a held one is released: its state is read, then
    // closeAsync is called. There is no subscription, even after teardown.
    QTRY_COMPARE(f.platform->calls(), (QStringList{"connection.state", "connection.closeAsync"}));
    const auto stale = f.platform->connections().constFirst();
    QCOMPARE(stale->deviceId(), DeviceId);
    QCOMPARE(stale->stateChangedHandlers(), 0);
    QTest::qWait(0);
    QVERIFY(f.signalEntries().isEmpty());
    QVERIFY(f.log.texts(QtWarningMsg).isEmpty());
    // The stale take's callback is never run.
    QCOMPARE(takes, 0);

    // The newer request goes on as usual.
    if (f.platform->pendingCreates() == 1) {
        QVERIFY(f.platform->completeCreate());
        QCOMPARE(f.platform->connection()->deviceId(), OtherDeviceId);
        QCOMPARE(f.platform->connection()->stateChangedHandlers(), 1);
        // The callback counts any outcome. Only the overtaking take's own callback adds one.
        QCOMPARE(takes, overtaker == QLatin1String("take") ? 1 : 0);
    }
}

void TestSinkEngine::takeConnection_data()
{
    QTest::addColumn<bool>("streamOpen");
    QTest::addColumn<bool>("refused");
    // When set to later(), the test completes creation from a worker thread; otherwise creation
    // completes during takeConnection.
    QTest::addColumn<FakeCompletion>("creation"); // Later: completed by the test, from a worker thread
    QTest::addColumn<QStringList>("expectedSignals");

    const QStringList opened{"connectionOpened", "stateChanged(Opened)"};
    QTest::newRow("stream open") << true << false << FakeCompletion::succeeded() << opened;
    QTest::newRow("stream open, made later") << true << false << FakeCompletion::later() << opened;
    QTest::newRow("stream closed meanwhile") << false << false << FakeCompletion::succeeded()
                                             << QStringList{"connectionClosed(stream ended)", "stateChanged(Closed)"};
    // A refused device yields no connection to follow, so no signals are expected.
    QTest::newRow("nothing to follow") << true << true << FakeCompletion::succeeded() << QStringList{};
    QTest::newRow("nothing to follow, later") << true << true << FakeCompletion::later() << QStringList{};
}

// A stream the phone opened is followed like one the engine opened, without starting or
// opening anything; the connection it replaces goes without a report.
void TestSinkEngine::takeConnection()
{
    QFETCH(bool, streamOpen);
    QFETCH(bool, refused);
    QFETCH(FakeCompletion, creation);
    QFETCH(QStringList, expectedSignals);

    SinkFixture f;
    f.build();
    // Gives the engine a connection for another device, which the take must replace.
    QVERIFY(f.sink->enableSink(OtherDeviceId));
    f.platform->setStreamOpen(DeviceId, streamOpen);
    f.platform->setCreateCompletion(creation);
    if (refused)
        f.platform->refuseDevice(DeviceId);
    const auto replaced = f.platform->connection();
    f.forget();

    std::optional<bool> taken;
    QVERIFY(f.sink->takeConnection(DeviceId, [&taken](bool outcome) { taken = outcome; }));
    // The replaced connection is unsubscribed before takeConnection returns, even while the new
    // creation is pending.
    QCOMPARE(replaced->stateChangedHandlers(), 0);
    if (creation.kind == FakeCompletion::Later) {
        // A pending creation leaves the outcome unset until it completes.
        QVERIFY(!taken);
        QVERIFY(f.platform->completeCreate(FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)));
        QTRY_VERIFY(taken);
    } else {
        // With creation completed at once, the outcome is read below without waiting, but signals
        // still wait for the event loop.
        QVERIFY(f.signalEntries().isEmpty());
    }
    QCOMPARE(*taken, !refused);
    if (refused) {
        // A refused take logs a warning and emits nothing, not even for the connection it
        // replaced.
        QCOMPARE(f.log.texts(QtWarningMsg), QStringList{"Cannot follow the connection of device: \"" + DeviceId + '"'});
        QTest::qWait(0);
        QVERIFY(f.signalEntries().isEmpty());
        return;
    }
    QTRY_COMPARE(f.signalEntries(), expectedSignals);
    // Following a stream issues neither a start nor an open.
    QCOMPARE(f.platform->count("connection.startAsync") + f.platform->count("connection.openAsync"), 0);

    // Followed from then on, and released like any other.
    f.forget();
    f.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost, FakeDelivery::WorkerThread);
    QTRY_COMPARE(f.signalEntries(), (QStringList{"connectionClosed(link lost)", "stateChanged(Closed)"}));
    // The release reads the state before closing. In teardownOrder a Closed state is not followed
    // by closeAsync, so Opened is set here to make the release close it.
    f.platform->connection()->setState(SinkConnection::Opened);
    f.forget();
    f.sink->releaseConnection();
    QCOMPARE(f.platform->count("connection.closeAsync"), 1);
    QCOMPARE(f.signalEntries(), (QStringList{"connectionClosed", "stateChanged(Disconnected)"}));
}

void TestSinkEngine::openWithoutConnection()
{
    SinkFixture f;
    // Refusing the device only affects creation. enableSink still accepts the id below.
    f.platform->refuseDevice(DeviceId);
    f.build();

    const QString notEnabled =
        QStringLiteral("connectionError(Sink not enabled - call enableSink() first; not enabled)");
    // Before any enable, open is refused directly, with the "not enabled" kind.
    QVERIFY(!f.sink->openConnection());
    QCOMPARE(f.signalEntries(), QStringList{notEnabled});
    f.forget();

    // An id the platform cannot connect to is still accepted; the refusal follows.
    QVERIFY(f.sink->enableSink(DeviceId));
    QVERIFY(f.signalEntries().isEmpty());
    QTRY_COMPARE(f.signalEntries(), QStringList{"connectionError(Failed to create AudioPlaybackConnection; not listed)"});
    QVERIFY(f.log.texts(QtWarningMsg).isEmpty());

    // After a refused creation there is still no connection, so open is refused the same way and
    // no openAsync is issued.
    QVERIFY(!f.sink->openConnection());
    QCOMPARE(f.signalEntries().last(), notEnabled);
    QCOMPARE(f.platform->count("connection.openAsync"), 0);
}

void TestSinkEngine::enableWhileConnected()
{
    SinkFixture f;
    f.build();
    bringUp(f);
    const auto first = f.platform->connection();

    // Enabling another device first releases the current connection synchronously, with the usual
    // release signals and calls, then creates and starts the new one.
    QVERIFY(f.sink->enableSink(OtherDeviceId));
    QCOMPARE(f.signalEntries(), (QStringList{"connectionClosed", "stateChanged(Disconnected)"}));
    QCOMPARE(f.platform->calls(), (QStringList{"connection.removeStateChanged", "connection.state",
                                               "connection.closeAsync", "tryCreateFromIdAsync(" + OtherDeviceId + ")",
                                               "connection.addStateChanged", "connection.startAsync"}));
    QCOMPARE(first->stateChangedHandlers(), 0);
    // The old connection is left unsubscribed and closed.
    QCOMPARE(first->state(), int(SinkConnection::Closed));

    QVERIFY(f.platform->completeStart());
    // The two release entries stay recorded, so the new enable's entries are the third and fourth.
    QTRY_COMPARE(f.signalEntries().size(), 4);
    QCOMPARE(f.signalEntries().mid(2), (QStringList{"sinkEnabled", "stateChanged(Sink Enabled - Ready to Connect)"}));
}

void TestSinkEngine::stateReportPostedBeforeRelease()
{
    SinkFixture f;
    f.build();
    bringUp(f);

    // Raised and handed over, but not delivered yet when the release runs.
    f.platform->connection()->raiseStateChanged(SinkConnection::Opened, FakeDelivery::WorkerThread);
    f.sink->releaseConnection();
    QCOMPARE(f.signalEntries(), (QStringList{"connectionClosed", "stateChanged(Disconnected)"}));

    // The queued report is still delivered after the release, so Opened entries follow the
    // release's own Closed ones.
    QTRY_COMPARE(f.signalEntries().size(), 4);
    QCOMPARE(f.signalEntries().mid(2), (QStringList{"connectionOpened", "stateChanged(Opened)"}));
    // The release's own close reported nothing: the handler was gone first.
    QCOMPARE(f.log.texts().filter("Connection state changed:"), QStringList{"Connection state changed: \"Opened\""});
}

// A second release, after the connection has gone, reaches neither the platform nor the log and
// emits nothing.
void TestSinkEngine::releaseWithoutConnection()
{
    SinkFixture f;
    f.build();
    bringUp(f);
    f.sink->releaseConnection();
    f.forget();

    f.sink->releaseConnection();
    QCoreApplication::processEvents();
    QVERIFY(f.signalEntries().isEmpty());
    QVERIFY(f.log.texts().isEmpty());
    QVERIFY(f.platform->calls().isEmpty());
}

void TestSinkEngine::releaseFailureKeepsConnection()
{
    SinkFixture f;
    f.build();
    bringUp(f);
    // Only closeAsync fails; the second release below succeeds with the same setup.
    f.platform->failCall("connection.closeAsync", qint32(0x80070005), "Access is denied.", 1);

    f.sink->releaseConnection();
    // A failed close emits no close signals and only logs a warning.
    QVERIFY(f.signalEntries().isEmpty());
    QCOMPARE(f.log.texts(QtWarningMsg), QStringList{"Error releasing connection: \"Access is denied.\""});

    // Still held, and no longer subscribed: the next release closes it and reports.
    QVERIFY(f.sink->openConnection());
    f.forget();
    f.sink->releaseConnection();
    // The first release already removed the handler, so the second release only reads the state
    // and closes.
    QCOMPARE(f.platform->calls(), (QStringList{"connection.state", "connection.closeAsync"}));
    QCOMPARE(f.signalEntries(), (QStringList{"connectionClosed", "stateChanged(Disconnected)"}));
}

void TestSinkEngine::closeCompletesLater_data()
{
    QTest::addColumn<bool>("teardown");
    QTest::addColumn<FakeCompletion>("how");
    QTest::addColumn<QStringList>("expectedWarnings");

    // The same refusal is logged with a different prefix depending on the path: release or
    // teardown.
    const auto refused = FakeCompletion::failed(qint32(0x80070005), "Access is denied.", FakeDelivery::WorkerThread);
    QTest::newRow("release, closed") << false << FakeCompletion::succeeded(0, FakeDelivery::WorkerThread)
                                     << QStringList{};
    QTest::newRow("release, refused") << false << refused
                                      << QStringList{"Error releasing connection: \"Access is denied.\""};
    QTest::newRow("teardown, refused") << true << refused
                                       << QStringList{"Error during cleanup: \"Access is denied.\""};
}

// The connection is reported gone as soon as it is let go, however long the platform takes to
// close it; a refusal that comes later is logged, and touches no engine that is gone by then.
void TestSinkEngine::closeCompletesLater()
{
    QFETCH(bool, teardown);
    QFETCH(FakeCompletion, how);
    QFETCH(QStringList, expectedWarnings);

    SinkFixture f;
    // Each close stays pending until completeClose, so the results below are taken while the
    // platform is still closing.
    f.platform->setCloseCompletion(FakeCompletion::later());
    f.build();
    bringUp(f);
    const auto closing = f.platform->connection();

    if (teardown) {
        f.destroy();
        // Teardown logs only the apartment line; the pending close does not hold it up.
        QCOMPARE(f.log.texts(), QStringList{"WinRT apartment uninitialized"});
    } else {
        f.sink->releaseConnection();
        // Release reports the connection closed at once, before the platform's close completes.
        QCOMPARE(f.signalEntries(), (QStringList{"connectionClosed", "stateChanged(Disconnected)"}));
        QCOMPARE(f.log.texts(), (QStringList{"Releasing A2DP connection...", "Connection released successfully"}));
    }
    QCOMPARE(closing->pendingCloses(), 1);
    f.forget();

    // A late result emits nothing. A refusal is only logged, even after teardown, and no handler
    // fails.
    QVERIFY(closing->completeClose(how));
    QCoreApplication::processEvents();
    QCOMPARE(f.log.texts(QtWarningMsg), expectedWarnings);
    QVERIFY(f.signalEntries().isEmpty());
    QCOMPARE(f.platform->handlerFailures(), 0);
}

void TestSinkEngine::teardownWithNothingHeld()
{
    SinkFixture f;
    f.build();
    f.forget();
    f.destroy();
    // With no watcher and no connection, teardown only uninitializes the apartment.
    QCOMPARE(f.platform->calls(), QStringList{"uninitializeApartment"});
    QCOMPARE(f.log.texts(), QStringList{"WinRT apartment uninitialized"});
}

void TestSinkEngine::teardownOrder_data()
{
    QTest::addColumn<SinkDeviceWatcher::Status>("watcherStatus");
    QTest::addColumn<int>("connectionState");
    QTest::addColumn<QStringList>("expectedCalls");

    // Teardown removes all four watcher subscriptions before reading the watcher's status.
    const QStringList unsubscribe{"watcher.removeAdded", "watcher.removeEnumerationCompleted",
                                  "watcher.removeStreamOpened", "watcher.removeAdapterChanged"};
    const QStringList connectionEnd{"connection.removeStateChanged", "connection.state"};
    // A started watcher is read once and stopped. An opened connection is closed before the
    // apartment goes.
    QTest::newRow("started, opened")
        << SinkDeviceWatcher::Status::Started << int(SinkConnection::Opened)
        << unsubscribe + QStringList{"watcher.status", "watcher.stop"} + connectionEnd
               + QStringList{"connection.closeAsync", "uninitializeApartment"};
    // An enumerated watcher has its status read twice before it is stopped. A closed connection is
    // not closed again.
    QTest::newRow("enumerated, closed")
        << SinkDeviceWatcher::Status::EnumerationCompleted << int(SinkConnection::Closed)
        << unsubscribe + QStringList{"watcher.status", "watcher.status", "watcher.stop"} + connectionEnd
               + QStringList{"uninitializeApartment"};
    // A stopped watcher has its status read twice and is not stopped again.
    QTest::newRow("stopped, closed")
        << SinkDeviceWatcher::Status::Stopped << int(SinkConnection::Closed)
        << unsubscribe + QStringList{"watcher.status", "watcher.status"} + connectionEnd
               + QStringList{"uninitializeApartment"};
}

void TestSinkEngine::teardownOrder()
{
    QFETCH(SinkDeviceWatcher::Status, watcherStatus);
    QFETCH(int, connectionState);
    QFETCH(QStringList, expectedCalls);

    SinkFixture f;
    f.build();
    f.sink->startDeviceDiscovery();
    QVERIFY(f.sink->enableSink(DeviceId));
    // Forced states decide which teardown steps run. The start was never completed, so the
    // connection still counts as held.
    f.platform->watcher()->setStatus(watcherStatus);
    f.platform->connection()->setState(connectionState);
    QCoreApplication::processEvents();
    f.forget();

    // Teardown must emit neither stateChanged nor connectionClosed.
    QSignalSpy anyState(f.sink.get(), &BluetoothA2DPSink::stateChanged);
    QSignalSpy anyClose(f.sink.get(), &BluetoothA2DPSink::connectionClosed);
    f.destroy();
    QCOMPARE(f.platform->calls(), expectedCalls);
    QCOMPARE(anyState.count() + anyClose.count(), 0);
    QVERIFY(f.log.texts(QtWarningMsg).isEmpty());
    const auto watcher = f.platform->watcher();
    // Every watcher and connection subscription is gone afterwards.
    QCOMPARE(watcher->addedHandlers() + watcher->enumerationCompletedHandlers() + watcher->streamOpenedHandlers()
                 + watcher->adapterChangedHandlers(),
             0);
    QCOMPARE(f.platform->connection()->stateChangedHandlers(), 0);
    QCOMPARE(f.platform->apartmentDepth(), 0);
}

void TestSinkEngine::teardownEndsAtFirstError_data()
{
    QTest::addColumn<QString>("failingCall");
    QTest::addColumn<QStringList>("expectedCalls");

    // The full teardown sequence when discovery is running and a connection is open.
    const QStringList all{"watcher.removeAdded", "watcher.removeEnumerationCompleted",
                          "watcher.removeStreamOpened", "watcher.removeAdapterChanged", "watcher.status",
                          "watcher.stop", "connection.removeStateChanged", "connection.state",
                          "connection.closeAsync", "uninitializeApartment"};
    // Each row fails one call and expects the calls up to and including it. For example, failing
    // "watcher.stop" expects the first six calls, with no connection steps and no
    // uninitializeApartment.
    for (int i = 0; i < all.size(); ++i)
        QTest::newRow(qPrintable(all.at(i))) << all.at(i) << all.mid(0, i + 1);
}

void TestSinkEngine::teardownEndsAtFirstError()
{
    QFETCH(QString, failingCall);
    QFETCH(QStringList, expectedCalls);

    SinkFixture f;
    f.build();
    // Discovery is started first so that teardown has a watcher to unsubscribe and stop.
    f.sink->startDeviceDiscovery();
    bringUp(f);
    f.platform->failCall(failingCall, qint32(0x8000FFFF), "Catastrophic failure");

    f.destroy();
    QCOMPARE(f.platform->calls(), expectedCalls);
    // Teardown stops at the first failure: it logs only that failure, not even the apartment line.
    QCOMPARE(f.log.texts(), QStringList{"Error during cleanup: \"Catastrophic failure\""});
    QCOMPARE(f.log.texts(QtWarningMsg).size(), 1);
}

void TestSinkEngine::destroyedWhilePending_data()
{
    QTest::addColumn<FakeDelivery>("delivery");
    QTest::newRow("engine thread") << FakeDelivery::CallingThread;
    QTest::newRow("worker thread") << FakeDelivery::WorkerThread;
}

// Completions and already-copied handlers may still run once the engine is gone; they
// must post nothing and touch nothing.
void TestSinkEngine::destroyedWhilePending()
{
    QFETCH(FakeDelivery, delivery);

    SinkFixture f;
    f.build();
    QVERIFY(f.sink->enableSink(DeviceId));
    QVERIFY(f.sink->openConnection());
    const auto connection = f.platform->connection();
    // Start and open are both still pending when the engine is destroyed.
    QCOMPARE(connection->pendingStarts(), 1);
    QCOMPARE(connection->pendingOpens(), 1);

    f.destroy();

    // Completing them after destruction, on either thread, must not fail any handler.
    QVERIFY(connection->completeStart(FakeCompletion::succeeded(0, delivery)));
    QVERIFY(connection->completeOpen(FakeCompletion::failed(1, "gone", delivery)));
    QCoreApplication::processEvents();
    QCOMPARE(f.platform->handlerFailures(), 0);
    // The failed open is still logged after the engine is gone. The successful start logs no
    // warning.
    QCOMPARE(f.log.texts(QtWarningMsg), QStringList{"Error opening connection: \"gone\""});
}

// Completions and events racing the destructor from platform threads (run this one under
// ThreadSanitizer to see it clean).
void TestSinkEngine::destroyedRacingPlatformThreads()
{
    // Forty rounds, each with its own fixture, to vary how background deliveries interleave with
    // the destructor.
    for (int round = 0; round < 40; ++round) {
        SinkFixture f;
        f.build();
        f.sink->startDeviceDiscovery();
        QVERIFY(f.sink->enableSink(DeviceId));
        QVERIFY(f.sink->openConnection());
        const auto connection = f.platform->connection();
        const auto watcher = f.platform->watcher();

        // Results and events are all delivered from background threads, so they can run while the
        // destructor is running.
        connection->completeStart(FakeCompletion::succeeded(0, FakeDelivery::BackgroundThread));
        connection->completeOpen(FakeCompletion::succeeded(0, FakeDelivery::BackgroundThread));
        for (int i = 0; i < 3; ++i) {
            // Alternates raw state values 0 and 1.
            connection->raiseStateChanged(i % 2, FakeDelivery::BackgroundThread);
            watcher->raiseAdded(QString::number(i), QStringLiteral("Phone"), FakeDelivery::BackgroundThread);
        }
        watcher->raiseEnumerationCompleted(FakeDelivery::BackgroundThread);
        // Odd rounds let some deliveries reach a live engine before teardown; even rounds leave
        // all of them to race teardown.
        if (round % 2)
            QCoreApplication::processEvents();
        f.destroy();
        // The background deliveries are joined before the posted events are processed and handler
        // failures are counted.
        f.platform->joinBackground();
        QCoreApplication::processEvents();
        QCOMPARE(f.platform->handlerFailures(), 0);
    }
}

// Runs the tests under a QCoreApplication without a GUI. The event loop is needed for
// QTRY_COMPARE, QSignalSpy::wait and processEvents.
QTEST_GUILESS_MAIN(TestSinkEngine)
#include "tst_sinkengine.moc"
