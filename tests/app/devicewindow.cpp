/*
 * Test fixture that builds the application's main window, Calyra, and drives it. The window's
 * services come from factories that create Fake* objects, a real BluetoothA2DPSink over the test's
 * platform, keys and player, and an AudioSessionManager whose backend records the labels it is
 * given. Each factory stores what it made in a member so a test can reach the very instance the
 * window uses. The helpers call window slots by name, press buttons, and find widgets, tray
 * submenus and caught message boxes by object name or title. StatusTrail keeps the successive
 * states of the status label.
 */
#include "devicewindow.h"
#include "schemeddesktop.h"

#include "audio/audiosessionbackend.h"
#include "audio/audiosessionmanager.h"
#include "audio/phoneoutputrouter.h"
#include "sink/bluetootha2dpsink.h"
#include "support/press.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QJsonDocument>
#include <QLabel>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <functional>

namespace {

// The search runs on a worker thread; what it records is handed to the test's thread.
void record(const std::shared_ptr<AudioLabels> &labels, const std::function<void(AudioLabels &)> &change)
{
    // change runs when the application object's event loop next handles the queued call, not on
    // the worker; labels is shared, so it outlives the control that recorded.
    QMetaObject::invokeMethod(QCoreApplication::instance(), [labels, change] { change(*labels); }, Qt::QueuedConnection);
}

// A mixer with one session on each endpoint, owned by this process, that records its labels.
class LabelRecordingControl final : public AudioSessionControl
{
public:
    // The setters only queue a record and return Ok; the reads answer fixed values.
    explicit LabelRecordingControl(std::shared_ptr<AudioLabels> labels) : labels(std::move(labels)) {}
    AudioResult processId(quint32 &pid) const override
    {
        pid = quint32(QCoreApplication::applicationPid());
        return AudioResultCode::Ok;
    }
    std::optional<QString> displayName() const override { return QStringLiteral("A2DP"); }
    AudioResult setDisplayName(const QString &name) override
    {
        record(labels, [name](AudioLabels &l) { l.displayNames << name; });
        return AudioResultCode::Ok;
    }
    AudioResult setIconPath(const QString &iconPath) override
    {
        record(labels, [iconPath](AudioLabels &l) { l.iconPaths << iconPath; });
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<AudioLabels> labels;
};

// Each factory method returns a fresh OneSession sharing labels, so the device enumerator leads to
// the default endpoint, then the session manager, an enumerator counting 1, the session and
// finally its control; session() ignores its index.
class OneSession final : public AudioSession, public AudioSessionEnumerator, public AudioEndpointSessions,
                         public AudioEndpoint, public AudioDeviceEnumerator
{
public:
    explicit OneSession(std::shared_ptr<AudioLabels> labels) : labels(std::move(labels)) {}
    AudioResult queryControl(std::unique_ptr<AudioSessionControl> &control) override
    {
        control = std::make_unique<LabelRecordingControl>(labels);
        return AudioResultCode::Ok;
    }
    AudioResult count(int &count) const override
    {
        count = 1;
        return AudioResultCode::Ok;
    }
    AudioResult session(int, std::unique_ptr<AudioSession> &session) override
    {
        session = std::make_unique<OneSession>(labels);
        return AudioResultCode::Ok;
    }
    AudioResult sessionEnumerator(std::unique_ptr<AudioSessionEnumerator> &enumerator) override
    {
        enumerator = std::make_unique<OneSession>(labels);
        return AudioResultCode::Ok;
    }
    AudioResult activateSessionManager(std::unique_ptr<AudioEndpointSessions> &sessions) override
    {
        sessions = std::make_unique<OneSession>(labels);
        return AudioResultCode::Ok;
    }
    AudioResult defaultEndpoint(AudioDataFlow, std::unique_ptr<AudioEndpoint> &endpoint) override
    {
        endpoint = std::make_unique<OneSession>(labels);
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<AudioLabels> labels;
};

class LabelRecordingBackend final : public AudioSessionBackend
{
public:
    explicit LabelRecordingBackend(std::shared_ptr<AudioLabels> labels) : labels(std::move(labels)) {}
    // The apartment calls succeed and do nothing; each createDeviceEnumerator adds one to
    // searches, so a test can count how many searches ran.
    AudioResult initializeApartment() override { return AudioResultCode::Ok; }
    void uninitializeApartment() override {}
    AudioResult createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator) override
    {
        record(labels, [](AudioLabels &l) { ++l.searches; });
        enumerator = std::make_unique<OneSession>(labels);
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<AudioLabels> labels;
};

} // namespace

DeviceWindow::DeviceWindow(const QJsonObject &settings, const WindowDelays &delays, QtCompat::ColorScheme scheme)
    : delays(delays)
{
    // An empty object writes no init.json, and a file that cannot be opened is skipped without
    // error.
    if (!settings.isEmpty()) {
        QFile file(dir.filePath(QStringLiteral("init.json")));
        if (file.open(QIODevice::WriteOnly))
            file.write(QJsonDocument(settings).toJson());
    }
    platform->setAutoComplete();

    PlatformServices services;
    // This is the same directory init.json was written to above.
    services.executableDirectory = dir.path();
    services.delays = delays;
    // Each factory stores its product in a member as it creates it; pairingsMade counts how many
    // pairings the window asked for.
    services.makeSleepMonitor = [this](QObject *parent) { return sleepMonitor = new FakeSleepMonitor(parent); };
    services.makePhonePairing = [this](QObject *parent) {
        ++pairingsMade;
        return pairing = new FakePhonePairing(parent);
    };
    services.makeDeviceDiscovery = [this](QObject *parent) { return discovery = new FakeDeviceDiscovery(parent); };
    services.desktop = std::make_shared<SchemedDesktop>(dir.path(), scheme);
    services.makeDesktopMediaControls = [this](QObject *parent) {
        return mediaControls = new FakeDesktopMediaControls(parent);
    };
    services.makeSink = [this](QObject *parent) {
        // The engine is the real one; only what share() yields from the test's platform, keys and
        // player is the test's.
        return new BluetoothA2DPSink(platform->share(), keys->share(), player->share(), parent);
    };
    // The init-captures copy the shared pointers, so these factories hold their own references and
    // not this.
    services.makeAudioSessionManager = [labels = labels](QObject *parent) {
        return new AudioSessionManager(std::make_unique<LabelRecordingBackend>(labels), parent);
    };
    services.makePhoneOutputRouter = [outputs = outputs](QObject *parent) {
        return new PhoneOutputRouter(outputs->share(), parent);
    };
    // The window is built last, once every factory is set, since building it may call them.
    window = new Calyra(services);
}

// Runs the deleteLater deletions queued during teardown, so those objects are gone before the
// fixture's members are destroyed after this body.
DeviceWindow::~DeviceWindow()
{
    delete window;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

WindowDelays DeviceWindow::quickDelays()
{
    // Each listed delay becomes a tenth of the product value, so 1000 ms becomes 100 ms; delays
    // not listed keep their default value.
    const WindowDelays product;
    WindowDelays quick;
    for (auto member : {&WindowDelays::startup, &WindowDelays::openAfterEnable, &WindowDelays::connectedNameCheck,
                        &WindowDelays::labelFirst, &WindowDelays::labelSecond, &WindowDelays::labelThird,
                        &WindowDelays::trayRefreshAfterDiscovery, &WindowDelays::exit, &WindowDelays::streamPending,
                        &WindowDelays::phoneAudioUntaken})
        quick.*member = product.*member / 10;
    return quick;
}

void DeviceWindow::waitPast(std::chrono::milliseconds delay)
{
    // Timers of equal delay fire in the order they were started.
    bool fired = false;
    // A timer of this delay started now fires after any earlier timer of equal delay, so once
    // fired is set those have run; the check allows 10 s beyond delay.
    QTimer::singleShot(delay, [&fired] { fired = true; });
    QTRY_VERIFY_WITH_TIMEOUT(fired, int(delay.count()) + 10000);
}

QString DeviceWindow::address(int addressSuffix)
{
    // The suffix is written as two uppercase hex digits: 5 gives "00:11:22:33:44:05" and 26 gives
    // "00:11:22:33:44:1A".
    return QStringLiteral("00:11:22:33:44:%1").arg(addressSuffix, 2, 16, QLatin1Char('0')).toUpper();
}

QBluetoothDeviceInfo DeviceWindow::device(const QString &name, int addressSuffix, quint32 classOfDevice)
{
    return QBluetoothDeviceInfo(QBluetoothAddress(address(addressSuffix)), name, classOfDevice);
}

QBluetoothDeviceInfo DeviceWindow::phone(const QString &name, int addressSuffix)
{
    return device(name, addressSuffix, 0x5A020C);
}

void DeviceWindow::append(const QBluetoothDeviceInfo &info)
{
    // invokeMethod returns false when no slot of that name takes this argument type, which fails
    // the test.
    QVERIFY(QMetaObject::invokeMethod(window, "appendDevice", Q_ARG(QBluetoothDeviceInfo, info)));
}

void DeviceWindow::reportA2DP(const QString &deviceId, const QString &deviceName, const QString &address)
{
    // Without an address, the window's slot is called directly; with one, the event goes through
    // the platform's watcher and the engine.
    if (address.isEmpty()) {
        QVERIFY(QMetaObject::invokeMethod(window, "onA2DPDeviceDiscovered", Q_ARG(QString, deviceId),
                                          Q_ARG(QString, deviceName)));
        return;
    }
    // Through the engine, which keeps the address its platform gave.
    const auto watcher = platform->watcher();
    QVERIFY(watcher);
    // The spy exists before raiseAdded, and wait() spins the event loop until deviceDiscovered is
    // emitted or its default timeout ends.
    QSignalSpy reported(window->findChild<BluetoothA2DPSink *>(), &BluetoothA2DPSink::deviceDiscovered);
    watcher->raiseAdded(deviceId, deviceName, address);
    QVERIFY(reported.wait());
}

void DeviceWindow::invoke(const char *slot)
{
    QVERIFY2(QMetaObject::invokeMethod(window, slot), slot);
}

void DeviceWindow::press(const char *objectName)
{
    ::press(window, objectName);
}

QString DeviceWindow::status() const
{
    return window->findChild<QLabel *>(QStringLiteral("dcLabel"))->text();
}

QString DeviceWindow::statusStyle() const
{
    return window->findChild<QLabel *>(QStringLiteral("dcLabel"))->styleSheet();
}

QPushButton *DeviceWindow::button(const char *objectName) const
{
    return window->findChild<QPushButton *>(QLatin1String(objectName));
}

QAction *DeviceWindow::action(const char *objectName) const
{
    return window->findChild<QAction *>(QLatin1String(objectName));
}

QComboBox *DeviceWindow::deviceList() const
{
    return window->findChild<QComboBox *>(QStringLiteral("deviceComboBox"));
}

QSystemTrayIcon *DeviceWindow::trayIcon() const
{
    return window->findChild<QSystemTrayIcon *>();
}

QMenu *DeviceWindow::trayMenu() const
{
    // nullptr while the window has no tray icon.
    return trayIcon() ? trayIcon()->contextMenu() : nullptr;
}

QMenu *DeviceWindow::connectOnLaunchMenu() const
{
    return window->findChild<QMenu *>(QStringLiteral("menuConnectOnLaunch"));
}

QMenu *DeviceWindow::traySubmenu(const QStringList &titles) const
{
    // Descends one level per title from the tray menu. Where titles repeat at a level, the last
    // matching submenu wins. A missing step gives nullptr, and an empty list gives the tray menu
    // itself.
    QMenu *menu = trayMenu();
    for (const QString &title : titles) {
        QMenu *next = nullptr;
        for (QAction *entry : menu->actions()) {
            if (entry->menu() && entry->text() == title)
                next = entry->menu();
        }
        if (!next)
            return nullptr;
        menu = next;
    }
    return menu;
}

QList<MessageBoxCatcher::Box> DeviceWindow::boxes(const QString &title) const
{
    QList<MessageBoxCatcher::Box> result;
    // Exact title matches, in the order the catcher holds them.
    for (const MessageBoxCatcher::Box &box : catcher.boxes()) {
        if (box.title == title)
            result << box;
    }
    return result;
}

StatusTrail::StatusTrail(QLabel *label) : label(label)
{
    label->installEventFilter(this);
}

bool StatusTrail::eventFilter(QObject *, QEvent *event)
{
    // Each StyleChange appends "text|style" unless it equals the last entry; returning false lets
    // the label still handle the event.
    const QString state = label->text() + QLatin1Char('|') + label->styleSheet();
    if (event->type() == QEvent::StyleChange && (texts.isEmpty() || texts.last() != state))
        texts << state;
    return false;
}

QJsonObject settingsRecord(bool compatibility, bool connectAutomatically, const QString &device,
                           bool startMinimized)
{
    return {{QStringLiteral("maximizeBluetoothCompatability"), compatibility},
            {QStringLiteral("connectAutomatically"), connectAutomatically},
            {QStringLiteral("startMinimized"), startMinimized},
            {QStringLiteral("device"), device}};
}

QStringList entryTexts(const QMenu *menu)
{
    QStringList texts;
    for (const QAction *entry : menu->actions())
        texts << (entry->isSeparator() ? QStringLiteral("-") : QString(entry->text()).replace(QLatin1String("&&"), QLatin1String("&")));
    return texts;
}
