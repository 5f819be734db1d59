// The device list: classic discovery fills the combo box, the sink engine's watcher fills
// the A2DP device map that turns a picked name into the id the engine needs.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "sink/bluetootha2dpsink.h"

#include <QBluetoothLocalDevice>
#include <QDebug>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

namespace {
const char compatibilityOnTooltip[] = "Showing all devices for compatability's sake.\n"
                                      "Not all of these devices are guaranteed to support A2DP.";
const char compatibilityOffTooltip[] = "Filtering for only phone devices.\n"
                                       "Use Advanced->Maximize Bluetooth compatability to show more devices.";
} // namespace

QString Calyra::bareDeviceName(const QString &shownText)
{
    // Greedy on purpose: a device name's own bracketed part goes with the kind suffix.
    static const QRegularExpression kindSuffix(QStringLiteral("\\s*\\[.*\\]\\s*"));
    QString name = shownText;
    return name.remove(kindSuffix);
}

void Calyra::startDiscovery()
{
    ui->deviceComboBox->clear();
    discoveredDevices.clear();
    a2dpDevices.clear();

    if (discoveryAgent) {
        discoveryAgent->stop();
        discoveryAgent->start();
    }
    if (sink)
        sink->startDeviceDiscovery();

    // Entries found after the clear reach the tray only through a rebuild.
    QTimer::singleShot(services.delays.trayRefreshAfterDiscovery, this, &Calyra::updateTrayContext);
}

void Calyra::appendDevice(const QBluetoothDeviceInfo &info)
{
    const QString name = info.name();
    // Unnamed devices are announced by their address, as "Bluetooth XX:XX:...".
    if (name.startsWith(QLatin1String("Bluetooth")) && name.contains(QLatin1Char(':')))
        return;

    const QBluetoothDeviceInfo::MajorDeviceClass majorClass = info.majorDeviceClass();
    QString text;
    if (maximizeBluetoothCompatability) {
        switch (majorClass) {
        case QBluetoothDeviceInfo::PhoneDevice:
            text = name + QLatin1String(" [Phone Device]");
            break;
        case QBluetoothDeviceInfo::AudioVideoDevice:
            text = name + QLatin1String(" [AV Device]");
            break;
        default:
            text = name + QLatin1String(" [UNKNOWN]");
            break;
        }
    } else {
        if (majorClass != QBluetoothDeviceInfo::PhoneDevice)
            return;
        text = name;
    }

    QComboBox *box = ui->deviceComboBox;
    const QVariant data = QVariant::fromValue(info);
    // Listed first: the first entry of an empty box becomes current inside insertItem, and
    // the menus rebuilt then must already know the device behind it.
    discoveredDevices.append(info);
    box->insertItem(box->count(), QIcon(), text, data);

    if (info.address() == autoConnectAddress)
        box->setCurrentIndex(box->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void Calyra::onA2DPDeviceDiscovered(const QString &deviceId, const QString &deviceName)
{
    qDebug() << "A2DP device discovered:" << deviceName << "with ID:" << deviceId;
    a2dpDevices.insert(deviceName, deviceId);
}

void Calyra::onA2DPDiscoveryCompleted()
{
    qDebug() << "A2DP discovery completed. Found" << a2dpDevices.size() << "devices!";
}

void Calyra::deviceComboChanged(int)
{
    updateAutoConnectMenu();
    updateTrayContext();
}

void Calyra::onDiscoveryError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    qDebug() << error;
    if (error == QBluetoothDeviceDiscoveryAgent::NoError)
        return;

    const QString text = error == QBluetoothDeviceDiscoveryAgent::PoweredOffError
        ? tr("PoweredOffError: Make sure that bluetooth is turned on.")
        : tr("Unknown: Open a bug report with this info: %1").arg(int(error));
    QMessageBox::critical(this, tr("Bluetooth Error"), text);
}

void Calyra::onCompatibilityToggled(bool checked)
{
    maximizeBluetoothCompatability = checked;
    ui->info->setToolTip(QString::fromLatin1(checked ? compatibilityOnTooltip : compatibilityOffTooltip));
    // The list never mixes filtered and unfiltered entries.
    startDiscovery();
}

void Calyra::showInfoTooltip()
{
    QToolTip::showText(mapToGlobal(ui->info->pos()), ui->info->toolTip(), this, QRect(), 10000);
}

void Calyra::dumpCurrentDevice()
{
    const auto info = ui->deviceComboBox->currentData(Qt::UserRole).value<QBluetoothDeviceInfo>();
    qDebug() << "name: " << info.name();
    QBluetoothLocalDevice localDevice;
    qDebug() << "state: " << localDevice.pairingStatus(info.address());
    qDebug() << "address:" << info.address();

    updateTrayContext();
    updateAutoConnectMenu();
}
