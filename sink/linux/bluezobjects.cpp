/*
 * Keeps one mirror of BlueZ's object tree per bus connection and hands it out shared through
 * forBus. start subscribes to the object manager's and the followed interfaces' signals, watches
 * org.bluez's owner, asks for the current owner and sends one asynchronous GetManagedObjects. Its
 * reply replaces the whole map, and the signal slots keep it current afterwards. Every interface
 * map passes withPropertyTypes before it enters objectMap, so readers get the types listed in
 * propertyTypes(). An owner change bumps ownerGeneration and empties the map, so late answers
 * about the earlier owner are dropped.
 */
#include "sink/linux/bluezobjects.h"

#include <QDBusArgument>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QHash>

#include <mutex>

namespace {
// The D-Bus type of each property this backend reads.
const QHash<QString, CheckedDBus::PropertyTypes> &propertyTypes()
{
    // An interface missing from this table passes hasPropertyTypes unchecked, so MediaControl1 or
    // MediaPlayer1 properties enter the mirror as BlueZ sent them.
    static const QHash<QString, CheckedDBus::PropertyTypes> types{
        {Bluez::DeviceInterface,
         {{QStringLiteral("Paired"), QLatin1String("b")},
          {QStringLiteral("UUIDs"), QLatin1String("as")},
          {QStringLiteral("Alias"), QLatin1String("s")},
          {QStringLiteral("Address"), QLatin1String("s")},
          {QStringLiteral("Class"), QLatin1String("u")},
          {QStringLiteral("Adapter"), QLatin1String("o")},
          {QStringLiteral("Connected"), QLatin1String("b")}}},
        {Bluez::AdapterInterface,
         {{QStringLiteral("Powered"), QLatin1String("b")}, {QStringLiteral("UUIDs"), QLatin1String("as")}}},
        {Bluez::TransportInterface, {{QStringLiteral("Device"), QLatin1String("o")}}},
    };
    return types;
}

// The interfaces whose property changes the mirror follows.
const QStringList &followedInterfaces()
{
    // start and the destructor both walk this list, so every PropertiesChanged match that is added
    // is also removed with the same arguments.
    static const QStringList interfaces{Bluez::AdapterInterface, Bluez::DeviceInterface, Bluez::TransportInterface,
                                        Bluez::ControlInterface, Bluez::PlayerInterface};
    return interfaces;
}

// The bus daemon's own name, used as both the service and the interface of GetNameOwner.
const QString DBusService = QStringLiteral("org.freedesktop.DBus");
} // namespace

bool Bluez::hasPropertyTypes(const QString &interface, const QVariantMap &properties)
{
    const auto types = propertyTypes().constFind(interface);
    // Returns true for an interface without an entry; otherwise the CheckedDBus check decides,
    // with the interface name in its log text.
    return types == propertyTypes().cend()
        || CheckedDBus::hasPropertyTypes(properties, *types, interface + QStringLiteral(" properties"));
}

Bluez::InterfaceMap Bluez::withPropertyTypes(const InterfaceMap &interfaces)
{
    InterfaceMap checked;
    // Whole interfaces are dropped, not single properties: a Device1 whose Paired came as a string
    // leaves all of Device1 out of the result.
    for (auto it = interfaces.cbegin(); it != interfaces.cend(); ++it) {
        if (hasPropertyTypes(it.key(), it.value()))
            checked.insert(it.key(), it.value());
    }
    return checked;
}

bool Bluez::isSuitableDevice(const QVariantMap &device)
{
    // A missing Paired reads as false through toBool. The A2DP Source UUID is matched without
    // regard to case.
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
    // Object path, then interface name, then property name, then variant.
    const QLatin1String signature("a{oa{sa{sv}}}");
    // An error reply and a reply of the wrong shape both give nullopt. The caller sees which one
    // it was only through the reply that listingFailed carries.
    if (reply.type() != QDBusMessage::ReplyMessage
        || !CheckedDBus::hasSignature(reply, signature, QStringLiteral("GetManagedObjects reply")))
        return std::nullopt;
    // A failed read gives nullopt, which is returned unchanged.
    auto objects = CheckedDBus::read<ManagedObjects>(reply.arguments().constFirst(), signature);
    if (objects) {
        // Each object's interfaces are filtered in place. An object left with none keeps an empty
        // map here, and listingAnswered leaves it out.
        for (auto it = objects->begin(); it != objects->end(); ++it)
            *it = withPropertyTypes(*it);
    }
    return objects;
}

