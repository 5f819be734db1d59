/*
 * Runs a private pulseaudio daemon for tests, along with the client tools that talk to it. start()
 * prepares the home and runtime folders in the temporary directory. It then launches the daemon in
 * the foreground, with a unix socket there plus a null sink and a null source. Every child, daemon
 * or pacat, gets clientEnvironment() and a parent-death signal through tieToThisProcess(). pactl()
 * runs one client command, and streamBlocks() splits a listing into per-stream blocks.
 * streamProperty() and streamOfProcess() read properties and owners from those blocks.
 */
#include "pulseserver.h"

#include <QDir>
#include <QRegularExpression>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

PulseServer::PulseServer() = default;

PulseServer::~PulseServer()
{
    // Resumed before terminate(), since a stopped daemon would not act on SIGTERM until continued.
    if (server.state() != QProcess::NotRunning) {
        resume();
        server.terminate();
        if (!server.waitForFinished(5000))
            server.kill();
        server.waitForFinished(1000);
    }
}

void PulseServer::tieToThisProcess(QProcess &process)
{
    // A crashed or timed-out test must not leave the server running.
    process.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
}

QProcessEnvironment PulseServer::clientEnvironment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    return env;
}

QString PulseServer::address() const
{
    // The same path as the socket= argument given to module-native-protocol-unix in start().
    return QStringLiteral("unix:") + dir.filePath(QStringLiteral("native"));
}

bool PulseServer::start(QString *error)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("pulseaudio"));
    if (!dir.isValid() || program.isEmpty()) {
        *error = QStringLiteral("pulseaudio is not installed (tools/deps/test.txt)");
        return false;
    }
    QDir(dir.path()).mkpath(QStringLiteral("home/.config"));
    QDir(dir.path()).mkpath(QStringLiteral("run"));
    // Owner-only access (0700) on the runtime folder.
    QFile::setPermissions(dir.filePath(QStringLiteral("run")), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    server.setProcessEnvironment(clientEnvironment());
    // The daemon's errors appear on this process's stderr; its stdout is discarded.
    server.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    server.setStandardOutputFile(QProcess::nullDevice());
    tieToThisProcess(server);
    // --daemonize=no keeps the daemon a direct child that QProcess tracks and signals. -n skips
    // the default script, so only the three modules listed are loaded. --exit-idle-time=-1 keeps
    // it running with no clients, and auth-anonymous=1 lets clients connect without a cookie.
    server.start(program, {
        QStringLiteral("--daemonize=no"), QStringLiteral("-n"), QStringLiteral("--system=false"),
        QStringLiteral("--exit-idle-time=-1"), QStringLiteral("--use-pid-file=false"),
        QStringLiteral("--realtime=false"), QStringLiteral("--high-priority=false"),
        QStringLiteral("--log-level=error"), QStringLiteral("--log-target=stderr"),
        QStringLiteral("--load=module-native-protocol-unix auth-anonymous=1 socket=") + dir.filePath(QStringLiteral("native")),
        QStringLiteral("--load=module-null-sink sink_name=calyra_test_sink"),
        QStringLiteral("--load=module-null-source source_name=calyra_test_source"),
    });
    if (!server.waitForStarted(5000)) {
        *error = server.errorString();
        return false;
    }
    return true;
}

bool PulseServer::suspend()
{
    // processId() is the daemon itself, because the daemon never forks away from its QProcess.
    return server.state() == QProcess::Running && ::kill(pid_t(server.processId()), SIGSTOP) == 0;
}

bool PulseServer::resume()
{
    return server.state() == QProcess::Running && ::kill(pid_t(server.processId()), SIGCONT) == 0;
}

bool PulseServer::isReady()
{
    if (server.state() != QProcess::Running)
        return false;
    QProcess info;
    info.setProcessEnvironment(clientEnvironment());
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // pactl exits 0 only once it has reached the server. A server that hangs counts as not ready
    // after 5 s.
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

std::unique_ptr<QProcess> PulseServer::startPacat(bool playback, const QString &mediaName,
                                                  const QStringList &moreArguments)
{
    auto pacat = std::make_unique<QProcess>();
    pacat->setProcessEnvironment(clientEnvironment());
    pacat->setStandardOutputFile(QProcess::nullDevice());
    pacat->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    tieToThisProcess(*pacat);
    pacat->start(QStringLiteral("pacat"), QStringList{
        playback ? QStringLiteral("--playback") : QStringLiteral("--record"),
        QStringLiteral("--raw"),
        QStringLiteral("--property=media.name=") + mediaName,
    } + moreArguments);
    // A pacat that fails to start is still returned, and its state() then shows it is not running.
    pacat->waitForStarted(5000);
    return pacat;
}

QString PulseServer::pactl(const QStringList &arguments)
{
    QProcess process;
    process.setProcessEnvironment(clientEnvironment());
    process.start(QStringLiteral("pactl"), arguments);
    process.waitForFinished(5000);
    // Empty when pactl is missing or has printed nothing.
    return QString::fromUtf8(process.readAllStandardOutput());
}

namespace {

// The block pactl prints for each stream, keyed by the stream's index.
QHash<quint32, QString> streamBlocks(const QString &listing, bool playback)
{
    const QString heading = playback ? QStringLiteral("Sink Input #") : QStringLiteral("Source Output #");
    QHash<quint32, QString> blocks;
    // pactl separates entries with blank lines. For example, a block starting "Sink Input #42" is
    // stored under 42.
    for (const QString &block : listing.split(QStringLiteral("\n\n"))) {
        const QString trimmed = block.trimmed();
        if (trimmed.startsWith(heading))
            blocks.insert(trimmed.mid(heading.size()).section(QLatin1Char('\n'), 0, 0).toUInt(), trimmed);
    }
    return blocks;
}

} // namespace

QString PulseServer::streamProperty(bool playback, quint32 index, const QString &key)
{
    // An index pactl does not list gives an empty block, so the result is empty.
    const QString block = streamBlocks(pactl({QStringLiteral("list"), playback ? QStringLiteral("sink-inputs")
                                                                               : QStringLiteral("source-outputs")}),
                                       playback).value(index);
    const QRegularExpression line(QStringLiteral("^\\s*") + QRegularExpression::escape(key) + QStringLiteral(" = \"(.*)\"$"),
                                  QRegularExpression::MultilineOption);
    return line.match(block).captured(1);
}

qint64 PulseServer::streamOfProcess(bool playback, qint64 pid)
{
    const auto blocks = streamBlocks(pactl({QStringLiteral("list"), playback ? QStringLiteral("sink-inputs")
                                                                            : QStringLiteral("source-outputs")}),
                                     playback);
    // The quotes keep pid 12 from matching a stream of pid 123.
    const QString owner = QStringLiteral("application.process.id = \"%1\"").arg(pid);
    for (auto it = blocks.cbegin(); it != blocks.cend(); ++it) {
        // Hash order is arbitrary, so when one process owns several streams, any one of them may
        // be returned.
        if (it.value().contains(owner))
            return it.key();
    }
    return -1;
}
