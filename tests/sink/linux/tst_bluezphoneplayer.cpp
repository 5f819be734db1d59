// The phone's player and stream through the real window, engine and BlueZ backends against
// BlueZ's mock ("standard" scene plus bluez-media-template.py); keys go to a double, so a
// press shows up either on the mock's player or as a key, and never as both.
#include "app/calyra.h"
#include "app/platformservices.h"
#include "audio/phoneoutputrouter.h"
#include "bluezmock.h"
#include "doubles/fakeaudiooutputs.h"
#include "doubles/fakemediakeyinjector.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/linux/bluezphoneplayer.h"
#include "sink/linux/bluezsinkplatform.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"
#include "widgets/animatedbutton.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString PlayerInterface = QStringLiteral("org.bluez.MediaPlayer1");
const QString TransportInterface = QStringLiteral("org.bluez.MediaTransport1");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");

QVariantMap track(const QString &title, const QString &artist)
{
    return {{QStringLiteral("Title"), title}, {QStringLiteral("Artist"), artist},
            {QStringLiteral("Album"), QStringLiteral("Album")}, {QStringLiteral("Duration"), uint(215000)}};
}

// A phone of its own for each case: the mock keeps what earlier cases left on theirs.
struct Phone
{
    // volume: the phone's level on its stream; -1: the phone has no absolute volume.
    explicit Phone(int volume = 127)
    {
        static int next = 0x10;
        const int suffix = next++;
        address = QStringLiteral("11:22:33:44:66:%1").arg(suffix, 2, 16, QLatin1Char('0')).toUpper();
        alias = QStringLiteral("Phone %1").arg(suffix);
        path = mock.addDevice(address, alias);
        mock.pairDevice(address, BluezMock::PhoneClass);
        mock.answerProfiles(path, volume);
    }

    BluezMock mock;
    QString address;
    QString alias;
    QString path;
};

// The real window with BlueZ's sink and player, keys recorded by a double.
struct PlayerWindow
{
    PlayerWindow()
    {
        PlatformServices services = PlatformServices::defaults();
        // No sound server here: its silence would take the now-playing line these tests read.
        services.makePhoneOutputRouter = [](QObject *parent) {
            return new PhoneOutputRouter(FakeAudioOutputs::create()->share(), parent);
        };
        services.executableDirectory = dir.path();
        services.delays.openAfterEnable = std::chrono::milliseconds(10);
        services.delays.streamPending = std::chrono::milliseconds(300);
        services.delays.volumeWriteGap = std::chrono::milliseconds(300);
        services.makeSink = [keys = keys](QObject *parent) {
            auto player = std::make_unique<BluezPhonePlayer>();
            player->setVolumeTimeout(std::chrono::milliseconds(1000));
            return new BluetoothA2DPSink(std::make_unique<BluezSinkPlatform>(), keys->share(), std::move(player),
                                         parent);
        };
        window = std::make_unique<Calyra>(services);
        window->show();
    }

    template<typename T>
    T *child(const char *name) const { return window->findChild<T *>(QLatin1String(name)); }
    PhonePlayerState phone() const { return window->findChild<BluetoothA2DPSink *>()->phonePlayer(); }
    QString status() const { return child<QLabel>("dcLabel")->text(); }

    bool connectTo(const Phone &phone)
    {
        auto *devices = child<QComboBox>("deviceComboBox");
        if (!QTest::qWaitFor([&] { return devices->findText(phone.alias) >= 0; }, 10000))
            return false;
        devices->setCurrentIndex(devices->findText(phone.alias));
        // The engine's watcher must have mapped the name too.
        if (!QTest::qWaitFor([&] { return log.texts(QtDebugMsg).contains(QStringLiteral("A2DP discovery completed. Found %1 devices!").arg(devices->count())); }, 10000))
            return false;
        QTest::mousePress(child<QPushButton>("connect"), Qt::LeftButton);
        return QTest::qWaitFor([&] { return status() == QLatin1String("Connected") && this->phone().hasStream; }, 10000);
    }

    LogCapture log;
    MessageBoxCatcher catcher;
    QTemporaryDir dir;
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    std::unique_ptr<Calyra> window;
};

// The transport's Properties.Set answers as BlueZ does and is recorded (GetCalls); with an
// error name it refuses every write in BlueZ's words.
void answerVolumeWrites(BluezMock &mock, const QString &transport, const QString &errorName = {})
{
    const QString code = errorName.isEmpty()
        ? QStringLiteral("self.Set(args[0], args[1], args[2])")
        : QStringLiteral("raise dbus.exceptions.DBusException('Refused by the test', name='%1')").arg(errorName);
    mock.addMethod(transport, PropertiesInterface, QStringLiteral("Set"), QStringLiteral("ssv"), QString(), code);
}

