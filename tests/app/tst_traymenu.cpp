// The tray menu, the connect-on-launch menu and the launch-time connection.
#include "devicewindow.h"

#include "support/logcapture.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QJsonDocument>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QPointer>
#include <QSystemTrayIcon>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

namespace {

// The first entry whose text matches, with each "&&" read as one '&', or nullptr when none does. A
// received name such as "Tom &Jerry" stands in the menu as "Tom &&Jerry" and is found by "Tom
// &Jerry"; a single '&' is left as it is, so an entry with an accelerator matches only with its
// '&'. Of two entries of one name, the first is returned.
QAction *entry(const QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (QString(action->text()).replace(QLatin1String("&&"), QLatin1String("&")) == text)
            return action;
    }
    return nullptr;
}

// One mark for each action in menu order, separators included (they read as unchecked), so a row's
// expected list counts every entry.
QList<bool> checkMarks(const QMenu *menu)
{
    QList<bool> marks;
    for (const QAction *action : menu->actions())
        marks << action->isChecked();
    return marks;
}

// Delivers the deferred deletions posted so far, so the entries and menus a rebuild handed to
// deleteLater are gone before the test checks its QPointers or counts objects.
void deleteReplacedEntries()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The settings the window last wrote to init.json in its folder. An unreadable or missing file
// gives an empty object, whose values read as false and as an empty string.
QJsonObject savedSettings(const DeviceWindow &w)
{
    QFile file(w.dir.filePath(QStringLiteral("init.json")));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// Whether any debug line so far records a connection attempt, whatever the device.
bool attempted(const LogCapture &log)
{
    const QStringList texts = log.texts(QtDebugMsg);
    return std::any_of(texts.begin(), texts.end(), [](const QString &line) {
        return line.startsWith(QLatin1String("Attempting to connect to:"));
    });
}

} // namespace

// Each slot builds its own DeviceWindow, so no state passes from one test to the next.
class TestTrayMenu : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void structure();
    void emptyList();
    void byStatus_data();
    void byStatus();
    void connectedEntryChecked_data();
    void connectedEntryChecked();
    void connectOnLaunchCheckRule_data();
    void connectOnLaunchCheckRule();
    void savedDeviceCheckedAsFirstEntry();
    void showFollowsVisibility();
    void connectOnLaunchTakesTwoClicksToSwitch();
    void startMinimizedFromTray();
    void rebuildInsideOwnHandler_data();
    void rebuildInsideOwnHandler();
    void rebuildFromClickInOpenMenu();
    void rebuildWhileEntryRunsDialog();
    void hoverCounter();
    void replacedEntriesDoNotAccumulate();
    void longNameKeepsItsKindSuffix();
    void receivedNamesShownSafely_data();
    void receivedNamesShownSafely();
    void launchTimeConnection_data();
    void launchTimeConnection();
};

void TestTrayMenu::structure()
{
    DeviceWindow w;
    // The tray menu does not exist until updateTrayContext first runs.
    QVERIFY(!w.trayMenu());
    // Before the list has a device, the menu bar's connect-on-launch menu holds a single
    // placeholder entry.
    QCOMPARE(entryTexts(w.connectOnLaunchMenu()), QStringList{"Placeholder!"});

    w.append(DeviceWindow::phone("Pixel", 1));
    w.append(DeviceWindow::phone("Galaxy", 2));
    // Both rebuilds are called by name, as the window's own signals would call them.
    w.invoke("updateTrayContext");
    w.invoke("updateAutoConnectMenu");

    QVERIFY(w.trayIcon()->isVisible());
    QMenu *tray = w.trayMenu();
    QVERIFY(tray);
    // Eleven entries, separators counted; rebuildInsideOwnHandler checks the same count after a
    // rebuild.
    QCOMPARE(entryTexts(tray), (QStringList{"Connect", "Pair New Phone...", "-", "Disconnect", "Volume", "Play Through", "-", "Settings", "-", "Show", "Exit"}));
    QCOMPARE(entryTexts(w.traySubmenu({"Connect"})), (QStringList{"Pixel", "Galaxy"}));
    QCOMPARE(entryTexts(w.traySubmenu({"Settings"})),
             (QStringList{"Start Minimized", "Connect on Launch", "Start on Login"}));
    QCOMPARE(entryTexts(w.traySubmenu({"Settings", "Connect on Launch"})), (QStringList{"Pixel", "Galaxy"}));
    QCOMPARE(entryTexts(w.connectOnLaunchMenu()), (QStringList{"Pixel", "Galaxy"}));

    // Every device entry, in each of the three device menus, can take a tick.
    for (QMenu *menu : {w.traySubmenu({"Connect"}), w.traySubmenu({"Settings", "Connect on Launch"}),
                        w.connectOnLaunchMenu()}) {
        for (QAction *action : menu->actions())
            QVERIFY(action->isCheckable());
    }
    QVERIFY(entry(w.traySubmenu({"Settings"}), "Start Minimized")->isCheckable());
    // The plain commands carry no tick, icon or shortcut.
    for (const char *text : {"Pair New Phone...", "Disconnect", "Show", "Exit"}) {
        QVERIFY(!entry(tray, text)->isCheckable());
        QVERIFY(entry(tray, text)->icon().isNull());
        QVERIFY(entry(tray, text)->shortcut().isEmpty());
    }
    QVERIFY(!entry(w.traySubmenu({"Settings"}), "Start on Login")->isCheckable());
}

