#pragma once

#include <QObject>
#include <QString>

class QLocalServer;
class QLocalSocket;

// This program's place in the user's desktop session: one Calyra per session, which later
// launches hand over to, and which the session's end (logout, SIGTERM, SIGINT, the session
// manager's quit) ends through the window's own exit.
class DesktopSession final : public QObject
{
    Q_OBJECT

public:
    enum class Claim {
        // This is the session's Calyra.
        Claimed,
        // Another Calyra holds the session and has been asked to come forward.
        HandedOver,
        // Another Calyra holds the session but did not answer.
        Unanswered,
    };

    // The session of the environment (the user and the display, else the session bus), for the
    // given application id.
    explicit DesktopSession(const QString &applicationId, QObject *parent = nullptr);
    ~DesktopSession() override;

    // Becomes the session's Calyra, or hands over to the one that is; a Calyra that ended
    // without letting go (a crash) is no obstacle. Runs before any window exists: it may wait
    // a moment for the other process.
    Claim claim();
    // Lets go of the session for good: the exit has begun, so a later launch (the update's
    // restart among them) becomes the session's Calyra, and later end requests are dropped.
    void release();
    // From now on SIGTERM, SIGINT and the session manager's die (not a save of the session)
    // raise endRequested.
    void watchForTheEnd();

    // Where the session's Calyra listens for later launches; empty when the user has no
    // private folder for it.
    QString socketPath() const;

Q_SIGNALS:
    // A later launch in this session asks for the window.
    void raiseRequested();
    // The session, or a signal, asks Calyra to end. Raised once, and never after release().
    void endRequested();

protected:
    // A request that came before anyone listened (while the window was being built, a box of
    // its own may run the event loop) is raised once someone does, on the next turn.
    void connectNotify(const QMetaMethod &signal) override;

private:
    void listen();
    void answer();
    // A line from a later launch, once it is there; a connection that sends more is dropped.
    void take(QLocalSocket *connection);
    // Raise their signal now, or once someone listens (see connectNotify()).
    void requestRaise();
    void requestEnd();

    const QString basePath;
    int lockDescriptor = -1;
    QLocalServer *server = nullptr;
    // Connections taken and not yet closed.
    int connections = 0;
    bool listenFailed = false;
    bool released = false;
    bool endAsked = false;
    bool raisePending = false;
    bool endPending = false;

    Q_DISABLE_COPY_MOVE(DesktopSession)
};
