#pragma once

#include "audio/audiosessionbackend.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A stream this process plays or records on a connection of its own, for tests of labelling
// our own stream. The server takes a stream's property changes only from the connection that
// opened it, so updateOwned() is the owned-stream lookup a test gives the session backend: it
// finds the stream by the indexes the server lists it under and relabels it through the
// stream's own connection. The stream stays corked and its connection is serviced only during
// its own calls, which is all a label needs. One thread at a time: updates hold the registry
// lock, and a stream is destroyed only while no search runs.
class PulseOwnedStream final
{
public:
    ~PulseOwnedStream();

    // Opens a corked playback (Render) or recording (Capture) stream on the default device.
    static AudioResult open(AudioDataFlow flow, const QString &mediaName, std::unique_ptr<PulseOwnedStream> &stream);

    // The sink input or source output index the server lists this stream under.
    quint32 index() const;
    // The index of the client (connection) that owns it.
    quint32 clientIndex() const;

    AudioResult updateProperty(const QByteArray &key, const QString &value);

    // Sets a property of the owned stream the server lists under these indexes;
    // PA_ERR_ACCESS when this process owns no such stream.
    static AudioResult updateOwned(AudioDataFlow flow, quint32 clientIndex, quint32 streamIndex,
                                   const QByteArray &key, const QString &value);

private:
    struct Private;
    explicit PulseOwnedStream(std::unique_ptr<Private> d);
    std::unique_ptr<Private> d;

    Q_DISABLE_COPY_MOVE(PulseOwnedStream)
};
