/*
 * Opens an audio stream on a connection of this process and registers it in a process-wide list. A
 * property change aimed at the stream's server indexes can then go through the stream's own
 * connection. open connects, creates a corked stream, waits until it is ready and records its
 * stream and client indexes. updateOwned searches the registry for the matching flow and index
 * pair and hands the change to that stream's updateProperty, which replaces one property and waits
 * for the server's reply.
 */
#include "audio/linux/pulseownedstream.h"

#include "audio/linux/pulseaudiosessionbackend.h"
#include "audio/linux/pulseclient.h"

#include <QList>
#include <QMutex>

struct PulseOwnedStream::Private
{
    AudioDataFlow flow = AudioDataFlow::Render;
    PulseClient client;
    pa_stream *stream = nullptr;
    quint32 index = PA_INVALID_INDEX;
    quint32 clientIndex = PA_INVALID_INDEX;

    ~Private()
    {
        // Runs before the member client is destroyed, so the stream is disconnected while its
        // context still exists.
        if (stream) {
            pulse().stream_disconnect(stream);
            pulse().stream_unref(stream);
        }
    }
};

namespace {

// Every owned stream that is open, for the backend to find by its server indexes.
QMutex registryMutex;
// Raw pointers: the constructor adds each stream and the destructor removes it, both under
// registryMutex.
QList<PulseOwnedStream *> registry;

AudioResult streamError(pa_stream *stream, const PulseClient &client)
{
    const int error = pulse().context_errno(pulse().stream_get_context(stream));
    // When the stream's context holds no error, the client's error is used, which is never Ok.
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
    // A fixed budget covering the connect and the wait for readiness.
    const QDeadlineTimer deadline(PulseAudioSessionBackend::exchangeBudget);
    AudioResult result = d->client.connect(deadline);
    // On every early return, d is destroyed, which closes the connection.
    if (result != AudioResultCode::Ok)
        return result;

    // 16-bit little-endian samples, 44100 Hz, two channels.
    const pa_sample_spec sampleFormat{PA_SAMPLE_S16LE, 44100, 2};
    d->stream = pulse().stream_new(d->client.context(), mediaName.toUtf8().constData(), &sampleFormat, nullptr);
    if (!d->stream)
        return d->client.lastError();

    // Corked: nothing flows until someone means to play or record.
    const auto flags = PA_STREAM_START_CORKED;
    const int connected = flow == AudioDataFlow::Render
        ? pulse().stream_connect_playback(d->stream, nullptr, nullptr, flags, nullptr, nullptr)
        : pulse().stream_connect_record(d->stream, nullptr, nullptr, flags);
    if (connected < 0)
        return streamError(d->stream, d->client);

    pa_stream *s = d->stream;
    result = d->client.runUntil(
        [s] {
            const pa_stream_state_t state = pulse().stream_get_state(s);
            // Leaves the loop once the stream is ready, failed or terminated.
            return state != PA_STREAM_CREATING && state != PA_STREAM_UNCONNECTED;
        },
        deadline);
    if (result != AudioResultCode::Ok)
        return result;
    // The stream failed or was terminated.
    if (pulse().stream_get_state(s) != PA_STREAM_READY)
        return streamError(s, d->client);

    d->index = pulse().stream_get_index(s);
    d->clientIndex = pulse().context_get_index(d->client.context());
    // The constructor registers the stream, so it becomes findable only once both indexes are
    // known.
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
    // Also covers a stream that failed or was terminated after open.
    if (pulse().stream_get_state(d->stream) != PA_STREAM_READY)
        return PA_ERR_BADSTATE;

    pa_proplist *properties = pulse().proplist_new();
    if (pulse().proplist_sets(properties, key.constData(), value.toUtf8().constData()) < 0) {
        pulse().proplist_free(properties);
        return PA_ERR_INVALID;
    }
    // Stays -1 when the callback never runs; the callback stores the server's 0 or 1.
    int success = -1;
    pa_operation *op = pulse().stream_proplist_update(
        d->stream, PA_UPDATE_REPLACE, properties,
        [](pa_stream *, int ok, void *userdata) { *static_cast<int *>(userdata) = ok; }, &success);
    pulse().proplist_free(properties);
    if (!op)
        return streamError(d->stream, d->client);

    const AudioResult result = d->client.wait(op, QDeadlineTimer(PulseAudioSessionBackend::exchangeBudget));
    if (result != AudioResultCode::Ok)
        return result;
    return success > 0 ? AudioResultCode::Ok : streamError(d->stream, d->client);
}

AudioResult PulseOwnedStream::updateOwned(AudioDataFlow flow, quint32 clientIndex, quint32 streamIndex,
                                          const QByteArray &key, const QString &value)
{
    // The lock stays held through the update, so the matched stream cannot be destroyed during it,
    // and updates from different threads run one at a time.
    QMutexLocker lock(&registryMutex);
    // The signature matches OwnedStreamLookup, so this function can be handed to the backend as
    // its relabel function.
    for (PulseOwnedStream *owned : std::as_const(registry)) {
        if (owned->d->flow == flow && owned->d->clientIndex == clientIndex && owned->d->index == streamIndex)
            return owned->updateProperty(key, value);
    }
    // The native protocol has no request for another connection's stream; this is the
    // answer the server's rules amount to.
    return PA_ERR_ACCESS;
}
