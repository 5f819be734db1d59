// What every desktop shares: a request that comes before anyone listens is held, not lost.
// The backends (linux/, null/) find the session and its end; they raise through here.
#include "app/desktopsession.h"

#include <QMetaMethod>
#include <QMetaObject>

void DesktopSession::requestRaise()
{
    if (isSignalConnected(QMetaMethod::fromSignal(&DesktopSession::raiseRequested)))
        Q_EMIT raiseRequested();
    else
        raisePending = true;
}

void DesktopSession::requestEnd()
{
    if (released || endAsked)
        return;
    endAsked = true;
    if (isSignalConnected(QMetaMethod::fromSignal(&DesktopSession::endRequested)))
        Q_EMIT endRequested();
    else
        endPending = true;
}

void DesktopSession::connectNotify(const QMetaMethod &signal)
{
    if (signal == QMetaMethod::fromSignal(&DesktopSession::raiseRequested) && raisePending) {
        raisePending = false;
        QMetaObject::invokeMethod(this, [this] { Q_EMIT raiseRequested(); }, Qt::QueuedConnection);
    } else if (signal == QMetaMethod::fromSignal(&DesktopSession::endRequested) && endPending) {
        endPending = false;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!released)
                    Q_EMIT endRequested();
            },
            Qt::QueuedConnection);
    }
}
