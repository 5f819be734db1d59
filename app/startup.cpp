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
