// The engine's media keys, against the fake key injector.
#include "sinkfixture.h"

#include <QTest>

using SendKey = void (BluetoothA2DPSink::*)();
// Lets a pointer to a send member be a data column, so one test body drives each button.
Q_DECLARE_METATYPE(SendKey)

class TestMediaKeys : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void send_data();
    void send();
    void phoneOrKey_data();
    void phoneOrKey();
    void refusedByThePhone();
    void followsTheSinkDevice();
};

namespace {
// An empty streamState stands for no stream at all: hasStream is false.
PhonePlayerState phone(bool player, const QString &status, const QString &streamState)
{
    PhonePlayerState state;
    state.hasPlayer = player;
    state.status = status;
    state.hasStream = !streamState.isEmpty();
    state.streamState = streamState;
    return state;
}

// An engine whose sink is for dev-1, with the phone reporting state.
void connectTo(SinkFixture &f, const PhonePlayerState &state, bool fromWorkerThread = false)
{
    f.platform->setAutoComplete();
    f.build();
    f.player->setPhone(state);
    f.sink->enableSink(QStringLiteral("dev-1"));
    // With fromWorkerThread the same state is reported again from a worker thread. QTRY_COMPARE
    // waits until the engine's phonePlayer() matches, then forget() drops the setup's records so a
    // test sees only the press.
    if (fromWorkerThread)
        f.player->setPhone(state, true);
    QTRY_COMPARE(f.sink->phonePlayer(), state);
    f.forget();
}
} // namespace

void TestMediaKeys::send_data()
{
    QTest::addColumn<SendKey>("operation");
    QTest::addColumn<bool>("apartment"); // keys need none
    QTest::addColumn<int>("recordsIn");  // 2: accepted
    // The one key code the stroke must carry. The failure log prints it in decimal, e.g. 0xB0 as
    // 176.
    QTest::addColumn<quint16>("code");
    QTest::addColumn<QStringList>("expectedLog");

    QTest::newRow("play/pause") << &BluetoothA2DPSink::sendPlayPause << true << 2 << quint16(0xB3)
                                << QStringList{"Sent Play/Pause command"};
    QTest::newRow("next track") << &BluetoothA2DPSink::sendNextTrack << true << 2 << quint16(0xB0)
                                << QStringList{"Sent Next Track command"};
    QTest::newRow("previous track, no apartment") << &BluetoothA2DPSink::sendPreviousTrack << false << 2
                                                  << quint16(0xB1) << QStringList{"Sent Previous Track command"};
    // The injector takes 0 of the 2 records and fails with 5. A warning comes first, and the debug
    // "Sent" line still follows.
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
    // A failing apartment has no effect on keys: the "no apartment" row still sends normally.
    if (!apartment)
        f.platform->failApartment(qint32(0x80004001), "Not implemented");
    // The fake accepts recordsIn records, then fails with error 5.
    if (recordsIn != 2)
        f.keys->refuse(5, recordsIn);
    f.build();
    f.forget();

    (f.sink.get()->*operation)();
    // One injection per stroke: key down and key up never go in as two calls.
    QCOMPARE(f.keys->strokes(), QList<quint16>{code});
    QCOMPARE(f.log.texts(), expectedLog);
    // Every line but the last is a warning, and the last is the debug "Sent" line. For a one-line
    // log the warning list is empty.
    QCOMPARE(f.log.texts(QtWarningMsg), expectedLog.mid(0, expectedLog.size() - 1));
    QCOMPARE(f.log.texts(QtDebugMsg), expectedLog.mid(expectedLog.size() - 1));
    // Sending a key makes no platform call and emits no signal.
    QVERIFY(f.platform->calls().isEmpty());
    QVERIFY(f.signalEntries().isEmpty());
}

