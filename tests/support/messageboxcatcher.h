#pragma once

#include <QList>
#include <QMessageBox>
#include <QObject>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QTimer>

// Answers every modal message box that opens while it lives, recording what it said.
class MessageBoxCatcher : public QObject
{
public:
    struct Box
    {
        QMessageBox::Icon icon;
        QString title;
        QString text;
        Qt::TextFormat textFormat;
        // As it was shown.
        QSize size;
        QStringList buttons;
    };

    explicit MessageBoxCatcher(QObject *parent = nullptr);

    const QList<Box> &boxes() const { return m_boxes; }
    QStringList titles() const;
    void clear() { m_boxes.clear(); }
    // The button of this text is pressed where a box has one, in place of Ok.
    QString press;

private:
    void answer();

    QTimer m_timer;
    QList<Box> m_boxes;
};
