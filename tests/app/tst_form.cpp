// The main window as the user first meets it: the form's widget tree, menus and stacking,
// the window's size range, and what main() and the constructor add on top.

#include "shellwindow.h"
#include "app/appversion.h"

#include "app/startup.h"
#include "widgets/qtcompat.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QtTest>

namespace {

// Entries of a menu by object name; submenus by the menu's name, separators as "-".
QStringList entryNames(const QWidget *menu)
{
    // Walks actions() in display order, so a comparison against this list also checks the order of
    // entries. A menu with no actions gives an empty list, and a submenu is named by its menu's
    // objectName rather than by its action's.
    QStringList names;
    for (const QAction *action : menu->actions()) {
        if (action->isSeparator())
            names << QStringLiteral("-");
        else if (action->menu())
            names << action->menu()->objectName();
        else
            names << action->objectName();
    }
    return names;
}

} // namespace

// Each slot builds its own ShellWindow, so no widget, action or saved state carries over from one
// test or data row to the next.
class TestForm : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void widgets_data();
    void widgets();
    void actions_data();
    void actions();
    void menus();
    void stacking();
    void sizeRange();
    void glyphsFollowColourScheme_data();
    void glyphsFollowColourScheme();
    void versionBox();
    void titleFlagsAndShowing_data();
    void titleFlagsAndShowing();
};

void TestForm::widgets_data()
{
    QTest::addColumn<QString>("className");
    QTest::addColumn<QString>("parentName");
    QTest::addColumn<QRect>("geometry");

    // The row's tag doubles as the object name that widgets() looks up through currentDataTag(),
    // so a misspelt tag fails at QVERIFY(widget) rather than checking some other widget.
    const auto row = [](const char *name, const char *className, const char *parent, QRect geometry) {
        QTest::newRow(name) << QString::fromLatin1(className) << QString::fromLatin1(parent) << geometry;
    };
    // Each rectangle is in its parent's coordinates. For example, disconnect at (10, 40) inside
    // frame at (290, 50) sits at (300, 90) in centralwidget.
    row("label", "QLabel", "centralwidget", {30, 10, 221, 31});
    row("connect", "QPushButton", "centralwidget", {300, 60, 111, 24});
    row("label_2", "QLabel", "centralwidget", {290, 10, 131, 31});
    row("frame", "QFrame", "centralwidget", {290, 50, 131, 71});
    row("disconnect", "QPushButton", "frame", {10, 40, 111, 24});
    row("frame_2", "QFrame", "centralwidget", {30, 50, 221, 71});
    row("deviceComboBox", "DeviceComboBox", "frame_2", {10, 10, 201, 24});
    row("dcLabel", "FittingLabel", "frame_2", {50, 40, 121, 21});
    row("refresh", "QPushButton", "frame_2", {180, 40, 21, 21});
    row("info", "QPushButton", "frame_2", {20, 40, 21, 21});
    row("frame_3", "QFrame", "centralwidget", {70, 190, 311, 71});
    row("playPause", "AnimatedButton", "frame_3", {140, 20, 31, 31});
    row("forward", "QPushButton", "frame_3", {220, 20, 31, 31});
    row("back", "QPushButton", "frame_3", {60, 20, 31, 31});
    // Under the media buttons, as wide as they reach.
    row("volume", "QSlider", "frame_3", {60, 52, 191, 16});
    row("label_3", "QLabel", "centralwidget", {50, 140, 351, 31});
    // Below the controls, where the update bar's strip lies: it steps aside while the bar shows.
    row("nowPlaying", "QLabel", "centralwidget", {30, 263, 384, 16});
    // Spans y 270 to 311 in centralwidget, so it overlaps the bottom rows of nowPlaying, which
    // runs from 263 to 279.
    row("verticalLayoutWidget", "QWidget", "centralwidget", {10, 270, 421, 41});
    // The parent is the main window itself, whose object name is "Calyra". This row's geometry is
    // stored but never compared.
    row("menubar", "QMenuBar", "Calyra", {0, 0, 444, 17});
}