// With the phone's player in reach a button's command goes to it and no key is sent; without
// one the key goes out exactly as before.
void TestMediaKeys::phoneOrKey_data()
{
    QTest::addColumn<SendKey>("operation");
    QTest::addColumn<bool>("player");
    QTest::addColumn<QString>("status");
    QTest::addColumn<QString>("streamState");
    QTest::addColumn<QString>("command"); // empty: a key
    QTest::addColumn<QStringList>("expectedLog");

    const auto playPause = &BluetoothA2DPSink::sendPlayPause;
    // Status decides first: playing gives Pause, while paused or stopped gives Play. "playing
    // while pending" shows status wins over the stream. With no status the stream decides: active
    // gives Pause, idle or no stream gives Play.
    QTest::newRow("playing -> Pause") << playPause << true << "playing" << "active" << "Pause"
                                      << QStringList{"Sent \"Pause\" command to the phone"};
    QTest::newRow("paused -> Play") << playPause << true << "paused" << "active" << "Play"
                                    << QStringList{"Sent \"Play\" command to the phone"};
    QTest::newRow("stopped, stream idle -> Play") << playPause << true << "stopped" << "idle" << "Play"
                                                  << QStringList{"Sent \"Play\" command to the phone"};
    QTest::newRow("playing while pending -> Pause") << playPause << true << "playing" << "pending" << "Pause"
                                                    << QStringList{"Sent \"Pause\" command to the phone"};
    QTest::newRow("no status, stream active -> Pause") << playPause << true << "" << "active" << "Pause"
                                                       << QStringList{"Sent \"Pause\" command to the phone"};
    QTest::newRow("no status, stream idle -> Play") << playPause << true << "" << "idle" << "Play"
                                                    << QStringList{"Sent \"Play\" command to the phone"};
    QTest::newRow("no status, no stream -> Play") << playPause << true << "" << "" << "Play"
                                                  << QStringList{"Sent \"Play\" command to the phone"};
    QTest::newRow("next") << &BluetoothA2DPSink::sendNextTrack << true << "playing" << "active" << "Next"
                          << QStringList{"Sent \"Next\" command to the phone"};
    QTest::newRow("previous") << &BluetoothA2DPSink::sendPreviousTrack << true << "paused" << "idle" << "Previous"
                              << QStringList{"Sent \"Previous\" command to the phone"};
    // Without a player the stream state is ignored and a key goes out, as in send().
    QTest::newRow("no player: key") << playPause << false << "" << "active" << ""
                                    << QStringList{"Sent Play/Pause command"};
    QTest::newRow("no player, next: key") << &BluetoothA2DPSink::sendNextTrack << false << "" << "idle" << ""
                                          << QStringList{"Sent Next Track command"};
}

void TestMediaKeys::phoneOrKey()
{
    QFETCH(SendKey, operation);
    QFETCH(bool, player);
    QFETCH(QString, status);
    QFETCH(QString, streamState);
    QFETCH(QString, command);
    QFETCH(QStringList, expectedLog);

    SinkFixture f;
    // Reported from the platform's thread, as a real stack may.
    connectTo(f, phone(player, status, streamState), true);

    (f.sink.get()->*operation)();
    // Exactly one of the two happens: a command to the phone, or a single key stroke.
    QCOMPARE(f.player->commands(), command.isEmpty() ? QStringList() : QStringList{command});
    QCOMPARE(f.keys->strokes().size(), command.isEmpty() ? 1 : 0);
    QCOMPARE(f.log.texts(), expectedLog);
    QVERIFY(f.signalEntries().isEmpty());
}

void TestMediaKeys::refusedByThePhone()
{
    SinkFixture f;
    connectTo(f, phone(true, "playing", "active"));
    // Every command now gets this error name and message back from the phone.
    f.player->refuseCommands("org.bluez.Error.NotSupported", "Operation is not supported");

    f.sink->sendNextTrack();
    // Logged in BlueZ's words, and no key follows.
    QCOMPARE(f.log.texts(QtWarningMsg),
             QStringList{"The phone did not take the command: \"Next\" \"org.bluez.Error.NotSupported\" "
                         "\"Operation is not supported\""});
    // The debug line is written when the command goes out. The refusal comes back on its own as a
    // warning.
    QCOMPARE(f.log.texts(QtDebugMsg), QStringList{"Sent \"Next\" command to the phone"});
    QVERIFY(f.keys->strokes().isEmpty());
}

void TestMediaKeys::followsTheSinkDevice()
{
    SinkFixture f;
    const PhonePlayerState playing = phone(true, "playing", "active");
    connectTo(f, playing);
    // followed() lists each device the player was told to follow, in order. An empty string means
    // follow none.
    QCOMPARE(f.player->followed(), QStringList{"dev-1"});

    // A release stops following at once: the next press is a key again.
    f.sink->releaseConnection();
    QCOMPARE(f.player->followed(), (QStringList{"dev-1", ""}));
    f.sink->sendPlayPause();
    QCOMPARE(f.keys->strokes().size(), 1);
    QVERIFY(f.player->commands().isEmpty());
    // phonePlayerChanged may arrive later, hence the wait. After it, phonePlayer() is the empty
    // default.
    QTRY_VERIFY(f.signalEntries().contains("phonePlayerChanged"));
    QCOMPARE(f.sink->phonePlayer(), PhonePlayerState());

    // Following another device reports what that one says.
    f.sink->enableSink(QStringLiteral("dev-2"));
    // The state is set after enableSink, so the engine must pick up a change reported while
    // following dev-2.
    f.player->setPhone(phone(true, "paused", "idle"));
    QTRY_COMPARE(f.sink->phonePlayer().status, QStringLiteral("paused"));
    QCOMPARE(f.player->followed().last(), "dev-2");

    // The engine lets go of the player when it goes.
    f.destroy();
    // Destroying the engine tells the player to follow "" once more.
    QCOMPARE(f.player->followed().last(), "");
}

QTEST_GUILESS_MAIN(TestMediaKeys)
#include "tst_mediakeys.moc"
