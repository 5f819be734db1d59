// Stall benchmark: the longest the main window's event loop goes without turning while its
// peers misbehave. A 10 ms timer runs on the GUI thread; its largest gap is the stall. The
// real window, with its real BlueZ and sound-server backends, is driven through its buttons
// in five rounds:
//
//   idle          nothing happens (the baseline the others are divided by)
//   bluez-connect BlueZ is stopped (SIGSTOP) when Connect is pressed, and let go later
//   bluez-disconn BlueZ is stopped when Disconnect is pressed, and let go later
//   sound-server  the sound server takes the connection and never answers, through the
//                 three labelling rounds after Connect
//   player-flood  the connected phone's player sends PropertiesChanged as fast as a phone
//                 gone wrong could, each changing Track and Status
//
//   with-bluez-mock.sh --scene demo calyra_stall_benchmark [--freeze SECONDS]
//                      [--flood COUNT] [--flood-rate PER_SECOND]
//
// Needs the BlueZ mock on a private system bus (with-bluez-mock.sh). Runs headless
// (QT_QPA_PLATFORM=offscreen) unless QT_QPA_PLATFORM is set. It never fails on a figure:
// figures are for reading; the aim is no stall over 100 ms.

#include "app/calyra.h"
#include "app/platformservices.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QComboBox>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLabel>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMessageBox>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <csignal>
#include <ctime>
#include <memory>
#include <vector>

namespace {

constexpr double aimMs = 100;

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The window's log, kept quiet and searchable.
QMutex logMutex;
QStringList logLines;

void collectLog(QtMsgType, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&logMutex);
    logLines << text;
}

bool logged(const QString &text)
{
    QMutexLocker lock(&logMutex);
    return logLines.contains(text);
}

// The processor time the calling thread has used, in ms.
double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

// Largest gap between two ticks of a 10 ms timer on the GUI thread, and the processor time the
// GUI thread used meanwhile: on a loaded machine the gaps grow with the load, the time does not.
class StallMeter final : public QObject
{
public:
    StallMeter()
    {
        timer.setTimerType(Qt::PreciseTimer);
        timer.setInterval(10);
        connect(&timer, &QTimer::timeout, this, &StallMeter::tick);
    }

    void start()
    {
        longest = 0;
        cpuAtStart = threadCpuMs();
        clock.start();
        timer.start();
    }
    double stop()
    {
        tick();
        timer.stop();
        cpuMs = threadCpuMs() - cpuAtStart;
        return longest;
    }
    double cpuMs = 0;

private:
    void tick()
    {
        longest = qMax(longest, clock.nsecsElapsed() / 1e6);
        clock.restart();
    }

    QTimer timer;
    QElapsedTimer clock;
    double longest = 0;
    double cpuAtStart = 0;
};

// Runs the event loop until done() or the deadline.
bool runUntil(const std::function<bool()> &done, std::chrono::milliseconds limit)
{
    const QDeadlineTimer deadline(limit);
    QEventLoop loop;
    QTimer check;
    check.setInterval(5);
    QObject::connect(&check, &QTimer::timeout, &loop, [&] {
        if (done() || deadline.hasExpired())
            loop.quit();
    });
    check.start();
    if (!done())
        loop.exec();
    return done();
}

void runFor(std::chrono::milliseconds duration)
{
    runUntil([] { return false; }, duration);
}

struct Window
{
    QTemporaryDir dir;
    std::unique_ptr<Calyra> window;
    QLabel *status = nullptr;
    QPushButton *connectButton = nullptr;
    QPushButton *disconnectButton = nullptr;

    Window()
    {
        PlatformServices services = PlatformServices::defaults();
        services.executableDirectory = dir.path();
        window = std::make_unique<Calyra>(services);
        window->show();
        status = window->findChild<QLabel *>(QStringLiteral("dcLabel"));
        connectButton = window->findChild<QPushButton *>(QStringLiteral("connect"));
        disconnectButton = window->findChild<QPushButton *>(QStringLiteral("disconnect"));
    }

    QString state() const { return status ? status->text() : QString(); }
    bool settled() const
    {
        const QString s = state();
        return s == QLatin1String("Connected") || s == QLatin1String("Disconnected!") || s == QLatin1String("Error");
    }
};

// Stops and continues the process that owns BlueZ's name on the system bus.
class FrozenBluez final
{
public:
    explicit FrozenBluez(pid_t pid) : pid(pid) { ::kill(pid, SIGSTOP); }
    ~FrozenBluez() { ::kill(pid, SIGCONT); }

private:
    pid_t pid;
    Q_DISABLE_COPY_MOVE(FrozenBluez)
};

