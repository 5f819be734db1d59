// The phone's player in the desktop's media controls: the real window, engine and BlueZ backends
// against BlueZ's mock ("standard" scene plus bluez-media-template.py), the player exported on
// the private session bus tools/with-bluez-mock.sh starts, read and driven as a desktop does.
#include "app/calyra.h"
#include "app/linux/mprismediacontrols.h"
#include "app/platformservices.h"
#include "bluezmock.h"
#include "doubles/fakemediakeyinjector.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/linux/bluezphoneplayer.h"
#include "sink/linux/bluezsinkplatform.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"

#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusVariant>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Interfaces of the mock's player and transport on the system bus, and the names under which the
// window exports its player to the session bus.
const QString PlayerInterface = QStringLiteral("org.bluez.MediaPlayer1");
const QString TransportInterface = QStringLiteral("org.bluez.MediaTransport1");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString Name = QLatin1String(Mpris::ServiceName);
const QString Path = QLatin1String(Mpris::ObjectPath);
const QString Root = QLatin1String(Mpris::RootInterface);
const QString Player = QLatin1String(Mpris::PlayerInterface);

// Duration is given in milliseconds. The desktop sees it as mpris:length in microseconds, so
// 215000 becomes 215000000.
QVariantMap track(const QString &title, const QString &artist)
{
    return {{QStringLiteral("Title"), title}, {QStringLiteral("Artist"), artist},
            {QStringLiteral("Album"), QStringLiteral("Album")}, {QStringLiteral("Duration"), uint(215000)}};
}

// The desktop's side: a connection of its own to the session bus. Our player lives on this
// thread, so every call waits in the event loop, never blocking it.
class Desktop final : public QObject
{
    Q_OBJECT

public:
    // A connection of its own under its own name, so the desktop's calls and signals reach the
    // window's exported player as another client's would. A second Desktop needs a different name.
    explicit Desktop(const QString &connectionName = QStringLiteral("desktop"))
        : bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName))
    {
        // An empty service matches PropertiesChanged from any sender at the player's path,
        // including the name a second instance uses.
        bus.connect(QString(), Path, PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                    SLOT(propertiesChanged(QString, QVariantMap, QStringList)));
    }
    // Drops the named connection so the next case's Desktop of the same name starts afresh.
    ~Desktop() override { QDBusConnection::disconnectFromBus(bus.name()); }

    QDBusMessage ask(const QString &service, const QString &interface, const QString &method,
                     const QVariantList &arguments = {})
    {
        QDBusMessage call = QDBusMessage::createMethodCall(service, Path, interface, method);
        call.setArguments(arguments);
        // The call is sent asynchronously and waited on in the event loop. The player answering it
        // lives on this thread, so a blocking call could not be answered until its own timeout.
        QDBusPendingCall pending = bus.asyncCall(call, 5000);
        // If the 5-second call has not finished within 6 seconds, a default QDBusMessage is
        // returned, whose type is InvalidMessage, so callers comparing with ReplyMessage fail.
        if (!QTest::qWaitFor([&] { return pending.isFinished(); }, 6000))
            return {};
        return pending.reply();
    }
    QVariant property(const QString &interface, const QString &name, const QString &service = Name)
    {
        const QDBusMessage reply = ask(service, PropertiesInterface, QStringLiteral("Get"), {interface, name});
        // A failed or empty reply has no first argument, so this yields an invalid QVariant rather
        // than throwing.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    QVariantMap metadata(const QString &service = Name)
    {
        return qdbus_cast<QVariantMap>(property(Player, QStringLiteral("Metadata"), service));
    }
    bool owned(const QString &name) { return bus.interface()->isServiceRegistered(name).value(); }

    QDBusConnection bus;
    // Every change announced for the player interface, newest last.
    QList<QVariantMap> announced;

private Q_SLOTS:
    // Only changes to the player interface are kept, so the root interface's changes never appear
    // in announced.
    void propertiesChanged(const QString &interface, const QVariantMap &changed, const QStringList &)
    {
        if (interface == Player)
            announced << changed;
    }
};

