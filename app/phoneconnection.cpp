#include "app/phoneconnection.h"

#include "app/applog.h"
#include "app/reconnector.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/sleepmonitor.h"

#include <QDebug>
#include <QTimer>

PhoneConnection::PhoneConnection(BluetoothA2DPSink *sink, SleepMonitor *sleepMonitor, const WindowDelays &delays,
                                 QObject *parent)
    : QObject(parent), sink(sink), delays(delays), reconnector(new Reconnector(delays, this)),
      sleepMonitor(sleepMonitor)
{
    connect(reconnector, &Reconnector::attempt, this, &PhoneConnection::attempt);
    connect(reconnector, &Reconnector::gaveUp, this, &PhoneConnection::onGaveUp);

    connect(sink, &BluetoothA2DPSink::sinkEnabled, this, &PhoneConnection::onSinkEnabled);
    connect(sink, &BluetoothA2DPSink::connectionOpened, this, &PhoneConnection::onOpened);
    connect(sink, &BluetoothA2DPSink::connectionClosed, this, &PhoneConnection::onClosed);
    connect(sink, &BluetoothA2DPSink::connectionError, this, &PhoneConnection::onError);
    connect(sink, &BluetoothA2DPSink::deviceStreamOpened, this, &PhoneConnection::onStreamOpened);
    connect(sink, &BluetoothA2DPSink::adapterChanged, reconnector, &Reconnector::adapterChanged);
    // Listed again (bluetoothd came back, the phone paired anew): a reconnection waiting on it goes on.
    connect(sink, &BluetoothA2DPSink::deviceDiscovered, reconnector, &Reconnector::deviceListed);

    if (sleepMonitor) {
        sleepMonitor->setParent(this);
        connect(sleepMonitor, &SleepMonitor::aboutToSleep, reconnector, &Reconnector::sleeping);
        connect(sleepMonitor, &SleepMonitor::resumed, reconnector, &Reconnector::resumed);
        connect(reconnector, &Reconnector::stateChanged, sleepMonitor,
                [this] { this->sleepMonitor->setHeld(reconnector->followsDevice()); });
    }
}

PhoneConnection::~PhoneConnection() = default;

QString PhoneConnection::deviceId() const
{
    return reconnector->deviceId();
}

bool PhoneConnection::isReconnecting() const
{
    return reconnector->isReconnecting();
}

void PhoneConnection::connectTo(const QString &deviceId, const QString &name)
{
    if (!sink)
        return;
    waitingAtLaunch = false;
    setState(ConnectionState::Connecting);
    wantedName = name;
    // The user's choice ends any reconnection.
    reconnector->opening(deviceId);
    // May report connectionClosed (an older connection) or connectionError before it returns.
    sink->enableSink(deviceId);
    follow(deviceId, name);
}

void PhoneConnection::waitFor(const QString &deviceId, const QString &name)
{
    if (!sink)
        return;
    wantedName = name;
    waitingAtLaunch = true;
    setState(ConnectionState::Waiting);
    reconnector->waitFor(deviceId);
    follow(deviceId, name);
}

ConnectionState PhoneConnection::attemptsState() const
{
    return waitingAtLaunch ? ConnectionState::Waiting : ConnectionState::Reconnecting;
}

void PhoneConnection::disconnect()
{
    waitingAtLaunch = false;
    // Asked for by the user: never retried.
    const bool wasReconnecting = reconnector->isReconnecting();
    reconnector->stop();
    // A held connection reports its release before this returns.
    if (sink)
        sink->releaseConnection();
    // A reconnection may hold nothing to release.
    if (wasReconnecting)
        setDisconnected();
}

void PhoneConnection::picked(const QString &deviceId)
{
    if (reconnector->isReconnecting() && deviceId != reconnector->deviceId())
        disconnect();
}

void PhoneConnection::forgetSink()
{
    reconnector->stop();
    sink = nullptr;
}

void PhoneConnection::setState(ConnectionState state)
{
    if (connectionState == state)
        return;
    connectionState = state;
    Q_EMIT stateChanged(state);
}

void PhoneConnection::setDisconnected()
{
    waitingAtLaunch = false;
    if (connectionState == ConnectionState::Disconnected)
        return;
    setState(ConnectionState::Disconnected);
    qCDebug(lcApp) << "Audio streaming stopped";
}

void PhoneConnection::follow(const QString &deviceId, const QString &name)
{
    QTimer::singleShot(delays.connectedNameCheck, this,
                       [this, deviceId, name] { checkConnectedName(deviceId, name, true); });
    Q_EMIT following(deviceId, name);
}

void PhoneConnection::checkConnectedName(const QString &deviceId, const QString &name, bool checkAgain)
{
    if (connectionState == ConnectionState::Connected) {
        recordedId = deviceId;
        recordedName = name;
    } else if (checkAgain) {
        QTimer::singleShot(delays.connectedNameCheck, this,
                           [this, deviceId, name] { checkConnectedName(deviceId, name, false); });
    }
    Q_EMIT connectedDeviceRecorded();
}

