#include "widgets/titledbox.h"

#include <QFont>
#include <QFontMetrics>
#include <QGridLayout>
#include <QSpacerItem>

namespace {
// Window managers draw titles in fonts of their own, mostly bold and up to two points larger
// than the applications' text (three pixels for a font set in pixels).
constexpr qreal titleFontGrowth = 2;
constexpr int titleFontPixelGrowth = 3;
// A title bar is about twice the text's height, and its icon and buttons (close, maximise,
// minimise, a menu) are as wide as it is high; with the title's padding, some eight text heights.
constexpr int frameTextHeights = 8;
} // namespace

int TitledBox::frameWidth(const QString &title, const QFont &font)
{
    QFont titleFont = font;
    titleFont.setBold(true);
    if (titleFont.pointSizeF() > 0)
        titleFont.setPointSizeF(titleFont.pointSizeF() + titleFontGrowth);
    else
        titleFont.setPixelSize(titleFont.pixelSize() + titleFontPixelGrowth);
    const QFontMetrics titleMetrics(titleFont);
    return titleMetrics.horizontalAdvance(title) + frameTextHeights * QFontMetrics(font).height();
}

void TitledBox::fitTitle(QMessageBox &box)
{
    // QMessageBox fixes its size from its layout's minimum whenever it is shown or its text
    // changes: a spacer across the layout's whole width is the minimum it keeps to.
    auto *grid = qobject_cast<QGridLayout *>(box.layout());
    if (!grid)
        return;
    const QMargins margins = grid->contentsMargins();
    const int width = frameWidth(box.windowTitle(), box.font()) - margins.left() - margins.right();
    grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Minimum), grid->rowCount(), 0, 1,
                  grid->columnCount());
}

QMessageBox::StandardButton TitledBox::information(QWidget *parent, const QString &title, const QString &text)
{
    QMessageBox box(QMessageBox::Information, title, text, QMessageBox::Ok, parent);
    fitTitle(box);
    return QMessageBox::StandardButton(box.exec());
}
