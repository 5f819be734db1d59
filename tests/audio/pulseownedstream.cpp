/*
 * Opens a corked PulseAudio stream on a PulseClient connection of its own, and keeps it registered
 * so the session backend can relabel it. open() connects, creates and connects the stream, and
 * services the connection until the stream leaves its start states. It then records the server
 * indexes of the stream and of its client. The file-wide registry, guarded by registryMutex, holds
 * each instance from construction to destruction. updateOwned() searches it by flow and both
 * indexes, then calls updateProperty(), which sends a property-list update and waits on the
 * stream's own connection.
 */
#include "pulseownedstream.h"

#include "audio/linux/pulseaudiosessionbackend.h"
#include "audio/linux/pulseclient.h"

#include <QList>
#include <QMutex>

#include <pulse/stream.h>

// Owns the connection and the stream. Both indexes stay PA_INVALID_INDEX until open() has
// succeeded.
struct PulseOwnedStream::Private
{
    AudioDataFlow flow = AudioDataFlow::Render;
    PulseClient client;
    pa_stream *stream = nullptr;
    quint32 index = PA_INVALID_INDEX;
    quint32 clientIndex = PA_INVALID_INDEX;

    // Disconnects and unrefs the stream in the destructor body, which runs before the client
    // member is destroyed.
    ~Private()
    {
        if (stream) {
            pa_stream_disconnect(stream);
            pa_stream_unref(stream);
        }
    }
};

namespace {

// Every owned stream that is open, for the backend to find by its server indexes.
QMutex registryMutex;
QList<PulseOwnedStream *> registry;

// Takes the context's errno. When that reads PA_OK, the client's last error is reported instead.
AudioResult streamError(pa_stream *stream, const PulseClient &client)
{
    const int error = pa_context_errno(pa_stream_get_context(stream));
    return error == PA_OK ? client.lastError() : AudioResult(error);
}

} // namespace

PulseOwnedStream::PulseOwnedStream(std::unique_ptr<Private> d)
    : d(std::move(d))
{
    QMutexLocker lock(&registryMutex);
    registry.append(this);
}

PulseOwnedStream::~PulseOwnedStream()
{
    QMutexLocker lock(&registryMutex);
    registry.removeOne(this);
}

AudioResult PulseOwnedStream::open(AudioDataFlow flow, const QString &mediaName, std::unique_ptr<PulseOwnedStream> &stream)
{
    auto d = std::make_unique<Private>();
    d->flow = flow;
    // One deadline covers the connection and the stream's start together, not each step.
    const QDeadlineTimer deadline(PulseAudioSessionBackend::exchangeBudget);
    AudioResult result = d->client.connect(deadline);
    if (result != AudioResultCode::Ok)
        return result;

    // A fixed format of signed 16-bit little-endian, 44100 Hz, two channels. The stream stays
    // corked, so no audio is ever exchanged.
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, 44100, 2};
    d->stream = pa_stream_new(d->client.context(), mediaName.toUtf8().constData(), &sampleFormat, nullptr);
    if (!d->stream)
        return d->client.lastError();

    // Corked: nothing flows until someone means to play or record.
    const auto flags = PA_STREAM_START_CORKED;
    // The null device means the server's default sink or source.
    const int connected = flow == AudioDataFlow::Render
        ? pa_stream_connect_playback(d->stream, nullptr, nullptr, flags, nullptr, nullptr)
        : pa_stream_connect_record(d->stream, nullptr, nullptr, flags);
    if (connected < 0)
        return streamError(d->stream, d->client);

    pa_stream *s = d->stream;
    result = d->client.runUntil(
        [s] {
            const pa_stream_state_t state = pa_stream_get_state(s);
            // Stops waiting on READY, FAILED or TERMINATED; only READY counts as success just
            // below.
            return state != PA_STREAM_CREATING && state != PA_STREAM_UNCONNECTED;
        },
        deadline);
    if (result != AudioResultCode::Ok)
        return result;
    if (pa_stream_get_state(s) != PA_STREAM_READY)
        return streamError(s, d->client);

    d->index = pa_stream_get_index(s);
    d->clientIndex = pa_context_get_index(d->client.context());
    // The constructor is private, hence new instead of make_unique. The constructor also adds the
    // instance to the registry.
    stream.reset(new PulseOwnedStream(std::move(d)));
    return AudioResultCode::Ok;
}

quint32 PulseOwnedStream::index() const
{
    return d->index;
}

quint32 PulseOwnedStream::clientIndex() const
{
    return d->clientIndex;
}

AudioResult PulseOwnedStream::updateProperty(const QByteArray &key, const QString &value)
{
    // A stream that is no longer READY cannot take updates.
    if (pa_stream_get_state(d->stream) != PA_STREAM_READY)
        return PA_ERR_BADSTATE;

    pa_proplist *properties = pa_proplist_new();
    if (pa_proplist_sets(properties, key.constData(), value.toUtf8().constData()) < 0) {
        pa_proplist_free(properties);
        return PA_ERR_INVALID;
    }
    // Stays -1 unless the callback runs. The callback stores the server's success flag, so only a
    // value above 0 counts as accepted.
    int success = -1;
    pa_operation *op = pa_stream_proplist_update(
        d->stream, PA_UPDATE_REPLACE, properties,
        [](pa_stream *, int ok, void *userdata) { *static_cast<int *>(userdata) = ok; }, &success);
    pa_proplist_free(properties);
    if (!op)
        return streamError(d->stream, d->client);

    // Services the connection until the operation completes or the budget runs out.
    const AudioResult result = d->client.wait(op, QDeadlineTimer(PulseAudioSessionBackend::exchangeBudget));
    if (result != AudioResultCode::Ok)
        return result;
    return success > 0 ? AudioResultCode::Ok : streamError(d->stream, d->client);
}

AudioResult PulseOwnedStream::updateOwned(AudioDataFlow flow, quint32 clientIndex, quint32 streamIndex,
                                          const QByteArray &key, const QString &value)
{
    // The lock is held through the update, so no registered stream can be destroyed mid-search.
    QMutexLocker lock(&registryMutex);
    for (PulseOwnedStream *owned : std::as_const(registry)) {
        if (owned->d->flow == flow && owned->d->clientIndex == clientIndex && owned->d->index == streamIndex)
            return owned->updateProperty(key, value);
    }
    // No stream of this process matches all three of flow, client index and stream index.
    return PulseAudioSessionBackend::refuseRelabel(flow, clientIndex, streamIndex, key, value);
}
