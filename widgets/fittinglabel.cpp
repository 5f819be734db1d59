#include "widgets/fittinglabel.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextDocumentFragment>

namespace {
// Steps small enough that the text loses no more size than it must.
constexpr qreal pointStep = 0.5;
constexpr int pixelStep = 1;

// One step smaller, or nothing when the font cannot get smaller.
bool shrink(QFont &font)
{
    if (font.pointSizeF() > 0) {
        if (font.pointSizeF() - pointStep < pointStep)
            return false;
        font.setPointSizeF(font.pointSizeF() - pointStep);
        return true;
    }
    if (font.pixelSize() - pixelStep < pixelStep)
        return false;
    font.setPixelSize(font.pixelSize() - pixelStep);
    return true;
}
} // namespace

FittingLabel::FittingLabel(QWidget *parent) : QLabel(parent)
{
}

QFont FittingLabel::fittedFont() const
{
    QFont font = this->font();
    if (fitsAsLabel())
        return font;
    // The label's own measure said no at its own size, so the search starts a step below it.
    while (shrink(font)) {
        if (fitsAt(font))
            return font;
    }
    return font;
}

void FittingLabel::paintEvent(QPaintEvent *event)
{
    const QFont fitted = fittedFont();
    if (fitted == font()) {
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(fitted);
    style()->drawItemText(&painter, textArea(), textFlags(), palette(), isEnabled(), shownText(), foregroundRole());
}

// Whether the label as Qt lays it out shows the whole text (its rich text, its fonts for each script).
bool FittingLabel::fitsAsLabel() const
{
    if (text().isEmpty())
        return true;
    if (wordWrap())
        return heightForWidth(width()) <= height();
    const QSize needed = sizeHint();
    return needed.width() <= width() && needed.height() <= height();
}

bool FittingLabel::fitsAt(const QFont &font) const
{
    const QRect area = textArea();
    const QRect needed = QFontMetrics(font).boundingRect(area, textFlags(), shownText());
    return needed.width() <= area.width() && needed.height() <= area.height();
}

QRect FittingLabel::textArea() const
{
    return contentsRect().marginsRemoved(QMargins(margin(), margin(), margin(), margin()));
}

int FittingLabel::textFlags() const
{
    const int wrap = wordWrap() ? int(Qt::TextWordWrap) : 0;
    return int(QStyle::visualAlignment(layoutDirection(), alignment())) | wrap;
}

// The text as it reads: markup drawn smaller is drawn as its plain text.
QString FittingLabel::shownText() const
{
    const bool rich = textFormat() == Qt::RichText || (textFormat() == Qt::AutoText && Qt::mightBeRichText(text()));
    return rich ? QTextDocumentFragment::fromHtml(text()).toPlainText() : text();
}
