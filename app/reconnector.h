#pragma once

#include "app/windowdelays.h"

#include <QObject>
#include <QString>
#include <QTimer>

// Keeps the connection following the phone: remembers which device is connected and whether
// the user asked for the connection to end, and reconnects a link that was lost without anyone
// asking. It knows nothing of the platform; the window tells it what happened and makes the
// attempts it asks for.
class Reconnector final : public QObject
{
    Q_OBJECT

public:
    enum class State {
        Idle,         // nothing to follow
        Opening,      // a connection is being opened or taken (the user's or the phone's)
        Open,         // connected
        Reconnecting, // the link was lost; attempts follow
        Asleep,       // the system sleeps; what was connected is remembered
    };
    Q_ENUM(State)

    // How an attempt that did not connect ended.
    enum class Outcome {
        Refused,   // BlueZ or the phone refused it: the next one waits longer
        UnderWay,  // the platform is already connecting: no failure, the present gap stays
        NotListed, // the device is not (yet) listed: no failure; its listing brings the next one
    };
    Q_ENUM(Outcome)

    explicit Reconnector(const WindowDelays &delays, QObject *parent = nullptr);

    State state() const { return currentState; }
    QString deviceId() const { return followedId; }
    // Shown as "Reconnecting...": the connection is lost and will be attempted again.
    bool isReconnecting() const;
    // How long after it was planned the next attempt comes; negative when none is planned.
    std::chrono::milliseconds nextAttemptDelay() const;
    // An attempt was asked for and its outcome is not in yet.
    bool isAttempting() const { return attempting; }
    // Open, or on the way there: a stream another device opens is not taken.
    bool holdsConnection() const { return currentState == State::Opening || currentState == State::Open; }
    // Worth holding sleep off for: a connection is open or is being brought back.
    bool followsDevice() const { return currentState == State::Open || currentState == State::Reconnecting; }

    // A connection to the device is being opened (Connect, a tray entry, the launch, or a
    // stream the phone opened). Ends any reconnection: the newest choice wins.
    void opening(const QString &deviceId);
    // Attempts the device as a lost link is, from now, though nothing was open: the launch's
    // connection, waiting for the phone to come into reach or for Bluetooth to be ready.
    void waitFor(const QString &deviceId);
    // The connection opened, however it came about.
    void opened();
    // Opening failed, or the user ended the connection (Disconnect, another device, exit):
    // nothing is retried.
    void stop();
    // The connection closed. A lost link of an open connection is reconnected; a stream the
    // phone ended while its link stayed up is the phone's choice and is not.
    void closed(bool linkLost);
    // The outcome of an attempt that did not connect.
    void attemptFailed(const QString &reason, Outcome outcome);
    // An adapter became usable or stopped being so.
    void adapterChanged(bool usable);
    // The device is listed (again: it paired, or bluetoothd came back): a reconnection to it
    // attempts at once instead of waiting out its gap.
    void deviceListed(const QString &deviceId);
    // The system is about to sleep / has resumed.
    void sleeping();
    void resumed();

Q_SIGNALS:
    // Make one attempt to connect the device; report its outcome through opened() or attemptFailed().
    void attempt(const QString &deviceId);
    // Reconnection started, ended or gave up; read state() for the new state.
    void stateChanged();
    // No attempt connected within the give-up time.
    void gaveUp();

private:
    void setState(State state);
    void startReconnecting();
    // Attempts from now under the policy's gaps and give-up time, the first after the given delay.
    void startAttempts(std::chrono::milliseconds first);
    void scheduleAttempt(std::chrono::milliseconds delay);
    void makeAttempt();
    void giveUp();

    const WindowDelays delays;
    State currentState = State::Idle;
    QString followedId;
    bool attempting = false;
    // While asleep: whether the connection is still open.
    bool openWhileAsleep = false;
    // Since the last report: whether the adapter was reported unusable (attempts would fail).
    bool adapterDown = false;
    std::chrono::milliseconds gap{0};
    QTimer nextAttempt;
    QTimer deadline;

    Q_DISABLE_COPY_MOVE(Reconnector)
};
