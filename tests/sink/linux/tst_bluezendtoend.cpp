// The real window, engine and BlueZ backend against BlueZ's mock ("standard" scene of
// bluez-scene.py): a phone is found, connected and disconnected as a user would do it.
#include "app/calyra.h"
#include "app/platformservices.h"
#include "bluezmock.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString Phone = QStringLiteral("/org/bluez/hci0/dev_11_22_33_44_55_01");

// Where expected lines are missing from lines (in this order), names the first one missing.
QString missingInOrder(const QStringList &lines, const QStringList &expected)
{
    int at = 0;
    for (const QString &line : expected) {
        at = lines.indexOf(line, at);
        if (at < 0)
            return line;
        ++at;
    }
    return {};
}

} // namespace

class TestBluezEndToEnd final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void connectAndDisconnectAPhone();
    void phoneEndingTheStreamShowsDisconnected();
    void missingAudioSinkIsShownInBluezWords();
    void savedSettingsApplyToDevicesKnownAtStart();
};

namespace {

// The real window with the default services, its settings in a temporary directory.
struct RealWindow
{
    explicit RealWindow(const QByteArray &settings = {})
    {
        if (!settings.isEmpty()) {
            QFile file(dir.filePath(QStringLiteral("init.json")));
            if (file.open(QIODevice::WriteOnly))
                file.write(settings);
        }
        PlatformServices services = PlatformServices::defaults();
        services.executableDirectory = dir.path();
        window = std::make_unique<Calyra>(services);
        window->show();
        devices = window->findChild<QComboBox *>(QStringLiteral("deviceComboBox"));
        status = window->findChild<QLabel *>(QStringLiteral("dcLabel"));
        connectButton = window->findChild<QPushButton *>(QStringLiteral("connect"));
        disconnectButton = window->findChild<QPushButton *>(QStringLiteral("disconnect"));
    }

    // Once the watcher has reported and Qt's discovery has listed the phone.
    bool ready(const LogCapture &log) const
    {
        return QTest::qWaitFor([&] {
            return devices->count() == 1
                && log.texts(QtDebugMsg).contains(QStringLiteral("A2DP discovery completed. Found 1 devices!"));
        }, 10000);
    }

    MessageBoxCatcher catcher;
    QTemporaryDir dir;
    std::unique_ptr<Calyra> window;
    QComboBox *devices = nullptr;
    QLabel *status = nullptr;
    QPushButton *connectButton = nullptr;
    QPushButton *disconnectButton = nullptr;
};

} // namespace

void TestBluezEndToEnd::connectAndDisconnectAPhone()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh --scene standard");
    LogCapture log;
    RealWindow w;
    QVERIFY(w.devices && w.status && w.connectButton && w.disconnectButton);
    auto *status = w.status;
    auto *connectButton = w.connectButton;
    auto *disconnectButton = w.disconnectButton;

    // Qt's discovery lists the phone only (the car kit is no phone, the stranger has no class);
    // the watcher maps the phone's name to its BlueZ path.
    QVERIFY(w.ready(log));
    QCOMPARE(w.devices->currentText(), QStringLiteral("Alice's Phone"));
    const QStringList discovery{
        QStringLiteral("Initializing BluetoothA2DPSink..."),
        QStringLiteral("WinRT initialized successfully (STA)"),
        QStringLiteral("Starting device discovery for A2DP-capable devices..."),
        QStringLiteral("Device watcher started"),
        QStringLiteral("Found A2DP device: \"Alice's Phone\" ID: \"%1\"").arg(Phone),
        QStringLiteral("A2DP device discovered: \"Alice's Phone\" with ID: \"%1\"").arg(Phone),
        QStringLiteral("A2DP discovery completed. Found 1 devices!"),
    };
    QCOMPARE(missingInOrder(log.texts(), discovery), QString());
    QCOMPARE(status->text(), QStringLiteral("Disconnected!"));

    QTest::mousePress(connectButton, Qt::LeftButton);
    QCOMPARE(status->text(), QStringLiteral("Connecting..."));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : orange; }"));
    QTRY_COMPARE(status->text(), QStringLiteral("Sink Enabled"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : orange; }"));
    QTRY_COMPARE(status->text(), QStringLiteral("Connected"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : green; }"));
    QVERIFY(!connectButton->isEnabled());
    QVERIFY(disconnectButton->isEnabled());

    BluezMock mock;
    QVERIFY(mock.property(Phone, QStringLiteral("org.bluez.Device1"), QStringLiteral("Trusted")).toBool());
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("ConnectProfile"));

    QTest::mousePress(disconnectButton, Qt::LeftButton);
    QCOMPARE(status->text(), QStringLiteral("Disconnected!"));
    QCOMPARE(status->styleSheet(), QStringLiteral("QLabel { color : red; }"));
    QVERIFY(connectButton->isEnabled());
    QVERIFY(!disconnectButton->isEnabled());
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("DisconnectProfile"));

    const QStringList connection{
        QStringLiteral("Attempting to connect to: \"Alice's Phone\""),
        QStringLiteral("Using Windows device ID: \"%1\"").arg(Phone),
        QStringLiteral("Enabling A2DP sink for device: \"%1\"").arg(Phone),
        QStringLiteral("Creating AudioPlaybackConnection..."),
        QStringLiteral("AudioPlaybackConnection created successfully"),
        QStringLiteral("Starting AudioPlaybackConnection..."),
        QStringLiteral("AudioPlaybackConnection started successfully"),
        QStringLiteral("A2DP Sink enabled, now open connection"),
        QStringLiteral("Sink state: \"Sink Enabled - Ready to Connect\""),
        QStringLiteral("Requesting to open connection..."),
        QStringLiteral("Opening audio connection..."),
        QStringLiteral("Audio streaming active!"),
        QStringLiteral("Releasing A2DP connection..."),
        QStringLiteral("Audio streaming stopped"),
        QStringLiteral("Sink state: \"Disconnected\""),
        QStringLiteral("Connection released successfully"),
    };
    QCOMPARE(missingInOrder(log.texts(), connection), QString());
    // The stream came up twice over, in the platform's order: as the open's result and as a new transport.
    QVERIFY(log.texts().contains(QStringLiteral("Audio connection opened successfully")));
    QVERIFY(log.texts().contains(QStringLiteral("Connection state changed: \"Opened\"")));
    QVERIFY(log.texts(QtWarningMsg).filter(QStringLiteral("Connection error")).isEmpty());
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::phoneEndingTheStreamShowsDisconnected()
{
    LogCapture log;
    RealWindow w;
    QVERIFY(w.ready(log));
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Connected"));

    BluezMock mock;
    mock.removeTransport(Phone);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Disconnected!"));
    QCOMPARE(w.status->styleSheet(), QStringLiteral("QLabel { color : red; }"));
    QVERIFY(w.connectButton->isEnabled());
    QVERIFY(!w.disconnectButton->isEnabled());
    QVERIFY(log.texts().contains(QStringLiteral("Connection state changed: \"Closed\"")));

    // Nothing is left to disconnect on the phone's side.
    QTest::mousePress(w.disconnectButton, Qt::LeftButton);
    QCOMPARE(mock.calls(Phone).last().method, QStringLiteral("ConnectProfile"));
    QCOMPARE(w.catcher.titles(), QStringList());
}

