// One Calyra per session through a lock file and a local socket in the user's runtime folder
// (XDG_RUNTIME_DIR: private to the user), and the session's end through a self-pipe.
#include "app/desktopsession.h"

#include "app/applog.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDeadlineTimer>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaMethod>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>

#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

// What a later launch sends, and what the session's Calyra answers once its window is up.
constexpr char raiseLine[] = "raise\n";
constexpr char raisedLine[] = "raised\n";
// How long a later launch waits for the session's Calyra, which may itself be starting.
constexpr int handOverMs = 5000;

// The session's part of the names: launches in one session share it, while another display
// or another session bus (another login) gives another.
QString sessionKey()
{
    QByteArray display = qgetenv("WAYLAND_DISPLAY");
    if (display.isEmpty()) {
        // ":0" and ":0.0" are the same display.
        display = qgetenv("DISPLAY");
        const qsizetype colon = display.lastIndexOf(':');
        const qsizetype dot = display.indexOf('.', colon);
        if (colon >= 0 && dot > colon)
            display.truncate(dot);
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(display);
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    return QString::fromLatin1(hash.result().toHex().left(16));
}

QString runtimeFolder()
{
    // Qt checks that the folder is the user's own and closed to others, and makes one if the
    // environment names none.
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
}

// The self-pipe: the signal handler only writes a byte, the event loop does the rest.
int endPipe[2] = {-1, -1};

void onEndSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    [[maybe_unused]] const ssize_t written = ::write(endPipe[1], &byte, 1);
    errno = saved;
}

} // namespace

DesktopSession::DesktopSession(const QString &applicationId, QObject *parent)
    : QObject(parent), basePath(runtimeFolder() + u'/' + applicationId + u'-' + sessionKey())
{
}

DesktopSession::~DesktopSession()
{
    release();
}

QString DesktopSession::socketPath() const
{
    return basePath + QStringLiteral(".socket");
}

DesktopSession::Claim DesktopSession::claim()
{
    // The lock is held for the process's life: the system lets go of it whatever way the
    // process ends, so a crashed Calyra's lock never counts. Not inherited by the programs
    // Calyra starts (the maintenance tool, the update download).
    const QByteArray lockPath = QFile::encodeName(basePath + QStringLiteral(".lock"));
    lockDescriptor = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (lockDescriptor < 0) {
        qCWarning(lcApp) << "Cannot open the session lock" << lockPath << "- starting without it:" << strerror(errno);
        return Claim::Claimed;
    }

    const QDeadlineTimer deadline(handOverMs);
    for (;;) {
        if (::flock(lockDescriptor, LOCK_EX | LOCK_NB) == 0) {
            listen();
            return Claim::Claimed;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            qCWarning(lcApp) << "Cannot lock the session lock" << lockPath << "- starting without it:" << strerror(errno);
            ::close(lockDescriptor);
            lockDescriptor = -1;
            return Claim::Claimed;
        }
        // A live Calyra holds the session. It listens a moment after taking the lock, and stops
        // listening a moment before letting go when it exits: try again until one of both.
        // Waiting here is safe: only a later launch gets here, from main() before it has any
        // window or event loop, and never past the hand-over deadline.
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(raiseLine);
            while (!socket.canReadLine() && socket.waitForReadyRead(int(deadline.remainingTime()))) {
            }
            const bool raised = socket.canReadLine() && socket.readLine() == raisedLine;
            ::close(lockDescriptor);
            lockDescriptor = -1;
            if (raised) {
                qCDebug(lcApp) << "Calyra already runs in this session: handed over to it";
                return Claim::HandedOver;
            }
            if (socket.state() == QLocalSocket::ConnectedState || deadline.hasExpired()) {
                qCWarning(lcApp) << "Calyra already runs in this session but does not answer";
                return Claim::Unanswered;
            }
            // It closed without answering: it began its exit meanwhile.
            lockDescriptor = ::open(lockPath.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
            if (lockDescriptor < 0)
                return Claim::Claimed;
        }
        if (deadline.hasExpired()) {
            qCWarning(lcApp) << "Calyra already runs in this session but does not answer";
            ::close(lockDescriptor);
            lockDescriptor = -1;
            return Claim::Unanswered;
        }
        QThread::msleep(20);
    }
}

void DesktopSession::listen()
{
    // Holding the lock, any socket left here is a crashed Calyra's.
    QLocalServer::removeServer(socketPath());
    server = new QLocalServer(this);
    connect(server, &QLocalServer::newConnection, this, &DesktopSession::answer);
    if (!server->listen(socketPath()))
        qCWarning(lcApp) << "Later launches cannot reach this Calyra:" << server->errorString();
}

void DesktopSession::answer()
{
    while (QLocalSocket *connection = server->nextPendingConnection()) {
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] {
            if (!connection->canReadLine())
                return;
            if (connection->readLine() == raiseLine) {
                qCDebug(lcApp) << "Another launch in this session: showing the window";
                if (isSignalConnected(QMetaMethod::fromSignal(&DesktopSession::raiseRequested)))
                    Q_EMIT raiseRequested();
                else
                    raisePending = true;
                connection->write(raisedLine);
            }
            connection->disconnectFromServer();
        });
    }
}

void DesktopSession::release()
{
    released = true;
    // Closing removes the socket; only then is the lock let go, so a launch never hands over
    // to a Calyra on its way out.
    delete server;
    server = nullptr;
    if (lockDescriptor >= 0) {
        ::close(lockDescriptor);
        lockDescriptor = -1;
    }
}

void DesktopSession::watchForTheEnd()
{
    if (endPipe[0] < 0 && ::pipe2(endPipe, O_CLOEXEC | O_NONBLOCK) != 0) {
        qCWarning(lcApp) << "Cannot watch for the session's end:" << strerror(errno);
        return;
    }
    auto *notifier = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, [this] {
        char bytes[16];
        while (::read(endPipe[0], bytes, sizeof bytes) > 0) {
        }
        qCDebug(lcApp) << "Asked to end by a signal";
        requestEnd();
    });
    struct sigaction action {};
    action.sa_handler = onEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, nullptr);
    ::sigaction(SIGINT, &action, nullptr);

    // The session manager's die, and only that: Qt asks for the data (commitDataRequest) on
    // every save of the session too, and on a logout the user may still cancel.
    connect(qGuiApp, &QCoreApplication::aboutToQuit, this, &DesktopSession::requestEnd);
}

void DesktopSession::requestEnd()
{
    if (released || endAsked)
        return;
    endAsked = true;
    if (isSignalConnected(QMetaMethod::fromSignal(&DesktopSession::endRequested)))
        Q_EMIT endRequested();
    else
        endPending = true;
}

void DesktopSession::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&DesktopSession::raiseRequested) && raisePending) {
        raisePending = false;
        QMetaObject::invokeMethod(this, [this] { Q_EMIT raiseRequested(); }, Qt::QueuedConnection);
    } else if (signal == QMetaMethod::fromSignal(&DesktopSession::endRequested) && endPending) {
        endPending = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!released)
                    Q_EMIT endRequested();
            },
            Qt::QueuedConnection);
    }
}
