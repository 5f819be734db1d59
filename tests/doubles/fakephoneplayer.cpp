/*
 * Records what the engine asks of the phone's player and plays the phone's side: the test sets the
 * reported state and whether commands succeed, and the fake passes each change to the one changed
 * handler. A mutex guards every field. Handlers and completions run only after it is released,
 * because raise() reads state() and a handler may call back in.
 */
#include "doubles/fakephoneplayer.h"

#include <thread>

namespace {
class SharedPhonePlayer final : public PhonePlayer
{
public:
    explicit SharedPhonePlayer(std::shared_ptr<PhonePlayer> target) : target(std::move(target)) {}

    void follow(const QString &deviceId) override { target->follow(deviceId); }
    PhonePlayerState state() const override { return target->state(); }
    void setChangedHandler(ChangedHandler handler) override { target->setChangedHandler(std::move(handler)); }
    void send(PhoneCommand command, CommandCompletion completion) override
    {
        target->send(command, std::move(completion));
    }
    void setVolume(int level, CommandCompletion completion) override
    {
        target->setVolume(level, std::move(completion));
    }

private:
    std::shared_ptr<PhonePlayer> target;
};
} // namespace

std::unique_ptr<PhonePlayer> FakePhonePlayer::share()
{
    return std::make_unique<SharedPhonePlayer>(shared_from_this());
}

void FakePhonePlayer::follow(const QString &deviceId)
{
    {
        std::lock_guard lock(mutex);
        follows << deviceId;
        device = deviceId;
    }
    raise(false);
}

PhonePlayerState FakePhonePlayer::state() const
{
    std::lock_guard lock(mutex);
    // Until some device is followed, or after following an empty id, the engine sees a default
    // state whatever setPhone() stored.
    return device.isEmpty() ? PhonePlayerState() : phone;
}

void FakePhonePlayer::setChangedHandler(ChangedHandler handler)
{
    std::lock_guard lock(mutex);
    changed = std::move(handler);
}

void FakePhonePlayer::send(PhoneCommand command, CommandCompletion completion)
{
    PhoneCommandResult result;
    {
        std::lock_guard lock(mutex);
        sent << phoneCommandName(command);
        result = answer;
    }
    completion(result);
}

void FakePhonePlayer::setVolume(int level, CommandCompletion completion)
{
    PhoneCommandResult result;
    {
        std::lock_guard lock(mutex);
        levels << level;
        result = answer;
        // Only a taken level changes the phone's volume; a refused one is still listed. Example:
        // after refuseCommands(...), setVolume(64) leaves the volume unchanged, yet volumes() is
        // {64}.
        if (result.ok)
            phone.volume = level;
    }
    if (result.ok)
        raise(false);
    completion(result);
}

void FakePhonePlayer::setPhone(const PhonePlayerState &state, bool fromWorkerThread)
{
    {
        std::lock_guard lock(mutex);
        phone = state;
    }
    raise(fromWorkerThread);
}

void FakePhonePlayer::refuseCommands(const QString &errorName, const QString &message)
{
    std::lock_guard lock(mutex);
    answer = PhoneCommandResult::failure(errorName, message);
}

void FakePhonePlayer::acceptCommands()
{
    std::lock_guard lock(mutex);
    answer = PhoneCommandResult::success();
}

QStringList FakePhonePlayer::commands() const
{
    std::lock_guard lock(mutex);
    return sent;
}

QList<int> FakePhonePlayer::volumes() const
{
    std::lock_guard lock(mutex);
    return levels;
}

QStringList FakePhonePlayer::followed() const
{
    std::lock_guard lock(mutex);
    return follows;
}

void FakePhonePlayer::raise(bool fromWorkerThread)
{
    ChangedHandler handler;
    {
        std::lock_guard lock(mutex);
        // The handler is copied under the lock and the lock is dropped before state() is read,
        // because state() takes the same non-recursive mutex again.
        handler = changed;
    }
    if (!handler)
        return;
    // Raised outside the lock: the handler may call back in.
    const PhonePlayerState current = state();
    // The worker thread is joined, so the handler runs off the caller's thread yet raise() returns
    // only after it has run.
    if (fromWorkerThread)
        std::thread([handler, current] { handler(current); }).join();
    else
        handler(current);
}
