#include "app/calyra.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    Calyra window;
    window.show();
    return app.exec();
}
