// The device list and the A2DP device map of the main window.
#include "devicewindow.h"

#include "support/logcapture.h"

#include <QAction>
#include "sink/devicediscovery.h"
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolTip>
#include <QTranslator>

namespace {
// Tooltip expected on the info button once the compatibility action has switched to showing every
// device. It is compared exactly, so any change to the window's wording must be copied here.
const QString compatibilityOn = QStringLiteral(
    "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to support A2DP.");
// Tooltip for the phone-only filter. The window shows it when it starts normally and each time the
// action switches compatibility off again.
const QString compatibilityOff = QStringLiteral(
    "Filtering for only phone devices.\nUse Advanced->Maximize Bluetooth compatability to show more devices.");
// The same mode as compatibilityOn, worded so when the window starts in it.
const QString compatibilityOnAtStartUp = QStringLiteral(
    "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to be supported.");

// Class-of-device values handed to DeviceWindow::device. The appendDevice rows show how they are
// listed: under the phone filter only the first is listed, and with every device shown they are
// tagged "[Phone Device]", "[AV Device]" and "[UNKNOWN]" in turn.
constexpr quint32 phoneClass = 0x5A020C;
constexpr quint32 audioVideoClass = 0x240404;
constexpr quint32 uncategorisedClass = 0x1F00;

// Marks every text asked for in the window's context, so a test sees which texts go through it.
class MarkingTranslator final : public QTranslator
{
public:
    // Returning false makes the translator count as holding translations, even though nothing is
    // ever loaded into it.
    bool isEmpty() const override { return false; }
    // Only the "Calyra" context is answered, with "[t] " put before the source text, so
    // "Connected" comes back as "[t] Connected". Other contexts get a null QString, which leaves
    // Qt to use the untranslated text. Disambiguation and plural count are ignored.
    QString translate(const char *context, const char *sourceText, const char *, int) const override
    {
        return qstrcmp(context, "Calyra") == 0 ? QLatin1String("[t] ") + QString::fromUtf8(sourceText) : QString();
    }
};

// Collects the items' texts in order so a whole list can be checked with one QCOMPARE. An empty
// box gives an empty list.
QStringList itemTexts(const QComboBox *box)
{
    QStringList texts;
    for (int i = 0; i < box->count(); ++i)
        texts << box->itemText(i);
    return texts;
}
} // namespace

// QTest runs each private slot as a test function. A slot ending in _data supplies the rows for
// the slot of the same name.
class TestDeviceList : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void appendDevice_data();
    void appendDevice();
    void savedDeviceBecomesCurrent();
    void duplicatesAreListedTwice();
    void deviceInfoTravelsThroughQueuedCalls();
    void a2dpMap();
    void completionLogWithEmptyMap();
    void compatibilityToggleRefreshes();
    void compatibilityTipWording_data();
    void compatibilityTipWording();
    void infoTooltipOnClick();
    void discoveryErrorBoxes_data();
    void discoveryErrorBoxes();
    void diagnosticDump();
};

// A row says whether compatibility is switched on first, which name and class are announced, and
// the item text expected. Together the rows show that the name filter needs the exact word
// "Bluetooth" followed later by a colon. They also show that type tags appear only when every
// device is shown.
void TestDeviceList::appendDevice_data()
{
    QTest::addColumn<bool>("compatibility");
    QTest::addColumn<QString>("name");
    QTest::addColumn<quint32>("classOfDevice");
    QTest::addColumn<QString>("shown"); // null: not listed

    // Unnamed devices are announced as "Bluetooth" and their address: never listed.
    QTest::newRow("address name, phones") << false << "Bluetooth 00:11:22:33:44:55" << phoneClass << QString();
    QTest::newRow("address name, every device") << true << "Bluetooth 00:11:22:33:44:55" << phoneClass << QString();
    QTest::newRow("colon anywhere after the word") << false << "Bluetooth Phone: Kitchen" << phoneClass << QString();
    // Without a colon the name is not taken for an address announcement, so it is listed as it is.
    QTest::newRow("the word without a colon") << false << "Bluetooth Phone" << phoneClass << "Bluetooth Phone";
    // The lower-case word does not match the filter, so this name is listed even though it holds a
    // colon.
    QTest::newRow("the word in lower case with a colon") << false << "bluetooth 00:11" << phoneClass
                                                         << "bluetooth 00:11";

    QTest::newRow("phone, phones") << false << "Pixel" << phoneClass << "Pixel";
    QTest::newRow("audio/video, phones") << false << "Speaker" << audioVideoClass << QString();
    QTest::newRow("uncategorised, phones") << false << "Thing" << uncategorisedClass << QString();
    QTest::newRow("phone, every device") << true << "Pixel" << phoneClass << "Pixel [Phone Device]";
    QTest::newRow("audio/video, every device") << true << "Speaker" << audioVideoClass << "Speaker [AV Device]";
    QTest::newRow("uncategorised, every device") << true << "Thing" << uncategorisedClass << "Thing [UNKNOWN]";
    // Markup and ampersands must come back unchanged, so a name is shown as literal text.
    QTest::newRow("markup stays text") << false << "<b>Pixel</b> & Co" << phoneClass << "<b>Pixel</b> & Co";
}

