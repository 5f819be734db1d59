#pragma once

#include "sink/linux/bluezlog.h"
#include "sink/linux/checkeddbus.h"
#include "sink/sinkplatform.h"

#include <QDBusConnection>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

class QDBusPendingCallWatcher;
class QDBusServiceWatcher;

namespace Bluez {
inline const QString Service = QStringLiteral("org.bluez");
inline const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
inline const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
inline const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
inline const QString TransportInterface = QStringLiteral("org.bluez.MediaTransport1");
inline const QString ControlInterface = QStringLiteral("org.bluez.MediaControl1");
inline const QString PlayerInterface = QStringLiteral("org.bluez.MediaPlayer1");

// The phone's side of A2DP: what a device must offer to stream to us.
inline constexpr char AudioSourceUuid[] = "0000110a-0000-1000-8000-00805f9b34fb";
// Our side: present on the adapter only while an audio server has registered a sink endpoint.
inline constexpr char AudioSinkUuid[] = "0000110b-0000-1000-8000-00805f9b34fb";
// How long the phone may take to bring the A2DP stream up before we call it timed out.
inline constexpr int ConnectProfileTimeoutMs = 30000;
// A short bus call (property read/write, object listing): BlueZ answers these at once.
inline constexpr int ShortCallTimeoutMs = 5000;
// How long a stream's end waits for the link's Connected to turn false before it counts as
// the phone's choice: BlueZ reports the transport's removal and the link's loss in either order.
inline constexpr int LinkFateGraceMs = 1000;

using InterfaceMap = QMap<QString, QVariantMap>;
// BlueZ's objects as GetManagedObjects sends them.
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;
// The same keyed by the path's text: a path from elsewhere (a saved device id) is looked up
// without being made a QDBusObjectPath, which warns about and empties an invalid one.
using Objects = QMap<QString, InterfaceMap>;

// Whether the properties this backend reads from the interface have their D-Bus types (the
// first mismatch of each interface is logged). Reading them is safe only then.
bool hasPropertyTypes(const QString &interface, const QVariantMap &properties);
// The interfaces whose properties have their types; the others are left out as malformed.
InterfaceMap withPropertyTypes(const InterfaceMap &interfaces);

// A device whose properties have been checked: paired and offering A2DP Source.
bool isSuitableDevice(const QVariantMap &device);
QDBusMessage managedObjectsCall();
// BlueZ's objects from a GetManagedObjects reply; nothing when the reply is an error or malformed.
std::optional<ManagedObjects> managedObjectsFrom(const QDBusMessage &reply);
// Whether path is below ancestor in BlueZ's tree (a device below its adapter, a player below its device).
bool isBelow(const QString &path, const QString &ancestor);

// A handler that fails reading its sender has failed for that event only: the watcher or
// connection goes on raising the next ones, and nothing escapes into Qt's event delivery.
template<typename Handler, typename... Args>
void invokeHandler(const Handler &handler, Args &...args)
{
    try {
        handler(args...);
    } catch (const SinkPlatformError &error) {
        qCWarning(lcBluez) << "Event handler failed:" << error.message();
    }
}
} // namespace Bluez

