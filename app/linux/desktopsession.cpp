// One Calyra per session through a lock file and a local socket in the user's runtime folder
// (XDG_RUNTIME_DIR: private to the user), and the session's end through a self-pipe.
#include "app/desktopsession.h"

#include "app/applog.h"

#include <QCryptographicHash>
#include <QDebug>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLocalServer>
#include <QLocalSocket>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What a later launch sends, and what the session's Calyra answers once its window is up.
constexpr char raiseLine[] = "raise\n";
constexpr char raisedLine[] = "raised\n";
// How long a later launch waits for the session's Calyra, which may itself be starting.
constexpr int handOverMs = 5000;
// What the session's Calyra takes from a connection: one short line, said soon, from a few
// connections at once. Anything else is another process of the user holding it up.
constexpr qint64 longestLine = 64;
constexpr int lineDeadlineMs = 2000;
constexpr int mostConnections = 8;
// How often the session's Calyra checks that it still listens: Qt's server stops for good
// when it cannot take a connection (no descriptor left).
constexpr int listenCheckMs = 1000;

// The display as the user knows it: ":0", ":0.0" and "unix:0" are the same local display
// (the screen after the dot is of no account); a remote host is kept.
QByteArray xDisplay(QByteArray display)
{
    const qsizetype colon = display.lastIndexOf(':');
    if (colon < 0)
        return display;
    const qsizetype dot = display.indexOf('.', colon);
    if (dot > colon)
        display.truncate(dot);
    if (display.left(colon) == "unix")
        display.remove(0, colon);
    return display;
}

// A Wayland socket relative to the runtime folder and the same one named by its full path.
QByteArray waylandSocket(QByteArray socket, const QString &runtimeFolder)
{
    const QByteArray folder = QFile::encodeName(runtimeFolder) + '/';
    if (socket.startsWith(folder))
        socket.remove(0, folder.size());
    return socket;
}

// A bus address as the bus knows it: its first address, without the server's guid, its
// keys in order ("unix:path=/run/user/1000/bus" with or without ",guid=…" is one bus).
QByteArray busAddress(const QByteArray &address)
{
    const QByteArray first = address.split(';').value(0);
    const qsizetype colon = first.indexOf(':');
    QByteArrayList keys = first.mid(colon + 1).split(',');
    keys.removeIf([](const QByteArray &key) { return key.isEmpty() || key.startsWith("guid="); });
    std::sort(keys.begin(), keys.end());
    return first.left(colon + 1) + keys.join(',');
}

// The session's part of the names, from what makes the session for its user: the user, and
// the display the window goes to; without a display (a console or a test), the session bus.
// Launches in one session share it however their environment spells these (":0" or ":0.0",
// with or without WAYLAND_DISPLAY beside DISPLAY, the bus address with or without its guid),
// while another display or, without one, another session bus (another login) gives another.
// The seat is not part of it: a display is on one seat already, and launches from outside
// the desktop (a terminal over ssh, a service) often lack XDG_SEAT.
QString sessionKey(const QString &runtimeFolder)
{
    QByteArray place;
    if (const QByteArray display = qgetenv("DISPLAY"); !display.isEmpty())
        place = "x11 " + xDisplay(display);
    else if (const QByteArray wayland = qgetenv("WAYLAND_DISPLAY"); !wayland.isEmpty())
        place = "wayland " + waylandSocket(wayland, runtimeFolder);
    else
        place = "bus " + busAddress(qgetenv("DBUS_SESSION_BUS_ADDRESS"));
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(::geteuid()));
    hash.addData(QByteArrayView("\n", 1));
    hash.addData(place);
    return QString::fromLatin1(hash.result().toHex().left(16));
}

