/*
 * Presents the server's playback and recording streams through the audio-session interfaces as a
 * chain of objects: backend, device enumerator, endpoint, session manager, session enumerator,
 * session, control. The backend packs its settings and interruption into one PulseExchange, and
 * every object down the chain holds a shared pointer to it, so they all use the same budget,
 * relabel function and interruption. Only two steps talk to the server, each on a PulseClient of
 * its own. One looks up the default device's index. The other lists that device's streams into
 * PulseSessionEntry snapshots. Sessions and controls only read those snapshots, and relabelling
 * goes through the exchange's ownedStream function.
 */
#include "audio/linux/pulseaudiosessionbackend.h"

#include "audio/linux/pulseclient.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QList>

#include <algorithm>

namespace {

// What every object of one backend needs for its exchanges with the server.
struct PulseExchange
{
    // Substituted as the icon name when a control is given this program's own executable as its
    // icon path.
    QString applicationIconName;
    PulseAudioSessionBackend::OwnedStreamLookup ownedStream;
    // Each deadline() call starts a fresh timer of this length; one such timer covers the connect
    // and every query of a single call.
    std::chrono::milliseconds budget;
    // The same object the backend holds, so one interrupt() fails the waits of every object made
    // from this exchange.
    std::shared_ptr<PulseInterruption> interruption;

    QDeadlineTimer deadline() const { return QDeadlineTimer(budget); }
};

// A snapshot taken when the streams were listed; it is never refreshed, so name and pid can go
// stale.
struct PulseSessionEntry
{
    AudioDataFlow flow = AudioDataFlow::Render;
    // Both indexes are handed to ownedStream, which relabels only the stream it finds under this
    // pair.
    quint32 streamIndex = PA_INVALID_INDEX;
    quint32 clientIndex = PA_INVALID_INDEX;
    std::optional<quint32> pid;
    std::optional<QString> name;
};

// An empty text names nothing, so the next candidate gets its turn.
std::optional<QString> propertyText(const pa_proplist *properties, const char *key)
{
    const char *value = pulse().proplist_gets(properties, key);
    // A missing key gives null and an empty value gives an empty string; both yield nullopt.
    if (!value || !*value)
        return std::nullopt;
    return QString::fromUtf8(value);
}

PulseSessionEntry makeEntry(AudioDataFlow flow, quint32 streamIndex, quint32 clientIndex, const pa_proplist *properties)
{
    // The media name comes first and the application name is the fallback; when both are missing
    // or empty, name stays nullopt.
    PulseSessionEntry entry{flow, streamIndex, clientIndex, std::nullopt, propertyText(properties, PA_PROP_MEDIA_NAME)};
    if (!entry.name)
        entry.name = propertyText(properties, PA_PROP_APPLICATION_NAME);
    bool ok = false;
    // A missing key gives null, which becomes an empty QByteArray whose toUInt fails, so pid stays
    // unset; "1234" gives 1234, and "abc" also fails.
    const quint32 pid = QByteArray(pulse().proplist_gets(properties, PA_PROP_APPLICATION_PROCESS_ID)).toUInt(&ok);
    if (ok)
        entry.pid = pid;
    return entry;
}

class PulseSessionControl final : public AudioSessionControl
{
public:
    PulseSessionControl(std::shared_ptr<const PulseExchange> exchange, const PulseSessionEntry &entry)
        : exchange(std::move(exchange)), entry(entry) {}

