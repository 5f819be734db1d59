#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceDiscoveryAgent>
#include <QBluetoothDeviceInfo>
#include <QObject>

#include <chrono>

// The devices paired with this PC, for the window's device list, and the adapter's state.
// Nothing here waits on the platform: start() returns at once and every report arrives later
// from the event loop. The errors keep Qt's discovery agent's values, so their boxes and log
// lines read the same on every platform.
class DeviceDiscovery : public QObject
{
    Q_OBJECT

public:
    enum class Adapter {
        Unknown, // the Bluetooth service has not answered yet
        Missing, // no Bluetooth service, or no adapter
        Off,     // an adapter, switched off
        On,
    };
    Q_ENUM(Adapter)

    using QObject::QObject;

    // Lists anew: deviceDiscovered for every paired device, then finished(). Devices paired or
    // removed later, and the service or the adapter coming back, are followed until stop().
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual Adapter adapter() const = 0;
    // Asks for the adapter to be switched on, on the user's word; adapterChanged() follows, or
    // switchOnFailed().
    virtual void switchAdapterOn() = 0;

Q_SIGNALS:
    void deviceDiscovered(const QBluetoothDeviceInfo &info);
    // A listed device is no longer paired, or was removed.
    void deviceRemoved(const QBluetoothAddress &address);
    void finished();
    void errorOccurred(QBluetoothDeviceDiscoveryAgent::Error error);
    void adapterChanged(DeviceDiscovery::Adapter adapter);
    // The Bluetooth service has not answered within its time: said once per silence.
    void unresponsive();
    // The adapter could not be switched on: reason is the platform's own words, for the log.
    void switchOnFailed(const QString &reason);
};

// The backend this build ships with; answerBound: how long the service may take to answer
// before unresponsive() is said.
DeviceDiscovery *createDefaultDeviceDiscovery(std::chrono::milliseconds answerBound, QObject *parent);