void TestTrayMenu::emptyList()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    // A refresh empties the list, which rebuilds both menus.
    w.press("refresh");
    // Unlike a window that never had a device, an emptied list leaves the menus without even the
    // placeholder.
    QVERIFY(entryTexts(w.traySubmenu({"Connect"})).isEmpty());
    QVERIFY(entryTexts(w.traySubmenu({"Settings", "Connect on Launch"})).isEmpty());
    QVERIFY(entryTexts(w.connectOnLaunchMenu()).isEmpty());
}

void TestTrayMenu::byStatus_data()
{
    QTest::addColumn<QString>("reach"); // how the window gets to the status
    QTest::addColumn<QString>("status");
    QTest::addColumn<bool>("disconnectEnabled");
    QTest::addColumn<QString>("toolTip");

    // An empty reach takes no step at all: the window stays as it starts.
    QTest::newRow("disconnected") << "" << "Disconnected!" << false << "Disconnected!";
    QTest::newRow("connecting") << "connect" << "Connecting..." << true << "Connecting...";
    QTest::newRow("sink enabled") << "enable" << "Sink Enabled" << true << "Connecting...";
    QTest::newRow("error") << "fail" << "Error" << true << "Connecting...";
    QTest::newRow("connected, name not yet recorded") << "open" << "Connected" << true << "Connected to:\n";
    QTest::newRow("reconnecting") << "lose" << "Reconnecting..." << true << "Reconnecting...";
    QTest::newRow("the phone opened its stream") << "phone" << "Connected" << true << "Connected to:\n";
}

void TestTrayMenu::byStatus()
{
    QFETCH(QString, reach);
    QFETCH(QString, status);
    QFETCH(bool, disconnectEnabled);
    QFETCH(QString, toolTip);

    // The name check is pushed far past the row, so a connected tooltip ends in an empty name.
    WindowDelays delays = DeviceWindow::quickDelays();
    delays.connectedNameCheck = std::chrono::minutes(1); // no name is recorded within the row
    DeviceWindow w({}, delays);
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    // Start and open wait for the test, which completes each one in turn.
    w.platform->setStartCompletion(FakeCompletion::later());
    w.platform->setOpenCompletion(FakeCompletion::later());
    w.invoke("updateTrayContext");

    // Each step goes one status further than the one before it; a row stops at its own.
    const QStringList steps{"connect", "enable", "open", "lose"};
    // How many steps the row takes, less one; "fail" goes as far as "enable" and then fails the
    // open, while "" and "phone" give -1 and press nothing. For "open" the depth is 2: press,
    // complete the start, wait for one open, complete it.
    const qsizetype depth = steps.indexOf(reach == QLatin1String("fail") ? QStringLiteral("enable") : reach);
    if (depth >= 0)
        w.press("connect");
    if (depth >= 1) {
        QVERIFY(w.platform->completeStart());
        // The open must be pending before completeOpen can finish it.
        QTRY_COMPARE(w.platform->connection()->pendingOpens(), 1);
    }
    if (depth >= 2)
        QVERIFY(w.platform->completeOpen());
    // The attempts stay pending: the window keeps reconnecting.
    if (depth >= 3)
        w.platform->connection()->raiseClosed(SinkConnection::CloseReason::LinkLost);
    if (reach == QLatin1String("fail"))
        QVERIFY(w.platform->completeOpen(FakeCompletion::failed(qint32(0x80004005), QStringLiteral("Refused"))));
    // Without a press, the phone itself opens the stream: the platform reports it open and the
    // watcher announces it.
    if (reach == QLatin1String("phone")) {
        w.platform->setStreamOpen("dev-1");
        w.platform->watcher()->raiseStreamOpened("dev-1", "Pixel");
    }
    QTRY_COMPARE(w.status(), status);
    // The tooltip follows the status itself, not only the next rebuild.
    QCOMPARE(w.trayIcon()->toolTip(), toolTip);

    // After a rebuild, Disconnect is enabled in every status but Disconnected, and the tooltip
    // stays as it was.
    w.invoke("updateTrayContext");
    QCOMPARE(entry(w.trayMenu(), "Disconnect")->isEnabled(), disconnectEnabled);
    QCOMPARE(w.trayIcon()->toolTip(), toolTip);
}

