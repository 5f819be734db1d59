// Placeholder bodies: the media controls are written in their own change.
#include "app/calyra.h"

void Calyra::playPause() {}
void Calyra::sendNextTrack() {}
void Calyra::sendPreviousTrack() {}
