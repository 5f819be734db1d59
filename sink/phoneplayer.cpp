/*
 * Maps each PhoneCommand to its player name; a value outside the enum falls through the switch to
 * an empty string.
 */
#include "sink/phoneplayer.h"

QString phoneCommandName(PhoneCommand command)
{
    switch (command) {
    case PhoneCommand::Play:
        return QStringLiteral("Play");
    case PhoneCommand::Pause:
        return QStringLiteral("Pause");
    case PhoneCommand::Stop:
        return QStringLiteral("Stop");
    case PhoneCommand::Next:
        return QStringLiteral("Next");
    case PhoneCommand::Previous:
        return QStringLiteral("Previous");
    }
    return {};
}
