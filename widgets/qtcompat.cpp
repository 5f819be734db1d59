#include "widgets/qtcompat.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

namespace QtCompat {

namespace {
std::optional<ColorScheme> &schemeOverride()
{
    static std::optional<ColorScheme> scheme;
    return scheme;
}
} // namespace

ColorScheme colorScheme()
{
    if (schemeOverride())
        return *schemeOverride();
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    switch (QGuiApplication::styleHints()->colorScheme()) {
    case Qt::ColorScheme::Light:
        return ColorScheme::Light;
    case Qt::ColorScheme::Dark:
        return ColorScheme::Dark;
    default:
        return ColorScheme::Unknown;
    }
#else
    // Before 6.5 the palette is the only hint: light text on a dark window means a dark scheme.
    const QPalette palette = QGuiApplication::palette();
    return palette.color(QPalette::WindowText).lightness() > palette.color(QPalette::Window).lightness()
        ? ColorScheme::Dark
        : ColorScheme::Light;
#endif
}

void setColorSchemeOverride(std::optional<ColorScheme> scheme)
{
    schemeOverride() = scheme;
}

QIcon themeIcon(ThemeIcon icon)
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QIcon::fromTheme(icon == ThemeIcon::DialogInformation ? QIcon::ThemeIcon::DialogInformation
                                                                 : QIcon::ThemeIcon::SyncSynchronizing);
#else
    return QIcon::fromTheme(icon == ThemeIcon::DialogInformation ? QStringLiteral("dialog-information")
                                                                 : QStringLiteral("sync-synchronizing"));
#endif
}

} // namespace QtCompat
