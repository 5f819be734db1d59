// Following the phone: a stream the phone opens by itself becomes the window's connection, a
// lost link is reconnected, and a connection open at sleep is brought back after resume. What
// the user asked for (Connect, Disconnect, another device, exit) always wins.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/reconnector.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/sleepmonitor.h"

#include <QDebug>

void Calyra::setUpFollowing()
{
    reconnector = new Reconnector(services.delays, this);
    connect(reconnector, &Reconnector::attempt, this, &Calyra::attemptReconnection);
    connect(reconnector, &Reconnector::gaveUp, this, &Calyra::onReconnectionGaveUp);

    connect(sink, &BluetoothA2DPSink::deviceStreamOpened, this, &Calyra::onDeviceStreamOpened);
    connect(sink, &BluetoothA2DPSink::linkLost, this, &Calyra::onLinkLost);
    connect(sink, &BluetoothA2DPSink::adapterChanged, reconnector, &Reconnector::adapterChanged);
    // Listed again (bluetoothd came back, the phone paired anew): a reconnection waiting on it goes on.
    connect(sink, &BluetoothA2DPSink::deviceDiscovered, reconnector, &Reconnector::deviceListed);

    // Only a user's pick counts as choosing another device; a refreshed list does not.
    connect(ui->deviceComboBox, &QComboBox::activated, this, &Calyra::onDevicePicked);

    if (services.makeSleepMonitor)
        sleepMonitor = services.makeSleepMonitor(this);
    if (sleepMonitor) {
        connect(sleepMonitor, &SleepMonitor::aboutToSleep, reconnector, &Reconnector::sleeping);
        connect(sleepMonitor, &SleepMonitor::resumed, reconnector, &Reconnector::resumed);
        connect(reconnector, &Reconnector::stateChanged, sleepMonitor,
                [this] { sleepMonitor->setHeld(reconnector->followsDevice()); });
    }
}

void Calyra::onDeviceStreamOpened(const QString &deviceId, const QString &deviceName)
{
    if (!sink)
        return;
    // Ours already: our own open, or the phone answering an attempt that will report it.
    if (deviceId == reconnector->deviceId() && (reconnector->holdsConnection() || reconnector->isAttempting()))
        return;
    if (reconnector->holdsConnection()) {
        qCDebug(lcApp) << "Not taking the stream of" << deviceName << "while another connection is open";
        return;
    }

    qCDebug(lcApp) << "Taking the stream" << deviceName << "opened";
    reconnector->opening(deviceId);
    // Made current first: the menus rebuilt by the change must see the connection as ours.
    const int entry = entryForDeviceId(deviceId);
    if (entry >= 0)
        ui->deviceComboBox->setCurrentIndex(entry);
    // The engine goes on once the platform has made the connection; a Connect, Disconnect or
    // exit pressed meanwhile wins, and then this never runs.
    const bool taking = sink->takeConnection(deviceId, [this, deviceId, deviceName](bool taken) {
        if (!taken) {
            reconnector->stop();
            return;
        }
        // Looked up again: the list may have been refreshed meanwhile.
        const int entry = entryForDeviceId(deviceId);
        followConnection(entry >= 0 ? entryDeviceName(entry) : deviceName, entry);
        updateTrayContext();
    });
    if (!taking)
        reconnector->stop();
}

void Calyra::onLinkLost()
{
    reconnector->closed(true);
}

void Calyra::onDevicePicked(int index)
{
    if (!reconnector->isReconnecting())
        return;
    if (deviceIdForEntry(index) != reconnector->deviceId())
        disconnect();
}

void Calyra::attemptReconnection(const QString &deviceId)
{
    if (!sink)
        return;
    // The normal path; its errors come back as the attempt's outcome, never as a box.
    sink->enableSink(deviceId);
}

void Calyra::onReconnectionGaveUp()
{
    if (sink)
        sink->releaseConnection();
    if (connectionState != ConnectionState::Disconnected)
        onConnectionClosed();
    updateTrayContext();
}

void Calyra::showReconnecting()
{
    setConnectionState(ConnectionState::Reconnecting);
    // Connect picks a device anew, Disconnect ends the reconnection: both are the user's to press.
    ui->connect->setEnabled(true);
    ui->disconnect->setEnabled(true);
    updateTrayContext();
}

QString Calyra::followedDeviceName() const
{
    const int entry = entryForDeviceId(reconnector->deviceId());
    return entry >= 0 ? entryDeviceName(entry) : a2dpDeviceNames.value(reconnector->deviceId());
}
