#include "sink/linux/bluezphoneplayer.h"

#include "sink/linux/bluezrelay.h"
#include "sink/linux/checkeddbus.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QMap>
#include <QObject>
#include <QVariantMap>

#include <optional>

namespace {

using Bluez::InterfaceMap;
using Bluez::ManagedObjects;
using Bluez::ObjectManagerInterface;
using Bluez::PropertiesInterface;
using Bluez::TransportInterface;
const QString &BluezService = Bluez::Service;
const QString ControlInterface = QStringLiteral("org.bluez.MediaControl1");
const QString PlayerInterface = QStringLiteral("org.bluez.MediaPlayer1");

// Every value is read only when it has the D-Bus type it should; anything else counts as absent.
template<typename T>
bool readArgument(const QVariant &value, const char *signature, T &result)
{
    const std::optional<T> read = CheckedDBus::read<T>(value, QLatin1String(signature));
    if (read)
        result = *read;
    return read.has_value();
}

bool hasSignature(const QDBusMessage &message, const char *signature, const char *kind)
{
    return CheckedDBus::hasSignature(message, QLatin1String(signature), QString::fromLatin1(kind));
}

QString stringValue(const QVariant &value)
{
    return CheckedDBus::read<QString>(value, QLatin1String("s")).value_or(QString());
}

PhoneTrack trackFrom(const QVariant &value)
{
    QVariantMap fields;
    if (!readArgument(value, "a{sv}", fields))
        return {};
    PhoneTrack track;
    track.title = stringValue(fields.value(QStringLiteral("Title")));
    track.artist = stringValue(fields.value(QStringLiteral("Artist")));
    track.album = stringValue(fields.value(QStringLiteral("Album")));
    track.durationMs = CheckedDBus::read<uint>(fields.value(QStringLiteral("Duration")), QLatin1String("u")).value_or(0);
    return track;
}

void merge(QVariantMap &properties, const QVariantMap &changed, const QStringList &invalidated)
{
    for (auto it = changed.cbegin(); it != changed.cend(); ++it)
        properties.insert(it.key(), it.value());
    for (const QString &name : invalidated)
        properties.remove(name);
}

} // namespace

// Everything BlueZ says about one device's player and stream. Deleting it ends every
// subscription and pending listing, so nothing about a device no longer followed arrives.
class BluezPlayerFollower final : public QObject
{
    Q_OBJECT

public:
    BluezPlayerFollower(BluezPhonePlayer *owner, const QDBusConnection &bus, const QString &devicePath)
        : m_owner(owner), m_bus(bus), m_devicePath(devicePath)
    {
    }

    void start()
    {
        // Subscribed before listing, so nothing that changes in between is missed.
        const bool subscribed =
            m_bus.connect(BluezService, QStringLiteral("/"), ObjectManagerInterface, QStringLiteral("InterfacesAdded"),
                          this, SLOT(onInterfacesAdded(QDBusMessage)))
            && m_bus.connect(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                             QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)))
            && m_bus.connect(BluezService, QString(), PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                             SLOT(onPropertiesChanged(QDBusMessage)));
        if (!subscribed)
            qCWarning(lcBluez) << "Cannot follow the phone's player:" << m_bus.lastError().message();
        auto *pending = new QDBusPendingCallWatcher(m_bus.asyncCall(Bluez::managedObjectsCall(), Bluez::ShortCallTimeoutMs),
                                                    this);
        connect(pending, &QDBusPendingCallWatcher::finished, this, [this, pending] {
            pending->deleteLater();
            listed(pending->reply());
        });
    }

    // No more reports to the owner; gone once control is back in the event loop.
    void detach()
    {
        m_owner = nullptr;
        m_bus.disconnect(BluezService, QStringLiteral("/"), ObjectManagerInterface, QStringLiteral("InterfacesAdded"),
                         this, SLOT(onInterfacesAdded(QDBusMessage)));
        m_bus.disconnect(BluezService, QStringLiteral("/"), ObjectManagerInterface,
                         QStringLiteral("InterfacesRemoved"), this, SLOT(onInterfacesRemoved(QDBusMessage)));
        m_bus.disconnect(BluezService, QString(), PropertiesInterface, QStringLiteral("PropertiesChanged"), this,
                         SLOT(onPropertiesChanged(QDBusMessage)));
        deleteLater();
    }

    // The player commands go to: the device's MediaControl1.Player, else its one MediaPlayer1.
    QString playerPath() const
    {
        if (!m_controlPlayer.isEmpty() && m_players.contains(m_controlPlayer))
            return m_controlPlayer;
        return m_players.isEmpty() ? QString() : m_players.firstKey();
    }

