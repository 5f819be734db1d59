// Where the phone's sound plays: the "Play Through" menus of the window and the tray, and why
// the phone may be silent, from the PlayThrough the window holds (see app/playthrough.h).
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/playthrough.h"
#include "app/phoneconnection.h"
#include "audio/phoneoutputrouter.h"

void Calyra::setUpPlayThrough()
{
    playThrough = new PlayThrough(services.makePhoneOutputRouter(this), services.delays.phoneAudioUntaken, this);
    playThrough->keepCurrent(ui->menuPlayThrough);
    // The now-playing line and the tray tooltip say why the phone is silent.
    connect(playThrough, &PlayThrough::silenceChanged, this, &Calyra::showPhonePlayer);
    // A choice is kept at once, not only at exit.
    connect(playThrough, &PlayThrough::choiceMade, this, &Calyra::saveInitData);
}

QBluetoothAddress Calyra::connectedPhoneAddress() const
{
    if (connectionState() != ConnectionState::Connected || !phoneConnection)
        return {};
    const int entry = entryForDeviceId(phoneConnection->deviceId());
    return entry >= 0 ? ui->deviceComboBox->itemData(entry, Qt::UserRole).value<QBluetoothDeviceInfo>().address()
                      : QBluetoothAddress();
}
