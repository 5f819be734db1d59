#include "widgets/elidedtext.h"

#include <QFontMetrics>

QString elideKeeping(const QString &text, const QString &part, const QFontMetrics &metrics, int width)
{
    if (metrics.horizontalAdvance(text) <= width)
        return text;
    const qsizetype at = part.isEmpty() ? -1 : text.indexOf(part);
    if (at < 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString before = text.left(at);
    const QString after = text.mid(at + part.size());
    const int room = width - metrics.horizontalAdvance(before + after);
    // At least a letter and the ellipsis of the name, or the name is not recognisable at all.
    if (room < metrics.horizontalAdvance(part.left(1) + QChar(0x2026)))
        return metrics.elidedText(text, Qt::ElideRight, width);
    return before + metrics.elidedText(part, Qt::ElideRight, room) + after;
}
