#include "app/desktopmediacontrols.h"

namespace {

// No desktop media controls to show a player in: nothing is shown, nothing is ever asked.
class NullDesktopMediaControls final : public DesktopMediaControls
{
public:
    using DesktopMediaControls::DesktopMediaControls;
    void show(const MediaPlayerInfo &) override {}
    void withdraw() override {}
};

} // namespace

DesktopMediaControls *createDefaultDesktopMediaControls(QObject *parent)
{
    return new NullDesktopMediaControls(parent);
}
