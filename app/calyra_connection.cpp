// Connection control: the picked entry becomes a request to the connection's owner, and what
// the owner says is shown in one place.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/enginetext.h"
#include "app/phoneconnection.h"
#include "app/shownname.h"
#include "audio/audiosessionmanager.h"
#include "sink/bluetootha2dpsink.h"
#include "widgets/animatedbutton.h"
#include "widgets/trayicons.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>

namespace {
// Which of its two looks the tray icon shows, kept on the icon itself.
constexpr char trayShowsConnected[] = "calyraShowsConnected";
} // namespace

void Calyra::setUpConnection()
{
    SleepMonitor *sleepMonitor = services.makeSleepMonitor ? services.makeSleepMonitor(this) : nullptr;
    phoneConnection = new PhoneConnection(sink, sleepMonitor, services.delays, this);
    connect(phoneConnection, &PhoneConnection::stateChanged, this, &Calyra::showConnectionState);
    connect(phoneConnection, &PhoneConnection::failed, this, &Calyra::onConnectionFailed);
    connect(phoneConnection, &PhoneConnection::following, this,
            [this](const QString &, const QString &name) { followConnection(name); });
    connect(phoneConnection, &PhoneConnection::taking, this, [this](const QString &deviceId) {
        const int entry = entryForDeviceId(deviceId);
        if (entry >= 0)
            ui->deviceComboBox->setCurrentIndex(entry);
    });
    connect(phoneConnection, &PhoneConnection::connectedDeviceRecorded, this, &Calyra::updateTrayContext);
    connect(phoneConnection, &PhoneConnection::gaveUp, this, [this](const QString &deviceId) {
        // Said once, where the user looks when the music has stopped.
        if (trayIcon) {
            const int entry = entryForDeviceId(deviceId);
            const QString name = entry >= 0 ? entryDeviceName(entry) : directory.name(deviceId);
            trayIcon->showMessage(tr("Phone Lost"),
                                  //: %1 is the phone's name; "Connect" is the window's button of that name.
                                  tr("Calyra stopped trying to reconnect to %1. Press Connect when it is back in reach.")
                                      .arg(shownDeviceName(name)),
                                  QSystemTrayIcon::Warning, 10000);
        }
        updateTrayContext();
    });
    // Only a user's pick counts as choosing another device; a refreshed list does not.
    connect(ui->deviceComboBox, &QComboBox::activated, this, &Calyra::onDevicePicked);
}

ConnectionState Calyra::connectionState() const
{
    return phoneConnection ? phoneConnection->state() : ConnectionState::Disconnected;
}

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
        // The mixer shows the device's own name, never a kind suffix.
        phoneConnection->connectTo(deviceId, name);
    } else {
        qCWarning(lcApp) << "Device not found in A2DP device map:" << name;
        QMessageBox::warning(this, tr("Connection Error"),
                             tr("Device not found. Please make sure the device supports A2DP and try "
                                "refreshing the device list."));
    }

    updateTrayContext();
}

void Calyra::followConnection(const QString &name)
{
    const QString displayName = audioSessionLabel(name);

    if (!audioSessionManager && services.makeAudioSessionManager)
        audioSessionManager = services.makeAudioSessionManager(this);

    const QString iconPath = QCoreApplication::applicationFilePath();
    // The stream's session may not exist yet at the first attempts; each one searches afresh.
    const auto &delays = services.delays;
    for (const auto delay : {delays.labelFirst, delays.labelSecond, delays.labelThird})
        QTimer::singleShot(delay, this, [this, displayName, iconPath] { labelAudioSession(displayName, iconPath); });
    updateTrayContext();
}

void Calyra::disconnect()
{
    phoneConnection->disconnect();
    updateTrayContext();
}

void Calyra::onDevicePicked(int index)
{
    phoneConnection->picked(deviceIdForEntry(index));
}

void Calyra::showConnectionState(ConnectionState state)
{
    ui->dcLabel->setText(connectionStateText(state));
    ui->dcLabel->setStyleSheet(connectionStateStyleSheet(state));
    switch (state) {
    case ConnectionState::Connected:
        if (trayIcon) {
            trayIcon->showMessage(tr("Audio Streaming"), tr("Your phone is now streaming audio to this PC"),
                                  QSystemTrayIcon::Information, 3000);
        }
        ui->connect->setEnabled(false);
        ui->disconnect->setEnabled(true);
        break;
    case ConnectionState::Reconnecting:
        // Connect picks a device anew, Disconnect ends the reconnection: both are the user's to press.
        ui->connect->setEnabled(true);
        ui->disconnect->setEnabled(true);
        break;
    case ConnectionState::Disconnected:
        ui->connect->setEnabled(true);
        ui->disconnect->setEnabled(false);
        break;
    case ConnectionState::Connecting:
    case ConnectionState::SinkEnabled:
    case ConnectionState::Error:
        break;
    }
    // A glance at the tray tells whether a phone is connected.
    if (trayIcon) {
        const bool connected = state == ConnectionState::Connected;
        if (trayIcon->property(trayShowsConnected).toBool() != connected) {
            trayIcon->setProperty(trayShowsConnected, connected);
            trayIcon->setIcon(trayIconFor(connected));
        }
    }
    // Nothing plays without a connection: the button offers to play.
    if (state != ConnectionState::Connected)
        ui->playPause->fadeTo(false);
    // The now-playing line and the volume show only while connected.
    showPhonePlayer();
    applyTrayToolTip();
    updateTrayContext();
}

void Calyra::onConnectionFailed(const QString &error, const SinkFailure &failure, bool whileOpening)
{
    if (failure.serviceUnavailable && !whileOpening) {
        // From a refresh of the device list, which the discovery's own error may have told already.
        tellBluetoothMissing();
        return;
    }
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

void Calyra::onSinkStateChanged(const QString &state)
{
    qCDebug(lcApp) << "Sink state:" << state;
}

void Calyra::labelAudioSession(const QString &displayName, const QString &iconPath)
{
    // Gone once exit has begun.
    if (audioSessionManager)
        audioSessionManager->setSessionProperties(displayName, iconPath);
}
