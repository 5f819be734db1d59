#pragma once

#include "widgets/qtcompat.h"

#include <QPixmap>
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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void fitMessage();

    // Painted, not a widget of its own: it repeats what the text says, and assistive technology
    // would read it as an unnamed image.
    QPixmap icon;
    QLabel *messageLabel = nullptr;
    QPushButton *actionButton = nullptr;

    Q_DISABLE_COPY_MOVE(NoticeBar)
};
