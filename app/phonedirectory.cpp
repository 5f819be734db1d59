/*
 * Maps the entries of a Bluetooth device list to the ids the engine reports, keeping the reports
 * in a list ordered by arrival. add() keeps one entry per id, and lookups walk from the newest
 * entry back, so the latest report of a name or address wins.
 */
#include "app/phonedirectory.h"

#include <iterator>

void PhoneDirectory::add(const QString &deviceId, const QString &name, const QString &address)
{
    // Dropping an earlier entry for the same id moves a re-reported id to the end, where
    // deviceId() looks first.
    for (auto it = devices.begin(); it != devices.end(); ++it) {
        if (it->id == deviceId) {
            devices.erase(it);
            break;
        }
    }
    devices.append({deviceId, name, address.isEmpty() ? QBluetoothAddress() : QBluetoothAddress(address)});
}

bool PhoneDirectory::joins(const Device &device, const QBluetoothDeviceInfo &listed)
{
    // An entry with no address matches every listed device of that name; with an address, the name
    // is ignored.
    return device.address.isNull() ? device.name == listed.name() : device.address == listed.address();
}

QString PhoneDirectory::deviceId(const QBluetoothDeviceInfo &listed) const
{
    if (!listed.isValid() && listed.name().isEmpty())
        return {};
    // The latest report wins.
    for (auto it = devices.crbegin(); it != devices.crend(); ++it) {
        if (joins(*it, listed))
            return it->id;
    }
    return {};
}

bool PhoneDirectory::knows(const QString &deviceId) const
{
    for (const Device &device : devices) {
        if (device.id == deviceId)
            return true;
    }
    return false;
}

bool PhoneDirectory::matches(const QBluetoothDeviceInfo &listed, const QString &deviceId) const
{
    return !deviceId.isEmpty() && this->deviceId(listed) == deviceId;
}

QString PhoneDirectory::name(const QString &deviceId) const
{
    for (const Device &device : devices) {
        if (device.id == deviceId)
            return device.name;
    }
    return {};
}
