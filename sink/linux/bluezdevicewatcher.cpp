#include "sink/linux/bluezdevicewatcher.h"

#include "sink/linux/bluezerrors.h"

#include <QDBusError>

namespace {
class BluezDeviceInformation final : public SinkDeviceInformation
{
public:
    BluezDeviceInformation(QString id, QString name) : m_id(std::move(id)), m_name(std::move(name)) {}
    QString id() const override { return m_id; }
    QString name() const override { return m_name; }

private:
    QString m_id;
    QString m_name;
};
} // namespace

BluezDeviceWatcher::BluezDeviceWatcher(const QDBusConnection &bus) : m_bus(bus) {}

BluezDeviceWatcher::~BluezDeviceWatcher()
{
    dropRelay();
}

void BluezDeviceWatcher::start()
{
    if (m_status == Status::Started || m_status == Status::EnumerationCompleted)
        return;
    dropRelay();
    m_devices.clear();
    m_reported.clear();
    // Subscribe before listing, so nothing that changes in between is missed.
    m_relay = new BluezRelay(m_bus, weak_from_this());
    if (!m_relay->subscribe(QString())) {
        const QDBusError error = m_bus.lastError();
        dropRelay();
        throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name()) : Bluez::ResultCode::Fail,
                                error.isValid() ? error.message()
                                                : QStringLiteral("Cannot subscribe to BlueZ's signals"));
    }
    m_status = Status::Started;
    m_relay->call<BluezDeviceWatcher>(Bluez::managedObjectsCall(), Bluez::ShortCallTimeoutMs,
                                      [](BluezDeviceWatcher &self, const QDBusMessage &reply) {
                                          self.enumerated(reply);
                                      });
}

void BluezDeviceWatcher::stop()
{
    dropRelay();
    m_status = Status::Stopped;
}

void BluezDeviceWatcher::interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces)
{
    if (!interfaces.contains(Bluez::DeviceInterface))
        return;
    m_devices.insert(path, interfaces.value(Bluez::DeviceInterface));
    consider(path);
}

void BluezDeviceWatcher::interfacesRemoved(const QString &path, const QStringList &interfaces)
{
    if (!interfaces.contains(Bluez::DeviceInterface))
        return;
    m_devices.remove(path);
    m_reported.remove(path);
}

void BluezDeviceWatcher::devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                                 const QStringList &invalidated)
{
    auto device = m_devices.find(path);
    if (device == m_devices.end())
        return; // listed by the pending enumeration, or not a device at all
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        device->insert(it.key(), it.value());
    for (const QString &name : invalidated)
        device->remove(name);
    consider(path);
}

void BluezDeviceWatcher::enumerated(const QDBusMessage &reply)
{
    const auto listed = Bluez::managedObjectsFrom(reply);
    if (!listed) {
        if (reply.type() != QDBusMessage::ReplyMessage)
            qCWarning(lcBluez) << "Cannot list BlueZ's devices:" << reply.errorName() << reply.errorMessage();
        dropRelay();
        m_status = Status::Aborted;
        return;
    }
    const Bluez::ManagedObjects &objects = *listed;
    for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
        if (!it.value().contains(Bluez::DeviceInterface))
            continue;
        const QString path = it.key().path();
        m_devices.insert(path, it.value().value(Bluez::DeviceInterface));
        consider(path);
    }
    m_status = Status::EnumerationCompleted;
    auto keepAlive = shared_from_this();
    m_completed.raise([this](const EnumerationCompletedHandler &handler) { Bluez::invokeHandler(handler, *this); });
}

void BluezDeviceWatcher::consider(const QString &path)
{
    const QVariantMap device = m_devices.value(path);
    if (m_reported.contains(path) || !Bluez::isSuitableDevice(device))
        return;
    m_reported.insert(path);
    const BluezDeviceInformation information(path, device.value(QStringLiteral("Alias")).toString());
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
