#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/desktopsession.h"
#include "app/pairingdialog.h"
#include "app/phoneconnection.h"
#include "app/startuptimeline.h"
#include "audio/audiosessionmanager.h"
#include "sink/bluetootha2dpsink.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDebug>
#include <QTimer>

Calyra::~Calyra()
{
    if (sink) {
        sink->stopDeviceDiscovery();
        sink->deleteLater();
        sink = nullptr;
        phoneConnection->forgetSink();
    }
    if (discoveryAgent) {
        discoveryAgent->stop();
        discoveryAgent->deleteLater();
        discoveryAgent = nullptr;
    }
    // With the engine gone this only tidies the tray menu, but it keeps the buttons' story consistent.
    if (connectionState() == ConnectionState::Connected)
        ui->disconnect->click();
    delete ui;
    ui = nullptr;
}

void Calyra::closeEvent(QCloseEvent *event)
{
    exitApp();
    event->accept();
}

void Calyra::showEvent(QShowEvent *event)
{
    StartupTimeline::mark("window-created");
    QMainWindow::showEvent(event);
    windowShown = true;
    updateTrayContext();
    StartupTimeline::mark("tray-menu");
}

void Calyra::hideEvent(QHideEvent *event)
{
    QMainWindow::hideEvent(event);
    windowShown = false;
    updateTrayContext();
}

void Calyra::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::WindowStateChange && isMinimized()) {
        saveInitData();
        // Without a notification area the minimised window stays on the task bar, the only way back.
        if (services.systemTrayAvailable()) {
            // Hiding inside the state change would fight the window manager; do it on the next turn.
            QTimer::singleShot(0, this, &QWidget::hide);
        }
    }
    QMainWindow::changeEvent(event);
}

void Calyra::showFromTray()
{
    showNormal();
    raise();
    activateWindow();
}

void Calyra::onTrayActivated(QSystemTrayIcon::ActivationReason reason)
{
    switch (reason) {
    case QSystemTrayIcon::Trigger:
    case QSystemTrayIcon::DoubleClick:
        showFromTray();
        break;
    case QSystemTrayIcon::MiddleClick:
        exitApp();
        break;
    case QSystemTrayIcon::Unknown:
    case QSystemTrayIcon::Context:
        break;
    }
}

void Calyra::exitApp()
{
    // What others see is let go first, then the settings are saved: a disk that fails can
    // hold up neither the phone nor the session's end.
    // The adapter gets its earlier settings back and the desktop its agent.
    if (pairingDialog)
        pairingDialog->end();

    if (audioSessionManager) {
        qCDebug(lcApp) << "Cleaning up AudioSessionManager";
        audioSessionManager->cleanup();
        audioSessionManager->deleteLater();
        audioSessionManager = nullptr;
    }

    // Exit is the user's choice: nothing is reconnected after it.
    phoneConnection->disconnect();
    // Never in a box on the way out (the session gives a few seconds): a failure is logged.
    writeInitData();
    // The phone and the settings are let go: a launch from now on (the update's restart) starts afresh.
    if (services.session)
        services.session->release();

    updateTrayContext();

    if (discoveryAgent) {
        qCDebug(lcApp) << "Stopping discovery agent";
        discoveryAgent->stop();
        discoveryAgent->deleteLater();
        discoveryAgent = nullptr;
    }

    if (sink) {
        qCDebug(lcApp) << "Stopping A2DP sink device discovery";
        sink->stopDeviceDiscovery();
        sink->deleteLater();
        sink = nullptr;
        phoneConnection->forgetSink();
    }

    trayIcon->setVisible(false);

    QCoreApplication::processEvents(QEventLoop::AllEvents);

    // The application object outlives the window, so the quit still happens if the window is
    // destroyed first (a close may end the event loop before this fires).
    QTimer::singleShot(services.delays.exit, QCoreApplication::instance(), [] {
        qCDebug(lcApp) << "Force quitting application";
        QCoreApplication::exit(0);
    });
}
