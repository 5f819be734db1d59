#pragma once

#include "audio/audiosessionbackend.h"

#include <QHash>
#include <QList>
#include <QMetaType>
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QWaitCondition>

#include <memory>
#include <optional>

// A scripted mixer behind the session interface. Tests describe endpoints and sessions,
// pick which call fails with which code, and read back the calls made and the objects
// still alive (what the manager holds).
struct FakeAudioSession
{
    quint32 pid = 0;
    std::optional<QString> name;
    AudioResult sessionResult = AudioResultCode::Ok; // handing out the session
    AudioResult queryResult = AudioResultCode::Ok;   // asking for its control
    AudioResult pidResult = AudioResultCode::Ok;
    AudioResult setNameResult = AudioResultCode::Ok;
    AudioResult setIconResult = AudioResultCode::Ok;
};

struct FakeAudioEndpoint
{
    AudioResult endpointResult = AudioResultCode::Ok;
    AudioResult activateResult = AudioResultCode::Ok;
    AudioResult enumeratorResult = AudioResultCode::Ok;
    AudioResult countResult = AudioResultCode::Ok;
    QList<FakeAudioSession> sessions;
};

// Holds every search at the device enumerator until the test lets it go or the backend is
// interrupted: a mixer that took the request and does not answer. Thread-safe.
class FakeAudioStall
{
public:
    // The mixer's answer to an interrupted request.
    static constexpr AudioResult aborted = qint32(0x80004004);

    void release();
    int searchesHeld() const;
    bool wasInterrupted() const;

    // For the fake, on the search's thread.
    AudioResult hold();
    void interrupt();

private:
    mutable QMutex mutex;
    QWaitCondition changed;
    bool released = false;
    bool interrupted = false;
    int held = 0;
};

struct FakeAudioMixer
{
    AudioResult apartmentResult = AudioResultCode::Ok;
    AudioResult deviceEnumeratorResult = AudioResultCode::Ok;
    FakeAudioEndpoint render;
    FakeAudioEndpoint capture;
    std::shared_ptr<FakeAudioStall> stall; // none: every search runs through

    // Filled in by the fake.
    QStringList calls;
    int uninitializeCalls = 0;
    QHash<QString, int> live; // objects alive, by interface name

    FakeAudioEndpoint &endpoint(AudioDataFlow flow) { return flow == AudioDataFlow::Render ? render : capture; }
    // Interfaces with live objects, e.g. {"AudioSessionControl"}.
    QStringList held() const;
};
Q_DECLARE_METATYPE(FakeAudioMixer)

class FakeAudioSessionBackend final : public AudioSessionBackend
{
public:
    explicit FakeAudioSessionBackend(std::shared_ptr<FakeAudioMixer> mixer);
    ~FakeAudioSessionBackend() override;

    AudioResult initializeApartment() override;
    void uninitializeApartment() override;
    AudioResult createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator) override;
    void interrupt() override;

private:
    std::shared_ptr<FakeAudioMixer> mixer;
};
