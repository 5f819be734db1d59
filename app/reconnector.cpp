/*
 * Follows one device's connection through five states, moved by the window's reports and by two
 * single-shot timers. A lost link turns Open into Reconnecting. There nextAttempt emits attempt(),
 * and the outcome returns through opened() or attemptFailed(), which plans the next attempt after
 * a gap that doubles on refusals. deadline runs from the start of the attempts and ends them
 * through giveUp(). The attempting flag marks an attempt whose outcome is not in yet, so stray
 * failures and early reschedules are ignored.
 */
#include "app/reconnector.h"

#include "app/applog.h"

#include <QDebug>

#include <algorithm>

Reconnector::Reconnector(const WindowDelays &delays, QObject *parent) : QObject(parent), delays(delays)
{
    nextAttempt.setSingleShot(true);
    deadline.setSingleShot(true);
    connect(&nextAttempt, &QTimer::timeout, this, &Reconnector::makeAttempt);
    connect(&deadline, &QTimer::timeout, this, &Reconnector::giveUp);
}

bool Reconnector::isReconnecting() const
{
    // Asleep counts only when the connection did not survive sleep, so a lost link shows as being
    // brought back even before resume.
    return currentState == State::Reconnecting || (currentState == State::Asleep && !openWhileAsleep);
}

std::chrono::milliseconds Reconnector::nextAttemptDelay() const
{
    return nextAttempt.isActive() ? nextAttempt.intervalAsDuration() : std::chrono::milliseconds(-1);
}

void Reconnector::opening(const QString &deviceId)
{
    followedId = deviceId;
    // The newest choice cancels pending attempts and the give-up timer, so a late attempt cannot
    // reach for the device followed before.
    nextAttempt.stop();
    deadline.stop();
    attempting = false;
    setState(State::Opening);
}

void Reconnector::opened()
{
    if (currentState == State::Asleep) {
        // The state stays Asleep; resumed() then goes straight back to Open instead of
        // reconnecting.
        openWhileAsleep = true;
        return;
    }
    // Nothing asked for (an operation that completed after a release): not followed.
    if (currentState == State::Idle)
        return;
    nextAttempt.stop();
    deadline.stop();
    attempting = false;
    setState(State::Open);
}

void Reconnector::stop()
{
    nextAttempt.stop();
    deadline.stop();
    attempting = false;
    setState(State::Idle);
}

void Reconnector::closed(bool linkLost)
{
    switch (currentState) {
    case State::Open:
        if (linkLost)
            startReconnecting();
        else
            setState(State::Idle);
        break;
    case State::Asleep:
        // However it ended, sleep ended it: it is brought back after resume.
        openWhileAsleep = false;
        break;
    case State::Idle:
    case State::Opening:      // the previous connection, released by the request itself
    case State::Reconnecting: // the lost one or an attempt's, released by the next attempt
        break;
    }
}

void Reconnector::attemptFailed(const QString &reason, Outcome outcome)
{
    if (currentState != State::Reconnecting || !attempting)
        return;
    attempting = false;
    switch (outcome) {
    case Outcome::UnderWay:
        qCDebug(lcApp) << "Reconnection already under way for:" << followedId << reason;
        break;
    case Outcome::NotListed:
        // BlueZ has not (yet) listed it: the listing, or the adapter's return, brings the next
        // attempt; the present gap is only the longest wait.
        qCDebug(lcApp) << "Reconnection waits for the device to be listed:" << followedId << reason;
        break;
    case Outcome::Refused:
        qCWarning(lcApp) << "Reconnection attempt failed:" << followedId << reason;
        // With the defaults, successive refusals wait 5 s, 10 s, 20 s, 40 s, then 60 s for every
        // later one.
        gap = gap.count() == 0 ? delays.reconnectGap : std::min(gap * 2, delays.reconnectGapMax);
        break;
    }
    // UnderWay and NotListed keep the gap as it was; before any refusal it is still zero, so the
    // first gap is used.
    if (gap.count() == 0)
        gap = delays.reconnectGap;
    // attempting was cleared above, so adapterChanged() or deviceListed() can still pull this
    // attempt forward.
    scheduleAttempt(std::min(gap, delays.reconnectGapMax));
}

void Reconnector::adapterChanged(bool usable)
{
    adapterDown = !usable;
    // Back again: no reason to wait out the gap.
    if (usable && currentState == State::Reconnecting && !attempting) {
        scheduleAttempt(std::chrono::milliseconds(0));
    }
}

void Reconnector::deviceListed(const QString &deviceId)
{
    if (deviceId == followedId && currentState == State::Reconnecting && !attempting)
        scheduleAttempt(std::chrono::milliseconds(0));
}

void Reconnector::sleeping()
{
    if (currentState != State::Open && currentState != State::Reconnecting)
        return;
    openWhileAsleep = currentState == State::Open;
    nextAttempt.stop();
    deadline.stop();
    attempting = false;
    qCDebug(lcApp) << "Going to sleep, remembering:" << followedId;
    setState(State::Asleep);
}

void Reconnector::resumed()
{
    if (currentState != State::Asleep)
        return;
    if (openWhileAsleep) {
        setState(State::Open);
        return;
    }
    // This also restarts the give-up deadline, which sleeping() stopped.
    startReconnecting();
    if (adapterDown) {
        // The adapter's return starts the first attempt; this is only the longest wait.
        scheduleAttempt(delays.adapterWait);
    }
}

void Reconnector::setState(State state)
{
    if (currentState == state)
        return;
    currentState = state;
    Q_EMIT stateChanged();
}

void Reconnector::startReconnecting()
{
    qCDebug(lcApp) << "Connection lost, reconnecting to:" << followedId;
    startAttempts(delays.reconnectFirst);
}

void Reconnector::startAttempts(std::chrono::milliseconds first)
{
    // A zero gap means no attempt of this run has been refused yet.
    gap = std::chrono::milliseconds(0);
    attempting = false;
    deadline.start(delays.reconnectGiveUp);
    setState(State::Reconnecting);
    scheduleAttempt(first);
}

void Reconnector::scheduleAttempt(std::chrono::milliseconds delay)
{
    nextAttempt.start(delay);
}

void Reconnector::makeAttempt()
{
    // A timeout that fires after the state left Reconnecting asks for nothing.
    if (currentState != State::Reconnecting)
        return;
    attempting = true;
    qCDebug(lcApp) << "Reconnection attempt:" << followedId;
    Q_EMIT attempt(followedId);
}

void Reconnector::giveUp()
{
    qCWarning(lcApp) << "Gave up reconnecting to:" << followedId;
    // stop() moves to Idle before gaveUp is emitted, so its handlers read the final state.
    stop();
    Q_EMIT gaveUp();
}

void Reconnector::waitFor(const QString &deviceId)
{
    qCDebug(lcApp) << "Waiting for the device to come into reach:" << deviceId;
    followedId = deviceId;
    // Unlike a lost link, the first attempt comes at once.
    startAttempts(std::chrono::milliseconds(0));
}
