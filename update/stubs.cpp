// Placeholder bodies: the update classes are written in their own change.
#include "update/releasenotesdialog.h"
#include "update/updatechecker.h"
#include "update/updatenotificationbar.h"

UpdateChecker::UpdateChecker(QObject *parent) : QObject(parent) {}
UpdateChecker::~UpdateChecker() = default;
// Only records the version: no request starts here, so none of the checker's signals follows a
// call.
void UpdateChecker::checkForUpdates(const QString &version) { currentVersion = version; }
void UpdateChecker::onVersionCheckFinished() {}

// Starts hidden; showUpdate is what makes the bar appear.
UpdateNotificationBar::UpdateNotificationBar(QWidget *parent) : QWidget(parent) { hide(); }
UpdateNotificationBar::~UpdateNotificationBar() = default;
// The version is not shown; only the URL is kept for the details signal before the bar is shown.
void UpdateNotificationBar::showUpdate(const QString &, const QString &url) { releaseNotesUrl = url; show(); }

// Version and URL are ignored, so no notes are fetched.
ReleaseNotesDialog::ReleaseNotesDialog(const QString &, const QString &, QWidget *parent) : QDialog(parent) {}
ReleaseNotesDialog::~ReleaseNotesDialog() = default;
void ReleaseNotesDialog::onReleaseNotesDownloaded() {}
