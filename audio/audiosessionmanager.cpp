/*
 * Finds one audio session and sets its display name and icon path. A session matches if it belongs
 * to this process or if its name holds one of a fixed set of keywords. The default capture
 * endpoint's sessions are searched first, then the default render endpoint's.
 * setSessionProperties() hands the work to a thread pool worker through startSearch(). The worker
 * posts finishSearch() back to the manager's thread, which keeps the matched session and emits
 * sessionPropertiesFinished(). The manager and the worker share Shared by shared_ptr, and only one
 * search runs at a time: a request made during a search is parked in waiting and started when that
 * search finishes.
 */
#include "audio/audiosessionmanager.h"

#include "audio/audiolog.h"
#include "audio/audiosessionbackend.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QThreadPool>

#include <array>
#include <utility>

namespace {

struct FlowToSearch
{
    AudioDataFlow flow;
    const char *word;
};

// The phone's stream shows up as a recording on some systems, so capture goes first.
constexpr std::array<FlowToSearch, 2> searchOrder{{
    {AudioDataFlow::Capture, "CAPTURE"},
    {AudioDataFlow::Render, "RENDER"},
}};

// True when the session's process ID is this process's, or when its name contains any keyword,
// ignoring case. For example, a session named "Headset microphone" from another process matches on
// the first keyword.
bool isMatch(quint32 pid, qint64 ownPid, const QString &name)
{
    if (qint64(pid) == ownPid)
        return true;
    for (const char *keyword : {"Microphone", "A2DP", "Calyra"}) {
        if (name.indexOf(QLatin1String(keyword), 0, Qt::CaseInsensitive) != -1)
            return true;
    }
    return false;
}

// What a successful search hands over: the matched session's control, together with the session
// manager of the endpoint it was found on.
struct Found
{
    std::unique_ptr<AudioEndpointSessions> sessionManager;
    std::unique_ptr<AudioSessionControl> sessionControl;
};

// For each flow in searchOrder, takes the default endpoint, activates its session manager, lists
// its sessions and stops at the first one isMatch() accepts, filling found. A failing step skips
// to the next flow instead of ending the search. found is left untouched when nothing matches.
bool findSession(AudioSessionBackend &backend, Found &found)
{
    std::unique_ptr<AudioDeviceEnumerator> deviceEnumerator;
    AudioResult hr = backend.createDeviceEnumerator(deviceEnumerator);
    if (hr != AudioResultCode::Ok || !deviceEnumerator) {
        qCWarning(lcAudio) << "Failed to create device enumerator:" << hr;
        return false;
    }

    const qint64 ownPid = QCoreApplication::applicationPid();
    qCDebug(lcAudio) << "Current process ID:" << ownPid;

    for (const FlowToSearch &search : searchOrder) {
        qCDebug(lcAudio) << "Searching" << search.word << "devices...";

        std::unique_ptr<AudioEndpoint> device;
        hr = deviceEnumerator->defaultEndpoint(search.flow, device);
        if (hr != AudioResultCode::Ok || !device) {
            qCWarning(lcAudio) << "Failed to get default audio endpoint for flow" << int(search.flow) << ":" << hr;
            continue;
        }

        std::unique_ptr<AudioEndpointSessions> endpointSessions;
        hr = device->activateSessionManager(endpointSessions);
        // The endpoint is released once its session manager exists. Only the session manager is
        // kept, and only if a session on it matches.
        device.reset();
        if (hr != AudioResultCode::Ok || !endpointSessions) {
            qCWarning(lcAudio) << "Failed to activate session manager:" << hr;
            continue;
        }

        std::unique_ptr<AudioSessionEnumerator> sessionEnumerator;
        hr = endpointSessions->sessionEnumerator(sessionEnumerator);
        if (hr != AudioResultCode::Ok || !sessionEnumerator) {
            qCWarning(lcAudio) << "Failed to get session enumerator:" << hr;
            continue;
        }

        int count = 0;
        // A count that cannot be read is taken as zero sessions, so this flow is passed over.
        if (sessionEnumerator->count(count) != AudioResultCode::Ok)
            count = 0;
        qCDebug(lcAudio) << "Found" << count << "sessions";

        for (int i = 0; i < count; ++i) {
            std::unique_ptr<AudioSession> session;
            if (sessionEnumerator->session(i, session) != AudioResultCode::Ok || !session)
                continue;
            std::unique_ptr<AudioSessionControl> control;
            hr = session->queryControl(control);
            // Only the control interface is needed from here on, so the session object is dropped.
            session.reset();
            if (hr != AudioResultCode::Ok || !control)
                continue;

            quint32 pid = 0;
            // A process ID that cannot be read is 0, so the session can then match only by name.
            if (control->processId(pid) != AudioResultCode::Ok)
                pid = 0;
            // A session without a name gets a placeholder for logging and matching. The
            // placeholder holds none of the keywords.
            const QString name = control->displayName().value_or(QStringLiteral("(no name)"));

            qCDebug(lcAudio) << "  Session" << i << "- PID:" << pid << "Name:" << name;

            if (isMatch(pid, ownPid, name)) {
                qCDebug(lcAudio) << "*** MATCHED session:" << name;
                found.sessionControl = std::move(control);
                // endpointSessions is moved out only on a match. Otherwise it is destroyed when
                // the loop moves on to the next flow.
                found.sessionManager = std::move(endpointSessions);
                return true;
            }
        }
    }

    qCWarning(lcAudio) << "Could not find audio session";
    return false;
}

// Steps 2 to 6 of a labelling, on the worker; the caller has dropped the held session.
bool labelSession(AudioSessionBackend &backend, const QString &displayName, const QString &iconPath, Found &found)
{
    // found keeps the matched session even if setting a property fails later; finishSearch() holds
    // it either way.
    if (!findSession(backend, found) || !found.sessionControl)
        return false;

    qCDebug(lcAudio) << "Setting display name to:" << displayName;
    qCDebug(lcAudio) << "Setting icon path to:" << iconPath;

    AudioResult hr = found.sessionControl->setDisplayName(displayName);
    if (hr != AudioResultCode::Ok) {
        qCWarning(lcAudio) << "Failed to set display name:" << QString::number(qint32(hr), 16);
        return false;
    }
    // Runs only after the display name was set. A failure here still returns false, although the
    // name has already changed.
    hr = found.sessionControl->setIconPath(iconPath);
    if (hr != AudioResultCode::Ok) {
        qCWarning(lcAudio) << "Failed to set icon path:" << QString::number(qint32(hr), 16);
        return false;
    }

    qCDebug(lcAudio) << "Successfully set audio session properties!";
    return true;
}

} // namespace