// The levels written to the transport's Volume, each with its D-Bus type as it arrived.
QList<QVariant> volumeWrites(BluezMock &mock, const QString &transport)
{
    QList<QVariant> writes;
    for (const BluezMock::Call &call : mock.calls(transport)) {
        if (call.method == QLatin1String("Set") && call.arguments.value(1) == QLatin1String("Volume"))
            writes << call.arguments.value(2);
    }
    return writes;
}

QList<QVariant> levels(std::initializer_list<int> values)
{
    QList<QVariant> result;
    for (int value : values)
        result << QVariant::fromValue(ushort(value));
    return result;
}

} // namespace

class TestBluezPhonePlayer final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void pressReachesPlayerOrDesktop_data();
    void pressReachesPlayerOrDesktop();
    void refusedCommand_data();
    void refusedCommand();
    void commandsWhileBlueZIsSilent();
    void playerAfterTheTransport();
    void playerChangingPath();
    void trackAndStatusFromThePhone();
    void streamDetails();
    void volume_data();
    void volume();
};

void TestBluezPhonePlayer::initTestCase()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through with-bluez-mock.sh --scene standard");
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^BlueZ mock:")));
    BluezMock().loadMediaTemplate();
}

void TestBluezPhonePlayer::pressReachesPlayerOrDesktop_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("player");
    QTest::addColumn<QString>("status"); // empty: the phone has not said
    QTest::addColumn<QString>("streamState");
    QTest::addColumn<QString>("call");   // on the player; empty: none
    QTest::addColumn<int>("key");        // sent to the desktop; 0: none

    QTest::newRow("play/pause, playing") << "playPause" << true << "playing" << "active" << "Pause" << 0;
    QTest::newRow("play/pause, paused") << "playPause" << true << "paused" << "active" << "Play" << 0;
    QTest::newRow("play/pause, stopped, idle") << "playPause" << true << "stopped" << "idle" << "Play" << 0;
    QTest::newRow("play/pause, no status, active") << "playPause" << true << "" << "active" << "Pause" << 0;
    QTest::newRow("play/pause, no status, pending") << "playPause" << true << "" << "pending" << "Play" << 0;
    QTest::newRow("next") << "forward" << true << "playing" << "active" << "Next" << 0;
    QTest::newRow("previous") << "back" << true << "paused" << "idle" << "Previous" << 0;
    QTest::newRow("play/pause, no player") << "playPause" << false << "" << "active" << "" << 0xB3;
    QTest::newRow("next, no player") << "forward" << false << "" << "active" << "" << 0xB0;
    QTest::newRow("previous, no player") << "back" << false << "" << "idle" << "" << 0xB1;
}

void TestBluezPhonePlayer::pressReachesPlayerOrDesktop()
{
    QFETCH(QString, button);
    QFETCH(bool, player);
    QFETCH(QString, status);
    QFETCH(QString, streamState);
    QFETCH(QString, call);
    QFETCH(int, key);

    Phone phone;
    QString playerPath;
    if (player) {
        QVariantMap properties{{QStringLiteral("Track"), track(QStringLiteral("Song"), QStringLiteral("Band"))}};
        if (!status.isEmpty())
            properties.insert(QStringLiteral("Status"), status);
        playerPath = phone.mock.addPlayer(phone.path, QStringLiteral("player0"), properties);
        phone.mock.setControlPlayer(phone.path, playerPath);
    }
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    phone.mock.updateProperties(BluezMock::transportPath(phone.path), TransportInterface,
                                {{QStringLiteral("State"), streamState}});
    QTRY_COMPARE(w.phone().streamState, streamState);
    QCOMPARE(w.phone().hasPlayer, player);

    QTest::mousePress(w.child<QPushButton>(button.toLatin1()), Qt::LeftButton);
    if (player) {
        QTRY_COMPARE(phone.mock.calls(playerPath).size(), 1);
        QCOMPARE(phone.mock.calls(playerPath).constFirst().method, call);
        QVERIFY(w.log.texts(QtDebugMsg).contains(QStringLiteral("Sent \"%1\" command to the phone").arg(call)));
    }
    QCOMPARE(w.keys->strokes(), key ? QList<quint16>{quint16(key)} : QList<quint16>());
}

