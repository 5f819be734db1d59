// One Calyra per session, with real launches of the application against a window in this
// process: a later launch hands over and ends, a crashed Calyra's leftovers are no obstacle,
// other sessions and users do not see each other, and the session's own way of saying it
// ends (not its saves) ends it. The hand-over socket withstands other processes of the user.
#include "app/calyra.h"
#include "app/desktopsession.h"
#include "app/identity.h"
#include "app/platformservices.h"
#include "doubles/fakemediakeyinjector.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/null/nullbackends.h"
#include "support/messageboxcatcher.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocalSocket>
#include <QProcess>
#include <QSessionManager>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <csignal>
#include <memory>
#include <vector>

#include <fcntl.h>
#include <pwd.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A private session bus (dbus-daemon --session), for the test's life.
struct SessionBus
{
    SessionBus()
    {
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
        if (daemon.waitForStarted() && daemon.waitForReadyRead(10000))
            address = QString::fromUtf8(daemon.readLine().trimmed());
    }
    ~SessionBus()
    {
        daemon.terminate();
        daemon.waitForFinished();
    }
    QProcess daemon;
    QString address;
};

// The environment of one desktop session: its runtime folder (the user's), its session bus
// and, when given, its display (the launches run offscreen whatever it says).
QProcessEnvironment sessionEnvironment(const QString &runtimeFolder, const QString &busAddress,
                                       const QString &display = {}, const QString &waylandDisplay = {})
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    if (!waylandDisplay.isEmpty())
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), waylandDisplay);
    return env;
}

// Makes this process's environment the given session's, as a session's own launch would see it.
void enterSession(const QProcessEnvironment &env)
{
    for (const char *name : {"XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS", "DISPLAY", "WAYLAND_DISPLAY", "XDG_CACHE_HOME"}) {
        if (env.contains(QLatin1String(name)))
            qputenv(name, env.value(QLatin1String(name)).toLocal8Bit());
        else
            qunsetenv(name);
    }
}

// The bus address as another program of the session may spell it: without the server's guid.
QString withoutGuid(const QString &address)
{
    QStringList parts = address.split(u',');
    parts.erase(std::remove_if(parts.begin(), parts.end(), [](const QString &part) { return part.startsWith(QLatin1String("guid=")); }),
                parts.end());
    return parts.join(u',');
}

// Asks the session's Calyra to come forward as a later launch does, without waiting for it.
struct RaiseAsker
{
    explicit RaiseAsker(const QString &path)
    {
        socket.connectToServer(path);
        socket.write("raise\n");
    }
    bool answered() { return socket.canReadLine() && socket.readLine() == "raised\n"; }
    QLocalSocket socket;
};

// A launch of the application from a folder of its own, where it would keep its settings.
struct Launch
{
    explicit Launch(const QProcessEnvironment &env)
    {
        program = dir.filePath(QStringLiteral("calyra"));
        QFile::copy(QStringLiteral(CALYRA_EXECUTABLE), program);
        process.setProcessEnvironment(env);
        process.setProgram(program);
        process.start();
    }
    ~Launch()
    {
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
        }
    }
    // What the launch left in its folder.
    QStringList written() const
    {
        QStringList names = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        names.removeAll(QStringLiteral("calyra"));
        return names;
    }
    bool ended() const { return process.state() == QProcess::NotRunning; }
    QString log() { return QString::fromUtf8(process.readAllStandardError()); }

    QTemporaryDir dir;
    QString program;
    QProcess process;
};

// The sockets of sessions' Calyras in a runtime folder.
QStringList sockets(const QString &runtimeFolder)
{
    return QDir(runtimeFolder).entryList({QLatin1String(Identity::applicationId) + QStringLiteral("-*.socket")},
                                         QDir::System | QDir::Files);
}

// The window over do-nothing sink backends, holding a session, hidden in the tray. Its exit
// lets go of the session but never quits.
struct SessionWindow
{
    explicit SessionWindow(std::shared_ptr<DesktopSession> session)
    {
        PlatformServices services;
        services.executableDirectory = dir.path();
        services.makeSink = [this](QObject *parent) {
            return new BluetoothA2DPSink(std::make_unique<NullSinkPlatform>(), keys->share(), parent);
        };
        services.systemTrayAvailable = [] { return true; };
        services.session = std::move(session);
        // An exit's quit would end the next event loop a test runs: it never comes here.
        services.delays.exit = std::chrono::hours(24);
        window = std::make_unique<Calyra>(services);
        window->show();
        window->setWindowState(Qt::WindowMinimized);
    }
    QTemporaryDir dir;
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    MessageBoxCatcher catcher;
    std::unique_ptr<Calyra> window;
};

} // namespace