// A phone of its own for each case: the mock keeps what earlier cases left on theirs.
struct Phone
{
    Phone()
    {
        // The counter lives across cases, so each case gets an address and alias the mock has not
        // seen. The first is "11:22:33:44:77:10" with the alias "Phone 16": hex in the address,
        // decimal in the alias.
        static int next = 0x10;
        const int suffix = next++;
        address = QStringLiteral("11:22:33:44:77:%1").arg(suffix, 2, 16, QLatin1Char('0')).toUpper();
        alias = QStringLiteral("Phone %1").arg(suffix);
        // The device is added and paired with the phone class, so the window lists it.
        path = mock.addDevice(address, alias);
        mock.pairDevice(address, BluezMock::PhoneClass);
        mock.answerProfiles(path, 127);
    }

    BluezMock mock;
    QString address;
    QString alias;
    QString path;
};

// The real window with BlueZ's sink and player and the product's desktop media controls.
struct PlayerWindow
{
    PlayerWindow()
    {
        // The product's own services, with only the folder, two delays and the sink changed.
        PlatformServices services = PlatformServices::defaults();
        services.executableDirectory = dir.path();
        // Both delays are cut so the connection and volume writes happen within the tests' waits.
        services.delays.openAfterEnable = std::chrono::milliseconds(10);
        services.delays.volumeWriteGap = std::chrono::milliseconds(50);
        // The lambda captures the shared injector by copy, so the sink it makes shares the same
        // key recorder the tests read through keys.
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

    // Fails rather than asserts, so each caller decides with QVERIFY. Every wait is capped at 10
    // seconds.
    bool connectTo(const Phone &phone)
    {
        auto *devices = child<QComboBox>("deviceComboBox");
        // The phone must first appear in the window's device list under its alias.
        if (!QTest::qWaitFor([&] { return devices->findText(phone.alias) >= 0; }, 10000))
            return false;
        devices->setCurrentIndex(devices->findText(phone.alias));
        // Connecting waits until the log reports discovery complete with as many devices as the
        // list now holds. For example, with three entries it waits for "Found 3 devices!".
        if (!QTest::qWaitFor([&] { return log.texts(QtDebugMsg).contains(QStringLiteral("A2DP discovery completed. Found %1 devices!").arg(devices->count())); }, 10000))
            return false;
        QTest::mousePress(child<QPushButton>("connect"), Qt::LeftButton);
        // Connected means both the status label's text and a stream reported by the sink's player
        // state.
        return QTest::qWaitFor([&] { return child<QLabel>("dcLabel")->text() == QLatin1String("Connected") && this->phone().hasStream; }, 10000);
    }

    // Members are destroyed in reverse order, so the window goes first, while the log capture and
    // the message box catcher are still alive.
    LogCapture log;
    MessageBoxCatcher catcher;
    QTemporaryDir dir;
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    std::unique_ptr<Calyra> window;
};

// The phone connected to the window, its player there with a track.
struct Connected
{
    explicit Connected(const QString &status = QStringLiteral("paused"))
    {
        // The player is added before connecting, with a known track and the given status, so the
        // window finds it as the connection comes up.
        playerPath = phone.mock.addPlayer(phone.path, QStringLiteral("player0"),
                                          {{QStringLiteral("Status"), status},
                                           {QStringLiteral("Track"), track(QStringLiteral("Song"), QStringLiteral("Band"))}});
        // Set as the phone's controlling player for the device.
        phone.mock.setControlPlayer(phone.path, playerPath);
        connected = w.connectTo(phone);
    }

