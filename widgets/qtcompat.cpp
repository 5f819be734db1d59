#include "widgets/qtcompat.h"

#include "widgets/deferredicon.h"

#include <QGuiApplication>
#include <QPalette>
#include <QStyleHints>

namespace QtCompat {

ColorScheme colorScheme()
{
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

QIcon themeIcon(ThemeIcon icon)
{
    // Minimal desktops may lack these in their theme; a flat button without its icon is invisible.
    const bool information = icon == ThemeIcon::DialogInformation;
    // Read only when drawn: a theme that has the icon leaves it unread.
    const QIcon fallback = deferredIcon(information ? QStringLiteral(":/icons/fallback/dialog-information.png")
                                                    : QStringLiteral(":/icons/fallback/sync-synchronizing.png"));
#if QT_VERSION >= QT_VERSION_CHECK(6, 7, 0)
    return QIcon::fromTheme(information ? QIcon::ThemeIcon::DialogInformation : QIcon::ThemeIcon::SyncSynchronizing,
                            fallback);
#else
    return QIcon::fromTheme(information ? QStringLiteral("dialog-information") : QStringLiteral("sync-synchronizing"),
                            fallback);
#endif
}

} // namespace QtCompat
