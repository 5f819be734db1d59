#pragma once

#include "audio/audiooutputs.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <memory>

class QThread;

// The outputs of a PulseAudio server, or of PipeWire's PulseAudio service, followed through
// the client library on a worker thread of its own: one connection, subscribed to the sinks,
// the streams, the modules and the server, listed again after every event. A phone's stream is
// - on PulseAudio, the sink input of the module-loopback whose source is the phone's
//   "bluez_source.<AA_BB_…>.a2dp_source";
// - on PipeWire, a sink input carrying the phone's "api.bluez5.address", or a "node.name" of
//   "bluez_input.<address>.<n>".
class PulseAudioOutputs final : public AudioOutputs
{
public:
    struct Timing
    {
        // A server that takes the connection but does not finish it within this counts as unreachable.
        std::chrono::milliseconds connectBudget{5000};
        // Between attempts to reach a server that was not there.
        std::chrono::milliseconds retryGap{1000};
    };

    PulseAudioOutputs();
    explicit PulseAudioOutputs(Timing timing);
    // Ends the worker: it never waits on the server, so neither does this.
    ~PulseAudioOutputs() override;

    void start(StateHandler changed) override;
    void moveStream(quint32 streamIndex, const QString &outputName, MoveCompletion done) override;

    // The phone's address in "AA:BB:CC:DD:EE:FF" form, from the argument of the loopback module
    // that feeds a phone's source into an output; empty when the module is no phone's.
    static QString phoneOfLoopback(const QByteArray &moduleArgument);
    // The same from a stream's "api.bluez5.address" and "node.name"; empty when it is no phone's.
    static QString phoneOfStream(const QByteArray &bluetoothAddress, const QByteArray &nodeName);
    static SoundServerKind kindOfServer(const QByteArray &serverName);

    struct Control;

private:
    Timing timing;
    std::shared_ptr<Control> control;
    QThread *worker = nullptr;

    Q_DISABLE_COPY_MOVE(PulseAudioOutputs)
};