void TestForm::widgets()
{
    QFETCH(QString, className);
    QFETCH(QString, parentName);
    QFETCH(QRect, geometry);

    // The window is never shown here, so no layout pass has yet moved anything the form placed.
    ShellWindow w;
    // Geometry as the form sets it, before any layout of a shown window.
    const auto *widget = w.child<QWidget>(QTest::currentDataTag());
    QVERIFY(widget);
    // className() gives the most-derived class. A custom widget such as DeviceComboBox therefore
    // passes only if it is really that class, not just its base.
    QCOMPARE(QString::fromLatin1(widget->metaObject()->className()), className);
    // parent() is the direct parent, so a widget placed inside a frame must report the frame, not
    // centralwidget.
    QCOMPARE(widget->parent()->objectName(), parentName);
    if (className != QLatin1String("QMenuBar")) // the menu bar is laid out by the main window
        QCOMPARE(widget->geometry(), geometry);
}

void TestForm::actions_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<QString>("menu");

    // An empty menu column means the action belongs to no QMenu at all; a non-empty one names the
    // single menu it must appear in.
    QTest::newRow("startMinimizedAction") << "Start Program &Minimized" << true << "menuStartup";
    QTest::newRow("startOnLoginAction") << "Start Program on &Login" << false << "menuStartup";
    QTest::newRow("versionAction") << "Program &Version" << false << "menuStartup";
    QTest::newRow("compatAction") << "&Maximize Bluetooth Compatability" << true << "menuAdvanced";
    QTest::newRow("debug") << "debug" << false << "menuAdvanced";
    QTest::newRow("actionuuid") << "uuid" << false << "";
    QTest::newRow("actionPlaceholder") << "Placeholder!" << false << "menuConnectOnLaunch";
    QTest::newRow("actionCheckUpdate") << "Check For Updates" << false << "menuAdvanced";
    QTest::newRow("pairPhoneAction") << "&Pair New Phone..." << false << "menuPhone";
}

void TestForm::actions()
{
    QFETCH(QString, text);
    QFETCH(bool, checkable);
    QFETCH(QString, menu);

    ShellWindow w;
    const auto *action = w.child<QAction>(QTest::currentDataTag());
    QVERIFY(action);
    // Every action is owned by the window itself, including those that are shown only inside a
    // submenu.
    QCOMPARE(action->parent(), w.window.get());
    QCOMPARE(action->text(), text);
    QCOMPARE(action->isCheckable(), checkable);
    QStringList menus;
    // associatedObjects() lists every widget the action was added to. Only QMenus are kept, so an
    // action placed in two menus yields two names and fails the single-name comparison below.
    for (const QObject *object : action->associatedObjects()) {
        if (qobject_cast<const QMenu *>(object))
            menus << object->objectName();
    }
    // For an empty menu column the expected list is empty rather than holding one empty name, so
    // actionuuid must sit in no menu.
    QCOMPARE(menus, menu.isEmpty() ? QStringList() : QStringList{menu});
}