// One mirror of BlueZ's objects per bus connection, which the device watcher, the connections,
// the phone's player and the pairing all read instead of listing and subscribing each on their own.
//
// How to read it:
// - Get it with forBus(bus); it lives while someone holds it. The first call subscribes (to
//   InterfacesAdded/InterfacesRemoved on org.bluez "/", to PropertiesChanged of Adapter1, Device1,
//   MediaTransport1, MediaControl1 and MediaPlayer1, and to org.bluez's owner), then lists with
//   one asynchronous GetManagedObjects. Nothing is ever waited on.
// - Until listed() is emitted, isListed() is false and objects() holds only what signals added.
//   org.bluez losing its owner (bluetoothd ended) empties the mirror and emits serviceVanished();
//   a new owner emits serviceReturned() and the mirror lists again (listed() once more). A listing
//   that fails emits listingFailed(reply) and leaves the mirror unlisted; list() tries again.
// - Every value in the mirror has the D-Bus type this backend reads it with (Bluez::hasPropertyTypes):
//   an interface or a change with a malformed value never enters it. Properties of interfaces not
//   named above are kept as listed or announced; they are not followed.
// - Each signal is emitted after the mirror has taken the change in, so a receiver reads the new
//   state from the mirror. A receiver may drop its own hold on the mirror while handling one.
// - serviceOwner() is the unique name of org.bluez's owner (empty when none): a call claiming to
//   come from BlueZ is from BlueZ only if its sender is this name.
class BluezObjects final : public QObject, public std::enable_shared_from_this<BluezObjects>
{
    Q_OBJECT

public:
    // The mirror of this connection's BlueZ, made (and subscribed, and listing) by the first call.
    static std::shared_ptr<BluezObjects> forBus(const QDBusConnection &bus);
    ~BluezObjects() override;

    QDBusConnection bus() const { return connection; }
    // Whether the subscriptions are in place; followError() says why not.
    bool isFollowing() const { return following; }
    QDBusError followError() const { return followFailure; }

    bool isListed() const { return listingDone; }
    // Lists BlueZ's objects unless the mirror is listed or a listing is under way.
    void list();
    QString serviceOwner() const { return owner; }

    const Bluez::Objects &objects() const { return objectMap; }
    bool contains(const QString &path) const { return objectMap.contains(path); }
    Bluez::InterfaceMap interfaces(const QString &path) const { return objectMap.value(path); }
    bool hasInterface(const QString &path, const QString &interface) const;
    // Empty when the object or interface is not there.
    QVariantMap properties(const QString &path, const QString &interface) const;
    QVariant property(const QString &path, const QString &interface, const QString &name) const;

Q_SIGNALS:
    void listed();
    // The reply of the failed GetManagedObjects (an error, or a reply of the wrong shape).
    void listingFailed(const QDBusMessage &reply);
    // interfaces: those of the signal whose properties have their types.
    void interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces);
    // interfaces: as BlueZ named them; the object is gone from the mirror once it has none left.
    void interfacesRemoved(const QString &path, const QStringList &interfaces);
    void propertiesChanged(const QString &path, const QString &interface, const QVariantMap &changed,
                           const QStringList &invalidated);
    // org.bluez lost its owner (bluetoothd ended; every object went with it) / has one again.
    void serviceVanished();
    void serviceReturned();

private Q_SLOTS:
    void onInterfacesAdded(const QDBusMessage &message);
    void onInterfacesRemoved(const QDBusMessage &message);
    void onPropertiesChanged(const QDBusMessage &message);

private:
    explicit BluezObjects(const QDBusConnection &bus);
    void start();
    void askOwner();
    void startListing();
    void listingAnswered(const QDBusMessage &reply);
    void onOwnerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

    QDBusConnection connection;
    bool following = false;
    QDBusError followFailure;
    QDBusServiceWatcher *ownerWatcher = nullptr;
    QString owner;
    // Counts owner changes: an answer about an earlier owner is stale.
    quint64 ownerGeneration = 0;
    QPointer<QDBusPendingCallWatcher> listingCall;
    bool listingDone = false;
    Bluez::Objects objectMap;

    Q_DISABLE_COPY_MOVE(BluezObjects)
};

namespace Bluez {
// Whether InterfacesRemoved(path, interfaces), once the mirror has taken it in, took the device
// with it: the device lost Device1 or its whole object, or its adapter went. Interfaces removed
// are read by name: the device losing MediaControl1 (the phone's music app closing) is not it.
bool takesDevice(const BluezObjects &objects, const QString &devicePath, const QString &path,
                 const QStringList &interfaces);
} // namespace Bluez