// Runs inside the mock, on the phone's player: makes args[0] PropertiesChanged signals, each
// changing Track and Status, then sends them at args[1] a second and returns the seconds that
// took; the last one is kept as the player's properties.
const char floodCode[] = R"(
count, rate = int(args[0]), float(args[1])
signals = []
for i in range(count):
    track = dbus.Dictionary({'Title': dbus.String('Track %d' % i), 'Artist': dbus.String('Flood')},
                            signature='sv', variant_level=1)
    status = dbus.String('playing' if i % 2 else 'paused', variant_level=1)
    signal = dbus.lowlevel.SignalMessage(self.path, 'org.freedesktop.DBus.Properties', 'PropertiesChanged')
    signal.append('org.bluez.MediaPlayer1', dbus.Dictionary({'Status': status, 'Track': track}, signature='sv'),
                  dbus.Array([], signature='s'), signature='sa{sv}as')
    signals.append(signal)
connection = [location[0] for location in self.locations][0]
start = time.monotonic()
for i, signal in enumerate(signals):
    connection.send_message(signal)
    if i % 100 == 99:
        connection.flush()
        ahead = start + (i + 1) / rate - time.monotonic()
        if ahead > 0:
            time.sleep(ahead)
connection.flush()
ret = time.monotonic() - start
self.props['org.bluez.MediaPlayer1']['Status'] = status
self.props['org.bluez.MediaPlayer1']['Track'] = track
)";
const QString demoPlayer = QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_01/player0");

struct Figure
{
    QString round;
    double longestMs = 0;
    QString outcome;
    double guiCpuMs = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // No update server; and no sound server until its own round.
    qputenv("CALYRA_UPDATE_MANIFEST_URL", "http://127.0.0.1:9/latest-version.json");
    qputenv("PULSE_SERVER", "unix:/nonexistent");
    QApplication app(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Longest GUI stall while BlueZ or the sound server hang"));
    parser.addHelpOption();
    QCommandLineOption freezeOption(QStringLiteral("freeze"), QStringLiteral("Seconds a peer stays stopped (default 7)."),
                                    QStringLiteral("seconds"), QStringLiteral("7"));
    parser.addOption(freezeOption);
    QCommandLineOption floodOption(QStringLiteral("flood"), QStringLiteral("Player updates in the flood (default 30000)."),
                                   QStringLiteral("count"), QStringLiteral("30000"));
    parser.addOption(floodOption);
    QCommandLineOption floodRateOption(QStringLiteral("flood-rate"),
                                       QStringLiteral("Player updates a second in the flood (default 10000)."),
                                       QStringLiteral("per-second"), QStringLiteral("10000"));
    parser.addOption(floodRateOption);
    parser.process(app);
    const auto freeze = std::chrono::milliseconds(qMax(1, parser.value(freezeOption).toInt()) * 1000);
    const int floodCount = qMax(2, parser.value(floodOption).toInt());
    const double floodRate = qMax(1.0, parser.value(floodRateOption).toDouble());

    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS")) {
        out() << "run through with-bluez-mock.sh --scene demo\n";
        return 2;
    }
    const auto bluezPid = QDBusConnection::systemBus().interface()->servicePid(QStringLiteral("org.bluez"));
    if (!bluezPid.isValid() || bluezPid.value() == 0) {
        out() << "no BlueZ on the system bus\n";
        return 2;
    }

