// The device list: classic discovery fills the combo box, the sink engine's watcher fills
// the A2DP device map that turns a picked name into the id the engine needs.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/shownname.h"
#include "app/startuptimeline.h"
#include "sink/bluetootha2dpsink.h"

#include <QBluetoothLocalDevice>
#include <QDebug>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>
#include <QToolTip>

namespace {
// Translated where they are shown, in the window's context.
const char compatibilityOnAtStartUpTip[] = QT_TRANSLATE_NOOP("Calyra",
    "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to be supported.");
const char compatibilityOnTip[] = QT_TRANSLATE_NOOP("Calyra",
    "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to support A2DP.");
const char compatibilityOffTip[] = QT_TRANSLATE_NOOP("Calyra",
    "Filtering for only phone devices.\nUse Advanced->Maximize Bluetooth compatability to show more devices.");

// Device ids carry the device's address as twelve hex digits, bare or with one separator
// between the bytes (BlueZ: /org/bluez/hci0/dev_A4_C3_F0_12_34_56). An id may hold other
// runs of twelve digits (a class GUID's last part), so every one found is a candidate.
QList<QBluetoothAddress> addressesInDeviceId(const QString &deviceId)
{
    static const QRegularExpression address(QStringLiteral(
        "(?<![0-9A-Fa-f])([0-9A-Fa-f]{2})([_:-]?)([0-9A-Fa-f]{2})\\2([0-9A-Fa-f]{2})\\2"
        "([0-9A-Fa-f]{2})\\2([0-9A-Fa-f]{2})\\2([0-9A-Fa-f]{2})(?![0-9A-Fa-f])"));
    QList<QBluetoothAddress> addresses;
    for (const QRegularExpressionMatch &match : address.globalMatch(deviceId)) {
        QStringList bytes;
        for (const int group : {1, 3, 4, 5, 6, 7})
            bytes << match.captured(group);
        addresses << QBluetoothAddress(bytes.join(QLatin1Char(':')));
    }
    return addresses;
}
} // namespace

QString Calyra::entryDeviceName(int index) const
{
    // The entry's own device information, not its text: the text may carry a kind suffix and
    // shows the name made safe for the screen, while the watcher reports the name itself.
    return ui->deviceComboBox->itemData(index, Qt::UserRole).value<QBluetoothDeviceInfo>().name();
}

QString Calyra::deviceIdForEntry(int index) const
{
    if (index < 0 || index >= ui->deviceComboBox->count())
        return {};
    const auto info = ui->deviceComboBox->itemData(index, Qt::UserRole).value<QBluetoothDeviceInfo>();
    for (auto it = a2dpDeviceNames.cbegin(); it != a2dpDeviceNames.cend(); ++it) {
        if (it.value() == info.name() && addressesInDeviceId(it.key()).contains(info.address()))
            return it.key();
    }
    // An id that names no address cannot be told from another device's: the name decides.
    const QString byName = a2dpDevices.value(info.name());
    return addressesInDeviceId(byName).isEmpty() ? byName : QString();
}

int Calyra::entryForDeviceId(const QString &deviceId) const
{
    const QList<QBluetoothAddress> addresses = addressesInDeviceId(deviceId);
    const QString reportedName = a2dpDeviceNames.value(deviceId);
    for (int i = 0; i < ui->deviceComboBox->count(); ++i) {
        const auto info = ui->deviceComboBox->itemData(i, Qt::UserRole).value<QBluetoothDeviceInfo>();
        if (addresses.isEmpty() ? !reportedName.isEmpty() && info.name() == reportedName
                                : addresses.contains(info.address()))
            return i;
    }
    return -1;
}

