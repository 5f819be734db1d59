#include "sink/linux/bluezrelay.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

Q_LOGGING_CATEGORY(lcBluez, "calyra.sink.bluez", QtWarningMsg)

QString Bluez::objectPath(const QVariant &value)
{
    return value.value<QDBusObjectPath>().path();
}

bool Bluez::isSuitableDevice(const QVariantMap &device)
{
    return device.value(QStringLiteral("Paired")).toBool()
        && device.value(QStringLiteral("UUIDs")).toStringList().contains(QLatin1String(AudioSourceUuid), Qt::CaseInsensitive);
}

QDBusMessage Bluez::managedObjectsCall()
{
    return QDBusMessage::createMethodCall(Service, QStringLiteral("/"), ObjectManagerInterface,
                                          QStringLiteral("GetManagedObjects"));
}

Bluez::ManagedObjects Bluez::managedObjectsFrom(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return fromArgument<ManagedObjects>(reply.arguments().constFirst());
}

BluezRelay::BluezRelay(const QDBusConnection &bus, std::weak_ptr<BluezListener> listener)
    : m_bus(bus), m_listener(std::move(listener))
{
}

bool BluezRelay::subscribe(const QString &devicePath)
{
    // QtDBus connects bus signals by slot signature only.
    m_devicePath = devicePath;
    m_subscribed = m_bus.connect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                                 QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)))
        && m_bus.connect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                         QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)))
        && m_bus.connect(Bluez::Service, devicePath, Bluez::PropertiesInterface, QStringLiteral("PropertiesChanged"),
                         QStringList{Bluez::DeviceInterface}, QString(), this,
                         SLOT(onPropertiesChanged(QDBusMessage)));
    return m_subscribed;
}

void BluezRelay::release()
{
    if (m_subscribed) {
        m_bus.disconnect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                         QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
        m_bus.disconnect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                         QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
        m_bus.disconnect(Bluez::Service, m_devicePath, Bluez::PropertiesInterface, QStringLiteral("PropertiesChanged"),
                         QStringList{Bluez::DeviceInterface}, QString(), this,
                         SLOT(onPropertiesChanged(QDBusMessage)));
        m_subscribed = false;
    }
    m_listener.reset();
    deleteLater();
}

void BluezRelay::onInterfacesAdded(const QDBusMessage &message)
{
    const QVariantList args = message.arguments();
    auto alive = m_listener.lock();
    if (!alive || args.size() < 2)
        return;
    alive->interfacesAdded(Bluez::objectPath(args.at(0)), Bluez::fromArgument<Bluez::InterfaceMap>(args.at(1)));
}

void BluezRelay::onInterfacesRemoved(const QDBusMessage &message)
{
    const QVariantList args = message.arguments();
    auto alive = m_listener.lock();
    if (!alive || args.size() < 2)
        return;
    alive->interfacesRemoved(Bluez::objectPath(args.at(0)), args.at(1).toStringList());
}

void BluezRelay::onPropertiesChanged(const QDBusMessage &message)
{
    const QVariantList args = message.arguments();
    auto alive = m_listener.lock();
    if (!alive || args.size() < 3 || args.at(0).toString() != Bluez::DeviceInterface)
        return;
    alive->devicePropertiesChanged(message.path(), Bluez::fromArgument<QVariantMap>(args.at(1)),
                                   args.at(2).toStringList());
}
