/*
 * BluezPhonePlayer follows one device's player and stream through a shared BluezObjects mirror and
 * presents them as one PhonePlayerState. follow() drops any earlier BluezPlayerFollower and starts
 * a new one. The follower keeps the sets of player and transport paths that belong to the device,
 * and it rebuilds the whole state whenever something relevant changes. report() passes that state
 * to the changed handler only when it differs from the last one. Commands and volume writes go
 * straight to the bus through callPhone(), and any signal or answer from BlueZ resets its count of
 * unanswered calls.
 */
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
    // A value that is absent or is not exactly a D-Bus string gives an empty string, so a
    // malformed field reads like a missing one.
    return CheckedDBus::read<QString>(value, QLatin1String("s")).value_or(QString());
}

PhoneTrack trackFrom(const QVariant &value)
{
    // A Track that is not an a{sv} map, or is an empty one, gives a default PhoneTrack, the same
    // as no track at all.
    const QVariantMap fields = CheckedDBus::read<QVariantMap>(value, QLatin1String("a{sv}")).value_or(QVariantMap());
    if (fields.isEmpty())
        return {};
    PhoneTrack track;
    track.title = stringValue(fields.value(QStringLiteral("Title")));
    track.artist = stringValue(fields.value(QStringLiteral("Artist")));
    track.album = stringValue(fields.value(QStringLiteral("Album")));
    // Duration must be a uint32 ("u"); any other type, or no Duration at all, gives 0.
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
    // The follower shares ownership of the mirror, so the mirror stays alive for as long as this
    // follower is subscribed to it.
    BluezPlayerFollower(BluezPhonePlayer *owner, std::shared_ptr<BluezObjects> objects, const QString &devicePath)
        : owner(owner), mirror(std::move(objects)), devicePath(devicePath)
    {
    }

    void start()
    {
        // Subscribing goes ahead even when the mirror does not follow BlueZ; the problem is only
        // logged.
        if (!mirror->isFollowing())
            qCWarning(lcBluez) << "Cannot follow the phone's player:" << mirror->followError().message();
        BluezObjects *objects = mirror.get();
        connect(objects, &BluezObjects::interfacesAdded, this,
                [this](const QString &path, const Bluez::InterfaceMap &interfaces) {
                    heard();
                    // take() is true only for an object of this device, so announcements about
                    // other devices do not rebuild the state.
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
            players.clear();
            transports.clear();
            changed();
        });
        // A mirror that another user has already listed is read at once; otherwise takeAll() runs
        // when the mirror's listed signal arrives.
        if (mirror->isListed())
            takeAll();
        else
            mirror->list();
    }

    // No more reports to the owner; gone once control is back in the event loop.
    void detach()
    {
        // Nulling owner first means a signal that is still delivered before the deletion reaches
        // no owner.
        owner = nullptr;
        mirror->disconnect(this);
        deleteLater();
    }

    // The stream's transport volume writes go to; empty without one.
    QString transportPath() const { return transports.empty() ? QString() : *transports.cbegin(); }

    // The player commands go to: the device's MediaControl1.Player, else its one MediaPlayer1.
    QString playerPath() const
    {
        // The device's MediaControl1 names a player, but that player is used only if it is in
        // players, that is, if it was seen with a Device property equal to devicePath.
        const QString controlPlayer =
            CheckedDBus::objectPath(mirror->property(devicePath, ControlInterface, QStringLiteral("Player")));
        if (!controlPlayer.isEmpty() && players.count(controlPlayer))
            return controlPlayer;
        // With no usable player named, the set's order picks one: for players {…/player0,
        // …/player1}, commands go to …/player0.
        return players.empty() ? QString() : *players.cbegin();
    }

    QDBusConnection bus() const { return mirror->bus(); }

private:
    void heard()
    {
        if (owner)
            owner->heardFromBluez();
    }

    // A listing replaces everything, so both sets are rebuilt from scratch, and paths left over
    // from before a restart of BlueZ are dropped.
    void takeAll()
    {
        heard();
        players.clear();
        transports.clear();
        const Bluez::Objects &objects = mirror->objects();
        for (auto it = objects.cbegin(); it != objects.cend(); ++it)
            take(it.key(), it.value());
        changed();
    }

    // An object BlueZ announced or listed: taken when it belongs to the device, or is the device.
    bool take(const QString &path, const Bluez::InterfaceMap &interfaces)
    {
        bool ours = path == devicePath && interfaces.contains(ControlInterface);
        if (ours) {
            // The control back: the players it left behind count again.
            const Bluez::Objects &objects = mirror->objects();
            // The scan starts at devicePath in the path-ordered objects and stops at the first
            // path that does not start with it. This re-adds the players that interfacesRemoved()
            // cleared when the control went away.
            for (auto it = objects.lowerBound(devicePath); it != objects.cend() && it.key().startsWith(devicePath); ++it) {
                if (it.value().contains(PlayerInterface) && belongsToDevice(it.value().value(PlayerInterface)))
                    players.insert(it.key());
            }
        }
        if (interfaces.contains(PlayerInterface) && belongsToDevice(interfaces.value(PlayerInterface))) {
            players.insert(path);
            ours = true;
        }
        if (interfaces.contains(TransportInterface) && belongsToDevice(interfaces.value(TransportInterface))) {
            transports.insert(path);
            ours = true;
        }
        return ours;
    }

    // follow() never builds a follower for an empty id, so a missing or malformed Device (read as
    // an empty path) never matches.
    bool belongsToDevice(const QVariantMap &properties) const
    {
        return CheckedDBus::objectPath(properties.value(QStringLiteral("Device"))) == devicePath;
    }

    void interfacesRemoved(const QString &path, const QStringList &interfaces)
    {
        heard();
        // Bluez::takesDevice decides whether removing these interfaces at this path takes the
        // followed device with it.
        if (Bluez::takesDevice(*mirror, devicePath, path, interfaces)) {
            // The device or its adapter is gone, and everything below it with it.
            players.clear();
            transports.clear();
        } else {
            // The device's player control going is its player going (the phone's music app closed).
            if (path == devicePath && interfaces.contains(ControlInterface))
                players.clear();
            if (interfaces.contains(PlayerInterface))
                players.erase(path);
            if (interfaces.contains(TransportInterface))
                transports.erase(path);
        }
        changed();
    }

    // The changed values themselves are not used; changed() reads the mirror's properties again
    // for any change to the control, a known player or a known transport.
    void propertiesChanged(const QString &path, const QString &interface, const QVariantMap &, const QStringList &)
    {
        heard();
        if ((interface == ControlInterface && path == devicePath)
            || (interface == PlayerInterface && players.count(path))
            || (interface == TransportInterface && transports.count(path)))
            changed();
    }

    // The state is built from scratch each time, so fields for a missing player or stream stay at
    // their defaults, and report() drops the result when nothing differs.
    void changed()
    {
        PhonePlayerState state;
        const QString player = playerPath();
        if (!player.isEmpty()) {
            const QVariantMap properties = mirror->properties(player, PlayerInterface);
            state.hasPlayer = true;
            state.status = stringValue(properties.value(QStringLiteral("Status")));
            state.track = trackFrom(properties.value(QStringLiteral("Track")));
        }
        if (!transports.empty()) {
            // This is the same first transport that transportPath() returns, so volume writes go
            // to the stream whose state is reported.
            const QVariantMap transport = mirror->properties(*transports.cbegin(), TransportInterface);
            state.hasStream = true;
            // A missing or mistyped Codec reads as 0 and Configuration as empty.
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
        if (owner)
            owner->report(state);
    }

    BluezPhonePlayer *owner;
    std::shared_ptr<BluezObjects> mirror;
    const QString devicePath;
    // Ordered by path: without MediaControl1's word, commands go to the first.
    std::set<QString> players;
    std::set<QString> transports;
};

// commands parents every pending reply watcher, so destroying the player deletes them and their
// completions are not called.
BluezPhonePlayer::BluezPhonePlayer(std::optional<QDBusConnection> bus)
    : connection(std::move(bus)), commands(std::make_unique<QObject>())
{
}

BluezPhonePlayer::~BluezPhonePlayer()
{
    // Detaching stops any further report from the follower while it waits for its deferred
    // deletion.
    if (follower)
        follower->detach();
}

void BluezPhonePlayer::follow(const QString &deviceId)
{
    // The old follower must stop reporting before the empty state is reported, so no late state
    // from the old device overwrites it.
    if (follower) {
        follower->detach();
        follower = nullptr;
    }
    // Handlers hear the empty state before anything about the new device. If the state is already
    // empty, report() drops it.
    report({});
    if (deviceId.isEmpty())
        return;
    // When no bus was given, the system bus is taken at the first follow() and kept for later
    // ones.
    if (!connection)
        connection = QDBusConnection::systemBus();
    // On a disconnected bus, no follower is made: the state stays empty, and send() and
    // setVolume() fail at once.
    if (!connection->isConnected())
        return;
    // The mirror is made once and reused for every later device on the same connection.
    if (!mirror)
        mirror = BluezObjects::forBus(*connection);
    follower = new BluezPlayerFollower(this, mirror, deviceId);
    follower->start();
}

PhonePlayerState BluezPhonePlayer::state() const
{
    return currentState;
}

void BluezPhonePlayer::setChangedHandler(ChangedHandler handler)
{
    changedHandler = std::move(handler);
}

void BluezPhonePlayer::send(PhoneCommand command, CommandCompletion completion)
{
    const QString player = follower ? follower->playerPath() : QString();
    if (player.isEmpty()) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.bluez.Error.NotConnected"),
                                               QStringLiteral("The phone offers no player")));
        return;
    }
    // The call's member name, the command's name, serves as the kind, so one of each command can
    // be pending at a time.
    const auto call = QDBusMessage::createMethodCall(Bluez::Service, player, Bluez::PlayerInterface, phoneCommandName(command));
    callPhone(call.member(), call, Bluez::PlayerCommandTimeoutMs, std::move(completion));
}

