#include "sink/linux/bluezsinkplatform.h"

#include <QDBusArgument>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QHash>
#include <QLoggingCategory>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariantMap>

#include <map>

Q_LOGGING_CATEGORY(lcBluez, "calyra.sink.bluez", QtWarningMsg)

namespace {

const QString BluezService = QStringLiteral("org.bluez");
const QString ObjectManagerInterface = QStringLiteral("org.freedesktop.DBus.ObjectManager");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
const QString AdapterInterface = QStringLiteral("org.bluez.Adapter1");
const QString DeviceInterface = QStringLiteral("org.bluez.Device1");
const QString TransportInterface = QStringLiteral("org.bluez.MediaTransport1");

// A short bus call (property read/write, object listing): BlueZ answers these at once.
constexpr int ShortCallTimeoutMs = 5000;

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

using InterfaceMap = QMap<QString, QVariantMap>;
using ManagedObjects = QMap<QDBusObjectPath, InterfaceMap>;

namespace ResultCode {
constexpr qint32 Fail = qint32(0x80004005);
constexpr qint32 AccessDenied = qint32(0x80070005);
constexpr qint32 NotReady = qint32(0x80070015);
constexpr qint32 NotSupported = qint32(0x80070032);
constexpr qint32 InvalidArgument = qint32(0x80070057);
constexpr qint32 Busy = qint32(0x800700AA);
constexpr qint32 NotFound = qint32(0x80070490);
constexpr qint32 Timeout = qint32(0x800705B4);
constexpr qint32 ServerUnavailable = qint32(0x800706BA);
}

template<typename T>
T fromArgument(const QVariant &value)
{
    T result;
    if (value.canConvert<QDBusArgument>())
        value.value<QDBusArgument>() >> result;
    return result;
}

bool isSuitableDevice(const QVariantMap &device)
{
    return device.value(QStringLiteral("Paired")).toBool()
        && device.value(QStringLiteral("UUIDs")).toStringList().contains(QLatin1String(Bluez::AudioSourceUuid), Qt::CaseInsensitive);
}

QString objectPath(const QVariant &value)
{
    return value.value<QDBusObjectPath>().path();
}

bool isAlreadyGone(const QString &errorName)
{
    return errorName == QLatin1String("org.bluez.Error.NotConnected")
        || errorName == QLatin1String("org.bluez.Error.DoesNotExist")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.UnknownObject");
}

// What a watcher or a connection hears from BlueZ.
class BluezListener
{
public:
    virtual ~BluezListener() = default;
    virtual void interfacesAdded(const QString &path, const InterfaceMap &interfaces) = 0;
    virtual void interfacesRemoved(const QString &path, const QStringList &interfaces) = 0;
    virtual void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                         const QStringList &invalidated) = 0;
};

// Receives BlueZ's signals and pending replies for one listener. It outlives the listener
// until the event loop deletes it, so a signal or reply delivered while the listener is being
// dropped lands here and finds the listener gone instead of reaching freed memory.
class BluezRelay final : public QObject
{
    Q_OBJECT

public:
    BluezRelay(const QDBusConnection &bus, std::weak_ptr<BluezListener> listener)
        : m_bus(bus), m_listener(std::move(listener))
    {
    }