void TestForm::menus()
{
    ShellWindow w;
    // The menu bar's entries come out as the submenus' object names, because entryNames reads
    // action->menu() for each one.
    QCOMPARE(entryNames(w.child<QMenuBar>("menubar")), (QStringList{"menuStartup", "menuAdvanced", "menuPhone"}));
    // menuConnectOnLaunch sits second in menuStartup, between two checkable-menu actions, and the
    // separator comes only before versionAction.
    QCOMPARE(entryNames(w.child<QMenu>("menuStartup")),
             (QStringList{"startMinimizedAction", "menuConnectOnLaunch", "startOnLoginAction", "-", "versionAction"}));
    QCOMPARE(entryNames(w.child<QMenu>("menuAdvanced")), (QStringList{"compatAction", "actionCheckUpdate", "debug"}));
    QCOMPARE(entryNames(w.child<QMenu>("menuPhone")), (QStringList{"pairPhoneAction", "menuPlayThrough"}));
    QCOMPARE(w.child<QMenu>("menuPhone")->title(), QStringLiteral("&Phone"));
    // Until the first rebuild, a single placeholder entry.
    const QMenu *onLaunch = w.child<QMenu>("menuConnectOnLaunch");
    // The submenu is a child of menuStartup, so it is owned by that menu and destroyed with it.
    QCOMPARE(onLaunch->parent()->objectName(), QStringLiteral("menuStartup"));
    QCOMPARE(entryNames(onLaunch), QStringList{"actionPlaceholder"});
    // constFirst() is only reached once the check above has shown there is exactly one entry.
    QCOMPARE(onLaunch->actions().constFirst()->text(), QStringLiteral("Placeholder!"));

    QCOMPARE(w.child<QMenu>("menuStartup")->title(), QStringLiteral("&Startup"));
    QCOMPARE(onLaunch->title(), QStringLiteral("&Connect Automatically on Program Start"));
    QCOMPARE(w.child<QMenu>("menuAdvanced")->title(), QStringLiteral("&Advanced"));
    QVERIFY(w.child<QMenu>("menuAdvanced")->toolTipsVisible());
    // The debug action is listed in menuAdvanced, yet its own visible property is off, so it never
    // appears in the menu.
    QVERIFY(!w.child<QAction>("debug")->isVisible());
}

void TestForm::stacking()
{
    ShellWindow w;
    // The window is shown and exposed so that childAt() below sees the widgets as the user would
    // meet them.
    w.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.window.get()));
    const QWidget *central = w.child<QWidget>("centralwidget");
    QStringList bottomToTop;
    // For widgets, children() is kept in stacking order, since raise() moves a child to the end
    // and lower() to the front. The list therefore reads from bottom to top.
    for (const QObject *child : central->children()) {
        if (child->isWidgetType())
            bottomToTop << child->objectName();
    }
    // The three frames lie at the bottom, so each label and the connect button are drawn over any
    // frame they overlap.
    QCOMPARE(bottomToTop, (QStringList{"frame_3", "frame_2", "frame", "label", "connect", "label_2", "label_3",
                                       "nowPlaying", "verticalLayoutWidget"}));

    // connect overlaps the top of frame and must take the clicks there.
    const QWidget *frame = w.child<QWidget>("frame");
    const QWidget *connectButton = w.child<QWidget>("connect");
    // frame (290, 50, 131, 71) intersected with connect (300, 60, 111, 24) gives (300, 60, 111,
    // 24), the whole button, centred near (355, 72).
    const QRect overlap = frame->geometry() & connectButton->geometry();
    QVERIFY(!overlap.isEmpty());
    // childAt() returns the topmost child at the point. connect comes after frame in the stacking
    // list, so it must be the one found.
    QCOMPARE(central->childAt(overlap.center()), connectButton);
}

void TestForm::sizeRange()
{
    // A window manager lets the user drag a window between its minimum and maximum size; the
    // window keeps them equal.
    ShellWindow w;
    // Width 444 matches the menu bar's width in the form.
    QCOMPARE(w.window->size(), QSize(444, 316));
    QCOMPARE(w.window->minimumSize(), QSize(444, 316));
    QCOMPARE(w.window->maximumSize(), QSize(444, 316));
    // resize() is clamped to the minimum and maximum size, so both a larger and a smaller request
    // leave the window at 444 x 316.
    w.window->resize(1000, 1000);
    QCOMPARE(w.window->size(), QSize(444, 316));
    w.window->resize(100, 100);
    QCOMPARE(w.window->size(), QSize(444, 316));
}

void TestForm::glyphsFollowColourScheme_data()
{
    QTest::addColumn<int>("scheme");
    QTest::addColumn<QString>("forwardImage");
    QTest::addColumn<QString>("backImage");

    // The scheme is stored as an int and cast back to QtCompat::ColorScheme when the window is
    // built.
    QTest::newRow("light") << int(QtCompat::ColorScheme::Light) << ":/icons/Iconparts/forward-512.png"
                           << ":/icons/Iconparts/back-512.png";
    QTest::newRow("dark") << int(QtCompat::ColorScheme::Dark) << ":/icons/Iconparts/forward-512-white.png"
                          << ":/icons/Iconparts/back-512-white.png";
    // Empty paths make expected() return a null QImage, so the buttons must carry no icon, and
    // rendering a null icon gives a null image.
    QTest::newRow("neither") << int(QtCompat::ColorScheme::Unknown) << QString() << QString();
}