    Phone phone;
    QString playerPath;
    PlayerWindow w;
    bool connected = false;
};

// Debian's own MPRIS client, run while this thread keeps answering; its standard output.
QString playerctl(const QStringList &arguments)
{
    QProcess process;
    // Selects this application's player by its bus name, so other players on the bus are ignored.
    // The output is trimmed of its final newline.
    process.start(QStringLiteral("playerctl"), QStringList{QStringLiteral("--player=calyra")} + arguments);
    if (!QTest::qWaitFor([&] { return process.state() == QProcess::NotRunning; }, 10000))
        return QStringLiteral("(no answer)");
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

QStringList methods(const QList<BluezMock::Call> &calls)
{
    QStringList names;
    for (const BluezMock::Call &call : calls)
        names << call.method;
    return names;
}

QList<QVariant> volumeWrites(BluezMock &mock, const QString &transport)
{
    QList<QVariant> writes;
    // Collects the value of each Properties Set call for Volume on the transport, in call order.
    // Any other call is ignored.
    for (const BluezMock::Call &call : mock.calls(transport)) {
        if (call.method == QLatin1String("Set") && call.arguments.value(1) == QLatin1String("Volume"))
            writes << call.arguments.value(2);
    }
    return writes;
}

} // namespace

class TestMpris final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void nameFollowsThePlayer();
    void trackFromThePhone_data();
    void trackFromThePhone();
    void desktopDrivesThePhone_data();
    void desktopDrivesThePhone();
    void secondInstance();
    void playerctl();
};

void TestMpris::initTestCase()
{
    // Both buses come from the mock's wrapper script. Without them the mock cannot be reached, so
    // the run fails at once with a hint.
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS") && qEnvironmentVariableIsSet("DBUS_SESSION_BUS_ADDRESS"),
             "run through with-bluez-mock.sh --scene standard");
    // Any warning the mock's helper logs fails the current case, so mock errors cannot pass
    // silently.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("^BlueZ mock:")));
    // Loads the media template once for all cases before any phone is added.
    BluezMock().loadMediaTemplate();
}

void TestMpris::nameFollowsThePlayer()
{
    Phone phone;
    PlayerWindow w;
    Desktop desktop;
    QVERIFY(w.connectTo(phone));
    // Connected but without a player, nothing is exported: the MPRIS name stays unowned.
    QVERIFY(!desktop.owned(Name));

    const QString playerPath = phone.mock.addPlayer(phone.path, QStringLiteral("player0"),
                                                    {{QStringLiteral("Status"), QStringLiteral("playing")}});
    QTRY_VERIFY(desktop.owned(Name));
    QCOMPARE(desktop.property(Root, QStringLiteral("Identity")), QVariant(QStringLiteral("Calyra")));
    QCOMPARE(desktop.property(Root, QStringLiteral("DesktopEntry")), QVariant(QStringLiteral("app.calyra.Calyra")));
    QCOMPARE(desktop.property(Root, QStringLiteral("CanRaise")), QVariant(true));
    // The player cannot quit the application, has no track list and cannot seek, while raising the
    // window is offered.
    QCOMPARE(desktop.property(Root, QStringLiteral("CanQuit")), QVariant(false));
    QCOMPARE(desktop.property(Root, QStringLiteral("HasTrackList")), QVariant(false));
    for (const char *can : {"CanGoNext", "CanGoPrevious", "CanPlay", "CanPause", "CanControl"})
        QCOMPARE(desktop.property(Player, QLatin1String(can)), QVariant(true));
    QCOMPARE(desktop.property(Player, QStringLiteral("CanSeek")), QVariant(false));
    QCOMPARE(desktop.property(Player, QStringLiteral("PlaybackStatus")), QVariant(QStringLiteral("Playing")));
    QCOMPARE(desktop.property(Player, QStringLiteral("Rate")), QVariant(1.0));
    QCOMPARE(desktop.property(Player, QStringLiteral("Position")), QVariant(qlonglong(0)));
    // Nothing known of the track yet: MPRIS's own "no track".
    QCOMPARE(desktop.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path(),
             QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack"));

    // The phone's volume, both ways in the same terms as the window's slider.
    QCOMPARE(desktop.property(Player, QStringLiteral("Volume")), QVariant(1.0));
    const QString transport = BluezMock::transportPath(phone.path);
    // The transport's volume is 64 out of 127. The desktop must see 0.5 and be told of it in a
    // PropertiesChanged signal.
    phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("Volume"), QVariant::fromValue(ushort(64))}});
    QTRY_COMPARE(desktop.property(Player, QStringLiteral("Volume")), QVariant(0.5));
    QTRY_VERIFY(!desktop.announced.isEmpty() && desktop.announced.constLast().value(QStringLiteral("Volume")) == QVariant(0.5));

    // Raised from the desktop: the window comes back.
    w.window->hide();
    // Raise must get a proper reply, not an error or a timeout, and must show the hidden window.
    QVERIFY(desktop.ask(Name, Root, QStringLiteral("Raise")).type() == QDBusMessage::ReplyMessage);
    QTRY_VERIFY(w.window->isVisible());

    // The phone's music app closes: nothing to control, the desktop hides the entry.
    phone.mock.removePlayer(playerPath);
    // With the player gone, the name is released and the sink's state loses its player.
    QTRY_VERIFY(!desktop.owned(Name));
    QTRY_VERIFY(!w.phone().hasPlayer);
    // Back, and gone with the connection.
    phone.mock.addPlayer(phone.path, QStringLiteral("player1"), {});
    QTRY_VERIFY(desktop.owned(Name));
    // Disconnecting releases the name even while a player is present.
    QTest::mousePress(w.child<QPushButton>("disconnect"), Qt::LeftButton);
    QTRY_VERIFY(!desktop.owned(Name));
}

