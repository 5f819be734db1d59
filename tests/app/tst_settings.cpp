// The settings file: what each kind of init.json shows at start, what the window then holds,
// and what the next save writes.

#include "shellwindow.h"

#include <QAction>
#include <QProcess>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>

namespace {

// The boxes name the settings file by its whole path; settingsBoxes() writes it as "<settings>".
const QString parseText = QStringLiteral("Failed to parse configuration file '<settings>'");

// Title and text joined by a newline, the form settingsBoxes produces and loadAndSave compares.
QString box(const QString &title, const QString &text) { return title + QLatin1Char('\n') + text; }

const QString readBox = box(QStringLiteral("Error: FileReadError"),
                            QStringLiteral("Failed to open configuration file '<settings>'"));
// Each missing key has its own box, all sharing the parse text; corruptedBox follows them.
const QString compatBox = box(QStringLiteral("Error: NoBoolBluetoothError"), parseText);
const QString connectBox = box(QStringLiteral("Error: NoBoolConnectError"), parseText);
const QString minimizedBox = box(QStringLiteral("Error: NoStartupMinimizedError"), parseText);
const QString deviceBox = box(QStringLiteral("Error: NoDeviceError"), parseText);
const QString corruptedBox = box(QStringLiteral("Error: Initialization Configuration File Corrupted"),
                                 QStringLiteral("Try deleting the file '<settings>' and restarting the program. \n"
                                                "Your Initialization settings will be cleared."));
// Shown when a save fails.
const QString saveBox = box(QStringLiteral("Error"), QStringLiteral("Failed to save initialization configuration file."));

// Written out by hand: the exact bytes are what a user sees when editing the file.
QByteArray saved(bool compatibility, bool connect, const char *device, bool minimized)
{
    // Keys in alphabetical order, four-space indent and a trailing newline, so the bytes compare
    // exactly with what a save writes.
    const auto flag = [](bool value) { return value ? "true" : "false"; };
    return QByteArray("{\n    \"connectAutomatically\": ") + flag(connect)
        + ",\n    \"device\": \"" + device
        + "\",\n    \"maximizeBluetoothCompatability\": " + flag(compatibility)
        + ",\n    \"startMinimized\": " + flag(minimized) + "\n}\n";
}

// Settings boxes only: without Bluetooth the discovery agent may add a box of its own.
QStringList settingsBoxes(const MessageBoxCatcher &catcher, const QString &settingsPath = {})
{
    // Boxes whose title does not start with "Error" are dropped.
    QStringList result;
    for (const MessageBoxCatcher::Box &b : catcher.boxes()) {
        if (b.title.startsWith(QLatin1String("Error"))) {
            // The real settings path is replaced by "<settings>" so rows do not depend on the
            // temporary folder.
            result << box(b.title, settingsPath.isEmpty() ? b.text
                                                          : QString(b.text).replace(settingsPath, QLatin1String("<settings>")));
            // A marker follows any non-critical box, so the icon is compared as well.
            if (b.icon != QMessageBox::Critical)
                result << QStringLiteral("(not critical)");
        }
    }
    return result;
}

} // namespace

class TestSettings : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void loadAndSave_data();
    void loadAndSave();
    void togglingWithoutSaveLeavesFile();
    void fullDiskKeepsTheOldFile();
    void unwritableFolderUsesConfigFolder();

private:
    // Serves as XDG_CONFIG_HOME for every test; unwritableFolderUsesConfigFolder checks the config
    // location lies under it.
    QTemporaryDir configHome;
};

void TestSettings::initTestCase()
{
    QVERIFY(configHome.isValid());
    // Set before any window exists, so the config folder is looked up under the temporary one.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configHome.path()));
}

