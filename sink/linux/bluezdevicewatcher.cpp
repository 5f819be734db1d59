/*
 * Implements SinkDeviceWatcher over the shared BlueZ mirror. start() subscribes a BluezRelay that
 * forwards mirror events to this object's listener methods, then enumerates the listing, queued if
 * the mirror is already listed. Enumeration reports adapter usability, then suitable devices, then
 * streams already open, then raises enumeration-completed. The status moves to Started, then
 * EnumerationCompleted, or to Aborted if the first listing fails. Later events keep
 * reportedDevices and adapters in step, and every raise holds a shared_ptr to this object so a
 * handler cannot destroy it mid-raise.
 */
#include "sink/linux/bluezdevicewatcher.h"

#include "sink/linux/bluezerrors.h"

#include <QDBusError>

namespace {
// A plain value holder handed to handlers. The address stays empty for stream-opened reports.
class BluezDeviceInformation final : public SinkDeviceInformation
{
public:
    BluezDeviceInformation(QString id, QString name, QString address = {})
        : deviceId(std::move(id)), deviceName(std::move(name)), deviceAddress(std::move(address))
    {
    }
    QString id() const override { return deviceId; }
    QString name() const override { return deviceName; }
    QString address() const override { return deviceAddress; }

private:
    QString deviceId;
    QString deviceName;
    QString deviceAddress;
};
} // namespace

BluezDeviceWatcher::BluezDeviceWatcher(std::shared_ptr<BluezObjects> objects) : mirror(std::move(objects)) {}

BluezDeviceWatcher::~BluezDeviceWatcher()
{
    dropRelay();
}

void BluezDeviceWatcher::start()
{
    // start() does nothing while already running, so the relay and reported devices are kept.
    if (currentStatus == Status::Started || currentStatus == Status::EnumerationCompleted)
        return;
    dropRelay();
    reportedDevices.clear();
    relayObject = new BluezRelay(mirror, weak_from_this());
    // If subscribing fails, the relay is dropped before the throw and the status is left
    // unchanged. The mirror's follow error picks the result code, and an invalid error gives Fail.
    if (!relayObject->subscribe(QString())) {
        const QDBusError error = mirror->followError();
        dropRelay();
        throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name()) : Bluez::ResultCode::Fail,
                                Bluez::errorSentence(QStringLiteral("Could not follow BlueZ's devices"), error.name(),
                                                     error.message()));
    }
    currentStatus = Status::Started;
    // Listed already: enumerated from the event loop all the same, as a listing would be.
    if (mirror->isListed())
        relayObject->post<BluezDeviceWatcher>([](BluezDeviceWatcher &self) {
            // The queued enumeration is skipped if stop() or a failure changed the status first.
            if (self.currentStatus == Status::Started && self.mirror->isListed())
                self.enumerated();
        });
    else
        mirror->list();
}

void BluezDeviceWatcher::stop()
{
    dropRelay();
    currentStatus = Status::Stopped;
}

void BluezDeviceWatcher::interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces)
{
    if (interfaces.contains(Bluez::AdapterInterface))
        adapterChanged(path, interfaces.value(Bluez::AdapterInterface).value(QStringLiteral("Powered")).toBool());
    if (interfaces.contains(Bluez::DeviceInterface))
        consider(path);
    if (interfaces.contains(Bluez::TransportInterface))
        streamOpened(path, interfaces.value(Bluez::TransportInterface));
}

void BluezDeviceWatcher::interfacesRemoved(const QString &path, const QStringList &interfaces)
{
    // An empty path only recomputes usability from the adapters that remain.
    if (interfaces.contains(Bluez::AdapterInterface)) {
        adapters.remove(path);
        adapterChanged(QString(), false);
    }
    // The path is forgotten, so the device is reported again if it comes back.
    if (interfaces.contains(Bluez::DeviceInterface))
        reportedDevices.remove(path);
}

void BluezDeviceWatcher::adapterPropertiesChanged(const QString &path, const QVariantMap &changed)
{
    const auto powered = changed.constFind(QStringLiteral("Powered"));
    if (powered != changed.cend())
        adapterChanged(path, powered->toBool());
}

// usability is recomputed from an empty table, so it reads false.
void BluezDeviceWatcher::serviceVanished()
{
    // Nothing of the old listing is valid any more; the paths come back with the next one.
    reportedDevices.clear();
    adapters.clear();
    adapterChanged(QString(), false);
}