    // devicePath empty: property changes of every device.
    bool subscribe(const QString &devicePath)
    {
        // QtDBus connects bus signals by slot signature only.
        m_devicePath = devicePath;
        m_subscribed = m_bus.connect(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                                     QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)))
            && m_bus.connect(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                             QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)))
            && m_bus.connect(BluezService, devicePath, PropertiesInterface, QStringLiteral("PropertiesChanged"),
                             QStringList{DeviceInterface}, QString(), this,
                             SLOT(onPropertiesChanged(QDBusMessage)));
        return m_subscribed;
    }

    // Stops deliveries for good; the relay deletes itself later.
    void release()
    {
        if (m_subscribed) {
            m_bus.disconnect(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                             QStringLiteral("InterfacesAdded"), this, SLOT(onInterfacesAdded(QDBusMessage)));
            m_bus.disconnect(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                             QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
            m_bus.disconnect(BluezService, m_devicePath, PropertiesInterface, QStringLiteral("PropertiesChanged"),
                             QStringList{DeviceInterface}, QString(), this,
                             SLOT(onPropertiesChanged(QDBusMessage)));
            m_subscribed = false;
        }
        m_listener.reset();
        deleteLater();
    }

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
    void onInterfacesAdded(const QDBusMessage &message)
    {
        const QVariantList args = message.arguments();
        auto alive = m_listener.lock();
        if (!alive || args.size() < 2)
            return;
        alive->interfacesAdded(objectPath(args.at(0)), fromArgument<InterfaceMap>(args.at(1)));
    }

    void onInterfacesRemoved(const QDBusMessage &message)
    {
        const QVariantList args = message.arguments();
        auto alive = m_listener.lock();
        if (!alive || args.size() < 2)
            return;
        alive->interfacesRemoved(objectPath(args.at(0)), args.at(1).toStringList());
    }

    void onPropertiesChanged(const QDBusMessage &message)
    {
        const QVariantList args = message.arguments();
        auto alive = m_listener.lock();
        if (!alive || args.size() < 3 || args.at(0).toString() != DeviceInterface)
            return;
        alive->devicePropertiesChanged(message.path(), fromArgument<QVariantMap>(args.at(1)),
                                       args.at(2).toStringList());
    }

private:
    QDBusConnection m_bus;
    std::weak_ptr<BluezListener> m_listener;
    QString m_devicePath;
    bool m_subscribed = false;

    Q_DISABLE_COPY_MOVE(BluezRelay)
};

QDBusMessage managedObjectsCall()
{
    return QDBusMessage::createMethodCall(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                                          QStringLiteral("GetManagedObjects"));
}

ManagedObjects managedObjectsFrom(const QDBusMessage &reply)
{
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return {};
    return fromArgument<ManagedObjects>(reply.arguments().constFirst());
}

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

// Paired devices offering A2DP Source: those present at start, then those that become so.
class BluezDeviceWatcher final : public SinkDeviceWatcher,
                                 public BluezListener,
                                 public std::enable_shared_from_this<BluezDeviceWatcher>
{
public:
    explicit BluezDeviceWatcher(const QDBusConnection &bus) : m_bus(bus) {}
    ~BluezDeviceWatcher() override { dropRelay(); }

    SinkEventToken addAdded(AddedHandler handler) override
    {
        m_added.emplace(++m_lastToken, std::move(handler));
        return m_lastToken;
    }
    void removeAdded(SinkEventToken token) override { m_added.erase(token); }
    SinkEventToken addEnumerationCompleted(EnumerationCompletedHandler handler) override
    {
        m_completed.emplace(++m_lastToken, std::move(handler));
        return m_lastToken;
    }
    void removeEnumerationCompleted(SinkEventToken token) override { m_completed.erase(token); }

    void start() override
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
            throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name()) : ResultCode::Fail,
                                    error.isValid() ? error.message()
                                                    : QStringLiteral("Cannot subscribe to BlueZ's signals"));
        }
        m_status = Status::Started;
        m_relay->call<BluezDeviceWatcher>(managedObjectsCall(), ShortCallTimeoutMs,
                                          [](BluezDeviceWatcher &self, const QDBusMessage &reply) {
                                              self.enumerated(reply);
                                          });
    }

    void stop() override
    {
        dropRelay();
        m_status = Status::Stopped;
    }

    Status status() const override { return m_status; }

    void interfacesAdded(const QString &path, const InterfaceMap &interfaces) override
    {
        if (!interfaces.contains(DeviceInterface))
            return;
        m_devices.insert(path, interfaces.value(DeviceInterface));
        consider(path);
    }

    void interfacesRemoved(const QString &path, const QStringList &interfaces) override
    {
        if (!interfaces.contains(DeviceInterface))
            return;
        m_devices.remove(path);
        m_reported.remove(path);
    }

    void devicePropertiesChanged(const QString &path, const QVariantMap &changed,
                                 const QStringList &invalidated) override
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

