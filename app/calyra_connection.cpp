// Connection control: turns the picked entry into a sink request and shows its progress.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/enginetext.h"
#include "app/reconnector.h"
#include "app/shownname.h"
#include "audio/audiosessionmanager.h"
#include "sink/bluetootha2dpsink.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>

void Calyra::connectSelectedDevice()
{
    updateTrayContext();

    // The picked entry's own device: its name without the kind suffix, its id by its address.
    const int entry = ui->deviceComboBox->currentIndex();
    const QString name = entryDeviceName(entry);
    qCDebug(lcApp) << "Attempting to connect to:" << name;

    const QString deviceId = deviceIdForEntry(entry);
    if (sink && !deviceId.isEmpty()) {
        qCDebug(lcApp) << "Using Windows device ID:" << deviceId;
        setConnectionState(ConnectionState::Connecting);
        updateTrayContext();

        // The user's choice ends any reconnection.
        reconnector->opening(deviceId);
        // May report connectionClosed (an older connection) or connectionError before it returns.
        sink->enableSink(deviceId);

        // The mixer shows the device's own name, never a kind suffix.
        followConnection(name, entry);
    } else {
        qCWarning(lcApp) << "Device not found in A2DP device map:" << name;
        QMessageBox::warning(this, tr("Connection Error"),
                             tr("Device not found. Please make sure the device supports A2DP and try "
                                "refreshing the device list."));
    }

    updateTrayContext();
}

void Calyra::followConnection(const QString &name, int entry)
{
    const QBluetoothAddress address =
        entry >= 0 ? ui->deviceComboBox->itemData(entry, Qt::UserRole).value<QBluetoothDeviceInfo>().address()
                   : QBluetoothAddress();
    QTimer::singleShot(services.delays.connectedNameCheck, this,
                       [this, name, address] { checkConnectedName(name, address, true); });
    const QString displayName = audioSessionLabel(name);

    if (!audioSessionManager && services.makeAudioSessionManager)
        audioSessionManager = services.makeAudioSessionManager(this);

    const QString iconPath = QCoreApplication::applicationFilePath();
    // The stream's session may not exist yet at the first attempts; each one searches afresh.
    const auto &delays = services.delays;
    for (const auto delay : {delays.labelFirst, delays.labelSecond, delays.labelThird})
        QTimer::singleShot(delay, this, [this, displayName, iconPath] { labelAudioSession(displayName, iconPath); });
}

void Calyra::disconnect()
{
    // Asked for by the user: never retried.
    const bool wasReconnecting = reconnector->isReconnecting();
    reconnector->stop();
    // A held connection reports connectionClosed before this returns.
    if (sink)
        sink->releaseConnection();
    // A reconnection may hold nothing to release.
    if (wasReconnecting && connectionState != ConnectionState::Disconnected)
        onConnectionClosed();
    updateTrayContext();
}

void Calyra::onSinkEnabled()
{
    // The enable of a connection the user let go of (Disconnect as it completed) is no news,
    // and nothing is left to open.
    if (reconnector->state() != Reconnector::State::Opening && !reconnector->isReconnecting()) {
        qCDebug(lcApp) << "A2DP Sink enabled after the connection was let go: not opening";
        return;
    }
    // An attempt stays "Reconnecting..." until it connects.
    if (!reconnector->isReconnecting())
        setConnectionState(ConnectionState::SinkEnabled);
    qCDebug(lcApp) << "A2DP Sink enabled, now open connection";
    QTimer::singleShot(services.delays.openAfterEnable, this, [this] {
        // Let go meanwhile (Disconnect, a reconnection stopped): nothing is left to open, and an
        // open now would only fail with a box after the user's own Disconnect.
        const bool stillWanted = connectionState == ConnectionState::SinkEnabled || reconnector->isReconnecting();
        if (sink && stillWanted)
            sink->openConnection();
    });
}

void Calyra::onConnectionOpened()
{
    const bool restored = reconnector->isReconnecting();
    reconnector->opened();

    // The engine reports each connection's open once.
    qCDebug(lcApp) << "Audio streaming active!";
    if (trayIcon) {
        trayIcon->showMessage(tr("Audio Streaming"), tr("Your phone is now streaming audio to this PC"),
                              QSystemTrayIcon::Information, 3000);
    }
    setConnectionState(ConnectionState::Connected);
    ui->connect->setEnabled(false);
    ui->disconnect->setEnabled(true);

    // Brought back: as after Connect, the name is noted and the new stream labelled.
    if (restored) {
        followConnection(followedDeviceName(), entryForDeviceId(reconnector->deviceId()));
        updateTrayContext();
    }
}

void Calyra::onConnectionClosed()
{
    reconnector->closed(false);
    if (reconnector->isReconnecting()) {
        showReconnecting();
        return;
    }

    setConnectionState(ConnectionState::Disconnected);
    ui->connect->setEnabled(true);
    ui->disconnect->setEnabled(false);
    qCDebug(lcApp) << "Audio streaming stopped";
}

void Calyra::onConnectionError(const QString &error, const SinkFailure &failure)
{
    // A failed attempt is no news worth a box: a phone out of range fails every minute.
    if (reconnector->isReconnecting()) {
        const QString reason = failure.reason.isEmpty() ? error : error + QLatin1String(": ") + failure.reason;
        const auto outcome = failure.underWay    ? Reconnector::Outcome::UnderWay
                           : failure.notListed ? Reconnector::Outcome::NotListed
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

    if (failure.serviceUnavailable && !opening) {
        // From a refresh of the device list, which the discovery's own error may have told already.
        tellBluetoothMissing();
    } else {
        // The platform's text is shown in the user's language, never read as markup. Where the
        // engine's text names parts of another system or its own functions, the user reads what it means.
        QString shown;
        if (failure.serviceUnavailable)
            shown = tr("The Bluetooth service is not available.");
        else if (failure.notListed)
            shown = tr("The phone is no longer paired with this PC, or it does not offer its audio. Pair the "
                       "phone again, then connect.");
        else if (failure.notEnabled)
            shown = tr("The connection was closed before it could be opened. Please try again.");
        else
            shown = shownEngineText(error);
        QMessageBox box(QMessageBox::Warning, tr("Connection Error"), shown, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.exec();
    }

    setConnectionState(ConnectionState::Error);
    qCWarning(lcApp) << "Connection error:" << error;
}

void Calyra::onSinkStateChanged(const QString &state)
{
    qCDebug(lcApp) << "Sink state:" << state;
}

void Calyra::setConnectionState(ConnectionState state)
{
    connectionState = state;
    ui->dcLabel->setText(connectionStateText(state));
    ui->dcLabel->setStyleSheet(connectionStateStyleSheet(state));
    // The now-playing line shows only while connected.
    showPhonePlayer();
    applyTrayToolTip();
}

void Calyra::checkConnectedName(const QString &name, const QBluetoothAddress &address, bool checkAgain)
{
    if (connectionState == ConnectionState::Connected) {
        connectedDeviceName = name;
        connectedDeviceAddress = address;
    } else if (checkAgain) {
        QTimer::singleShot(services.delays.connectedNameCheck, this,
                           [this, name, address] { checkConnectedName(name, address, false); });
    }
    updateTrayContext();
}

void Calyra::labelAudioSession(const QString &displayName, const QString &iconPath)
{
    // Gone once exit has begun.
    if (audioSessionManager)
        audioSessionManager->setSessionProperties(displayName, iconPath);
}
