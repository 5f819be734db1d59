// The window's side of updating, from the start-up check to the hand-over to the maintenance tool.

#include "app/appversion.h"
#include "app/calyra.h"
#include "app/platformservices.h"
#include "doubles/cannedhttpserver.h"
#include "doubles/fakedevicediscovery.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/null/nullbackends.h"
#include "support/logcapture.h"
#include "support/messageboxcatcher.h"
#include "update/releasenotesdialog.h"
#include "update/updatechecker.h"
#include "update/updatenotificationbar.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBrowser>

#include <functional>
#include <memory>

namespace {
const QByteArray manifestPath = "/Calyra/latest-version.json";
const QByteArray notesPath = "/Calyra/1.3.md";

QByteArray manifest(const QByteArray &version, const QString &notesUrl)
{
    return R"({"version": ")" + version + R"(", "releaseNotesUrl": ")" + notesUrl.toUtf8() + R"("})";
}

// The main window over do-nothing sink backends, its executable directory a temporary one;
// a packaged copy's is the bin folder of a prefix whose desktop entry the package installed.
struct UpdateWindow
{
    explicit UpdateWindow(bool packaged = false)
    {
        PlatformServices services;
        services.executableDirectory = dir.path();
        if (packaged) {
            services.executableDirectory = dir.filePath(QStringLiteral("bin"));
            const QString applications = dir.filePath(QStringLiteral("share/applications"));
            QDir().mkpath(services.executableDirectory);
            QDir().mkpath(applications);
            QFile entry(applications + QStringLiteral("/app.calyra.Calyra.desktop"));
            entry.open(QIODevice::WriteOnly);
        }
        services.makeSink = [](QObject *parent) {
            return new BluetoothA2DPSink(std::make_unique<NullSinkPlatform>(), std::make_unique<NullMediaKeyInjector>(),
                                         parent);
        };
        // Bluetooth works and a phone is paired: no notice takes the bar's place.
        services.makeDeviceDiscovery = [](QObject *parent) {
            auto *discovery = new FakeDeviceDiscovery(parent);
            discovery->paired << QBluetoothDeviceInfo(QBluetoothAddress(QStringLiteral("00:11:22:33:44:01")),
                                                      QStringLiteral("Pixel"), 0x5a020c);
            return discovery;
        };
        window = std::make_unique<Calyra>(services);
        window->show();
        checker = window->findChild<UpdateChecker *>();
    }

    QPushButton *barButton(const QString &text) const
    {
        for (QPushButton *button : bar()->findChildren<QPushButton *>())
            if (button->text() == text)
                return button;
        return nullptr;
    }

    QLabel *messageLabel() const
    {
        for (QLabel *label : bar()->findChildren<QLabel *>())
            if (label->text().startsWith(QLatin1String("A new version")))
                return label;
        return nullptr;
    }

    QString barMessage() const
    {
        for (QLabel *label : bar()->findChildren<QLabel *>())
            if (label->text().startsWith(QLatin1String("A new version")))
                return label->text();
        return {};
    }

    void checkFromMenu() const { window->findChild<QAction *>(QStringLiteral("actionCheckUpdate"))->trigger(); }

    QList<MessageBoxCatcher::Box> boxes(const QString &title) const
    {
        QList<MessageBoxCatcher::Box> result;
        for (const MessageBoxCatcher::Box &box : catcher.boxes())
            if (box.title == title)
                result << box;
        return result;
    }

    // What stands where the maintenance tool is expected (Vanished: a working tool, removed
    // after the offer, when the user asks to update).
    enum class Tool { Working, Directory, NotExecutable, NotAProgram, Vanished };

