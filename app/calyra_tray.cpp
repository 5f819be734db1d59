// The tray menu and the connect-on-launch menu, both rebuilt from the device list.
//
// A rebuild often runs inside the triggered() handler of an entry it replaces (a tray
// device entry starts a connection, which rebuilds the tray), so replaced entries are
// only taken out of their menus and deleted once control is back in the event loop.
// The tray's entries act only once the menu is done with the click: a handler can open a
// modal box, and a rebuild run by that box's own event loop would otherwise delete the
// menu while it is still delivering the click.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/phoneconnection.h"
#include "app/playthrough.h"
#include "app/shownname.h"

#include "widgets/devicecombobox.h"
#include "widgets/elidedtext.h"

#include <QAction>
#include <QFontMetrics>
#include <QMenu>
#include <QWidgetAction>

#include <utility>

namespace {

// Device names come from other people's phones: an '&' must show as itself, not mark a mnemonic.
QString plainEntryText(QString text)
{
    return text.replace(QLatin1Char('&'), QLatin1String("&&"));
}

// A list entry's text for a menu: a long name shortened, so the menu keeps a sensible width,
// with its kind suffix whole; the whole text is the entry's tooltip.
void setEntryText(QAction *action, const QComboBox *box, int index, const QMenu *menu)
{
    const QString text = box->itemText(index);
    const QFontMetrics metrics(menu->font());
    const QString shown =
        elideKeeping(text, box->itemData(index, DeviceComboBox::NamePartRole).toString(), metrics,
                     40 * metrics.averageCharWidth());
    action->setText(plainEntryText(shown));
    // The name is someone else's text: marked up by us, never read as markup itself.
    if (shown != text)
        action->setToolTip(QStringLiteral("<p style=\"white-space:pre\">%1</p>").arg(text.toHtmlEscaped()));
}

} // namespace

bool Calyra::isConnectOnLaunchEntry(int index) const
{
    // By the entry's own device: another phone of the same name is not the saved one.
    return connectAutomatically
        && ui->deviceComboBox->itemData(index, Qt::UserRole).value<QBluetoothDeviceInfo>().address()
        == autoConnectAddress;
}

bool Calyra::isConnectedEntry(int index) const
{
    const auto info = ui->deviceComboBox->itemData(index, Qt::UserRole).value<QBluetoothDeviceInfo>();
    const QString deviceId = phoneConnection->connectedDeviceId();
    // A device the engine no longer lists is known by the name its request used.
    return directory.knows(deviceId) ? directory.matches(info, deviceId)
                                     : info.name() == phoneConnection->connectedDeviceName();
}

void Calyra::retireTrayBuild()
{
    for (QAction *action : trayMenu->actions())
        trayMenu->removeAction(action);
    // The device entries live in submenus of this build and go with them.
    for (QObject *object : std::as_const(trayBuildObjects))
        object->deleteLater();
    trayBuildObjects.clear();
    trayDeviceActions.clear();
    trayAutoConnectActions.clear();
}

