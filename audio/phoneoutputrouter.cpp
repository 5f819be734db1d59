/*
 * Routes the phone's stream to an output through a shared block that holds the backend and a
 * pointer back to the router. The backend's callbacks hold only a weak pointer to that block, lock
 * it, and post their work to the router's thread; the destructor clears the pointer back before
 * dropping the backend. Each report goes to takeState, which stores it and calls route, as
 * setPhone and choose also do. route compares the phone's newest stream and the wanted output with
 * what it saw last time, and asks the backend for a move only when one of them changed or the user
 * just chose. Move results are only logged.
 */
#include "audio/phoneoutputrouter.h"

#include "audio/audiolog.h"

#include <QDebug>
#include <QMutex>

#include <utility>

// What the router shares with the backend's worker, so that either may end first.
struct PhoneOutputRouter::Shared
{
    // Guards owner, so the destructor cannot clear it while post is queuing an event on the
    // router.
    QMutex mutex;
    // Null once the router is gone: what the worker reports then has nowhere to go.
    PhoneOutputRouter *owner = nullptr;
    std::unique_ptr<AudioOutputs> backend;

    // Runs take on the router's thread, unless the router is gone by then.
    void post(std::function<void(PhoneOutputRouter *router)> take)
    {
        QMutexLocker lock(&mutex);
        if (PhoneOutputRouter *router = owner) {
            // Posted while the router cannot go away; its destruction drops the event unread.
            QMetaObject::invokeMethod(
                router, [router, take = std::move(take)] { take(router); }, Qt::QueuedConnection);
        }
    }
};

PhoneOutputRouter::PhoneOutputRouter(QObject *parent) : PhoneOutputRouter(createDefaultAudioOutputs(), parent) {}

PhoneOutputRouter::PhoneOutputRouter(std::unique_ptr<AudioOutputs> backend, QObject *parent)
    : QObject(parent), shared(std::make_shared<Shared>())
{
    // Nothing can post yet, because the backend's worker only reports after start.
    shared->owner = this;
    shared->backend = std::move(backend);
}

PhoneOutputRouter::~PhoneOutputRouter()
{
    {
        QMutexLocker lock(&shared->mutex);
        shared->owner = nullptr;
    }
    // The backend ends its worker without waiting on the server.
    shared->backend.reset();
}

void PhoneOutputRouter::start()
{
    if (started || !shared->backend)
        return;
    started = true;
    // A weak pointer, because the block owns the backend, which keeps this callback: a strong one
    // would keep the block alive for ever.
    shared->backend->start([weak = std::weak_ptr<Shared>(shared)](const AudioOutputsState &state) {
        if (const auto shared = weak.lock())
            shared->post([state](PhoneOutputRouter *router) { router->takeState(state); });
    });
}

void PhoneOutputRouter::takeState(const AudioOutputsState &state)
{
    // A repeated report changes nothing and emits no signal; the first report always passes, since
    // known is still false.
    if (known && state == current)
        return;
    // Reachability is logged on the first report and when it flips, not on every report.
    if (state.reachable != current.reachable || !known) {
        if (state.reachable)
            qCInfo(lcAudio) << "Sound server reachable:" << (state.kind == SoundServerKind::PipeWire ? "PipeWire"
                                                            : state.kind == SoundServerKind::PulseAudio ? "PulseAudio"
                                                                                                         : "unknown");
        else
            qCWarning(lcAudio) << "No sound server can be reached";
    }
    known = true;
    current = state;
    route(false);
    Q_EMIT changed();
}

void PhoneOutputRouter::setPhone(const QString &address)
{
    // Addresses are compared in upper case; setChoices upper-cases its keys, so choices match
    // either way.
    const QString normalized = address.toUpper();
    if (normalized == phoneAddress)
        return;
    phoneAddress = normalized;
    // Forgetting the last look makes the new phone's stream count as fresh, so it is moved to its
    // own choice.
    lastStream.reset();
    lastWanted.clear();
    route(false);
    Q_EMIT changed();
}

