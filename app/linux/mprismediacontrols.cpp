/*
 * Publishes the phone's player to the desktop over MPRIS. Two adaptors on one exported object
 * answer the desktop's property reads from player() and turn its calls into signals of
 * MprisMediaControls. The first show() connects to the bus, exports the object and asks for the
 * well-known name without waiting for the answer. Later shows only send a PropertiesChanged signal
 * with what differs. withdraw() unexports the object and lets the name go, and a generation
 * counter makes answers to earlier requests stale.
 */
#include "app/linux/mprismediacontrols.h"

#include "app/applog.h"
#include "app/identity.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>

namespace {

const QString DBusService = QStringLiteral("org.freedesktop.DBus");
const QString DBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString PropertiesInterface = QStringLiteral("org.freedesktop.DBus.Properties");
// RequestName's flag and answers (as the message bus numbers them).
constexpr uint DoNotQueue = 0x4;
constexpr uint PrimaryOwner = 1;
constexpr uint Exists = 3;
constexpr uint AlreadyOwner = 4;

// Text only the desktop's bus carries: a lone surrogate or a noncharacter (which a QString can
// hold, but UTF-8 on the bus cannot) becomes U+FFFD.
QString busText(const QString &text)
{
    QString safe;
    safe.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            const char32_t code = QChar::surrogateToUcs4(c, text.at(i + 1));
            // Catches the last two code points of every plane: U+1FFFF & 0xFFFE is 0xFFFE and is
            // replaced, while U+1F600 & 0xFFFE is 0xF600 and is kept.
            const bool nonCharacter = (code & 0xFFFE) == 0xFFFE;
            safe.append(nonCharacter ? QString(QChar::ReplacementCharacter) : text.mid(i, 2));
            // The low surrogate was consumed with its high one and is skipped.
            ++i;
        } else if (c.isSurrogate() || c.isNonCharacter()) {
            // Reached by a high surrogate with no low one after it, by a low surrogate on its own,
            // and by the noncharacters of the basic plane.
            safe.append(QChar::ReplacementCharacter);
        } else {
            safe.append(c);
        }
    }
    return safe;
}

// A track's id: an object path under the application's id, made of its number alone, never of
// anything the phone sent. MPRIS reserves /org/mpris for "no track".
QString trackPath(quint64 track)
{
    // Track 0 stands for no track.
    if (track == 0)
        return QStringLiteral("/org/mpris/MediaPlayer2/TrackList/NoTrack");
    QString path;
    // Dots become path separators, and any character an object path element cannot hold becomes
    // '_'. An id "a.b-c" with track 7 gives "/a/b_c/Track/7".
    for (const char c : QByteArray(Identity::applicationId)) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
        path += c == '.' ? QLatin1Char('/') : allowed ? QLatin1Char(c) : QLatin1Char('_');
    }
    return QLatin1Char('/') + path + QStringLiteral("/Track/") + QString::number(track);
}

QString statusText(MediaPlayerInfo::Status status)
{
    switch (status) {
    case MediaPlayerInfo::Status::Playing:
        return QStringLiteral("Playing");
    case MediaPlayerInfo::Status::Paused:
        return QStringLiteral("Paused");
    case MediaPlayerInfo::Status::Stopped:
        break;
    }
    // Stopped, and any value the switch does not name, end up here.
    return QStringLiteral("Stopped");
}

QVariantMap metadata(const MediaPlayerInfo &player)
{
    // The track id is always present. With track 0 it is the only field.
    QVariantMap fields{{QStringLiteral("mpris:trackid"), QVariant::fromValue(QDBusObjectPath(trackPath(player.track)))}};
    if (player.track == 0)
        return fields;
    if (!player.title.isEmpty())
        fields.insert(QStringLiteral("xesam:title"), busText(player.title));
    QStringList artists;
    for (const QString &artist : player.artists)
        artists << busText(artist);
    if (!artists.isEmpty())
        fields.insert(QStringLiteral("xesam:artist"), artists);
    if (!player.album.isEmpty())
        fields.insert(QStringLiteral("xesam:album"), busText(player.album));
    // A zero or negative length is left out. A length is sent as a signed 64-bit integer.
    if (player.lengthUs > 0)
        fields.insert(QStringLiteral("mpris:length"), qint64(player.lengthUs));
    return fields;
}

// org.mpris.MediaPlayer2: who the player is. Raise brings the window; the desktop cannot end Calyra.
class MprisRoot final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2")
    Q_PROPERTY(bool CanQuit READ no)
    Q_PROPERTY(bool CanRaise READ yes)
    Q_PROPERTY(bool HasTrackList READ no)
    Q_PROPERTY(QString Identity READ identity)
    Q_PROPERTY(QString DesktopEntry READ desktopEntry)
    Q_PROPERTY(QStringList SupportedUriSchemes READ none)
    Q_PROPERTY(QStringList SupportedMimeTypes READ none)