void TestTrayMenu::connectedEntryChecked_data()
{
    QTest::addColumn<bool>("compatibility");
    QTest::addColumn<QString>("secondName");
    // The third row's ids are object paths, and both of its phones are named Pixel.
    QTest::addColumn<QStringList>("ids"); // the watcher's ids of the two phones

    const QStringList plainIds{QStringLiteral("dev-1"), QStringLiteral("dev-2")};
    QTest::newRow("phones") << false << "Galaxy" << plainIds;
    QTest::newRow("every device") << true << "Galaxy" << plainIds;
    // Only the connected phone is ticked, not its namesake.
    QTest::newRow("two phones of one name")
        << false << "Pixel"
        << QStringList{QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_01"),
                       QStringLiteral("/org/bluez/hci0/dev_00_11_22_33_44_02")};
}

void TestTrayMenu::connectedEntryChecked()
{
    QFETCH(bool, compatibility);
    QFETCH(QString, secondName);
    QFETCH(QStringList, ids);

    DeviceWindow w;
    // Compatibility mode lists every device, not phones alone.
    if (compatibility)
        w.action("compatAction")->trigger();
    w.append(DeviceWindow::phone("Pixel", 1));
    w.append(DeviceWindow::phone(secondName, 2));
    // The engine joins each to its entry by the address its platform gave.
    w.reportA2DP(ids.at(0), "Pixel", DeviceWindow::address(1));
    w.reportA2DP(ids.at(1), secondName, DeviceWindow::address(2));
    w.invoke("updateTrayContext");

    // The second entry asks for the second phone, which becomes the list's current entry.
    w.traySubmenu({"Connect"})->actions().at(1)->trigger();
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    QCOMPARE(w.deviceList()->currentIndex(), 1);
    w.invoke("updateTrayContext");
    // Checked only once the name check after the request has recorded the device.
    if (w.trayIcon()->toolTip() == QLatin1String("Connected to:\n"))
        QCOMPARE(checkMarks(w.traySubmenu({"Connect"})), (QList<bool>{false, false}));

    // The tick follows the recorded device, not its name: with two phones called Pixel, only the
    // second is ticked.
    QTRY_COMPARE_WITH_TIMEOUT(w.trayIcon()->toolTip(), QLatin1String("Connected to:\n") + secondName, 5000);
    QCOMPARE(checkMarks(w.traySubmenu({"Connect"})), (QList<bool>{false, true}));

    // Disconnecting clears the tick at once, without another updateTrayContext.
    w.press("disconnect");
    QCOMPARE(checkMarks(w.traySubmenu({"Connect"})), (QList<bool>{false, false}));
}