// The user's runtime folder: private to the user. Qt checks that it is the user's own and
// closed to others, and makes one if the environment names none; where it finds none it can
// use, a folder of Calyra's own in the user's cache takes its place, made closed to others.
// Empty when there is neither: then nothing is made anywhere.
QString runtimeFolder(const QString &applicationId)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return runtime;
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = cache + u'/' + applicationId + QStringLiteral("-runtime");
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        qCWarning(lcApp) << "Cannot make a folder for the session lock" << path << strerror(errno);
        return {};
    }
    // Only a folder of the user's own (not a link to elsewhere), and no one else's to look into.
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0 || !S_ISDIR(status.st_mode) || status.st_uid != ::geteuid()
        || ((status.st_mode & 07777) != 0700 && ::chmod(path.constData(), 0700) != 0)) {
        qCWarning(lcApp) << "Cannot use the folder for the session lock" << path;
        return {};
    }
    return folder;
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

namespace {
QString sessionBasePath(const QString &applicationId)
{
    const QString folder = runtimeFolder(applicationId);
    if (folder.isEmpty())
        return {};
    return folder + u'/' + applicationId + u'-' + sessionKey(folder);
}
} // namespace

DesktopSession::DesktopSession(const QString &applicationId, QObject *parent)
    : QObject(parent), basePath(sessionBasePath(applicationId))
{
}

DesktopSession::~DesktopSession()
{
    release();
}

QString DesktopSession::socketPath() const
{
    return basePath.isEmpty() ? QString() : basePath + QStringLiteral(".socket");
}

DesktopSession::Claim DesktopSession::claim()
{
    // The lock is held for the process's life: the system lets go of it whatever way the
    // process ends, so a crashed Calyra's lock never counts. Not inherited by the programs
    // Calyra starts (the maintenance tool, the update download).
    if (basePath.isEmpty()) {
        qCWarning(lcApp) << "No folder for the session lock - starting without it";
        return Claim::Claimed;
    }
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
    // Holding the lock, any socket left here is a crashed Calyra's (or this one's, stopped).
    QLocalServer::removeServer(socketPath());
    if (!server) {
        server = new QLocalServer(this);
        connect(server, &QLocalServer::newConnection, this, &DesktopSession::answer);
        // Goes with the server at release().
        auto *check = new QTimer(server);
        check->setInterval(listenCheckMs);
        connect(check, &QTimer::timeout, this, [this] {
            if (!server->isListening())
                listen();
        });
        check->start();
    }
    server->close();
    if (server->listen(socketPath())) {
        if (listenFailed)
            qCDebug(lcApp) << "Later launches reach this Calyra again";
        listenFailed = false;
    } else if (!listenFailed) {
        // Said once per outage; tried again at every check.
        listenFailed = true;
        qCWarning(lcApp) << "Later launches cannot reach this Calyra:" << server->errorString();
    }
}

void DesktopSession::answer()
{
    while (QLocalSocket *connection = server->nextPendingConnection()) {
        if (connections >= mostConnections) {
            connection->abort();
            connection->deleteLater();
            continue;
        }
        ++connections;
        connect(connection, &QObject::destroyed, this, [this] { --connections; });
        // Never more kept than a line can be.
        connection->setReadBufferSize(longestLine);
        connect(connection, &QLocalSocket::disconnected, connection, &QObject::deleteLater);
        connect(connection, &QLocalSocket::readyRead, this, [this, connection] { take(connection); });
        QTimer::singleShot(lineDeadlineMs, connection, [this, connection] {
            take(connection);
            if (connection->state() == QLocalSocket::ConnectedState) {
                connection->abort();
                connection->deleteLater();
            }
        });
    }
}

void DesktopSession::take(QLocalSocket *connection)
{
    if (connection->state() != QLocalSocket::ConnectedState)
        return;
    if (!connection->canReadLine()) {
        if (connection->bytesAvailable() >= longestLine) {
            connection->abort();
            connection->deleteLater();
        }
        return;
    }
    if (connection->readLine() == raiseLine) {
        qCDebug(lcApp) << "Another launch in this session: showing the window";
        requestRaise();
        connection->write(raisedLine);
    }
    connection->disconnectFromServer();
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
