#pragma once

#include <QByteArray>
#include <QLatin1String>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>

// The connected phone's own media player (reached over AVRCP) and the details of its audio
// stream, as one snapshot. Status texts are the phone's: "playing", "stopped", "paused",
// "forward-seek", "reverse-seek", "error"; empty until the phone reports one.
// The status and stream-state texts the engine and the window compare, as reported.
namespace PhoneStatus {
inline constexpr QLatin1String Playing("playing");
} // namespace PhoneStatus
namespace StreamState {
inline constexpr QLatin1String Idle("idle");
inline constexpr QLatin1String Pending("pending");
inline constexpr QLatin1String Active("active");
} // namespace StreamState

// The phone's own volume (AVRCP absolute volume) as the stream carries it: 0 silent to Full.
namespace PhoneVolume {
inline constexpr int Full = 127;
// A reported level as shown: anything above Full is full, never trusted further.
inline int clamped(uint reported) { return reported > uint(Full) ? Full : int(reported); }
// Percent of full and back, rounded to the nearest; percentOf(levelOf(p)) == p for every p.
inline int percentOf(int level) { return (level * 100 + Full / 2) / Full; }
inline int levelOf(int percent) { return (percent * Full + 50) / 100; }
} // namespace PhoneVolume

struct PhoneTrack
{
    QString title;
    QString artist;
    QString album;
    quint32 durationMs = 0;

    friend bool operator==(const PhoneTrack &a, const PhoneTrack &b)
    {
        return a.title == b.title && a.artist == b.artist && a.album == b.album && a.durationMs == b.durationMs;
    }
    friend bool operator!=(const PhoneTrack &a, const PhoneTrack &b) { return !(a == b); }
};

struct PhonePlayerState
{
    bool hasPlayer = false;
    QString status;
    PhoneTrack track;

    // The audio stream: present while one exists; codec byte and configuration as A2DP gives them.
    bool hasStream = false;
    quint8 codec = 0;
    QByteArray configuration;
    // "idle" (not streaming), "pending" (the phone streams, nobody has taken the audio yet), "active".
    QString streamState;
    // The phone's volume, 0 to PhoneVolume::Full; absent without a stream or when the phone has
    // no absolute volume (nothing to set then).
    std::optional<int> volume;

    friend bool operator==(const PhonePlayerState &a, const PhonePlayerState &b)
    {
        return a.hasPlayer == b.hasPlayer && a.status == b.status && a.track == b.track
            && a.hasStream == b.hasStream && a.codec == b.codec && a.configuration == b.configuration
            && a.streamState == b.streamState && a.volume == b.volume;
    }
    friend bool operator!=(const PhonePlayerState &a, const PhonePlayerState &b) { return !(a == b); }
};

// Whether the phone plays: as its player says, or, before it says anything, while its stream flows.
inline bool phoneIsPlaying(const PhonePlayerState &state)
{
    return state.status.isEmpty() ? state.streamState == StreamState::Active : state.status == PhoneStatus::Playing;
}

enum class PhoneCommand { Play, Pause, Stop, Next, Previous };

// The command's name as the phone's player knows it ("Play", "Pause", "Stop", "Next", "Previous").
QString phoneCommandName(PhoneCommand command);

struct PhoneCommandResult
{
    bool ok = true;
    // The platform's own words for a refusal (for BlueZ: "org.bluez.Error.NotSupported" and its message).
    QString errorName;
    QString message;

    static PhoneCommandResult success() { return {}; }
    static PhoneCommandResult failure(const QString &errorName, const QString &message)
    {
        return {false, errorName, message};
    }
};

// Follows the player and stream of one device. Handlers and completions may run on any thread.
class PhonePlayer
{
public:
    using ChangedHandler = std::function<void(const PhonePlayerState &state)>;
    using CommandCompletion = std::function<void(const PhoneCommandResult &result)>;

    virtual ~PhonePlayer() = default;
    // deviceId as SinkDeviceInformation::id() gives it; empty: follow nothing.
    virtual void follow(const QString &deviceId) = 0;
    virtual PhonePlayerState state() const = 0;
    // Raised with the new state after every change of state().
    virtual void setChangedHandler(ChangedHandler handler) = 0;
    // Sends the command to the followed player; completes once, later or at once (a refusal).
    virtual void send(PhoneCommand command, CommandCompletion completion) = 0;
    // Asks the phone to take this volume (0 to PhoneVolume::Full) on the followed stream; completes
    // once, later or at once (a refusal). The new level arrives as a change of state().
    virtual void setVolume(int level, CommandCompletion completion) = 0;
};

// A build or a session with no way to reach the phone's player: there never is one.
class NullPhonePlayer final : public PhonePlayer
{
public:
    void follow(const QString &) override {}
    PhonePlayerState state() const override { return {}; }
    void setChangedHandler(ChangedHandler) override {}
    void send(PhoneCommand, CommandCompletion completion) override
    {
        completion(PhoneCommandResult::failure(QString(), QStringLiteral("No player of the phone is reachable")));
    }
    void setVolume(int, CommandCompletion completion) override
    {
        completion(PhoneCommandResult::failure(QString(), QStringLiteral("No stream of the phone is reachable")));
    }
};

// The backend this build ships with (defined by the platform folder the build compiles).
std::unique_ptr<PhonePlayer> createDefaultPhonePlayer();