void TestBluezPhonePlayer::refusedCommand_data()
{
    QTest::addColumn<QString>("errorName");
    QTest::addColumn<QString>("message");

    QTest::newRow("not supported") << "org.bluez.Error.NotSupported" << "Operation is not supported";
    QTest::newRow("not connected") << "org.bluez.Error.NotConnected" << "Not Connected";
    QTest::newRow("failed") << "org.bluez.Error.Failed" << "Operation failed";
}

void TestBluezPhonePlayer::refusedCommand()
{
    QFETCH(QString, errorName);
    QFETCH(QString, message);

    Phone phone;
    const QString playerPath = phone.mock.addPlayer(phone.path, QStringLiteral("player0"),
                                                    {{QStringLiteral("Status"), QStringLiteral("playing")}});
    phone.mock.addMethod(playerPath, PlayerInterface, QStringLiteral("Next"), QString(), QString(),
                         QStringLiteral("raise dbus.exceptions.DBusException('%1', name='%2')").arg(message, errorName));
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    QTRY_VERIFY(w.phone().hasPlayer);

    QTest::mousePress(w.child<QPushButton>("forward"), Qt::LeftButton);
    // In BlueZ's words, and no key after it.
    const QString refusal =
        QStringLiteral("The phone did not take the command: \"Next\" \"%1\" \"%2\"").arg(errorName, message);
    QTRY_VERIFY(w.log.texts(QtWarningMsg).contains(refusal));
    QVERIFY(w.keys->strokes().isEmpty());
}

// Presses while BlueZ does not answer send one command of each kind, not one per press, and
// after a few unanswered ones nothing more until BlueZ is heard from: the bus's places for
// unanswered calls are never used up.
void TestBluezPhonePlayer::commandsWhileBlueZIsSilent()
{
    Phone phone;
    const QString playerPath = phone.mock.addPlayer(phone.path, QStringLiteral("player0"),
                                                    {{QStringLiteral("Status"), QStringLiteral("playing")}});
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    QTRY_VERIFY(w.phone().hasPlayer);
    phone.mock.clearCalls(playerPath);

    {
        BluezMock::Frozen frozen;
        for (int press = 0; press < 10; ++press) {
            QTest::mousePress(w.child<QPushButton>("forward"), Qt::LeftButton);
            QTest::mouseRelease(w.child<QPushButton>("forward"), Qt::LeftButton);
            QTest::mousePress(w.child<QPushButton>("back"), Qt::LeftButton);
            QTest::mouseRelease(w.child<QPushButton>("back"), Qt::LeftButton);
            QTest::qWait(20);
        }
    }
    // What BlueZ received, once it answers again.
    QTRY_VERIFY(!phone.mock.calls(playerPath).isEmpty());
    QTest::qWait(500);
    QStringList methods;
    for (const BluezMock::Call &call : phone.mock.calls(playerPath))
        methods << call.method;
    QCOMPARE(methods, (QStringList{QStringLiteral("Next"), QStringLiteral("Previous")}));
    QVERIFY(w.keys->strokes().isEmpty());

    // Answered, the next press goes out.
    QTest::mousePress(w.child<QPushButton>("forward"), Qt::LeftButton);
    QTRY_COMPARE(phone.mock.calls(playerPath).size(), 3);
}

void TestBluezPhonePlayer::playerAfterTheTransport()
{
    Phone phone;
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    QVERIFY(!w.phone().hasPlayer);

    // AVRCP comes up after the stream, without MediaControl1 naming the player.
    const QString playerPath = phone.mock.addPlayer(phone.path, QStringLiteral("player0"),
                                                    {{QStringLiteral("Status"), QStringLiteral("paused")}});
    QTRY_VERIFY(w.phone().hasPlayer);
    QTest::mousePress(w.child<QPushButton>("playPause"), Qt::LeftButton);
    QTRY_COMPARE(phone.mock.calls(playerPath).size(), 1);
    QCOMPARE(phone.mock.calls(playerPath).constFirst().method, QStringLiteral("Play"));
    QVERIFY(w.keys->strokes().isEmpty());

    // Gone again: the buttons fall back to keys.
    phone.mock.removePlayer(playerPath);
    QTRY_VERIFY(!w.phone().hasPlayer);
    QTest::mousePress(w.child<QPushButton>("forward"), Qt::LeftButton);
    QCOMPARE(w.keys->strokes(), QList<quint16>{0xB0});
}

