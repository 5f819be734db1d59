#include "widgets/deferredicon.h"

#include "widgets/bundledimage.h"

#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

// Sizes up to this are drawn again and again (buttons, the tray) and kept once decoded; larger
// ones are asked for once, when a window hands its icon to the window system, and a kept
// 256 px image alone would hold a quarter of a megabyte for the life of the application.
constexpr int largestKeptSide = 64;

class DeferredIconEngine final : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString &path) : path(path) {}

    QIconEngine *clone() const override { return new DeferredIconEngine(path); }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return iconFor(size).actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const qsizetype index = bestImage(size);
        if (index < 0)
            return {};
        // An image of the very size, drawn as it is: what an icon of all the file's images gives.
        if (mode == QIcon::Normal && imageSizes().at(index) == size)
            return image(index);
        return iconFor(size).pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : 1.0;
        iconFor(rect.size() * ratio).paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        // As QIcon(path) has them: every image of the file, for the normal mode and the off state.
        return mode == QIcon::Normal && state == QIcon::Off ? imageSizes() : QList<QSize>();
    }

private:
    // The sizes of the file's images, read from its headers without decoding any.
    const QList<QSize> &imageSizes()
    {
        if (!sizesRead) {
            sizesRead = true;
            const auto reader = bundledImageReader(path);
            const int count = QFileInfo::exists(path) && reader->canRead() ? qMax(reader->imageCount(), 1) : 0;
            for (int i = 0; i < count && (i == 0 || reader->jumpToImage(i)); ++i)
                sizes.append(reader->size());
        }
        return sizes;
    }

    // The image QIcon(path) would draw at this size: the smallest that covers it, else the largest.
    qsizetype bestImage(const QSize &size)
    {
        const QList<QSize> &all = imageSizes();
        const qint64 wanted = qint64(size.width()) * size.height();
        qsizetype best = -1;
        qint64 bestArea = 0;
        for (qsizetype i = 0; i < all.size(); ++i) {
            const qint64 area = qint64(all.at(i).width()) * all.at(i).height();
            const bool covers = area >= wanted;
            const bool bestCovers = best >= 0 && bestArea >= wanted;
            if (best < 0 || (covers && (!bestCovers || area < bestArea)) || (!covers && !bestCovers && area > bestArea)) {
                best = i;
                bestArea = area;
            }
        }
        return best;
    }

    QPixmap image(qsizetype index)
    {
        QPixmap decoded = kept.value(index);
        if (!decoded.isNull())
            return decoded;
        const auto reader = bundledImageReader(path);
        if (index > 0 && !reader->jumpToImage(int(index)))
            return {};
        decoded = QPixmap::fromImage(reader->read());
        if (decoded.width() <= largestKeptSide && decoded.height() <= largestKeptSide)
            kept.insert(index, decoded);
        return decoded;
    }

    // An icon of the one image QIcon(path) would use at this size, which then scales it and
    // derives the other modes from it the same way.
    QIcon iconFor(const QSize &size)
    {
        QIcon icon;
        const qsizetype index = bestImage(size);
        if (index >= 0)
            icon.addPixmap(image(index));
        return icon;
    }

    QString path;
    bool sizesRead = false;
    QList<QSize> sizes;
    QHash<qsizetype, QPixmap> kept;
};

} // namespace

QIcon deferredIcon(const QString &path)
{
    return QIcon(new DeferredIconEngine(path));
}
