// Connection control: turns the picked entry into a sink request and shows its progress.
// The text of dcLabel is the window's connection state; other code compares it as a whole.
#include "app/calyra.h"
#include "ui_calyra.h"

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
    qDebug() << "Attempting to connect to:" << name;

    const QString deviceId = deviceIdForEntry(entry);
    if (sink && !deviceId.isEmpty()) {
        qDebug() << "Using Windows device ID:" << deviceId;
        setConnectionStatus(QStringLiteral("Connecting..."), QStringLiteral("orange"));
        updateTrayContext();

        // May report connectionClosed (an older connection) or connectionError before it returns.
        sink->enableSink(deviceId);

        QTimer::singleShot(services.delays.connectedNameCheck, this, [this, name] { checkConnectedName(name, true); });

        if (!audioSessionManager && services.makeAudioSessionManager)
            audioSessionManager = services.makeAudioSessionManager(this);

        // The mixer shows the device's own name, never a kind suffix.
        const auto info = ui->deviceComboBox->currentData(Qt::UserRole).value<QBluetoothDeviceInfo>();
        const QString displayName = QStringLiteral("Calyra (%1)").arg(info.name());
        const QString iconPath = QCoreApplication::applicationFilePath();
        // The stream's session may not exist yet at the first attempts; each one searches afresh.
        const auto &delays = services.delays;
        for (const auto delay : {delays.labelFirst, delays.labelSecond, delays.labelThird}) {
            QTimer::singleShot(delay, this,
                               [this, displayName, iconPath] { labelAudioSession(displayName, iconPath); });
        }
    } else {
        qWarning() << "Device not found in A2DP device map:" << name;
        QMessageBox::warning(this, tr("Connection Error"),
                             tr("Device not found. Please make sure the device supports A2DP and try "
                                "refreshing the device list."));
    }

    updateTrayContext();
}

void Calyra::disconnect()
{
    // A held connection reports connectionClosed before this returns.
    if (sink)
        sink->releaseConnection();
    updateTrayContext();
}

void Calyra::onSinkEnabled()
{
    setConnectionStatus(QStringLiteral("Sink Enabled"), QStringLiteral("orange"));
    qDebug() << "A2DP Sink enabled, now open connection";
    QTimer::singleShot(services.delays.openAfterEnable, this, [this] {
        if (sink)
            sink->openConnection();
    });
}

void Calyra::onConnectionOpened()
{
    if (!streamingAnnounced) {
        streamingAnnounced = true;
        qDebug() << "Audio streaming active!";
        if (trayIcon) {
            trayIcon->showMessage(tr("Audio Streaming"), tr("Your phone is now streaming audio to this PC"),
                                  QSystemTrayIcon::Information, 3000);
        }
    }
    setConnectionStatus(QStringLiteral("Connected"), QStringLiteral("green"));
    ui->connect->setEnabled(false);
    ui->disconnect->setEnabled(true);
}

void Calyra::onConnectionClosed()
{
    streamingAnnounced = false;
    setConnectionStatus(QStringLiteral("Disconnected!"), QStringLiteral("red"));
    ui->connect->setEnabled(true);
    ui->disconnect->setEnabled(false);
    qDebug() << "Audio streaming stopped";
}

void Calyra::onConnectionError(const QString &error)
{
    // The platform's text is shown as it came, never read as markup.
    QMessageBox box(QMessageBox::Warning, tr("Connection Error"), error, QMessageBox::Ok, this);
    box.setTextFormat(Qt::PlainText);
    box.exec();

    setConnectionStatus(QStringLiteral("Error"), QStringLiteral("red"));
    qWarning() << "Connection error:" << error;
}

void Calyra::onSinkStateChanged(const QString &state)
{
    qDebug() << "Sink state:" << state;
}

void Calyra::setConnectionStatus(const QString &text, const QString &colour)
{
    ui->dcLabel->setText(text);
    ui->dcLabel->setStyleSheet(QStringLiteral("QLabel { color : %1; }").arg(colour));
}

void Calyra::checkConnectedName(const QString &name, bool checkAgain)
{
    if (ui->dcLabel->text() == QLatin1String("Connected"))
        connectedDeviceName = name;
    else if (checkAgain)
        QTimer::singleShot(services.delays.connectedNameCheck, this, [this, name] { checkConnectedName(name, false); });
    updateTrayContext();
}

void Calyra::labelAudioSession(const QString &displayName, const QString &iconPath)
{
    // Gone once exit has begun.
    if (audioSessionManager)
        audioSessionManager->setSessionProperties(displayName, iconPath);
}
