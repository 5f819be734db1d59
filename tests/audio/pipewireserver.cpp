/*
 * Runs a private PipeWire stack for tests. start() checks the tools, makes a runtime folder and a
 * WirePlumber override inside the temporary directory, then launches a shell under
 * dbus-run-session that starts pipewire, wireplumber and pipewire-pulse and writes their pids
 * there. clientEnvironment() gives the session and every client the same home, runtime folder and
 * PULSE_SERVER socket, so isReady() can probe with pactl. suspend() and resume() signal
 * pipewire-pulse through its pid file. The destructor resumes the service before sending TERM to
 * all three, so a stopped service still ends.
 */
#include "pipewireserver.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <csignal>
#include <sys/prctl.h>

namespace {

// Runs the three in the private session, noting their process ids; a TERM ends them all.
const char script[] = R"(
pipewire & echo $! > "$CALYRA_PW_DIR/pipewire.pid"
sleep 0.3
wireplumber & echo $! > "$CALYRA_PW_DIR/wireplumber.pid"
pipewire-pulse & echo $! > "$CALYRA_PW_DIR/pipewire-pulse.pid"
trap 'kill -CONT $(jobs -p) 2>/dev/null; kill $(jobs -p) 2>/dev/null; wait; exit 0' TERM
wait
)";

} // namespace

PipeWireServer::PipeWireServer() = default;

PipeWireServer::~PipeWireServer()
{
    // Nothing was started, or the session has already ended, so any pid files may be stale.
    if (session.state() == QProcess::NotRunning)
        return;
    // A stopped pipewire-pulse would not act on SIGTERM until it is continued, so it is resumed
    // first.
    resume();
    // The session's shell ends the three; the session ends with its shell.
    for (const char *name : {"pipewire-pulse", "wireplumber", "pipewire"}) {
        // Signalled in the reverse of the start order: pipewire-pulse first, pipewire last.
        QFile file(dir.filePath(QString::fromLatin1(name) + QStringLiteral(".pid")));
        if (file.open(QIODevice::ReadOnly)) {
            const qint64 pid = file.readAll().trimmed().toLongLong();
            // An absent or unreadable file gives toLongLong() 0, which is skipped, so kill(0) is
            // never sent; kill(0) would signal this whole process group.
            if (pid > 0)
                ::kill(pid_t(pid), SIGTERM);
        }
    }
    // TERM goes to dbus-run-session. If it has not exited within 5 s it is killed, then given one
    // more second to be reaped.
    session.terminate();
    if (!session.waitForFinished(5000))
        session.kill();
    session.waitForFinished(1000);
}

QProcessEnvironment PipeWireServer::clientEnvironment() const
{
    // Starts from this process's environment so PATH and the like carry over, then points the
    // home, config and runtime folders into the temporary directory.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("home/.config")));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir.filePath(QStringLiteral("run")));
    env.insert(QStringLiteral("PULSE_SERVER"), address());
    // dbus-run-session sets a fresh bus address for the session, so clients do not reach the
    // user's own bus.
    env.remove(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"));
    return env;
}

QString PipeWireServer::address() const
{
    // Where pipewire-pulse puts its socket under XDG_RUNTIME_DIR, for example
    // "unix:/tmp/abc/run/pulse/native".
    return QStringLiteral("unix:") + dir.filePath(QStringLiteral("run/pulse/native"));
}

bool PipeWireServer::start(QString *error)
{
    // Each tool must be on PATH. The first missing one is named in the error, and nothing is
    // created.
    for (const char *program : {"pipewire", "wireplumber", "pipewire-pulse", "dbus-run-session"}) {
        if (QStandardPaths::findExecutable(QString::fromLatin1(program)).isEmpty()) {
            *error = QStringLiteral("%1 is not installed (tools/deps/test.txt)").arg(QLatin1String(program));
            return false;
        }
    }
    if (!dir.isValid()) {
        *error = QStringLiteral("no temporary directory");
        return false;
    }
    QDir root(dir.path());
    root.mkpath(QStringLiteral("run"));
    // Owner-only access (0700) on the runtime folder, as XDG_RUNTIME_DIR expects.
    QFile::setPermissions(dir.filePath(QStringLiteral("run")),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // The tests' streams stand in for phones: no Bluetooth monitor of the session's own.
    root.mkpath(QStringLiteral("home/.config/wireplumber/bluetooth.lua.d"));
    QFile monitor(dir.filePath(QStringLiteral("home/.config/wireplumber/bluetooth.lua.d/90-calyra-tests.lua")));
    if (!monitor.open(QIODevice::WriteOnly) || monitor.write("bluez_monitor.enabled = false\n") < 0) {
        *error = monitor.errorString();
        return false;
    }
    monitor.close();

    QProcessEnvironment env = clientEnvironment();
    // The script reads this variable to know where to write the pid files.
    env.insert(QStringLiteral("CALYRA_PW_DIR"), dir.path());
    session.setProcessEnvironment(env);
    session.setStandardOutputFile(QProcess::nullDevice());
    // The stderr of the whole session goes to session.log, where it can be read after a failure.
    session.setStandardErrorFile(dir.filePath(QStringLiteral("session.log")));
    // Runs in the child between fork and exec, so the session gets SIGTERM if this process dies.
    session.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGTERM); });
    session.start(QStringLiteral("dbus-run-session"),
                  {QStringLiteral("--"), QStringLiteral("sh"), QStringLiteral("-c"), QString::fromLatin1(script)});
    // Waits only for dbus-run-session to launch. The servers come up later, which isReady() polls
    // for.
    if (!session.waitForStarted(5000)) {
        *error = session.errorString();
        return false;
    }
    return true;
}

bool PipeWireServer::isReady()
{
    if (session.state() != QProcess::Running)
        return false;
    QProcess info;
    info.setProcessEnvironment(clientEnvironment());
    info.start(QStringLiteral("pactl"), {QStringLiteral("info")});
    // pactl exits 0 only once it has reached the server at PULSE_SERVER. A server that hangs
    // counts as not ready after 5 s.
    return info.waitForFinished(5000) && info.exitStatus() == QProcess::NormalExit && info.exitCode() == 0;
}

qint64 PipeWireServer::servicePid() const
{
    QFile file(dir.filePath(QStringLiteral("pipewire-pulse.pid")));
    // Returns 0 when the pid file is absent or unreadable, and callers treat 0 as no pid.
    return file.open(QIODevice::ReadOnly) ? file.readAll().trimmed().toLongLong() : 0;
}

bool PipeWireServer::suspend()
{
    const qint64 pid = servicePid();
    // Only the PulseAudio service is stopped; pipewire and wireplumber keep running.
    return pid > 0 && ::kill(pid_t(pid), SIGSTOP) == 0;
}

bool PipeWireServer::resume()
{
    const qint64 pid = servicePid();
    return pid > 0 && ::kill(pid_t(pid), SIGCONT) == 0;
}
