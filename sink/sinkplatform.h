// Windows-shaped names on Linux. The engine above this interface was first written for the
// Windows Runtime; these names, codes and log lines stay, and with BlueZ over the D-Bus system
// bus (sink/linux/) they mean:
//
//   initializeApartment()           connect to the system bus; throws SinkPlatformError when it cannot be reached
//   uninitializeApartment()         let go of the system bus and of the mirror of BlueZ's objects
//   SinkResult::ChangedMode         "an apartment of another kind": never raised, no one lends the engine a bus
//   deviceSelector()                names the devices wanted (paired, A2DP Source); only logged: the watcher ignores it
//   createWatcher(), its Status     follow the mirror of BlueZ's objects: GetManagedObjects, then its signals
//   device id / name                the device's object path (/org/bluez/hci0/dev_XX_...) / its Alias
//   tryCreateFromIdAsync()          TryCreateFromId: a connection when the path is listed, paired, with A2DP Source
//   SinkConnection                  "AudioPlaybackConnection": one A2DP stream of one phone through BlueZ
//   startAsync()                    StartAsync: the adapter is on with the sound server's Audio Sink; the phone trusted
//   openAsync()                     OpenAsync: Device1.ConnectProfile(A2DP Source); "already connected" is success
//   closeAsync()                    Close: Device1.DisconnectProfile(A2DP Source); already disconnected is success
//   State Opened / Closed           a MediaTransport1 of the device exists / is gone, or the link dropped
//   OpenStatus                      RequestTimedOut: page timeout, no reply; DeniedBySystem: refused, adapter off
//   SinkResult, Bluez::ResultCode   HRESULT-like codes, one per class of D-Bus error; the message is the error's text
//     0x800704C7 Canceled           an awaited operation was canceled (no BlueZ error stands for it)
//     0x800700AA Busy               org.bluez.Error.InProgress: BlueZ is already connecting the phone
//     0x800705B4 Timeout            NoReply, Timeout, TimedOut: no answer in time
//     0x800706BA ServerUnavailable  BlueZ is not running, or the system bus cannot be reached
//     0x80004005 Fail               any error of no other class (Bluez::resultCodeForError has them all)
//     0x80004001                    the null backend: no Bluetooth audio on this system
//   VirtualKey 0xB3, 0xB0, 0xB1     play/pause, next, previous: XF86AudioPlay/Next/Prev by XTest, else uinput's
//                                   KEY_PLAYPAUSE/KEY_NEXTSONG/KEY_PREVIOUSSONG (sink/linux/linuxkeyinjector.h)
//   MediaKeyInjector::lastError()   an errno value
//
// Log lines:
//   "WinRT initialized successfully (STA)"               connected to the system bus
//   "COM already initialized, using existing apartment"  never on Linux (see ChangedMode)
//   "Failed to initialize WinRT: ... HRESULT: ..."       the system bus cannot be reached; its code
//   "WinRT apartment uninitialized"                      let go of the system bus
//   "WinRT not initialized" (error)                      asked to connect without the system bus
//   "Creating AudioPlaybackConnection..."                tryCreateFromIdAsync(): the phone looked up
//   "Starting AudioPlaybackConnection..."                startAsync(): the adapter checked, the phone trusted
//   "Using Windows device ID:" (the window)              the picked device's BlueZ object path

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>

#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

// The operations the sink engine needs from the platform: an apartment, a watcher that
// reports A2DP-capable devices and a playback connection to one of them. Every failing
// call throws SinkPlatformError. Event handlers and completions may run on any thread.
// A handler may read its sender or device (and so throw SinkPlatformError); the platform
// takes that as the handler's failure: it catches it and goes on raising events.

namespace SinkResult {
constexpr qint32 Canceled = qint32(0x800704C7);    // an awaited operation was canceled
constexpr qint32 ChangedMode = qint32(0x80010106); // the thread already has another apartment
constexpr qint32 Busy = qint32(0x800700AA);        // the platform is already opening this connection
constexpr qint32 NotReady = qint32(0x80070015);    // the adapter is switched off
constexpr qint32 NotSupported = qint32(0x80070032); // the adapter or the phone does not offer what is asked
constexpr qint32 Timeout = qint32(0x800705B4);     // the platform itself did not answer in time
constexpr qint32 ServerUnavailable = qint32(0x800706BA); // the platform's service cannot be reached
}

class SinkPlatformError : public std::exception
{
public:
    SinkPlatformError(qint32 code, const QString &message)
        : m_code(code), m_message(message), m_what(message.toUtf8()) {}

    qint32 code() const noexcept { return m_code; }
    QString message() const { return m_message; }
    const char *what() const noexcept override { return m_what.constData(); }

private:
    qint32 m_code;
    QString m_message;
    QByteArray m_what;
};

// Outcome of an awaited operation; check() raises a failure the way awaiting it would.
struct SinkAsyncResult
{
    bool ok = true;
    qint32 code = 0;
    QString message;

    static SinkAsyncResult success() { return {}; }
    static SinkAsyncResult failure(qint32 code, const QString &message) { return {false, code, message}; }
    static SinkAsyncResult canceled() { return failure(SinkResult::Canceled, QStringLiteral("The operation was canceled by the user.")); }
    void check() const { if (!ok) throw SinkPlatformError(code, message); }
};

using SinkEventToken = qint64; // non-zero for a live subscription

// The subscribers of one event. Safe from any thread; raising works on a copy, so a handler
// may subscribe or unsubscribe (itself included) while the event is being raised.
template<typename Handler>
class SinkHandlerList final
{
public:
    SinkHandlerList() = default;

    SinkEventToken add(Handler handler)
    {
        std::lock_guard lock(m_mutex);
        m_handlers.emplace(++m_lastToken, std::move(handler));
        return m_lastToken;
    }

