#pragma once

// What newer Qt versions offer and Qt 6.4 lacks, in one place.

#include <QIcon>
#include <QtGlobal>

#include <optional>

namespace QtCompat {

// Mirrors Qt::ColorScheme (Qt 6.5).
enum class ColorScheme { Unknown, Light, Dark };

// The system colour scheme, or the one a test has set.
ColorScheme colorScheme();
// Tests only: force a scheme (std::nullopt returns to the system's).
void setColorSchemeOverride(std::optional<ColorScheme> scheme);

// Mirrors the QIcon::ThemeIcon values the application uses (Qt 6.7).
enum class ThemeIcon { DialogInformation, SyncSynchronizing };
QIcon themeIcon(ThemeIcon icon);

} // namespace QtCompat
