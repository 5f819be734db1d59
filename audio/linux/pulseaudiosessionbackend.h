#pragma once

#include "app/identity.h"
#include "audio/audiosessionbackend.h"

#include <chrono>

// Sessions of a PulseAudio server (or PipeWire's PulseAudio service): render sessions are the
// playback streams of the default sink, capture sessions the recording streams of the
// default source, in index order. Each call that needs the server opens its own connection
// and closes it before returning.
class PulseAudioSessionBackend final : public AudioSessionBackend
{
public:
    // The name the application's icon is installed under in the icon theme.
    static constexpr const char *applicationIconName = Identity::iconName;
    // How long one exchange with the server (connecting included) may take: the search runs
    // on the GUI thread, so a stuck server must not hold it for long.
    static constexpr std::chrono::milliseconds exchangeBudget{1000};

    // Mixers show a themed icon name, not a file: our executable maps to the application's
    // icon, any other file to its base name, and a bare name stays as it is.
    static QString iconNameForPath(const QString &iconPath);

    AudioResult initializeApartment() override;
    void uninitializeApartment() override;
    AudioResult createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &enumerator) override;
};