void TestForm::glyphsFollowColourScheme()
{
    QFETCH(int, scheme);
    QFETCH(QString, forwardImage);
    QFETCH(QString, backImage);

    // No settings file and no settings bytes, with the tray available and the colour scheme under
    // test.
    ShellWindow w(ShellWindow::Settings::Missing, {}, true, QtCompat::ColorScheme(scheme));

    const auto image = [](const QIcon &icon) {
        // Both the rendered icon and the decoded file are converted to ARGB32, so the comparison
        // is in one pixel format.
        return icon.pixmap(QSize(512, 512)).toImage().convertToFormat(QImage::Format_ARGB32);
    };
    const auto expected = [](const QString &path) {
        return path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_ARGB32);
    };
    for (const char *name : {"forward", "back"}) {
        const QPushButton *button = w.child<QPushButton>(name);
        QVERIFY(button->text().isEmpty());
        // qstrcmp selects the forward or back path for the button being checked.
        QCOMPARE(image(button->icon()), expected(qstrcmp(name, "forward") == 0 ? forwardImage : backImage));
    }
}

void TestForm::versionBox()
{
    ShellWindow w;
    // Boxes shown while the window was being built are dropped, so the single box counted below
    // comes from the version action.
    w.catcher.clear();
    w.child<QAction>("versionAction")->trigger();
    QCOMPARE(w.catcher.boxes().size(), 1);
    const MessageBoxCatcher::Box box = w.catcher.boxes().constFirst();
    QCOMPARE(box.icon, QMessageBox::Information);
    QCOMPARE(box.title, QStringLiteral("Program Version"));
    // The expected text ends in a tab character, and the comparison is exact.
    QCOMPARE(box.text, QStringLiteral("Version %1\t").arg(versionText()));
}

void TestForm::titleFlagsAndShowing_data()
{
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("trayAvailable");
    QTest::addColumn<bool>("shown");

    // The two settings differ only in startMinimized. Both use an empty device.
    const QByteArray minimized = R"({"maximizeBluetoothCompatability": false, "connectAutomatically": false,
                                     "startMinimized": true, "device": ""})";
    const QByteArray normal = R"({"maximizeBluetoothCompatability": false, "connectAutomatically": false,
                                  "startMinimized": false, "device": ""})";
    QTest::newRow("normal start") << normal << true << true;
    QTest::newRow("start minimised") << minimized << true << false;
    // With no notification area a hidden window could never be reached.
    QTest::newRow("start minimised, no tray") << minimized << false << true;
}

void TestForm::titleFlagsAndShowing()
{
    QFETCH(QByteArray, settings);
    QFETCH(bool, trayAvailable);
    QFETCH(bool, shown);

    ShellWindow w(ShellWindow::Settings::File, settings, trayAvailable);
    // Before presentMainWindow() runs, the title is just the form's own title.
    QCOMPARE(w.window->windowTitle(), QStringLiteral("Calyra"));
    // presentMainWindow() adds the version to the title and applies mainWindowFlags. It then shows
    // the window or leaves it hidden, depending on startMinimized and on whether a tray is
    // available.
    presentMainWindow(*w.window);

    QCOMPARE(w.window->windowTitle(), QStringLiteral("Calyra v") + versionText());
    // The flags are pinned to an exact value, so any change to mainWindowFlags fails here.
    QCOMPARE(int(mainWindowFlags), 0xa005100);
    // Qt adds the system menu hint itself whenever a minimise button is asked for.
    QCOMPARE(w.window->windowFlags(), mainWindowFlags | Qt::Window | Qt::WindowSystemMenuHint);
    // The window stays hidden only when starting minimised and a tray is there to reach it from.
    QCOMPARE(w.window->isVisible(), shown);
}

QTEST_MAIN(TestForm)
#include "tst_form.moc"
