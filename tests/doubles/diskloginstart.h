#pragma once

#include "widgets/loginstart.h"

// The autostart entry as a flag on a pretend disk, with every write counted.
struct Disk
{
    bool entry = false;
    int writes = 0;
};

class DiskLoginStart final : public LoginStart
{
public:
    explicit DiskLoginStart(Disk &disk) : disk(disk) {}
    bool isEnabled() const override { return disk.entry; }
    QString setEnabled(bool enabled) override
    {
        ++disk.writes;
        disk.entry = enabled;
        return {};
    }

private:
    Disk &disk;
};
