// The window's side of updating: what each check outcome shows, the bar and release notes,
// and the hand-over to the installer's maintenance tool where one stands beside the executable
// (elsewhere the package manager, or the user, installs the new version).
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/appversion.h"
#include "app/desktopintegration.h"
#include "update/releasenotesdialog.h"
#include "update/updatechecker.h"
#include "update/updatenotificationbar.h"
#include "widgets/noticebar.h"

#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QProcess>

namespace {
// How this copy takes a newer version, asked at each offer: a reinstall may bring or take the tool.
UpdateRoute updateRoute(const DesktopIntegration &desktop)
{
    if (QFileInfo::exists(desktop.maintenanceToolPath()))
        return UpdateRoute::MaintenanceTool;
    return desktop.isInstalledCopy() ? UpdateRoute::PackageManager : UpdateRoute::ByHand;
}
} // namespace

UpdateNotificationBar *Calyra::updateBar()
{
    // Made at the first offer: hidden until then, it would only cost the start its widgets
    // and style sheets.
    if (!updateNotificationBar) {
        updateNotificationBar = new UpdateNotificationBar(colorScheme, this);
        ui->updateBarLayout->addWidget(updateNotificationBar);
        connect(updateNotificationBar, &UpdateNotificationBar::seeDetailsClicked, this, &Calyra::showReleaseNotes);
        connect(updateNotificationBar, &UpdateNotificationBar::updateClicked, this, &Calyra::launchMaintenanceTool);
        connect(updateNotificationBar, &UpdateNotificationBar::closeClicked, updateNotificationBar, &QWidget::hide);
        connect(updateNotificationBar, &UpdateNotificationBar::closeClicked, this, &Calyra::onUpdateBarClosed);
    }
    return updateNotificationBar;
}

void Calyra::onUpdateAvailable(const QString &newVersion, const QString &releaseNotesUrl)
{
    qCDebug(lcApp) << "Update available:" << newVersion;
    latestVersion = newVersion;
    latestReleaseNotesUrl = releaseNotesUrl;
    updateBar()->showUpdate(newVersion, releaseNotesUrl, updateRoute(*services.desktop));
    updateBarWanted = true;
    fitBottomStrip();
}

void Calyra::showReleaseNotes(const QString &releaseNotesUrl)
{
    QPointer<ReleaseNotesDialog> dialog = new ReleaseNotesDialog(latestVersion, releaseNotesUrl, this);
    dialog->setUpdateRoute(updateRoute(*services.desktop));
    connect(dialog, &ReleaseNotesDialog::updateRequested, this, &Calyra::launchMaintenanceTool);
    dialog->exec();
    // The window may be gone by now (the hand-over ends the application), and the dialog with it.
    if (dialog)
        dialog->deleteLater();
}

void Calyra::launchMaintenanceTool()
{
    const QString toolPath = services.desktop->maintenanceToolPath();
    qCDebug(lcApp) << "Launching maintenance tool:" << toolPath;

    const QFileInfo tool(toolPath);
    if (!tool.exists()) {
        QMessageBox::warning(this, tr("Update Error"), tr("Maintenance tool not found. Please reinstall the application."));
        return;
    }
    // Closing after a start that failed would leave the user with nothing updated and no word why.
    const auto cannotStart = [this] {
        QMessageBox::warning(this, tr("Update Error"),
                             tr("Maintenance tool could not be started. Please reinstall the application."));
    };
    if (!tool.isFile() || !tool.isExecutable()) {
        cannotStart();
        return;
    }

    QMessageBox::information(this, tr("Update"),
                             tr("The maintenance tool will now update Calyra.\n"
                                "The application will now save config and close."));
    // The tool does the rest on its own; the application only steps out of its way.
    if (!QProcess::startDetached(toolPath, {QStringLiteral("--updater")}, QString())) {
        cannotStart();
        return;
    }
    exitApp();
}

void Calyra::startManualUpdateCheck()
{
    updateChecker->checkForUpdates(versionText());
    manualUpdateCheck = true;
}

void Calyra::onUpdateCheckFailed(const QString &error)
{
    // A user who is offline is not bothered, not even after a check from the menu.
    qCDebug(lcApp) << "Update check failed:" << error;
}

void Calyra::onNoUpdateAvailable()
{
    if (manualUpdateCheck)
        QMessageBox::information(this, tr("Updater"), tr("No update available!"));
}

void Calyra::onUpdateBarClosed()
{
    updateBarWanted = false;
    fitBottomStrip();
}

void Calyra::fitBottomStrip()
{
    // What stands between the user and a phone matters more than a new version; the bar comes
    // back once the notice goes.
    const bool notice = noticeBar && !noticeBar->isHidden();
    if (updateNotificationBar)
        updateNotificationBar->setVisible(updateBarWanted && !notice);
    setFixedHeight(notice || updateBarWanted ? heightWithBar : heightWithoutBar);
    showPhonePlayer();
}