void TestDeviceList::appendDevice()
{
    QFETCH(bool, compatibility);
    QFETCH(QString, name);
    QFETCH(quint32, classOfDevice);
    QFETCH(QString, shown);

    DeviceWindow w;
    if (compatibility)
        w.action("compatAction")->trigger();
    // Confirms that the action's checked state follows the trigger, so the row's mode is really in
    // effect before the device arrives.
    QCOMPARE(w.action("compatAction")->isChecked(), compatibility);

    // The second argument is the address index. The same index given to DeviceWindow::address
    // matches this device in the other tests.
    const QBluetoothDeviceInfo info = DeviceWindow::device(name, 1, classOfDevice);
    w.append(info);

    QComboBox *box = w.deviceList();
    if (shown.isNull()) {
        QCOMPARE(box->count(), 0);
        return;
    }
    QCOMPARE(box->count(), 1);
    QCOMPARE(box->itemText(0), shown);
    // Items carry text only, no icon.
    QVERIFY(box->itemIcon(0).isNull());
    // The whole QBluetoothDeviceInfo is stored under Qt::UserRole, so the device can be read back
    // from its item.
    QCOMPARE(box->itemData(0, Qt::UserRole).value<QBluetoothDeviceInfo>(), info);
    // The first listed device becomes current without any selection by the test.
    QCOMPARE(box->currentIndex(), 0);
}

void TestDeviceList::savedDeviceBecomesCurrent()
{
    // Compatibility is off at start-up, and address 3 is recorded as the saved device.
    DeviceWindow w(settingsRecord(false, false, DeviceWindow::address(3)));
    w.append(DeviceWindow::phone("First", 1));
    w.append(DeviceWindow::phone("Second", 2));
    // Until the saved device appears, the first item stays current.
    QCOMPARE(w.deviceList()->currentIndex(), 0);

    w.append(DeviceWindow::phone("Saved", 3));
    // The saved device is the third item and is selected as soon as it is appended.
    QCOMPARE(w.deviceList()->currentIndex(), 2);

    // Later devices leave the selection alone.
    w.append(DeviceWindow::phone("Fourth", 4));
    QCOMPARE(w.deviceList()->currentText(), QStringLiteral("Saved"));
}

void TestDeviceList::duplicatesAreListedTwice()
{
    // The same device reported twice is not merged: each report adds its own item.
    DeviceWindow w(settingsRecord(false, false, DeviceWindow::address(2)));
    w.append(DeviceWindow::phone("Other", 1));
    w.append(DeviceWindow::phone("Pixel", 2));
    w.append(DeviceWindow::phone("Pixel", 2));

    QCOMPARE(itemTexts(w.deviceList()), (QStringList{"Other", "Pixel", "Pixel"}));
    // The saved device selects its first entry.
    QCOMPARE(w.deviceList()->currentIndex(), 1);
}

// A queued call has to copy its argument into an event, which needs QBluetoothDeviceInfo
// registered as a metatype. That registration is checked before the call.
void TestDeviceList::deviceInfoTravelsThroughQueuedCalls()
{
    DeviceWindow w;
    QVERIFY(QMetaType::fromName("QBluetoothDeviceInfo").isValid());
    // invokeMethod returns false if "appendDevice" is not invokable on the window. The call only
    // runs once the event loop turns, which is why QTRY_COMPARE polls for the item.
    QVERIFY(QMetaObject::invokeMethod(w.window, "appendDevice", Qt::QueuedConnection,
                                      Q_ARG(QBluetoothDeviceInfo, DeviceWindow::phone("Pixel", 1))));
    QTRY_COMPARE(w.deviceList()->count(), 1);
    QCOMPARE(w.deviceList()->itemText(0), QStringLiteral("Pixel"));
}

