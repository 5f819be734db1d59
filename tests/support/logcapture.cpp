/*
 * Sends Qt's log messages to one process-wide list, guarded by a mutex, while a LogCapture lives.
 * The handler appends and never forwards, and the accessors copy the list under the lock. All
 * instances share the list, so constructing one clears what another captured.
 */
#include "support/logcapture.h"

#include <QMutex>

namespace {
QMutex mutex;
QList<LogCapture::Line> captured;

void handler(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    QMutexLocker lock(&mutex);
    captured.append({type, text});
}
} // namespace

LogCapture::LogCapture()
{
    QMutexLocker lock(&mutex);
    captured.clear();
    // The previous handler is kept only so the destructor can reinstall it.
    m_previous = qInstallMessageHandler(handler);
}

LogCapture::~LogCapture()
{
    // The captured lines are not cleared here; they stay until the next LogCapture is built or
    // clear() is called.
    qInstallMessageHandler(m_previous);
}

QList<LogCapture::Line> LogCapture::lines() const
{
    QMutexLocker lock(&mutex);
    return captured;
}

QStringList LogCapture::texts(QtMsgType type) const
{
    QStringList result;
    // lines() returns a copy taken under the lock, so filtering runs without holding the mutex.
    for (const Line &line : lines())
        if (line.type == type)
            result << line.text;
    return result;
}

QStringList LogCapture::texts() const
{
    QStringList result;
    for (const Line &line : lines())
        result << line.text;
    return result;
}

void LogCapture::clear()
{
    QMutexLocker lock(&mutex);
    captured.clear();
}