bool Bluez::isBelow(const QString &path, const QString &ancestor)
{
    // "/org/bluez/hci0/dev_X" is below "/org/bluez/hci0": it is longer than the ancestor plus one,
    // starts with it, and has '/' at index 15. "/org/bluez/hci01" has '1' there, so it is not
    // below. The ancestor itself and "/org/bluez/hci0/" fail the length test.
    return path.size() > ancestor.size() + 1 && path.startsWith(ancestor) && path.at(ancestor.size()) == QLatin1Char('/');
}

bool Bluez::takesDevice(const BluezObjects &objects, const QString &devicePath, const QString &path,
                        const QStringList &interfaces)
{
    // Called after the mirror has applied the removal, so "not in objects" means the device object
    // has lost its last interface.
    if (path == devicePath)
        return interfaces.contains(DeviceInterface) || !objects.contains(path);
    // The removal is on an ancestor such as the adapter. It counts when Adapter1 went or when the
    // ancestor object is gone entirely.
    if (isBelow(devicePath, path))
        return interfaces.contains(AdapterInterface) || !objects.contains(path);
    // Other paths never take the device, including objects below it such as its player.
    return false;
}

std::shared_ptr<BluezObjects> BluezObjects::forBus(const QDBusConnection &bus)
{
    // The mutex guards the registry of mirrors, which forBus may reach from more than one thread.
    static std::mutex mutex;
    // Keyed by the connection name and held weakly, so a mirror dies when its last holder lets go,
    // and the next forBus builds and subscribes a new one.
    static QHash<QString, std::weak_ptr<BluezObjects>> mirrors;
    std::lock_guard lock(mutex);
    std::weak_ptr<BluezObjects> &slot = mirrors[bus.name()];
    std::shared_ptr<BluezObjects> mirror = slot.lock();
    if (!mirror) {
        // The constructor is private, so every mirror is owned by a shared_ptr made here. The
        // slots' shared_from_this calls depend on that.
        mirror.reset(new BluezObjects(bus));
        slot = mirror;
        // Runs under the lock, so a second caller for the same bus waits and then gets this mirror
        // with its subscriptions already in place.
        mirror->start();
    }
    return mirror;
}

BluezObjects::BluezObjects(const QDBusConnection &bus) : connection(bus) {}

BluezObjects::~BluezObjects()
{
    // When start failed, no watcher was created and the disconnects are skipped.
    if (!following)
        return;
    // Each disconnect repeats the arguments of its connect in start; with any difference, no match
    // would be removed.
    connection.disconnect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                     QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
    connection.disconnect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                     QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
    for (const QString &interface : followedInterfaces())
        connection.disconnect(Bluez::Service, QString(), Bluez::PropertiesInterface, QStringLiteral("PropertiesChanged"),
                         QStringList{interface}, QString(), this, SLOT(onPropertiesChanged(QDBusMessage)));
}

void BluezObjects::start()
{
    // Subscribed before listing, so nothing that changes in between is missed. QtDBus connects
    // bus signals by slot signature only; one match per interface keeps other interfaces' floods
    // (a sensor's notifications) off this process.
    following = connection.connect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                                QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)))
        && connection.connect(Bluez::Service, QStringLiteral("/"), Bluez::ObjectManagerInterface,
                         QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
    // && short-circuits, so after the first failed connect no further matches are added.
    for (const QString &interface : followedInterfaces()) {
        following = following
            && connection.connect(Bluez::Service, QString(), Bluez::PropertiesInterface, QStringLiteral("PropertiesChanged"),
                             QStringList{interface}, QString(), this, SLOT(onPropertiesChanged(QDBusMessage)));
    }
    // followFailure keeps the bus's last error for followError(). With no watcher and no listing,
    // list() also returns early, so the mirror stays empty.
    if (!following) {
        followFailure = connection.lastError();
        return;
    }
    // bluetoothd restarting takes every object with it, without InterfacesRemoved.
    ownerWatcher = new QDBusServiceWatcher(Bluez::Service, connection, QDBusServiceWatcher::WatchForOwnerChange, this);
    // The watcher reports starts, ends and replacements of bluetoothd, handled by onOwnerChanged.
    connect(ownerWatcher, &QDBusServiceWatcher::serviceOwnerChanged, this, &BluezObjects::onOwnerChanged);
    // The watcher only reports changes, so the owner at startup has to be asked for.
    askOwner();
    startListing();
}

