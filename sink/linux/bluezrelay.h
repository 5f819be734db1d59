#pragma once

#include "sink/linux/checkeddbus.h"
#include "sink/sinkplatform.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusServiceWatcher>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <memory>
#include <optional>

Q_DECLARE_LOGGING_CATEGORY(lcBluez)

namespace Bluez {
inline const QString Service = QStringLiteral("org.bluez");
inline const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
inline const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
inline const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
inline const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
inline const QString TransportInterface = QStringLiteral("org.bluez.MediaTransport1");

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
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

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

// What a watcher or a connection hears from BlueZ.
class BluezListener
{
public:
    virtual ~BluezListener() = default;
    virtual void interfacesAdded(const QString &path, const Bluez::InterfaceMap &interfaces) = 0;
    virtual void interfacesRemoved(const QString &path, const QStringList &interfaces) = 0;
    virtual void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                         const QStringList &invalidated) = 0;
    // Heard only by a relay subscribed for every device.
    virtual void adapterPropertiesChanged(const QString &, const QVariantMap &) {}
    // org.bluez lost its owner (bluetoothd ended; every object went with it) / has one again.
    virtual void serviceVanished() {}
    virtual void serviceReturned() {}
};

// Receives BlueZ's signals and pending replies for one listener. It outlives the listener
// until the event loop deletes it, so a signal or reply delivered while the listener is being
// dropped lands here and finds the listener gone instead of reaching freed memory.
class BluezRelay final : public QObject
{
    Q_OBJECT

public:
    BluezRelay(const QDBusConnection &bus, std::weak_ptr<BluezListener> listener);

    // devicePath empty: property changes of every device.
    bool subscribe(const QString &devicePath);
    // Stops deliveries for good; the relay deletes itself later.
    void release();

    // Calls onReply with the reply, unless the listener is gone by then.
    template<typename Listener, typename Function>
    void call(const QDBusMessage &message, int timeoutMs, Function onReply)
    {
        auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(message, timeoutMs), this);
        std::weak_ptr<BluezListener> listener = m_listener;
        connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [watcher, listener, onReply] {
            watcher->deleteLater();
            auto alive = listener.lock();
            if (!alive)
                return;
            onReply(static_cast<Listener &>(*alive), QDBusMessage(watcher->reply()));
        });
    }

private Q_SLOTS:
    void onInterfacesAdded(const QDBusMessage &message);
    void onInterfacesRemoved(const QDBusMessage &message);
    void onPropertiesChanged(const QDBusMessage &message);
    void onAdapterPropertiesChanged(const QDBusMessage &message);

private:
    void onOwnerChanged(const QString &service, const QString &oldOwner, const QString &newOwner);

    QDBusConnection m_bus;
    std::weak_ptr<BluezListener> m_listener;
    QDBusServiceWatcher *m_owner = nullptr;
    QString m_devicePath;
    bool m_subscribed = false;

    Q_DISABLE_COPY_MOVE(BluezRelay)
};
