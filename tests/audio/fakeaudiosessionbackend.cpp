/*
 * Fakes the audio session backend as a chain of objects driven by one shared FakeAudioMixer
 * script: the backend hands out a device enumerator, which yields an endpoint per flow, then its
 * session manager, a session enumerator, sessions and their controls. Each step reads its result
 * code from the script and builds the next object only when that code is Ok, so a test can fail
 * any link in the chain. Every fake object keeps the mixer alive and counts itself in the mixer's
 * live table while it exists, and selected calls are appended to the mixer's call log. An optional
 * stall blocks enumerator creation until a test releases it or the backend is interrupted from
 * another thread.
 */
#include "fakeaudiosessionbackend.h"

#include <algorithm>

namespace {

using Mixer = std::shared_ptr<FakeAudioMixer>;

// The flow is logged as its underlying integer, so call entries carry a number rather than an enum
// name.
QString flowText(AudioDataFlow flow)
{
    return QString::number(int(flow));
}

// Counts the objects of one interface that are alive.
class Tracked
{
public:
    // Construction increments and destruction decrements the count under the kind string, so a
    // nonzero count means some object of that interface was not destroyed.
    Tracked(Mixer mixer, const char *kind) : mixer(std::move(mixer)), kind(QString::fromLatin1(kind))
    {
        ++this->mixer->live[this->kind];
    }
    ~Tracked() { --mixer->live[kind]; }

protected:
    Mixer mixer;

private:
    QString kind;
    // A copy would run the destructor's decrement without a matching increment, which would
    // unbalance the live count.
    Q_DISABLE_COPY_MOVE(Tracked)
};

class FakeControl final : public AudioSessionControl, Tracked
{
public:
    FakeControl(Mixer mixer, AudioDataFlow flow, int index)
        : Tracked(std::move(mixer), "AudioSessionControl"), flow(flow), index(index) {}

    // pid is written only on Ok, so after a failure the caller's variable keeps whatever it held
    // before.
    AudioResult processId(quint32 &pid) const override
    {
        const FakeAudioSession &s = script();
        if (s.pidResult == AudioResultCode::Ok)
            pid = s.pid;
        return s.pidResult;
    }
    std::optional<QString> displayName() const override { return script().name; }
    AudioResult setDisplayName(const QString &name) override
    {
        mixer->calls << QStringLiteral("setDisplayName %1/%2 %3").arg(flowText(flow)).arg(index).arg(name);
        return script().setNameResult;
    }
    AudioResult setIconPath(const QString &iconPath) override
    {
        mixer->calls << QStringLiteral("setIconPath %1/%2 %3").arg(flowText(flow)).arg(index).arg(iconPath);
        return script().setIconResult;
    }

private:
    // The script is looked up on every call rather than captured, so a test's later edits to the
    // mixer are seen; index must stay within that endpoint's sessions, as at() requires.
    const FakeAudioSession &script() const { return mixer->endpoint(flow).sessions.at(index); }
    AudioDataFlow flow;
    int index;
};

class FakeSession final : public AudioSession, Tracked
{
public:
    FakeSession(Mixer mixer, AudioDataFlow flow, int index)
        : Tracked(std::move(mixer), "AudioSession"), flow(flow), index(index) {}

    // On failure the out parameter is left untouched and only the scripted code comes back.
    AudioResult queryControl(std::unique_ptr<AudioSessionControl> &control) override
    {
        const AudioResult result = mixer->endpoint(flow).sessions.at(index).queryResult;
        if (result == AudioResultCode::Ok)
            control = std::make_unique<FakeControl>(mixer, flow, index);
        return result;
    }

private:
    AudioDataFlow flow;
    int index;
};

class FakeSessionEnumerator final : public AudioSessionEnumerator, Tracked
{
public:
    FakeSessionEnumerator(Mixer mixer, AudioDataFlow flow)
        : Tracked(std::move(mixer), "AudioSessionEnumerator"), flow(flow) {}

    // count is set only on Ok, to the number of scripted sessions at the time of the call.
    AudioResult count(int &count) const override
    {
        const FakeAudioEndpoint &e = mixer->endpoint(flow);
        if (e.countResult == AudioResultCode::Ok)
            count = int(e.sessions.size());
        return e.countResult;
    }
    AudioResult session(int index, std::unique_ptr<AudioSession> &session) override
    {
        const AudioResult result = mixer->endpoint(flow).sessions.at(index).sessionResult;
        if (result == AudioResultCode::Ok)
            session = std::make_unique<FakeSession>(mixer, flow, index);
        return result;
    }

private:
    AudioDataFlow flow;
};

class FakeEndpointSessions final : public AudioEndpointSessions, Tracked
{
public:
    FakeEndpointSessions(Mixer mixer, AudioDataFlow flow)
        : Tracked(std::move(mixer), "AudioEndpointSessions"), flow(flow) {}