void TestBluezEndToEnd::missingAudioSinkIsShownInBluezWords()
{
    // No audio server has registered an A2DP sink endpoint.
    BluezMock mock;
    const QString adapter = BluezMock::AdapterPath;
    const QString adapterInterface = QStringLiteral("org.bluez.Adapter1");
    const QStringList uuids = mock.property(adapter, adapterInterface, QStringLiteral("UUIDs")).toStringList();
    QStringList withoutSink = uuids;
    withoutSink.removeAll(QStringLiteral("0000110b-0000-1000-8000-00805f9b34fb"));
    mock.updateProperties(adapter, adapterInterface, {{QStringLiteral("UUIDs"), withoutSink}});
    const auto restore = qScopeGuard([&] { mock.updateProperties(adapter, adapterInterface, {{QStringLiteral("UUIDs"), uuids}}); });

    LogCapture log;
    RealWindow w;
    QVERIFY(w.ready(log));
    QTest::mousePress(w.connectButton, Qt::LeftButton);
    QTRY_COMPARE(w.status->text(), QStringLiteral("Error"));
    const QString reason = QStringLiteral("Bluetooth adapter /org/bluez/hci0 offers no A2DP Audio Sink: no audio server "
                                          "(PipeWire or PulseAudio with Bluetooth support) has registered one");
    QTRY_COMPARE(w.catcher.boxes().size(), 1);
    QCOMPARE(w.catcher.boxes().constFirst().title, QStringLiteral("Connection Error"));
    QCOMPARE(w.catcher.boxes().constFirst().text, reason);
    QVERIFY(log.texts(QtWarningMsg).contains(QStringLiteral("Error enabling sink: \"%1\"").arg(reason)));
    QVERIFY(!log.texts().contains(QStringLiteral("Requesting to open connection...")));
}

void TestBluezEndToEnd::savedSettingsApplyToDevicesKnownAtStart()
{
    // BlueZ reports the devices it knows from inside the discovery's start, which the window
    // runs before it reads its settings: the saved filter and device must still apply to them.
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through tools/with-bluez-mock.sh --scene standard");
    LogCapture log;
    RealWindow w(R"({"maximizeBluetoothCompatability": true, "connectAutomatically": false,
                     "startMinimized": false, "device": "11:22:33:44:55:02"})");
    QTRY_COMPARE_WITH_TIMEOUT(w.devices->count(), 3, 10000);
    QStringList shown;
    for (int i = 0; i < w.devices->count(); ++i)
        shown << w.devices->itemText(i);
    QVERIFY2(shown.contains(QStringLiteral("Alice's Phone [Phone Device]")), qPrintable(shown.join(u'|')));
    QVERIFY2(shown.contains(QStringLiteral("Car Kit [AV Device]")), qPrintable(shown.join(u'|')));
    QCOMPARE(w.devices->currentText(), QStringLiteral("Car Kit [AV Device]"));
}

QTEST_MAIN(TestBluezEndToEnd)
#include "tst_bluezendtoend.moc"
