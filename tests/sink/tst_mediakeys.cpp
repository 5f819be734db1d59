// The engine's media keys, against the fake key injector.
#include "sinkfixture.h"

#include <QTest>

using SendKey = void (BluetoothA2DPSink::*)();
Q_DECLARE_METATYPE(SendKey)

class TestMediaKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void send_data();
    void send();
};

void TestMediaKeys::send_data()
{
    QTest::addColumn<SendKey>("operation");
    QTest::addColumn<bool>("apartment"); // keys need none
    QTest::addColumn<int>("recordsIn");  // 2: accepted
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QStringList>("expectedLog");

    QTest::newRow("play/pause") << &BluetoothA2DPSink::sendPlayPause << true << 2 << quint16(0xB3)
                                << QStringList{"Sent Play/Pause command"};
    QTest::newRow("next track") << &BluetoothA2DPSink::sendNextTrack << true << 2 << quint16(0xB0)
                                << QStringList{"Sent Next Track command"};
    QTest::newRow("previous track, no apartment") << &BluetoothA2DPSink::sendPreviousTrack << false << 2
                                                  << quint16(0xB1) << QStringList{"Sent Previous Track command"};
    QTest::newRow("next track refused") << &BluetoothA2DPSink::sendNextTrack << true << 0 << quint16(0xB0)
                                        << QStringList{"Failed to send media key: 176 Error: 5",
                                                       "Sent Next Track command"};
    QTest::newRow("play/pause half injected") << &BluetoothA2DPSink::sendPlayPause << true << 1 << quint16(0xB3)
                                              << QStringList{"Failed to send media key: 179 Error: 5",
                                                             "Sent Play/Pause command"};
}

void TestMediaKeys::send()
{
    QFETCH(SendKey, operation);
    QFETCH(bool, apartment);
    QFETCH(int, recordsIn);
    QFETCH(quint16, code);
    QFETCH(QStringList, expectedLog);

    SinkFixture f;
    if (!apartment)
        f.platform->failApartment(qint32(0x80004001), "Not implemented");
    if (recordsIn != 2)
        f.keys->refuse(5, recordsIn);
    f.build();
    f.forget();

    (f.sink.get()->*operation)();
    // One injection per stroke: key down and key up never go in as two calls.
    QCOMPARE(f.keys->strokes(), QList<quint16>{code});
    QCOMPARE(f.log.texts(), expectedLog);
    QCOMPARE(f.log.texts(QtWarningMsg), expectedLog.mid(0, expectedLog.size() - 1));
    QCOMPARE(f.log.texts(QtDebugMsg), expectedLog.mid(expectedLog.size() - 1));
    QVERIFY(f.platform->calls().isEmpty());
    QVERIFY(f.signalEntries().isEmpty());
}

QTEST_GUILESS_MAIN(TestMediaKeys)
#include "tst_mediakeys.moc"
