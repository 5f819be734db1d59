#include "app/appversion.h"
#include "app/calyra.h"
#include "app/desktopsession.h"
#include "app/identity.h"
#include "app/startup.h"
#include "app/startuptimeline.h"
#include "update/childfetch.h"
#include "widgets/deferredicon.h"

#include <QApplication>
#include <QIcon>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // A copy of the application started to download the update manifest, and nothing else.
    if (ChildFetch::isChild(argc, argv))
        return ChildFetch::runChild(argc, argv);
    StartupTimeline::mark("main");

    // Set before the application exists, so the font database's complaints stay quiet; the
    // user's own rules are kept, so one category can be turned on for a report.
    qputenv("QT_LOGGING_RULES", loggingRules(qgetenv("QT_LOGGING_RULES")));

    QApplication app(argc, argv);
    StartupTimeline::mark("application-object");
    // Fixed rather than taken from argv[0], so the configuration folder of an installed copy
    // (~/.config/calyra) does not move when it is started through a link of another name.
    QCoreApplication::setApplicationName(QStringLiteral("calyra"));
    // The id of the installed desktop entry: lets Wayland shells match the window to it.
    QGuiApplication::setDesktopFileName(QString::fromLatin1(Identity::applicationId));

    // One Calyra per session: a later launch brings the running one forward and ends here,
    // before any window, settings file or Bluetooth.
    // Watched first, so that a signal never finds the session claimed but unwatched.
    auto session = std::make_shared<DesktopSession>(QString::fromLatin1(Identity::applicationId));
    session->watchForTheEnd();
    switch (session->claim()) {
    case DesktopSession::Claim::Claimed:
        break;
    case DesktopSession::Claim::HandedOver:
        return 0;
    case DesktopSession::Claim::Unanswered:
        return 1;
    }

    // The installed icon by name, the built-in one when running from a build tree.
    QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(Identity::iconName), deferredIcon(QStringLiteral(":/icons/icon.ico"))));
    StartupTimeline::mark("window-icon");

    QTranslator translator;
    QTranslator qtTranslator;
    installTranslator(app, translator, qtTranslator, QLocale::system().uiLanguages());
    StartupTimeline::mark("translator");

    PlatformServices services;
    // The update check downloads through a short-lived copy of this program: the network and
    // TLS stack it loads then ends with the copy instead of staying in a tray application all day.
    services.updateFetchProgram = QCoreApplication::applicationFilePath();
    services.session = session;
    Calyra window(std::move(services));
    StartupTimeline::mark("window-built");
    presentMainWindow(window);
    StartupTimeline::mark("shown");

    return app.exec();
}
