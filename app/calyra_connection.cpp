// Placeholder bodies: connection control is written in its own change.
#include "app/calyra.h"

void Calyra::connectSelectedDevice() {}
void Calyra::disconnect() {}
void Calyra::onSinkEnabled() {}
void Calyra::onConnectionOpened() {}
void Calyra::onConnectionClosed() {}
void Calyra::onConnectionError(const QString &) {}
void Calyra::onSinkStateChanged(const QString &) {}
