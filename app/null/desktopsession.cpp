// A desktop the build knows nothing of: no way to find another Calyra of the same session, and
// no word of the session's end. Every launch runs on its own, and only the user ends it: through
// the window, or through the application's quit, which the window then runs as its own exit.
#include "app/desktopsession.h"

#include <QCoreApplication>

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
