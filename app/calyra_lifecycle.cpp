// Placeholder bodies: the life cycle is written with the application shell.
#include "app/calyra.h"

#include <QCloseEvent>

void Calyra::closeEvent(QCloseEvent *event) { QMainWindow::closeEvent(event); }
void Calyra::showEvent(QShowEvent *event) { QMainWindow::showEvent(event); }
void Calyra::hideEvent(QHideEvent *event) { QMainWindow::hideEvent(event); }
void Calyra::changeEvent(QEvent *event) { QMainWindow::changeEvent(event); }
void Calyra::showFromTray() {}
void Calyra::exitApp() {}
void Calyra::onTrayActivated(QSystemTrayIcon::ActivationReason) {}
