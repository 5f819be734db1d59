#pragma once

// What newer Qt versions offer and Qt 6.4 lacks, in one place.

#include <QIcon>
#include <QtGlobal>

namespace QtCompat {

// Mirrors Qt::ColorScheme (Qt 6.5).
enum class ColorScheme { Unknown, Light, Dark };

// The system colour scheme.
ColorScheme colorScheme();

// Mirrors the QIcon::ThemeIcon values the application uses (Qt 6.7).
enum class ThemeIcon { DialogInformation, SyncSynchronizing };
QIcon themeIcon(ThemeIcon icon);

} // namespace QtCompat
