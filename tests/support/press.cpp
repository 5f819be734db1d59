/*
 * Looks up a button first, then an action, by object name under root. QVERIFY2 returns from this
 * function on failure, so nothing is pressed once a check fails.
 */
#include "support/press.h"

#include <QAbstractButton>
#include <QAction>
#include <QTest>

void press(QObject *root, const char *objectName)
{
    const QString name = QLatin1String(objectName);
    if (auto *button = root->findChild<QAbstractButton *>(name)) {
        QVERIFY2(button->isEnabled(), qPrintable(name + QLatin1String(" is disabled")));
        // A mouse click goes through the widget's event handling, as a user's would.
        QTest::mouseClick(button, Qt::LeftButton);
        return;
    }
    auto *action = root->findChild<QAction *>(name);
    QVERIFY2(action, qPrintable(QLatin1String("Nothing to press named ") + name));
    QVERIFY2(action->isEnabled(), qPrintable(name + QLatin1String(" is disabled")));
    action->trigger();
}
