#pragma once

#include "app/connectionstatus.h"
#include "app/phonedirectory.h"
#include "app/platformservices.h"
#include "widgets/qtcompat.h"
#include "sink/devicediscovery.h"
#include "sink/phonepairing.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QString>
#include <QSystemTrayIcon>

QT_BEGIN_NAMESPACE
namespace Ui {
class Calyra;
}
class QAction;
class QMenu;
class QSlider;
class QTimer;
class QWidgetAction;
QT_END_NAMESPACE

class AudioSessionManager;
class BluetoothA2DPSink;
class NoticeBar;
class PairingDialog;
class PhoneConnection;
class PlayThrough;
struct SinkFailure;
class StartupHelp;
class UpdateChecker;
class UpdateNotificationBar;
class VolumeControl;

// The one main window; owns every other object of the application.
class Calyra final : public QMainWindow
{
    Q_OBJECT

public:
    explicit Calyra(QWidget *parent = nullptr);
    explicit Calyra(PlatformServices services, QWidget *parent = nullptr);
    ~Calyra() override;

    // Whether main() leaves the window hidden at start.
    bool startsHidden() const;

protected:
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;

private Q_SLOTS:
    void playPause();
    void startDiscovery();
    void appendDevice(const QBluetoothDeviceInfo &info);
    void onA2DPDeviceDiscovered(const QString &deviceId, const QString &deviceName);
    void onA2DPDiscoveryCompleted();
    void connectSelectedDevice();
    void disconnect();
    void deviceComboChanged(int index);
    void saveInitData();
    void loadInitData();
    void showFromTray();
    void updateTrayContext();
    void updateAutoConnectMenu();
    void exitApp();
    void onUpdateAvailable(const QString &newVersion, const QString &releaseNotesUrl);
    void showReleaseNotes(const QString &releaseNotesUrl);
    void launchMaintenanceTool();

private:
    // The window's height without and with the update bar; the window keeps one of them, and
    // its width, fixed: a window manager on X11 honours only a minimum equal to the maximum.
    static constexpr int heightWithoutBar = 316;
    static constexpr int heightWithBar = 351;

    // Handlers that are not slots: the meta-object keeps exactly the slots above.

    // construction and life cycle (calyra.cpp, calyra_settings.cpp, calyra_lifecycle.cpp)
    void showVersionBox();
    void onTrayActivated(QSystemTrayIcon::ActivationReason reason);
    QString settingsFilePath() const;
    // Writes the settings; false, and logged, when they could not be (saveInitData() also says so in a box).
    bool writeInitData();

    // device list (calyra_devices.cpp)
    void onDiscoveryError(QBluetoothDeviceDiscoveryAgent::Error error);
    // Bluetooth has not answered in time: said once, in the list itself.
    void onBluetoothUnresponsive();
    // What stands between the user and a phone (Bluetooth missing or off, no phone paired), said
    // in the list and the notice strip with its remedy; from the adapter's and the list's state.
    void showListNotice();
    // The notice's one action: Bluetooth switched on, or a phone paired.
    void onNoticeAction();
    // Switches the adapter on, on the user's word (the notice, a box, the tray).
    void switchBluetoothOn();
    // Connect is offered while the connection's state allows it and the list has an entry.
    void applyConnectEnabled();
    void onCompatibilityToggled(bool checked);
    // The info button's explanation of the device filter; "on" is worded differently at
    // start-up than after a toggle.
    void setCompatibilityTip(bool atStartUp);
    void showInfoTooltip();
    void dumpCurrentDevice();
    // A listed device is no longer paired (removed in the desktop's settings, say).
    void onDeviceRemoved(const QBluetoothAddress &address);
    // The device behind a list entry and back, joined by the directory.
    QString deviceIdForEntry(int index) const;
    int entryForDeviceId(const QString &deviceId) const;
    // The device's own name behind a list entry, without the kind suffix the list adds; empty without an entry.
    QString entryDeviceName(int index) const;

    // connection and status (calyra_connection.cpp): the connection's owner decides, the
    // window shows.
    void setUpConnection();
    // The one place that shows the connection's state: the label, the buttons, the tray, the
    // now-playing line and the volume.
    void showConnectionState(ConnectionState state);
    void onConnectionFailed(const QString &error, const SinkFailure &failure, bool whileOpening);
    void onSinkStateChanged(const QString &state);
    void onDevicePicked(int index);
    void labelAudioSession(const QString &displayName, const QString &iconPath);
    // Labels the stream of a connection the window makes or takes, by the name its request used.
    void followConnection(const QString &name);
    ConnectionState connectionState() const;

    // tray and connect-on-launch menus (calyra_tray.cpp)
    void onStartMinimizedToggled(bool checked);
    void onConnectOnLaunchHovered();
    void connectAtLaunch();
    // The launch's connection once its device is listed, if it still waits for that.
    void connectPendingLaunch();
    void toggleConnectOnLaunch(int index, bool fromTray);
    void retireTrayBuild();
    // Whether a list entry is the device to connect at launch, and connecting at launch is on.
    bool isConnectOnLaunchEntry(int index) const;
    // Whether a list entry is the device recorded as connected: by its address, not its name.
    bool isConnectedEntry(int index) const;