void TestBluezPhonePlayer::playerChangingPath()
{
    Phone phone;
    const QString first = phone.mock.addPlayer(phone.path, QStringLiteral("player0"),
                                               {{QStringLiteral("Status"), QStringLiteral("playing")}});
    phone.mock.setControlPlayer(phone.path, first);
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    QTRY_COMPARE(w.phone().status, QStringLiteral("playing"));

    // The phone switches apps: a new player, MediaControl1 follows it, the old one goes.
    const QString second = phone.mock.addPlayer(phone.path, QStringLiteral("player1"),
                                                {{QStringLiteral("Status"), QStringLiteral("paused")}});
    phone.mock.setControlPlayer(phone.path, second);
    QTRY_COMPARE(w.phone().status, QStringLiteral("paused"));
    phone.mock.removePlayer(first);

    QTest::mousePress(w.child<QPushButton>("back"), Qt::LeftButton);
    QTRY_COMPARE(phone.mock.calls(second).size(), 1);
    QCOMPARE(phone.mock.calls(second).constFirst().method, QStringLiteral("Previous"));
    QVERIFY(w.keys->strokes().isEmpty());
}

void TestBluezPhonePlayer::trackAndStatusFromThePhone()
{
    Phone phone;
    const QString playerPath = phone.mock.addPlayer(
        phone.path, QStringLiteral("player0"),
        {{QStringLiteral("Status"), QStringLiteral("paused")},
         {QStringLiteral("Track"), track(QStringLiteral("First Song"), QStringLiteral("Band"))}});
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    auto *nowPlaying = w.child<QLabel>("nowPlaying");
    QTRY_COMPARE(nowPlaying->text(), QStringLiteral("First Song — Band"));
    QVERIFY(nowPlaying->isVisible());

    // The phone re-sends the whole track on each change; a title with markup shows as written.
    phone.mock.setProperty(playerPath, PlayerInterface, QStringLiteral("Track"),
                           track(QStringLiteral("<b>Loud</b> & <a href='x'>Clear</a>"), QString()));
    QTRY_COMPARE(nowPlaying->text(), QStringLiteral("<b>Loud</b> & <a href='x'>Clear</a>"));
    QCOMPARE(nowPlaying->textFormat(), Qt::PlainText);

    // Played and paused on the phone's own screen: the glyph follows with no press.
    auto *glyph = w.child<AnimatedButton>("playPause");
    QCOMPARE(glyph->getProgress(), 0.0);
    phone.mock.updateProperties(playerPath, PlayerInterface, {{QStringLiteral("Status"), QStringLiteral("playing")}});
    QTRY_COMPARE(glyph->getProgress(), 1.0);
    phone.mock.updateProperties(playerPath, PlayerInterface, {{QStringLiteral("Status"), QStringLiteral("paused")}});
    QTRY_COMPARE(glyph->getProgress(), 0.0);

    // Nothing connected, nothing shown.
    QTest::mousePress(w.child<QPushButton>("disconnect"), Qt::LeftButton);
    QTRY_VERIFY(!nowPlaying->isVisible());
}

void TestBluezPhonePlayer::streamDetails()
{
    Phone phone;
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    auto *status = w.child<QLabel>("dcLabel");
    // The scene's phones stream SBC at 44.1 kHz.
    QTRY_COMPARE(status->toolTip(), QStringLiteral("Codec: SBC · 44.1 kHz\nStream: Audio flowing"));
    QCOMPARE(status->text(), QStringLiteral("Connected"));

    const QString transport = BluezMock::transportPath(phone.path);
    phone.mock.updateProperties(transport, TransportInterface,
                                {{QStringLiteral("Configuration"), QByteArray::fromHex("21")}});
    QTRY_COMPARE(status->toolTip(), QStringLiteral("Codec: unknown\nStream: Audio flowing"));

    // Nobody takes the audio: said in plain words once the wait is over.
    phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("State"), QStringLiteral("pending")}});
    QTRY_VERIFY(status->toolTip().contains(QStringLiteral("Waiting for the sound server")));
    QVERIFY(w.child<QPushButton>("info")->toolTip().contains(QStringLiteral("no sound server takes it")));
    phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("State"), QStringLiteral("idle")}});
    QTRY_VERIFY(status->toolTip().endsWith(QStringLiteral("Connected, idle: the phone is not sending audio")));
}