void Calyra::updateTrayContext()
{
    // Rebuilds can be asked for before the constructor has made the tray.
    if (!trayIcon || !trayMenu)
        return;

    retireTrayBuild();

    const bool connected = connectionState() == ConnectionState::Connected;

    //: Title of the tray menu's submenu that lists the phones; choosing one connects to it.
    auto *connectMenu = new QMenu(tr("Connect", "tray submenu of phones"), trayMenu);
    connectMenu->setToolTipsVisible(true);
    auto *settingsMenu = new QMenu(tr("Settings"), trayMenu);
    auto *connectOnLaunchMenu = new QMenu(tr("Connect on Launch"), settingsMenu);
    connectOnLaunchMenu->setToolTipsVisible(true);
    trayBuildObjects << connectMenu << settingsMenu;

    const int count = ui->deviceComboBox->count();
    trayDeviceActions.reserve(count);
    trayAutoConnectActions.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto *deviceAction = new QAction(connectMenu);
        setEntryText(deviceAction, ui->deviceComboBox, i, connectMenu);
        deviceAction->setCheckable(true);
        deviceAction->setChecked(connected && !phoneConnection->connectedDeviceName().isEmpty() && isConnectedEntry(i));
        connect(
            deviceAction, &QAction::triggered, this,
            [this, i] {
                ui->deviceComboBox->setCurrentIndex(i);
                connectSelectedDevice();
            },
            Qt::QueuedConnection);
        trayDeviceActions.append(deviceAction);

        auto *launchAction = new QAction(connectOnLaunchMenu);
        setEntryText(launchAction, ui->deviceComboBox, i, connectOnLaunchMenu);
        launchAction->setCheckable(true);
        launchAction->setChecked(isConnectOnLaunchEntry(i));
        connect(launchAction, &QAction::triggered, this, [this, i] { toggleConnectOnLaunch(i, true); },
                Qt::QueuedConnection);
        trayAutoConnectActions.append(launchAction);
    }
    connectMenu->addActions(trayDeviceActions);
    connectOnLaunchMenu->addActions(trayAutoConnectActions);

    auto *pairAction = new QAction(tr("Pair New Phone..."), trayMenu);
    connect(pairAction, &QAction::triggered, this, &Calyra::openPairing, Qt::QueuedConnection);

    QMenu *playThroughMenu = playThrough->makeMenu(trayMenu);
    trayBuildObjects << playThroughMenu;

    auto *disconnectAction = new QAction(tr("Disconnect"), trayMenu);
    disconnectAction->setEnabled(connectionState() != ConnectionState::Disconnected);
    // Through the button, which Qt does not click while it is disabled.
    connect(disconnectAction, &QAction::triggered, ui->disconnect, &QAbstractButton::click, Qt::QueuedConnection);

    auto *startMinimizedEntry = new QAction(tr("Start Minimized"), settingsMenu);
    startMinimizedEntry->setCheckable(true);
    startMinimizedEntry->setChecked(startMinimized);
    connect(startMinimizedEntry, &QAction::triggered, ui->startMinimizedAction, &QAction::trigger,
            Qt::QueuedConnection);

    auto *startOnLoginEntry = new QAction(tr("Start on Login"), settingsMenu);
    connect(startOnLoginEntry, &QAction::triggered, ui->startOnLoginAction, &QAction::trigger, Qt::QueuedConnection);

    settingsMenu->addAction(startMinimizedEntry);
    settingsMenu->addMenu(connectOnLaunchMenu);
    settingsMenu->addAction(startOnLoginEntry);

    //: Tray menu entry: shows Calyra's window.
    auto *showAction = new QAction(tr("Show"), trayMenu);
    showAction->setEnabled(!windowShown);
    connect(showAction, &QAction::triggered, this, &Calyra::showFromTray, Qt::QueuedConnection);

    auto *exitAction = new QAction(tr("Exit"), trayMenu);
    connect(exitAction, &QAction::triggered, this, &Calyra::exitApp, Qt::QueuedConnection);

    // Bluetooth off: the first thing to do, offered first.
    if (discoveryAgent && discoveryAgent->adapter() == DeviceDiscovery::Adapter::Off) {
        auto *switchOnAction = new QAction(tr("Switch Bluetooth On"), trayMenu);
        connect(switchOnAction, &QAction::triggered, this, &Calyra::switchBluetoothOn, Qt::QueuedConnection);
        trayMenu->addAction(switchOnAction);
        trayBuildObjects << switchOnAction;
    }
    trayMenu->addMenu(connectMenu);
    trayMenu->addAction(pairAction);
    trayBuildObjects << trayMenu->addSeparator();
    trayMenu->addAction(disconnectAction);
    trayMenu->addAction(trayVolumeEntry());
    trayMenu->addMenu(playThroughMenu);
    trayBuildObjects << trayMenu->addSeparator();
    trayMenu->addMenu(settingsMenu);
    trayBuildObjects << trayMenu->addSeparator();
    trayMenu->addAction(showAction);
    trayMenu->addAction(exitAction);
    trayBuildObjects << pairAction << disconnectAction << showAction << exitAction;

    trayIcon->setContextMenu(trayMenu);

    applyTrayToolTip();

    trayIcon->setVisible(true);
}