    AudioResult processId(quint32 &pid) const override
    {
        // A stream whose client reported no process id has no answer here.
        if (!entry.pid)
            return PA_ERR_NOENTITY;
        pid = *entry.pid;
        return AudioResultCode::Ok;
    }
    std::optional<QString> displayName() const override { return entry.name; }
    AudioResult setDisplayName(const QString &name) override
    {
        // entry.name is not updated, so displayName() keeps returning the value from the listing.
        return exchange->ownedStream(entry.flow, entry.clientIndex, entry.streamIndex, PA_PROP_MEDIA_NAME, name);
    }
    AudioResult setIconPath(const QString &iconPath) override
    {
        // A path is reduced to a themed icon name first, for example "/usr/share/icons/player.png"
        // becomes "player".
        return exchange->ownedStream(entry.flow, entry.clientIndex, entry.streamIndex, PA_PROP_APPLICATION_ICON_NAME,
                                     PulseAudioSessionBackend::iconNameForPath(iconPath, exchange->applicationIconName));
    }

private:
    std::shared_ptr<const PulseExchange> exchange;
    PulseSessionEntry entry;
};

class PulseSession final : public AudioSession
{
public:
    PulseSession(std::shared_ptr<const PulseExchange> exchange, const PulseSessionEntry &entry)
        : exchange(std::move(exchange)), entry(entry) {}

    AudioResult queryControl(std::unique_ptr<AudioSessionControl> &control) override
    {
        // Each call makes a new control that shares the exchange and holds its own copy of the
        // entry.
        control = std::make_unique<PulseSessionControl>(exchange, entry);
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<const PulseExchange> exchange;
    PulseSessionEntry entry;
};

class PulseSessionEnumerator final : public AudioSessionEnumerator
{
public:
    PulseSessionEnumerator(std::shared_ptr<const PulseExchange> exchange, QList<PulseSessionEntry> entries)
        : exchange(std::move(exchange)), entries(std::move(entries)) {}

    AudioResult count(int &count) const override
    {
        count = int(entries.size());
        return AudioResultCode::Ok;
    }
    AudioResult session(int index, std::unique_ptr<AudioSession> &session) override
    {
        // With three entries, valid indexes are 0 to 2; 3 or -1 gives PA_ERR_INVALID and leaves
        // session untouched.
        if (index < 0 || index >= entries.size())
            return PA_ERR_INVALID;
        session = std::make_unique<PulseSession>(exchange, entries.at(index));
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<const PulseExchange> exchange;
    QList<PulseSessionEntry> entries;
};

struct StreamListing
{
    AudioDataFlow flow;
    quint32 deviceIndex;
    QList<PulseSessionEntry> entries;
    bool done = false;
    bool failed = false;

    // The server lists the streams of every device; only those on deviceIndex are kept.
    void add(quint32 device, quint32 streamIndex, quint32 clientIndex, const pa_proplist *properties)
    {
        if (device == deviceIndex)
            entries.append(makeEntry(flow, streamIndex, clientIndex, properties));
    }
    void end(int eol)
    {
        // A positive eol is the normal end of the list and a negative one is an error.
        failed = eol < 0;
        done = true;
    }
};

// The session manager of a device: lists the device's streams, each time on a fresh connection.
class PulseEndpointSessions final : public AudioEndpointSessions
{
public:
    PulseEndpointSessions(std::shared_ptr<const PulseExchange> exchange, AudioDataFlow flow, quint32 deviceIndex)
        : exchange(std::move(exchange)), flow(flow), deviceIndex(deviceIndex) {}

