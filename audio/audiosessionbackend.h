// Windows-shaped names on Linux. The session manager above this interface was first written for
// Windows' Core Audio; these names, codes and log lines stay, and with PulseAudio's client
// library (audio/linux/, also served by PipeWire's PulseAudio service) they mean:
//
//   initializeApartment()           nothing to prepare (Ok): each exchange opens and closes its own connection
//   uninitializeApartment()         nothing to let go of
//   AudioResultCode::ChangedMode    never on Linux
//   AudioResult                     0, or a PulseAudio error number (PA_ERR_*: 1 is PA_ERR_ACCESS, refused)
//     0x80004001                    the null backend (audio/null/): no mixer to search
//   createDeviceEnumerator()        a lookup on the sound server
//   AudioDataFlow Render / Capture  playback streams / recording streams
//   defaultEndpoint()               the server's default sink (Render) or default source (Capture)
//   activateSessionManager()        the streams of that sink or source; sessionEnumerator() lists them by index
//   a session                       one stream: a sink input (Render) or a source output (Capture)
//   processId()                     the stream's application.process.id property
//   displayName()                   the stream's media.name, else its application.name
//   setDisplayName()                sets media.name, which only the stream's own client may: refused for the phone's
//   setIconPath()                   sets application.icon_name: our executable names our icon, another file its base name
//
// Log lines of the manager:
//   "Failed to initialize COM:"     never on Linux
//   "Searching CAPTURE devices..."  the default source's recording streams
//   "Searching RENDER devices..."   the default sink's playback streams
//   "Current process ID:"           compared with each stream's application.process.id
//   "Failed to set display name:"   the server refused the label; the PA_ERR_* number, in hex

#pragma once

#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

// The mixer operations the session manager needs, shaped like the system mixer's own
// objects: an enumerator hands out the default endpoint of a data flow, the endpoint's
// session manager lists its sessions, and each session tells its owner and name and takes
// a label. Objects are owned by whoever receives them; dropping one releases it. Every call
// that can fail returns 0 or the platform's error code; out-parameters are left untouched
// on failure. A search runs on one thread at a time, not necessarily the one that made the
// backend.

using AudioResult = qint32;

namespace AudioResultCode {
constexpr AudioResult Ok = 0;
// The thread already runs an apartment of another kind; the backend is usable anyway.
constexpr AudioResult ChangedMode = qint32(0x80010106);
}

enum class AudioDataFlow : int { Render = 0, Capture = 1 };

// One session with its owner and label.
class AudioSessionControl
{
public:
    virtual ~AudioSessionControl() = default;
    virtual AudioResult processId(quint32 &pid) const = 0;
    // Empty when the session has no name.
    virtual std::optional<QString> displayName() const = 0;
    virtual AudioResult setDisplayName(const QString &name) = 0;
    // iconPath names an executable or icon file; the backend turns it into what its mixer shows.
    virtual AudioResult setIconPath(const QString &iconPath) = 0;
};

// A session as the enumerator hands it out, before its control is asked for.
class AudioSession
{
public:
    virtual ~AudioSession() = default;
    virtual AudioResult queryControl(std::unique_ptr<AudioSessionControl> &control) = 0;
};

// The sessions of one endpoint as they stood when the enumerator was taken, in the mixer's order.
class AudioSessionEnumerator
{
public:
    virtual ~AudioSessionEnumerator() = default;
    virtual AudioResult count(int &count) const = 0;
    virtual AudioResult session(int index, std::unique_ptr<AudioSession> &session) = 0;
};

// The session manager of one endpoint.
class AudioEndpointSessions
{
public:
    virtual ~AudioEndpointSessions() = default;
    virtual AudioResult sessionEnumerator(std::unique_ptr<AudioSessionEnumerator> &enumerator) = 0;
};

class AudioEndpoint
{
public:
    virtual ~AudioEndpoint() = default;
    virtual AudioResult activateSessionManager(std::unique_ptr<AudioEndpointSessions> &sessions) = 0;
};

class AudioDeviceEnumerator
{
public:
    virtual ~AudioDeviceEnumerator() = default;
    virtual AudioResult defaultEndpoint(AudioDataFlow flow, std::unique_ptr<AudioEndpoint> &endpoint) = 0;
};

class AudioSessionBackend
{
public:
    virtual ~AudioSessionBackend() = default;
    // Prepares the calling thread. Ok also when it was prepared already; ChangedMode when it
    // runs an apartment of another kind. Only an Ok call is balanced by uninitializeApartment.
    virtual AudioResult initializeApartment() = 0;
    virtual void uninitializeApartment() = 0;
    virtual AudioResult createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator) = 0;
    // Called from another thread while a search may be running: the exchange with the mixer
    // under way ends at once with an error, and so does every later one. For an owner that
    // goes away and must not wait on a stuck mixer; the backend stays unusable afterwards.
    virtual void interrupt() {}
};

// The backend this build ships with (the one place that chooses is the build), for an
// application whose icon the icon theme holds under applicationIconName.
std::unique_ptr<AudioSessionBackend> createDefaultAudioSessionBackend(const QString &applicationIconName);
