/*
 * Follows a PulseAudio-compatible sound server on a dedicated QThread and reports its state:
 * whether it can be reached, the server kind, the default output, the outputs, and the streams of
 * Bluetooth phones, identified by address. start() creates the worker, which loads the client
 * library and then loops. In each pass an OutputsSession connects, subscribes to events, lists
 * everything again after each event and reports the result. When the connection ends, the worker
 * reports a default state, fails the queued move orders and retries after retryGap. moveStream()
 * queues orders in the shared Control and wakes the worker, which passes them to the server's
 * asynchronous move call. The destructor sets quit, interrupts the worker and joins it.
 */
#include "audio/linux/pulseaudiooutputs.h"

#include "audio/audiolog.h"
#include "audio/linux/pulseclient.h"

#include <QDebug>
#include <QHash>
#include <QMutex>
#include <QRegularExpression>
#include <QThread>
#include <QWaitCondition>

#include <list>
#include <utility>

namespace {

// A queued request to move the stream with this index to the output named outputName. done
// receives the result.
struct MoveOrder
{
    quint32 streamIndex = 0;
    QString outputName;
    AudioOutputs::MoveCompletion done;
};

// "AA:BB:CC:DD:EE:FF" from six pairs of hex digits joined by ':' or '_'; empty otherwise.
QString addressIn(const QString &text, qsizetype from = 0)
{
    // \G anchors the match at from, and the lookahead rejects a seventh hex digit. For example,
    // "aa_bb_cc_dd_ee_ff.x" gives "AA:BB:CC:DD:EE:FF", while "aa:bb:cc:dd:ee:ff0" gives an empty
    // string. Separators may be mixed.
    static const QRegularExpression address(QStringLiteral(
        "\\G([0-9A-Fa-f]{2})[:_]([0-9A-Fa-f]{2})[:_]([0-9A-Fa-f]{2})[:_]([0-9A-Fa-f]{2})[:_]([0-9A-Fa-f]{2})[:_]"
        "([0-9A-Fa-f]{2})(?![0-9A-Fa-f])"));
    const QRegularExpressionMatch match = address.match(text, from);
    if (!match.hasMatch())
        return {};
    QStringList bytes;
    for (int group = 1; group <= 6; ++group)
        bytes << match.captured(group).toUpper();
    return bytes.join(QLatin1Char(':'));
}

QString errorText(int error)
{
    return QString::fromUtf8(pulse().strerror(error));
}

} // namespace

// What the owner shares with its worker; the worker keeps it alive for as long as it runs.
struct PulseAudioOutputs::Control
{
    // Guards quit and orders. The worker waits on wakeUp only outside a connection: when the
    // library is missing, or between retries.
    QMutex mutex;
    QWaitCondition wakeUp;
    bool quit = false;
    QList<MoveOrder> orders;
    // Wakes the worker's wait on the server, or ends it for good at the quit.
    const std::shared_ptr<PulseInterruption> interruption = std::make_shared<PulseInterruption>();

    bool quitting()
    {
        QMutexLocker lock(&mutex);
        return quit;
    }
    // The predicate that ends the session's runUntil() wait, so that queued orders or the quit get
    // handled.
    bool hasWork()
    {
        QMutexLocker lock(&mutex);
        return quit || !orders.isEmpty();
    }
    // Empties the queue in one locked step. Orders appended afterwards wait for the next pass.
    QList<MoveOrder> takeOrders()
    {
        QMutexLocker lock(&mutex);
        return std::exchange(orders, {});
    }
};

namespace {

// One connection to the server, from its start to its end, on the worker.
class OutputsSession final
{
public:
    // The client is built on the shared interruption, so moveStream()'s wake() and the
    // destructor's interrupt() reach its wait on the server.
    OutputsSession(PulseAudioOutputs::Control &control, std::function<void(const AudioOutputsState &)> report)
        : control(control), report(std::move(report)), owned(std::make_unique<PulseClient>(control.interruption)),
          client(*owned)
    {
    }

