#include "sink/linux/bluezphoneplayer.h"

#include "sink/linux/bluezobjects.h"
#include "sink/linux/checkeddbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QObject>
#include <QVariantMap>

#include <set>

namespace {

using Bluez::ControlInterface;
using Bluez::DeviceInterface;
using Bluez::PlayerInterface;
using Bluez::TransportInterface;

QString stringValue(const QVariant &value)
{
    return CheckedDBus::read<QString>(value, QLatin1String("s")).value_or(QString());
}

PhoneTrack trackFrom(const QVariant &value)
{
    const QVariantMap fields = CheckedDBus::read<QVariantMap>(value, QLatin1String("a{sv}")).value_or(QVariantMap());
    if (fields.isEmpty())
        return {};
    PhoneTrack track;
    track.title = stringValue(fields.value(QStringLiteral("Title")));
    track.artist = stringValue(fields.value(QStringLiteral("Artist")));
    track.album = stringValue(fields.value(QStringLiteral("Album")));
    track.durationMs = CheckedDBus::read<uint>(fields.value(QStringLiteral("Duration")), QLatin1String("u")).value_or(0);
    return track;
}

} // namespace

// One device's player and stream, read from BlueZ's mirror. Deleting it ends every
// subscription, so nothing about a device no longer followed arrives.
class BluezPlayerFollower final : public QObject
{
    Q_OBJECT

public:
    BluezPlayerFollower(BluezPhonePlayer *owner, std::shared_ptr<BluezObjects> objects, const QString &devicePath)
        : m_owner(owner), m_objects(std::move(objects)), m_devicePath(devicePath)
    {
    }

    void start()
    {
        if (!m_objects->isFollowing())
            qCWarning(lcBluez) << "Cannot follow the phone's player:" << m_objects->followError().message();
        BluezObjects *objects = m_objects.get();
        connect(objects, &BluezObjects::interfacesAdded, this,
                [this](const QString &path, const Bluez::InterfaceMap &interfaces) {
                    heard();
                    if (take(path, interfaces))
                        changed();
                });
        connect(objects, &BluezObjects::interfacesRemoved, this, &BluezPlayerFollower::interfacesRemoved);
        connect(objects, &BluezObjects::propertiesChanged, this, &BluezPlayerFollower::propertiesChanged);
        connect(objects, &BluezObjects::listed, this, &BluezPlayerFollower::takeAll);
        connect(objects, &BluezObjects::listingFailed, this, [](const QDBusMessage &reply) {
            qCWarning(lcBluez) << "Cannot list BlueZ's players:" << reply.errorName() << reply.errorMessage();
        });
        connect(objects, &BluezObjects::serviceVanished, this, [this] {
            // Gone, its calls' places on the bus go with it.
            heard();
            m_players.clear();
            m_transports.clear();
            changed();
        });
        if (m_objects->isListed())
            takeAll();
        else
            m_objects->list();
    }

    // No more reports to the owner; gone once control is back in the event loop.
    void detach()
    {
        m_owner = nullptr;
        m_objects->disconnect(this);
        deleteLater();
    }

    // The stream's transport volume writes go to; empty without one.
    QString transportPath() const { return m_transports.empty() ? QString() : *m_transports.cbegin(); }

    // The player commands go to: the device's MediaControl1.Player, else its one MediaPlayer1.
    QString playerPath() const
    {
        const QString controlPlayer =
            CheckedDBus::objectPath(m_objects->property(m_devicePath, ControlInterface, QStringLiteral("Player")));
        if (!controlPlayer.isEmpty() && m_players.count(controlPlayer))
            return controlPlayer;
        return m_players.empty() ? QString() : *m_players.cbegin();
    }

    QDBusConnection bus() const { return m_objects->bus(); }

private:
    void heard()
    {
        if (m_owner)
            m_owner->heardFromBluez();
    }

    void takeAll()
    {
        heard();
        m_players.clear();
        m_transports.clear();
        const Bluez::Objects &objects = m_objects->objects();
        for (auto it = objects.cbegin(); it != objects.cend(); ++it)
            take(it.key(), it.value());
        changed();
    }

    // An object BlueZ announced or listed: taken when it belongs to the device, or is the device.
    bool take(const QString &path, const Bluez::InterfaceMap &interfaces)
    {
        bool ours = path == m_devicePath && interfaces.contains(ControlInterface);
        if (ours) {
            // The control back: the players it left behind count again.
            const Bluez::Objects &objects = m_objects->objects();
            for (auto it = objects.lowerBound(m_devicePath); it != objects.cend() && it.key().startsWith(m_devicePath); ++it) {
                if (it.value().contains(PlayerInterface) && belongsToDevice(it.value().value(PlayerInterface)))
                    m_players.insert(it.key());
            }
        }
        if (interfaces.contains(PlayerInterface) && belongsToDevice(interfaces.value(PlayerInterface))) {
            m_players.insert(path);
            ours = true;
        }
        if (interfaces.contains(TransportInterface) && belongsToDevice(interfaces.value(TransportInterface))) {
            m_transports.insert(path);
            ours = true;
        }
        return ours;
    }

