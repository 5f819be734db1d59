#pragma once

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class AudioEndpointSessions;
class AudioSessionBackend;
class AudioSessionControl;

// Finds the audio stream of a connected phone in the system mixer and labels it. The search
// talks to the sound server, which may be slow or stuck, so it runs on a worker thread and
// its outcome is posted back to the thread the manager lives on.
class AudioSessionManager final : public QObject
{
    Q_OBJECT

public:
    // On this build's backend, for an application whose icon the icon theme holds under
    // applicationIconName (what the mixer shows for a stream labelled with our executable).
    explicit AudioSessionManager(const QString &applicationIconName, QObject *parent = nullptr);
    AudioSessionManager(std::unique_ptr<AudioSessionBackend> backend, QObject *parent = nullptr);
    // Does not wait for a running search: it is interrupted and ends on its own.
    ~AudioSessionManager() override;

    // Drops the held session and searches afresh on the worker; sessionPropertiesFinished()
    // follows. A call made while a search runs waits for it to end, and of several such calls
    // only the latest is kept: two searches never run at once.
    void setSessionProperties(const QString &displayName, const QString &iconPath);
    void cleanup();

Q_SIGNALS:
    // labelled: a session was found and both properties were set.
    void sessionPropertiesFinished(bool labelled);

private:
    struct Request
    {
        QString displayName;
        QString iconPath;
    };
    struct Shared;

    void startSearch(const Request &request);
    void finishSearch(bool labelled, std::unique_ptr<AudioEndpointSessions> endpointSessions,
                      std::unique_ptr<AudioSessionControl> control);

    std::shared_ptr<Shared> shared;
    bool apartmentInitialized = false;
    // Session manager of the endpoint the matched session was found on.
    std::unique_ptr<AudioEndpointSessions> sessionManager;
    // The matched session.
    std::unique_ptr<AudioSessionControl> sessionControl;
    bool searching = false;
    std::optional<Request> waiting;

    Q_DISABLE_COPY_MOVE(AudioSessionManager)
};
