// Without a reachable system bus the BlueZ backend fails its apartment, and the engine
// refuses to work with it instead of reporting devices or connections.
#include "sink/bluetootha2dpsink.h"
#include "sink/linux/bluezphonepairing.h"
#include "sink/linux/bluezsinkplatform.h"
#include "sink/mediakeyinjector.h"
#include "support/logcapture.h"

#include <QSignalSpy>
#include <QTest>

class TestBluezBusUnreachable final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void apartmentFailsWithTheBusError();
    void engineRefusesToWork();
    void pairingFailsWithoutTheSocketError();
};

// The failure must come out of initializeApartment as a SinkPlatformError; reaching QFAIL means it
// returned normally. The message has to quote /nonexistent, and the code must be anything but
// ChangedMode, so the bus failure is not reported as a mode change. Once the apartment has failed,
// createWatcher must throw too, so the platform stays unusable instead of half working.
void TestBluezBusUnreachable::apartmentFailsWithTheBusError()
{
    BluezSinkPlatform platform;
    try {
        platform.initializeApartment();
        QFAIL("a bus that cannot be reached must fail the apartment");
    } catch (const SinkPlatformError &error) {
        QVERIFY2(error.message().contains(QStringLiteral("/nonexistent")), qPrintable(error.message()));
        QVERIFY(error.code() != SinkResult::ChangedMode);
    }
    QVERIFY_THROWS_EXCEPTION(SinkPlatformError, platform.createWatcher(platform.deviceSelector()));
}

// The sink initializes the platform from its own constructor, so the first warning captured must
// already be the initialization failure.
void TestBluezBusUnreachable::engineRefusesToWork()
{
    LogCapture log;
    BluetoothA2DPSink sink(std::make_unique<BluezSinkPlatform>(), createDefaultMediaKeyInjector());
    QVERIFY(log.texts(QtWarningMsg).constFirst().startsWith(QStringLiteral("Failed to initialize WinRT:")));
    QSignalSpy errors(&sink, &BluetoothA2DPSink::connectionError);
    sink.startDeviceDiscovery();
    // Together, the discovery start and this enable must raise exactly two connectionError
    // signals. enableSink returns false without trying the path, and the first error's text is
    // "WinRT not initialized".
    QCOMPARE(sink.enableSink(QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_01")), false);
    QCOMPARE(errors.size(), 2);
    QCOMPARE(errors.at(0).at(0).toString(), QStringLiteral("WinRT not initialized"));
}

// The user is told the bus does not answer; the socket's error is the log's.
void TestBluezBusUnreachable::pairingFailsWithoutTheSocketError()
{
    LogCapture log;
    BluezPhonePairing pairing;
    QSignalSpy changes(&pairing, &PhonePairing::stateChanged);
    // start fails at once and not later on the event loop: the state is Failed right after the
    // call. The failure is NoBus and failureReason is empty, so none of the socket's text reaches
    // the user, while a warning keeps /nonexistent. stop then moves it from Failed to Stopped.
    pairing.start();
    QCOMPARE(pairing.state(), PhonePairing::State::Failed);
    QCOMPARE(pairing.failure(), PhonePairing::Failure::NoBus);
    QCOMPARE(pairing.failureReason(), QString());
    QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("/nonexistent")).size() > 0);
    pairing.stop();
    QCOMPARE(pairing.state(), PhonePairing::State::Stopped);
}

QTEST_GUILESS_MAIN(TestBluezBusUnreachable)
#include "tst_bluezbusunreachable.moc"