void TestBluezPhonePlayer::volume_data()
{
    QTest::addColumn<int>("phoneLevel");      // on the stream at connection; -1: no absolute volume
    QTest::addColumn<QString>("refusal");     // BlueZ's error for every write; "no answer": none comes
    QTest::addColumn<int>("percent");         // the slider at the end
    QTest::addColumn<QList<QVariant>>("writes"); // Volume as Properties.Set carried it, in order
    QTest::addColumn<QString>("warning");

    const QString refused = QStringLiteral("The phone did not take the volume 114 of 127 (%1: Refused by the test).");
    QTest::newRow("the phone changes the level") << 127 << "" << 50 << levels({}) << "";
    QTest::newRow("the user sets it") << 127 << "" << 90 << levels({114}) << "";
    QTest::newRow("a level above 127") << 64 << "" << 100 << levels({}) << "";
    QTest::newRow("a transport without Volume") << -1 << "" << 0 << levels({}) << "";
    QTest::newRow("the transport gone and back") << 127 << "" << 41 << levels({52}) << "";
    for (const char *error : {"org.bluez.Error.NotAuthorized", "org.bluez.Error.NotAvailable",
                              "org.bluez.Error.InvalidArguments"}) {
        QTest::addRow("refused, %s", error) << 127 << error << 100 << levels({114})
                                            << refused.arg(QLatin1String(error));
    }
    // The late answer is taken when it comes, as the phone then has that level.
    QTest::newRow("no answer in time") << 127 << "no answer" << 90 << levels({114})
                                       << "The phone did not take the volume 114 of 127 (no answer in time).";
    // The handle's place wins at the release, written again over the phone's own change.
    QTest::newRow("a drag with the phone's updates meanwhile") << 127 << "" << 40 << levels({51, 51}) << "";
    // Ten presses at once: the first goes out, the last waits for the gap, none in between.
    QTest::newRow("writes coalesced") << 127 << "" << 90 << levels({126, 114}) << "";
    // BlueZ does not answer while the user keeps pressing: one write at a time, the newest wish
    // after each write's time is up, and that one taken once BlueZ answers.
    QTest::newRow("BlueZ silent") << 127 << "" << 75 << levels({}) << "";
    // Silent for long: after a few unanswered writes, none more until BlueZ is heard from;
    // the slider then shows the phone's level.
    QTest::newRow("BlueZ silent for long") << 127 << "" << -1 << levels({}) << "";
}