    AudioResult sessionEnumerator(std::unique_ptr<AudioSessionEnumerator> &enumerator) override
    {
        const QDeadlineTimer deadline = exchange->deadline();
        PulseClient client(exchange->interruption);
        AudioResult result = client.connect(deadline);
        if (result != AudioResultCode::Ok)
            return result;

        // The listing lives on this stack frame; the callbacks write into it only while
        // client.wait runs, and wait cancels the operation when it fails.
        StreamListing listing{flow, deviceIndex, {}};
        pa_operation *op = flow == AudioDataFlow::Render
            ? pulse().context_get_sink_input_info_list(
                  client.context(),
                  [](pa_context *, const pa_sink_input_info *info, int eol, void *userdata) {
                      auto *listing = static_cast<StreamListing *>(userdata);
                      if (eol)
                          listing->end(eol);
                      else
                          listing->add(info->sink, info->index, info->client, info->proplist);
                  },
                  &listing)
            : pulse().context_get_source_output_info_list(
                  client.context(),
                  [](pa_context *, const pa_source_output_info *info, int eol, void *userdata) {
                      auto *listing = static_cast<StreamListing *>(userdata);
                      if (eol)
                          listing->end(eol);
                      else
                          listing->add(info->source, info->index, info->client, info->proplist);
                  },
                  &listing);
        // A null op is turned into the context's error by wait.
        result = client.wait(op, deadline);
        if (result != AudioResultCode::Ok)
            return result;
        // The operation finished without delivering its end marker, or it ended on an error.
        if (listing.failed || !listing.done)
            return client.lastError();

        // Sorting by stream index makes session(i) follow server order: indexes 42, 17, 30 become
        // 17, 30, 42.
        std::sort(listing.entries.begin(), listing.entries.end(),
                  [](const PulseSessionEntry &a, const PulseSessionEntry &b) { return a.streamIndex < b.streamIndex; });
        enumerator = std::make_unique<PulseSessionEnumerator>(exchange, std::move(listing.entries));
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<const PulseExchange> exchange;
    AudioDataFlow flow;
    quint32 deviceIndex;
};

class PulseEndpoint final : public AudioEndpoint
{
public:
    PulseEndpoint(std::shared_ptr<const PulseExchange> exchange, AudioDataFlow flow, quint32 deviceIndex)
        : exchange(std::move(exchange)), flow(flow), deviceIndex(deviceIndex) {}

    AudioResult activateSessionManager(std::unique_ptr<AudioEndpointSessions> &sessions) override
    {
        // No server contact here; streams are listed only when sessionEnumerator is called.
        sessions = std::make_unique<PulseEndpointSessions>(exchange, flow, deviceIndex);
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<const PulseExchange> exchange;
    AudioDataFlow flow;
    quint32 deviceIndex;
};

struct DeviceLookup
{
    bool render = true;
    bool done = false;
    bool failed = false;
    QByteArray name;
    // Stays invalid until the by-name reply delivers a device.
    quint32 index = PA_INVALID_INDEX;
};

class PulseDeviceEnumerator final : public AudioDeviceEnumerator
{
public:
    explicit PulseDeviceEnumerator(std::shared_ptr<const PulseExchange> exchange) : exchange(std::move(exchange)) {}