public:
    // The adaptor is a child of the exported object. Registering that object with ExportAdaptors
    // puts this interface on the bus.
    MprisRoot(MprisMediaControls *controls, QObject *exported) : QDBusAbstractAdaptor(exported), controls(controls) {}

    bool no() const { return false; }
    bool yes() const { return true; }
    QString identity() const { return QStringLiteral("Calyra"); }
    // The desktop file's id without ".desktop".
    QString desktopEntry() const { return QString::fromLatin1(Identity::applicationId); }
    QStringList none() const { return {}; }

public Q_SLOTS:
    void Raise() { Q_EMIT controls->raiseRequested(); }
    // Does nothing, in line with CanQuit being false.
    void Quit() {}

private:
    MprisMediaControls *controls;
};

// org.mpris.MediaPlayer2.Player: the phone's player. No seeking, no rate but 1, no position.
class MprisPlayer final : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.mpris.MediaPlayer2.Player")
    Q_PROPERTY(QString PlaybackStatus READ playbackStatus)
    Q_PROPERTY(double Rate READ rate WRITE setRate)
    Q_PROPERTY(QVariantMap Metadata READ metadata)
    Q_PROPERTY(double Volume READ volume WRITE setVolume)
    Q_PROPERTY(qlonglong Position READ position)
    Q_PROPERTY(double MinimumRate READ rate)
    Q_PROPERTY(double MaximumRate READ rate)
    Q_PROPERTY(bool CanGoNext READ yes)
    Q_PROPERTY(bool CanGoPrevious READ yes)
    Q_PROPERTY(bool CanPlay READ yes)
    Q_PROPERTY(bool CanPause READ yes)
    Q_PROPERTY(bool CanSeek READ no)
    Q_PROPERTY(bool CanControl READ yes)

public:
    MprisPlayer(MprisMediaControls *controls, QObject *exported) : QDBusAbstractAdaptor(exported), controls(controls) {}

    // Every getter reads controls->player() at the time of the call, so a read always sees the
    // latest show().
    QString playbackStatus() const { return statusText(controls->player().status); }
    double rate() const { return 1.0; }
    // Writes of Rate are accepted and ignored, since the rate stays 1.
    void setRate(double) {}
    QVariantMap metadata() const { return ::metadata(controls->player()); }
    double volume() const { return controls->player().volume; }
    // The volume is not stored here: it changes only when a later show() brings the new value.
    void setVolume(double volume) { Q_EMIT controls->volumeRequested(volume); }
    qlonglong position() const { return 0; }
    // The player exists only while the phone's does: everything there is to do can be done.
    bool yes() const { return true; }
    bool no() const { return false; }

public Q_SLOTS:
    void PlayPause() { Q_EMIT controls->commandRequested(MediaCommand::PlayPause); }
    void Play() { Q_EMIT controls->commandRequested(MediaCommand::Play); }
    void Pause() { Q_EMIT controls->commandRequested(MediaCommand::Pause); }
    void Stop() { Q_EMIT controls->commandRequested(MediaCommand::Stop); }
    void Next() { Q_EMIT controls->commandRequested(MediaCommand::Next); }
    void Previous() { Q_EMIT controls->commandRequested(MediaCommand::Previous); }
    // Seek and SetPosition are ignored, in line with CanSeek being false.
    void Seek(qlonglong) {}
    void SetPosition(const QDBusObjectPath &, qlonglong) {}

private:
    MprisMediaControls *controls;
};

} // namespace

// The exported object is a child of this, so it and both adaptors go with it.
MprisMediaControls::MprisMediaControls(QObject *parent, std::optional<QDBusConnection> bus)
    : DesktopMediaControls(parent), bus(std::move(bus)), exported(new QObject(this))
{
    new MprisRoot(this, exported);
    new MprisPlayer(this, exported);
}

MprisMediaControls::~MprisMediaControls()
{
    // Releases the bus name and unexports the object if a player is still shown.
    withdraw();
}

