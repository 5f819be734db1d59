#include "app/appversion.h"
#include "app/calyra.h"
#include "app/startup.h"

#include <QApplication>
#include <QLocale>
#include <QTranslator>

int main(int argc, char *argv[])
{
    // Set before the application exists, so the font database's complaints stay quiet.
    qputenv("QT_LOGGING_RULES", "qt.qpa.fonts=false");

    QApplication app(argc, argv);

    QTranslator translator;
    installTranslator(app, translator, QLocale::system().uiLanguages());

    Calyra window;
    presentMainWindow(window);

    return app.exec();
}
