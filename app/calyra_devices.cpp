// The device list: the paired devices fill the combo box, the sink engine's watcher fills the
// directory that turns a picked entry into the id the engine needs.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/shownname.h"
#include "app/startuptimeline.h"
#include "sink/bluetootha2dpsink.h"
#include "widgets/devicecombobox.h"
#include "widgets/noticebar.h"

#include <QBluetoothLocalDevice>
#include <QDebug>
#include <QMessageBox>
#include <QTimer>
#include <QToolTip>

namespace {
// Translated where they are shown, in the window's context.
const char compatibilityOnAtStartUpTip[] = QT_TRANSLATE_NOOP("Calyra",
    "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to be supported.");
const char compatibilityOnTip[] = QT_TRANSLATE_NOOP("Calyra",
    "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to support A2DP.");
//: "Advanced" and "Maximize Bluetooth Compatability" are the menu and its entry of those names: use
//: their translations, without the "&".
const char compatibilityOffTip[] = QT_TRANSLATE_NOOP("Calyra",
    "Filtering for only phone devices.\nUse Advanced->Maximize Bluetooth compatability to show more devices.");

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
    return directory.deviceId(ui->deviceComboBox->itemData(index, Qt::UserRole).value<QBluetoothDeviceInfo>());
}

int Calyra::entryForDeviceId(const QString &deviceId) const
{
    for (int i = 0; i < ui->deviceComboBox->count(); ++i) {
        if (directory.matches(ui->deviceComboBox->itemData(i, Qt::UserRole).value<QBluetoothDeviceInfo>(), deviceId))
            return i;
    }
    return -1;
}

void Calyra::startDiscovery()
{
    ui->deviceComboBox->clear();
    discoveredDevices.clear();
    a2dpDevices.clear();
    directory.clear();
    deviceListKnown = false;
    applyConnectEnabled();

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
            //: A device in the list: %1 is its name, the brackets its kind.
            text = tr("%1 [Phone Device]").arg(shownName);
            break;
        case QBluetoothDeviceInfo::AudioVideoDevice:
            //: A device in the list: %1 is its name, the brackets its kind (an audio or video device).
            text = tr("%1 [AV Device]").arg(shownName);
            break;
        default:
            //: A device in the list: %1 is its name, the brackets say its kind is unknown.
            text = tr("%1 [UNKNOWN]").arg(shownName);
            break;
        }
    } else {
        if (majorClass != QBluetoothDeviceInfo::PhoneDevice)
            return;
        text = shownName;
    }

    QComboBox *box = ui->deviceComboBox;
    // Bluetooth answers after all: a placeholder left would keep the first entry from becoming current.
    box->setPlaceholderText(QString());
    const QVariant data = QVariant::fromValue(info);
    // Listed first: the first entry of an empty box becomes current inside insertItem, and
    // the menus rebuilt then must already know the device behind it.
    discoveredDevices.append(info);
    box->insertItem(box->count(), QIcon(), text, data);
    // Only the name is shortened where the list has no room for it: the kind suffix stays.
    box->setItemData(box->count() - 1, shownName, DeviceComboBox::NamePartRole);

    if (info.address() == autoConnectAddress)
        box->setCurrentIndex(box->findData(data, Qt::UserRole, Qt::MatchExactly | Qt::MatchCaseSensitive));
    applyConnectEnabled();
    showListNotice();
    connectPendingLaunch();
}

void Calyra::onA2DPDeviceDiscovered(const QString &deviceId, const QString &deviceName)
{
    qCDebug(lcApp) << "A2DP device discovered:" << deviceName << "with ID:" << deviceId;
    a2dpDevices.insert(deviceName, deviceId);
    directory.add(deviceId, deviceName, sink ? sink->deviceAddress(deviceId) : QString());
    connectPendingLaunch();
}

void Calyra::connectPendingLaunch()
{
    // Either report may come last: the list's entry or the engine's device.
    if (launchConnectionPending && connectionState() == ConnectionState::Disconnected)
        QMetaObject::invokeMethod(this, [this] {
            if (launchConnectionPending && connectionState() == ConnectionState::Disconnected)
                connectAtLaunch();
        }, Qt::QueuedConnection);
}

void Calyra::onA2DPDiscoveryCompleted()
{
    qCDebug(lcApp) << "A2DP discovery completed. Found" << a2dpDevices.size() << "devices!";
}

