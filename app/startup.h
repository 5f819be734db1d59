#pragma once

#include <Qt>

class Calyra;

// A title bar with minimise and close buttons, no maximise button, and a frame the user
// cannot resize (0xa005100).
inline constexpr Qt::WindowFlags mainWindowFlags = Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// What main() does with the constructed window: title, flags, and showing it unless it starts hidden.
void presentMainWindow(Calyra &window);
