#pragma once

#include <QObject>
#include <QString>

#include <memory>

class AudioSessionBackend;

// Finds the audio stream of a connected phone in the system mixer and labels it.
class AudioSessionManager : public QObject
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

    Q_DISABLE_COPY_MOVE(AudioSessionManager)
};