private Q_SLOTS:
    void onInterfacesAdded(const QDBusMessage &message)
    {
        InterfaceMap interfaces;
        if (!hasSignature(message, "oa{sa{sv}}", "InterfacesAdded signal")
            || !readArgument(message.arguments().at(1), "a{sa{sv}}", interfaces))
            return;
        take(message.arguments().at(0).value<QDBusObjectPath>().path(), interfaces);
        changed();
    }

    void onInterfacesRemoved(const QDBusMessage &message)
    {
        if (!hasSignature(message, "oas", "InterfacesRemoved signal"))
            return;
        const QString path = message.arguments().at(0).value<QDBusObjectPath>().path();
        const QStringList interfaces = message.arguments().at(1).toStringList();
        if (path == m_devicePath || m_devicePath.startsWith(path + QLatin1Char('/'))) {
            // The device or its adapter is gone, and everything below it with it.
            m_controlPlayer.clear();
            m_players.clear();
            m_transports.clear();
        } else {
            if (interfaces.contains(PlayerInterface))
                m_players.remove(path);
            if (interfaces.contains(TransportInterface))
                m_transports.remove(path);
        }
        changed();
    }

    void onPropertiesChanged(const QDBusMessage &message)
    {
        QVariantMap changedProperties;
        if (!hasSignature(message, "sa{sv}as", "PropertiesChanged signal")
            || !readArgument(message.arguments().at(1), "a{sv}", changedProperties))
            return;
        const QString interface = message.arguments().at(0).toString();
        const QStringList invalidated = message.arguments().at(2).toStringList();
        const QString path = message.path();
        if (interface == ControlInterface && path == m_devicePath) {
            if (changedProperties.contains(QStringLiteral("Player")))
                m_controlPlayer = CheckedDBus::objectPath(changedProperties.value(QStringLiteral("Player")));
            if (invalidated.contains(QStringLiteral("Player")))
                m_controlPlayer.clear();
        } else if (interface == PlayerInterface && m_players.contains(path)) {
            merge(m_players[path], changedProperties, invalidated);
        } else if (interface == TransportInterface && m_transports.contains(path)) {
            merge(m_transports[path], changedProperties, invalidated);
        } else {
            return;
        }
        changed();
    }