    // media keys (calyra_media.cpp)
    void sendNextTrack();
    void sendPreviousTrack();

    // the phone's player and stream (calyra_player.cpp)
    void onPhonePlayerChanged();
    // What the engine reports now: the glyph, the stream's timer and showPhonePlayer.
    void takePhonePlayer();
    void onStreamPendingTooLong();
    // The now-playing line, the stream details in the tooltips and the tray tooltip, from what
    // the engine last reported and the connection state.
    void showPhonePlayer();
    void setInfoFilterTip(const QString &text);
    // The tray tooltip, from the connection state and the recorded name, then the now-playing
    // line; set whenever one of them changes.
    void applyTrayToolTip();
    QString trayStatusText() const;

    // the phone's volume (calyra_volume.cpp)
    void setUpVolume();
    void followVolumeSlider(QSlider *slider);
    // The tray menu's volume entry, made at the first tray build and kept across rebuilds.
    QWidgetAction *trayVolumeEntry();
    // Both sliders and their tooltips from the volume control.
    void showVolume();
    // the phone's player in the desktop's media controls (calyra_mpris.cpp)
    void setUpDesktopMediaControls();

    // where the phone's sound plays (calyra_output.cpp)
    void setUpPlayThrough();
    // The connected phone's address; null while none is connected or it has no entry.
    QBluetoothAddress connectedPhoneAddress() const;

    // pairing a new phone (calyra_pairing.cpp)
    void openPairing();
    void onPhonePaired(const PhonePairing::Paired &phone);

    // updates (calyra_update.cpp)
    void startManualUpdateCheck();
    void onUpdateCheckFailed(const QString &error);
    void onNoUpdateAvailable();
    void onUpdateBarClosed();
    // The update bar, made at its first use.
    UpdateNotificationBar *updateBar();
    // The bottom strip shows a notice, else the update bar while it is offered and not closed;
    // the window's height follows.
    void fitBottomStrip();

    PlatformServices services;

    // Made when first shown.
    StartupHelp *startupHelp = nullptr;
    Ui::Calyra *ui = nullptr;
    DeviceDiscovery *discoveryAgent = nullptr;
    AudioSessionManager *audioSessionManager = nullptr;
    QBluetoothAddress autoConnectAddress;
    QSystemTrayIcon *trayIcon = nullptr;
    QMenu *trayMenu = nullptr;
    bool maximizeBluetoothCompatability = false;
    bool startMinimized = false;
    bool connectAutomatically = false;
    BluetoothA2DPSink *sink = nullptr;
    // The one owner of the connection; made with the engine.
    PhoneConnection *phoneConnection = nullptr;
    QList<QBluetoothDeviceInfo> discoveredDevices;
    QList<QAction *> trayDeviceActions;
    QList<QAction *> trayAutoConnectActions;
    QList<QAction *> autoConnectActions;
    QMap<QString, QString> a2dpDevices;
    // Every device the engine reported, joined to the list's entries by address.
    PhoneDirectory directory;
    bool windowShown = false;
    // The listing has finished since the last refresh: an empty list means nothing is paired.
    bool deviceListKnown = false;
    // The adapter could not be switched on when last asked; cleared when its state changes.
    bool bluetoothSwitchOnFailed = false;
    // Connect is allowed in the present connection state (the list must have an entry too).
    bool connectAllowedByState = true;
    // Made when first needed.
    NoticeBar *noticeBar = nullptr;
    // The device to connect at launch was not listed at launch: its listing connects it.
    bool launchConnectionPending = false;
    // The update bar is offered and the user has not closed it.
    bool updateBarWanted = false;
    UpdateChecker *updateChecker = nullptr;
    // Made at the first update offer (updateBar()).
    UpdateNotificationBar *updateNotificationBar = nullptr;
    // The desktop's colour scheme at start: the glyphs and the bar keep it.
    QtCompat::ColorScheme colorScheme = QtCompat::ColorScheme::Unknown;
    QString latestReleaseNotesUrl;
    QString latestVersion;
    bool manualUpdateCheck = false;
    int connectOnLaunchHoverCount = 0;
    // Submenus, fixed entries and separators of the current tray build (the device entries are in the lists above).
    QList<QObject *> trayBuildObjects;
    // The info button's own tooltip (the device filter); the stream details follow it.
    QString infoFilterTip;
    // "Title — Artist" while a connected phone reports one, else empty.
    QString nowPlayingLine;
    // Runs from the first of the player's reports the window has not taken yet.
    QTimer *phonePlayerTimer = nullptr;
    // Runs while the stream is pending; a stream still pending when it fires has no taker.
    QTimer *streamPendingTimer = nullptr;
    bool streamPendingTooLong = false;
    VolumeControl *volumeControl = nullptr;
    QWidgetAction *trayVolumeAction = nullptr;
    QSlider *trayVolumeSlider = nullptr;
    // Made when first opened: nothing of pairing costs anything before.
    PairingDialog *pairingDialog = nullptr;
    PlayThrough *playThrough = nullptr;

    Q_DISABLE_COPY_MOVE(Calyra)
};
