#pragma once

#include <QString>

// A text of the sink engine or of BlueZ, as the window shows it: in the user's language where
// the engine's English is known (its variable parts, such as a reason, translated in turn),
// else as it came. The engine and the log keep the English.
QString shownEngineText(const QString &text);