void BluezObjects::askOwner()
{
    auto call = QDBusMessage::createMethodCall(DBusService, QStringLiteral("/org/freedesktop/DBus"), DBusService,
                                               QStringLiteral("GetNameOwner"));
    call << Bluez::Service;
    // The watcher is parented to the mirror, so a call still pending dies with it and its lambda
    // never runs.
    auto *pending = new QDBusPendingCallWatcher(connection.asyncCall(call, Bluez::ShortCallTimeoutMs), this);
    // The generation at send time. Any owner change before the reply makes the answer stale.
    const quint64 generation = ownerGeneration;
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending, generation] {
        pending->deleteLater();
        const QDBusMessage reply = pending->reply();
        // An owner change seen meanwhile is newer than this answer.
        if (generation != ownerGeneration || reply.type() != QDBusMessage::ReplyMessage
            || !CheckedDBus::hasSignature(reply, QLatin1String("s"), QStringLiteral("GetNameOwner reply")))
            return;
        // An error reply, for example when no one owns org.bluez, leaves owner as it was, empty at
        // startup.
        owner = reply.arguments().constFirst().toString();
    });
}

void BluezObjects::list()
{
    // Does nothing when the mirror is not subscribed, is already listed, or has a listing pending.
    if (!following || listingDone || listingCall)
        return;
    startListing();
}

void BluezObjects::startListing()
{
    if (listingCall)
        listingCall->deleteLater(); // about an owner gone since: its answer is stale
    // Uses the short timeout. A call with no answer in time ends as an error reply and so as
    // listingFailed.
    auto *pending = new QDBusPendingCallWatcher(connection.asyncCall(Bluez::managedObjectsCall(), Bluez::ShortCallTimeoutMs),
                                                this);
    // listingCall marks the only listing whose answer counts. Replacing it makes the earlier
    // lambda fail its check below.
    listingCall = pending;
    connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending] {
        pending->deleteLater();
        // A watcher dropped by startListing or onOwnerChanged may still finish. Its answer is
        // ignored.
        if (listingCall != pending)
            return;
        // Cleared before listingAnswered emits, so a listingFailed receiver that calls list()
        // starts a new listing instead of being blocked by this one.
        listingCall = nullptr;
        listingAnswered(pending->reply());
    });
}

void BluezObjects::listingAnswered(const QDBusMessage &reply)
{
    // A receiver of listed or listingFailed may drop its last hold on the mirror. This reference
    // keeps it alive until the method returns.
    const auto keepAlive = shared_from_this();
    const auto listedObjects = Bluez::managedObjectsFrom(reply);
    if (!listedObjects) {
        // The map and listingDone are left as they were, so list() may retry.
        Q_EMIT listingFailed(reply);
        return;
    }
    Bluez::Objects objects;
    for (auto it = listedObjects->cbegin(); it != listedObjects->cend(); ++it) {
        // Objects with no interface left after the type check stay out, so contains() is true only
        // for paths with at least one interface.
        if (!it.value().isEmpty())
            objects.insert(it.key().path(), it.value());
    }
    // Replaces the whole map, including entries added by signals during the listing, since the
    // listing carries the current values.
    objectMap = std::move(objects);
    listingDone = true;
    Q_EMIT listed();
}

bool BluezObjects::hasInterface(const QString &path, const QString &interface) const
{
    const auto object = objectMap.constFind(path);
    return object != objectMap.cend() && object->contains(interface);
}

QVariantMap BluezObjects::properties(const QString &path, const QString &interface) const
{
    const auto object = objectMap.constFind(path);
    return object == objectMap.cend() ? QVariantMap() : object->value(interface);
}

QVariant BluezObjects::property(const QString &path, const QString &interface, const QString &name) const
{
    const auto object = objectMap.constFind(path);
    if (object == objectMap.cend())
        return {};
    const auto properties = object->constFind(interface);
    // A property missing from an existing interface also gives an invalid QVariant.
    return properties == object->cend() ? QVariant() : properties->value(name);
}

// Each signal is read only once its signature is the one BlueZ sends: anything else is ignored.
void BluezObjects::onInterfacesAdded(const QDBusMessage &message)
{
    // The signature is checked before anything is read, so args.at(0) and args.at(1) are in range
    // below.
    if (!CheckedDBus::hasSignature(message, QLatin1String("oa{sa{sv}}"), QStringLiteral("InterfacesAdded signal")))
        return;
    const QVariantList args = message.arguments();
    const auto interfaces = CheckedDBus::read<Bluez::InterfaceMap>(args.at(1), QLatin1String("a{sa{sv}}"));
    const QString path = CheckedDBus::objectPath(args.at(0));
    // An empty path means the first argument was not an object path.
    if (!interfaces || path.isEmpty())
        return;
    const Bluez::InterfaceMap checked = Bluez::withPropertyTypes(*interfaces);
    // When no interface survived the check, the mirror is left untouched and nothing is emitted.
    if (checked.isEmpty())
        return;
    const auto keepAlive = shared_from_this();
    // Creates the object when the path is new. Each announced interface replaces its earlier
    // properties as a whole.
    Bluez::InterfaceMap &object = objectMap[path];
    for (auto it = checked.cbegin(); it != checked.cend(); ++it)
        object.insert(it.key(), it.value());
    // Receivers get only the interfaces that were checked.
    Q_EMIT interfacesAdded(path, checked);
}

