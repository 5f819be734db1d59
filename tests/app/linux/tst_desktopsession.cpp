// One Calyra per session, with real launches of the application against a window in this
// process: a later launch hands over and ends, a crashed Calyra's leftovers are no obstacle,
// other sessions and users do not see each other, and the session's own way of saying it
// ends (not its saves) ends it.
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
#include <QProcess>
#include <QSessionManager>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <csignal>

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

// The environment of one desktop session: its runtime folder (the user's) and its session bus.
QProcessEnvironment sessionEnvironment(const QString &runtimeFolder, const QString &busAddress)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeFolder);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), busAddress);
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    return env;
}

// Makes this process's environment the given session's, as a session's own launch would see it.
void enterSession(const QProcessEnvironment &env)
{
    for (const char *name : {"XDG_RUNTIME_DIR", "DBUS_SESSION_BUS_ADDRESS"})
        qputenv(name, env.value(QLatin1String(name)).toLocal8Bit());
    qunsetenv("DISPLAY");
    qunsetenv("WAYLAND_DISPLAY");
}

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
    void endRequests_data();
    void endRequests();
};

void TestDesktopSession::laterLaunch_data()
{
    QTest::addColumn<bool>("otherBus");
    QTest::addColumn<bool>("otherUser"); // another user: another runtime folder
    QTest::addColumn<bool>("exiting"); // the window's exit has begun, as at the update's restart
    QTest::addColumn<bool>("handsOver");
    QTest::newRow("same session") << false << false << false << true;
    QTest::newRow("same session, exit begun (the update's restart)") << false << false << true << false;
    QTest::newRow("another session bus") << true << false << false << false;
    QTest::newRow("another user") << false << true << false << false;
}

// A later launch in the session hands over and ends with 0, having written nothing, and the
// window comes out of the tray; a launch in another session or of another user becomes that
// session's Calyra, and ends through its exit when sent SIGTERM.
void TestDesktopSession::laterLaunch()
{
    QFETCH(bool, otherBus);
    QFETCH(bool, otherUser);
    QFETCH(bool, exiting);
    QFETCH(bool, handsOver);

    SessionBus bus, otherSessionBus;
    QVERIFY(!bus.address.isEmpty() && !otherSessionBus.address.isEmpty());
    QTemporaryDir runtime, otherRuntime;
    const QProcessEnvironment ours = sessionEnvironment(runtime.path(), bus.address);
    enterSession(ours);
    auto session = std::make_shared<DesktopSession>(QLatin1String(Identity::applicationId));
    QCOMPARE(session->claim(), DesktopSession::Claim::Claimed);
    SessionWindow w(session);
    QTRY_VERIFY(!w.window->isVisible());
    QSignalSpy raised(session.get(), &DesktopSession::raiseRequested);
    if (exiting)
        QMetaObject::invokeMethod(w.window.get(), "exitApp", Qt::DirectConnection);

    Launch launch(sessionEnvironment(otherUser ? otherRuntime.path() : runtime.path(),
                                     otherBus ? otherSessionBus.address : bus.address));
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

QTEST_MAIN(TestDesktopSession)
#include "tst_desktopsession.moc"