void BluezDeviceWatcher::listed()
{
    if (currentStatus == Status::Started)
        enumerated();
    else if (currentStatus == Status::EnumerationCompleted)
        take(mirror->objects()); // listed again: bluetoothd came back
}

void BluezDeviceWatcher::listingFailed(const QDBusMessage &reply)
{
    // After completion, a failed relisting is only logged. While Started, a failure aborts the
    // enumeration.
    if (currentStatus == Status::EnumerationCompleted) {
        qCWarning(lcBluez) << "Cannot list BlueZ's devices again:" << reply.errorName() << reply.errorMessage();
        return;
    }
    if (currentStatus != Status::Started)
        return;
    if (reply.type() != QDBusMessage::ReplyMessage)
        qCWarning(lcBluez) << "Cannot list BlueZ's devices:" << reply.errorName() << reply.errorMessage();
    dropRelay();
    currentStatus = Status::Aborted;
}

void BluezDeviceWatcher::devicePropertiesChanged(const QString &path, const QVariantMap &, const QStringList &)
{
    // A device not in the mirror yet comes with the listing under way.
    consider(path);
}

// The status becomes EnumerationCompleted before the raise, so a handler calling start() returns
// at once.
void BluezDeviceWatcher::enumerated()
{
    auto keepAlive = shared_from_this();
    take(mirror->objects());
    currentStatus = Status::EnumerationCompleted;
    completedHandlers.raise([this](const EnumerationCompletedHandler &handler) { Bluez::invokeHandler(handler, *this); });
}

void BluezDeviceWatcher::take(const Bluez::Objects &listedObjects)
{
    auto keepAlive = shared_from_this();
    // A copy: a handler may let the mirror change meanwhile.
    const Bluez::Objects objects = listedObjects;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (it.value().contains(Bluez::AdapterInterface))
            adapterChanged(it.key(), it.value().value(Bluez::AdapterInterface).value(QStringLiteral("Powered")).toBool());
    }
    // Adapters come first, and devices come before transports, because streamOpened() reports only
    // devices already in reportedDevices.
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (it.value().contains(Bluez::DeviceInterface))
            consider(it.key());
    }
    // A phone streaming already (connected before us, or again before bluetoothd came back).
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (it.value().contains(Bluez::TransportInterface))
            streamOpened(it.key(), it.value().value(Bluez::TransportInterface));
    }
}

void BluezDeviceWatcher::streamOpened(const QString &, const QVariantMap &transport)
{
    // A transport is matched to its device by its Device object path.
    const QString device = CheckedDBus::objectPath(transport.value(QStringLiteral("Device")));
    // Only the devices this watcher listed.
    if (!reportedDevices.contains(device))
        return;
    const BluezDeviceInformation information(
        device, mirror->property(device, Bluez::DeviceInterface, QStringLiteral("Alias")).toString());
    auto keepAlive = shared_from_this();
    streamOpenedHandlers.raise([this, &information](const StreamOpenedHandler &handler) {
        Bluez::invokeHandler(handler, *this, information);
    });
}

// Example: with a unpowered and b powered, usable is true. When b is removed, usable becomes false
// and the handlers are raised once.
void BluezDeviceWatcher::adapterChanged(const QString &path, bool powered)
{
    if (!path.isEmpty())
        adapters.insert(path, powered);
    bool usable = false;
    for (const bool adapterPowered : std::as_const(adapters))
        usable = usable || adapterPowered;
    if (usable == reportedUsable)
        return;
    reportedUsable = usable;
    auto keepAlive = shared_from_this();
    adapterChangedHandlers.raise([this, usable](const AdapterChangedHandler &handler) {
        Bluez::invokeHandler(handler, *this, usable);
    });
}

void BluezDeviceWatcher::consider(const QString &path)
{
    // The check reads the mirror's full Device1 properties, not the event's changes, so a device
    // that becomes suitable later is reported once.
    const QVariantMap device = mirror->properties(path, Bluez::DeviceInterface);
    if (reportedDevices.contains(path) || !Bluez::isSuitableDevice(device))
        return;
    reportedDevices.insert(path);
    const BluezDeviceInformation information(path, device.value(QStringLiteral("Alias")).toString(),
                                             device.value(QStringLiteral("Address")).toString().toUpper());
    auto keepAlive = shared_from_this();
    addedHandlers.raise([this, &information](const AddedHandler &handler) {
        Bluez::invokeHandler(handler, *this, information);
    });
}

void BluezDeviceWatcher::dropRelay()
{
    if (relayObject)
        relayObject->release();
    relayObject = nullptr;
}
