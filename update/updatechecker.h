#pragma once

#include "update/downloadlimits.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;

// Asks the update server whether a newer release exists; reports through exactly one signal per check.
class UpdateChecker final : public QObject
{
    Q_OBJECT

public:
    // manifestUrl: where the version manifest is fetched.
    explicit UpdateChecker(const QString &manifestUrl, QObject *parent = nullptr,
                           DownloadLimits limits = DownloadLimits::manifest());
    ~UpdateChecker() override;

    void checkForUpdates(const QString &currentVersion);

Q_SIGNALS:
    void updateAvailable(QString newVersion, QString releaseNotesUrl);
    void noUpdateAvailable();
    void checkFailed(QString error);

private Q_SLOTS:
    void onVersionCheckFinished();

private:
    // Made by a check, let go when no check is in flight.
    QNetworkAccessManager *networkManager = nullptr;
    QString currentVersion;
    QString manifestUrl;
    DownloadLimits limits;
    int checksInFlight = 0;

    Q_DISABLE_COPY_MOVE(UpdateChecker)
};