void TestTrayMenu::connectOnLaunchCheckRule_data()
{
    QTest::addColumn<bool>("compatibility");
    QTest::addColumn<bool>("connectAutomatically");
    // The second name's phone gets address 2, the address the saved record holds.
    QTest::addColumn<QStringList>("names"); // the saved device is the second
    QTest::addColumn<QList<bool>>("marks");

    const QStringList names{"Pixel", "Galaxy", "Pixel 2"};
    QTest::newRow("on, phones") << false << true << names << QList<bool>{false, true, false};
    QTest::newRow("on, every device") << true << true << names << QList<bool>{false, true, false};
    QTest::newRow("off") << false << false << names << QList<bool>{false, false, false};
    // Phone-only entries are the names themselves: a bracketed part tells two phones apart.
    QTest::newRow("on, phones, bracketed namesake") << false << true << QStringList{"Galaxy [Old]", "Galaxy", "Pixel"}
                                                    << QList<bool>{false, true, false};
    // Another phone of the same name is not the saved one.
    QTest::newRow("on, same-named phone") << false << true << QStringList{"Galaxy", "Galaxy", "Pixel"}
                                          << QList<bool>{false, true, false};
}

void TestTrayMenu::savedDeviceCheckedAsFirstEntry()
{
    // The record saves address 1 with connect on launch on and compatibility off, in the order
    // connectOnLaunchCheckRule passes them.
    DeviceWindow w(settingsRecord(false, true, DeviceWindow::address(1)));
    // The first entry becomes current by itself, which rebuilds both menus at once.
    w.append(DeviceWindow::phone("Pixel", 1));
    // Neither rebuild is invoked here: appending alone has both menus tick the saved device.
    QCOMPARE(checkMarks(w.connectOnLaunchMenu()), QList<bool>{true});
    QCOMPARE(checkMarks(w.traySubmenu({"Settings", "Connect on Launch"})), QList<bool>{true});
}

void TestTrayMenu::connectOnLaunchCheckRule()
{
    QFETCH(bool, compatibility);
    QFETCH(bool, connectAutomatically);
    QFETCH(QStringList, names);
    QFETCH(QList<bool>, marks);

    // The saved record holds address 2, which the loop gives the second name; a phone is matched
    // by address, so of two Galaxys only the second is ticked.
    DeviceWindow w(settingsRecord(compatibility, connectAutomatically, DeviceWindow::address(2)));
    for (int i = 0; i < names.size(); ++i)
        w.append(DeviceWindow::phone(names.at(i), i + 1));
    w.invoke("updateTrayContext");
    w.invoke("updateAutoConnectMenu");

    QCOMPARE(checkMarks(w.traySubmenu({"Settings", "Connect on Launch"})), marks);
    QCOMPARE(checkMarks(w.connectOnLaunchMenu()), marks);
}

void TestTrayMenu::showFollowsVisibility()
{
    DeviceWindow w;
    w.invoke("updateTrayContext");
    // Show is enabled while the window is hidden, as it starts.
    QVERIFY(entry(w.trayMenu(), "Show")->isEnabled());

    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window));
    // Showing and hiding the window update the entry without another updateTrayContext.
    QVERIFY(!entry(w.trayMenu(), "Show")->isEnabled());

    w.window->hide();
    QVERIFY(entry(w.trayMenu(), "Show")->isEnabled());
    entry(w.trayMenu(), "Show")->trigger();
    QTRY_VERIFY(w.window->isVisible());
}

void TestTrayMenu::connectOnLaunchTakesTwoClicksToSwitch()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.append(DeviceWindow::phone("Galaxy", 2));
    w.invoke("updateTrayContext");

    // From the tray: on for Pixel; the menu bar follows once the tray entry acts.
    entry(w.traySubmenu({"Settings", "Connect on Launch"}), "Pixel")->trigger();
    QTRY_COMPARE(checkMarks(w.connectOnLaunchMenu()), (QList<bool>{true, false}));

    // From the menu bar: any click while on switches it off and keeps the device.
    QAction *galaxy = entry(w.connectOnLaunchMenu(), "Galaxy");
    // While on, a click on any device, Galaxy here, turns it off and keeps address 1 as the saved
    // device.
    galaxy->trigger();
    QCOMPARE(checkMarks(w.traySubmenu({"Settings", "Connect on Launch"})), (QList<bool>{false, false}));
    // saveInitData writes init.json, which savedSettings reads back.
    w.invoke("saveInitData");
    QCOMPARE(savedSettings(w).value("connectAutomatically").toBool(), false);
    QCOMPARE(savedSettings(w).value("device").toString(), DeviceWindow::address(1));

    // The second click chooses the other device.
    galaxy->trigger();
    QCOMPARE(checkMarks(w.traySubmenu({"Settings", "Connect on Launch"})), (QList<bool>{false, true}));
    w.invoke("saveInitData");
    QCOMPARE(savedSettings(w).value("connectAutomatically").toBool(), true);
    QCOMPARE(savedSettings(w).value("device").toString(), DeviceWindow::address(2));
}