    AudioResult sessionEnumerator(std::unique_ptr<AudioSessionEnumerator> &enumerator) override
    {
        // The call is logged before the result is checked, so failed attempts still show in the
        // log.
        mixer->calls << QStringLiteral("sessionEnumerator %1").arg(flowText(flow));
        const AudioResult result = mixer->endpoint(flow).enumeratorResult;
        if (result == AudioResultCode::Ok)
            enumerator = std::make_unique<FakeSessionEnumerator>(mixer, flow);
        return result;
    }

private:
    AudioDataFlow flow;
};

class FakeEndpoint final : public AudioEndpoint, Tracked
{
public:
    FakeEndpoint(Mixer mixer, AudioDataFlow flow) : Tracked(std::move(mixer), "AudioEndpoint"), flow(flow) {}

    AudioResult activateSessionManager(std::unique_ptr<AudioEndpointSessions> &sessions) override
    {
        const AudioResult result = mixer->endpoint(flow).activateResult;
        if (result == AudioResultCode::Ok)
            sessions = std::make_unique<FakeEndpointSessions>(mixer, flow);
        return result;
    }

private:
    AudioDataFlow flow;
};

class FakeDeviceEnumerator final : public AudioDeviceEnumerator, Tracked
{
public:
    explicit FakeDeviceEnumerator(Mixer mixer) : Tracked(std::move(mixer), "AudioDeviceEnumerator") {}

    AudioResult defaultEndpoint(AudioDataFlow flow, std::unique_ptr<AudioEndpoint> &endpoint) override
    {
        mixer->calls << QStringLiteral("defaultEndpoint %1").arg(flowText(flow));
        const AudioResult result = mixer->endpoint(flow).endpointResult;
        if (result == AudioResultCode::Ok)
            endpoint = std::make_unique<FakeEndpoint>(mixer, flow);
        return result;
    }
};

} // namespace

void FakeAudioStall::release()
{
    QMutexLocker lock(&mutex);
    released = true;
    changed.wakeAll();
}

int FakeAudioStall::searchesHeld() const
{
    QMutexLocker lock(&mutex);
    return held;
}

bool FakeAudioStall::wasInterrupted() const
{
    QMutexLocker lock(&mutex);
    return interrupted;
}

// held is raised before waiting, so searchesHeld shows that a search reached the stall; if both
// flags are set, the interrupt wins and aborted is returned.
AudioResult FakeAudioStall::hold()
{
    QMutexLocker lock(&mutex);
    ++held;
    // Waiting in a loop rechecks the flags after each wakeup, since a wait can return without
    // either flag having changed.
    while (!released && !interrupted)
        changed.wait(&mutex);
    return interrupted ? aborted : AudioResultCode::Ok;
}

void FakeAudioStall::interrupt()
{
    QMutexLocker lock(&mutex);
    interrupted = true;
    changed.wakeAll();
}

// Kinds whose count fell back to zero are skipped, and sorting makes the order independent of hash
// order.
QStringList FakeAudioMixer::held() const
{
    QStringList kinds;
    for (auto it = live.cbegin(); it != live.cend(); ++it) {
        if (it.value() != 0)
            kinds << it.key();
    }
    std::sort(kinds.begin(), kinds.end());
    return kinds;
}

FakeAudioSessionBackend::FakeAudioSessionBackend(std::shared_ptr<FakeAudioMixer> mixer)
    : mixer(std::move(mixer))
{
}

FakeAudioSessionBackend::~FakeAudioSessionBackend() = default;

AudioResult FakeAudioSessionBackend::initializeApartment()
{
    return mixer->apartmentResult;
}

void FakeAudioSessionBackend::uninitializeApartment()
{
    // Calls are counted so a test can compare them against the initializations it scripted.
    ++mixer->uninitializeCalls;
}

AudioResult FakeAudioSessionBackend::createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator)
{
    // What the previous search left held shows whether it was let go first.
    mixer->calls << QStringLiteral("createDeviceEnumerator [%1]").arg(mixer->held().join(QLatin1Char(',')));
    if (mixer->stall) {
        // An interrupted hold returns its code at once, and no enumerator is created.
        if (const AudioResult result = mixer->stall->hold(); result != AudioResultCode::Ok)
            return result;
    }
    if (mixer->deviceEnumeratorResult == AudioResultCode::Ok)
        enumerator = std::make_unique<FakeDeviceEnumerator>(mixer);
    return mixer->deviceEnumeratorResult;
}

void FakeAudioSessionBackend::interrupt()
{
    // With no stall scripted there is nothing to wake, so this does nothing.
    if (mixer->stall)
        mixer->stall->interrupt();
}
