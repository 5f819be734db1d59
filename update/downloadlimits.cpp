#include "update/downloadlimits.h"

#include <QCoreApplication>
#include <QNetworkReply>
#include <QTimer>
#include <QVariant>

#include <limits>

using namespace std::chrono_literals;

namespace {
// A manifest is a few dozen bytes and release notes a few pages; far above both.
constexpr qint64 manifestBytes = 64 * 1024;
constexpr qint64 releaseNotesBytes = 1024 * 1024;
constexpr std::chrono::milliseconds transferTimeout = 30s;

// Each reason is logged in English and shown in the user's language, where the count picks the
// language's plural form and is written with the locale's digit grouping.
const char limitsContext[] = "DownloadLimits";
//: %Ln is the largest size a download may have, in bytes (65536 or more).
const char tooLargeText[] = QT_TRANSLATE_N_NOOP("DownloadLimits", "Download larger than %Ln bytes");
//: %Ln is the longest time a download may take, in milliseconds ("ms"; 30000 by default).
const char timedOutText[] = QT_TRANSLATE_N_NOOP("DownloadLimits", "Download took longer than %Ln ms");

const char failureProperty[] = "calyraDownloadFailure";
const char shownFailureProperty[] = "calyraShownDownloadFailure";

// The log's line keeps its plain number, as every other log line does.
QString logged(const char *text, qint64 count)
{
    return QString::fromLatin1(text).replace(QLatin1String("%Ln"), QString::number(count));
}

QString shown(const char *text, qint64 count)
{
    // The limits are far below what an int holds.
    return QCoreApplication::translate(limitsContext, text, nullptr, int(qMin<qint64>(count, std::numeric_limits<int>::max())));
}

void stop(QNetworkReply *reply, const QString &reason, const QString &shownReason)
{
    if (!reply->isRunning())
        return;
    reply->setProperty(failureProperty, reason);
    reply->setProperty(shownFailureProperty, shownReason);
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
    return logged(tooLargeText, maximumBytes);
}

QString DownloadLimits::timedOutError() const
{
    return logged(timedOutText, timeout.count());
}

QString DownloadLimits::shownTooLargeError() const
{
    return shown(tooLargeText, maximumBytes);
}

QString DownloadLimits::shownTimedOutError() const
{
    return shown(timedOutText, timeout.count());
}

void DownloadGuard::watch(QNetworkReply *reply, const DownloadLimits &limits)
{
    const qint64 maximum = limits.maximumBytes;
    const QString tooLarge = limits.tooLargeError();
    const QString shownTooLarge = limits.shownTooLargeError();
    // The announced size stops it before the body arrives; the buffered size also counts what
    // decompression made of it. Progress reports come throttled, so each of the three is watched.
    QObject::connect(reply, &QNetworkReply::downloadProgress, reply, [reply, maximum, tooLarge, shownTooLarge](qint64 received, qint64 total) {
        if (received > maximum || total > maximum || reply->bytesAvailable() > maximum)
            stop(reply, tooLarge, shownTooLarge);
    });
    QObject::connect(reply, &QNetworkReply::metaDataChanged, reply, [reply, maximum, tooLarge, shownTooLarge] {
        if (reply->header(QNetworkRequest::ContentLengthHeader).toLongLong() > maximum)
            stop(reply, tooLarge, shownTooLarge);
    });
    QObject::connect(reply, &QNetworkReply::readyRead, reply, [reply, maximum, tooLarge, shownTooLarge] {
        if (reply->bytesAvailable() > maximum)
            stop(reply, tooLarge, shownTooLarge);
    });

    auto *timer = new QTimer(reply);
    timer->setSingleShot(true);
    const QString timedOut = limits.timedOutError();
    const QString shownTimedOut = limits.shownTimedOutError();
    QObject::connect(timer, &QTimer::timeout, reply,
                     [reply, timedOut, shownTimedOut] { stop(reply, timedOut, shownTimedOut); });
    timer->start(limits.timeout);
}

QString DownloadGuard::errorString(const QNetworkReply *reply)
{
    const QString reason = reply->property(failureProperty).toString();
    return reason.isEmpty() ? reply->errorString() : reason;
}

QString DownloadGuard::shownErrorString(const QNetworkReply *reply)
{
    const QString reason = reply->property(shownFailureProperty).toString();
    return reason.isEmpty() ? reply->errorString() : reason;
}
