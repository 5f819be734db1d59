// The phone's player in the desktop's own media controls (its panel, lock screen and media keys),
// beside the window's buttons and over the window's volume.
#include "app/calyra.h"

#include "app/desktopmediacontrols.h"
#include "app/phonemediacontrols.h"

void Calyra::setUpDesktopMediaControls()
{
    DesktopMediaControls *controls = services.makeDesktopMediaControls(this);
    connect(controls, &DesktopMediaControls::raiseRequested, this, &Calyra::showFromTray);
    new PhoneMediaControls(sink, volumeControl, controls, services.delays.phonePlayerReports, this);
}