void MprisMediaControls::show(const MediaPlayerInfo &player)
{
    // The previous player is kept so that announce() can compare it with the new one.
    const MediaPlayerInfo before = shown;
    shown = player;
    // Already on the bus: only the differences are signalled.
    if (showing) {
        announce(before);
        return;
    }
    // The session bus is chosen only when it is first needed.
    if (!bus)
        bus = QDBusConnection::sessionBus();
    if (!bus->isConnected()) {
        // The warning is logged once, but every later show() checks the connection again. The
        // player is stored even so.
        if (!unreachableTold)
            qCWarning(lcApp) << "The desktop's media controls cannot be reached:" << bus->lastError().message();
        unreachableTold = true;
        return;
    }
    // Local to the connection: nothing is asked of the bus until the name.
    if (!bus->registerObject(QLatin1String(Mpris::ObjectPath), exported, QDBusConnection::ExportAdaptors)) {
        // showing stays false, so the next show() tries the export again.
        qCWarning(lcApp) << "Cannot export the player to the desktop's media controls: the object path is taken";
        return;
    }
    showing = true;
    // Any answer still on its way from an earlier request no longer counts.
    ++generation;
    requestName(QLatin1String(Mpris::ServiceName));
}

void MprisMediaControls::withdraw()
{
    // With showing true, bus has already been set by show().
    if (!showing)
        return;
    showing = false;
    ++generation;
    // Unexported at once, so later reads of its properties find nothing.
    bus->unregisterObject(QLatin1String(Mpris::ObjectPath));
    if (!name.isEmpty()) {
        // Queued behind the request on the same connection, so the bus lets go of a name still being asked for too.
        auto release = QDBusMessage::createMethodCall(DBusService, DBusPath, DBusService, QStringLiteral("ReleaseName"));
        release << name;
        bus->send(release);
        qCDebug(lcApp) << "Let go of" << name;
        // Cleared so that a later show() asks for the name afresh.
        name.clear();
    }
}

void MprisMediaControls::requestName(const QString &wanted)
{
    // Set before the answer arrives, so a withdraw() in between still releases a name that is only
    // being asked for.
    name = wanted;
    auto request = QDBusMessage::createMethodCall(DBusService, DBusPath, DBusService, QStringLiteral("RequestName"));
    // DoNotQueue makes the bus answer Exists instead of putting this connection in line for the
    // name.
    request << wanted << DoNotQueue;
    auto *watcher = new QDBusPendingCallWatcher(bus->asyncCall(request), this);
    // The generation is captured by value and compared with the member when the answer comes.
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, wanted, generation = generation] {
        watcher->deleteLater();
        // A reply from before the last show() or withdraw() is dropped; its watcher is still
        // deleted.
        if (generation != this->generation)
            return;
        const QDBusPendingReply<uint> reply = *watcher;
        if (reply.isError()) {
            qCWarning(lcApp) << "The desktop's media controls refused the name" << wanted << reply.error().message();
            name.clear();
            return;
        }
        const uint answer = reply.value();
        // The retry with the pid-suffixed name keeps the same generation, so its answer passes the
        // check above.
        if (answer == PrimaryOwner || answer == AlreadyOwner) {
            qCDebug(lcApp) << "In the desktop's media controls as" << wanted;
        } else if (answer == Exists && wanted == QLatin1String(Mpris::ServiceName)) {
            // Another Calyra shows its phone there: this one takes its own name beside it.
            requestName(wanted + QStringLiteral(".instance") + QString::number(QCoreApplication::applicationPid()));
        } else {
            // Exists for the pid-suffixed name also lands here, so the fallback is tried at most
            // once. Clearing name means withdraw() has nothing to release.
            qCWarning(lcApp) << "The desktop's media controls name" << wanted << "is taken";
            name.clear();
        }
    });
}

void MprisMediaControls::announce(const MediaPlayerInfo &before)
{
    // Only properties that can change are compared: Rate, Position and the Can* flags are fixed.
    QVariantMap changed;
    if (shown.status != before.status)
        changed.insert(QStringLiteral("PlaybackStatus"), statusText(shown.status));
    // A change in any one metadata field resends the whole Metadata map.
    if (shown.track != before.track || shown.title != before.title || shown.artists != before.artists
        || shown.album != before.album || shown.lengthUs != before.lengthUs)
        changed.insert(QStringLiteral("Metadata"), metadata(shown));
    if (shown.volume != before.volume)
        changed.insert(QStringLiteral("Volume"), shown.volume);
    // A show() with the same player sends no signal.
    if (changed.isEmpty())
        return;
    auto signal = QDBusMessage::createSignal(QLatin1String(Mpris::ObjectPath), PropertiesInterface,
                                             QStringLiteral("PropertiesChanged"));
    // The empty list is the signal's invalidated properties: every changed value travels in the
    // map.
    signal << QLatin1String(Mpris::PlayerInterface) << changed << QStringList();
    bus->send(signal);
}

DesktopMediaControls *createDefaultDesktopMediaControls(QObject *parent)
{
    return new MprisMediaControls(parent);
}

#include "mprismediacontrols.moc"