    ~OutputsSession()
    {
        // First the connection: no answer of the server arrives once it is gone.
        owned.reset();
        // Orders the server never answered: the connection that was to answer them is gone.
        for (MoveInFlight &move : moves)
            move.done(OutputMoveResult::Failed, QStringLiteral("the connection to the sound server ended"));
    }

    // Returns when the connection could not be made or ended (or the worker is told to quit).
    void run(std::chrono::milliseconds connectBudget)
    {
        // The connect is bounded by connectBudget, which is 5000 ms by default.
        const AudioResult connected = client.connect(QDeadlineTimer(connectBudget));
        if (connected != AudioResultCode::Ok) {
            qCDebug(lcAudio) << "Connecting to the sound server failed:" << errorText(connected);
            return;
        }
        pa_context *context = client.context();
        pulse().context_set_subscribe_callback(context, &OutputsSession::onEvent, this);
        const auto mask = pa_subscription_mask_t(PA_SUBSCRIPTION_MASK_SINK | PA_SUBSCRIPTION_MASK_SINK_INPUT
                                                 | PA_SUBSCRIPTION_MASK_MODULE | PA_SUBSCRIPTION_MASK_SERVER);
        // The subscription's result is not awaited; its operation is released at once.
        if (pa_operation *op = pulse().context_subscribe(context, mask, nullptr, nullptr))
            pulse().operation_unref(op);
        // The first listing starts after subscribing, so any event that arrives during it marks
        // the listing stale rather than being lost.
        refresh();

        // runUntil() dispatches server callbacks until hasWork() turns true, and each pass then
        // carries out every queued order. The loop ends when runUntil() returns anything but Ok,
        // or when quit is set.
        while (client.runUntil([this] { return control.hasWork(); }, QDeadlineTimer(QDeadlineTimer::Forever))
                   == AudioResultCode::Ok
               && !control.quitting()) {
            for (MoveOrder &order : control.takeOrders())
                move(std::move(order));
        }
        if (!control.quitting())
            qCDebug(lcAudio) << "The connection to the sound server ended:" << errorText(client.lastError());
        // Detached because the session, which the callback points to, is about to be destroyed.
        pulse().context_set_subscribe_callback(context, nullptr, nullptr);
    }

private:
    // Its address is the userdata of the server's move call. The session pointer lets the static
    // callback reach the moves list.
    struct MoveInFlight
    {
        OutputsSession *session = nullptr;
        AudioOutputs::MoveCompletion done;
    };

    // One listing of everything a state is made of; a new one starts when it ends if events
    // came meanwhile.
    struct Listing
    {
        // The number of list requests still unanswered. failed is set when a request could not
        // start or ended with an error.
        int waiting = 0;
        bool failed = false;
        QByteArray serverName;
        QString defaultOutput;
        QList<AudioOutput> outputs;
        QHash<quint32, QString> outputNames;
        QHash<quint32, QByteArray> loopbackArguments;
        struct Stream
        {
            quint32 index;
            quint32 sink;
            quint32 module;
            bool muted;
            QByteArray bluetoothAddress;
            QByteArray nodeName;
        };
        QList<Stream> streams;
    };

    // Every event, of whatever facility or type, triggers a full relisting.
    static void onEvent(pa_context *, pa_subscription_event_type_t, uint32_t, void *userdata)
    {
        static_cast<OutputsSession *>(userdata)->refresh();
    }

    // Only one listing runs at a time: a call during a listing only sets stale. Each of the four
    // requests counts toward waiting only if the library returned an operation; otherwise the
    // listing is marked failed. If none started, listed() runs at once and, since the listing
    // failed, reports nothing.
    void refresh()
    {
        if (listing) {
            stale = true;
            return;
        }
        stale = false;
        listing = std::make_unique<Listing>();
        pa_context *context = client.context();
        const auto started = [this](pa_operation *op) {
            if (!op) {
                listing->failed = true;
                return;
            }
            ++listing->waiting;
            pulse().operation_unref(op);
        };
        started(pulse().context_get_server_info(context, &OutputsSession::onServer, this));
        started(pulse().context_get_sink_info_list(context, &OutputsSession::onSink, this));
        started(pulse().context_get_sink_input_info_list(context, &OutputsSession::onStream, this));
        started(pulse().context_get_module_info_list(context, &OutputsSession::onModule, this));
        if (listing->waiting == 0)
            listed();
    }

