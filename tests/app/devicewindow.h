#pragma once

// A main window over the sink engine's fakes, for the device, connection and tray tests.
//
//   DeviceWindow w;                                 // settings in a fresh temporary directory
//   w.append(DeviceWindow::phone("Pixel", 1));      // as if classic discovery found it
//   w.reportA2DP("dev-1", "Pixel");                 // as if the engine's watcher found it
//   w.press("connect");                             // as the user would
//   QTRY_COMPARE(w.status(), QStringLiteral("Connected"));

#include "app/calyra.h"
#include "app/windowdelays.h"
#include "doubles/fakeaudiooutputs.h"
#include "doubles/fakedevicediscovery.h"
#include "doubles/fakedesktopmediacontrols.h"
#include "doubles/fakemediakeyinjector.h"
#include "doubles/fakephonepairing.h"
#include "doubles/fakephoneplayer.h"
#include "doubles/fakesinkplatform.h"
#include "doubles/fakesleepmonitor.h"
#include "support/messageboxcatcher.h"
#include "widgets/qtcompat.h"

#include <QBluetoothDeviceInfo>
#include <QJsonObject>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class QAction;
class QComboBox;
class QLabel;
class QMenu;
class QSystemTrayIcon;

// What the audio session manager did to the one session the fake mixer offers.
struct AudioLabels
{
    int searches = 0;
    QStringList displayNames;
    QStringList iconPaths;
};

class DeviceWindow
{
public:
    // settings: the init.json written before the window is built (none when empty).
    explicit DeviceWindow(const QJsonObject &settings = {}, const WindowDelays &delays = quickDelays(),
                          QtCompat::ColorScheme scheme = QtCompat::ColorScheme::Light);
    ~DeviceWindow();

    // The product's delays cut to a tenth, each step keeping its place in the order.
    static WindowDelays quickDelays();
    // Returns once a window timer of the given delay, started before this call, has fired:
    // a timer of ours with the same delay fires after it.
    static void waitPast(std::chrono::milliseconds delay);

    static QBluetoothDeviceInfo phone(const QString &name, int addressSuffix);
    static QBluetoothDeviceInfo device(const QString &name, int addressSuffix, quint32 classOfDevice);
    static QString address(int addressSuffix); // "00:11:22:33:44:<suffix>"

    void append(const QBluetoothDeviceInfo &info);
    // As if the engine's watcher found it; with an address, through the engine, which then
    // joins the device to its entry by that address, else straight to the window (joined by name).
    void reportA2DP(const QString &deviceId, const QString &deviceName, const QString &address = {});
    void invoke(const char *slot);
    // Clicks the button, or triggers the menu entry, of that object name (see support/press.h).
    void press(const char *objectName);

    QString status() const;
    QString statusStyle() const;
    QPushButton *button(const char *objectName) const;
    QAction *action(const char *objectName) const;
    QComboBox *deviceList() const;
    QSystemTrayIcon *trayIcon() const;
    QMenu *trayMenu() const;
    QMenu *connectOnLaunchMenu() const;
    // Entries of a tray submenu by its title path, e.g. {"Settings", "Connect on Launch"}.
    QMenu *traySubmenu(const QStringList &titles) const;
    // Message boxes with this title caught so far.
    QList<MessageBoxCatcher::Box> boxes(const QString &title) const;

    QTemporaryDir dir;
    const WindowDelays delays;
    std::shared_ptr<FakeSinkPlatform> platform = FakeSinkPlatform::create();
    std::shared_ptr<FakeMediaKeyInjector> keys = FakeMediaKeyInjector::create();
    // Reports nothing until a test gives the phone a player or a stream.
    std::shared_ptr<FakePhonePlayer> player = FakePhonePlayer::create();
    std::shared_ptr<AudioLabels> labels = std::make_shared<AudioLabels>();
    // The sound server's outputs: none reported until a test says what the server has.
    std::shared_ptr<FakeAudioOutputs> outputs = FakeAudioOutputs::create();
    // Made by the window (its child).
    FakeSleepMonitor *sleepMonitor = nullptr;
    // Made by the window: the paired devices it lists.
    FakeDeviceDiscovery *discovery = nullptr;
    // Made by the window: the desktop's media controls, which show the phone's player.
    FakeDesktopMediaControls *mediaControls = nullptr;
    // Made by the window when its pairing dialog first opens (the dialog's child).
    FakePhonePairing *pairing = nullptr;
    int pairingsMade = 0;
    // Alive for the window's whole life: boxes a test does not expect are answered, never left to block.
    MessageBoxCatcher catcher;
    Calyra *window = nullptr;
};

// The states the status label passes through, "text|style sheet", read when its style changes
// (the label of a shown window is repolished at every new style sheet; other repolishes repeat
// the state and are not counted).
class StatusTrail : public QObject
{
public:
    explicit StatusTrail(QLabel *label);
    QStringList texts;

protected:
    bool eventFilter(QObject *, QEvent *event) override;

private:
    QLabel *label;
};

// Settings as init.json holds them.
QJsonObject settingsRecord(bool compatibility, bool connectAutomatically, const QString &device,
                           bool startMinimized = false);
// Shown text of a menu's entries ('&&' shows as '&').
QStringList entryTexts(const QMenu *menu);
