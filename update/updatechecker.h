#pragma once

#include "update/downloadlimits.h"

#include <QObject>
#include <QString>

class QNetworkAccessManager;
struct FetchResult;

// Asks the update server whether a newer release exists; reports through exactly one signal per check.
class UpdateChecker final : public QObject
{
    Q_OBJECT

public:
    // manifestUrl: where the version manifest is fetched. fetchProgram: a program that downloads
    // it out of this process (see ChildFetch); empty: downloaded in the process.
    explicit UpdateChecker(const QString &manifestUrl, QObject *parent = nullptr,
                           DownloadLimits limits = DownloadLimits::manifest(), const QString &fetchProgram = {});
    ~UpdateChecker() override;

    void checkForUpdates(const QString &currentVersion);

Q_SIGNALS:
    void updateAvailable(QString newVersion, QString releaseNotesUrl);
    void noUpdateAvailable();
    void checkFailed(QString error);

private Q_SLOTS:
    void onVersionCheckFinished();

private:
    void finishCheck(const FetchResult &result);

    // Made by a check, let go when no check is in flight.
    QNetworkAccessManager *networkManager = nullptr;
    QString currentVersion;
    QString manifestUrl;
    DownloadLimits limits;
    QString fetchProgram;
    int checksInFlight = 0;

    Q_DISABLE_COPY_MOVE(UpdateChecker)
};
