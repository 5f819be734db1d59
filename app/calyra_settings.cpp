// Placeholder bodies: the settings file is written with the application shell.
#include "app/calyra.h"

void Calyra::saveInitData() {}
void Calyra::loadInitData() {}
QString Calyra::settingsFilePath() const { return {}; }
