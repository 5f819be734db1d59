#include "audio/audiosessionmanager.h"

#include "audio/audiosessionbackend.h"

#include <QCoreApplication>
#include <QDebug>

#include <array>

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

} // namespace

AudioSessionManager::AudioSessionManager(QObject *parent)
    : AudioSessionManager(createDefaultAudioSessionBackend(), parent)
{
}

AudioSessionManager::AudioSessionManager(std::unique_ptr<AudioSessionBackend> backend, QObject *parent)
    : QObject(parent), backend(std::move(backend))
{
    const AudioResult hr = this->backend->initializeApartment();
    apartmentInitialized = hr == AudioResultCode::Ok;
    if (hr != AudioResultCode::Ok && hr != AudioResultCode::ChangedMode)
        qWarning() << "Failed to initialize COM:" << hr;
}

AudioSessionManager::~AudioSessionManager()
{
    cleanup();
    if (apartmentInitialized)
        backend->uninitializeApartment();
}

bool AudioSessionManager::setSessionProperties(const QString &displayName, const QString &iconPath)
{
    cleanup();

    if (!findSession() || !sessionControl)
        return false;

    qDebug() << "Setting display name to:" << displayName;
    qDebug() << "Setting icon path to:" << iconPath;

    AudioResult hr = sessionControl->setDisplayName(displayName);
    if (hr != AudioResultCode::Ok) {
        qWarning() << "Failed to set display name:" << QString::number(qint32(hr), 16);
        return false;
    }
    hr = sessionControl->setIconPath(iconPath);
    if (hr != AudioResultCode::Ok) {
        qWarning() << "Failed to set icon path:" << QString::number(qint32(hr), 16);
        return false;
    }

    qDebug() << "Successfully set audio session properties!";
    return true;
}

void AudioSessionManager::cleanup()
{
    sessionControl.reset();
    sessionManager.reset();
}

bool AudioSessionManager::findSession()
{
    std::unique_ptr<AudioDeviceEnumerator> deviceEnumerator;
    AudioResult hr = backend->createDeviceEnumerator(deviceEnumerator);
    if (hr != AudioResultCode::Ok || !deviceEnumerator) {
        qWarning() << "Failed to create device enumerator:" << hr;
        return false;
    }

    const qint64 ownPid = QCoreApplication::applicationPid();
    qDebug() << "Current process ID:" << ownPid;

    for (const FlowToSearch &search : searchOrder) {
        qDebug() << "Searching" << search.word << "devices...";

        std::unique_ptr<AudioEndpoint> device;
        hr = deviceEnumerator->defaultEndpoint(search.flow, device);
        if (hr != AudioResultCode::Ok || !device) {
            qWarning() << "Failed to get default audio endpoint for flow" << int(search.flow) << ":" << hr;
            continue;
        }

        std::unique_ptr<AudioEndpointSessions> endpointSessions;
        hr = device->activateSessionManager(endpointSessions);
        device.reset();
        if (hr != AudioResultCode::Ok || !endpointSessions) {
            qWarning() << "Failed to activate session manager:" << hr;
            continue;
        }

        std::unique_ptr<AudioSessionEnumerator> sessionEnumerator;
        hr = endpointSessions->sessionEnumerator(sessionEnumerator);
        if (hr != AudioResultCode::Ok || !sessionEnumerator) {
            qWarning() << "Failed to get session enumerator:" << hr;
            continue;
        }

        int count = 0;
        if (sessionEnumerator->count(count) != AudioResultCode::Ok)
            count = 0;
        qDebug() << "Found" << count << "sessions";

        for (int i = 0; i < count; ++i) {
            std::unique_ptr<AudioSession> session;
            if (sessionEnumerator->session(i, session) != AudioResultCode::Ok || !session)
                continue;
            std::unique_ptr<AudioSessionControl> control;
            hr = session->queryControl(control);
            session.reset();
            if (hr != AudioResultCode::Ok || !control)
                continue;

            quint32 pid = 0;
            if (control->processId(pid) != AudioResultCode::Ok)
                pid = 0;
            const QString name = control->displayName().value_or(QStringLiteral("(no name)"));

            qDebug() << "  Session" << i << "- PID:" << pid << "Name:" << name;

            if (isMatch(pid, ownPid, name)) {
                qDebug() << "*** MATCHED session:" << name;
                sessionControl = std::move(control);
                sessionManager = std::move(endpointSessions);
                return true;
            }
        }
    }

    qWarning() << "Could not find audio session";
    return false;
}
