// The baseline: the smallest program that shows a window like the application's, a bare
// QMainWindow of the same size with the same window flags.

#include "app/startup.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    qputenv("QT_LOGGING_RULES", "qt.qpa.fonts=false");
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(444, 316);
    window.setWindowFlags(mainWindowFlags);
    window.show();
    return app.exec();
}
