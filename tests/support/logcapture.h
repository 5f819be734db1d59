#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QtGlobal>

// Records every log line while it lives (and still prints nothing else).
class LogCapture
{
public:
    struct Line
    {
        QtMsgType type;
        QString text;
    };

    LogCapture();
    ~LogCapture();

    QList<Line> lines() const;
    // Texts of the lines of one type, in order.
    QStringList texts(QtMsgType type) const;
    // Every text, in order.
    QStringList texts() const;
    void clear();

private:
    QtMessageHandler m_previous;
};
