#pragma once

#include "audio/audiosessionbackend.h"

#include <QByteArray>
#include <QString>

#include <memory>

// A stream this process plays or records on a connection of its own. The server takes a
// stream's property changes only from the connection that opened it, so the session backend
// relabels a stream of ours through the stream's own connection, found here by the indexes
// the server lists it under. The stream stays corked and its connection is serviced only
// during its own calls, which is all a label needs. Create, use and destroy on one thread.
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