void TestTrayMenu::startMinimizedFromTray()
{
    DeviceWindow w;
    w.invoke("updateTrayContext");

    // The tray entry and the menu bar's startMinimizedAction mirror each other; the choice is
    // saved as "startMinimized".
    entry(w.traySubmenu({"Settings"}), "Start Minimized")->trigger();
    QTRY_VERIFY(w.action("startMinimizedAction")->isChecked());
    QVERIFY(entry(w.traySubmenu({"Settings"}), "Start Minimized")->isChecked());
    w.invoke("saveInitData");
    QCOMPARE(savedSettings(w).value("startMinimized").toBool(), true);

    entry(w.traySubmenu({"Settings"}), "Start Minimized")->trigger();
    QTRY_VERIFY(!w.action("startMinimizedAction")->isChecked());
    QVERIFY(!entry(w.traySubmenu({"Settings"}), "Start Minimized")->isChecked());
    w.invoke("saveInitData");
    QCOMPARE(savedSettings(w).value("startMinimized").toBool(), false);
}

void TestTrayMenu::rebuildInsideOwnHandler_data()
{
    QTest::addColumn<QStringList>("path");
    QTest::newRow("device entry") << QStringList{"Connect", "Pixel"};
    QTest::newRow("start minimised") << QStringList{"Settings", "Start Minimized"};
    QTest::newRow("disconnect") << QStringList{"Disconnect"};
}

void TestTrayMenu::rebuildInsideOwnHandler()
{
    QFETCH(QStringList, path);

    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    // A connection first, so Disconnect is enabled and the device entry has one to replace.
    w.press("connect");
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    w.invoke("updateTrayContext");

    // The last element is the entry's text, the rest the submenu path; for Disconnect the path is
    // empty.
    const QString text = path.takeLast();
    QPointer<QMenu> menu = w.traySubmenu(path);
    QPointer<QAction> clicked = entry(menu, text);
    QVERIFY(clicked);
    QVERIFY(clicked->isEnabled());

    // A copy of the entries before the click; the handler runs later, so the test waits until they
    // differ.
    const QList<QAction *> before = w.trayMenu()->actions();
    clicked->trigger();
    // The handler runs once the menu is done with the click, and rebuilds the tray.
    QTRY_VERIFY(w.trayMenu()->actions() != before);
    if (text == QLatin1String("Disconnect"))
        QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    // The rebuilt tray has its eleven entries again, and the clicked entry is not among them.
    QVERIFY(w.trayMenu()->actions().size() == 11);
    QVERIFY(!w.trayMenu()->actions().contains(clicked));

    deleteReplacedEntries();
    QVERIFY(!clicked);
    // The submenus are replaced and deleted, while the menu reached by the empty path, the one
    // holding Disconnect, outlives the rebuild.
    QCOMPARE(menu.isNull(), !path.isEmpty());
}

void TestTrayMenu::rebuildFromClickInOpenMenu()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    w.invoke("updateTrayContext");

    // The click reaches the entry through the open submenu's own mouse handling, which
    // goes on using the submenu after the entry's handler has replaced it.
    QPointer<QMenu> menu = w.traySubmenu({"Connect"});
    QPointer<QAction> pixel = entry(menu, "Pixel");
    // A real popup and mouse click, so the submenu's own mouse handling delivers the click.
    menu->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(menu));
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(pixel).center());

    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    // The old submenu and its entry are deleted; the new Connect submenu lists Pixel.
    QTRY_VERIFY(!menu);
    QVERIFY(!pixel);
    QCOMPARE(entryTexts(w.traySubmenu({"Connect"})), QStringList{"Pixel"});
}