void TestSettings::loadAndSave_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QStringList>("boxes");
    // The file after the next save; empty when the save must fail.
    QTest::addColumn<QByteArray>("afterSave");

    const int file = int(ShellWindow::Settings::File);
    // The boxes a file that parses as no JSON object brings, in the order they appear: the four
    // keys, then corruptedBox.
    const QStringList unparsed{compatBox, connectBox, minimizedBox, deviceBox, corruptedBox};
    const QByteArray defaults = saved(false, false, "00:00:00:00:00:00", false);

    // A missing file shows nothing and the save writes the defaults.
    QTest::newRow("missing file") << int(ShellWindow::Settings::Missing) << QByteArray() << QStringList() << defaults;
    // A directory cannot be read (readBox), then gives the same boxes as empty content, and the
    // save fails.
    QTest::newRow("unreadable and unwritable (a directory)") << int(ShellWindow::Settings::Directory) << QByteArray()
        << (QStringList{readBox} + unparsed + QStringList{saveBox}) << QByteArray();
    // Empty, not JSON and an array all bring every parse box, and the save writes the defaults.
    QTest::newRow("empty") << file << QByteArray() << unparsed << defaults;
    QTest::newRow("not JSON") << file << QByteArray("{ startMinimized: true") << unparsed << defaults;
    QTest::newRow("an array") << file << QByteArray("[true, true, true]") << unparsed << defaults;
    QTest::newRow("complete")
        << file
        << QByteArray(R"({"maximizeBluetoothCompatability": true, "connectAutomatically": true,
                          "startMinimized": true, "device": "A4:C3:F0:12:34:56"})")
        << QStringList() << saved(true, true, "A4:C3:F0:12:34:56", true);
    // A missing key shows its box plus corruptedBox; the save writes its default and keeps the
    // other values.
    QTest::newRow("no maximizeBluetoothCompatability")
        << file << QByteArray(R"({"connectAutomatically": true, "startMinimized": true, "device": "A4:C3:F0:12:34:56"})")
        << QStringList{compatBox, corruptedBox} << saved(false, true, "A4:C3:F0:12:34:56", true);
    QTest::newRow("no connectAutomatically")
        << file << QByteArray(R"({"maximizeBluetoothCompatability": true, "startMinimized": true, "device": "A4:C3:F0:12:34:56"})")
        << QStringList{connectBox, corruptedBox} << saved(true, false, "A4:C3:F0:12:34:56", true);
    QTest::newRow("no startMinimized")
        << file << QByteArray(R"({"maximizeBluetoothCompatability": true, "connectAutomatically": true, "device": "A4:C3:F0:12:34:56"})")
        << QStringList{minimizedBox, corruptedBox} << saved(true, true, "A4:C3:F0:12:34:56", false);
    QTest::newRow("no device")
        << file << QByteArray(R"({"maximizeBluetoothCompatability": true, "connectAutomatically": true, "startMinimized": true})")
        << QStringList{deviceBox, corruptedBox} << saved(true, true, "00:00:00:00:00:00", true);
    QTest::newRow("only startMinimized")
        << file << QByteArray(R"({"startMinimized": true})")
        << QStringList{compatBox, connectBox, deviceBox, corruptedBox} << saved(false, false, "00:00:00:00:00:00", true);
    // Keys present with the wrong type bring no box; only JSON true reads as true, so 1, null and
    // "true" all save as false.
    QTest::newRow("wrong types read as false, quietly")
        << file
        << QByteArray(R"({"maximizeBluetoothCompatability": 1, "connectAutomatically": null,
                          "startMinimized": "true", "device": "A4:C3:F0:12:34:56"})")
        << QStringList() << saved(false, false, "A4:C3:F0:12:34:56", false);
    // A device that is not an address is replaced by the default address, without a box.
    QTest::newRow("device not an address")
        << file
        << QByteArray(R"({"maximizeBluetoothCompatability": false, "connectAutomatically": true,
                          "startMinimized": false, "device": "my phone"})")
        << QStringList() << saved(false, true, "00:00:00:00:00:00", false);
    QTest::newRow("device not a string")
        << file
        << QByteArray(R"({"maximizeBluetoothCompatability": false, "connectAutomatically": true,
                          "startMinimized": false, "device": 42})")
        << QStringList() << saved(false, true, "00:00:00:00:00:00", false);
    // Nodes that are not a regular file are never opened (a FIFO would hang the start, a
    // device node would never end the read) and never replaced by a save.
    const QStringList unreadable = QStringList{readBox} + unparsed;
    // A failed read followed by a failed save.
    const QStringList unreadableUnwritable = unreadable + QStringList{saveBox};
    using S = ShellWindow::Settings;
    // Each of these nodes fails both read and save, and is left as it was.
    QTest::newRow("a FIFO") << int(S::Fifo) << QByteArray() << unreadableUnwritable << QByteArray();
    QTest::newRow("a device node") << int(S::DeviceNode) << QByteArray() << unreadableUnwritable << QByteArray();
    QTest::newRow("a link to a FIFO") << int(S::LinkToFifo) << QByteArray() << unreadableUnwritable << QByteArray();
    QTest::newRow("a link to a device node")
        << int(S::LinkToDeviceNode) << QByteArray() << unreadableUnwritable << QByteArray();
    // The link is followed for both reading and saving.
    QTest::newRow("a link to a file: read and saved through the link")
        << int(S::LinkToFile)
        << QByteArray(R"({"maximizeBluetoothCompatability": true, "connectAutomatically": false,
                          "startMinimized": true, "device": "A4:C3:F0:12:34:56"})")
        << QStringList() << saved(true, false, "A4:C3:F0:12:34:56", true);
    const QByteArray complete = R"({"maximizeBluetoothCompatability": true, "connectAutomatically": true,
                                    "startMinimized": false, "device": "A4:C3:F0:12:34:56"})";
    // The object padded with spaces to exactly 65536 bytes is still read; whitespace after the
    // JSON is valid.
    QTest::newRow("64 KiB: still read")
        << file << complete + QByteArray(64 * 1024 - complete.size(), ' ')
        << QStringList() << saved(true, true, "A4:C3:F0:12:34:56", false);
    // One byte more and the file is refused like an unreadable one, yet the save succeeds and
    // writes the defaults.
    QTest::newRow("one byte over 64 KiB: not read")
        << file << complete + QByteArray(64 * 1024 - complete.size() + 1, ' ') << unreadable << defaults;
    // Unknown keys are not written back, and a lower-case address is saved in upper case.
    QTest::newRow("extra keys dropped, address in upper case")
        << file
        << QByteArray(R"({"theme": "dark", "maximizeBluetoothCompatability": true, "connectAutomatically": false,
                          "startMinimized": false, "device": "a4:c3:f0:12:34:56", "volume": [1, 2]})")
        << QStringList() << saved(true, false, "A4:C3:F0:12:34:56", false);
}

