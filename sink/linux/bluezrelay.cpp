/*
 * BluezRelay forwards the shared mirror's signals to one listener that it holds only weakly,
 * dropping each delivery once that listener is gone. subscribe() connects to every mirror signal,
 * and release() cuts those connections and schedules the relay's own deletion. Property changes
 * are filtered by the followed device path.
 */
#include "sink/linux/bluezrelay.h"

BluezRelay::BluezRelay(std::shared_ptr<BluezObjects> objects, std::weak_ptr<BluezListener> listener)
    : mirror(std::move(objects)), target(std::move(listener))
{
}

bool BluezRelay::subscribe(const QString &devicePath)
{
    // The path is set before connecting, so every delivered property change is filtered by it.
    followedPath = devicePath;
    BluezObjects *objects = mirror.get();
    connect(objects, &BluezObjects::interfacesAdded, this,
            [this](const QString &path, const Bluez::InterfaceMap &interfaces) {
                deliver([&](BluezListener &listener) { listener.interfacesAdded(path, interfaces); });
            });
    connect(objects, &BluezObjects::interfacesRemoved, this, [this](const QString &path, const QStringList &interfaces) {
        deliver([&](BluezListener &listener) { listener.interfacesRemoved(path, interfaces); });
    });
    connect(objects, &BluezObjects::propertiesChanged, this, &BluezRelay::onPropertiesChanged);
    connect(objects, &BluezObjects::listed, this, [this] { deliver([](BluezListener &listener) { listener.listed(); }); });
    connect(objects, &BluezObjects::listingFailed, this, [this](const QDBusMessage &reply) {
        deliver([&](BluezListener &listener) { listener.listingFailed(reply); });
    });
    connect(objects, &BluezObjects::serviceVanished, this,
            [this] { deliver([](BluezListener &listener) { listener.serviceVanished(); }); });
    connect(objects, &BluezObjects::serviceReturned, this,
            [this] { deliver([](BluezListener &listener) { listener.serviceReturned(); }); });
    // The connections are made either way; the result only says whether the mirror follows BlueZ.
    return objects->isFollowing();
}

void BluezRelay::release()
{
    // Disconnecting first means no further signal from the mirror reaches this relay while it
    // awaits deletion.
    mirror->disconnect(this);
    // deliver() finds nothing after this, but call() and post() keep their own copies of the weak
    // listener taken earlier.
    target.reset();
    deleteLater();
}

void BluezRelay::onPropertiesChanged(const QString &path, const QString &interface, const QVariantMap &changed,
                                     const QStringList &invalidated)
{
    // With an empty path, every device's changes and every adapter's changes pass. With a path,
    // only that device's changes pass. Other interfaces are always dropped.
    if (interface == Bluez::DeviceInterface && (followedPath.isEmpty() || path == followedPath))
        deliver([&](BluezListener &listener) { listener.devicePropertiesChanged(path, changed, invalidated); });
    else if (interface == Bluez::AdapterInterface && followedPath.isEmpty())
        deliver([&](BluezListener &listener) { listener.adapterPropertiesChanged(path, changed); });
}