void BluezObjects::onInterfacesRemoved(const QDBusMessage &message)
{
    // Object path and string array. Anything else is dropped before the arguments are read.
    if (!CheckedDBus::hasSignature(message, QLatin1String("oas"), QStringLiteral("InterfacesRemoved signal")))
        return;
    const QVariantList args = message.arguments();
    const QString path = CheckedDBus::objectPath(args.at(0));
    const QStringList interfaces = CheckedDBus::stringList(args.at(1));
    if (path.isEmpty())
        return;
    const auto keepAlive = shared_from_this();
    // Interfaces the mirror never held are ignored. A path it does not know changes nothing.
    const auto object = objectMap.find(path);
    if (object != objectMap.end()) {
        for (const QString &interface : interfaces)
            object->remove(interface);
        // An object left with no interface is erased, so contains(path) turns false. takesDevice
        // relies on this.
        if (object->isEmpty())
            objectMap.erase(object);
    }
    // Emitted even for unknown paths, with the interface names as BlueZ sent them.
    Q_EMIT interfacesRemoved(path, interfaces);
}

void BluezObjects::onPropertiesChanged(const QDBusMessage &message)
{
    if (!CheckedDBus::hasSignature(message, QLatin1String("sa{sv}as"), QStringLiteral("PropertiesChanged signal")))
        return;
    const QVariantList args = message.arguments();
    const QString interface = args.at(0).toString();
    const auto changed = CheckedDBus::read<QVariantMap>(args.at(1), QLatin1String("a{sv}"));
    // A change that fails the type check is dropped as a whole: it is neither applied nor emitted.
    if (!changed || !Bluez::hasPropertyTypes(interface, *changed))
        return;
    const QStringList invalidated = CheckedDBus::stringList(args.at(2));
    // PropertiesChanged carries no path argument, so the object is taken from the message header.
    const QString path = message.path();
    const auto keepAlive = shared_from_this();
    // An object not listed yet comes with its current values in the listing under way.
    const auto object = objectMap.find(path);
    // An unknown path is not created here, but the change is still emitted below.
    if (object != objectMap.end()) {
        // operator[] adds the interface when the object did not have it yet.
        QVariantMap &properties = (*object)[interface];
        for (auto it = changed->cbegin(); it != changed->cend(); ++it)
            properties.insert(it.key(), it.value());
        // Invalidated names are removed after the changed ones are inserted, so a name in both
        // lists ends up absent.
        for (const QString &name : invalidated)
            properties.remove(name);
    }
    Q_EMIT propertiesChanged(path, interface, *changed, invalidated);
}

// An empty oldOwner with a newOwner means bluetoothd started, the reverse means it ended, and both
// names set means it was replaced, which runs both branches.
void BluezObjects::onOwnerChanged(const QString &, const QString &oldOwner, const QString &newOwner)
{
    const auto keepAlive = shared_from_this();
    // Makes any GetNameOwner answer still pending stale.
    ++ownerGeneration;
    if (!oldOwner.isEmpty()) {
        // Nothing of the old listing is valid any more; the paths come back with the next one.
        owner.clear();
        objectMap.clear();
        listingDone = false;
        // A listing sent to the old owner is dropped. Its late answer would describe objects that
        // are gone.
        if (listingCall) {
            listingCall->deleteLater();
            listingCall = nullptr;
        }
        Q_EMIT serviceVanished();
    }
    // The owner comes from the signal itself. No GetNameOwner is needed.
    if (!newOwner.isEmpty()) {
        owner = newOwner;
        // Also clears what signals added while no one owned the name, since the listing brings the
        // current set.
        objectMap.clear();
        listingDone = false;
        // startListing, not list(), so that any listing still pending is replaced by one sent to
        // this owner.
        startListing();
        // Emitted before the listing answers. listed() follows later, asynchronously.
        Q_EMIT serviceReturned();
    }
}
