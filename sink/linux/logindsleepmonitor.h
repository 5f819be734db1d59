#pragma once

#include "sink/sleepmonitor.h"

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>

// logind's view of sleep, on the system bus: PrepareForSleep reports it, a "delay" inhibitor
// (a descriptor that holds sleep off until closed) is the hold. Every call is asynchronous.
// Without logind on the bus the first refused call ends all trying, with one debug line.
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

    QDBusConnection bus;
    bool wanted = false;
    bool asleep = false;
    bool pending = false;
    // Once logind is found missing or refuses, nothing is asked of it again.
    bool unavailable = false;
    QDBusUnixFileDescriptor inhibitor;

    Q_DISABLE_COPY_MOVE(LogindSleepMonitor)
};