    // The working stand-in writes its argument count and arguments beside itself.
    bool installTool(Tool kind) const
    {
        if (kind == Tool::Directory)
            return QDir().mkdir(toolPath());
        QFile tool(toolPath());
        if (!tool.open(QIODevice::WriteOnly))
            return false;
        // An executable file that is no program: the start itself fails (no "#!" line, not ELF).
        tool.write(kind == Tool::NotAProgram
                       ? QByteArray("\x7f" "ELF not really", 14)
                       : QByteArray("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > \"$(dirname \"$0\")/arguments.txt\"\n"));
        tool.close();
        if (kind == Tool::NotExecutable)
            return true;
        return tool.setPermissions(tool.permissions() | QFileDevice::ExeOwner | QFileDevice::ExeUser);
    }

    QString toolPath() const { return dir.filePath(QStringLiteral("maintenancetool")); }

    QByteArray toolArguments() const
    {
        QFile file(dir.filePath(QStringLiteral("arguments.txt")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Alive for the window's whole life: without Bluetooth the discovery agent reports errors in boxes.
    MessageBoxCatcher catcher;
    std::unique_ptr<Calyra> window;
    UpdateChecker *checker = nullptr;
    // Made by the window at its first update offer.
    UpdateNotificationBar *bar() const { return window->findChild<UpdateNotificationBar *>(); }
    // No bar shows: none made yet, or one hidden again.
    bool barHidden() const { return !bar() || bar()->isHidden(); }
};

// Runs act on the release notes dialog once it is the modal window; the caller then opens it.
void whenReleaseNotesOpen(QObject *context, std::function<void(ReleaseNotesDialog *)> act)
{
    auto *poll = new QTimer(context);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, context, [poll, act = std::move(act)] {
        auto *dialog = qobject_cast<ReleaseNotesDialog *>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        poll->stop();
        poll->deleteLater();
        act(dialog);
    });
    poll->start();
}

QPushButton *dialogButton(ReleaseNotesDialog *dialog, const QString &text)
{
    for (QPushButton *button : dialog->findChildren<QPushButton *>())
        if (button->text() == text)
            return button;
    return nullptr;
}

// Runs the application's event loop until something ends it; 99 if nothing does within 5 s.
int runEventLoop()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, QCoreApplication::instance(), [] { QCoreApplication::exit(99); });
    watchdog.start(5000);
    return QCoreApplication::exec();
}
} // namespace

class TestUpdateFlow final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void init();

    void newerVersionShowsTheBar();
    void releaseNotesFromTheBar();
    void noUpdateBoxFollowsTheMenuFlag();
    void offlineStartupCheckIsSilent();
    void withoutTheTool_data();
    void withoutTheTool();
    void handOver_data();
    void handOver();

private:
    CannedHttpServer *server = nullptr;
    // A packaged copy keeps its settings in the user's configuration folder: this one.
    QTemporaryDir configHome;
};

void TestUpdateFlow::initTestCase()
{
    QVERIFY(configHome.isValid());
    qputenv("XDG_CONFIG_HOME", configHome.path().toUtf8());
    server = new CannedHttpServer(this);
    qputenv("CALYRA_UPDATE_MANIFEST_URL", server->url(QString::fromLatin1(manifestPath)).toUtf8());
    server->setResponse(notesPath, {200, "# Calyra 1.3\n\nConnects faster.\n", "text/markdown", {}});
}

void TestUpdateFlow::init()
{
    server->clearRequests();
}

