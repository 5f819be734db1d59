// The media buttons act on pressed(): through the engine, to the phone's player when it has
// one, else as system media keys.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "sink/bluetootha2dpsink.h"
#include "widgets/animatedbutton.h"

void Calyra::playPause()
{
    // With the phone's player the glyph follows the phone's status, not the press; without
    // one it follows every press, also once the engine is gone.
    if (!sink || !sink->phonePlayer().hasPlayer)
        ui->playPause->toggleAnimation();
    if (sink)
        sink->sendPlayPause();
}

void Calyra::sendNextTrack()
{
    if (sink)
        sink->sendNextTrack();
}

void Calyra::sendPreviousTrack()
{
    if (sink)
        sink->sendPreviousTrack();
}
