// The boxes a user can meet read true on Linux: none names another system's parts or a file
// Calyra does not read, and a missing Bluetooth service or adapter is told plainly, in the window.
#include "shellwindow.h"

#include <QBluetoothAddress>
#include "sink/devicediscovery.h"
#include <QBluetoothDeviceInfo>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Words a Linux user would read as nonsense: parts of another system, the code's own functions,
// a file that does not exist.
const QRegularExpression foreignWords(
    QStringLiteral("\\b(WinRT|COM|HRESULT|Windows|AudioPlaybackConnection)\\b|\\w+\\(\\)|init\\.config"));

const QString bluetooth = QStringLiteral("Bluetooth Error");
const QString connection = QStringLiteral("Connection Error");
const QString phoneId = QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_01");
const QStringList unparsed{QStringLiteral("Error: NoBoolBluetoothError"), QStringLiteral("Error: NoBoolConnectError"),
                           QStringLiteral("Error: NoStartupMinimizedError"), QStringLiteral("Error: NoDeviceError"),
                           QStringLiteral("Error: Initialization Configuration File Corrupted")};

} // namespace

class TestUserBoxes : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void readTrueOnLinux_data();
    void readTrueOnLinux();
};

void TestUserBoxes::readTrueOnLinux_data()
{
    QTest::addColumn<int>("settings"); // what stands where init.json is expected
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("then"); // what happens after the start
    QTest::addColumn<QStringList>("titles"); // every box met, in order
    QTest::addColumn<QString>("last"); // the last box's text, where it is fixed

    // Neither the Bluetooth service nor an adapter can be reached (run with no system bus, with a
    // bus but no service, and with a service that has no adapter).
    const int missing = int(ShellWindow::Settings::Missing);
    QTest::newRow("first start") << missing << QByteArray() << "" << QStringList{} << "";
    QTest::newRow("device list refreshed twice")
        << missing << QByteArray() << "refresh" << QStringList{} << "";
    QTest::newRow("Connect with nothing listed")
        << missing << QByteArray() << "connect nothing" << QStringList{connection} << "";
    QTest::newRow("Connect without the Bluetooth service")
        << missing << QByteArray() << "connect" << QStringList{connection}
        << "The Bluetooth service is not available.\n\nStart the Bluetooth service (for example: sudo systemctl start "
           "bluetooth), then try again.";
    // The engine's own words for these two name its functions and another system's parts.
    QTest::newRow("Connect to a phone no longer paired")
        << missing << QByteArray() << "connect unpaired" << QStringList{connection}
        << "The phone is no longer paired with this PC, or it does not offer its audio. Pair the phone again, "
           "then connect.";
    QTest::newRow("an open with nothing enabled")
        << missing << QByteArray() << "open nothing" << QStringList{connection}
        << "The connection was closed before it could be opened. Please try again.";
    QTest::newRow("adapter switched off")
        << missing << QByteArray() << "powered off" << QStringList{bluetooth} << "";
    QTest::newRow("an error nobody expected")
        << missing << QByteArray() << "unknown" << QStringList{bluetooth} << "";
    QTest::newRow("settings without their keys")
        << int(ShellWindow::Settings::File) << QByteArray("{}") << "" << unparsed << "";
    QTest::newRow("settings unreadable and unwritable")
        << int(ShellWindow::Settings::Directory) << QByteArray() << "save"
        << QStringList{QStringLiteral("Error: FileReadError")} + unparsed + QStringList{QStringLiteral("Error")}
        << "";
}

