// Pairing a new phone: the dialog is made when first opened; a phone paired in it is listed at
// once and becomes the current entry, and the stream it then opens is taken as any other.
#include "app/calyra.h"
#include "ui_calyra.h"

#include "app/applog.h"
#include "app/pairingdialog.h"

#include <QBluetoothAddress>
#include <QBluetoothDeviceInfo>
#include <QDebug>

void Calyra::openPairing()
{
    if (!pairingDialog) {
        PhonePairing *pairing = services.makePhonePairing(this);
        pairingDialog = new PairingDialog(pairing, services.delays.pairedDialogClose, this);
        connect(pairingDialog, &PairingDialog::phonePaired, this, &Calyra::onPhonePaired);
    }
    pairingDialog->begin();
}

void Calyra::onPhonePaired(const PhonePairing::Paired &phone)
{
    qCDebug(lcApp) << "Paired with" << phone.name << "at" << phone.address;
    const QBluetoothAddress address(phone.address);
    auto entryOf = [this, &address] {
        for (int i = 0; i < ui->deviceComboBox->count(); ++i) {
            if (ui->deviceComboBox->itemData(i, Qt::UserRole).value<QBluetoothDeviceInfo>().address() == address)
                return i;
        }
        return -1;
    };
    // Classic discovery may have listed it already while the phone was still unpaired.
    if (entryOf() < 0)
        appendDevice(QBluetoothDeviceInfo(address, phone.name, phone.deviceClass));
    const int entry = entryOf();
    if (entry >= 0)
        ui->deviceComboBox->setCurrentIndex(entry);

    if (!windowShown && trayIcon && trayIcon->isVisible())
        trayIcon->showMessage(windowTitle(), PairingDialog::pairedText(phone.name));
}
