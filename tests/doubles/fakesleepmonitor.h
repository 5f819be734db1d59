#pragma once

#include "sink/sleepmonitor.h"

#include <QList>

// Stands in for the system's sleep service: the test says when the system sleeps and resumes
// and reads whether sleep is held off. Like the real service it lets go of the hold before
// sleep (after telling the receivers) and takes it again after resume while still asked to.
class FakeSleepMonitor final : public SleepMonitor
{
public:
    using SleepMonitor::SleepMonitor;

    void setHeld(bool held) override { wanted = held; }

    bool held() const { return wanted && !asleep; }
    void sleep()
    {
        Q_EMIT aboutToSleep();
        asleep = true;
    }
    void resume()
    {
        asleep = false;
        Q_EMIT resumed();
    }

private:
    bool wanted = false;
    bool asleep = false;
};
