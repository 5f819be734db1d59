#pragma once

#include <QByteArray>
#include <Qt>

class Calyra;

// A title bar with minimise and close buttons, no maximise button, and a frame the user
// cannot resize (0xa005100).
inline constexpr Qt::WindowFlags mainWindowFlags = Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint
    | Qt::WindowMinimizeButtonHint | Qt::CustomizeWindowHint | Qt::WindowCloseButtonHint;

// What main() does with the constructed window: title, flags, and showing it unless it starts hidden.
void presentMainWindow(Calyra &window);

// The logging rules to run with: the user's own (QT_LOGGING_RULES), then the font database's
// complaints switched off, last so that no rule of the user's brings them back.
QByteArray loggingRules(const QByteArray &userRules);