std::optional<PhoneAudioStream> PhoneOutputRouter::phoneStream() const
{
    if (phoneAddress.isEmpty())
        return std::nullopt;
    // The newest stream of the phone is the one that plays: an older one is on its way out.
    std::optional<PhoneAudioStream> found;
    for (const PhoneAudioStream &stream : current.phoneStreams) {
        // With streams 12 and 15 of the phone listed, 15 is returned, whatever order the report
        // gives them in.
        if (stream.address == phoneAddress && (!found || stream.index > found->index))
            found = stream;
    }
    return found;
}

std::optional<AudioOutput> PhoneOutputRouter::output(const QString &name) const
{
    for (const AudioOutput &output : current.outputs) {
        if (output.name == name)
            return output;
    }
    return std::nullopt;
}

void PhoneOutputRouter::setChoices(const QHash<QString, QString> &newChoices)
{
    choices.clear();
    for (auto it = newChoices.cbegin(); it != newChoices.cend(); ++it) {
        // Empty values are dropped, so an empty chosenOutput always means the desktop's default.
        if (!it.value().isEmpty())
            choices.insert(it.key().toUpper(), it.value());
    }
    Q_EMIT changed();
}

void PhoneOutputRouter::choose(const QString &outputName)
{
    if (phoneAddress.isEmpty())
        return;
    if (outputName.isEmpty())
        choices.remove(phoneAddress);
    else
        choices.insert(phoneAddress, outputName);
    qCInfo(lcAudio) << "Play the phone" << phoneAddress << "through"
                    << (outputName.isEmpty() ? QStringLiteral("the default output") : outputName);
    // chosenNow forces a move even when the wanted output matches the last look, for instance
    // after the stream was moved in a mixer.
    route(true);
    Q_EMIT changed();
    Q_EMIT choiceMade();
}

QString PhoneOutputRouter::wantedOutput() const
{
    const QString chosen = chosenOutput();
    // A chosen output that is not there leaves the stream on the default until it comes.
    if (!chosen.isEmpty() && output(chosen))
        return chosen;
    return current.defaultOutput;
}

void PhoneOutputRouter::route(bool chosenNow)
{
    const std::optional<PhoneAudioStream> stream = phoneStream();
    // Clearing the last look means a stream that comes back, even under the same index, counts as
    // fresh.
    if (!stream) {
        lastStream.reset();
        lastWanted.clear();
        return;
    }
    const QString wanted = wantedOutput();
    const bool fresh = !lastStream || *lastStream != stream->index;
    const bool wantedChanged = wanted != lastWanted;
    // The look is recorded even when no move follows, so a later report with the same stream and
    // wanted output leaves alone a stream someone moved elsewhere.
    lastStream = stream->index;
    lastWanted = wanted;
    // wanted is empty when the chosen output is absent and the server reported no default; nothing
    // is moved then.
    if (wanted.isEmpty() || stream->output == wanted)
        return;
    // Example: stream 7 plays on A, and the last look saw stream 7 with B wanted; B is still
    // wanted and nobody just chose, so nothing moves.
    if (chosenNow || fresh || wantedChanged)
        moveStream(*stream, wanted);
}

void PhoneOutputRouter::moveStream(const PhoneAudioStream &stream, const QString &outputName)
{
    qCInfo(lcAudio) << "Moving the phone's stream" << stream.index << "from" << stream.output << "to" << outputName;
    shared->backend->moveStream(
        stream.index, outputName,
        [weak = std::weak_ptr<Shared>(shared), index = stream.index, outputName](OutputMoveResult result,
                                                                                 const QString &detail) {
            const auto shared = weak.lock();
            if (!shared)
                return;
            // The router itself is not used: the result is only logged, on the router's thread.
            shared->post([index, outputName, result, detail](PhoneOutputRouter *) {
                // No box: the next report shows where the stream plays, or that it is gone.
                switch (result) {
                case OutputMoveResult::Moved:
                    break;
                case OutputMoveResult::StreamGone:
                    qCInfo(lcAudio) << "The phone's stream" << index << "went before it could be moved to"
                                    << outputName;
                    break;
                case OutputMoveResult::OutputGone:
                    qCWarning(lcAudio) << "Could not move the phone's stream" << index << "to" << outputName
                                       << ": the output is gone";
                    break;
                case OutputMoveResult::Failed:
                    qCWarning(lcAudio) << "Could not move the phone's stream" << index << "to" << outputName << ":"
                                       << detail;
                    break;
                }
            });
        });
}