void TestTrayMenu::rebuildWhileEntryRunsDialog()
{
    DeviceWindow w;
    w.invoke("updateTrayContext");
    QPointer<QMenu> settings = w.traySubmenu({"Settings"});
    QAction *startOnLogin = entry(settings, "Start on Login");

    // While the help dialog runs its own event loop, a rebuild replaces the menu that was
    // clicked (as a timer of an earlier refresh or connection request would); then it closes.
    bool rebuilt = false;
    // With a zero interval the timer fires on every pass of any event loop, the dialog's own
    // included: on its first pass with a modal dialog it rebuilds the tray, on the next it closes
    // the dialog.
    QTimer dialogLoop;
    dialogLoop.setInterval(0);
    connect(&dialogLoop, &QTimer::timeout, &dialogLoop, [&] {
        auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        if (!rebuilt) {
            rebuilt = true;
            w.invoke("updateTrayContext");
            return;
        }
        dialog->reject();
    });
    dialogLoop.start();

    settings->popup(QPoint(10, 10));
    QVERIFY(QTest::qWaitForWindowExposed(settings));
    QTest::mouseClick(settings, Qt::LeftButton, {}, settings->actionGeometry(startOnLogin).center());
    // The entry acts only once the menu is done with the click, so the dialog's rebuild
    // cannot delete the menu while the menu is still delivering it.
    QVERIFY(!rebuilt);
    // The rebuild happened while the dialog was open, and the Settings submenu that was clicked is
    // deleted.
    QTRY_VERIFY(rebuilt);
    QTRY_VERIFY(!settings);
    // The dialog was closed.
    QTRY_VERIFY(!QApplication::activeModalWidget());
}

void TestTrayMenu::hoverCounter()
{
    DeviceWindow w;
    w.append(DeviceWindow::phone("Pixel", 1));
    QMenu *menu = w.connectOnLaunchMenu();
    QPointer<QAction> first = menu->actions().value(0);
    QPointer<QMenu> trayConnect = w.traySubmenu({"Connect"});
    QVERIFY(first);

    // Fifty hovers of the first entry rebuild neither menu.
    for (int i = 0; i < 50; ++i)
        first->hover();
    QCOMPARE(menu->actions().value(0), first.data());
    QCOMPARE(w.traySubmenu({"Connect"}), trayConnect.data());

    // The 51st rebuilds both menus, from inside the hovered entry's own signal.
    first->hover();
    QPointer<QAction> second = menu->actions().value(0);
    QVERIFY(second != first);
    QVERIFY(w.traySubmenu({"Connect"}) != trayConnect.data());
    deleteReplacedEntries();
    QVERIFY(!first);

    // The new entry rebuilds on its 50th hover: 49 leave it in place and the next replaces it.
    for (int i = 0; i < 49; ++i)
        second->hover();
    QCOMPARE(menu->actions().value(0), second.data());
    second->hover();
    QVERIFY(menu->actions().value(0) != second.data());
}

void TestTrayMenu::replacedEntriesDoNotAccumulate()
{
    DeviceWindow w;
    for (int i = 1; i <= 5; ++i)
        w.append(DeviceWindow::phone(QStringLiteral("Phone %1").arg(i), i));
    w.invoke("updateTrayContext");
    w.invoke("updateAutoConnectMenu");
    // The first rebuild's deletions are flushed before the count is taken, so the baseline holds
    // only live objects.
    deleteReplacedEntries();
    const qsizetype objects = w.window->findChildren<QObject *>().size();

    // 200 rebuilds of both menus, each followed by a flush, must leave the window with as many
    // descendants as before.
    for (int i = 0; i < 200; ++i) {
        w.invoke("updateTrayContext");
        w.invoke("updateAutoConnectMenu");
        deleteReplacedEntries();
    }
    QCOMPARE(w.window->findChildren<QObject *>().size(), objects);
}

