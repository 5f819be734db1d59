// Placeholder bodies: the device list is written in its own change.
#include "app/calyra.h"

void Calyra::startDiscovery() {}
void Calyra::appendDevice(const QBluetoothDeviceInfo &) {}
void Calyra::onA2DPDeviceDiscovered(const QString &, const QString &) {}
void Calyra::onA2DPDiscoveryCompleted() {}
void Calyra::deviceComboChanged(int) {}
void Calyra::onDiscoveryError(QBluetoothDeviceDiscoveryAgent::Error) {}
void Calyra::onCompatibilityToggled(bool) {}
void Calyra::showInfoTooltip() {}
void Calyra::dumpCurrentDevice() {}