void TestUpdateFlow::newerVersionShowsTheBar()
{
    const QString notesUrl = server->url(QString::fromLatin1(notesPath));
    server->setResponse(manifestPath, {200, manifest("1.3", notesUrl), "application/json", {}});
    LogCapture log;
    QElapsedTimer sinceStart;
    sinceStart.start();
    UpdateWindow w;
    // Beside the executable, as an installer leaves it: the bar offers to start it.
    QVERIFY(w.installTool(UpdateWindow::Tool::Working));
    QSignalSpy available(w.checker, &UpdateChecker::updateAvailable);
    QCOMPARE(w.window->height(), 316);
    QVERIFY(w.barHidden());

    // The start-up check, two seconds after construction.
    QVERIFY(available.wait(10000));
    // A coarse timer may fire up to 5 % early.
    QVERIFY(sinceStart.elapsed() >= 1900);
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->requests().first().header("User-Agent"), QString(QStringLiteral("Calyra/") + versionText()).toLatin1());
    QVERIFY(w.bar()->isVisible());
    QCOMPARE(w.barMessage(), QStringLiteral("A new version (1.3) is available! Start?"));
    QCOMPARE(w.window->height(), 351);
    QCOMPARE(w.window->width(), 444);
    // Fixed at that height, not a range the user could drag through.
    QCOMPARE(w.window->minimumSize(), QSize(444, 351));
    QCOMPARE(w.window->maximumSize(), QSize(444, 351));
    // The whole message fits, up to its "Start?", also for the longest version a manifest may name.
    const auto messageFits = [&w] {
        QLabel *message = w.messageLabel();
        return message->width() >= message->minimumSizeHint().width()
            && message->heightForWidth(message->width()) <= message->height();
    };
    QVERIFY(messageFits());
    w.bar()->showUpdate(QStringLiteral("1.3.0.0.0.00"), notesUrl);
    QTRY_VERIFY(messageFits());
    // Once from the checker, once from the window.
    QCOMPARE(log.texts(QtDebugMsg).count(QStringLiteral("Update available: \"1.3\"")), 2);
    QVERIFY(w.boxes(QStringLiteral("Updater")).isEmpty());

    // Closing the bar shrinks the window back.
    QTest::mouseClick(w.barButton(QStringLiteral("✕")), Qt::LeftButton);
    QVERIFY(!w.bar()->isVisible());
    QCOMPARE(w.window->height(), 316);
    QCOMPARE(w.window->minimumSize(), QSize(444, 316));
    QCOMPARE(w.window->maximumSize(), QSize(444, 316));

    // The same version again from the menu brings the bar back.
    w.checkFromMenu();
    QVERIFY(available.wait());
    QVERIFY(w.bar()->isVisible());
    QCOMPARE(w.window->height(), 351);

    // A report while the bar shows refreshes it and keeps the height.
    server->setResponse(manifestPath, {200, manifest("1.4", notesUrl), "application/json", {}});
    w.checkFromMenu();
    QVERIFY(available.wait());
    QCOMPARE(w.barMessage(), QStringLiteral("A new version (1.4) is available! Start?"));
    QCOMPARE(w.window->height(), 351);
    QVERIFY(w.boxes(QStringLiteral("Updater")).isEmpty());
}

void TestUpdateFlow::releaseNotesFromTheBar()
{
    const QString notesUrl = server->url(QString::fromLatin1(notesPath));
    server->setResponse(manifestPath, {200, manifest("1.3", notesUrl), "application/json", {}});
    UpdateWindow w;
    QSignalSpy available(w.checker, &UpdateChecker::updateAvailable);
    w.checkFromMenu();
    QVERIFY(available.wait());

    QString title;
    QString notes;
    bool childOfWindow = false;
    whenReleaseNotesOpen(this, [&](ReleaseNotesDialog *dialog) {
        title = dialog->windowTitle();
        childOfWindow = dialog->parentWidget() == w.window.get() && dialog->isModal();
        QTextBrowser *browser = dialog->findChild<QTextBrowser *>();
        QTRY_VERIFY(browser->toPlainText() != QLatin1String("Loading release notes..."));
        notes = browser->toPlainText();
        dialogButton(dialog, QStringLiteral("Close"))->click();
    });
    QTest::mouseClick(w.barButton(QStringLiteral("See Details")), Qt::LeftButton);

    QCOMPARE(title, QStringLiteral("Calyra 1.3 - Release Notes"));
    QVERIFY(childOfWindow);
    QCOMPARE(notes, QStringLiteral("Calyra 1.3\nConnects faster."));
    // Deleted once closed; the window stays as it was.
    QTRY_VERIFY(w.window->findChildren<ReleaseNotesDialog *>().isEmpty());
    QVERIFY(w.bar()->isVisible());
    QCOMPARE(w.window->height(), 351);
}

