/*
 * Polls every 5 ms for the active modal widget. When it is a visible QMessageBox, it records what
 * the box shows and closes it. Polling works because a modal box's own event loop still fires this
 * timer.
 */
#include "support/messageboxcatcher.h"

#include <QAbstractButton>
#include <QApplication>

MessageBoxCatcher::MessageBoxCatcher(QObject *parent) : QObject(parent)
{
    m_timer.setInterval(5);
    connect(&m_timer, &QTimer::timeout, this, &MessageBoxCatcher::answer);
    m_timer.start();
}

QStringList MessageBoxCatcher::titles() const
{
    QStringList result;
    for (const Box &box : m_boxes)
        result << box.title;
    return result;
}

void MessageBoxCatcher::answer()
{
    // Modal widgets that are not message boxes, and boxes not yet shown, are left alone.
    auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    QStringList buttons;
    QAbstractButton *pressed = nullptr;
    for (QAbstractButton *button : box->buttons()) {
        buttons << button->text();
        if (!press.isEmpty() && button->text() == press)
            pressed = button;
    }
    // Recorded before the click, while the box still has its shown size and buttons.
    m_boxes.append({box->icon(), box->windowTitle(), box->text(), box->textFormat(), box->size(), buttons});
    // Order of answers: the button whose text equals press, else Ok, else reject(), so every box
    // closes.
    if (pressed)
        pressed->click();
    else if (QAbstractButton *ok = box->button(QMessageBox::Ok))
        ok->click();
    else
        box->reject();
}