void TestSettings::loadAndSave()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, content);
    QFETCH(QStringList, boxes);
    QFETCH(QByteArray, afterSave);

    // The fixture makes a settings node of the given kind holding the content.
    ShellWindow w(ShellWindow::Settings(kind), content);
    // prepared is false when this kind of node cannot be made.
    if (!w.prepared)
        QSKIP("This kind of node cannot be made here (a device node needs root).");
    // Loading never creates the file.
    QCOMPARE(QFile::exists(w.settingsPath()), kind != int(ShellWindow::Settings::Missing));
    // Node kinds recorded before the save, so a failed save can be shown to replace nothing.
    const QString nodeBefore = ShellWindow::nodeKind(w.settingsPath());
    // The path a link row points to, compared before and after.
    const QString targetPath = w.dir.filePath(QStringLiteral("target"));
    const QString targetBefore = ShellWindow::nodeKind(targetPath);

    // Every row saves; the boxes from loading and saving are checked together.
    w.invoke("saveInitData");
    QCOMPARE(settingsBoxes(w.catcher, w.settingsPath()), boxes);

    // An empty afterSave marks a row whose save must fail.
    if (afterSave.isEmpty()) {
        // Nothing could be read: every setting keeps its start-up value.
        QVERIFY(!w.child<QAction>("compatAction")->isChecked());
        QVERIFY(!w.child<QAction>("startMinimizedAction")->isChecked());
        QVERIFY(!w.window->startsHidden());
        // And nothing was replaced, neither the node nor what a link points to.
        QCOMPARE(ShellWindow::nodeKind(w.settingsPath()), nodeBefore);
        QCOMPARE(ShellWindow::nodeKind(targetPath), targetBefore);
        return;
    }
    QCOMPARE(w.settingsFile(), afterSave);
    // A link stays a link; its target holds the settings.
    QCOMPARE(ShellWindow::nodeKind(w.settingsPath()), nodeBefore == QLatin1String("link") ? nodeBefore
                                                                                           : QStringLiteral("file"));
    // The menu check marks follow the loaded values.
    const QJsonObject written = QJsonDocument::fromJson(afterSave).object();
    QCOMPARE(w.child<QAction>("compatAction")->isChecked(), written.value("maximizeBluetoothCompatability").toBool());
    QCOMPARE(w.child<QAction>("startMinimizedAction")->isChecked(), written.value("startMinimized").toBool());
}