void TestDeviceList::a2dpMap()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    // Names that differ only in case are listed as two items.
    w.append(DeviceWindow::phone("pixel", 2));

    // Capture starts after the appends, so only the reports and later messages are inspected.
    LogCapture log;
    w.reportA2DP("dev-old", "Pixel");
    w.reportA2DP("dev-new", "Pixel");
    w.reportA2DP("dev-lower", "pixel");
    // Each report is logged with its name and ID as it arrives, including one that a later report
    // replaces.
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("A2DP device discovered: \"Pixel\" with ID: \"dev-old\"")));

    w.invoke("onA2DPDiscoveryCompleted");
    // Three reports give two entries, because the second "Pixel" report replaced the first.
    QCOMPARE(log.texts(QtDebugMsg).last(), QStringLiteral("A2DP discovery completed. Found 2 devices!"));

    // The later report for a name wins; names differing in case are two devices.
    w.deviceList()->setCurrentIndex(0);
    // Pressing connect on each item logs the ID that was looked up for its name.
    w.press("connect");
    w.deviceList()->setCurrentIndex(1);
    w.press("connect");
    const QStringList texts = log.texts(QtDebugMsg);
    QVERIFY(texts.contains(QStringLiteral("Using Windows device ID: \"dev-new\"")));
    QVERIFY(texts.contains(QStringLiteral("Using Windows device ID: \"dev-lower\"")));
    QVERIFY(!texts.contains(QStringLiteral("Using Windows device ID: \"dev-old\"")));
    // Both lookups found an ID, so no connection error box was raised.
    QVERIFY(w.boxes("Connection Error").isEmpty());
}

void TestDeviceList::completionLogWithEmptyMap()
{
    DeviceWindow w;
    LogCapture log;
    w.invoke("onA2DPDiscoveryCompleted");
    // With an empty map, completion still logs a count of 0, and that is the only debug message.
    QCOMPARE(log.texts(QtDebugMsg), QStringList{QStringLiteral("A2DP discovery completed. Found 0 devices!")});
}

// Toggling compatibility in either direction empties the list and the A2DP map. Devices must be
// announced again afterwards.
void TestDeviceList::compatibilityToggleRefreshes()
{
    DeviceWindow w;
    QPushButton *info = w.button("info");
    w.append(DeviceWindow::phone("Pixel", 1));
    w.append(DeviceWindow::device("Speaker", 2, audioVideoClass));
    w.reportA2DP("dev-1", "Pixel");
    // Phone-only mode lists Pixel but not the audio/video Speaker.
    QCOMPARE(itemTexts(w.deviceList()), QStringList{"Pixel"});

    w.action("compatAction")->trigger();
    QCOMPARE(info->toolTip(), compatibilityOn);
    // The list and the map start over.
    QCOMPARE(w.deviceList()->count(), 0);
    {
        LogCapture log;
        // A count of 0 proves the Pixel ID reported before the toggle was dropped.
        w.invoke("onA2DPDiscoveryCompleted");
        QCOMPARE(log.texts(QtDebugMsg).last(), QStringLiteral("A2DP discovery completed. Found 0 devices!"));
    }
    w.append(DeviceWindow::phone("Pixel", 1));
    w.append(DeviceWindow::device("Speaker", 2, audioVideoClass));
    // The same two announcements now both list, each with its type tag.
    QCOMPARE(itemTexts(w.deviceList()), (QStringList{"Pixel [Phone Device]", "Speaker [AV Device]"}));

    w.action("compatAction")->trigger();
    QCOMPARE(info->toolTip(), compatibilityOff);
    // Switching back to phone-only empties the list again.
    QCOMPARE(w.deviceList()->count(), 0);
}

void TestDeviceList::compatibilityTipWording_data()
{
    // The rows combine the start-up mode with whether MarkingTranslator is installed. This shows
    // whether each tooltip passes through translation.
    QTest::addColumn<bool>("onAtStartUp");
    QTest::addColumn<bool>("translated");

    QTest::newRow("off at start-up") << false << false;
    QTest::newRow("on at start-up") << true << false;
    QTest::newRow("off at start-up, translated") << false << true;
    QTest::newRow("on at start-up, translated") << true << true;
}

void TestDeviceList::compatibilityTipWording()
{
    QFETCH(bool, onAtStartUp);
    QFETCH(bool, translated);

    // Leaves the application's translators again when it goes.
    MarkingTranslator translator;
    if (translated)
        QVERIFY(QCoreApplication::installTranslator(&translator));
    // The prefix every expected tooltip must carry: "[t] " with the translator installed, nothing
    // without it.
    const QString mark = translated ? QStringLiteral("[t] ") : QString();

    DeviceWindow w(settingsRecord(onAtStartUp, false, QString()));
    QPushButton *info = w.button("info");
    // Starting in compatibility mode uses its own start-up wording, not compatibilityOn.
    QCOMPARE(info->toolTip(), mark + (onAtStartUp ? compatibilityOnAtStartUp : compatibilityOff));

    // A toggle words "on" its own way, at every toggle.
    const QStringList afterToggles = onAtStartUp ? QStringList{compatibilityOff, compatibilityOn}
                                                 : QStringList{compatibilityOn, compatibilityOff};
    // Two toggles run: the first flips the mode and the second returns it. Starting on, the tips
    // are compatibilityOff then compatibilityOn, and the start-up wording never comes back.
    for (const QString &expected : afterToggles) {
        w.action("compatAction")->trigger();
        QCOMPARE(info->toolTip(), mark + expected);
    }
}