void TestUserBoxes::readTrueOnLinux()
{
    QFETCH(int, settings);
    QFETCH(QByteArray, content);
    QFETCH(QString, then);
    QFETCH(QStringList, titles);
    QFETCH(QString, last);

    // A phone the engine can reach, where the row needs one.
    const bool reachable = then == QLatin1String("connect unpaired") || then == QLatin1String("open nothing");
    const std::shared_ptr<FakeSinkPlatform> platform = reachable ? FakeSinkPlatform::create() : nullptr;
    if (platform)
        platform->setAutoComplete();
    ShellWindow w(ShellWindow::Settings(settings), content, true, QtCompat::ColorScheme::Light, platform);
    // What the machine lacks is said in the window, from the event loop (BlueZ's answer, where a
    // bus runs), before the user can act: not in a box.
    QWidget *notice = nullptr;
    QTRY_VERIFY((notice = w.window->findChild<QWidget *>(QStringLiteral("notice"))) && !notice->isHidden());
    auto *agent = w.window->findChild<DeviceDiscovery *>();
    QVERIFY(agent);
    auto *sink = w.window->findChild<BluetoothA2DPSink *>();
    if (then == QLatin1String("open nothing")) {
        // The window opens only what it enabled; the engine still answers a stray open.
        sink->openConnection();
        QTRY_COMPARE(w.catcher.boxes().size(), titles.size());
    } else if (then.startsWith(QLatin1String("connect"))) {
        // Listed as classic discovery and the engine's watcher would list it.
        if (then != QLatin1String("connect nothing")) {
            const QBluetoothDeviceInfo phone(QBluetoothAddress(QStringLiteral("00:11:22:33:44:01")),
                                             QStringLiteral("Pixel"), 0x5a020c);
            QMetaObject::invokeMethod(w.window.get(), "appendDevice", Qt::DirectConnection,
                                      Q_ARG(QBluetoothDeviceInfo, phone));
            Q_EMIT sink->deviceDiscovered(phoneId, QStringLiteral("Pixel"));
        }
        // Removed from the desktop's Bluetooth settings after Calyra listed it.
        if (then == QLatin1String("connect unpaired"))
            platform->refuseDevice(phoneId);
        if (then == QLatin1String("connect nothing")) {
            // Nothing listed, nothing to press: only a stale request (the tray's) still reaches it.
            QVERIFY(!w.window->findChild<QPushButton *>(QStringLiteral("connect"))->isEnabled());
            w.invoke("connectSelectedDevice");
        } else {
            w.press("connect");
        }
        if (reachable) // the engine's answer comes through the event loop
            QTRY_COMPARE(w.catcher.boxes().size(), titles.size());
    } else if (then == QLatin1String("refresh")) {
        w.press("refresh");
        w.press("refresh");
    } else if (then == QLatin1String("powered off")) {
        Q_EMIT agent->errorOccurred(QBluetoothDeviceDiscoveryAgent::PoweredOffError);
    } else if (then == QLatin1String("unknown")) {
        Q_EMIT agent->errorOccurred(QBluetoothDeviceDiscoveryAgent::UnknownError);
    } else if (then == QLatin1String("save")) {
        w.invoke("saveInitData");
    }

    const QList<MessageBoxCatcher::Box> boxes = w.catcher.boxes();
    QStringList met;
    for (const MessageBoxCatcher::Box &box : boxes) {
        met << box.title;
        const QString shown = box.title + QLatin1Char('\n') + box.text;
        QVERIFY2(!foreignWords.match(shown).hasMatch(), qPrintable(shown));
        // A box that names the settings file names the one Calyra reads, with its folder.
        if (box.text.contains(QLatin1String("file '")))
            QVERIFY2(box.text.contains(QLatin1Char('\'') + w.settingsPath() + QLatin1Char('\'')), qPrintable(box.text));
    }
    QCOMPARE(met, titles);

    // What the machine lacks and what to do about it, said plainly; a bug report only for the unknown.
    auto *message = notice->findChild<QLabel *>(QStringLiteral("noticeMessage"));
    const QString missingBluetooth = message->text() + QLatin1Char('\n') + message->toolTip();
    for (const char *part : {"Bluetooth service", "adapter", "systemctl start bluetooth"})
        QVERIFY2(missingBluetooth.contains(QLatin1String(part)), qPrintable(missingBluetooth));
    QVERIFY(!missingBluetooth.contains(QLatin1String("bug report")));
    if (then == QLatin1String("unknown"))
        QVERIFY(boxes.constLast().text.startsWith(QLatin1String("Unknown: Open a bug report with this info:")));
    if (!last.isEmpty())
        QCOMPARE(boxes.constLast().text, last);
}

QTEST_MAIN(TestUserBoxes)
#include "tst_userboxes.moc"