void Calyra::onDeviceRemoved(const QBluetoothAddress &address)
{
    for (int i = int(discoveredDevices.size()) - 1; i >= 0; --i) {
        if (discoveredDevices.at(i).address() != address)
            continue;
        qCDebug(lcApp) << "Device no longer paired:" << discoveredDevices.at(i).name();
        discoveredDevices.removeAt(i);
        ui->deviceComboBox->removeItem(i);
    }
    applyConnectEnabled();
    showListNotice();
    updateAutoConnectMenu();
    updateTrayContext();
}

void Calyra::onBluetoothUnresponsive()
{
    qCWarning(lcApp) << "Bluetooth does not answer";
    ui->deviceComboBox->setPlaceholderText(
        tr("Bluetooth is not answering. The list fills in when it does."));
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
        // What Qt reports when no Bluetooth service runs or it has no adapter: the notice says
        // so, with what to do, and goes when Bluetooth comes.
        showListNotice();
        return;
    default:
        //: %1 is the number of an unexpected error, for the bug report.
        text = tr("Unknown: Open a bug report with this info: %1").arg(int(error));
        break;
    }
    QMessageBox::critical(this, tr("Bluetooth Error"), text);
}

void Calyra::showListNotice()
{
    using Adapter = DeviceDiscovery::Adapter;
    const Adapter adapter = discoveryAgent ? discoveryAgent->adapter() : Adapter::Missing;
    const bool empty = ui->deviceComboBox->count() == 0;
    QString notice;
    QString action;
    QString details;
    QString placeholder;
    switch (adapter) {
    case Adapter::Missing:
        notice = tr("Bluetooth is not available: start the Bluetooth service, or plug in an adapter.");
        details = tr("Bluetooth cannot be reached: the Bluetooth service is not running, or there is "
                     "no Bluetooth adapter.\n\nStart the Bluetooth service (for example: sudo systemctl "
                     "start bluetooth), and plug in or switch on an adapter. The list fills in by itself.");
        //: Shown in the empty device list (about 200 px wide): keep it short.
        placeholder = tr("No Bluetooth");
        break;
    case Adapter::Off:
        notice = bluetoothSwitchOnFailed
            ? tr("Bluetooth could not be switched on. A switch or key on this PC may block it.")
            : tr("Bluetooth is switched off on this PC.");
        action = tr("Switch Bluetooth On");
        //: Shown in the empty device list (about 200 px wide): keep it short.
        placeholder = tr("Bluetooth is off");
        break;
    case Adapter::On:
        if (deviceListKnown && empty) {
            //: "Phone" and "Pair New Phone..." are the menu and its entry: use their translations.
            notice = tr("No paired phone yet. Pair one with Phone → Pair New Phone...");
            //: A button beside the notice that opens the pairing dialog; keep it short.
            action = tr("Pair Now");
            //: Shown in the empty device list (about 200 px wide): keep it short.
            placeholder = tr("No paired phone");
        }
        break;
    case Adapter::Unknown:
        // Bluetooth has not answered yet; its silence is said in the list once it lasts.
        return;
    }
    if (empty)
        ui->deviceComboBox->setPlaceholderText(placeholder);
    if (notice.isEmpty()) {
        if (noticeBar)
            noticeBar->hide();
    } else {
        if (!noticeBar) {
            noticeBar = new NoticeBar(colorScheme, this);
            ui->updateBarLayout->insertWidget(0, noticeBar);
            connect(noticeBar, &NoticeBar::actionClicked, this, &Calyra::onNoticeAction);
        }
        if (noticeBar->isHidden() || noticeBar->text() != notice)
            qCDebug(lcApp) << "Notice:" << notice;
        noticeBar->showNotice(notice, action, details);
    }
    fitBottomStrip();
}

void Calyra::onNoticeAction()
{
    if (discoveryAgent && discoveryAgent->adapter() == DeviceDiscovery::Adapter::Off)
        switchBluetoothOn();
    else
        openPairing();
}

void Calyra::switchBluetoothOn()
{
    qCDebug(lcApp) << "Switching Bluetooth on";
    if (discoveryAgent)
        discoveryAgent->switchAdapterOn();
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
    // Every listed device is paired; asking the adapter would make the window wait on it.
    qCDebug(lcApp) << "state: "
                   << (info.isValid() ? QBluetoothLocalDevice::Paired : QBluetoothLocalDevice::Unpaired);
    qCDebug(lcApp) << "address:" << info.address();

    updateTrayContext();
    updateAutoConnectMenu();
}