class TestDesktopSession final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void laterLaunch_data();
    void laterLaunch();
    void crashedCalyraNeverStopsTheNext();
    void noUsableRuntimeFolder();
    void endRequests_data();
    void endRequests();
    void handOverSocketLimits_data();
    void handOverSocketLimits();
};

void TestDesktopSession::laterLaunch_data()
{
    QTest::addColumn<bool>("otherBus");
    QTest::addColumn<bool>("otherUser"); // another user: another runtime folder
    QTest::addColumn<bool>("exiting"); // the window's exit has begun, as at the update's restart
    QTest::addColumn<QStringList>("displays"); // ours and the launch's: DISPLAY, WAYLAND_DISPLAY
    QTest::addColumn<bool>("busRespelled"); // the launch's bus address without the server's guid
    QTest::addColumn<bool>("handsOver");
    const QStringList none{{}, {}, {}, {}};
    QTest::newRow("same session") << false << false << false << none << false << true;
    QTest::newRow("same session, exit begun (the update's restart)") << false << false << true << none << false << false;
    QTest::newRow("another session bus") << true << false << false << none << false << false;
    QTest::newRow("another user") << false << true << false << none << false << false;
    // The same session, as other programs of it spell it.
    QTest::newRow("bus address without its guid") << false << false << false << none << true << true;
    QTest::newRow("display :7 and :7.0") << false << false << false << QStringList{":7", "", ":7.0", ""} << false << true;
    QTest::newRow("display :7 and unix:7") << false << false << false << QStringList{":7", "", "unix:7", ""} << false << true;
    QTest::newRow("WAYLAND_DISPLAY added") << false << false << false << QStringList{":7", "", ":7", "wayland-7"} << false << true;
    QTest::newRow("another display") << false << false << false << QStringList{":7", "", ":8", ""} << false << false;
}