void TestTrayMenu::longNameKeepsItsKindSuffix()
{
    DeviceWindow w;
    // In compatibility mode an entry ends in its kind in brackets; a long name is cut with an
    // ellipsis before that suffix, so the suffix stays whole.
    w.action("compatAction")->trigger();
    const QString name = QStringLiteral("Alexandra's phone with a name longer than any menu should be");
    w.append(DeviceWindow::phone(name, 1));
    w.invoke("updateTrayContext");
    w.invoke("updateAutoConnectMenu");
    for (QMenu *menu : {w.traySubmenu({"Connect"}), w.traySubmenu({"Settings", "Connect on Launch"}),
                        w.connectOnLaunchMenu()}) {
        const QString entry = entryTexts(menu).value(0);
        QVERIFY2(entry.startsWith(QStringLiteral("Alexandra")) && entry.endsWith(QStringLiteral("\u2026 [Phone Device]")),
                 qPrintable(entry));
        QVERIFY(menu->toolTipsVisible());
        // The whole name is the entry's tooltip, HTML-escaped.
        QVERIFY(menu->actions().first()->toolTip().contains(name.toHtmlEscaped()));
    }
}

void TestTrayMenu::receivedNamesShownSafely_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("shown");

    // First strong isolate and pop directional isolate, which wrap a right-to-left name.
    const QString fsi(QChar(0x2068));
    const QString pdi(QChar(0x2069));
    QTest::newRow("markup and ampersand") << "Tom &Jerry <b>Phone</b>" << "Tom &Jerry <b>Phone</b>";
    // A tab would start a shortcut column in a menu, so it becomes a space.
    QTest::newRow("tab: no shortcut column") << "Pixel\tCtrl+Q" << "Pixel Ctrl+Q";
    // Each line break becomes one space: "\r\n" gives two, "\n" and U+2028 one each.
    QTest::newRow("line breaks") << "Pixel\nis\r\nmine\u2028too" << "Pixel is  mine too";
    // Directional overrides, embeddings and isolates within the name are dropped.
    QTest::newRow("right-to-left override") << "Alice\u202Egnp.exe" << "Alicegnp.exe";
    QTest::newRow("embeddings and isolates") << "\u202Bx\u202C\u2066y\u2069" << "xy";
    QTest::newRow("right-to-left name, isolated") << "\u05E9\u05DC\u05D5\u05DD" << fsi + "\u05E9\u05DC\u05D5\u05DD" + pdi;
    QTest::newRow("64 characters") << QString(64, QLatin1Char('x')) << QString(64, QLatin1Char('x'));
    // A shown name is at most 64 UTF-16 units: 10,000 characters become 63 and an ellipsis.
    QTest::newRow("10,000 characters") << QString(10000, QLatin1Char('x')) << QString(63, QLatin1Char('x')) + "\u2026";
    // 62 letters and two emoji make 66 units; keeping one emoji with an ellipsis would give 65,
    // and half of one would split a pair, so 62 letters and an ellipsis remain.
    QTest::newRow("no half a surrogate pair") << QString(62, QLatin1Char('x')) + "\U0001F4F1\U0001F4F1"
                                              << QString(62, QLatin1Char('x')) + "\u2026";
}

void TestTrayMenu::receivedNamesShownSafely()
{
    QFETCH(QString, name);
    QFETCH(QString, shown);

    DeviceWindow w;
    w.append(DeviceWindow::phone(name, 1));
    w.reportA2DP("dev-1", name);
    // The phone list shows the made-safe name.
    QCOMPARE(w.deviceList()->itemText(0), shown);
    w.press("connect");
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
    QTRY_COMPARE_WITH_TIMEOUT(w.trayIcon()->toolTip(), QLatin1String("Connected to:\n") + shown, 5000);
    // The sound server's mixer shows the name made safe too.
    QTRY_COMPARE(w.labels->displayNames.value(0), QLatin1String("Calyra (") + shown + QLatin1Char(')'));
    // Qt reads a tooltip as markup only when its first line looks like markup.
    QVERIFY(!Qt::mightBeRichText(w.trayIcon()->toolTip()));

    w.invoke("updateAutoConnectMenu");
    for (QMenu *menu : {w.traySubmenu({"Connect"}), w.traySubmenu({"Settings", "Connect on Launch"}),
                        w.connectOnLaunchMenu()}) {
        // A long name is shortened to keep the menu narrow; the whole of it is the entry's tooltip.
        const QString entry = entryTexts(menu).value(0);
        // A menu may shorten the name further; then the entry is a prefix of the shown name ending
        // in an ellipsis.
        if (entry != shown) {
            QVERIFY2(entry.endsWith(QChar(0x2026)) && shown.startsWith(entry.chopped(1)), qPrintable(entry));
            QVERIFY(menu->actions().first()->toolTip().contains(shown.toHtmlEscaped()));
        }
        // No letter of a received name becomes a keyboard mnemonic.
        QVERIFY(QKeySequence::mnemonic(menu->actions().first()->text()).isEmpty());
    }
    // The Connect entry of the connected phone is ticked.
    QVERIFY(w.traySubmenu({"Connect"})->actions().first()->isChecked());
}

