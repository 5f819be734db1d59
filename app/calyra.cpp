#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/appversion.h"
#include "app/desktopintegration.h"
#include "app/desktopsession.h"
#include "app/freememory.h"
#include "app/startuptimeline.h"
#include "sink/bluetootha2dpsink.h"
#include "update/updatechecker.h"
#include "widgets/mediaglyphs.h"
#include "widgets/qtcompat.h"
#include "widgets/startuphelp.h"
#include "widgets/trayicons.h"
#include "widgets/titledbox.h"

#include <QCoreApplication>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QMetaType>
#include <QTimer>

Calyra::Calyra(QWidget *parent) : Calyra(PlatformServices::defaults(), parent) {}

Calyra::Calyra(PlatformServices services, QWidget *parent)
    : QMainWindow(parent), services(PlatformServices::completed(std::move(services))), ui(new Ui::Calyra)
{
    // appendDevice is also invoked through the meta-object, and both travel through queued connections.
    qRegisterMetaType<QBluetoothDeviceInfo>();
    qRegisterMetaType<QBluetoothAddress>();
    StartupTimeline::mark("services");

    updateChecker = new UpdateChecker(this->services.updateManifestUrl, this, DownloadLimits::manifest(),
                                      this->services.updateFetchProgram);
    StartupTimeline::mark("update-checker");

    ui->setupUi(this);
    setFixedSize(minimumWidth(), heightWithoutBar);
    StartupTimeline::mark("form");
    // uic of Qt 6.4 cannot name QIcon::ThemeIcon values, so the theme icons are set here.
    const QIcon informationIcon = QtCompat::themeIcon(QtCompat::ThemeIcon::DialogInformation);
    ui->startOnLoginAction->setIcon(informationIcon);
    ui->versionAction->setIcon(informationIcon);
    ui->info->setIcon(informationIcon);
    ui->refresh->setIcon(QtCompat::themeIcon(QtCompat::ThemeIcon::SyncSynchronizing));
    StartupTimeline::mark("theme-icons");

    // Read once: the bar and the glyphs do not follow a later change of the scheme.
    colorScheme = this->services.desktop->colorScheme();

    connect(updateChecker, &UpdateChecker::updateAvailable, this, &Calyra::onUpdateAvailable);
    connect(updateChecker, &UpdateChecker::checkFailed, this, &Calyra::onUpdateCheckFailed);
    connect(updateChecker, &UpdateChecker::noUpdateAvailable, this, &Calyra::onNoUpdateAvailable);
    // The start-up check ends the start's one-off work, and each check is one-off too: what
    // they leave free goes back to the system once the outcome has been shown.
    connect(updateChecker, &UpdateChecker::updateAvailable, this, [] { releaseFreeMemory(); });
    connect(updateChecker, &UpdateChecker::checkFailed, this, [] { releaseFreeMemory(); });
    connect(updateChecker, &UpdateChecker::noUpdateAvailable, this, [] { releaseFreeMemory(); });

    // The start-up check must not set manualUpdateCheck: a quiet "no update" stays quiet.
    QTimer::singleShot(services.delays.startup, this, [this] { updateChecker->checkForUpdates(versionText()); });

    connect(ui->actionCheckUpdate, &QAction::triggered, this, &Calyra::startManualUpdateCheck);

    ui->dcLabel->setStyleSheet(connectionStateStyleSheet(ConnectionState::Disconnected));
    ui->menuAdvanced->setToolTipsVisible(true);
    ui->menuConnectOnLaunch->setToolTipsVisible(true);

    ui->playPause->setColorScheme(colorScheme);
    ui->forward->setIcon(mediaGlyphIcon(MediaGlyph::Forward, colorScheme));
    ui->back->setIcon(mediaGlyphIcon(MediaGlyph::Back, colorScheme));
    StartupTimeline::mark("media-glyphs");

    sink = this->services.makeSink(this);
    connect(sink, &BluetoothA2DPSink::deviceDiscovered, this, &Calyra::onA2DPDeviceDiscovered);
    connect(sink, &BluetoothA2DPSink::discoveryCompleted, this, &Calyra::onA2DPDiscoveryCompleted);
    connect(sink, &BluetoothA2DPSink::stateChanged, this, &Calyra::onSinkStateChanged);
    StartupTimeline::mark("engine");
    setUpConnection();
    StartupTimeline::mark("reconnector-and-sleep-monitor");
    connect(sink, &BluetoothA2DPSink::phonePlayerChanged, this, &Calyra::onPhonePlayerChanged);
    phonePlayerTimer = new QTimer(this);
    phonePlayerTimer->setSingleShot(true);
    phonePlayerTimer->setInterval(this->services.delays.phonePlayerReports);
    connect(phonePlayerTimer, &QTimer::timeout, this, &Calyra::takePhonePlayer);
    ui->nowPlaying->hide();
    streamPendingTimer = new QTimer(this);
    streamPendingTimer->setSingleShot(true);
    streamPendingTimer->setInterval(this->services.delays.streamPending);
    connect(streamPendingTimer, &QTimer::timeout, this, &Calyra::onStreamPendingTooLong);
    setUpPlayThrough();

    discoveryAgent = this->services.makeDeviceDiscovery(this);
    // Queued: devices reported while the constructor runs must meet the loaded settings (the
    // filter and the saved device); the discovery reports from the event loop anyway.
    connect(discoveryAgent, &DeviceDiscovery::deviceDiscovered, this, &Calyra::appendDevice, Qt::QueuedConnection);
    connect(discoveryAgent, &DeviceDiscovery::deviceRemoved, this, &Calyra::onDeviceRemoved, Qt::QueuedConnection);
    connect(discoveryAgent, &DeviceDiscovery::errorOccurred, this, &Calyra::onDiscoveryError);
    connect(discoveryAgent, &DeviceDiscovery::unresponsive, this, &Calyra::onBluetoothUnresponsive);
    // Queued too: said after the devices reported before them.
    // Reports already queued when exit let the discovery go are no news.
    connect(discoveryAgent, &DeviceDiscovery::finished, this, [this] {
        if (!discoveryAgent)
            return;
        deviceListKnown = true;
        showListNotice();
    }, Qt::QueuedConnection);
    connect(discoveryAgent, &DeviceDiscovery::adapterChanged, this, [this] {
        if (!discoveryAgent)
            return;
        bluetoothSwitchOnFailed = false;
        showListNotice();
        updateTrayContext();
    }, Qt::QueuedConnection);
    connect(discoveryAgent, &DeviceDiscovery::switchOnFailed, this, [this](const QString &reason) {
        qCWarning(lcApp) << "Bluetooth could not be switched on:" << reason;
        bluetoothSwitchOnFailed = true;
        showListNotice();
    });
    StartupTimeline::mark("bluetooth-agent");

    startDiscovery();

    loadInitData();
    StartupTimeline::mark("settings");

    setCompatibilityTip(true);

    trayIcon = new QSystemTrayIcon(trayIconFor(false), this);
    trayMenu = new QMenu(this);
    StartupTimeline::mark("tray-icon");

    QTimer::singleShot(services.delays.startup, this, &Calyra::updateTrayContext);

    connect(trayIcon, &QSystemTrayIcon::activated, this, &Calyra::onTrayActivated);
    setUpVolume();
    setUpDesktopMediaControls();

    connect(ui->playPause, &QPushButton::pressed, this, &Calyra::playPause);
    connect(ui->forward, &QPushButton::pressed, this, &Calyra::sendNextTrack);
    connect(ui->back, &QPushButton::pressed, this, &Calyra::sendPreviousTrack);
    connect(ui->refresh, &QPushButton::pressed, this, &Calyra::startDiscovery);
    connect(ui->connect, &QPushButton::pressed, this, &Calyra::connectSelectedDevice);
    connect(ui->disconnect, &QPushButton::pressed, this, &Calyra::disconnect);
    connect(ui->deviceComboBox, &QComboBox::currentIndexChanged, this, &Calyra::deviceComboChanged);

    ui->compatAction->setChecked(maximizeBluetoothCompatability);
    ui->startMinimizedAction->setChecked(startMinimized);

    connect(ui->compatAction, &QAction::triggered, this, &Calyra::onCompatibilityToggled);
    connect(ui->menuConnectOnLaunch, &QMenu::hovered, this, &Calyra::onConnectOnLaunchHovered);

    QTimer::singleShot(services.delays.startup, this, &Calyra::updateAutoConnectMenu);

    connect(ui->startMinimizedAction, &QAction::triggered, this, &Calyra::onStartMinimizedToggled);

    // The help is built at its first showing, not at start, where it would only lay out rich
    // text nobody reads yet; it names the executable's path as it was at start (an installed
    // copy by its installed path, a build by its own), and the same dialog shows every time after.
    connect(ui->startOnLoginAction, &QAction::triggered, this,
            [this, executable = QCoreApplication::applicationFilePath()] {
                if (!startupHelp)
                    startupHelp = new StartupHelp(executable, this->services.desktop->startupSteps(),
                                                  this->services.desktop->loginStart(executable), this);
                startupHelp->exec();
            });
    connect(ui->versionAction, &QAction::triggered, this, &Calyra::showVersionBox);
    connect(ui->info, &QPushButton::clicked, this, &Calyra::showInfoTooltip);
    connect(ui->debug, &QAction::triggered, this, &Calyra::dumpCurrentDevice);
    connect(ui->pairPhoneAction, &QAction::triggered, this, &Calyra::openPairing);

    ui->debug->setVisible(false);
    // Offered once the list has an entry.
    applyConnectEnabled();
    ui->disconnect->setEnabled(false);

    if (this->services.session) {
        connect(this->services.session.get(), &DesktopSession::raiseRequested, this, &Calyra::showFromTray);
        // Logout, SIGTERM, SIGINT: the same way out as the tray's Exit.
        connect(this->services.session.get(), &DesktopSession::endRequested, this, &Calyra::exitApp);
    }

    // Started last, so it fires after the two menu rebuilds it relies on.
    if (connectAutomatically)
        QTimer::singleShot(services.delays.startup, this, &Calyra::connectAtLaunch);
}

bool Calyra::startsHidden() const
{
    // Without a notification area a hidden window could never be reached again.
    return startMinimized && services.systemTrayAvailable();
}

void Calyra::showVersionBox()
{
    TitledBox::information(this, tr("Program Version"), tr("Version %1\t").arg(appVersion));
}
