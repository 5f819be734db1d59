#include "app/reconnector.h"

#include "app/applog.h"

#include <QDebug>

#include <algorithm>

Reconnector::Reconnector(const WindowDelays &delays, QObject *parent) : QObject(parent), delays(delays)
{
    m_nextAttempt.setSingleShot(true);
    m_deadline.setSingleShot(true);
    connect(&m_nextAttempt, &QTimer::timeout, this, &Reconnector::makeAttempt);
    connect(&m_deadline, &QTimer::timeout, this, &Reconnector::giveUp);
}

bool Reconnector::isReconnecting() const
{
    return m_state == State::Reconnecting || (m_state == State::Asleep && !m_openWhileAsleep);
}

std::chrono::milliseconds Reconnector::nextAttemptDelay() const
{
    return m_nextAttempt.isActive() ? m_nextAttempt.intervalAsDuration() : std::chrono::milliseconds(-1);
}

void Reconnector::opening(const QString &deviceId)
{
    m_deviceId = deviceId;
    m_nextAttempt.stop();
    m_deadline.stop();
    m_attempting = false;
    setState(State::Opening);
}

void Reconnector::opened()
{
    if (m_state == State::Asleep) {
        m_openWhileAsleep = true;
        return;
    }
    // Nothing asked for (an operation that completed after a release): not followed.
    if (m_state == State::Idle)
        return;
    m_nextAttempt.stop();
    m_deadline.stop();
    m_attempting = false;
    setState(State::Open);
}

void Reconnector::stop()
{
    m_nextAttempt.stop();
    m_deadline.stop();
    m_attempting = false;
    setState(State::Idle);
}

void Reconnector::closed(bool linkLost)
{
    switch (m_state) {
    case State::Open:
        if (linkLost)
            startReconnecting();
        else
            setState(State::Idle);
        break;
    case State::Asleep:
        // However it ended, sleep ended it: it is brought back after resume.
        m_openWhileAsleep = false;
        break;
    case State::Idle:
    case State::Opening:      // the previous connection, released by the request itself
    case State::Reconnecting: // the lost one or an attempt's, released by the next attempt
        break;
    }
}

void Reconnector::attemptFailed(const QString &reason, Outcome outcome)
{
    if (m_state != State::Reconnecting || !m_attempting)
        return;
    m_attempting = false;
    switch (outcome) {
    case Outcome::UnderWay:
        qCDebug(lcApp) << "Reconnection already under way for:" << m_deviceId << reason;
        break;
    case Outcome::NotListed:
        // BlueZ has not (yet) listed it: the listing, or the adapter's return, brings the next
        // attempt; the present gap is only the longest wait.
        qCDebug(lcApp) << "Reconnection waits for the device to be listed:" << m_deviceId << reason;
        break;
    case Outcome::Refused:
        qCWarning(lcApp) << "Reconnection attempt failed:" << m_deviceId << reason;
        m_gap = m_gap.count() == 0 ? delays.reconnectGap : std::min(m_gap * 2, delays.reconnectGapMax);
        break;
    }
    if (m_gap.count() == 0)
        m_gap = delays.reconnectGap;
    scheduleAttempt(std::min(m_gap, delays.reconnectGapMax));
}

void Reconnector::adapterChanged(bool usable)
{
    m_adapterDown = !usable;
    // Back again: no reason to wait out the gap.
    if (usable && m_state == State::Reconnecting && !m_attempting) {
        scheduleAttempt(std::chrono::milliseconds(0));
    }
}

void Reconnector::deviceListed(const QString &deviceId)
{
    if (deviceId == m_deviceId && m_state == State::Reconnecting && !m_attempting)
        scheduleAttempt(std::chrono::milliseconds(0));
}

void Reconnector::sleeping()
{
    if (m_state != State::Open && m_state != State::Reconnecting)
        return;
    m_openWhileAsleep = m_state == State::Open;
    m_nextAttempt.stop();
    m_deadline.stop();
    m_attempting = false;
    qCDebug(lcApp) << "Going to sleep, remembering:" << m_deviceId;
    setState(State::Asleep);
}

void Reconnector::resumed()
{
    if (m_state != State::Asleep)
        return;
    if (m_openWhileAsleep) {
        setState(State::Open);
        return;
    }
    startReconnecting();
    if (m_adapterDown) {
        // The adapter's return starts the first attempt; this is only the longest wait.
        scheduleAttempt(delays.adapterWait);
    }
}

void Reconnector::setState(State state)
{
    if (m_state == state)
        return;
    m_state = state;
    Q_EMIT stateChanged();
}

void Reconnector::startReconnecting()
{
    qCDebug(lcApp) << "Connection lost, reconnecting to:" << m_deviceId;
    m_gap = std::chrono::milliseconds(0);
    m_attempting = false;
    m_deadline.start(delays.reconnectGiveUp);
    setState(State::Reconnecting);
    scheduleAttempt(delays.reconnectFirst);
}

void Reconnector::scheduleAttempt(std::chrono::milliseconds delay)
{
    m_nextAttempt.start(delay);
}

void Reconnector::makeAttempt()
{
    if (m_state != State::Reconnecting)
        return;
    m_attempting = true;
    qCDebug(lcApp) << "Reconnection attempt:" << m_deviceId;
    Q_EMIT attempt(m_deviceId);
}

void Reconnector::giveUp()
{
    qCWarning(lcApp) << "Gave up reconnecting to:" << m_deviceId;
    stop();
    Q_EMIT gaveUp();
}

void Reconnector::waitFor(const QString &deviceId)
{
    qCDebug(lcApp) << "Waiting for the device to come into reach:" << deviceId;
    m_deviceId = deviceId;
    m_gap = std::chrono::milliseconds(0);
    m_attempting = false;
    m_deadline.start(delays.reconnectGiveUp);
    setState(State::Reconnecting);
    scheduleAttempt(std::chrono::milliseconds(0));
}