private:
    void enumerated(const QDBusMessage &reply)
    {
        if (reply.type() != QDBusMessage::ReplyMessage) {
            qCWarning(lcBluez) << "Cannot list BlueZ's devices:" << reply.errorName() << reply.errorMessage();
            dropRelay();
            m_status = Status::Aborted;
            return;
        }
        const ManagedObjects objects = managedObjectsFrom(reply);
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
            if (!it.value().contains(DeviceInterface))
                continue;
            const QString path = it.key().path();
            m_devices.insert(path, it.value().value(DeviceInterface));
            consider(path);
        }
        m_status = Status::EnumerationCompleted;
        auto keepAlive = shared_from_this();
        const auto handlers = m_completed;
        for (const auto &[token, handler] : handlers)
            invokeHandler(handler, *this);
    }

    void consider(const QString &path)
    {
        const QVariantMap device = m_devices.value(path);
        if (m_reported.contains(path) || !isSuitableDevice(device))
            return;
        m_reported.insert(path);
        const BluezDeviceInformation information(path, device.value(QStringLiteral("Alias")).toString());
        auto keepAlive = shared_from_this();
        const auto handlers = m_added;
        for (const auto &[token, handler] : handlers)
            invokeHandler(handler, *this, information);
    }

    void dropRelay()
    {
        if (m_relay)
            m_relay->release();
        m_relay = nullptr;
    }

    QDBusConnection m_bus;
    QPointer<BluezRelay> m_relay;
    Status m_status = Status::Created;
    std::map<SinkEventToken, AddedHandler> m_added;
    std::map<SinkEventToken, EnumerationCompletedHandler> m_completed;
    SinkEventToken m_lastToken = 0;
    QHash<QString, QVariantMap> m_devices;
    QSet<QString> m_reported;
};

