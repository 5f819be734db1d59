// Placeholder bodies: the session search is written in its own change.
#include "audio/audiosessionmanager.h"

#include "audio/audiosessionbackend.h"

#include <QDebug>

std::unique_ptr<AudioSessionBackend> createDefaultAudioSessionBackend()
{
    return std::make_unique<AudioSessionBackend>();
}

AudioSessionManager::AudioSessionManager(QObject *parent)
    : AudioSessionManager(createDefaultAudioSessionBackend(), parent)
{
}

AudioSessionManager::AudioSessionManager(std::unique_ptr<AudioSessionBackend> backend, QObject *parent)
    : QObject(parent), backend(std::move(backend))
{
}

AudioSessionManager::~AudioSessionManager() = default;

bool AudioSessionManager::setSessionProperties(const QString &, const QString &)
{
    return findSession();
}

void AudioSessionManager::cleanup() {}

bool AudioSessionManager::findSession()
{
    qWarning() << "Could not find audio session";
    return false;
}
