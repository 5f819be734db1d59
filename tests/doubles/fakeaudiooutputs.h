#pragma once

// Stand-in for the sound server's outputs: the test says what the server reports, and how it
// answers a move.
//
//   auto outputs = FakeAudioOutputs::create();
//   auto *router = new PhoneOutputRouter(outputs->share(), parent);
//   outputs->setState(state);                   // reported once started, and at the start
//   QCOMPARE(outputs->moves(), QStringList{"7>usb"});
//   outputs->hang();                            // moves go unanswered, nothing more is reported

#include "audio/audiooutputs.h"

#include <QStringList>

#include <memory>
#include <mutex>

class FakeAudioOutputs final : public AudioOutputs, public std::enable_shared_from_this<FakeAudioOutputs>
{
public:
    static std::shared_ptr<FakeAudioOutputs> create() { return std::make_shared<FakeAudioOutputs>(); }
    // A handle for the router; it forwards every call here and keeps this fake alive.
    std::unique_ptr<AudioOutputs> share();

    void start(StateHandler changed) override;
    // Recorded as "<stream>><output>"; answered as the server would (the stream moves and the new
    // state is reported) unless hung or told to fail.
    void moveStream(quint32 streamIndex, const QString &outputName, MoveCompletion done) override;

    // Reported at once when started (from a worker thread if asked), else at the start; until
    // the first call nothing is reported.
    void setState(const AudioOutputsState &state, bool fromWorkerThread = false);
    AudioOutputsState state() const;
    // From now on nothing is reported and no move is answered, as with a stopped server.
    void hang();
    // Later moves fail with this result.
    void failMoves(OutputMoveResult result);

    bool isStarted() const;
    QStringList moves() const;

private:
    void raise(bool fromWorkerThread);

    mutable std::mutex mutex;
    StateHandler changed;
    AudioOutputsState current;
    bool started = false;
    // Nothing is reported before the test says what the server has.
    bool stateSet = false;
    bool hung = false;
    OutputMoveResult moveResult = OutputMoveResult::Moved;
    QStringList moved;
};

// The state of a server that answers, with these outputs (name, description) and the first as
// the default.
AudioOutputsState reachableOutputs(const QList<AudioOutput> &outputs);
