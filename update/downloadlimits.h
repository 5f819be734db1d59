#pragma once

#include <QString>
#include <QtGlobal>

#include <chrono>

class QNetworkReply;

// How much one download may bring and how long it may take. Both documents come from the
// network: without a bound, an endless body fills the memory and a silent server leaves the
// download pending for good.
struct DownloadLimits
{
    qint64 maximumBytes = 0;
    std::chrono::milliseconds timeout{0};

    static DownloadLimits manifest();
    static DownloadLimits releaseNotes();

    // Why a download past these limits failed, in English for the log.
    QString tooLargeError() const;
    QString timedOutError() const;
    // The same in the user's language, to show.
    QString shownTooLargeError() const;
    QString shownTimedOutError() const;
};

namespace DownloadGuard {
// Aborts the reply as soon as its body passes the size (as announced or as received) or the
// whole transfer runs past the time.
void watch(QNetworkReply *reply, const DownloadLimits &limits);
// Why a finished reply failed: the guard's reason when it stopped the reply, else the network layer's.
QString errorString(const QNetworkReply *reply);
// The same in the user's language, to show (the network layer's text is Qt's, translated by Qt).
QString shownErrorString(const QNetworkReply *reply);
} // namespace DownloadGuard
