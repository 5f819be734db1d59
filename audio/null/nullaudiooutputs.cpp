// Outputs for a build without a sound server client: none is ever reported, nothing moves.
#include "audio/audiooutputs.h"

namespace {

class NullAudioOutputs final : public AudioOutputs
{
public:
    void start(StateHandler) override {}
    void moveStream(quint32, const QString &, MoveCompletion done) override
    {
        done(OutputMoveResult::Failed, QStringLiteral("this build has no sound server client"));
    }
};

} // namespace

std::unique_ptr<AudioOutputs> createDefaultAudioOutputs()
{
    return std::make_unique<NullAudioOutputs>();
}
