// The honest floor for the main window: the application's own Designer form (its widget
// classes replaced by the Qt classes they extend, see formonly.cmake), built and shown as
// the application shows it, with none of the application's own work: no bus, no Bluetooth,
// no tray, no translator, no settings, no icons the form does not name itself.

#include "app/identity.h"
#include "app/startup.h"
#include "ui_calyraform.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    qputenv("QT_LOGGING_RULES", "qt.qpa.fonts=false");
    QApplication app(argc, argv);
    QMainWindow window;
    Ui::Calyra form;
    form.setupUi(&window);
    window.setFixedSize(window.minimumWidth(), window.minimumHeight());
    window.setWindowTitle(QStringLiteral("Calyra v") + QString::number(Identity::version, 'f', 1));
    window.setWindowFlags(mainWindowFlags);
    window.show();
    return app.exec();
}