// One phone's A2DP stream. Opened while BlueZ holds a media transport for the device.
class BluezConnection final : public SinkConnection,
                              public BluezListener,
                              public std::enable_shared_from_this<BluezConnection>
{
public:
    BluezConnection(const QDBusConnection &bus, QString devicePath, QString adapterPath)
        : m_bus(bus), m_devicePath(std::move(devicePath)), m_adapterPath(std::move(adapterPath))
    {
    }
    ~BluezConnection() override
    {
        if (m_relay)
            m_relay->release();
    }

    // Listens first, then takes the transports that already exist from the listing.
    void attach(const ManagedObjects &objects)
    {
        m_relay = new BluezRelay(m_bus, weak_from_this());
        if (!m_relay->subscribe(m_devicePath))
            qCWarning(lcBluez) << "Cannot follow the state of" << m_devicePath << m_bus.lastError().message();
        for (auto it = objects.cbegin(); it != objects.cend(); ++it) {
            if (isTransportOfDevice(it.value()))
                m_transports.insert(it.key().path());
        }
    }

    SinkEventToken addStateChanged(StateChangedHandler handler) override
    {
        m_stateChanged.emplace(++m_lastToken, std::move(handler));
        return m_lastToken;
    }
    void removeStateChanged(SinkEventToken token) override { m_stateChanged.erase(token); }

    int state() const override { return m_transports.isEmpty() ? Closed : Opened; }

    void startAsync(StartCompletion completion) override
    {
        auto getAll = QDBusMessage::createMethodCall(BluezService, m_adapterPath, PropertiesInterface,
                                                     QStringLiteral("GetAll"));
        getAll << AdapterInterface;
        relay().call<BluezConnection>(getAll, ShortCallTimeoutMs,
                                      [completion](BluezConnection &self, const QDBusMessage &reply) {
                                          self.adapterChecked(reply, completion);
                                      });
    }

    void openAsync(OpenCompletion completion) override
    {
        auto connectProfile = QDBusMessage::createMethodCall(BluezService, m_devicePath, DeviceInterface,
                                                             QStringLiteral("ConnectProfile"));
        connectProfile << QString::fromLatin1(Bluez::AudioSourceUuid);
        relay().call<BluezConnection>(connectProfile, Bluez::ConnectProfileTimeoutMs,
                                      [completion](BluezConnection &, const QDBusMessage &reply) {
                                          if (reply.type() == QDBusMessage::ReplyMessage
                                              || reply.errorName() == QLatin1String("org.bluez.Error.AlreadyConnected")) {
                                              completion(SinkAsyncResult::success(), Success);
                                              return;
                                          }
                                          qCWarning(lcBluez) << "BlueZ refused to connect the audio profile:"
                                                             << reply.errorName() << reply.errorMessage();
                                          SinkAsyncResult result;
                                          result.message = reply.errorMessage();
                                          completion(result, Bluez::openStatusForError(reply.errorName(),
                                                                                       reply.errorMessage()));
                                      });
    }

    void close() override
    {
        auto disconnectProfile = QDBusMessage::createMethodCall(BluezService, m_devicePath, DeviceInterface,
                                                                QStringLiteral("DisconnectProfile"));
        disconnectProfile << QString::fromLatin1(Bluez::AudioSourceUuid);
        const QDBusMessage reply = m_bus.call(disconnectProfile, QDBus::Block, ShortCallTimeoutMs);
        if (reply.type() == QDBusMessage::ErrorMessage && !isAlreadyGone(reply.errorName()))
            throw SinkPlatformError(Bluez::resultCodeForError(reply.errorName()), reply.errorMessage());
    }

    void interfacesAdded(const QString &path, const InterfaceMap &interfaces) override
    {
        if (!isTransportOfDevice(interfaces))
            return;
        const bool wasOpen = state() == Opened;
        m_transports.insert(path);
        if (!wasOpen)
            raiseStateChanged();
    }

    void interfacesRemoved(const QString &path, const QStringList &) override
    {
        // Our device or its adapter going away takes the transports with it, whatever order
        // BlueZ reports the objects in.
        if (path == m_devicePath || m_devicePath.startsWith(path + QLatin1Char('/')))
            forgetTransports([](const QString &) { return true; });
        else if (path.startsWith(m_devicePath + QLatin1Char('/')))
            forgetTransports([&](const QString &transport) { return transport == path; });
    }

    void devicePropertiesChanged(const QString &path, const QVariantMap &changed, const QStringList &) override
    {
        if (path != m_devicePath)
            return;
        const auto connected = changed.constFind(QStringLiteral("Connected"));
        if (connected != changed.cend() && !connected->toBool())
            forgetTransports([](const QString &) { return true; });
    }

private:
    BluezRelay &relay()
    {
        if (!m_relay)
            m_relay = new BluezRelay(m_bus, weak_from_this());
        return *m_relay;
    }

    bool isTransportOfDevice(const InterfaceMap &interfaces) const
    {
        return interfaces.contains(TransportInterface)
            && objectPath(interfaces.value(TransportInterface).value(QStringLiteral("Device"))) == m_devicePath;
    }

    template<typename Predicate>
    void forgetTransports(Predicate gone)
    {
        const bool wasOpen = state() == Opened;
        for (auto it = m_transports.begin(); it != m_transports.end();) {
            if (gone(*it))
                it = m_transports.erase(it);
            else
                ++it;
        }
        if (wasOpen && state() == Closed)
            raiseStateChanged();
    }

    void raiseStateChanged()
    {
        auto keepAlive = shared_from_this();
        const auto handlers = m_stateChanged;
        for (const auto &[token, handler] : handlers)
            invokeHandler(handler, *this);
    }

    void adapterChecked(const QDBusMessage &reply, const StartCompletion &completion)
    {
        if (reply.type() != QDBusMessage::ReplyMessage) {
            completion(SinkAsyncResult::failure(Bluez::resultCodeForError(reply.errorName()), reply.errorMessage()));
            return;
        }
        const QVariantMap adapter = fromArgument<QVariantMap>(reply.arguments().value(0));
        if (!adapter.value(QStringLiteral("Powered")).toBool()) {
            completion(SinkAsyncResult::failure(
                ResultCode::NotReady,
                QStringLiteral("Bluetooth adapter %1 is powered off").arg(m_adapterPath)));
            return;
        }
        if (!adapter.value(QStringLiteral("UUIDs")).toStringList().contains(QLatin1String(Bluez::AudioSinkUuid),
                                                                            Qt::CaseInsensitive)) {
            completion(SinkAsyncResult::failure(
                ResultCode::NotSupported,
                QStringLiteral("Bluetooth adapter %1 offers no A2DP Audio Sink: no audio server "
                               "(PipeWire or PulseAudio with Bluetooth support) has registered one")
                    .arg(m_adapterPath)));
            return;
        }
        // A trusted phone may open the stream by itself without an agent asking the user.
        auto setTrusted = QDBusMessage::createMethodCall(BluezService, m_devicePath, PropertiesInterface,
                                                         QStringLiteral("Set"));
        setTrusted << DeviceInterface << QStringLiteral("Trusted") << QVariant::fromValue(QDBusVariant(true));
        relay().call<BluezConnection>(setTrusted, ShortCallTimeoutMs,
                                      [completion](BluezConnection &, const QDBusMessage &trusted) {
                                          if (trusted.type() != QDBusMessage::ReplyMessage)
                                              completion(SinkAsyncResult::failure(
                                                  Bluez::resultCodeForError(trusted.errorName()),
                                                  trusted.errorMessage()));
                                          else
                                              completion(SinkAsyncResult::success());
                                      });
    }

    QDBusConnection m_bus;
    const QString m_devicePath;
    const QString m_adapterPath;
    QPointer<BluezRelay> m_relay;
    QSet<QString> m_transports;
    std::map<SinkEventToken, StateChangedHandler> m_stateChanged;
    SinkEventToken m_lastToken = 0;
};

} // namespace