void TestUpdateFlow::noUpdateBoxFollowsTheMenuFlag()
{
    // The running version itself: no update.
    server->setResponse(manifestPath,
                        {200, QStringLiteral(R"({"version": "%1"})").arg(versionText()).toUtf8(), "application/json", {}});
    LogCapture log;
    UpdateWindow w;
    QSignalSpy none(w.checker, &UpdateChecker::noUpdateAvailable);
    QSignalSpy failed(w.checker, &UpdateChecker::checkFailed);

    // Asked from the menu before the start-up check has reported: the flag is set already when
    // that one reports too, so both show the box.
    w.checkFromMenu();
    QVERIFY(none.wait());
    QTRY_COMPARE(w.boxes(QStringLiteral("Updater")).size(), 1);
    QVERIFY(none.wait(10000));
    QTRY_COMPARE(w.boxes(QStringLiteral("Updater")).size(), 2);
    for (const MessageBoxCatcher::Box &box : w.boxes(QStringLiteral("Updater"))) {
        QCOMPARE(box.icon, QMessageBox::Information);
        QCOMPARE(box.text, QStringLiteral("No update available!"));
    }
    QVERIFY(w.barHidden());
    QCOMPARE(w.window->height(), 316);

    // A failed check shows nothing, even from the menu.
    server->setResponse(manifestPath, {404, "gone", "text/plain", {}});
    const qsizetype boxesBefore = w.catcher.boxes().size();
    w.checkFromMenu();
    QVERIFY(failed.wait());
    QCOMPARE(w.catcher.boxes().size(), boxesBefore);
    QCOMPARE(log.texts(QtWarningMsg).filter(QStringLiteral("Update check failed:")).size(), 1);
    QCOMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Update check failed:")).size(), 1);
}

void TestUpdateFlow::offlineStartupCheckIsSilent()
{
    // A port nobody listens on: the connection is refused, as for a machine without network.
    quint16 closedPort = 0;
    {
        QTcpServer probe;
        QVERIFY(probe.listen(QHostAddress::LocalHost, 0));
        closedPort = probe.serverPort();
    }
    const QByteArray serverUrl = qgetenv("CALYRA_UPDATE_MANIFEST_URL");
    qputenv("CALYRA_UPDATE_MANIFEST_URL",
            QStringLiteral("http://127.0.0.1:%1/Calyra/latest-version.json").arg(closedPort).toUtf8());
    LogCapture log;
    UpdateWindow w;
    qputenv("CALYRA_UPDATE_MANIFEST_URL", serverUrl);
    QSignalSpy failed(w.checker, &UpdateChecker::checkFailed);

    QVERIFY(failed.wait(10000));
    QCOMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Update check failed:")).size(), 1);
    QVERIFY(w.boxes(QStringLiteral("Updater")).isEmpty());
    QVERIFY(w.boxes(QStringLiteral("Update Error")).isEmpty());
    QVERIFY(w.barHidden());
    QCOMPARE(w.window->height(), 316);
}

void TestUpdateFlow::withoutTheTool_data()
{
    QTest::addColumn<bool>("packaged");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("note"); // in the release notes

    QTest::newRow("packaged copy") << true << "A new version (1.3) is available. This copy is updated by your package manager."
                                   << "This copy of Calyra is updated by your system's package manager.";
    QTest::newRow("copy of its own") << false << "A new version (1.3) is available. This copy is updated by hand."
                                     << "This copy of Calyra was installed by hand: install the new version the same way.";
}

