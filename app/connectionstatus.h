#pragma once

#include <QString>

// The window's connection state. The status label and the tray tooltip only show it; code
// compares the state, never a shown text, so the texts can be translated.
enum class ConnectionState { Disconnected, Connecting, SinkEnabled, Connected, Reconnecting, Error };

// The status label's text for a state, translated (the form spells "Disconnected!" too, in the
// same translation context).
QString connectionStateText(ConnectionState state);
// The status label's style sheet for a state: the state's colour.
QString connectionStateStyleSheet(ConnectionState state);
