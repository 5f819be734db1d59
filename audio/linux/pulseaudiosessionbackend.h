#pragma once

#include "audio/audiosessionbackend.h"

#include <QByteArray>
#include <QString>

#include <chrono>
#include <functional>
#include <memory>

class PulseInterruption;

// Sessions of a PulseAudio server (or PipeWire's PulseAudio service): render sessions are the
// playback streams of the default sink, capture sessions the recording streams of the
// default source, in index order. Each call that needs the server opens its own connection
// and closes it before returning.
class PulseAudioSessionBackend final : public AudioSessionBackend
{
public:
    // How long one exchange with the server (connecting included) may take unless told
    // otherwise: a label that comes seconds late is of no use.
    static constexpr std::chrono::milliseconds exchangeBudget{1000};

    // Sets a property of the stream that this process owns under these server indexes,
    // through that stream's own connection: the server takes a stream's property changes
    // from no other. PA_ERR_ACCESS when this process owns no such stream.
    using OwnedStreamLookup = std::function<AudioResult(AudioDataFlow flow, quint32 clientIndex, quint32 streamIndex,
                                                        const QByteArray &key, const QString &value)>;
    // The application opens no stream of its own, so every relabel is refused.
    static AudioResult refuseRelabel(AudioDataFlow flow, quint32 clientIndex, quint32 streamIndex,
                                     const QByteArray &key, const QString &value);

    // applicationIconName: the name the application's icon is installed under in the icon
    // theme, which mixers show for a stream labelled with our own executable.
    explicit PulseAudioSessionBackend(const QString &applicationIconName, OwnedStreamLookup ownedStream = refuseRelabel,
                                      std::chrono::milliseconds budget = exchangeBudget);
    ~PulseAudioSessionBackend() override;

    // Mixers show a themed icon name, not a file: our executable maps to the application's
    // icon name, any other file to its base name, and a bare name stays as it is.
    static QString iconNameForPath(const QString &iconPath, const QString &applicationIconName);

    AudioResult initializeApartment() override;
    void uninitializeApartment() override;
    AudioResult createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator) override;
    void interrupt() override;

private:
    QString applicationIconName;
    OwnedStreamLookup ownedStream;
    std::chrono::milliseconds budget;
    std::shared_ptr<PulseInterruption> interruption;
};