// With no maintenance tool beside the executable the bar says how this copy is updated, leads to
// the release notes and closes, and no box says a tool is missing.
void TestUpdateFlow::withoutTheTool()
{
    QFETCH(bool, packaged);
    QFETCH(QString, message);
    QFETCH(QString, note);

    server->setResponse(manifestPath,
                        {200, manifest("1.3", server->url(QString::fromLatin1(notesPath))), "application/json", {}});
    LogCapture log;
    UpdateWindow w(packaged);
    QSignalSpy available(w.checker, &UpdateChecker::updateAvailable);
    w.checkFromMenu();
    QVERIFY(available.wait());

    QVERIFY(w.bar()->isVisible());
    QCOMPARE(w.barMessage(), message);
    QVERIFY(!w.barButton(QStringLiteral("Update"))->isVisible());
    QVERIFY(w.barButton(QStringLiteral("See Details"))->isVisible());
    QCOMPARE(w.window->height(), 351);
    QCOMPARE(w.window->width(), 444);
    QLabel *shown = w.messageLabel();
    QVERIFY(shown->heightForWidth(shown->width()) <= shown->height());

    QStringList notes;
    bool offersUpdate = true;
    whenReleaseNotesOpen(this, [&](ReleaseNotesDialog *dialog) {
        for (QLabel *label : dialog->findChildren<QLabel *>())
            if (label->isVisible())
                notes << label->text();
        offersUpdate = dialogButton(dialog, QStringLiteral("Update Now"))->isVisible();
        QTest::keyClick(dialog, Qt::Key_Return);
    });
    QTest::mouseClick(w.barButton(QStringLiteral("See Details")), Qt::LeftButton);
    QCOMPARE(notes, QStringList{note});
    QVERIFY(!offersUpdate);
    QTRY_VERIFY(w.window->findChildren<ReleaseNotesDialog *>().isEmpty());

    QTest::mouseClick(w.barButton(QStringLiteral("✕")), Qt::LeftButton);
    QVERIFY(w.barHidden());
    QCOMPARE(w.window->height(), 316);
    // (Without Bluetooth the discovery agent has its own box.)
    for (const MessageBoxCatcher::Box &box : w.catcher.boxes())
        QVERIFY2(!box.title.startsWith(QLatin1String("Update")) && !box.text.contains(QLatin1String("aintenance tool")),
                 qPrintable(box.title + QStringLiteral(": ") + box.text));
    QVERIFY(log.texts(QtDebugMsg).filter(QStringLiteral("Launching maintenance tool")).isEmpty());
    QVERIFY(!log.texts(QtDebugMsg).contains(QStringLiteral("Stopping discovery agent")));
}

void TestUpdateFlow::handOver_data()
{
    QTest::addColumn<int>("tool");
    QTest::addColumn<bool>("fromReleaseNotes");
    // The boxes before the application closes or stays.
    QTest::addColumn<QStringList>("boxes");
    QTest::addColumn<QString>("errorText");

    using Tool = UpdateWindow::Tool;
    const QString notFound = QStringLiteral("Maintenance tool not found. Please reinstall the application.");
    const QString cannotStart = QStringLiteral("Maintenance tool could not be started. Please reinstall the application.");
    const QStringList error{QStringLiteral("Update Error")};
    for (const bool fromReleaseNotes : {false, true}) {
        const char *from = fromReleaseNotes ? ", release notes" : ", bar";
        // Missing since the offer: the bar offered it, so the box says what became of it.
        QTest::addRow("tool gone%s", from) << int(Tool::Vanished) << fromReleaseNotes << error << notFound;
        QTest::addRow("tool present%s", from) << int(Tool::Working) << fromReleaseNotes
                                              << QStringList{QStringLiteral("Update")} << QString();
        QTest::addRow("a directory%s", from) << int(Tool::Directory) << fromReleaseNotes << error << cannotStart;
    }
    QTest::newRow("not executable") << int(Tool::NotExecutable) << false << error << cannotStart;
    // Only the start itself can tell: the notice is shown first, then the error.
    QTest::newRow("not a program") << int(Tool::NotAProgram) << false
                                   << QStringList{QStringLiteral("Update"), QStringLiteral("Update Error")}
                                   << cannotStart;
}