void BluezSinkPlatform::initializeApartment()
{
    QDBusConnection systemBus = QDBusConnection::systemBus();
    if (!systemBus.isConnected()) {
        const QDBusError error = systemBus.lastError();
        throw SinkPlatformError(error.isValid() ? Bluez::resultCodeForError(error.name()) : ResultCode::ServerUnavailable,
                                error.isValid() && !error.message().isEmpty()
                                    ? error.message()
                                    : QStringLiteral("Cannot reach the D-Bus system bus"));
    }
    m_bus = systemBus;
}

void BluezSinkPlatform::uninitializeApartment()
{
    // The system bus connection is shared with the rest of the process (Qt Bluetooth uses it).
    m_bus.reset();
}

QString BluezSinkPlatform::deviceSelector()
{
    return QStringLiteral("org.bluez.Device1: Paired == true && UUIDs contains %1")
        .arg(QLatin1String(Bluez::AudioSourceUuid));
}

std::shared_ptr<SinkDeviceWatcher> BluezSinkPlatform::createWatcher(const QString &)
{
    return std::make_shared<BluezDeviceWatcher>(bus());
}

std::shared_ptr<SinkConnection> BluezSinkPlatform::tryCreateFromId(const QString &deviceId)
{
    const QDBusConnection systemBus = bus();
    const QDBusMessage reply = systemBus.call(managedObjectsCall(), QDBus::Block, ShortCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw SinkPlatformError(Bluez::resultCodeForError(reply.errorName()), reply.errorMessage());
    const ManagedObjects objects = managedObjectsFrom(reply);
    // Compared as text: an id that is no valid object path is simply not found.
    auto object = objects.cbegin();
    while (object != objects.cend() && object.key().path() != deviceId)
        ++object;
    if (object == objects.cend() || !object->contains(DeviceInterface))
        return {};
    const QVariantMap device = object->value(DeviceInterface);
    if (!isSuitableDevice(device))
        return {};
    auto connection = std::make_shared<BluezConnection>(systemBus, deviceId,
                                                        objectPath(device.value(QStringLiteral("Adapter"))));
    connection->attach(objects);
    return connection;
}

QDBusConnection BluezSinkPlatform::bus() const
{
    if (!m_bus)
        throw SinkPlatformError(ResultCode::ServerUnavailable, QStringLiteral("Not connected to the D-Bus system bus"));
    return *m_bus;
}

int Bluez::openStatusForError(const QString &errorName, const QString &message)
{
    const QString reason = message.trimmed();
    if (errorName == QLatin1String("org.freedesktop.DBus.Error.NoReply")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.Timeout")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.TimedOut"))
        return SinkConnection::RequestTimedOut;
    if (errorName == QLatin1String("org.bluez.Error.NotReady")
        || errorName == QLatin1String("org.bluez.Error.NotAvailable")
        || errorName == QLatin1String("org.freedesktop.DBus.Error.AccessDenied"))
        return SinkConnection::DeniedBySystem;
    if (errorName == QLatin1String("org.bluez.Error.Failed")) {
        if (reason == QLatin1String("br-connection-page-timeout") || reason == QLatin1String("br-connection-timeout"))
            return SinkConnection::RequestTimedOut;
        if (reason == QLatin1String("br-connection-profile-unavailable")
            || reason == QLatin1String("br-connection-not-supported")
            || reason == QLatin1String("br-connection-refused"))
            return SinkConnection::DeniedBySystem;
    }
    return SinkConnection::UnknownFailure;
}

