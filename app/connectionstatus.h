#pragma once

#include <QLatin1String>

// The status label's texts. The label's text is also the window's connection state: the
// window reads it back and compares it whole, so each text is spelled here only. The engine's
// own state reports are other texts, only logged.
namespace ConnectionStatus {
inline constexpr QLatin1String Disconnected("Disconnected!");
inline constexpr QLatin1String Connecting("Connecting...");
inline constexpr QLatin1String SinkEnabled("Sink Enabled");
inline constexpr QLatin1String Connected("Connected");
inline constexpr QLatin1String Reconnecting("Reconnecting...");
inline constexpr QLatin1String Error("Error");
} // namespace ConnectionStatus
