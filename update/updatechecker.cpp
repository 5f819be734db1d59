#include "update/updatechecker.h"

#include "app/identity.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QUrl>
#include <QVersionNumber>

namespace {
// The build fixes the server; staging servers and tests point elsewhere through the environment.
QString configuredManifestUrl()
{
    const QString fromEnvironment = qEnvironmentVariable("CALYRA_UPDATE_MANIFEST_URL");
    return fromEnvironment.isEmpty() ? QString::fromLatin1(Identity::updateManifestUrl) : fromEnvironment;
}
} // namespace

UpdateChecker::UpdateChecker(QObject *parent)
    : QObject(parent), networkManager(new QNetworkAccessManager(this)), manifestUrl(configuredManifestUrl())
{
}

UpdateChecker::~UpdateChecker()
{
    networkManager->deleteLater();
    networkManager = nullptr;
}

void UpdateChecker::checkForUpdates(const QString &currentVersion)
{
    this->currentVersion = currentVersion;
    qDebug() << "Checking for updates. Current version:" << currentVersion;

    QNetworkRequest request(QUrl(manifestUrl, QUrl::TolerantMode));
    request.setHeader(QNetworkRequest::UserAgentHeader, QString(QStringLiteral("Calyra/") + currentVersion));
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);

    QNetworkReply *reply = networkManager->get(request);
    connect(reply, &QNetworkReply::finished, this, &UpdateChecker::onVersionCheckFinished);
}

void UpdateChecker::onVersionCheckFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;

    if (reply->error() != QNetworkReply::NoError) {
        const QString error = reply->errorString();
        reply->deleteLater();
        qWarning() << "Update check failed:" << error;
        Q_EMIT checkFailed(error);
        return;
    }

    const QByteArray body = reply->readAll();
    reply->deleteLater();

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qWarning() << "Invalid JSON response from update server";
        Q_EMIT checkFailed(QStringLiteral("Invalid response from server"));
        return;
    }

    const QJsonObject manifest = document.object();
    const QString remoteVersion = manifest.value(QLatin1String("version")).toString();
    const QString releaseNotesUrl = manifest.value(QLatin1String("releaseNotesUrl")).toString();
    if (remoteVersion.isEmpty()) {
        qWarning() << "No version found in response";
        Q_EMIT checkFailed(QStringLiteral("Invalid version data"));
        return;
    }

    qDebug() << "Remote version:" << remoteVersion;

    // Integers, not text, are compared: 1.10 is newer than 1.9, and a suffix such as -beta is not read.
    if (QVersionNumber::compare(QVersionNumber::fromString(remoteVersion),
                                QVersionNumber::fromString(currentVersion))
        > 0) {
        qDebug() << "Update available:" << remoteVersion;
        Q_EMIT updateAvailable(remoteVersion, releaseNotesUrl);
    } else {
        qDebug() << "No update available";
        Q_EMIT noUpdateAvailable();
    }
}
