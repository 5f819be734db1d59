/*
 * A test double for the sound server's outputs. It keeps the reported state, the handler and the
 * recorded moves under one mutex. share wraps it in a forwarder that holds a shared_ptr, so the
 * router's unique_ptr keeps the fake alive. Every report goes through raise, which copies the
 * handler and the state under the lock and then calls the handler outside it.
 */
#include "doubles/fakeaudiooutputs.h"

#include <thread>

namespace {
class SharedAudioOutputs final : public AudioOutputs
{
public:
    explicit SharedAudioOutputs(std::shared_ptr<AudioOutputs> target) : target(std::move(target)) {}

    void start(StateHandler changed) override { target->start(std::move(changed)); }
    void moveStream(quint32 streamIndex, const QString &outputName, MoveCompletion done) override
    {
        target->moveStream(streamIndex, outputName, std::move(done));
    }

private:
    std::shared_ptr<AudioOutputs> target;
};
} // namespace

std::unique_ptr<AudioOutputs> FakeAudioOutputs::share()
{
    return std::make_unique<SharedAudioOutputs>(shared_from_this());
}

void FakeAudioOutputs::start(StateHandler handler)
{
    {
        std::lock_guard lock(mutex);
        started = true;
        changed = std::move(handler);
    }
    // A state set before start is reported here.
    raise(false);
}

void FakeAudioOutputs::moveStream(quint32 streamIndex, const QString &outputName, MoveCompletion done)
{
    OutputMoveResult result;
    {
        std::lock_guard lock(mutex);
        moved << QStringLiteral("%1>%2").arg(streamIndex).arg(outputName);
        // A hung fake still records the move but never calls done.
        if (hung)
            return;
        result = moveResult;
        // Only a successful move changes the output of the matching phone stream.
        if (result == OutputMoveResult::Moved) {
            for (PhoneAudioStream &stream : current.phoneStreams) {
                if (stream.index == streamIndex)
                    stream.output = outputName;
            }
        }
    }
    // done runs outside the lock, and before the new state is reported.
    done(result, {});
    if (result == OutputMoveResult::Moved)
        raise(false);
}

void FakeAudioOutputs::setState(const AudioOutputsState &state, bool fromWorkerThread)
{
    {
        std::lock_guard lock(mutex);
        current = state;
        stateSet = true;
    }
    raise(fromWorkerThread);
}

AudioOutputsState FakeAudioOutputs::state() const
{
    std::lock_guard lock(mutex);
    return current;
}

void FakeAudioOutputs::hang()
{
    std::lock_guard lock(mutex);
    hung = true;
}

void FakeAudioOutputs::failMoves(OutputMoveResult result)
{
    std::lock_guard lock(mutex);
    moveResult = result;
}

bool FakeAudioOutputs::isStarted() const
{
    std::lock_guard lock(mutex);
    return started;
}

QStringList FakeAudioOutputs::moves() const
{
    std::lock_guard lock(mutex);
    return moved;
}

void FakeAudioOutputs::raise(bool fromWorkerThread)
{
    StateHandler handler;
    AudioOutputsState state;
    {
        std::lock_guard lock(mutex);
        // Nothing is reported before start, before a state has been set, while hung, or without a
        // handler.
        if (!started || !stateSet || hung || !changed)
            return;
        handler = changed;
        state = current;
    }
    // The join means the handler runs on another thread, yet the call returns only after the
    // handler has finished.
    if (fromWorkerThread)
        std::thread([handler, state] { handler(state); }).join();
    else
        handler(state);
}

AudioOutputsState reachableOutputs(const QList<AudioOutput> &outputs)
{
    AudioOutputsState state;
    state.reachable = true;
    state.kind = SoundServerKind::PulseAudio;
    state.outputs = outputs;
    // With no outputs, defaultOutput keeps its default value.
    if (!outputs.isEmpty())
        state.defaultOutput = outputs.first().name;
    return state;
}
