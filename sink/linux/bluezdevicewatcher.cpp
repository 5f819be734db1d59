#include "sink/linux/bluezdevicewatcher.h"

#include "sink/linux/bluezerrors.h"

#include <QDBusError>

namespace {
class BluezDeviceInformation final : public SinkDeviceInformation
{
public:
    BluezDeviceInformation(QString id, QString name, QString address = {})
        : m_id(std::move(id)), m_name(std::move(name)), m_address(std::move(address))
    {
    }
    QString id() const override { return m_id; }
    QString name() const override { return m_name; }
    QString address() const override { return m_address; }

private:
    QString m_id;
    QString m_name;
    QString m_address;
};
} // namespace

BluezDeviceWatcher::BluezDeviceWatcher(std::shared_ptr<BluezObjects> objects) : m_objects(std::move(objects)) {}

BluezDeviceWatcher::~BluezDeviceWatcher()
{
    dropRelay();
}

void BluezDeviceWatcher::start()
{
    if (m_status == Status::Started || m_status == Status::EnumerationCompleted)
        return;
    dropRelay();
    m_reported.clear();
    m_relay = new BluezRelay(m_objects, weak_from_this());
    if (!m_relay->subscribe(QString())) {
        const QDBusError error = m_objects->followError();
        dropRelay();
        throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name()) : Bluez::ResultCode::Fail,
                                Bluez::errorSentence(QStringLiteral("Could not follow BlueZ's devices"), error.name(),
                                                     error.message()));
    }
    m_status = Status::Started;
    // Listed already: enumerated from the event loop all the same, as a listing would be.
    if (m_objects->isListed())
        m_relay->post<BluezDeviceWatcher>([](BluezDeviceWatcher &self) {
            if (self.m_status == Status::Started && self.m_objects->isListed())
                self.enumerated();
        });
    else
        m_objects->list();
}

void BluezDeviceWatcher::stop()
{
    dropRelay();
    m_status = Status::Stopped;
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
    if (interfaces.contains(Bluez::AdapterInterface)) {
        m_adapters.remove(path);
        adapterChanged(QString(), false);
    }
    if (interfaces.contains(Bluez::DeviceInterface))
        m_reported.remove(path);
}

void BluezDeviceWatcher::adapterPropertiesChanged(const QString &path, const QVariantMap &changed)
{
    const auto powered = changed.constFind(QStringLiteral("Powered"));
    if (powered != changed.cend())
        adapterChanged(path, powered->toBool());
}

void BluezDeviceWatcher::serviceVanished()
{
    // Nothing of the old listing is valid any more; the paths come back with the next one.
    m_reported.clear();
    m_adapters.clear();
    adapterChanged(QString(), false);
}

void BluezDeviceWatcher::listed()
{
    if (m_status == Status::Started)
        enumerated();
    else if (m_status == Status::EnumerationCompleted)
        take(m_objects->objects()); // listed again: bluetoothd came back
}

void BluezDeviceWatcher::listingFailed(const QDBusMessage &reply)
{
    if (m_status == Status::EnumerationCompleted) {
        qCWarning(lcBluez) << "Cannot list BlueZ's devices again:" << reply.errorName() << reply.errorMessage();
        return;
    }
    if (m_status != Status::Started)
        return;
    if (reply.type() != QDBusMessage::ReplyMessage)
        qCWarning(lcBluez) << "Cannot list BlueZ's devices:" << reply.errorName() << reply.errorMessage();
    dropRelay();
    m_status = Status::Aborted;
}

void BluezDeviceWatcher::devicePropertiesChanged(const QString &path, const QVariantMap &, const QStringList &)
{
    // A device not in the mirror yet comes with the listing under way.
    consider(path);
}

void BluezDeviceWatcher::enumerated()
{
    auto keepAlive = shared_from_this();
    take(m_objects->objects());
    m_status = Status::EnumerationCompleted;
    m_completed.raise([this](const EnumerationCompletedHandler &handler) { Bluez::invokeHandler(handler, *this); });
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
    const QString device = CheckedDBus::objectPath(transport.value(QStringLiteral("Device")));
    // Only the devices this watcher listed.
    if (!m_reported.contains(device))
        return;
    const BluezDeviceInformation information(
        device, m_objects->property(device, Bluez::DeviceInterface, QStringLiteral("Alias")).toString());
    auto keepAlive = shared_from_this();
    m_streamOpened.raise([this, &information](const StreamOpenedHandler &handler) {
        Bluez::invokeHandler(handler, *this, information);
    });
}

void BluezDeviceWatcher::adapterChanged(const QString &path, bool powered)
{
    if (!path.isEmpty())
        m_adapters.insert(path, powered);
    bool usable = false;
    for (const bool adapterPowered : std::as_const(m_adapters))
        usable = usable || adapterPowered;
    if (usable == m_usable)
        return;
    m_usable = usable;
    auto keepAlive = shared_from_this();
    m_adapterChanged.raise([this, usable](const AdapterChangedHandler &handler) {
        Bluez::invokeHandler(handler, *this, usable);
    });
}

void BluezDeviceWatcher::consider(const QString &path)
{
    const QVariantMap device = m_objects->properties(path, Bluez::DeviceInterface);
    if (m_reported.contains(path) || !Bluez::isSuitableDevice(device))
        return;
    m_reported.insert(path);
    const BluezDeviceInformation information(path, device.value(QStringLiteral("Alias")).toString(),
                                             device.value(QStringLiteral("Address")).toString().toUpper());
    auto keepAlive = shared_from_this();
    m_added.raise([this, &information](const AddedHandler &handler) {
        Bluez::invokeHandler(handler, *this, information);
    });
}

void BluezDeviceWatcher::dropRelay()
{
    if (m_relay)
        m_relay->release();
    m_relay = nullptr;
}