void TestMpris::trackFromThePhone_data()
{
    QTest::addColumn<QVariantMap>("phoneTrack"); // Track as the phone's player reports it
    QTest::addColumn<QString>("status");
    QTest::addColumn<QVariantMap>("metadata"); // besides mpris:trackid
    QTest::addColumn<QString>("playbackStatus");

    const QVariantMap song = track(QStringLiteral("Song"), QStringLiteral("Band"));
    // What the desktop should show for the initial song: the artist as a list, and the length in
    // microseconds.
    const QVariantMap songShown{{QStringLiteral("xesam:title"), QStringLiteral("Song")},
                                {QStringLiteral("xesam:artist"), QStringList{QStringLiteral("Band")}},
                                {QStringLiteral("xesam:album"), QStringLiteral("Album")},
                                {QStringLiteral("mpris:length"), qlonglong(215000000)}};
    QTest::newRow("playing") << song << "playing" << songShown << "Playing";
    QTest::newRow("paused") << song << "paused" << songShown << "Paused";
    QTest::newRow("stopped") << song << "stopped" << songShown << "Stopped";

    QVariantMap shown = songShown;
    // A 100000-character title is cut to 63 characters plus an ellipsis, 64 characters in all.
    shown.insert(QStringLiteral("xesam:title"), QString(QString(63, QLatin1Char('x')) + QChar(0x2026)));
    QTest::newRow("a huge title") << track(QString(100000, QLatin1Char('x')), QStringLiteral("Band")) << "playing"
                                  << shown << "Playing";
    // Each run of control characters becomes a single space: "\n", "\t\t" and "\x01" each turn
    // into one space.
    shown.insert(QStringLiteral("xesam:title"), QStringLiteral("Line break and bell"));
    QTest::newRow("control characters") << track(QStringLiteral("Line\nbreak\t\tand\x01" "bell"), QStringLiteral("Band"))
                                        << "playing" << shown << "Playing";
    // The right-to-left override character is dropped, leaving only the plain text.
    shown.insert(QStringLiteral("xesam:title"), QStringLiteral("evil"));
    QTest::newRow("a direction override") << track(QStringLiteral("\u202Eevil"), QStringLiteral("Band")) << "playing"
                                          << shown << "Playing";
    // BlueZ passes on what the phone sent; a field of the wrong type counts as not said.
    QTest::newRow("wrong types") << QVariantMap{{QStringLiteral("Title"), 42},
                                                {QStringLiteral("Artist"), QStringList{QStringLiteral("Band")}},
                                                {QStringLiteral("Album"), QStringLiteral("Album")},
                                                {QStringLiteral("Duration"), QStringLiteral("long")}}
                                 << "playing" << QVariantMap{{QStringLiteral("xesam:album"), QStringLiteral("Album")}}
                                 << "Playing";
}

