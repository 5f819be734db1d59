#pragma once

#include "update/updateroute.h"
#include "widgets/qtcompat.h"

#include <QString>
#include <QWidget>

class QLabel;
class QPushButton;

// The strip at the bottom of the main window that offers a newer version.
class UpdateNotificationBar final : public QWidget
{
    Q_OBJECT

public:
    // The bar in the look of the system's colour scheme.
    explicit UpdateNotificationBar(QWidget *parent = nullptr);
    // The bar in the look of the given scheme, kept for its whole life.
    explicit UpdateNotificationBar(QtCompat::ColorScheme scheme, QWidget *parent = nullptr);
    ~UpdateNotificationBar() override;

    // Offers the version; "Update" only where the maintenance tool can take over, otherwise
    // the message says how this copy is updated and "See Details" is the way on.
    void showUpdate(const QString &version, const QString &releaseNotesUrl,
                    UpdateRoute route = UpdateRoute::MaintenanceTool);

Q_SIGNALS:
    void seeDetailsClicked(QString releaseNotesUrl);
    void updateClicked();
    void closeClicked();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void fitMessage();
    int roomForMessage() const;

    QLabel *iconLabel = nullptr;
    QLabel *messageLabel = nullptr;
    QPushButton *detailsButton = nullptr;
    QPushButton *updateButton = nullptr;
    QPushButton *closeButton = nullptr;
    QString releaseNotesUrl;

    Q_DISABLE_COPY_MOVE(UpdateNotificationBar)
};
