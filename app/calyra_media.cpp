// The media buttons send system media keys through the engine; they act on pressed().
#include "app/calyra.h"
#include "ui_calyra.h"

#include "sink/bluetootha2dpsink.h"
#include "widgets/animatedbutton.h"

void Calyra::playPause()
{
    // The icon follows every press, also once the engine is gone.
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
