#pragma once

#include "widgets/qtcompat.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The strip at the bottom of the main window that says what stands between the user and their
// phone (Bluetooth off, nothing paired), with the one action that clears it where there is one.
class NoticeBar final : public QWidget
{
    Q_OBJECT

public:
    explicit NoticeBar(QtCompat::ColorScheme scheme, QWidget *parent = nullptr);
    ~NoticeBar() override;

    // Shows the text, and a button for the action when actionText is not empty; details, where
    // given, are the text's tooltip and the bar's accessible description.
    void showNotice(const QString &text, const QString &actionText = {}, const QString &details = {});
    QString text() const;

Q_SIGNALS:
    void actionClicked();

private:
    void fitMessage();

    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
    QPushButton *actionButton = nullptr;

    Q_DISABLE_COPY_MOVE(NoticeBar)
};