qint32 Bluez::resultCodeForError(const QString &errorName)
{
    static const QHash<QString, qint32> codes{
        {QStringLiteral("org.freedesktop.DBus.Error.NoReply"), ResultCode::Timeout},
        {QStringLiteral("org.freedesktop.DBus.Error.Timeout"), ResultCode::Timeout},
        {QStringLiteral("org.freedesktop.DBus.Error.TimedOut"), ResultCode::Timeout},
        {QStringLiteral("org.freedesktop.DBus.Error.AccessDenied"), ResultCode::AccessDenied},
        {QStringLiteral("org.bluez.Error.NotAuthorized"), ResultCode::AccessDenied},
        {QStringLiteral("org.bluez.Error.Rejected"), ResultCode::AccessDenied},
        {QStringLiteral("org.bluez.Error.NotReady"), ResultCode::NotReady},
        {QStringLiteral("org.bluez.Error.NotAvailable"), ResultCode::NotSupported},
        {QStringLiteral("org.bluez.Error.NotSupported"), ResultCode::NotSupported},
        {QStringLiteral("org.bluez.Error.InvalidArguments"), ResultCode::InvalidArgument},
        {QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"), ResultCode::InvalidArgument},
        {QStringLiteral("org.bluez.Error.InProgress"), ResultCode::Busy},
        {QStringLiteral("org.bluez.Error.DoesNotExist"), ResultCode::NotFound},
        {QStringLiteral("org.freedesktop.DBus.Error.UnknownObject"), ResultCode::NotFound},
        {QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod"), ResultCode::NotFound},
        {QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown"), ResultCode::ServerUnavailable},
        {QStringLiteral("org.freedesktop.DBus.Error.NameHasNoOwner"), ResultCode::ServerUnavailable},
        {QStringLiteral("org.freedesktop.DBus.Error.NoServer"), ResultCode::ServerUnavailable},
        {QStringLiteral("org.freedesktop.DBus.Error.Disconnected"), ResultCode::ServerUnavailable},
    };
    return codes.value(errorName, ResultCode::Fail);
}

#include "bluezsinkplatform.moc"
