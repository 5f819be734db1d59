#include "widgets/deferredicon.h"

#include "widgets/bundledimage.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QHash>
#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <memory>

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
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        // From the headers: the best image's size, shrunk to fit as an icon of the whole file does.
        const qsizetype index = bestImage(size);
        if (index < 0)
            return {};
        const QSize best = imageSizes().at(index);
        return best.width() > size.width() || best.height() > size.height() ? best.scaled(size, Qt::KeepAspectRatio)
                                                                            : best;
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
    // The sizes of the file's images; reading them decodes the file.
    const QList<QSize> &imageSizes()
    {
        if (!read)
            decode();
        return sizes;
    }

    // Every image of the file in one pass, as QIcon(path) takes them; reading them one by one
    // would cost a reader each.
    void decode()
    {
        read = true;
        sizes.clear();
        if (!QFileInfo::exists(path))
            return;
        const auto reader = bundledImageReader(path);
        QImage image;
        for (qsizetype index = 0; reader->read(&image); ++index) {
            sizes.append(image.size());
            if (image.width() <= largestKeptSide && image.height() <= largestKeptSide) {
                if (!kept.contains(index))
                    kept.insert(index, QPixmap::fromImage(image));
            } else {
                hold(index, QPixmap::fromImage(image));
            }
            if (!reader->jumpToNextImage())
                break;
        }
    }

    // Creating a window hands it every size, and the window system may be handed them twice in
    // a row: a large image is held until the event loop turns, then let go.
    void hold(qsizetype index, const QPixmap &pixmap)
    {
        if (held->isEmpty()) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [held = std::weak_ptr<Pixmaps>(held)] {
                    if (const auto pixmaps = held.lock())
                        pixmaps->clear();
                },
                Qt::QueuedConnection);
        }
        held->insert(index, pixmap);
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
        if (!kept.contains(index) && !held->contains(index))
            decode();
        const QPixmap small = kept.value(index);
        return small.isNull() ? held->value(index) : small;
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
    bool read = false;
    QList<QSize> sizes;
    using Pixmaps = QHash<qsizetype, QPixmap>;
    Pixmaps kept;
    std::shared_ptr<Pixmaps> held = std::make_shared<Pixmaps>();
};

} // namespace

QIcon deferredIcon(const QString &path)
{
    return QIcon(new DeferredIconEngine(path));
}