private:
    void listed(const QDBusMessage &reply)
    {
        ManagedObjects objects;
        if (reply.type() != QDBusMessage::ReplyMessage || !hasSignature(reply, "a{oa{sa{sv}}}", "GetManagedObjects reply")
            || !readArgument(reply.arguments().at(0), "a{oa{sa{sv}}}", objects)) {
            qCWarning(lcBluez) << "Cannot list BlueZ's players:" << reply.errorName() << reply.errorMessage();
            return;
        }
        for (auto it = objects.cbegin(); it != objects.cend(); ++it)
            take(it.key().path(), it.value());
        changed();
    }

    // An object BlueZ announced or listed: ours when it is the device or belongs to it.
    void take(const QString &path, const InterfaceMap &interfaces)
    {
        if (path == m_devicePath && interfaces.contains(ControlInterface))
            m_controlPlayer = CheckedDBus::objectPath(interfaces.value(ControlInterface).value(QStringLiteral("Player")));
        if (interfaces.contains(PlayerInterface)
            && CheckedDBus::objectPath(interfaces.value(PlayerInterface).value(QStringLiteral("Device"))) == m_devicePath)
            m_players.insert(path, interfaces.value(PlayerInterface));
        if (interfaces.contains(TransportInterface)
            && CheckedDBus::objectPath(interfaces.value(TransportInterface).value(QStringLiteral("Device"))) == m_devicePath)
            m_transports.insert(path, interfaces.value(TransportInterface));
    }

    void changed()
    {
        PhonePlayerState state;
        const QString player = playerPath();
        if (!player.isEmpty()) {
            const QVariantMap properties = m_players.value(player);
            state.hasPlayer = true;
            state.status = stringValue(properties.value(QStringLiteral("Status")));
            state.track = trackFrom(properties.value(QStringLiteral("Track")));
        }
        if (!m_transports.isEmpty()) {
            const QVariantMap transport = m_transports.first();
            state.hasStream = true;
            state.codec = CheckedDBus::read<uchar>(transport.value(QStringLiteral("Codec")), QLatin1String("y")).value_or(0);
            state.configuration = CheckedDBus::read<QByteArray>(transport.value(QStringLiteral("Configuration")),
                                                                QLatin1String("ay"))
                                      .value_or(QByteArray());
            state.streamState = stringValue(transport.value(QStringLiteral("State")));
        }
        if (m_owner)
            m_owner->report(state);
    }

    BluezPhonePlayer *m_owner;
    QDBusConnection m_bus;
    const QString m_devicePath;
    QString m_controlPlayer;
    QMap<QString, QVariantMap> m_players;
    QMap<QString, QVariantMap> m_transports;
};

BluezPhonePlayer::BluezPhonePlayer(std::optional<QDBusConnection> bus)
    : m_bus(std::move(bus)), m_commands(std::make_unique<QObject>())
{
}

BluezPhonePlayer::~BluezPhonePlayer()
{
    if (m_follower)
        m_follower->detach();
}

void BluezPhonePlayer::follow(const QString &deviceId)
{
    if (m_follower) {
        m_follower->detach();
        m_follower = nullptr;
    }
    report({});
    if (deviceId.isEmpty())
        return;
    if (!m_bus)
        m_bus = QDBusConnection::systemBus();
    if (!m_bus->isConnected())
        return;
    m_follower = new BluezPlayerFollower(this, *m_bus, deviceId);
    m_follower->start();
}

PhonePlayerState BluezPhonePlayer::state() const
{
    return m_state;
}

void BluezPhonePlayer::setChangedHandler(ChangedHandler handler)
{
    m_changed = std::move(handler);
}

void BluezPhonePlayer::send(PhoneCommand command, CommandCompletion completion)
{
    const QString player = m_follower ? m_follower->playerPath() : QString();
    if (player.isEmpty()) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.bluez.Error.NotConnected"),
                                               QStringLiteral("The phone offers no player")));
        return;
    }
    const auto call = QDBusMessage::createMethodCall(BluezService, player, PlayerInterface, phoneCommandName(command));
    auto *pending = new QDBusPendingCallWatcher(m_bus->asyncCall(call, Bluez::PlayerCommandTimeoutMs), m_commands.get());
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, m_commands.get(), [pending, completion] {
        pending->deleteLater();
        const QDBusMessage reply = pending->reply();
        completion(reply.type() == QDBusMessage::ReplyMessage
                       ? PhoneCommandResult::success()
                       : PhoneCommandResult::failure(reply.errorName(), reply.errorMessage()));
    });
}

void BluezPhonePlayer::report(const PhonePlayerState &state)
{
    if (state == m_state)
        return;
    m_state = state;
    if (m_changed)
        m_changed(m_state);
}

#include "bluezphoneplayer.moc"
