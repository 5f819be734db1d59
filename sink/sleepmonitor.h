#pragma once

#include <QObject>

// Tells when the system is about to sleep and when it has resumed, and holds sleep off
// briefly (a delay, not a block) while asked to, so what is connected can be noted first.
// Before each sleep the hold is let go by itself; after resume it is taken again while still
// asked for. A system without such a service reports nothing and holds nothing.
class SleepMonitor : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    virtual void setHeld(bool held) = 0;

Q_SIGNALS:
    void aboutToSleep();
    void resumed();

private:
    Q_DISABLE_COPY_MOVE(SleepMonitor)
};

// The backend this build ships with (the one place that chooses).
SleepMonitor *createDefaultSleepMonitor(QObject *parent);