    // Error boxes are answered as they come, from whatever loop shows them.
    QTimer answerBoxes;
    QObject::connect(&answerBoxes, &QTimer::timeout, &app, [] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
            box->done(QMessageBox::Ok);
    });
    answerBoxes.start(50);

    qInstallMessageHandler(collectLog);
    Window w;
    if (!runUntil([] { return logged(QStringLiteral("A2DP discovery completed. Found 2 devices!"))
                           || logged(QStringLiteral("A2DP discovery completed. Found 1 devices!")); },
                  std::chrono::seconds(20))
        || !w.connectButton || !w.disconnectButton) {
        out() << "the window found no phone on the mock\n";
        return 2;
    }
    runFor(std::chrono::milliseconds(500));

    StallMeter meter;
    std::vector<Figure> figures;
    auto finish = [&](const QString &round, const QString &outcome) {
        const double longest = meter.stop();
        figures.push_back({round, longest, outcome, meter.cpuMs});
    };
    const auto settleLimit = std::chrono::seconds(30);

    // Baseline: as long as a frozen round, with nothing going on.
    meter.start();
    runFor(freeze);
    finish(QStringLiteral("idle"), w.state());

    // BlueZ stopped as Connect is pressed.
    meter.start();
    {
        FrozenBluez frozen(pid_t(bluezPid.value()));
        w.connectButton->click();
        runFor(freeze);
    }
    runUntil([&] { return w.settled(); }, settleLimit);
    finish(QStringLiteral("bluez-connect"), w.state());
    // Past the labelling rounds, then back to disconnected.
    runFor(std::chrono::seconds(8));
    if (w.disconnectButton->isEnabled())
        w.disconnectButton->click();
    runUntil([&] { return w.state() == QLatin1String("Disconnected!"); }, settleLimit);

    // BlueZ stopped as Disconnect is pressed.
    w.connectButton->click();
    runUntil([&] { return w.state() == QLatin1String("Connected"); }, settleLimit);
    runFor(std::chrono::seconds(8));
    meter.start();
    {
        FrozenBluez frozen(pid_t(bluezPid.value()));
        w.disconnectButton->click();
        runFor(freeze);
    }
    runUntil([&] { return w.settled(); }, settleLimit);
    finish(QStringLiteral("bluez-disconn"), w.state());
    runFor(std::chrono::seconds(1));
    if (w.disconnectButton->isEnabled())
        w.disconnectButton->click();
    runUntil([&] { return w.state() == QLatin1String("Disconnected!"); }, settleLimit);

    // A sound server that takes the connection and never says a word.
    QTemporaryDir socketDir;
    QLocalServer silent;
    silent.listen(socketDir.filePath(QStringLiteral("native")));
    std::vector<QLocalSocket *> held;
    QObject::connect(&silent, &QLocalServer::newConnection, &silent, [&] {
        while (QLocalSocket *socket = silent.nextPendingConnection())
            held.push_back(socket);
    });
    qputenv("PULSE_SERVER", ("unix:" + silent.fullServerName()).toUtf8());
    meter.start();
    w.connectButton->click();
    // The three labelling rounds come 500, 2000 and 7000 ms after the request.
    runFor(std::chrono::milliseconds(9500));
    finish(QStringLiteral("sound-server"), w.state());
    if (w.disconnectButton->isEnabled())
        w.disconnectButton->click();
    runUntil([&] { return w.state() == QLatin1String("Disconnected!"); }, settleLimit);
    qputenv("PULSE_SERVER", "unix:/nonexistent");

    // The connected phone's player floods the window with changes.
    w.connectButton->click();
    runUntil([&] { return w.state() == QLatin1String("Connected"); }, settleLimit);
    runFor(std::chrono::seconds(8));
    QDBusConnection bus = QDBusConnection::systemBus();
    QDBusMessage addFlood = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), demoPlayer,
                                                           QStringLiteral("org.freedesktop.DBus.Mock"),
                                                           QStringLiteral("AddMethod"));
    addFlood.setArguments({QStringLiteral("org.calyra.Benchmark"), QStringLiteral("Flood"), QStringLiteral("ud"),
                           QStringLiteral("d"), QString::fromUtf8(floodCode)});
    QDBusPendingCall added = bus.asyncCall(addFlood);
    runUntil([&] { return added.isFinished(); }, settleLimit);
    QDBusMessage flood = QDBusMessage::createMethodCall(QStringLiteral("org.bluez"), demoPlayer,
                                                        QStringLiteral("org.calyra.Benchmark"), QStringLiteral("Flood"));
    flood.setArguments({uint(floodCount), floodRate});
    const QString lastLine = QStringLiteral("Track %1 — Flood").arg(floodCount - 1);
    auto *nowPlaying = w.window->findChild<QLabel *>(QStringLiteral("nowPlaying"));
    double floodSeconds = 0;
    bool floodSent = false;
    meter.start();
    QDBusPendingCallWatcher watcher(bus.asyncCall(flood, 10 * 60 * 1000));
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, &app, [&] {
        floodSent = true;
        if (!watcher.isError())
            floodSeconds = watcher.reply().arguments().value(0).toDouble();
    });
    runUntil([&] { return floodSent && nowPlaying && nowPlaying->accessibleName() == lastLine; },
             std::chrono::minutes(5));
    runFor(std::chrono::milliseconds(500));
    const QString floodOutcome = floodSeconds > 0
        ? QStringLiteral("%1 in %2 s (%3/s), shows \"%4\"")
              .arg(floodCount)
              .arg(floodSeconds, 0, 'f', 1)
              .arg(floodCount / floodSeconds, 0, 'f', 0)
              .arg(nowPlaying ? nowPlaying->accessibleName() : QString())
        : QStringLiteral("flood failed: %1").arg(watcher.error().message());
    finish(QStringLiteral("player-flood"), floodOutcome);
    if (w.disconnectButton->isEnabled())
        w.disconnectButton->click();
    runFor(std::chrono::milliseconds(200));

    // The handler stays: the window still logs as it goes.
    const double baseline = qMax(figures.front().longestMs, 1.0);
    out() << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
                 .arg(QStringLiteral("round"), -14)
                 .arg(QStringLiteral("longest stall"), 14)
                 .arg(QStringLiteral("x idle"), 8)
                 .arg(QStringLiteral("<= 100 ms"), 10)
                 .arg(QStringLiteral("GUI thread CPU"), 15)
                 .arg(QStringLiteral("status after"));
    for (const Figure &f : figures) {
        out() << QStringLiteral("%1 %2 %3 %4 %5  %6\n")
                     .arg(f.round, -14)
                     .arg(QStringLiteral("%1 ms").arg(f.longestMs, 0, 'f', 1), 14)
                     .arg(f.longestMs / baseline, 8, 'f', 1)
                     .arg(f.longestMs <= aimMs ? QStringLiteral("yes") : QStringLiteral("no"), 10)
                     .arg(QStringLiteral("%1 ms").arg(f.guiCpuMs, 0, 'f', 0), 15)
                     .arg(f.outcome);
    }
    out().flush();
    return 0;
}
