#include "widgets/bundledimage.h"

#include <QFileInfo>

#include <algorithm>
#include <array>
#include <optional>
#include <vector>

namespace {

// The source pixels one target pixel covers along an axis, in units of 1/target-length source
// pixels: the first and the last are covered in part (by their weights), those between them
// wholly (by the target length each), so that the weights add up to the source length and the
// averaging below stays in exact integers.
struct Span
{
    int first;
    int last;
    quint64 firstWeight;
    quint64 lastWeight;
};

std::vector<Span> spans(int sourceLength, int targetLength)
{
    std::vector<Span> result(static_cast<size_t>(targetLength));
    for (int t = 0; t < targetLength; ++t) {
        const qint64 begin = qint64(t) * sourceLength;
        const qint64 end = begin + sourceLength;
        Span &span = result[size_t(t)];
        span.first = int(begin / targetLength);
        span.last = int((end - 1) / targetLength);
        span.firstWeight = quint64(qMin(end, qint64(span.first + 1) * targetLength) - begin);
        span.lastWeight = span.last == span.first ? 0 : quint64(end - qint64(span.last) * targetLength);
    }
    return result;
}

quint64 weightOf(const Span &span, int source, int targetLength)
{
    return source == span.first ? span.firstWeight : source == span.last ? span.lastWeight : quint64(targetLength);
}

// An indexed image scaled down to size by averaging each target pixel's area of the source in
// premultiplied colour, as a smooth downscale does, one source row at a time; nothing for any
// other image or a size not smaller both ways. Sums are kept two channels to an integer, in
// 32-bit lanes (alpha with red, green with blue), which holds them while 255 times the
// source's area fits in a lane.
std::optional<QImage> scaledDownIndexed(const QImage &source, const QSize &size)
{
    const quint64 area = quint64(source.width()) * quint64(source.height());
    if (source.format() != QImage::Format_Indexed8 || size.isEmpty() || size.width() >= source.width()
        || size.height() >= source.height() || area * 255 > 0xffffffffu) {
        return std::nullopt;
    }

    // Each colour premultiplied: in pairs of 32-bit lanes for the pixels a target pixel covers
    // in part, and in four 16-bit lanes for those it covers wholly, which are summed up to 256
    // at a time with one addition each.
    struct Colour
    {
        quint64 alphaRed = 0;
        quint64 greenBlue = 0;
    };
    std::array<Colour, 256> colours{}; // an index past the table reads as transparent
    std::array<quint64, 256> packed{};
    const QList<QRgb> table = source.colorTable();
    for (int i = 0; i < table.size() && i < int(colours.size()); ++i) {
        const QRgb c = qPremultiply(table.at(i));
        colours[size_t(i)] = {quint64(qAlpha(c)) | quint64(qRed(c)) << 32, quint64(qGreen(c)) | quint64(qBlue(c)) << 32};
        packed[size_t(i)] = quint64(qAlpha(c)) | quint64(qRed(c)) << 16 | quint64(qGreen(c)) << 32
            | quint64(qBlue(c)) << 48;
    }

    const int width = size.width();
    const int height = size.height();
    const std::vector<Span> columns = spans(source.width(), width);
    const std::vector<Span> rows = spans(source.height(), height);

    // Per target column: alpha and red, then green and blue.
    std::vector<quint64> across(size_t(width) * 2);
    std::vector<quint64> sum(size_t(width) * 2);
    const auto readRow = [&](int y) {
        const uchar *line = source.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const Span &column = columns[size_t(x)];
            const Colour &first = colours[line[column.first]];
            quint64 alphaRed = first.alphaRed * column.firstWeight;
            quint64 greenBlue = first.greenBlue * column.firstWeight;
            if (column.last != column.first) {
                const Colour &last = colours[line[column.last]];
                alphaRed += last.alphaRed * column.lastWeight;
                greenBlue += last.greenBlue * column.lastWeight;
            }
            for (int s = column.first + 1; s < column.last;) {
                const int stop = qMin(column.last, s + 256);
                quint64 lanes = 0;
                quint64 moreLanes = 0;
                for (; s + 1 < stop; s += 2) {
                    lanes += packed[line[s]];
                    moreLanes += packed[line[s + 1]];
                }
                if (s < stop)
                    lanes += packed[line[s++]];
                lanes += moreLanes;
                alphaRed += ((lanes & 0xffff) | (lanes & 0xffff0000) << 16) * quint64(width);
                greenBlue += ((lanes >> 32 & 0xffff) | (lanes >> 48) << 32) * quint64(width);
            }
            across[size_t(x) * 2] = alphaRed;
            across[size_t(x) * 2 + 1] = greenBlue;
        }
    };

    QImage target(size, QImage::Format_ARGB32_Premultiplied);
    int rowRead = -1; // a source row across two target rows is read once
    for (int t = 0; t < height; ++t) {
        const Span &row = rows[size_t(t)];
        std::fill(sum.begin(), sum.end(), 0);
        for (int y = row.first; y <= row.last; ++y) {
            if (y != rowRead) {
                readRow(y);
                rowRead = y;
            }
            const quint64 weight = weightOf(row, y, height);
            for (size_t i = 0; i < sum.size(); ++i)
                sum[i] += across[i] * weight;
        }
        auto *line = reinterpret_cast<QRgb *>(target.scanLine(t));
        const auto average = [area](quint64 lane) { return int(((lane & 0xffffffff) + area / 2) / area); };
        for (int x = 0; x < width; ++x) {
            const quint64 alphaRed = sum[size_t(x) * 2];
            const quint64 greenBlue = sum[size_t(x) * 2 + 1];
            line[x] = qRgba(average(alphaRed >> 32), average(greenBlue), average(greenBlue >> 32), average(alphaRed));
        }
    }
    return target;
}

} // namespace

std::unique_ptr<QImageReader> bundledImageReader(const QString &path)
{
    auto reader = std::make_unique<QImageReader>(path, QFileInfo(path).suffix().toLower().toLatin1());
    reader->setAutoDetectImageFormat(false);
    return reader;
}

QPixmap decodeBundledImage(const QString &path, const QSize &pixelSize)
{
    // Scaled in premultiplied colour: the image reader's own scaling mixes the transparent
    // black around artwork into its edges, which darkens a white glyph's outline.
    QImage image = bundledImageReader(path)->read();
    if (std::optional<QImage> scaled = scaledDownIndexed(image, pixelSize))
        return QPixmap::fromImage(std::move(*scaled));
    // Converted in place: no second full-size copy.
    QPixmap pixmap = QPixmap::fromImage(std::move(image));
    if (!pixmap.isNull() && pixmap.size() != pixelSize)
        pixmap = pixmap.scaled(pixelSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return pixmap;
}