// What the manager shares with the search under way, so that either may end first.
struct AudioSessionManager::Shared
{
    explicit Shared(std::unique_ptr<AudioSessionBackend> backend) : backend(std::move(backend)) {}

    // Used by one search at a time; interrupt() may come from the manager's thread meanwhile.
    const std::unique_ptr<AudioSessionBackend> backend;
    // Guards owner. The worker holds it while posting the outcome, and the destructor holds it
    // while clearing owner, so the outcome is never posted to a manager that is already being
    // destroyed.
    QMutex mutex;
    // Null once the manager is gone: the outcome then has nowhere to go.
    AudioSessionManager *owner = nullptr;
};

AudioSessionManager::AudioSessionManager(const QString &applicationIconName, QObject *parent)
    : AudioSessionManager(createDefaultAudioSessionBackend(applicationIconName), parent)
{
}

AudioSessionManager::AudioSessionManager(std::unique_ptr<AudioSessionBackend> backend, QObject *parent)
    : QObject(parent), shared(std::make_shared<Shared>(std::move(backend)))
{
    // Set before any search can start, so a worker always finds the owner it should post to.
    shared->owner = this;
    const AudioResult hr = shared->backend->initializeApartment();
    // Only Ok counts as initialized, so only then does the destructor call
    // uninitializeApartment(). ChangedMode is accepted without a warning and is not undone.
    apartmentInitialized = hr == AudioResultCode::Ok;
    if (hr != AudioResultCode::Ok && hr != AudioResultCode::ChangedMode)
        qCWarning(lcAudio) << "Failed to initialize COM:" << hr;
}

// Clears owner first so that a finishing worker posts nothing. It then interrupts a running search
// without waiting for it. The worker's own copy of shared keeps the backend alive until the worker
// ends.
AudioSessionManager::~AudioSessionManager()
{
    {
        QMutexLocker lock(&shared->mutex);
        shared->owner = nullptr;
    }
    if (searching)
        shared->backend->interrupt();
    cleanup();
    if (apartmentInitialized)
        shared->backend->uninitializeApartment();
}

void AudioSessionManager::setSessionProperties(const QString &displayName, const QString &iconPath)
{
    // During a search each new call overwrites waiting, so only the latest request survives.
    if (searching) {
        waiting = Request{displayName, iconPath};
        return;
    }
    startSearch(Request{displayName, iconPath});
}

void AudioSessionManager::cleanup()
{
    sessionControl.reset();
    sessionManager.reset();
}

void AudioSessionManager::startSearch(const Request &request)
{
    // The held session is released on the manager's thread before the worker looks for a new one.
    cleanup();
    searching = true;
    // The worker captures its own copy of shared, so the backend and the mutex outlive the manager
    // if the manager is destroyed first.
    QThreadPool::globalInstance()->start([shared = shared, request] {
        // Held by shared_ptr so the functor posted below captures a copyable handle rather than
        // the move-only results it moves out.
        auto found = std::make_shared<Found>();
        const bool labelled = labelSession(*shared->backend, request.displayName, request.iconPath, *found);
        QMutexLocker lock(&shared->mutex);
        if (AudioSessionManager *owner = shared->owner) {
            // Posted while the owner cannot go away; its destruction drops the event unread.
            QMetaObject::invokeMethod(
                owner,
                [owner, labelled, found] {
                    owner->finishSearch(labelled, std::move(found->sessionManager), std::move(found->sessionControl));
                },
                Qt::QueuedConnection);
        }
    });
}

// Runs on the manager's thread through the queued call the worker posted.
void AudioSessionManager::finishSearch(bool labelled, std::unique_ptr<AudioEndpointSessions> endpointSessions,
                                       std::unique_ptr<AudioSessionControl> control)
{
    // The matched session stays held, whatever the labelling's result.
    sessionControl = std::move(control);
    sessionManager = std::move(endpointSessions);
    // Cleared before the signal, so a receiver calling setSessionProperties() starts its search at
    // once instead of parking it.
    searching = false;
    Q_EMIT sessionPropertiesFinished(labelled);
    // A receiver may have started the next search already; the waiting one then waits on.
    if (!searching && waiting)
        startSearch(*std::exchange(waiting, std::nullopt));
}
