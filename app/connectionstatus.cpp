#include "app/connectionstatus.h"

#include <QCoreApplication>

QString connectionStateText(ConnectionState state)
{
    switch (state) {
    case ConnectionState::Disconnected:
        return QCoreApplication::translate("Calyra", "Disconnected!");
    case ConnectionState::Connecting:
        return QCoreApplication::translate("Calyra", "Connecting...");
    case ConnectionState::SinkEnabled:
        return QCoreApplication::translate("Calyra", "Sink Enabled");
    case ConnectionState::Connected:
        return QCoreApplication::translate("Calyra", "Connected");
    case ConnectionState::Reconnecting:
        return QCoreApplication::translate("Calyra", "Reconnecting...");
    case ConnectionState::Error:
        return QCoreApplication::translate("Calyra", "Error");
    case ConnectionState::Waiting:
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