void TestMpris::trackFromThePhone()
{
    QFETCH(QVariantMap, phoneTrack);
    QFETCH(QString, status);
    QFETCH(QVariantMap, metadata);
    QFETCH(QString, playbackStatus);

    // Every case starts paused with the initial song, so a case changes the track only if its data
    // differs from that song.
    Connected c(QStringLiteral("paused"));
    QVERIFY(c.connected);
    Desktop desktop;
    QTRY_VERIFY(desktop.owned(Name));
    // The initial track's id, to tell whether the new data counts as a new track.
    const QString firstTrack = desktop.metadata().value(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();

    // The track is set first and the status afterwards, and the test waits on the status, so by
    // then the metadata read below reflects the new track.
    c.phone.mock.setProperty(c.playerPath, PlayerInterface, QStringLiteral("Track"), phoneTrack);
    c.phone.mock.updateProperties(c.playerPath, PlayerInterface, {{QStringLiteral("Status"), status}});
    QTRY_COMPARE(desktop.property(Player, QStringLiteral("PlaybackStatus")), QVariant(playbackStatus));
    QVariantMap shown = desktop.metadata();
    // A new track has an id of its own, an object path made of its number.
    const QString trackId = shown.take(QStringLiteral("mpris:trackid")).value<QDBusObjectPath>().path();
    QVERIFY2(trackId.startsWith(QStringLiteral("/app/calyra/Calyra/Track/")), qPrintable(trackId));
    // The id stays the same exactly when the reported track equals the initial one, as in the
    // playing, paused and stopped rows.
    QCOMPARE(trackId == firstTrack, phoneTrack == track(QStringLiteral("Song"), QStringLiteral("Band")));
    QCOMPARE(shown, metadata);

    // Announced as it changed, with the same values.
    if (trackId != firstTrack) {
        QTRY_VERIFY(std::any_of(desktop.announced.cbegin(), desktop.announced.cend(), [&](const QVariantMap &changed) {
            return changed.contains(QStringLiteral("Metadata"));
        }));
    }
    // Paused is the starting state, so no change is announced for it; only the other statuses are
    // looked for.
    if (playbackStatus != QLatin1String("Paused")) {
        QTRY_VERIFY(std::any_of(desktop.announced.cbegin(), desktop.announced.cend(), [&](const QVariantMap &changed) {
            return changed.value(QStringLiteral("PlaybackStatus")) == playbackStatus;
        }));
    }
}

void TestMpris::desktopDrivesThePhone_data()
{
    QTest::addColumn<QString>("asked");   // the desktop's method, "Volume=<value>" or the window's "button"
    QTest::addColumn<int>("times");       // asked so often at once, while the phone has not answered yet
    QTest::addColumn<QString>("status");  // the phone's
    QTest::addColumn<QStringList>("calls"); // on the phone's player, in order
    QTest::addColumn<QList<QVariant>>("writes"); // Volume levels written to the stream

    const QList<QVariant> none;
    // PlayPause sends Pause to a playing phone and Play to a paused one.
    QTest::newRow("PlayPause, playing") << "PlayPause" << 1 << "playing" << QStringList{"Pause"} << none;
    QTest::newRow("PlayPause, paused") << "PlayPause" << 1 << "paused" << QStringList{"Play"} << none;
    for (const char *method : {"Play", "Pause", "Stop", "Next", "Previous"})
        QTest::newRow(method) << method << 1 << "paused" << QStringList{QLatin1String(method)} << none;
    // A held key: the first goes out, the newest of the rest waits for its answer, none between.
    QTest::newRow("Next, key repeat") << "Next" << 10 << "playing" << QStringList{"Next", "Next"} << none;
    // The phone is at half: a quarter is 25 %, written as the window's slider writes it.
    QTest::newRow("Volume") << "Volume=0.25" << 1 << "playing" << QStringList() << QList<QVariant>{QVariant::fromValue(ushort(32))};
    // A request of 3 is clamped to full, written as 127. A not-a-number volume writes nothing.
    QTest::newRow("Volume above full") << "Volume=3" << 1 << "playing" << QStringList()
                                       << QList<QVariant>{QVariant::fromValue(ushort(127))};
    QTest::newRow("Volume, not a number") << "Volume=nan" << 1 << "playing" << QStringList() << none;
    // The window's own button while the desktop shows the player: the phone hears it once, no key goes out.
    QTest::newRow("the window's button") << "button" << 1 << "playing" << QStringList{"Pause"} << none;
}

void TestMpris::desktopDrivesThePhone()
{
    QFETCH(QString, asked);
    QFETCH(int, times);
    QFETCH(QString, status);
    QFETCH(QStringList, calls);
    QFETCH(QList<QVariant>, writes);

    Connected c(status);
    QVERIFY(c.connected);
    Desktop desktop;
    QTRY_VERIFY(desktop.owned(Name));
    const QString transport = BluezMock::transportPath(c.phone.path);
    // Gives the mock transport a Set method that stores the property, so the window's volume
    // writes are recorded as calls and take effect.
    c.phone.mock.addMethod(transport, PropertiesInterface, QStringLiteral("Set"), QStringLiteral("ssv"), QString(),
                           QStringLiteral("self.Set(args[0], args[1], args[2])"));
    // The phone starts at half, 64, which the desktop sees as 0.5, so each volume row starts from
    // a known level.
    c.phone.mock.updateProperties(transport, TransportInterface, {{QStringLiteral("Volume"), QVariant::fromValue(ushort(64))}});
    QTRY_COMPARE(desktop.property(Player, QStringLiteral("Volume")), QVariant(0.5));

    if (asked == QLatin1String("button")) {
        QTest::mousePress(c.w.child<QPushButton>("playPause"), Qt::LeftButton);
    } else if (asked.startsWith(QLatin1String("Volume="))) {
        // The text after "Volume=" is parsed as a double, so "nan" gives NaN and "3" gives 3.0.
        const double volume = asked.mid(7).toDouble();
        const QDBusMessage reply = desktop.ask(Name, PropertiesInterface, QStringLiteral("Set"),
                                               {Player, QStringLiteral("Volume"), QVariant::fromValue(QDBusVariant(volume))});
        QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
    } else {
        // The phone answers nothing meanwhile: every press reaches the window before the first answer.
        std::optional<BluezMock::Frozen> frozen;
        // The phone is frozen only for repeated presses, so all of them reach the window before
        // the first answer.
        if (times > 1)
            frozen.emplace();
        for (int press = 0; press < times; ++press)
            QCOMPARE(desktop.ask(Name, Player, asked).type(), QDBusMessage::ReplyMessage);
    }

    // The player's calls must match exactly and in order. With 10 Next presses the phone gets just
    // two: the first, and the newest of those that waited.
    QTRY_COMPARE(methods(c.phone.mock.calls(c.playerPath)), calls);
    QTRY_COMPARE(volumeWrites(c.phone.mock, transport), writes);
    if (!writes.isEmpty()) {
        // After a write, the desktop's volume reads back as the written level in percent over 100.
        // For example, 32 gives the 0.25 that was asked.
        QTRY_COMPARE(desktop.property(Player, QStringLiteral("Volume")).toDouble(),
                     PhoneVolume::percentOf(writes.constLast().value<ushort>()) / 100.0);
    }
    // Nothing more arrives later, and no key ever goes to the desktop while the phone has a player.
    QTest::qWait(200);
    // Checked again after 200 ms, so late or repeated calls also fail the case. Any stroke in keys
    // would mean a media key went out.
    QCOMPARE(methods(c.phone.mock.calls(c.playerPath)), calls);
    QVERIFY(c.w.keys->strokes().isEmpty());
}

void TestMpris::secondInstance()
{
    // Another Calyra already shows its phone on this desktop.
    Desktop other(QStringLiteral("other"));
    // The well-known name is taken by another connection first, so the window must fall back to a
    // name of its own.
    QCOMPARE(other.bus.interface()->registerService(Name).value(), QDBusConnectionInterface::ServiceRegistered);

    Connected c(QStringLiteral("playing"));
    QVERIFY(c.connected);
    Desktop desktop;
    // The fallback name is the well-known name followed by ".instance" and this process's id.
    const QString instance = Name + QStringLiteral(".instance%1").arg(QCoreApplication::applicationPid());
    QTRY_VERIFY(desktop.owned(instance));
    // The first owner keeps the well-known name, and the window's player answers under its
    // instance name.
    QCOMPARE(desktop.bus.interface()->serviceOwner(Name).value(), other.bus.baseService());
    QCOMPARE(desktop.property(Player, QStringLiteral("PlaybackStatus"), instance), QVariant(QStringLiteral("Playing")));

    // Text a phone can never send through BlueZ, but that must not reach the bus either way.
    MprisMediaControls controls(nullptr, other.bus);
    MediaPlayerInfo broken;
    broken.track = 1;
    broken.title = QStringLiteral("a") + QChar(0xD800) + QStringLiteral("b") + QChar(0xFFFF);
    // The well-known name is freed so the second controls object, on the other connection, can
    // take it when shown.
    other.bus.unregisterService(Name);
    controls.show(broken);
    QTRY_VERIFY(desktop.owned(Name));
    QCOMPARE(desktop.metadata(Name).value(QStringLiteral("xesam:title")),
             QVariant(QStringLiteral("a\uFFFDb\uFFFD")));

    // Going, each lets go of its own name only.
    c.phone.mock.removePlayer(c.playerPath);
    // Removing the phone's player releases only the window's instance name. The well-known name
    // stays with the other controls until they withdraw.
    QTRY_VERIFY(!desktop.owned(instance));
    QVERIFY(desktop.owned(Name));
    controls.withdraw();
    QTRY_VERIFY(!desktop.owned(Name));
}

void TestMpris::playerctl()
{
    // playerctl must be installed; without it the case fails with the hint rather than skipping.
    QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("playerctl")).isEmpty(), "tools/install-deps.sh test installs it");
    Connected c(QStringLiteral("playing"));
    QVERIFY(c.connected);

    // Polled until the player is listed. "calyra" must be the only player playerctl sees.
    QTRY_COMPARE(::playerctl({QStringLiteral("--list-all")}), QStringLiteral("calyra"));
    QCOMPARE(::playerctl({QStringLiteral("metadata"), QStringLiteral("--format"),
                          QStringLiteral("{{status}}|{{title}}|{{artist}}|{{album}}|{{mpris:length}}")}),
             QStringLiteral("Playing|Song|Band|Album|215000000"));
    ::playerctl({QStringLiteral("play-pause")});
    // play-pause on a playing phone becomes one Pause call on its player, and no media key is
    // injected.
    QTRY_COMPARE(methods(c.phone.mock.calls(c.playerPath)), QStringList{QStringLiteral("Pause")});
    QVERIFY(c.w.keys->strokes().isEmpty());
}

QTEST_MAIN(TestMpris)
#include "tst_mpris.moc"
