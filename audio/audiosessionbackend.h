#pragma once

#include <memory>

// The mixer operations the session manager needs (defined with the manager).
class AudioSessionBackend
{
public:
    virtual ~AudioSessionBackend() = default;
};

std::unique_ptr<AudioSessionBackend> createDefaultAudioSessionBackend();
