#include "sink/linux/logindsleepmonitor.h"

#include "sink/sinklog.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusServiceWatcher>
#include <QDebug>

namespace {
const QString LogindService = QStringLiteral("org.freedesktop.login1");
const QString LogindPath = QStringLiteral("/org/freedesktop/login1");
const QString ManagerInterface = QStringLiteral("org.freedesktop.login1.Manager");
// logind answers at once; a bus that does not is treated like a missing logind.
constexpr int InhibitTimeoutMs = 5000;
} // namespace

LogindSleepMonitor::LogindSleepMonitor(QObject *parent) : LogindSleepMonitor(QDBusConnection::systemBus(), parent)
{
}

LogindSleepMonitor::LogindSleepMonitor(const QDBusConnection &bus, QObject *parent)
    : SleepMonitor(parent), bus(bus)
{
    // A match rule for a name with no owner yet still applies once logind starts.
    if (!bus.isConnected()
        || !this->bus.connect(LogindService, LogindPath, ManagerInterface, QStringLiteral("PrepareForSleep"), this,
                              SLOT(onPrepareForSleep(bool)))) {
        qCDebug(lcSink) << "Not following sleep: no system bus";
        unavailable = true;
        return;
    }
    // A logind that restarts keeps no hold of its predecessor's, nor sends the resume it owed.
    auto *owner = new QDBusServiceWatcher(LogindService, this->bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &LogindSleepMonitor::onOwnerChanged);
}

void LogindSleepMonitor::setHeld(bool held)
{
    wanted = held;
    if (held)
        takeInhibitor();
    else
        release();
}

void LogindSleepMonitor::onPrepareForSleep(bool start)
{
    asleep = start;
    if (start) {
        // Sleep waits for this descriptor: close it once what matters is noted.
        Q_EMIT aboutToSleep();
        release();
    } else {
        Q_EMIT resumed();
        if (wanted)
            takeInhibitor();
    }
}

void LogindSleepMonitor::takeInhibitor()
{
    if (unavailable || absent || pending || asleep || inhibitor.isValid())
        return;
    QDBusMessage inhibit = QDBusMessage::createMethodCall(LogindService, LogindPath, ManagerInterface,
                                                          QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep") << QStringLiteral("Calyra")
            << QStringLiteral("Noting the connected phone to reconnect it after resume") << QStringLiteral("delay");
    pending = true;
    auto *watcher = new QDBusPendingCallWatcher(bus.asyncCall(inhibit, InhibitTimeoutMs), this);
    const quint64 askedOf = generation;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, askedOf] {
        watcher->deleteLater();
        pending = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *watcher;
        if (askedOf != generation) {
            // Asked of a logind that has ended since: its answer holds nothing off.
            if (wanted)
                takeInhibitor();
            return;
        }
        if (reply.isError()) {
            // Asked again when logind's name gets an owner, or at the next setHeld(true).
            qCDebug(lcSink) << "Not holding sleep off:" << reply.error().name() << reply.error().message();
            absent = reply.error().type() == QDBusError::ServiceUnknown
                || reply.error().name() == QLatin1String("org.freedesktop.DBus.Error.NameHasNoOwner");
            return;
        }
        inhibitor = reply.value();
        // Let go of at once when no longer wanted, or when sleep began while asking.
        if (!wanted || asleep)
            release();
    });
}

void LogindSleepMonitor::onOwnerChanged(const QString &, const QString &oldOwner, const QString &newOwner)
{
    ++generation;
    if (!oldOwner.isEmpty()) {
        release();
        if (asleep) {
            // The resume will never come from the logind that ended; this process runs.
            asleep = false;
            Q_EMIT resumed();
        }
    }
    if (!newOwner.isEmpty()) {
        absent = false;
        if (wanted)
            takeInhibitor();
    }
}

void LogindSleepMonitor::release()
{
    // The copy QtDBus made is the only one; dropping it closes the descriptor.
    inhibitor = QDBusUnixFileDescriptor();
}
