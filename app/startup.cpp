/*
 * Presents the main window and builds the logging rules; the font rule follows the user's trimmed
 * rules, or stands alone when they are blank.
 */
#include "app/startup.h"

#include "app/appversion.h"
#include "app/calyra.h"

void presentMainWindow(Calyra &window)
{
    window.setWindowTitle(QStringLiteral("Calyra v") + versionText());
    window.setWindowFlags(mainWindowFlags);
    if (!window.startsHidden())
        window.show();
}

QByteArray loggingRules(const QByteArray &userRules)
{
    static constexpr char quietFonts[] = "qt.qpa.fonts=false";
    const QByteArray own = userRules.trimmed();
    return own.isEmpty() ? QByteArray(quietFonts) : own + ';' + quietFonts;
}
