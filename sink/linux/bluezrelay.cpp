#include "sink/linux/bluezrelay.h"

#include <QDBusArgument>
#include <QDBusObjectPath>

Q_LOGGING_CATEGORY(lcBluez, "calyra.sink.bluez", QtWarningMsg)

namespace {
// The D-Bus type of each property this backend reads.
const QHash<QString, CheckedDBus::PropertyTypes> &propertyTypes()
{
    static const QHash<QString, CheckedDBus::PropertyTypes> types{
        {Bluez::DeviceInterface,
         {{QStringLiteral("Paired"), QLatin1String("b")},
          {QStringLiteral("UUIDs"), QLatin1String("as")},
          {QStringLiteral("Alias"), QLatin1String("s")},
          {QStringLiteral("Adapter"), QLatin1String("o")},
          {QStringLiteral("Connected"), QLatin1String("b")}}},
        {Bluez::AdapterInterface,
         {{QStringLiteral("Powered"), QLatin1String("b")}, {QStringLiteral("UUIDs"), QLatin1String("as")}}},
        {Bluez::TransportInterface, {{QStringLiteral("Device"), QLatin1String("o")}}},
    };
    return types;
}
} // namespace

bool Bluez::hasPropertyTypes(const QString &interface, const QVariantMap &properties)
{
    const auto types = propertyTypes().constFind(interface);
    return types == propertyTypes().cend()
        || CheckedDBus::hasPropertyTypes(properties, *types, interface + QStringLiteral(" properties"));
}

Bluez::InterfaceMap Bluez::withPropertyTypes(const InterfaceMap &interfaces)
{
    InterfaceMap checked;
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it) {
        if (hasPropertyTypes(it.key(), it.value()))
            checked.insert(it.key(), it.value());
    }
    return checked;
}

bool Bluez::isSuitableDevice(const QVariantMap &device)
{
    return device.value(QStringLiteral("Paired")).toBool()
        && CheckedDBus::stringList(device.value(QStringLiteral("UUIDs")))
               .contains(QLatin1String(AudioSourceUuid), Qt::CaseInsensitive);
}

QDBusMessage Bluez::managedObjectsCall()
{
    return QDBusMessage::createMethodCall(Service, QStringLiteral("/"), ObjectManagerInterface,
                                          QStringLiteral("GetManagedObjects"));
}

std::optional<Bluez::ManagedObjects> Bluez::managedObjectsFrom(const QDBusMessage &reply)
{
    const QLatin1String signature("a{oa{sa{sv}}}");
    if (reply.type() != QDBusMessage::ReplyMessage
        || !CheckedDBus::hasSignature(reply, signature, QStringLiteral("GetManagedObjects reply")))
        return std::nullopt;
    auto objects = CheckedDBus::read<ManagedObjects>(reply.arguments().constFirst(), signature);
    if (objects) {
        for (auto it = objects->begin(); it != objects->end(); ++it)
            *it = withPropertyTypes(*it);
    }
    return objects;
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
                         SLOT(onPropertiesChanged(QDBusMessage)))
        && (!devicePath.isEmpty()
            || m_bus.connect(Bluez::Service, QString(), Bluez::PropertiesInterface,
                             QStringLiteral("PropertiesChanged"), QStringList{Bluez::AdapterInterface}, QString(),
                             this, SLOT(onAdapterPropertiesChanged(QDBusMessage))));
    // bluetoothd restarting takes every object with it, without InterfacesRemoved.
    m_owner = new QDBusServiceWatcher(Bluez::Service, m_bus, QDBusServiceWatcher::WatchForOwnerChange, this);
    connect(m_owner, &QDBusServiceWatcher::serviceOwnerChanged, this, &BluezRelay::onOwnerChanged);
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
        if (m_devicePath.isEmpty())
            m_bus.disconnect(Bluez::Service, QString(), Bluez::PropertiesInterface, QStringLiteral("PropertiesChanged"),
                             QStringList{Bluez::AdapterInterface}, QString(), this,
                             SLOT(onAdapterPropertiesChanged(QDBusMessage)));
        m_subscribed = false;
    }
    if (m_owner) {
        m_owner->disconnect(this);
        m_owner = nullptr;
    }
    m_listener.reset();
    deleteLater();
}

// Each signal is read only once its signature is the one BlueZ sends: anything else is ignored.
void BluezRelay::onInterfacesAdded(const QDBusMessage &message)
{
    auto alive = m_listener.lock();
    if (!alive || !CheckedDBus::hasSignature(message, QLatin1String("oa{sa{sv}}"), QStringLiteral("InterfacesAdded signal")))
        return;
    const QVariantList args = message.arguments();
    const auto interfaces = CheckedDBus::read<Bluez::InterfaceMap>(args.at(1), QLatin1String("a{sa{sv}}"));
    if (interfaces)
        alive->interfacesAdded(CheckedDBus::objectPath(args.at(0)), Bluez::withPropertyTypes(*interfaces));
}

void BluezRelay::onInterfacesRemoved(const QDBusMessage &message)
{
    auto alive = m_listener.lock();
    if (!alive || !CheckedDBus::hasSignature(message, QLatin1String("oas"), QStringLiteral("InterfacesRemoved signal")))
        return;
    const QVariantList args = message.arguments();
    alive->interfacesRemoved(CheckedDBus::objectPath(args.at(0)), CheckedDBus::stringList(args.at(1)));
}

namespace {
// The changed properties of a PropertiesChanged signal about the interface, once its shape and
// every property's type are checked.
std::optional<QVariantMap> checkedPropertyChanges(const QDBusMessage &message, const QString &interface)
{
    if (!CheckedDBus::hasSignature(message, QLatin1String("sa{sv}as"), QStringLiteral("PropertiesChanged signal")))
        return std::nullopt;
    const QVariantList args = message.arguments();
    const auto changed = CheckedDBus::read<QVariantMap>(args.at(1), QLatin1String("a{sv}"));
    if (args.at(0).toString() != interface || !changed || !Bluez::hasPropertyTypes(interface, *changed))
        return std::nullopt;
    return changed;
}
} // namespace

void BluezRelay::onPropertiesChanged(const QDBusMessage &message)
{
    auto alive = m_listener.lock();
    if (!alive)
        return;
    if (const auto changed = checkedPropertyChanges(message, Bluez::DeviceInterface))
        alive->devicePropertiesChanged(message.path(), *changed, CheckedDBus::stringList(message.arguments().at(2)));
}

void BluezRelay::onAdapterPropertiesChanged(const QDBusMessage &message)
{
    auto alive = m_listener.lock();
    if (!alive)
        return;
    if (const auto changed = checkedPropertyChanges(message, Bluez::AdapterInterface))
        alive->adapterPropertiesChanged(message.path(), *changed);
}

void BluezRelay::onOwnerChanged(const QString &, const QString &oldOwner, const QString &newOwner)
{
    auto alive = m_listener.lock();
    if (alive && !oldOwner.isEmpty())
        alive->serviceVanished();
    alive = m_listener.lock();
    if (alive && !newOwner.isEmpty())
        alive->serviceReturned();
}