void TestTrayMenu::launchTimeConnection_data()
{
    QTest::addColumn<bool>("compatibility");
    QTest::addColumn<bool>("appendSavedInTime");
    QTest::addColumn<bool>("unnamedEntry");
    QTest::addColumn<QString>("namesake"); // listed before the saved device
    // Whether the connection comes at the launch-time shot or only later.
    QTest::addColumn<bool>("connects"); // at the launch-time shot

    QTest::newRow("found") << false << true << false << QString() << true;
    QTest::newRow("found, every device") << true << true << false << QString() << true;
    // Phone-only entries are compared exactly: a bracketed namesake is another phone.
    QTest::newRow("found after a bracketed namesake") << false << true << false << "Galaxy [Old]" << true;
    QTest::newRow("found after a same-named phone") << false << true << false << "Galaxy" << true;
    QTest::newRow("found late") << false << false << false << QString() << false;
    // An unnamed device's entry must not stand in for a saved device that is missing.
    QTest::newRow("found late, unnamed entry") << true << false << true << QString() << false;
}

void TestTrayMenu::launchTimeConnection()
{
    QFETCH(bool, compatibility);
    QFETCH(bool, appendSavedInTime);
    QFETCH(bool, unnamedEntry);
    QFETCH(QString, namesake);
    QFETCH(bool, connects);

    LogCapture log;
    // Connect on launch is on for address 2, the Galaxy.
    DeviceWindow w(settingsRecord(compatibility, true, DeviceWindow::address(2)));
    w.reportA2DP("dev-1", "Pixel");
    w.reportA2DP("dev-2", "Galaxy");
    // A third device reports with an empty name, matching the unnamed entry some rows list.
    w.reportA2DP("dev-3", "");
    w.append(DeviceWindow::phone("Pixel", 1));
    // An unnamed device with address 3 and a device class, listed before Galaxy.
    if (unnamedEntry)
        w.append(DeviceWindow::device(QString(), 3, 0x1F00));
    // A namesake with address 4, listed before the saved device.
    if (!namesake.isNull())
        w.append(DeviceWindow::phone(namesake, 4));
    if (appendSavedInTime)
        w.append(DeviceWindow::phone("Galaxy", 2));
    // Pixel is made current, so the launch connection must pick the saved device over the current
    // one.
    w.deviceList()->setCurrentIndex(0);

    if (connects) {
        QTRY_COMPARE_WITH_TIMEOUT(w.status(), QStringLiteral("Connected"), 4000);
        QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Attempting to connect to: \"Galaxy\"")));
        // Galaxy, appended last in these rows, becomes the current entry.
        QCOMPARE(w.deviceList()->currentIndex(), w.deviceList()->count() - 1);
        return;
    }
    // Past the launch-time shot nothing is attempted, and no other entry stands in for the saved device...
    DeviceWindow::waitPast(w.delays.startup);
    QCoreApplication::processEvents(); // whatever the shot posted
    QVERIFY(!attempted(log));
    QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    // ...until it is listed (Bluetooth was not ready at launch): then it is connected, quietly.
    w.append(DeviceWindow::phone("Galaxy", 2));
    QTRY_COMPARE_WITH_TIMEOUT(w.status(), QStringLiteral("Connected"), 4000);
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Attempting to connect to: \"Galaxy\"")));
    QVERIFY(w.deviceList()->currentText().startsWith(QStringLiteral("Galaxy")));
    // The late connection shows no error box.
    QVERIFY(w.boxes("Connection Error").isEmpty());
}

QTEST_MAIN(TestTrayMenu)
#include "tst_traymenu.moc"
