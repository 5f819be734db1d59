#pragma once

#include "sink/phoneplayer.h"

#include <QDBusConnection>

#include <chrono>
#include <memory>
#include <optional>
#include <set>

class BluezObjects;
class QDBusMessage;
class BluezPlayerFollower;
class QObject;

namespace Bluez {
// A phone answers a command at once or not at all; the user is waiting on the button.
inline constexpr int PlayerCommandTimeoutMs = 3000;
// The same for a volume write, which the user sees as the slider going back if it fails.
inline constexpr int VolumeSetTimeoutMs = 3000;
// The bus keeps a call that timed out on our side waiting for BlueZ's answer, and takes only
// 128 such calls per connection before refusing every further one (the whole engine's then).
// So while BlueZ does not answer, only this many calls that went unanswered are risked; more
// are refused at once until BlueZ is heard from again.
inline constexpr int MostUnansweredCalls = 4;
}

// The phone's player over BlueZ: org.bluez.MediaPlayer1 (AVRCP) and the stream's
// org.bluez.MediaTransport1, for one device object path at a time. Events are raised, and
// commands complete, on the thread that called follow() and send().
class BluezPhonePlayer final : public PhonePlayer
{
public:
    // Without a bus: the system bus, reached at the first follow().
    explicit BluezPhonePlayer(std::optional<QDBusConnection> bus = std::nullopt);
    ~BluezPhonePlayer() override;

    void follow(const QString &deviceId) override;
    PhonePlayerState state() const override;
    void setChangedHandler(ChangedHandler handler) override;
    void send(PhoneCommand command, CommandCompletion completion) override;
    // Sets the stream transport's Volume (a uint16) through org.freedesktop.DBus.Properties.Set.
    void setVolume(int level, CommandCompletion completion) override;
    // How long a volume write may go unanswered before it counts as refused.
    void setVolumeTimeout(std::chrono::milliseconds timeout) { volumeTimeout = timeout; }

private:
    friend class BluezPlayerFollower;
    void report(const PhonePlayerState &state);
    // kind: one call of each kind at a time (a command's name, or the volume); a second one
    // while the first is unanswered is refused at once.
    void callPhone(const QString &kind, const QDBusMessage &call, int timeoutMs, CommandCompletion completion);
    // BlueZ said something (an answer or a signal): it is not stuck.
    void heardFromBluez() { unanswered = 0; }

    std::optional<QDBusConnection> connection;
    // BlueZ's mirror, made at the first device followed.
    std::shared_ptr<BluezObjects> mirror;
    BluezPlayerFollower *follower = nullptr;
    // Parent of the commands' pending replies: they still complete after the device changes.
    std::unique_ptr<QObject> commands;
    PhonePlayerState currentState;
    ChangedHandler changedHandler;
    std::chrono::milliseconds volumeTimeout{Bluez::VolumeSetTimeoutMs};
    // The kinds of call under way, and the calls that timed out since BlueZ was last heard from.
    std::set<QString> inFlight;
    int unanswered = 0;

    Q_DISABLE_COPY_MOVE(BluezPhonePlayer)
};
