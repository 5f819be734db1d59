// The real window, engine and BlueZ backend against BlueZ's mock ("standard" scene of
// bluez-scene.py): a phone is found, connected and disconnected as a user would do it.
#include "app/calyra.h"
#include "app/platformservices.h"
#include "bluezmock.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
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
};

void TestBluezEndToEnd::connectAndDisconnectAPhone()
{
    QVERIFY2(qEnvironmentVariableIsSet("DBUS_SYSTEM_BUS_ADDRESS"), "run through with-bluez-mock.sh --scene standard");
    LogCapture log;
    MessageBoxCatcher catcher;
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    PlatformServices services = PlatformServices::defaults();
    services.executableDirectory = dir.path();
    Calyra window(services);
    window.show();

    auto *devices = window.findChild<QComboBox *>(QStringLiteral("deviceComboBox"));
    auto *status = window.findChild<QLabel *>(QStringLiteral("dcLabel"));
    auto *connectButton = window.findChild<QPushButton *>(QStringLiteral("connect"));
    auto *disconnectButton = window.findChild<QPushButton *>(QStringLiteral("disconnect"));
    QVERIFY(devices && status && connectButton && disconnectButton);

    // Qt's discovery lists the phone only (the car kit is no phone, the stranger has no class);
    // the watcher maps the phone's name to its BlueZ path.
    QTRY_COMPARE(devices->count(), 1);
    QCOMPARE(devices->currentText(), QStringLiteral("Alice's Phone"));
    QTRY_VERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("A2DP discovery completed. Found 1 devices!")));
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
    QCOMPARE(catcher.titles(), QStringList());
}

QTEST_MAIN(TestBluezEndToEnd)
#include "tst_bluezendtoend.moc"
