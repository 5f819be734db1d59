#pragma once

#include "sink/devicediscovery.h"

#include <QList>

// Stands in for the paired-device listing: the test reports devices, errors and the adapter's
// state as the platform would, and reads how often the window started and stopped it.
class FakeDeviceDiscovery final : public DeviceDiscovery
{
public:
    using DeviceDiscovery::DeviceDiscovery;

    void start() override
    {
        ++starts;
        running = true;
        // Reported from the event loop, as a platform does.
        const QList<QBluetoothDeviceInfo> now = paired;
        QMetaObject::invokeMethod(
            this,
            [this, now] {
                if (!running)
                    return;
                for (const QBluetoothDeviceInfo &info : now)
                    Q_EMIT deviceDiscovered(info);
                Q_EMIT finished();
            },
            Qt::QueuedConnection);
    }
    void stop() override
    {
        ++stops;
        running = false;
    }
    Adapter adapter() const override { return adapterState; }
    // Switched on at once unless the test makes it fail.
    void switchAdapterOn() override
    {
        ++switchOns;
        if (switchOnRefusal.isEmpty())
            setAdapter(Adapter::On);
        else
            Q_EMIT switchOnFailed(switchOnRefusal);
    }

    // A device paired now (reported at once while running) or gone.
    void pair(const QBluetoothDeviceInfo &info)
    {
        paired << info;
        if (running)
            Q_EMIT deviceDiscovered(info);
    }
    void remove(const QBluetoothAddress &address)
    {
        for (qsizetype i = paired.size() - 1; i >= 0; --i) {
            if (paired.at(i).address() == address)
                paired.removeAt(i);
        }
        if (running)
            Q_EMIT deviceRemoved(address);
    }
    void setAdapter(Adapter adapter)
    {
        adapterState = adapter;
        Q_EMIT adapterChanged(adapter);
    }

    int starts = 0;
    int stops = 0;
    int switchOns = 0;
    QString switchOnRefusal;
    // Listed at every start().
    QList<QBluetoothDeviceInfo> paired;

private:
    bool running = false;
    Adapter adapterState = Adapter::On;
};