    void remove(SinkEventToken token)
    {
        std::lock_guard lock(m_mutex);
        m_handlers.erase(token);
    }

    int size() const
    {
        std::lock_guard lock(m_mutex);
        return int(m_handlers.size());
    }

    // The handlers subscribed at this moment, in order of subscription.
    std::vector<Handler> snapshot() const
    {
        std::lock_guard lock(m_mutex);
        std::vector<Handler> handlers;
        handlers.reserve(m_handlers.size());
        for (const auto &entry : m_handlers)
            handlers.push_back(entry.second);
        return handlers;
    }

    // Calls invoke(handler) for each handler subscribed at this moment, outside the lock.
    template<typename Invoke>
    void raise(Invoke invoke) const
    {
        for (const Handler &handler : snapshot())
            invoke(handler);
    }

private:
    mutable std::mutex m_mutex;
    std::map<SinkEventToken, Handler> m_handlers;
    SinkEventToken m_lastToken = 0;

    Q_DISABLE_COPY_MOVE(SinkHandlerList)
};

class SinkDeviceInformation
{
public:
    virtual ~SinkDeviceInformation() = default;
    virtual QString id() const = 0;   // accepted by SinkPlatform::tryCreateFromIdAsync
    virtual QString name() const = 0; // display name
    // The device's Bluetooth address, "AA:BB:CC:DD:EE:FF"; empty where the platform cannot tell.
    virtual QString address() const { return {}; }
};

class SinkDeviceWatcher
{
public:
    enum class Status { Created, Started, EnumerationCompleted, Stopping, Stopped, Aborted };
    using AddedHandler = std::function<void(SinkDeviceWatcher &sender, const SinkDeviceInformation &device)>;
    using EnumerationCompletedHandler = std::function<void(SinkDeviceWatcher &sender)>;
    // A listed device opened its stream by itself (or someone else opened it): the phone connected.
    using StreamOpenedHandler = std::function<void(SinkDeviceWatcher &sender, const SinkDeviceInformation &device)>;
    // An adapter became usable (powered, or back with its Bluetooth service) or stopped being so.
    using AdapterChangedHandler = std::function<void(SinkDeviceWatcher &sender, bool usable)>;

    virtual ~SinkDeviceWatcher() = default;
    virtual SinkEventToken addAdded(AddedHandler handler) = 0;
    virtual void removeAdded(SinkEventToken token) = 0;
    virtual SinkEventToken addEnumerationCompleted(EnumerationCompletedHandler handler) = 0;
    virtual void removeEnumerationCompleted(SinkEventToken token) = 0;
    // A platform that cannot tell raises neither event.
    virtual SinkEventToken addStreamOpened(StreamOpenedHandler) { return 0; }
    virtual void removeStreamOpened(SinkEventToken) {}
    virtual SinkEventToken addAdapterChanged(AdapterChangedHandler) { return 0; }
    virtual void removeAdapterChanged(SinkEventToken) {}
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual Status status() const = 0;
};

class SinkConnection
{
public:
    enum State : int { Closed = 0, Opened = 1 };
    enum OpenStatus : int { Success = 0, RequestTimedOut = 1, DeniedBySystem = 2, UnknownFailure = 3 };
    // Why a connection closed: the phone ended the stream while its link stayed up (its
    // user's choice), or the link itself went (out of range, adapter or Bluetooth service gone).
    enum class CloseReason { StreamEnded, LinkLost };
    using StateChangedHandler = std::function<void(SinkConnection &sender)>;
    using StartCompletion = std::function<void(const SinkAsyncResult &result)>;
    // status is meaningful only when result.ok; a refused open may carry the platform's reason
    // in result.message and SinkResult::Busy in result.code when an open is already under way.
    using OpenCompletion = std::function<void(const SinkAsyncResult &result, int status)>;
    using CloseCompletion = std::function<void(const SinkAsyncResult &result)>;

    virtual ~SinkConnection() = default;
    virtual SinkEventToken addStateChanged(StateChangedHandler handler) = 0;
    virtual void removeStateChanged(SinkEventToken token) = 0;
    virtual int state() const = 0;
    // Meaningful while state() is Closed; a platform that cannot tell says StreamEnded.
    virtual CloseReason closeReason() const { return CloseReason::StreamEnded; }
    // Makes this PC available as the device's audio sink; completes later, maybe on another thread, or at once.
    virtual void startAsync(StartCompletion completion) = 0;
    virtual void openAsync(OpenCompletion completion) = 0;
    // Ends the stream; completes as startAsync does. The caller may let the connection go at
    // once: the completion still runs.
    virtual void closeAsync(CloseCompletion completion) = 0;
};

class SinkPlatform
{
public:
    // connection is empty when none can be made for the id; meaningful only when result.ok.
    using CreateCompletion =
        std::function<void(const SinkAsyncResult &result, std::shared_ptr<SinkConnection> connection)>;

    virtual ~SinkPlatform() = default;
    // Throws SinkPlatformError, with SinkResult::ChangedMode when an apartment of another kind is in place.
    virtual void initializeApartment() = 0;
    // Balances one successful initializeApartment().
    virtual void uninitializeApartment() = 0;
    virtual QString deviceSelector() = 0;
    virtual std::shared_ptr<SinkDeviceWatcher> createWatcher(const QString &selector) = 0;
    // Makes the connection to the device; completes as SinkConnection::startAsync does. A
    // completion that never comes (the platform destroyed first) made nothing.
    virtual void tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion) = 0;
};

// The backend this build ships with, defined by the one backend folder the build compiles.
std::unique_ptr<SinkPlatform> createDefaultSinkPlatform();
