#pragma once

#include <QString>

// The window's connection state. The status label and the tray tooltip only show it; code
// compares the state, never a shown text, so the texts can be translated.
// Waiting: the phone wanted at launch is not in reach (or Bluetooth not ready) yet, and is
// attempted as a lost link is.
enum class ConnectionState { Disconnected, Connecting, SinkEnabled, Connected, Reconnecting, Error, Waiting };

// The status label's text for a state, translated (the form spells "Disconnected!" too, in the
// same translation context).
QString connectionStateText(ConnectionState state);
// The status label's style sheet for a state: the state's colour.
QString connectionStateStyleSheet(ConnectionState state);
