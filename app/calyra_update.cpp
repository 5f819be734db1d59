// Placeholder bodies: the update flow is written in its own change.
#include "app/calyra.h"

void Calyra::onUpdateAvailable(const QString &, const QString &) {}
void Calyra::showReleaseNotes(const QString &) {}
void Calyra::launchMaintenanceTool() {}
void Calyra::startManualUpdateCheck() {}
void Calyra::onUpdateCheckFailed(const QString &) {}
void Calyra::onNoUpdateAvailable() {}
void Calyra::onUpdateBarClosed() {}