void Calyra::startDiscovery()
{
    ui->deviceComboBox->clear();
    discoveredDevices.clear();
    a2dpDevices.clear();
    a2dpDeviceNames.clear();

    if (discoveryAgent) {
        discoveryAgent->stop();
        discoveryAgent->start();
        StartupTimeline::mark("bluetooth-agent-start");
    }
    if (sink)
        sink->startDeviceDiscovery();
    StartupTimeline::mark("engine-watcher");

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
    // The name is the other device's choice: shown made safe, kept as it is in the entry's data.
    const QString shownName = shownDeviceName(name);
    QString text;
    if (maximizeBluetoothCompatability) {
        switch (majorClass) {
        case QBluetoothDeviceInfo::PhoneDevice:
            text = tr("%1 [Phone Device]").arg(shownName);
            break;
        case QBluetoothDeviceInfo::AudioVideoDevice:
            text = tr("%1 [AV Device]").arg(shownName);
            break;
        default:
            text = tr("%1 [UNKNOWN]").arg(shownName);
            break;
        }
    } else {
        if (majorClass != QBluetoothDeviceInfo::PhoneDevice)
            return;
        text = shownName;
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
    qCDebug(lcApp) << "A2DP device discovered:" << deviceName << "with ID:" << deviceId;
    a2dpDevices.insert(deviceName, deviceId);
    a2dpDeviceNames.insert(deviceId, deviceName);
}

void Calyra::onA2DPDiscoveryCompleted()
{
    qCDebug(lcApp) << "A2DP discovery completed. Found" << a2dpDevices.size() << "devices!";
}

void Calyra::deviceComboChanged(int)
{
    updateAutoConnectMenu();
    updateTrayContext();
}

void Calyra::onDiscoveryError(QBluetoothDeviceDiscoveryAgent::Error error)
{
    qCDebug(lcApp) << error;
    if (error == QBluetoothDeviceDiscoveryAgent::NoError)
        return;

    QString text;
    switch (error) {
    case QBluetoothDeviceDiscoveryAgent::PoweredOffError:
        text = tr("PoweredOffError: Make sure that bluetooth is turned on.");
        break;
    case QBluetoothDeviceDiscoveryAgent::InputOutputError:
        // What Qt reports when no Bluetooth service runs or it has no adapter.
        tellBluetoothMissing();
        return;
    default:
        text = tr("Unknown: Open a bug report with this info: %1").arg(int(error));
        break;
    }
    QMessageBox::critical(this, tr("Bluetooth Error"), text);
}

void Calyra::tellBluetoothMissing()
{
    // Every refresh would report it again until the user has done something about it.
    if (bluetoothMissingTold)
        return;
    bluetoothMissingTold = true;
    QMessageBox::critical(this, tr("Bluetooth Error"),
                          tr("Bluetooth cannot be reached: the Bluetooth service is not running, or there is "
                             "no Bluetooth adapter.\n\nStart the Bluetooth service (for example: sudo systemctl "
                             "start bluetooth), and plug in or switch on an adapter. Then refresh the device list."));
}

void Calyra::onCompatibilityToggled(bool checked)
{
    maximizeBluetoothCompatability = checked;
    setCompatibilityTip(false);
    // The list never mixes filtered and unfiltered entries.
    startDiscovery();
}

void Calyra::setCompatibilityTip(bool atStartUp)
{
    const char *text = compatibilityOffTip;
    if (maximizeBluetoothCompatability)
        text = atStartUp ? compatibilityOnAtStartUpTip : compatibilityOnTip;
    setInfoFilterTip(tr(text));
}

void Calyra::showInfoTooltip()
{
    QToolTip::showText(mapToGlobal(ui->info->pos()), ui->info->toolTip(), this, QRect(), 10000);
}

void Calyra::dumpCurrentDevice()
{
    const auto info = ui->deviceComboBox->currentData(Qt::UserRole).value<QBluetoothDeviceInfo>();
    qCDebug(lcApp) << "name: " << info.name();
    QBluetoothLocalDevice localDevice;
    qCDebug(lcApp) << "state: " << localDevice.pairingStatus(info.address());
    qCDebug(lcApp) << "address:" << info.address();

    updateTrayContext();
    updateAutoConnectMenu();
}
