#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AudioEndpointSessions;
class AudioSessionBackend;
class AudioSessionControl;

// Finds the audio stream of a connected phone in the system mixer and labels it.
class AudioSessionManager final : public QObject
{
    Q_OBJECT

public:
    explicit AudioSessionManager(QObject *parent = nullptr);
    AudioSessionManager(std::unique_ptr<AudioSessionBackend> backend, QObject *parent = nullptr);
    ~AudioSessionManager() override;

    bool setSessionProperties(const QString &displayName, const QString &iconPath);
    void cleanup();

private:
    bool findSession();

    std::unique_ptr<AudioSessionBackend> backend;
    bool apartmentInitialized = false;
    // Session manager of the endpoint the matched session was found on.
    std::unique_ptr<AudioEndpointSessions> sessionManager;
    // The matched session.
    std::unique_ptr<AudioSessionControl> sessionControl;

    Q_DISABLE_COPY_MOVE(AudioSessionManager)
};
