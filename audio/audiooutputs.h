#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

#include <functional>
#include <memory>

// The sound server's outputs and the phones' streams it plays, as one snapshot. Outputs are
// the server's sinks; a phone's stream is the playback stream (sink input) that carries a
// phone's audio into it.

// One output, as the desktop's sound settings show it.
struct AudioOutput
{
    // The server's own name ("alsa_output.pci-0000_00_1f.3.analog-stereo"): stable across
    // restarts and replugs, what a choice is remembered by.
    QString name;
    // What desktops show ("Speakers"); whatever the server was told, so never trusted as markup.
    QString description;
    bool muted = false;

    friend bool operator==(const AudioOutput &a, const AudioOutput &b)
    {
        return a.name == b.name && a.description == b.description && a.muted == b.muted;
    }
    friend bool operator!=(const AudioOutput &a, const AudioOutput &b) { return !(a == b); }
};

// A phone's stream as the server plays it.
struct PhoneAudioStream
{
    // The server's index of the stream; a stream that comes back has a new one.
    quint32 index = 0;
    // The phone's Bluetooth address, "AA:BB:CC:DD:EE:FF".
    QString address;
    // The name of the output it plays through; empty while the server has not said.
    QString output;
    // The stream's own mute.
    bool muted = false;

    friend bool operator==(const PhoneAudioStream &a, const PhoneAudioStream &b)
    {
        return a.index == b.index && a.address == b.address && a.output == b.output && a.muted == b.muted;
    }
    friend bool operator!=(const PhoneAudioStream &a, const PhoneAudioStream &b) { return !(a == b); }
};

// Which server answers the client library: each needs its own package to take a phone's audio.
enum class SoundServerKind { Unknown, PulseAudio, PipeWire };

struct AudioOutputsState
{
    // A server answered; false once connecting failed or the connection broke.
    bool reachable = false;
    SoundServerKind kind = SoundServerKind::Unknown;
    // The desktop's default output, by name; empty when the server has none.
    QString defaultOutput;
    // In the server's order.
    QList<AudioOutput> outputs;
    QList<PhoneAudioStream> phoneStreams;

    friend bool operator==(const AudioOutputsState &a, const AudioOutputsState &b)
    {
        return a.reachable == b.reachable && a.kind == b.kind && a.defaultOutput == b.defaultOutput
            && a.outputs == b.outputs && a.phoneStreams == b.phoneStreams;
    }
    friend bool operator!=(const AudioOutputsState &a, const AudioOutputsState &b) { return !(a == b); }
};

enum class OutputMoveResult {
    Moved,
    // The stream (or the output) went before the server moved it: a phone that left mid-move.
    StreamGone,
    // No output of that name is listed any more.
    OutputGone,
    Failed,
};

// Follows the sound server's outputs and the phones' streams, and moves a stream to an output.
// Every exchange with the server happens on a worker of the backend's own; the calling thread
// never waits on the server.
class AudioOutputs
{
public:
    using StateHandler = std::function<void(const AudioOutputsState &state)>;
    // detail: the server's words for a failure, for the log.
    using MoveCompletion = std::function<void(OutputMoveResult result, const QString &detail)>;

    virtual ~AudioOutputs() = default;
    // Starts following the server; called once. changed runs on any thread with every new
    // state, and with an unreachable one while no server answers (retried until one does).
    // A server that stops answering leaves the last state standing.
    virtual void start(StateHandler changed) = 0;
    // Moves the stream to the output: no volume and no default of the desktop changes.
    // done runs once on any thread, or never when the server does not answer.
    virtual void moveStream(quint32 streamIndex, const QString &outputName, MoveCompletion done) = 0;
};

// The backend this build ships with (the build chooses the folder that defines it).
std::unique_ptr<AudioOutputs> createDefaultAudioOutputs();