void TestUpdateFlow::handOver()
{
    QFETCH(int, tool);
    QFETCH(bool, fromReleaseNotes);
    QFETCH(QStringList, boxes);
    QFETCH(QString, errorText);

    server->setResponse(manifestPath,
                        {200, manifest("1.3", server->url(QString::fromLatin1(notesPath))), "application/json", {}});
    LogCapture log;
    UpdateWindow w;
    QVERIFY(w.installTool(UpdateWindow::Tool(tool)));
    const auto askingToUpdate = [&w, tool] {
        if (UpdateWindow::Tool(tool) == UpdateWindow::Tool::Vanished)
            QFile::remove(w.toolPath());
    };
    QSignalSpy available(w.checker, &UpdateChecker::updateAvailable);
    QSignalSpy quitting(QCoreApplication::instance(), &QCoreApplication::aboutToQuit);
    w.checkFromMenu();
    QVERIFY(available.wait());

    bool dialogOpenAtRequest = false;
    if (fromReleaseNotes) {
        whenReleaseNotesOpen(this, [&](ReleaseNotesDialog *dialog) {
            connect(dialog, &ReleaseNotesDialog::updateRequested, this,
                    [&, dialog] { dialogOpenAtRequest = dialog->isVisible(); });
            askingToUpdate();
            dialogButton(dialog, QStringLiteral("Update Now"))->click();
        });
        QTest::mouseClick(w.barButton(QStringLiteral("See Details")), Qt::LeftButton);
        QVERIFY(dialogOpenAtRequest);
        // The dialog closes whatever the outcome.
        QTRY_VERIFY(w.window->findChildren<ReleaseNotesDialog *>().isEmpty());
    } else {
        askingToUpdate();
        QTest::mouseClick(w.barButton(QStringLiteral("Update")), Qt::LeftButton);
    }

    QVERIFY(log.texts(QtDebugMsg).contains("Launching maintenance tool: \"" + w.toolPath() + '"'));
    QStringList titles;
    for (const MessageBoxCatcher::Box &box : w.catcher.boxes())
        if (box.title.startsWith(QLatin1String("Update")))
            titles << box.title;
    QCOMPARE(titles, boxes);
    if (!errorText.isEmpty()) {
        const QList<MessageBoxCatcher::Box> errors = w.boxes(QStringLiteral("Update Error"));
        QCOMPARE(errors.first().icon, QMessageBox::Warning);
        QCOMPARE(errors.first().text, errorText);
        // The application stays: no exit sequence, the bar as it was.
        QVERIFY(!log.texts(QtDebugMsg).contains(QStringLiteral("Stopping discovery agent")));
        QVERIFY(w.bar()->isVisible());
        QCOMPARE(w.window->height(), 351);
        QCOMPARE(quitting.size(), 0);
        return;
    }

    const QList<MessageBoxCatcher::Box> notices = w.boxes(QStringLiteral("Update"));
    QCOMPARE(notices.size(), 1);
    QCOMPARE(notices.first().icon, QMessageBox::Information);
    QCOMPARE(notices.first().text, QStringLiteral("The maintenance tool will now update Calyra.\n"
                                                  "The application will now save config and close."));
    QVERIFY(w.boxes(QStringLiteral("Update Error")).isEmpty());
    // The tool got exactly one argument.
    QTRY_COMPARE(w.toolArguments(), QByteArray("1\n--updater\n"));
    // The exit sequence ran and ends the event loop with 0; the settings were saved on the way.
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Stopping discovery agent")));
    QCOMPARE(quitting.size(), 0);
    QCOMPARE(runEventLoop(), 0);
    QCOMPARE(quitting.size(), 1);
    QVERIFY(log.texts(QtDebugMsg).contains(QStringLiteral("Force quitting application")));
    QVERIFY(QFile::exists(w.dir.filePath(QStringLiteral("init.json"))));
}

QTEST_MAIN(TestUpdateFlow)
#include "tst_updateflow.moc"
