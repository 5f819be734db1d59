#include "update/updatenotificationbar.h"

#include "widgets/fittinglabel.h"
#include "widgets/qtcompat.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

UpdateNotificationBar::UpdateNotificationBar(QWidget *parent)
    : UpdateNotificationBar(QtCompat::colorScheme(), parent)
{
}

UpdateNotificationBar::UpdateNotificationBar(QtCompat::ColorScheme scheme, QWidget *parent)
    : QWidget(parent),
      iconLabel(new QLabel(this)),
      messageLabel(new FittingLabel(this)),
      detailsButton(new QPushButton(tr("See Details"), this)),
      updateButton(new QPushButton(tr("Update"), this)),
      closeButton(new QPushButton(QStringLiteral("✕"), this))
{
    // A plain QWidget subclass paints no style sheet background unless asked to.
    setAttribute(Qt::WA_StyledBackground);

    if (scheme == QtCompat::ColorScheme::Light) {
        setStyleSheet(QStringLiteral("UpdateNotificationBar { background-color: #e8f4fc; border-top: 1px solid #87ceeb; }"));
        messageLabel->setStyleSheet(QStringLiteral("QLabel { color: #000; }"));
        detailsButton->setStyleSheet(QStringLiteral("QPushButton { color: #000; text-decoration: underline; border: none; }"
                                                    "QPushButton:hover { color: #8c8c8c; }"));
    } else {
        setStyleSheet(QStringLiteral("UpdateNotificationBar { background-color: #3c3c3c; border-top: 1px solid #5b5b5b; }"));
        messageLabel->setStyleSheet(QStringLiteral("QLabel { color: #fff; }"));
        detailsButton->setStyleSheet(QStringLiteral("QPushButton { color: #8c8c8c; text-decoration: underline; border: none; }"
                                                    "QPushButton:hover { color: #393939; }"));
    }
    closeButton->setStyleSheet(QStringLiteral("QPushButton { border: none; color: #666; font-weight: bold; }"
                                              "QPushButton:hover { color: #000; }"));

    // The version comes from the network: show it as text, never as markup.
    messageLabel->setTextFormat(Qt::PlainText);
    // Beside the buttons the message is wider than the window leaves it; on two lines it fits,
    // and where a large font makes even those too high, it is drawn smaller.
    messageLabel->setWordWrap(true);

    iconLabel->setPixmap(QtCompat::themeIcon(QtCompat::ThemeIcon::DialogInformation)
                             .pixmap(QSize(20, 20), QIcon::Normal, QIcon::Off));

    setFixedHeight(40);
    detailsButton->setFlat(true);
    detailsButton->setCursor(Qt::PointingHandCursor);
    closeButton->setFlat(true);
    closeButton->setFixedSize(20, 20);
    // The cross says nothing to a screen reader.
    closeButton->setAccessibleName(tr("Close"));
    closeButton->setCursor(Qt::PointingHandCursor);

    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    layout->addWidget(iconLabel);
    layout->addWidget(messageLabel);
    layout->addWidget(detailsButton);
    layout->addWidget(updateButton);
    layout->addStretch(0);
    layout->addWidget(closeButton);

    connect(detailsButton, &QPushButton::clicked, this, [this] { Q_EMIT seeDetailsClicked(releaseNotesUrl); });
    connect(updateButton, &QPushButton::clicked, this, &UpdateNotificationBar::updateClicked);
    connect(closeButton, &QPushButton::clicked, this, &UpdateNotificationBar::closeClicked);

    hide();
}

UpdateNotificationBar::~UpdateNotificationBar() = default;

void UpdateNotificationBar::showUpdate(const QString &version, const QString &releaseNotesUrl, UpdateRoute route)
{
    this->releaseNotesUrl = releaseNotesUrl;
    // One-argument arg() does not rescan what it inserts, so a "%2" in the version stays as it is.
    switch (route) {
    case UpdateRoute::MaintenanceTool:
        //: %1 is the new version number. "Start?" asks whether to update now: the "Update" button
        //: beside it starts the update, which closes Calyra while the new version is installed.
        messageLabel->setText(tr("A new version (%1) is available! Start?").arg(version));
        break;
    case UpdateRoute::PackageManager:
        messageLabel->setText(tr("A new version (%1) is available. This copy is updated by your package manager.")
                                  .arg(version));
        break;
    case UpdateRoute::ByHand:
        messageLabel->setText(tr("A new version (%1) is available. This copy is updated by hand.").arg(version));
        break;
    }
    // A button that could only fail is not offered.
    updateButton->setVisible(route == UpdateRoute::MaintenanceTool);
    fitMessage();
    show();
}

void UpdateNotificationBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    fitMessage();
}

// QLabel sizes wrapped text by a rule of thumb that may take more lines than the bar holds (three
// for a short English message, two for a Japanese one): the message is given at least the
// narrowest width at which it fits the bar's height, as far as the buttons leave room.
void UpdateNotificationBar::fitMessage()
{
    messageLabel->ensurePolished();
    const QMargins margins = layout()->contentsMargins();
    const int room = maximumHeight() - margins.top() - margins.bottom();
    const QMargins labelMargins = messageLabel->contentsMargins();
    // On one line, the fewest it can take (if even that is too high, nothing narrower helps).
    int wide = messageLabel->fontMetrics().horizontalAdvance(messageLabel->text()) + labelMargins.left()
        + labelMargins.right() + 2 * messageLabel->margin() + 1;
    int narrow = 0; // too narrow
    while (wide - narrow > 1) {
        const int middle = (narrow + wide) / 2;
        if (messageLabel->heightForWidth(middle) <= room)
            wide = middle;
        else
            narrow = middle;
    }
    messageLabel->setMinimumWidth(qMin(wide, roomForMessage()));
}

// The width the bar leaves the message beside its other widgets; no limit before it is laid out.
int UpdateNotificationBar::roomForMessage() const
{
    if (!testAttribute(Qt::WA_Resized))
        return QWIDGETSIZE_MAX;
    auto *box = static_cast<QBoxLayout *>(layout());
    int taken = 0;
    int shown = 0;
    for (int i = 0; i < box->count(); ++i) {
        QLayoutItem *item = box->itemAt(i);
        if (item->widget() == messageLabel || item->isEmpty())
            continue;
        taken += item->sizeHint().width();
        ++shown;
    }
    const QMargins margins = box->contentsMargins();
    return qMax(0, contentsRect().width() - margins.left() - margins.right() - taken - shown * box->spacing());
}