// A later launch in the session hands over and ends with 0, having written nothing, and the
// window comes out of the tray; a launch in another session or of another user becomes that
// session's Calyra, and ends through its exit when sent SIGTERM.
void TestDesktopSession::laterLaunch()
{
    QFETCH(bool, otherBus);
    QFETCH(bool, otherUser);
    QFETCH(bool, exiting);
    QFETCH(QStringList, displays);
    QFETCH(bool, busRespelled);
    QFETCH(bool, handsOver);

    SessionBus bus, otherSessionBus;
    QVERIFY(!bus.address.isEmpty() && !otherSessionBus.address.isEmpty());
    QVERIFY(bus.address.contains(QLatin1String(",guid=")));
    QTemporaryDir runtime, otherRuntime;
    const QProcessEnvironment ours = sessionEnvironment(runtime.path(), bus.address, displays[0], displays[1]);
    enterSession(ours);
    auto session = std::make_shared<DesktopSession>(QLatin1String(Identity::applicationId));
    QCOMPARE(session->claim(), DesktopSession::Claim::Claimed);
    SessionWindow w(session);
    QTRY_VERIFY(!w.window->isVisible());
    QSignalSpy raised(session.get(), &DesktopSession::raiseRequested);
    if (exiting)
        QMetaObject::invokeMethod(w.window.get(), "exitApp", Qt::DirectConnection);

    const QString theirBus = otherBus ? otherSessionBus.address : bus.address;
    Launch launch(sessionEnvironment(otherUser ? otherRuntime.path() : runtime.path(),
                                     busRespelled ? withoutGuid(theirBus) : theirBus, displays[2], displays[3]));
    if (handsOver) {
        QTRY_VERIFY_WITH_TIMEOUT(launch.ended(), 30000);
        QCOMPARE(launch.process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(launch.process.exitCode(), 0);
        QCOMPARE(raised.count(), 1);
        QTRY_VERIFY(w.window->isVisible());
        QVERIFY(!w.window->isMinimized());
        QCOMPARE(launch.written(), QStringList());
        const QString log = launch.log();
        QVERIFY2(log.contains(QStringLiteral("handed over")), qPrintable(log));
        QVERIFY2(!log.contains(QStringLiteral("BluetoothA2DPSink")), qPrintable(log));
        return;
    }

    // Its own session's Calyra: it listens beside ours, in our place, or in its own user's folder.
    const QString folder = otherUser ? otherRuntime.path() : runtime.path();
    const int others = otherUser || exiting ? 0 : 1;
    QTRY_COMPARE_WITH_TIMEOUT(sockets(folder).size(), others + 1, 30000);
    QVERIFY(!launch.ended());
    ::kill(pid_t(launch.process.processId()), SIGTERM);
    QTRY_VERIFY_WITH_TIMEOUT(launch.ended(), 30000);
    QCOMPARE(launch.process.exitStatus(), QProcess::NormalExit);
    QCOMPARE(launch.process.exitCode(), 0);
    // The exit saved the settings as the tray's Exit does, and let go of its session.
    QCOMPARE(launch.written(), QStringList{QStringLiteral("init.json")});
    QCOMPARE(sockets(folder).size(), others);
    QCOMPARE(raised.count(), 0);
    QVERIFY(!w.window->isVisible());
}

// A Calyra killed outright leaves its lock and socket behind: the next start takes the
// session at once, and later launches hand over to it.
void TestDesktopSession::crashedCalyraNeverStopsTheNext()
{
    SessionBus bus;
    QTemporaryDir runtime;
    const QProcessEnvironment env = sessionEnvironment(runtime.path(), bus.address);
    {
        Launch crashed(env);
        QTRY_COMPARE_WITH_TIMEOUT(sockets(runtime.path()).size(), 1, 30000);
        crashed.process.kill();
        QVERIFY(crashed.process.waitForFinished());
    }
    QCOMPARE(sockets(runtime.path()).size(), 1);

    enterSession(env);
    auto session = std::make_shared<DesktopSession>(QLatin1String(Identity::applicationId));
    QElapsedTimer claiming;
    claiming.start();
    QCOMPARE(session->claim(), DesktopSession::Claim::Claimed);
    QVERIFY(claiming.elapsed() < 1000);
    SessionWindow w(session);
    QTRY_VERIFY(!w.window->isVisible());

    Launch later(env);
    QTRY_VERIFY_WITH_TIMEOUT(later.ended(), 30000);
    QCOMPARE(later.process.exitCode(), 0);
    QTRY_VERIFY(w.window->isVisible());
    QCOMPARE(later.written(), QStringList());
}

// Where Qt finds no runtime folder closed to others, the session's lock and socket go into a
// folder of Calyra's own, closed to others, in the user's cache: never into "/", and a later
// launch still finds the session's Calyra.
void TestDesktopSession::noUsableRuntimeFolder()
{
    SessionBus bus;
    QTemporaryDir temporary, cache;
    // Qt takes neither XDG_RUNTIME_DIR nor its own stand-in in the temporary folder when
    // neither is a folder.
    const QString runtime = temporary.filePath(QStringLiteral("runtime"));
    const QString standIn = temporary.filePath(QStringLiteral("runtime-") + QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name));
    for (const QString &path : {runtime, standIn}) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    QProcessEnvironment env = sessionEnvironment(runtime, bus.address);
    env.insert(QStringLiteral("XDG_CACHE_HOME"), cache.path());
    env.insert(QStringLiteral("TMPDIR"), temporary.path());
    const QByteArray tmpdir = qgetenv("TMPDIR");
    enterSession(env);
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QVERIFY(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

    auto session = std::make_shared<DesktopSession>(QLatin1String(Identity::applicationId));
    const QString folder = QFileInfo(session->socketPath()).absolutePath();
    QVERIFY2(folder.startsWith(cache.path() + u'/'), qPrintable(session->socketPath()));
    QCOMPARE(session->claim(), DesktopSession::Claim::Claimed);
    struct stat status {};
    QCOMPARE(::lstat(QFile::encodeName(folder).constData(), &status), 0);
    QVERIFY(S_ISDIR(status.st_mode));
    QCOMPARE(status.st_mode & 07777, mode_t(0700));
    SessionWindow w(session);
    QTRY_VERIFY(!w.window->isVisible());

    Launch later(env);
    QTRY_VERIFY_WITH_TIMEOUT(later.ended(), 30000);
    QCOMPARE(later.process.exitCode(), 0);
    QTRY_VERIFY(w.window->isVisible());
    qunsetenv("XDG_CACHE_HOME");
    if (tmpdir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", tmpdir);
}

void TestDesktopSession::endRequests_data()
{
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("ends");
    // Qt asks for the data on every save, and at a logout the user may still cancel.
    QTest::newRow("the session is saved") << "save" << false;
    QTest::newRow("a logout, then cancelled") << "cancelled logout" << false;
    // The session manager's die: Qt quits, and aboutToQuit follows.
    QTest::newRow("the session manager's die") << "die" << true;
    QTest::newRow("SIGTERM") << "SIGTERM" << true;
    QTest::newRow("SIGINT") << "SIGINT" << true;
}

// Only the session's end, a signal or the user ends Calyra; a save of the session changes nothing.
void TestDesktopSession::endRequests()
{
    QFETCH(QString, what);
    QFETCH(bool, ends);

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    DesktopSession session(QLatin1String(Identity::applicationId));
    session.watchForTheEnd();
    QCOMPARE(session.claim(), DesktopSession::Claim::Claimed);
    QSignalSpy endRequested(&session, &DesktopSession::endRequested);
    // The application's own session manager, as Qt hands it to the session's requests.
    auto *manager = qGuiApp->findChild<QSessionManager *>();
    QVERIFY(manager);

    if (what == QLatin1String("save")) {
        Q_EMIT qGuiApp->commitDataRequest(*manager);
        Q_EMIT qGuiApp->saveStateRequest(*manager);
    } else if (what == QLatin1String("cancelled logout")) {
        Q_EMIT qGuiApp->commitDataRequest(*manager);
    } else if (what == QLatin1String("die")) {
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        QCOMPARE(QCoreApplication::exec(), 0);
    } else {
        ::raise(what == QLatin1String("SIGTERM") ? SIGTERM : SIGINT);
    }
    if (ends) {
        QTRY_COMPARE(endRequested.count(), 1);
    } else {
        QTest::qWait(200);
        QCOMPARE(endRequested.count(), 0);
    }
}

void TestDesktopSession::handOverSocketLimits_data()
{
    QTest::addColumn<QString>("attack");
    QTest::newRow("a line without end") << "long line";
    QTest::newRow("a connection that says nothing") << "idle";
    QTest::newRow("more connections than are taken") << "many";
    QTest::newRow("no descriptor left when one connects") << "no descriptors";
}

// Another process of the user cannot take the hand-over away: a line is short or the
// connection is closed, a connection that says nothing is closed soon, only a few are taken
// at once, and a server that had to stop listens again. Later launches are answered after it.
void TestDesktopSession::handOverSocketLimits()
{
    QFETCH(QString, attack);

    QTemporaryDir runtime;
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    DesktopSession session(QLatin1String(Identity::applicationId));
    QCOMPARE(session.claim(), DesktopSession::Claim::Claimed);
    QSignalSpy raised(&session, &DesktopSession::raiseRequested);

    std::vector<std::unique_ptr<QLocalSocket>> attackers;
    const auto attacker = [&] {
        attackers.push_back(std::make_unique<QLocalSocket>());
        attackers.back()->connectToServer(session.socketPath());
        return attackers.back().get();
    };
    const auto connectedAttackers = [&] {
        return std::count_if(attackers.cbegin(), attackers.cend(), [](const auto &socket) {
            return socket->state() == QLocalSocket::ConnectedState;
        });
    };

    if (attack == QLatin1String("long line")) {
        QLocalSocket *socket = attacker();
        QVERIFY(socket->waitForConnected(1000));
        // Far more than a line can be: the connection is dropped before it is all taken.
        const QByteArray chunk(1 << 20, 'x');
        for (int i = 0; i < 16 && socket->state() == QLocalSocket::ConnectedState; ++i) {
            socket->write(chunk);
            QTest::qWait(10);
        }
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 1000);
    } else if (attack == QLatin1String("idle")) {
        QLocalSocket *socket = attacker();
        QVERIFY(socket->waitForConnected(1000));
        QTRY_COMPARE_WITH_TIMEOUT(socket->state(), QLocalSocket::UnconnectedState, 5000);
    } else if (attack == QLatin1String("many")) {
        for (int i = 0; i < 64; ++i)
            attacker();
        // Those beyond the few taken at once are closed at once; the rest when their time is up.
        QTRY_VERIFY(connectedAttackers() <= 16);
        QTRY_COMPARE_WITH_TIMEOUT(connectedAttackers(), 0, 5000);
    } else {
        // Every descriptor below the limit taken, as by a flood of connections: the server's
        // accept fails and Qt stops listening (its socket file goes).
        rlimit limit {};
        QCOMPARE(::getrlimit(RLIMIT_NOFILE, &limit), 0);
        const int client = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        QVERIFY(client >= 0);
        rlimit lowered = limit;
        lowered.rlim_cur = std::min<rlim_t>(limit.rlim_cur, 1024);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
        std::vector<int> fillers;
        for (int fd; (fd = ::fcntl(client, F_DUPFD_CLOEXEC, 0)) >= 0;)
            fillers.push_back(fd);
        sockaddr_un address {};
        address.sun_family = AF_UNIX;
        const QByteArray path = QFile::encodeName(session.socketPath());
        std::copy(path.cbegin(), path.cend(), address.sun_path);
        const bool connected = ::connect(client, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0;
        const bool stopped = QTest::qWaitFor([&] { return !QFileInfo::exists(session.socketPath()); }, 5000);
        for (int fd : fillers)
            ::close(fd);
        ::close(client);
        QCOMPARE(::setrlimit(RLIMIT_NOFILE, &limit), 0);
        QVERIFY(connected);
        QVERIFY(stopped);
    }

    // Listening, and answering a later launch.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(session.socketPath()), 5000);
    QElapsedTimer asking;
    asking.start();
    bool answered = false;
    while (!answered && asking.elapsed() < 5000) {
        RaiseAsker launch(session.socketPath());
        answered = QTest::qWaitFor([&] { return launch.answered() || launch.socket.state() != QLocalSocket::ConnectedState; }, 1000)
            && raised.count() > 0;
    }
    QVERIFY(answered);
    QCOMPARE(raised.count(), 1);
}

QTEST_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