    static void onServer(pa_context *, const pa_server_info *info, void *userdata)
    {
        auto *session = static_cast<OutputsSession *>(userdata);
        if (info) {
            session->listing->serverName = info->server_name;
            session->listing->defaultOutput = QString::fromUtf8(info->default_sink_name);
        } else {
            session->listing->failed = true;
        }
        session->partListed();
    }

    // Called once per sink, then once more with eol set; a negative eol means the listing failed.
    // info is read only when eol is 0.
    static void onSink(pa_context *, const pa_sink_info *info, int eol, void *userdata)
    {
        auto *session = static_cast<OutputsSession *>(userdata);
        if (eol) {
            session->listing->failed = session->listing->failed || eol < 0;
            session->partListed();
            return;
        }
        AudioOutput output{QString::fromUtf8(info->name), QString::fromUtf8(info->description), info->mute != 0};
        session->listing->outputNames.insert(info->index, output.name);
        session->listing->outputs.append(output);
    }

    static void onStream(pa_context *, const pa_sink_input_info *info, int eol, void *userdata)
    {
        auto *session = static_cast<OutputsSession *>(userdata);
        if (eol) {
            session->listing->failed = session->listing->failed || eol < 0;
            session->partListed();
            return;
        }
        // A missing property gives a null pointer, which yields an empty QByteArray.
        session->listing->streams.append({info->index, info->sink, info->owner_module, info->mute != 0,
                                          pulse().proplist_gets(info->proplist, "api.bluez5.address"),
                                          pulse().proplist_gets(info->proplist, "node.name")});
    }

    static void onModule(pa_context *, const pa_module_info *info, int eol, void *userdata)
    {
        auto *session = static_cast<OutputsSession *>(userdata);
        if (eol) {
            session->listing->failed = session->listing->failed || eol < 0;
            session->partListed();
            return;
        }
        // Only loopback modules are kept, by index, so that streams can be matched through their
        // owner_module.
        if (info->name && qstrcmp(info->name, "module-loopback") == 0)
            session->listing->loopbackArguments.insert(info->index, info->argument);
    }

    void partListed()
    {
        if (--listing->waiting == 0)
            listed();
    }

    void listed()
    {
        // listing is moved out first, so that refresh() called below can start a new listing.
        const std::unique_ptr<Listing> done = std::move(listing);
        // A listing the server did not finish leaves the last state standing.
        if (!done->failed) {
            AudioOutputsState state;
            state.reachable = true;
            state.kind = PulseAudioOutputs::kindOfServer(done->serverName);
            state.defaultOutput = done->defaultOutput;
            state.outputs = done->outputs;
            for (const Listing::Stream &stream : std::as_const(done->streams)) {
                // The stream's own properties are tried first. Failing that, the argument of its
                // owner loopback module is used. A stream with no owner module, or whose module is
                // not a loopback, gives an empty address and is skipped.
                QString address = PulseAudioOutputs::phoneOfStream(stream.bluetoothAddress, stream.nodeName);
                if (address.isEmpty() && stream.module != PA_INVALID_INDEX)
                    address = PulseAudioOutputs::phoneOfLoopback(done->loopbackArguments.value(stream.module));
                if (!address.isEmpty())
                    state.phoneStreams.append({stream.index, address, done->outputNames.value(stream.sink), stream.muted});
            }
            // Rebuilt only from a complete listing. move() resolves output names to indexes
            // through it.
            outputIndexes.clear();
            for (auto it = done->outputNames.cbegin(); it != done->outputNames.cend(); ++it)
                outputIndexes.insert(it.value(), it.key());
            report(state);
        }
        if (stale)
            refresh();
    }

