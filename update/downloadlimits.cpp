#include "update/downloadlimits.h"

#include <QNetworkReply>
#include <QTimer>
#include <QVariant>

using namespace std::chrono_literals;

namespace {
// A manifest is a few dozen bytes and release notes a few pages; far above both.
constexpr qint64 manifestBytes = 64 * 1024;
constexpr qint64 releaseNotesBytes = 1024 * 1024;
constexpr std::chrono::milliseconds transferTimeout = 30s;

const char failureProperty[] = "calyraDownloadFailure";

void stop(QNetworkReply *reply, const QString &reason)
{
    if (!reply->isRunning())
        return;
    reply->setProperty(failureProperty, reason);
    reply->abort();
}
} // namespace

DownloadLimits DownloadLimits::manifest()
{
    return {manifestBytes, transferTimeout};
}

DownloadLimits DownloadLimits::releaseNotes()
{
    return {releaseNotesBytes, transferTimeout};
}

QString DownloadLimits::tooLargeError() const
{
    return QStringLiteral("Download larger than %1 bytes").arg(maximumBytes);
}

QString DownloadLimits::timedOutError() const
{
    return QStringLiteral("Download took longer than %1 ms").arg(timeout.count());
}

void DownloadGuard::watch(QNetworkReply *reply, const DownloadLimits &limits)
{
    const qint64 maximum = limits.maximumBytes;
    const QString tooLarge = limits.tooLargeError();
    // The announced size stops it before the body arrives; the buffered size also counts what
    // decompression made of it. Progress reports come throttled, so each of the three is watched.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maximum, tooLarge](qint64 received, qint64 total) {
        if (received > maximum || total > maximum || reply->bytesAvailable() > maximum)
            stop(reply, tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maximum, tooLarge] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maximum)
            stop(reply, tooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maximum, tooLarge] {
        if (reply->bytesAvailable() > maximum)
            stop(reply, tooLarge);
    });

    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    const QString timedOut = limits.timedOutError();
    QObject::connect(timer, &QTimer::timeout, reply, [reply, timedOut] { stop(reply, timedOut); });
    timer->start(limits.timeout);
}

QString DownloadGuard::errorString(const QNetworkReply *reply)
{
    const QString reason = reply->property(failureProperty).toString();
    return reason.isEmpty() ? reply->errorString() : reason;
}