void BluezPhonePlayer::setVolume(int level, CommandCompletion completion)
{
    const QString transport = follower ? follower->transportPath() : QString();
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
    // Every volume write shares the kind "Volume", so a second write while the first is unanswered
    // fails at once with InProgress.
    callPhone(QStringLiteral("Volume"), call, int(volumeTimeout.count()), std::move(completion));
}

// Asked without waiting; the completion hears whether BlueZ (and through it the phone) took
// it. Nothing is sent without bound while BlueZ does not answer: one call of a kind at a time,
// and none once a few have gone unanswered (see Bluez::MostUnansweredCalls).
void BluezPhonePlayer::callPhone(const QString &kind, const QDBusMessage &call, int timeoutMs, CommandCompletion completion)
{
    if (inFlight.count(kind)) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.bluez.Error.InProgress"),
                                               QStringLiteral("The last %1 is not answered yet").arg(kind)));
        return;
    }
    // The count only drops back to 0 through heardFromBluez(), when BlueZ answers a call or sends
    // a signal.
    if (unanswered >= Bluez::MostUnansweredCalls) {
        completion(PhoneCommandResult::failure(QStringLiteral("org.freedesktop.DBus.Error.NoReply"),
                                               QStringLiteral("BlueZ has not answered the last calls")));
        return;
    }
    // The kind is marked before the call goes out and cleared in the finished handler, whatever
    // the answer.
    inFlight.insert(kind);
    auto *pending = new QDBusPendingCallWatcher(connection->asyncCall(call, timeoutMs), commands.get());
    // The lambda's context is commands, so once the player is destroyed the reply is dropped and
    // this never runs with a stale this.
    QObject::connect(pending, &QDBusPendingCallWatcher::finished, commands.get(), [this, pending, kind, completion] {
        // This is deferred because the watcher is still emitting finished.
        pending->deleteLater();
        // The kind is cleared before the completion runs, so the completion may send the same kind
        // again.
        inFlight.erase(kind);
        const QDBusMessage reply = pending->reply();
        // Only no reply or a timeout counts as unanswered. Any other answer, even an error, shows
        // BlueZ is responsive.
        if (reply.type() == QDBusMessage::ErrorMessage
            && (reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.NoReply")
                || reply.errorName() == QLatin1String("org.freedesktop.DBus.Error.Timeout")))
            ++unanswered;
        else
            heardFromBluez();
        completion(reply.type() == QDBusMessage::ReplyMessage
                       ? PhoneCommandResult::success()
                       : PhoneCommandResult::failure(reply.errorName(), reply.errorMessage()));
    });
}

void BluezPhonePlayer::report(const PhonePlayerState &state)
{
    // An equal state leaves the handler uncalled, so repeated rebuilds with nothing new stay
    // silent.
    if (state == currentState)
        return;
    currentState = state;
    if (changedHandler)
        changedHandler(currentState);
}

#include "bluezphoneplayer.moc"
