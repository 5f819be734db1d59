#include "update/updatechecker.h"

#include "update/childfetch.h"
#include "update/updatelog.h"

#include <QDebug>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QUrl>
#include <QVersionNumber>

namespace {
// The version goes on screen: only dotted numbers, each small enough to compare as an
// integer, and short enough for the bar. Anything else (suffixes, markup, line breaks,
// direction marks) makes the manifest invalid.
bool isVersionText(const QString &text)
{
    // Real versions are a handful of characters; the bar has room for two lines.
    constexpr qsizetype maximumLength = 12;
    static const QRegularExpression dottedNumbers(
        QRegularExpression::anchoredPattern(QStringLiteral("[0-9]{1,9}(\\.[0-9]{1,9})*")));
    return text.size() <= maximumLength && dottedNumbers.match(text).hasMatch();
}
} // namespace

UpdateChecker::UpdateChecker(const QString &manifestUrl, QObject *parent, DownloadLimits limits,
                             const QString &fetchProgram)
    : QObject(parent), manifestUrl(manifestUrl), limits(limits), fetchProgram(fetchProgram)
{
}

UpdateChecker::~UpdateChecker()
{
    if (networkManager)
        networkManager->deleteLater();
    networkManager = nullptr;
}

void UpdateChecker::checkForUpdates(const QString &currentVersion)
{
    this->currentVersion = currentVersion;
    qCDebug(lcUpdate) << "Checking for updates. Current version:" << currentVersion;

    const QString userAgent = QStringLiteral("Calyra/") + currentVersion;
    if (!fetchProgram.isEmpty()) {
        ChildFetch *fetch = ChildFetch::start(fetchProgram, manifestUrl, userAgent, limits, this);
        connect(fetch, &ChildFetch::finished, this, &UpdateChecker::finishCheck);
        return;
    }

    // Made when a check starts, not with the checker: the first check runs seconds after
    // start-up, and the network stack's set-up is no part of the first frame.
    if (!networkManager)
        networkManager = new QNetworkAccessManager(this);
    ++checksInFlight;
    QNetworkReply *reply = networkManager->get(documentRequest(manifestUrl, userAgent));
    DownloadGuard::watch(reply, limits);
    connect(reply, &QNetworkReply::finished, this, &UpdateChecker::onVersionCheckFinished);
}

void UpdateChecker::onVersionCheckFinished()
{
    auto *reply = qobject_cast<QNetworkReply *>(sender());
    if (!reply)
        return;
    // Checks are minutes or days apart: between them the network stack is let go, with its
    // thread and its kept-alive connection, whose expiry would wake the idle application.
    if (--checksInFlight == 0) {
        networkManager->deleteLater();
        networkManager = nullptr;
    }

    const FetchResult result = FetchResult::of(reply);
    reply->deleteLater();
    finishCheck(result);
}

void UpdateChecker::finishCheck(const FetchResult &result)
{
    if (result.failed) {
        qCWarning(lcUpdate) << "Update check failed:" << result.error;
        Q_EMIT checkFailed(result.error);
        return;
    }

    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(result.body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        qCWarning(lcUpdate) << "Invalid JSON response from update server";
        Q_EMIT checkFailed(QStringLiteral("Invalid response from server"));
        return;
    }

    const QJsonObject manifest = document.object();
    const QString remoteVersion = manifest.value(QLatin1String("version")).toString();
    const QString releaseNotesUrl = manifest.value(QLatin1String("releaseNotesUrl")).toString();
    if (!isVersionText(remoteVersion)) {
        qCWarning(lcUpdate) << "No version found in response";
        Q_EMIT checkFailed(QStringLiteral("Invalid version data"));
        return;
    }

    qCDebug(lcUpdate) << "Remote version:" << remoteVersion;

    // Integers, not text, are compared: 1.10 is newer than 1.9.
    if (QVersionNumber::compare(QVersionNumber::fromString(remoteVersion),
                                QVersionNumber::fromString(currentVersion))
        > 0) {
        qCDebug(lcUpdate) << "Update available:" << remoteVersion;
        Q_EMIT updateAvailable(remoteVersion, releaseNotesUrl);
    } else {
        qCDebug(lcUpdate) << "No update available";
        Q_EMIT noUpdateAvailable();
    }
}