void TestSettings::togglingWithoutSaveLeavesFile()
{
    // Written in saved() form, so an unchanged file compares byte for byte.
    const QByteArray original = saved(false, false, "A4:C3:F0:12:34:56", false);
    {
        ShellWindow w(ShellWindow::Settings::File, original);
        // Toggling the check marks alone writes nothing.
        w.child<QAction>("compatAction")->trigger();
        w.child<QAction>("startMinimizedAction")->trigger();
        QCOMPARE(settingsBoxes(w.catcher), QStringList());
        // Ending without minimise or exit: the window is destroyed, the file stays as it was.
        w.window.reset();
        QCOMPARE(w.settingsFile(), original);
    }
}

void TestSettings::fullDiskKeepsTheOldFile()
{
    // A real full disk: a small tmpfs, filled up after the old settings were written.
    if (::geteuid() != 0)
        QSKIP("Mounting a small file system needs root.");
    QTemporaryDir base;
    const QString disk = base.filePath(QStringLiteral("disk"));
    QVERIFY(QDir().mkpath(disk));
    // A 16 KiB tmpfs, small enough to fill quickly.
    if (QProcess::execute(QStringLiteral("mount"), {"-t", "tmpfs", "-o", "size=16k", "tmpfs", disk}) != 0)
        QSKIP("Cannot mount a tmpfs here.");
    // Unmounts on every way out of the test, a failed check included.
    const auto unmount = qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk}); });

    const QByteArray original = saved(true, false, "A4:C3:F0:12:34:56", false);
    QFile settingsFile(disk + QStringLiteral("/init.json"));
    QVERIFY(settingsFile.open(QIODevice::WriteOnly));
    QCOMPARE(settingsFile.write(original), original.size());
    settingsFile.close();
    QFile filler(disk + QStringLiteral("/filler"));
    // Unbuffered, so each write reaches the disk and the loop stops at the first short write.
    QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const QByteArray block(512, 'x');
    // Writes blocks until the disk refuses a full one.
    while (filler.write(block) == block.size()) {
    }
    filler.close();

    const auto keys = FakeMediaKeyInjector::create();
    MessageBoxCatcher catcher;
    {
        Calyra window(ShellWindow::services(disk, true, keys));
        // A toggled setting gives the save something new to write.
        window.findChild<QAction *>(QStringLiteral("startMinimizedAction"))->trigger();
        // Direct call, so the save runs before the window goes out of scope.
        QMetaObject::invokeMethod(&window, "saveInitData", Qt::DirectConnection);
    }
    // Only the save box appears, and the old file keeps its bytes.
    QCOMPARE(settingsBoxes(catcher), QStringList{saveBox});
    QVERIFY(settingsFile.open(QIODevice::ReadOnly));
    QCOMPARE(settingsFile.readAll(), original);
    settingsFile.close();
    // No half-written copy is left beside it.
    QCOMPARE(QDir(disk).entryList(QDir::Files | QDir::Hidden), (QStringList{"filler", "init.json"}));
}

void TestSettings::unwritableFolderUsesConfigFolder()
{
    // A folder that cannot be written (here: one that does not exist, which works as root too).
    QTemporaryDir base;
    // Never created, so it cannot be written, even as root.
    const QString installFolder = base.filePath(QStringLiteral("usr/bin"));
    const QString configFile = QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/init.json");
    // The fallback location must lie under the temporary config home set in initTestCase.
    QVERIFY(configFile.startsWith(configHome.path()));
    // Removes a file a previous run may have left.
    QFile::remove(configFile);

    const auto keys = FakeMediaKeyInjector::create();
    MessageBoxCatcher catcher;
    {
        Calyra window(ShellWindow::services(installFolder, true, keys));
        window.findChild<QAction *>(QStringLiteral("startMinimizedAction"))->trigger();
        QMetaObject::invokeMethod(&window, "saveInitData", Qt::DirectConnection);
    }
    // Falling back to the config folder shows no box.
    QCOMPARE(settingsBoxes(catcher), QStringList());
    QVERIFY(!QFile::exists(installFolder + QStringLiteral("/init.json")));
    QFile file(configFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only startMinimized was toggled; every other value keeps its default.
    QCOMPARE(file.readAll(), saved(false, false, "00:00:00:00:00:00", true));
    file.close();

    // And read back from there at the next start.
    Calyra window(ShellWindow::services(installFolder, true, keys));
    // At the next start the file is read back from the config folder.
    QVERIFY(window.startsHidden());
    // The same catcher still holds no settings box.
    QCOMPARE(settingsBoxes(catcher), QStringList());
}

QTEST_MAIN(TestSettings)
#include "tst_settings.moc"