QString Calyra::trayStatusText() const
{
    switch (connectionState()) {
    case ConnectionState::Disconnected:
    case ConnectionState::Reconnecting:
        return connectionStateText(connectionState());
    case ConnectionState::Waiting:
        //: The tray tooltip's first line; the phone's name follows on the next line.
        return tr("Waiting for:") + QLatin1Char('\n') + shownDeviceName(phoneConnection->wantedDeviceName());
    case ConnectionState::Connected:
        // A received name only ever follows the fixed first line, and Qt looks for markup in
        // the first line alone, so the tooltip always shows as plain text.
        //: The tray icon's tooltip; the phone's name follows on the next line.
        return tr("Connected to:") + QLatin1Char('\n') + shownDeviceName(phoneConnection->connectedDeviceName());
    case ConnectionState::Connecting:
    case ConnectionState::SinkEnabled:
    case ConnectionState::Error:
        break;
    }
    return connectionStateText(ConnectionState::Connecting);
}

void Calyra::updateAutoConnectMenu()
{
    QMenu *menu = ui->menuConnectOnLaunch;
    // Also takes out the form's placeholder, which stays owned by the form.
    for (QAction *action : menu->actions())
        menu->removeAction(action);
    for (QAction *action : std::as_const(autoConnectActions))
        action->deleteLater();
    autoConnectActions.clear();

    const int count = ui->deviceComboBox->count();
    autoConnectActions.reserve(count);
    for (int i = 0; i < count; ++i) {
        auto *action = new QAction(menu);
        setEntryText(action, ui->deviceComboBox, i, menu);
        action->setCheckable(true);
        action->setChecked(isConnectOnLaunchEntry(i));
        connect(action, &QAction::triggered, this, [this, i] { toggleConnectOnLaunch(i, false); });
        autoConnectActions.append(action);
    }
    menu->addActions(autoConnectActions);
}

void Calyra::toggleConnectOnLaunch(int index, bool fromTray)
{
    // Any click while on switches it off, so choosing another device takes two clicks.
    if (connectAutomatically) {
        connectAutomatically = false;
    } else {
        connectAutomatically = true;
        autoConnectAddress =
            ui->deviceComboBox->itemData(index, Qt::UserRole).value<QBluetoothDeviceInfo>().address();
    }
    // The clicked menu keeps the check state the click gave it until its next rebuild.
    if (fromTray)
        updateAutoConnectMenu();
    else
        updateTrayContext();
}

void Calyra::onStartMinimizedToggled(bool checked)
{
    startMinimized = checked;
    updateTrayContext();
    updateAutoConnectMenu();
}

void Calyra::onConnectOnLaunchHovered()
{
    // Takes in newly found devices now and then: a rebuild at every hover would swap the entries under the pointer.
    if (connectOnLaunchHoverCount == 50) {
        updateAutoConnectMenu();
        updateTrayContext();
        connectOnLaunchHoverCount = 0;
    }
    ++connectOnLaunchHoverCount;
}

void Calyra::connectAtLaunch()
{
    // The saved device's own entry, by its address: another phone of the same name is not it.
    QComboBox *box = ui->deviceComboBox;
    int entry = -1;
    for (int i = 0; i < box->count() && entry < 0; ++i) {
        if (box->itemData(i, Qt::UserRole).value<QBluetoothDeviceInfo>().address() == autoConnectAddress)
            entry = i;
    }
    const QString deviceId = deviceIdForEntry(entry);
    // Not listed yet (Bluetooth not ready, or still listing): its listing brings the connection.
    launchConnectionPending = deviceId.isEmpty();
    if (launchConnectionPending) {
        qCDebug(lcApp) << "The device to connect at launch is not listed yet";
        return;
    }
    box->setCurrentIndex(entry);
    const QString name = entryDeviceName(entry);
    qCDebug(lcApp) << "Attempting to connect to:" << name;
    qCDebug(lcApp) << "Using Windows device ID:" << deviceId;
    // Nobody asked in person: the phone away or Bluetooth not ready is waited for, not a box.
    phoneConnection->waitFor(deviceId, name);
    updateTrayContext();
    updateAutoConnectMenu();
}