void PhoneConnection::onSinkEnabled()
{
    // The enable of a connection the user let go of (Disconnect as it completed) is no news,
    // and nothing is left to open.
    if (reconnector->state() != Reconnector::State::Opening && !reconnector->isReconnecting()) {
        qCDebug(lcApp) << "A2DP Sink enabled after the connection was let go: not opening";
        return;
    }
    // An attempt stays "Reconnecting..." until it connects.
    if (!reconnector->isReconnecting())
        setState(ConnectionState::SinkEnabled);
    qCDebug(lcApp) << "A2DP Sink enabled, now open connection";
    QTimer::singleShot(delays.openAfterEnable, this, [this] {
        // Let go meanwhile (Disconnect, a reconnection stopped): nothing is left to open, and an
        // open now would only fail with a box after the user's own Disconnect.
        const bool stillWanted = connectionState == ConnectionState::SinkEnabled || reconnector->isReconnecting();
        if (sink && stillWanted)
            sink->openConnection();
    });
}

void PhoneConnection::onOpened()
{
    if (!sink)
        return;
    // The held connection followed its phone's new stream after the phone had ended the last
    // one (its link kept): the user's phone is back, as if it had opened the stream anew.
    const bool reopened = reconnector->state() == Reconnector::State::Idle && !sink->heldDeviceId().isEmpty();
    if (reopened)
        reconnector->opening(sink->heldDeviceId());
    const bool restored = reopened || reconnector->isReconnecting();
    reconnector->opened();

    waitingAtLaunch = false;
    // The engine reports each connection's open once.
    qCDebug(lcApp) << "Audio streaming active!";
    setState(ConnectionState::Connected);

    // Brought back: as after Connect, the name is noted and the new stream labelled.
    if (restored)
        follow(reconnector->deviceId(), wantedName);
}

void PhoneConnection::onClosed(SinkClose reason)
{
    if (reason == SinkClose::Released) {
        // Let go by a request of ours. An attempt goes on as "Reconnecting..."; the connection a
        // new Connect replaces is shown closed, as any closed connection is, until the new one
        // is enabled.
        if (reconnector->state() == Reconnector::State::Idle || reconnector->state() == Reconnector::State::Opening)
            setDisconnected();
        return;
    }
    reconnector->closed(reason == SinkClose::LinkLost);
    if (reconnector->isReconnecting()) {
        setState(attemptsState());
        return;
    }
    // The phone ended its stream on a live link (its choice), or a stream being taken closed.
    if (reconnector->state() == Reconnector::State::Idle)
        setDisconnected();
}

void PhoneConnection::onError(const QString &error, const SinkFailure &failure)
{
    // A failed attempt is no news worth a box: a phone out of range fails every minute.
    if (reconnector->isReconnecting()) {
        const QString reason = failure.reason.isEmpty() ? error : error + QLatin1String(": ") + failure.reason;
        const auto outcome = failure.kind == SinkFailure::Kind::UnderWay    ? Reconnector::Outcome::UnderWay
                           : failure.kind == SinkFailure::Kind::NotListed ? Reconnector::Outcome::NotListed
                                                                           : Reconnector::Outcome::Refused;
        if (reconnector->isAttempting())
            reconnector->attemptFailed(reason, outcome);
        else
            qCWarning(lcApp) << "Connection error while reconnecting:" << reason;
        return;
    }
    // Opening failed: nothing to follow (an error on an open connection leaves it followed).
    const bool opening = reconnector->state() == Reconnector::State::Opening;
    if (opening)
        reconnector->stop();
    Q_EMIT failed(error, failure, opening);
    setState(ConnectionState::Error);
    qCWarning(lcApp) << "Connection error:" << error;
}

void PhoneConnection::onStreamOpened(const QString &deviceId, const QString &deviceName)
{
    if (!sink)
        return;
    // Ours already: our own open, the phone answering an attempt that will report it, or the
    // held connection following its phone's new stream.
    if (deviceId == reconnector->deviceId() && (reconnector->holdsConnection() || reconnector->isAttempting()))
        return;
    if (reconnector->holdsConnection()) {
        qCDebug(lcApp) << "Not taking the stream of" << deviceName << "while another connection is open";
        return;
    }

    qCDebug(lcApp) << "Taking the stream" << deviceName << "opened";
    // A reconnection to this phone keeps the name its request used.
    if (deviceId != reconnector->deviceId())
        wantedName = deviceName;
    reconnector->opening(deviceId);
    // Made current first: the menus rebuilt by the change must see the connection as ours.
    Q_EMIT taking(deviceId);
    // The engine goes on once the platform has made the connection; a Connect, Disconnect or
    // exit pressed meanwhile wins, and then this never runs.
    const bool taking = sink->takeConnection(deviceId, [this, deviceId](bool taken) {
        if (!taken) {
            reconnector->stop();
            return;
        }
        follow(deviceId, wantedName);
    });
    if (!taking)
        reconnector->stop();
}

void PhoneConnection::attempt(const QString &deviceId)
{
    // The normal path; its errors come back as the attempt's outcome, never as a box.
    if (sink)
        sink->enableSink(deviceId);
}

void PhoneConnection::onGaveUp()
{
    const QString deviceId = reconnector->deviceId();
    if (sink)
        sink->releaseConnection();
    setDisconnected();
    Q_EMIT gaveUp(deviceId);
}