    // The default sink (Render) or source (Capture), looked up on a fresh connection.
    AudioResult defaultEndpoint(AudioDataFlow flow, std::unique_ptr<AudioEndpoint> &endpoint) override
    {
        const QDeadlineTimer deadline = exchange->deadline();
        PulseClient client(exchange->interruption);
        AudioResult result = client.connect(deadline);
        if (result != AudioResultCode::Ok)
            return result;

        DeviceLookup lookup;
        lookup.render = flow == AudioDataFlow::Render;
        // A null info means the server-info request failed.
        auto serverInfo = [](pa_context *, const pa_server_info *info, void *userdata) {
            auto *lookup = static_cast<DeviceLookup *>(userdata);
            lookup->done = true;
            lookup->failed = !info;
            if (info)
                lookup->name = lookup->render ? info->default_sink_name : info->default_source_name;
        };
        result = client.wait(pulse().context_get_server_info(client.context(), serverInfo, &lookup), deadline);
        if (result != AudioResultCode::Ok)
            return result;
        if (!lookup.done || lookup.failed)
            return client.lastError();
        // A server without a device of this flow has no default to name.
        if (lookup.name.isEmpty())
            return PA_ERR_NOENTITY;

        // Second query on the same connection and under the same deadline; lookup.name keeps the
        // name alive while the request is sent.
        pa_operation *op = lookup.render
            ? pulse().context_get_sink_info_by_name(
                  client.context(), lookup.name.constData(),
                  [](pa_context *, const pa_sink_info *info, int eol, void *userdata) {
                      auto *lookup = static_cast<DeviceLookup *>(userdata);
                      if (eol)
                          lookup->done = true;
                      else
                          lookup->index = info->index;
                  },
                  &lookup)
            : pulse().context_get_source_info_by_name(
                  client.context(), lookup.name.constData(),
                  [](pa_context *, const pa_source_info *info, int eol, void *userdata) {
                      auto *lookup = static_cast<DeviceLookup *>(userdata);
                      if (eol)
                          lookup->done = true;
                      else
                          lookup->index = info->index;
                  },
                  &lookup);
        result = client.wait(op, deadline);
        if (result != AudioResultCode::Ok)
            return result;
        // No device entry arrived, either because the reply ended on an error or because the reply
        // held no device.
        if (lookup.index == PA_INVALID_INDEX)
            return client.lastError();

        // The endpoint keeps only the index, so its later listings match streams by that index.
        endpoint = std::make_unique<PulseEndpoint>(exchange, flow, lookup.index);
        return AudioResultCode::Ok;
    }

private:
    std::shared_ptr<const PulseExchange> exchange;
};

} // namespace

PulseAudioSessionBackend::PulseAudioSessionBackend(const QString &applicationIconName, OwnedStreamLookup ownedStream,
                                                   std::chrono::milliseconds budget)
    : applicationIconName(applicationIconName),
      ownedStream(ownedStream ? std::move(ownedStream) : OwnedStreamLookup(refuseRelabel)),
      budget(budget),
      interruption(std::make_shared<PulseInterruption>())
{
}

PulseAudioSessionBackend::~PulseAudioSessionBackend() = default;

AudioResult PulseAudioSessionBackend::refuseRelabel(AudioDataFlow, quint32, quint32, const QByteArray &, const QString &)
{
    // The native protocol has no request for another connection's stream; this is the
    // answer the server's rules amount to.
    return PA_ERR_ACCESS;
}

QString PulseAudioSessionBackend::iconNameForPath(const QString &iconPath, const QString &applicationIconName)
{
    // An empty path, or a bare name without a slash such as "audio-card", is already an icon name.
    if (iconPath.isEmpty() || !iconPath.contains(QLatin1Char('/')))
        return iconPath;
    const QFileInfo file(iconPath);
    const QFileInfo self(QCoreApplication::applicationFilePath());
    // Plain path equality, or the same canonical file (a symlink to the executable); the emptiness
    // guard keeps a nonexistent file from matching by two empty canonical paths.
    const bool isSelf = file == self
        || (!file.canonicalFilePath().isEmpty() && file.canonicalFilePath() == self.canonicalFilePath());
    // completeBaseName drops only the last suffix: "/opt/app/player.tar.gz" gives "player.tar".
    return isSelf ? applicationIconName : file.completeBaseName();
}

// Nothing to set up; each exchange opens its own connection.
AudioResult PulseAudioSessionBackend::initializeApartment()
{
    return AudioResultCode::Ok;
}

void PulseAudioSessionBackend::uninitializeApartment() {}

AudioResult PulseAudioSessionBackend::createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator)
{
    // Copies the current settings into a new exchange that the enumerator and everything it
    // creates will share.
    enumerator = std::make_unique<PulseDeviceEnumerator>(
        std::make_shared<const PulseExchange>(PulseExchange{applicationIconName, ownedStream, budget, interruption}));
    return AudioResultCode::Ok;
}

void PulseAudioSessionBackend::interrupt()
{
    // Enumerators already handed out share this interruption, so their waits are affected as well.
    interruption->interrupt();
}

std::unique_ptr<AudioSessionBackend> createDefaultAudioSessionBackend(const QString &applicationIconName)
{
    // Uses the default relabel function, which refuses every relabel, and the default exchange
    // budget.
    return std::make_unique<PulseAudioSessionBackend>(applicationIconName);
}