    // An unknown output name fails at once with OutputGone and never reaches the server. Otherwise
    // the order waits in moves until the server answers or the session ends.
    void move(MoveOrder order)
    {
        const auto output = outputIndexes.constFind(order.outputName);
        if (output == outputIndexes.cend()) {
            order.done(OutputMoveResult::OutputGone, {});
            return;
        }
        moves.push_back({this, std::move(order.done)});
        auto *inFlight = &moves.back();
        pa_operation *op = pulse().context_move_sink_input_by_index(
            client.context(), order.streamIndex, output.value(),
            [](pa_context *context, int success, void *userdata) {
                auto *move = static_cast<MoveInFlight *>(userdata);
                OutputsSession *session = move->session;
                const int error = pulse().context_errno(context);
                // done is moved out and the entry removed before calling done, since removing it
                // destroys the original.
                const AudioOutputs::MoveCompletion done = std::move(move->done);
                session->moves.remove_if([move](const MoveInFlight &m) { return &m == move; });
                if (success)
                    done(OutputMoveResult::Moved, {});
                else if (error == PA_ERR_NOENTITY)
                    done(OutputMoveResult::StreamGone, errorText(error));
                else
                    done(OutputMoveResult::Failed, errorText(error));
            },
            inFlight);
        if (op) {
            pulse().operation_unref(op);
        } else {
            // No operation means no answer will come, so the entry is dropped and the order fails
            // with the context's error.
            const AudioOutputs::MoveCompletion done = std::move(inFlight->done);
            moves.pop_back();
            done(OutputMoveResult::Failed, errorText(pulse().context_errno(client.context())));
        }
    }

    PulseAudioOutputs::Control &control;
    std::function<void(const AudioOutputsState &)> report;
    std::unique_ptr<Listing> listing;
    bool stale = false;
    QHash<QString, quint32> outputIndexes;
    // Stable addresses: the server's answer finds its order by pointer.
    std::list<MoveInFlight> moves;
    std::unique_ptr<PulseClient> owned;
    PulseClient &client;
};

} // namespace

// Default timing: a 5000 ms connect budget and a 1000 ms retry gap.
PulseAudioOutputs::PulseAudioOutputs() : PulseAudioOutputs(Timing{}) {}

PulseAudioOutputs::PulseAudioOutputs(Timing timing) : timing(timing), control(std::make_shared<Control>()) {}

// The quit and wakeAll() reach waits on wakeUp; interrupt() reaches the client's wait on the
// server. The worker's own copy of control keeps the shared state alive until wait() returns.
PulseAudioOutputs::~PulseAudioOutputs()
{
    {
        QMutexLocker lock(&control->mutex);
        control->quit = true;
        control->wakeUp.wakeAll();
    }
    control->interruption->interrupt();
    if (worker) {
        // Every exchange on the worker is asynchronous: it sees the quit within one poll.
        worker->wait();
        delete worker;
    }
}

