// The phone's player and stream through the real window, engine and BlueZ backends against
// BlueZ's mock ("standard" scene plus bluez-media-template.py); keys go to a double, so a
// press shows up either on the mock's player or as a key, and never as both.
#include "app/calyra.h"
#include "app/platformservices.h"
#include "bluezmock.h"
#include "doubles/fakemediakeyinjector.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/linux/bluezphoneplayer.h"
#include "sink/linux/bluezsinkplatform.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"
#include "widgets/animatedbutton.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString PlayerInterface = QStringLiteral("org.bluez.MediaPlayer1");
const QString TransportInterface = QStringLiteral("org.bluez.MediaTransport1");

QVariantMap track(const QString &title, const QString &artist)
{
    return {{QStringLiteral("Title"), title}, {QStringLiteral("Artist"), artist},
            {QStringLiteral("Album"), QStringLiteral("Album")}, {QStringLiteral("Duration"), uint(215000)}};
}

// A phone of its own for each case: the mock keeps what earlier cases left on theirs.
struct Phone
{
    Phone()
    {
        static int next = 0x10;
        const int suffix = next++;
        address = QStringLiteral("11:22:33:44:66:%1").arg(suffix, 2, 16, QLatin1Char('0')).toUpper();
        alias = QStringLiteral("Phone %1").arg(suffix);
        path = mock.addDevice(address, alias);
        mock.pairDevice(address, BluezMock::PhoneClass);
        mock.answerProfiles(path);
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
        services.executableDirectory = dir.path();
        services.delays.openAfterEnable = std::chrono::milliseconds(10);
        services.delays.streamPending = std::chrono::milliseconds(300);
        services.makeSink = [keys = keys](QObject *parent) {
            return new BluetoothA2DPSink(std::make_unique<BluezSinkPlatform>(), keys->share(),
                                         std::make_unique<BluezPhonePlayer>(), parent);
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
    void playerAfterTheTransport();
    void playerChangingPath();
    void trackAndStatusFromThePhone();
    void streamDetails();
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

QTEST_MAIN(TestBluezPhonePlayer)
#include "tst_bluezphoneplayer.moc"
