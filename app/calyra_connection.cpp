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
#include <QPushButton>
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
    // The user's choice wins over the launch's.
    launchConnectionPending = false;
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
    launchConnectionPending = false;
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
        connectAllowedByState = false;
        ui->disconnect->setEnabled(true);
        break;
    case ConnectionState::Reconnecting:
    case ConnectionState::Waiting:
        // Connect picks a device anew, Disconnect ends the reconnection: both are the user's to press.
        connectAllowedByState = true;
        ui->disconnect->setEnabled(true);
        break;
    case ConnectionState::Disconnected:
        connectAllowedByState = true;
        ui->disconnect->setEnabled(false);
        break;
    case ConnectionState::Connecting:
    case ConnectionState::SinkEnabled:
    case ConnectionState::Error:
        break;
    }
    applyConnectEnabled();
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

void Calyra::applyConnectEnabled()
{
    // With nothing listed there is nothing to connect: the notice says how to fill the list.
    ui->connect->setEnabled(connectAllowedByState && ui->deviceComboBox->count() > 0);
}

void Calyra::onConnectionFailed(const QString &error, const SinkFailure &failure, bool whileOpening)
{
    using Kind = SinkFailure::Kind;
    if (!failure.reason.isEmpty())
        qCDebug(lcApp) << "The platform's reason:" << failure.reason;
    if (failure.kind == Kind::ServiceUnavailable && !whileOpening) {
        // From a refresh of the device list: the notice already says Bluetooth is missing.
        return;
    }
    // The platform's text is shown in the user's language, never read as markup. Where the
    // engine's text names parts of another system or its own functions, the user reads what it means.
    QString shown;
    QString next;
    switch (failure.kind) {
    case Kind::ServiceUnavailable:
        shown = tr("The Bluetooth service is not available.");
        next = tr("Start the Bluetooth service (for example: sudo systemctl start bluetooth), then try again.");
        break;
    case Kind::NotListed:
        shown = tr("The phone is no longer paired with this PC, or it does not offer its audio. Pair the "
                   "phone again, then connect.");
        break;
    case Kind::NotEnabled:
        shown = tr("The connection was closed before it could be opened. Please try again.");
        break;
    case Kind::OutOfReach:
        shown = shownEngineText(error);
        next = tr("The phone did not answer. Is it nearby, with Bluetooth on?");
        break;
    case Kind::AdapterOff:
        shown = shownEngineText(error);
        next = tr("Bluetooth is switched off on this PC.");
        break;
    case Kind::Refused:
        shown = shownEngineText(error);
        next = tr("The phone refused the connection. Unlock it and try again; if it keeps refusing, pair it again.");
        break;
    case Kind::Failed:
    case Kind::UnderWay: {
        shown = shownEngineText(error);
        // BlueZ's reason, where it has plain words for it.
        const QString reason = shownEngineText(failure.reason);
        if (!failure.reason.isEmpty() && reason != failure.reason)
            //: %1 is Bluetooth's reason in plain words, e.g. "the phone did not answer".
            next = tr("Reason: %1.").arg(reason);
        break;
    }
    }
    // Said once, even where the engine's own text already says it.
    if (!next.isEmpty() && !shown.contains(next))
        shown += QStringLiteral("\n\n") + next;
    QMessageBox box(QMessageBox::Warning, tr("Connection Error"), shown, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    QPushButton *switchOn = nullptr;
    if (failure.kind == Kind::AdapterOff)
        switchOn = box.addButton(tr("Switch Bluetooth On"), QMessageBox::AcceptRole);
    box.exec();
    if (switchOn && box.clickedButton() == switchOn)
        switchBluetoothOn();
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
