#include "app/connectionstatus.h"

#include <QCoreApplication>

QString connectionStateText(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Disconnected:
        //: Status of the link to the phone, in a small label beside the buttons (keep it short) and
        //: as the tray icon's tooltip: no phone is connected.
        return QCoreApplication::translate("Calyra", "Disconnected!");
    case ConnectionState::Connecting:
        //: Status, after Connect: this PC switches on its receiving of the chosen phone's audio.
        return QCoreApplication::translate("Calyra", "Connecting...");
    case ConnectionState::SinkEnabled:
        //: Status, after "Connecting...": this PC is ready to receive the phone's audio and now opens
        //: the connection to the phone. Not connected yet.
        return QCoreApplication::translate("Calyra", "Sink Enabled");
    case ConnectionState::Connected:
        //: Status: the phone is connected and can play its audio on this PC.
        return QCoreApplication::translate("Calyra", "Connected");
    case ConnectionState::Reconnecting:
        //: Status: the link to the phone was lost; Calyra tries to connect to it again.
        return QCoreApplication::translate("Calyra", "Reconnecting...");
    case ConnectionState::Error:
        //: Status: the connection failed (a box says why). Also the title of a box about the settings file.
        return QCoreApplication::translate("Calyra", "Error");
    case ConnectionState::Waiting:
        //: Status: the phone to connect at start is not in reach yet (or Bluetooth is not ready);
        //: Calyra keeps trying and connects when it comes.
        return QCoreApplication::translate("Calyra", "Waiting...");
    }
    return {};
}

namespace {

QLatin1String colour(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Connected:
        return QLatin1String("green");
    case ConnectionState::Connecting:
    case ConnectionState::SinkEnabled:
    case ConnectionState::Reconnecting:
    case ConnectionState::Waiting:
        return QLatin1String("orange");
    case ConnectionState::Disconnected:
    case ConnectionState::Error:
        return QLatin1String("red");
    }
    return {};
}

} // namespace

QString connectionStateStyleSheet(ConnectionState state)
{
    return QStringLiteral("QLabel { color : %1; }").arg(colour(state));
}
