#pragma once

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The strip at the bottom of the main window that offers a newer version.
class UpdateNotificationBar final : public QWidget
{
    Q_OBJECT

public:
    explicit UpdateNotificationBar(QWidget *parent = nullptr);
    ~UpdateNotificationBar() override;

    void showUpdate(const QString &version, const QString &releaseNotesUrl);

Q_SIGNALS:
    void seeDetailsClicked(QString releaseNotesUrl);
    void updateClicked();
    void closeClicked();

private:
    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
    QPushButton *detailsButton = nullptr;
    QPushButton *updateButton = nullptr;
    QPushButton *closeButton = nullptr;
    QString releaseNotesUrl;

    Q_DISABLE_COPY_MOVE(UpdateNotificationBar)
};
