// Placeholder bodies: the window is written with the application shell.
#include "app/calyra.h"
#include "ui_calyra.h"

Calyra::Calyra(QWidget *parent) : Calyra(PlatformServices::defaults(), parent) {}

Calyra::Calyra(PlatformServices services, QWidget *parent)
    : QMainWindow(parent), services(std::move(services)), ui(new Ui::Calyra)
{
    ui->setupUi(this);
}

Calyra::~Calyra() { delete ui; }

bool Calyra::startsHidden() const { return startMinimized; }
void Calyra::showVersionBox() {}
