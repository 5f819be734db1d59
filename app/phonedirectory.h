#pragma once

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QList>
#include <QString>

// The one join between the device list's entries (each a device's address) and the engine's
// devices (each an id the engine connects by). Both menus and the connection read it.
//
// A device is joined by the address the engine gave for it. A platform that gives no address
// is joined by name, the later report of a name winning.
class PhoneDirectory final
{
public:
    void clear() { devices.clear(); }
    // The engine reported a device; address empty where its platform cannot tell.
    void add(const QString &deviceId, const QString &name, const QString &address);

    // The engine's id of a listed device; empty when the engine has not reported it.
    QString deviceId(const QBluetoothDeviceInfo &listed) const;
    // Whether the engine reported this id (since the last clear()).
    bool knows(const QString &deviceId) const;
    // Whether the listed device is the engine's device of that id.
    bool matches(const QBluetoothDeviceInfo &listed, const QString &deviceId) const;
    // The name the engine reported for the id; empty when unknown.
    QString name(const QString &deviceId) const;

private:
    struct Device
    {
        QString id;
        QString name;
        QBluetoothAddress address;
    };
    static bool joins(const Device &device, const QBluetoothDeviceInfo &listed);

    // In report order.
    QList<Device> devices;
};
