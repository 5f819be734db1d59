// Backend for a build without an audio server client: there is no mixer to search.
#include "audio/audiosessionbackend.h"

namespace {

class NullAudioSessionBackend final : public AudioSessionBackend
{
public:
    AudioResult initializeApartment() override { return AudioResultCode::Ok; }
    void uninitializeApartment() override {}
    AudioResult createDeviceEnumerator(std::unique_ptr<AudioDeviceEnumerator> &) override
    {
        return qint32(0x80004001); // not implemented
    }
};

} // namespace

std::unique_ptr<AudioSessionBackend> createDefaultAudioSessionBackend(const QString &)
{
    return std::make_unique<NullAudioSessionBackend>();
}
