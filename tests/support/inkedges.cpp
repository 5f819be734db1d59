/*
 * Scans every pixel for partly covered ones, with alpha from 32 to 254. It counts them and records
 * the first whose colour is more than 8 away from the ink in any channel.
 */
#include "support/inkedges.h"

#include <QColor>
#include <QImage>

InkEdges inkEdges(const QImage &image, const QColor &ink)
{
    InkEdges found;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            // Below that the 8-bit rounding of the coverage alone moves the colour further.
            if (seen.alpha() < 32 || seen.alpha() == 255)
                continue;
            ++found.count;
            // Only the first off-ink pixel is recorded; later pixels are still counted, so count
            // covers every edge pixel.
            if (found.offInk.isEmpty()
                && (qAbs(seen.red() - ink.red()) > 8 || qAbs(seen.green() - ink.green()) > 8
                    || qAbs(seen.blue() - ink.blue()) > 8))
                found.offInk = QStringLiteral("%1 at %2,%3").arg(seen.name(QColor::HexArgb)).arg(x).arg(y);
        }
    }
    return found;
}
