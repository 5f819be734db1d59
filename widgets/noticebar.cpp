#include "widgets/noticebar.h"

#include "widgets/fittinglabel.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>

namespace {
constexpr int iconSize = 20;
} // namespace

NoticeBar::NoticeBar(QtCompat::ColorScheme scheme, QWidget *parent)
    : QWidget(parent), messageLabel(new FittingLabel(this)), actionButton(new QPushButton(this))
{
    // A plain QWidget subclass paints no style sheet background unless asked to.
    setAttribute(Qt::WA_StyledBackground);
    // The look of the update bar, in the warm colour of something to do.
    if (scheme == QtCompat::ColorScheme::Light) {
        setStyleSheet(QStringLiteral("NoticeBar { background-color: #fdf3dc; border-top: 1px solid #e0b050; }"));
        messageLabel->setStyleSheet(QStringLiteral("QLabel { color: #000; }"));
    } else {
        setStyleSheet(QStringLiteral("NoticeBar { background-color: #4a3f2a; border-top: 1px solid #8a7040; }"));
        messageLabel->setStyleSheet(QStringLiteral("QLabel { color: #fff; }"));
    }
    setObjectName(QStringLiteral("notice"));
    messageLabel->setObjectName(QStringLiteral("noticeMessage"));
    actionButton->setObjectName(QStringLiteral("noticeAction"));
    messageLabel->setTextFormat(Qt::PlainText);
    // Two lines beside the button; where a language or a large font needs more, it is drawn smaller.
    messageLabel->setWordWrap(true);
    icon = style()->standardIcon(QStyle::SP_MessageBoxWarning, nullptr, this).pixmap(QSize(iconSize, iconSize));

    setFixedHeight(40);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(10, 5, 10, 5);
    // The icon's place, painted by paintEvent; a spacing item takes no spacing after it.
    layout->addSpacing(iconSize + qMax(0, layout->spacing()));
    layout->addWidget(messageLabel, 1);
    layout->addWidget(actionButton);

    connect(actionButton, &QPushButton::clicked, this, &NoticeBar::actionClicked);
    hide();
}

NoticeBar::~NoticeBar() = default;

void NoticeBar::paintEvent(QPaintEvent *)
{
    // The style sheet's background and border, as a plain styled widget paints them, then the icon.
    QStyleOption option;
    option.initFrom(this);
    QPainter painter(this);
    style()->drawPrimitive(QStyle::PE_Widget, &option, &painter, this);
    const int left = layout()->contentsMargins().left();
    painter.drawPixmap(QRect(QPoint(left, (height() - iconSize) / 2), QSize(iconSize, iconSize)), icon);
}

void NoticeBar::showNotice(const QString &text, const QString &actionText, const QString &details)
{
    messageLabel->setText(text);
    messageLabel->setToolTip(details);
    setAccessibleName(text);
    setAccessibleDescription(details);
    actionButton->setText(actionText);
    actionButton->setVisible(!actionText.isEmpty());
    fitMessage();
    show();
}

QString NoticeBar::text() const
{
    return messageLabel->text();
}

// As the update bar does: the button keeps the width its text needs, the message wraps onto
// the bar's two lines in what is left.
void NoticeBar::fitMessage()
{
    messageLabel->ensurePolished();
    actionButton->setMinimumWidth(actionButton->isVisible() ? actionButton->sizeHint().width() : 0);
}