void TestDeviceList::infoTooltipOnClick()
{
    DeviceWindow w;
    // The window must be shown and exposed before a click can put a tooltip on screen.
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    QPushButton *info = w.button("info");
    QCOMPARE(info->toolTip(), compatibilityOff);

    // A left click, not a hover, must bring up the tooltip. QTRY_VERIFY keeps the event loop
    // turning until it is visible.
    QTest::mouseClick(info, Qt::LeftButton);
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), compatibilityOff);
    // Hides the tooltip so it does not carry over into later tests.
    QToolTip::hideText();
}

void TestDeviceList::discoveryErrorBoxes_data()
{
    // error holds the integer value of QBluetoothDeviceDiscoveryAgent::Error, cast back before
    // emitting: 0, 1 and 2 stand for the names logged in each row.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("logged");
    QTest::addColumn<QString>("text"); // null: no box

    // NoError is logged but raises no box.
    QTest::newRow("no error") << 0 << "QBluetoothDeviceDiscoveryAgent::NoError" << QString();
    // What Qt reports when no Bluetooth service runs or there is no adapter: said in the window's
    // notice, with what to do, not in a box.
    QTest::newRow("input/output") << 1 << "QBluetoothDeviceDiscoveryAgent::InputOutputError" << QString();
    QTest::newRow("powered off") << 2 << "QBluetoothDeviceDiscoveryAgent::PoweredOffError"
                                 << "PoweredOffError: Make sure that bluetooth is turned on.";
}

void TestDeviceList::discoveryErrorBoxes()
{
    QFETCH(int, error);
    QFETCH(QString, logged);
    QFETCH(QString, text);

    DeviceWindow w;
    // The test emits errorOccurred itself on the window's DeviceDiscovery child.
    auto *agent = w.window->findChild<DeviceDiscovery *>();
    QVERIFY(agent);
    // On a machine without Bluetooth the window's own start has met the missing service already.
    const QList<MessageBoxCatcher::Box> atStart = w.boxes("Bluetooth Error");
    // Clears the caught boxes so only boxes raised after the emitted error are counted. atStart
    // keeps the ones from start-up.
    w.catcher.clear();

    LogCapture log;
    // Error(error) turns the row's integer back into the enum the signal carries.
    Q_EMIT agent->errorOccurred(QBluetoothDeviceDiscoveryAgent::Error(error));

    QVERIFY(log.texts(QtDebugMsg).contains(logged));
    QList<MessageBoxCatcher::Box> boxes = w.boxes("Bluetooth Error");
    if (text.isNull()) {
        QVERIFY(boxes.isEmpty());
        return;
    }
    // A matching start-up box is counted with the new ones, and exactly one must exist. So a box
    // already shown at start-up must not be shown again, and one not shown then must appear now.
    for (const MessageBoxCatcher::Box &box : atStart) {
        if (box.text == text)
            boxes.prepend(box);
    }
    QCOMPARE(boxes.size(), 1);
    // Discovery errors are shown with the critical icon.
    QCOMPARE(boxes.first().icon, QMessageBox::Critical);
    QCOMPARE(boxes.first().text, text);
}

void TestDeviceList::diagnosticDump()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    // The debug action is not visible, yet triggering it still works.
    QVERIFY(!w.action("debug")->isVisible());

    LogCapture log;
    w.action("debug")->trigger();
    const QStringList texts = log.texts(QtDebugMsg);
    // On failure, the whole captured log is printed to help diagnose.
    QVERIFY2(texts.contains(QStringLiteral("name:  \"Pixel\"")), qPrintable(texts.join('\n')));
    QVERIFY(std::any_of(texts.begin(), texts.end(),
                        [](const QString &line) { return line.startsWith(QLatin1String("state:  QBluetoothLocalDevice::")); }));
    QVERIFY(std::any_of(texts.begin(), texts.end(), [](const QString &line) {
        // The address line must hold the address of the appended device, index 1.
        return line.startsWith(QLatin1String("address:")) && line.contains(DeviceWindow::address(1));
    }));
}

// QTEST_MAIN creates the application and runs every test slot. The .moc include is needed because
// the Q_OBJECT class lives in this .cpp.
QTEST_MAIN(TestDeviceList)
#include "tst_devicelist.moc"