    bool belongsToDevice(const QVariantMap &properties) const
    {
        return CheckedDBus::objectPath(properties.value(QStringLiteral("Device"))) == m_devicePath;
    }

    void interfacesRemoved(const QString &path, const QStringList &interfaces)
    {
        heard();
        if (Bluez::takesDevice(*m_objects, m_devicePath, path, interfaces)) {
            // The device or its adapter is gone, and everything below it with it.
            m_players.clear();
            m_transports.clear();
        } else {
            // The device's player control going is its player going (the phone's music app closed).
            if (path == m_devicePath && interfaces.contains(ControlInterface))
                m_players.clear();
            if (interfaces.contains(PlayerInterface))
                m_players.erase(path);
            if (interfaces.contains(TransportInterface))
                m_transports.erase(path);
        }
        changed();
    }

    void propertiesChanged(const QString &path, const QString &interface, const QVariantMap &, const QStringList &)
    {
        heard();
        if ((interface == ControlInterface && path == m_devicePath)
            || (interface == PlayerInterface && m_players.count(path))
            || (interface == TransportInterface && m_transports.count(path)))
            changed();
    }

    void changed()
    {
        PhonePlayerState state;
        const QString player = playerPath();
        if (!player.isEmpty()) {
            const QVariantMap properties = m_objects->properties(player, PlayerInterface);
            state.hasPlayer = true;
            state.status = stringValue(properties.value(QStringLiteral("Status")));
            state.track = trackFrom(properties.value(QStringLiteral("Track")));
        }
        if (!m_transports.empty()) {
            const QVariantMap transport = m_objects->properties(*m_transports.cbegin(), TransportInterface);
            state.hasStream = true;
            state.codec = CheckedDBus::read<uchar>(transport.value(QStringLiteral("Codec")), QLatin1String("y")).value_or(0);
            state.configuration = CheckedDBus::read<QByteArray>(transport.value(QStringLiteral("Configuration")),
                                                                QLatin1String("ay"))
                                      .value_or(QByteArray());
            state.streamState = stringValue(transport.value(QStringLiteral("State")));
            // Present only when the phone has absolute volume.
            if (const std::optional<ushort> volume =
                    CheckedDBus::read<ushort>(transport.value(QStringLiteral("Volume")), QLatin1String("q")))
                state.volume = PhoneVolume::clamped(*volume);
        }
        if (m_owner)
            m_owner->report(state);
    }

    BluezPhonePlayer *m_owner;
    std::shared_ptr<BluezObjects> m_objects;
    const QString m_devicePath;
    // Ordered by path: without MediaControl1's word, commands go to the first.
    std::set<QString> m_players;
    std::set<QString> m_transports;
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
    if (!m_objects)
        m_objects = BluezObjects::forBus(*m_bus);
    m_follower = new BluezPlayerFollower(this, m_objects, deviceId);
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
    const auto call = QDBusMessage::createMethodCall(Bluez::Service, player, Bluez::PlayerInterface, phoneCommandName(command));
    callPhone(call.member(), call, Bluez::PlayerCommandTimeoutMs, std::move(completion));
}

void BluezPhonePlayer::setVolume(int level, CommandCompletion completion)
{
    const QString transport = m_follower ? m_follower->transportPath() : QString();
    if (transport.isEmpty()) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.bluez.Error.NotAvailable"),
                                               QStringLiteral("The phone has no stream")));
        return;
    }
    auto call =
        QDBusMessage::createMethodCall(Bluez::Service, transport, Bluez::PropertiesInterface, QStringLiteral("Set"));
    // BlueZ takes a uint16 and nothing else (InvalidArguments).
    call << TransportInterface << QStringLiteral("Volume")
         << QVariant::fromValue(QDBusVariant(QVariant::fromValue(ushort(qBound(0, level, PhoneVolume::Full)))));
    callPhone(QStringLiteral("Volume"), call, int(m_volumeTimeout.count()), std::move(completion));
}

// Asked without waiting; the completion hears whether BlueZ (and through it the phone) took
// it. Nothing is sent without bound while BlueZ does not answer: one call of a kind at a time,
// and none once a few have gone unanswered (see Bluez::MostUnansweredCalls).
void BluezPhonePlayer::callPhone(const QString &kind, const QDBusMessage &call, int timeoutMs, CommandCompletion completion)
{
    if (m_inFlight.count(kind)) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.bluez.Error.InProgress"),
                                               QStringLiteral("The last %1 is not answered yet").arg(kind)));
        return;
    }
    if (m_unanswered >= Bluez::MostUnansweredCalls) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                               QStringLiteral("BlueZ has not answered the last calls")));
        return;
    }
    m_inFlight.insert(kind);
    auto *pending = new QDBusPendingCallWatcher(m_bus->asyncCall(call, timeoutMs), m_commands.get());
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, m_commands.get(), [this, pending, kind, completion] {
        pending->deleteLater();
        m_inFlight.erase(kind);
        const QDBusMessage reply = pending->reply();
        if (reply.type() == QDBusMessage::ErrorMessage
            && (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")))
            ++m_unanswered;
        else
            heardFromBluez();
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
