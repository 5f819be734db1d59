// Placeholder bodies: the menus are written in their own change.
#include "app/calyra.h"

void Calyra::updateTrayContext() {}
void Calyra::updateAutoConnectMenu() {}
void Calyra::onStartMinimizedToggled(bool) {}
void Calyra::onConnectOnLaunchHovered() {}
void Calyra::connectAtLaunch() {}