// A second call is ignored while the worker exists.
void PulseAudioOutputs::start(StateHandler changed)
{
    if (worker)
        return;
    worker = QThread::create([control = control, timing = timing, changed = std::move(changed)] {
        std::optional<AudioOutputsState> last;
        // A state equal to the last one reported is dropped, so changed sees each change only
        // once.
        const auto report = [&last, &changed](const AudioOutputsState &state) {
            if (last && *last == state)
                return;
            last = state;
            changed(state);
        };
        const auto failOrders = [&control] {
            for (MoveOrder &order : control->takeOrders())
                order.done(OutputMoveResult::Failed, QStringLiteral("no sound server can be reached"));
        };
        // Without the library, the worker reports a default state once. It then fails each
        // incoming order until quit is set.
        if (!PulseLibrary::load()) {
            qCWarning(lcAudio) << "The sound server's client library (libpulse) is missing";
            report(AudioOutputsState{});
            QMutexLocker lock(&control->mutex);
            while (!control->quit) {
                // takeOrders() locks the same non-recursive mutex, and the done callbacks run
                // without it.
                lock.unlock();
                failOrders();
                lock.relock();
                // Checked under the lock before waiting, so a wakeAll() sent after failOrders() is
                // not missed.
                if (control->orders.isEmpty() && !control->quit)
                    control->wakeUp.wait(&control->mutex);
            }
            return;
        }
        while (!control->quitting()) {
            {
                // The scope ends the session, failing its unanswered moves, before the unreachable
                // state is reported.
                OutputsSession session(*control, report);
                session.run(timing.connectBudget);
            }
            if (control->quitting())
                break;
            report(AudioOutputsState{});
            failOrders();
            QMutexLocker lock(&control->mutex);
            // Waits up to retryGap. A new order or the quit ends the wait early, so the next
            // attempt starts at once.
            if (!control->quit)
                control->wakeUp.wait(&control->mutex, QDeadlineTimer(timing.retryGap));
        }
    });
    worker->setObjectName(QStringLiteral("calyra-audio-outputs"));
    worker->start();
}

void PulseAudioOutputs::moveStream(quint32 streamIndex, const QString &outputName, MoveCompletion done)
{
    {
        QMutexLocker lock(&control->mutex);
        control->orders.append({streamIndex, outputName, std::move(done)});
        control->wakeUp.wakeAll();
    }
    // wakeAll() covers waits on wakeUp; wake() covers a wait inside the session's runUntil().
    control->interruption->wake();
}

// The source must come first in the argument or after whitespace, with or without quotes. The 17
// characters are then checked as a real address. For example,
// source=bluez_source.aa_bb_cc_dd_ee_ff.a2dp_source gives "AA:BB:CC:DD:EE:FF".
QString PulseAudioOutputs::phoneOfLoopback(const QByteArray &moduleArgument)
{
    // source="bluez_source.AA_BB_CC_DD_EE_FF.a2dp_source" as the Bluetooth policy writes it,
    // or without the quotes.
    static const QRegularExpression source(QStringLiteral(
        "(?:^|\\s)source=\"?bluez_source\\.([0-9A-Fa-f:_]{17})\\.a2dp_source\"?(?:\\s|$)"));
    const QRegularExpressionMatch match = source.match(QString::fromUtf8(moduleArgument));
    return match.hasMatch() ? addressIn(match.captured(1)) : QString();
}

// The address property counts only when it is an address and nothing else, which the size check
// enforces. Failing that, the node name must be "bluez_input." followed by an address.
QString PulseAudioOutputs::phoneOfStream(const QByteArray &bluetoothAddress, const QByteArray &nodeName)
{
    const QString address = QString::fromUtf8(bluetoothAddress);
    const QString fromAddress = addressIn(address);
    if (!fromAddress.isEmpty() && fromAddress.size() == address.size())
        return fromAddress;
    const QLatin1String prefix("bluez_input.");
    const QString node = QString::fromUtf8(nodeName);
    if (!node.startsWith(prefix))
        return {};
    const QString fromNode = addressIn(node, prefix.size());
    // The address ends the name or is followed by the node's number.
    const qsizetype end = prefix.size() + 17;
    return !fromNode.isEmpty() && (node.size() == end || node.at(end) == QLatin1Char('.')) ? fromNode : QString();
}

// PipeWire is tested first, and with case, since its name also holds "PulseAudio"; the second test
// ignores case.
SoundServerKind PulseAudioOutputs::kindOfServer(const QByteArray &serverName)
{
    // PipeWire's service says "PulseAudio (on PipeWire 0.3.65)", PulseAudio itself "pulseaudio".
    if (serverName.contains("PipeWire"))
        return SoundServerKind::PipeWire;
    if (serverName.toLower().contains("pulseaudio"))
        return SoundServerKind::PulseAudio;
    return SoundServerKind::Unknown;
}

std::unique_ptr<AudioOutputs> createDefaultAudioOutputs()
{
    return std::make_unique<PulseAudioOutputs>();
}