void TestBluezPhonePlayer::volume()
{
    QFETCH(int, phoneLevel);
    QFETCH(QString, refusal);
    QFETCH(int, percent);
    QFETCH(QList<QVariant>, writes);
    QFETCH(QString, warning);

    Phone phone(phoneLevel);
    PlayerWindow w;
    QVERIFY(w.connectTo(phone));
    const QString transport = BluezMock::transportPath(phone.path);
    answerVolumeWrites(phone.mock, transport, refusal == QLatin1String("no answer") ? QString() : refusal);
    auto *volume = w.child<QSlider>("volume");
    const QString tag = QString::fromLatin1(QTest::currentDataTag());

    if (phoneLevel < 0) {
        QTRY_COMPARE(volume->toolTip(), QStringLiteral("Volume: this phone does not let the PC set its volume"));
        QVERIFY(!volume->isEnabled());
        QVERIFY(!w.phone().volume);
    } else {
        QTRY_VERIFY(volume->isEnabled());
        QCOMPARE(volume->value(), PhoneVolume::percentOf(phoneLevel));
        QCOMPARE(volume->toolTip(), QStringLiteral("Volume: %1%").arg(PhoneVolume::percentOf(phoneLevel)));
    }
    volume->setFocus();

    if (tag == QLatin1String("the phone changes the level")) {
        phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("Volume"), QVariant::fromValue(ushort(64))}});
    } else if (tag == QLatin1String("the user sets it") || !refusal.isEmpty()) {
        if (refusal == QLatin1String("no answer")) {
            // Nothing comes back in time; the slider returns to the phone's level meanwhile.
            BluezMock::Frozen frozen;
            QTest::keyClick(volume, Qt::Key_PageDown);
            QCOMPARE(volume->value(), 90);
            QTRY_VERIFY(w.log.texts(QtWarningMsg).contains(warning));
            QCOMPARE(volume->value(), 100);
        } else {
            QTest::keyClick(volume, Qt::Key_PageDown);
            QCOMPARE(volume->value(), 90);
        }
    } else if (tag == QLatin1String("a level above 127")) {
        phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("Volume"), QVariant::fromValue(ushort(200))}});
        QTRY_COMPARE(w.phone().volume, std::optional<int>(127));
    } else if (tag == QLatin1String("a transport without Volume")) {
        // Nothing to set: the keys do nothing.
        QTest::keyClick(volume, Qt::Key_PageUp);
    } else if (tag == QLatin1String("the transport gone and back")) {
        phone.mock.removeTransport(phone.path);
        QTRY_COMPARE(w.status(), QStringLiteral("Disconnected!"));
        QTRY_COMPARE(volume->toolTip(), QStringLiteral("Volume: no phone is streaming to this PC"));
        QVERIFY(!volume->isEnabled());
        // Reconnected, the phone's stream comes back at another level, and the slider with it.
        phone.mock.answerProfiles(phone.path, 40);
        QVERIFY(w.connectTo(phone));
        answerVolumeWrites(phone.mock, transport);
        QTRY_VERIFY(volume->isEnabled());
        QCOMPARE(volume->value(), PhoneVolume::percentOf(40));
        volume->setFocus();
        QTest::keyClick(volume, Qt::Key_PageUp);
    } else if (tag == QLatin1String("a drag with the phone's updates meanwhile")) {
        volume->setSliderDown(true);
        volume->setValue(40);
        // The phone's own change arrives while the handle is held: the handle stays.
        phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("Volume"), QVariant::fromValue(ushort(100))}});
        QTRY_COMPARE(w.phone().volume, std::optional<int>(100));
        QCOMPARE(volume->value(), 40);
        volume->setSliderDown(false);
    } else if (tag == QLatin1String("writes coalesced")) {
        for (int press = 0; press < 10; ++press)
            QTest::keyClick(volume, Qt::Key_Left);
    } else if (tag.startsWith(QLatin1String("BlueZ silent"))) {
        const bool long_ = percent < 0;
        qint64 silence = 0;
        {
            BluezMock::Frozen frozen;
            QElapsedTimer clock;
            clock.start();
            // A press every 100 ms for 2.5 s (past two writes' time of 1 s each, and eight
            // gaps), or every 200 ms for 6 s.
            for (int press = 0; press < (long_ ? 30 : 25); ++press) {
                QTest::keyClick(volume, Qt::Key_Left);
                QTest::qWait(long_ ? 200 : 100);
            }
            silence = clock.elapsed();
        }
        // What was sent meanwhile: BlueZ takes it all in order now, before this question.
        const qsizetype sent = volumeWrites(phone.mock, transport).size();
        // Each write waited for the one before to be answered or to time out; no more than a
        // few went unanswered.
        QVERIFY2(sent <= std::min<qint64>(silence / 1000 + 1, Bluez::MostUnansweredCalls),
                 qPrintable(QString::number(sent)));
        if (long_) {
            // Heard from again, BlueZ takes writes again; meanwhile the slider shows the phone's level.
            const auto phoneLevel = [&] {
                return PhoneVolume::percentOf(phone.mock.property(transport, TransportInterface, QStringLiteral("Volume")).value<ushort>());
            };
            QTRY_COMPARE(volume->value(), phoneLevel());
            QTest::keyClick(volume, Qt::Key_PageDown);
            QTRY_COMPARE(phoneLevel(), volume->value());
            return;
        }
        // Answered again: the newest wish goes out and is taken.
        QTRY_COMPARE(phone.mock.property(transport, TransportInterface, QStringLiteral("Volume")),
                     QVariant::fromValue(ushort(PhoneVolume::levelOf(percent))));
        QTRY_COMPARE(volume->value(), percent);
        return;
    }

    QTRY_COMPARE(volumeWrites(phone.mock, transport), writes);
    QTRY_COMPARE(volume->value(), percent);
    if (percent > 0 && volume->isEnabled())
        QTRY_COMPARE(volume->toolTip(), QStringLiteral("Volume: %1%").arg(percent));
    // The last write taken is the transport's Volume, a uint16 as BlueZ takes it.
    if (!writes.isEmpty() && refusal.isEmpty()) {
        const QVariant level = phone.mock.property(transport, TransportInterface, QStringLiteral("Volume"));
        QCOMPARE(level.metaType(), QMetaType::fromType<ushort>());
        QCOMPARE(level, writes.constLast());
    }
    const QStringList warnings = w.log.texts(QtWarningMsg).filter(QStringLiteral("volume"));
    QCOMPARE(warnings, warning.isEmpty() ? QStringList() : QStringList{warning});
}

QTEST_MAIN(TestBluezPhonePlayer)
#include "tst_bluezphoneplayer.moc"
