#pragma once

#include "sink/sleepmonitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

// logind's view of sleep, on the system bus: PrepareForSleep reports it, a "delay" inhibitor
// (a descriptor that holds sleep off until closed) is the hold. Every call is asynchronous.
// logind is followed as it comes and goes: a hold that failed or came too late is asked for
// again when logind's name gets an owner and at the next setHeld(true); a hold taken from a
// logind that ended is taken again from its successor. Without logind on the bus nothing is
// asked until its name appears, with one debug line.
class LogindSleepMonitor final : public SleepMonitor
{
    Q_OBJECT

public:
    explicit LogindSleepMonitor(QObject *parent = nullptr);
    LogindSleepMonitor(const QDBusConnection &bus, QObject *parent);

    void setHeld(bool held) override;

private Q_SLOTS:
    // QtDBus connects bus signals by slot signature only.
    void onPrepareForSleep(bool start);

private:
    void takeInhibitor();
    void release();
    void onOwnerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

    QDBusConnection bus;
    bool wanted = false;
    bool asleep = false;
    bool pending = false;
    // No system bus: nothing is ever asked.
    bool unavailable = false;
    // logind's name has no owner: nothing is asked until it has one.
    bool absent = false;
    // Counts the owners logind's name has had: an answer from an earlier one is void.
    quint64 generation = 0;
    QDBusUnixFileDescriptor inhibitor;

    Q_DISABLE_COPY_MOVE(LogindSleepMonitor)
};
