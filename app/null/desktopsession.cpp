// A desktop the build knows nothing of: no way to find another Calyra of the same session, and
// no word of the session's end. Every launch runs on its own, and only the user ends it: through
// the window, or through the application's quit, which the window then runs as its own exit.
#include "app/desktopsession.h"

#include <QCoreApplication>
#include <QMetaMethod>

DesktopSession::DesktopSession(const QString &applicationId, QObject *parent)
    : QObject(parent)
{
    Q_UNUSED(applicationId);
}

DesktopSession::~DesktopSession()
{
    release();
}

QString DesktopSession::socketPath() const
{
    // Nothing listens for later launches.
    return {};
}

DesktopSession::Claim DesktopSession::claim()
{
    return Claim::Claimed;
}

void DesktopSession::release()
{
    released = true;
}

void DesktopSession::watchForTheEnd()
{
    connect(qApp, &QCoreApplication::aboutToQuit, this, &DesktopSession::requestEnd);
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
    if (signal == QMetaMethod::fromSignal(&DesktopSession::endRequested) && endPending) {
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
