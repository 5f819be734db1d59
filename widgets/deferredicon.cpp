#include "widgets/deferredicon.h"

#include "widgets/bundledimage.h"

#include <QIconEngine>
#include <QImage>
#include <QPainter>
#include <QPixmap>

namespace {

class DeferredIconEngine final : public QIconEngine
{
public:
    explicit DeferredIconEngine(const QString &path) : path(path) {}

    QIconEngine *clone() const override { return new DeferredIconEngine(path); }
    QSize actualSize(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().actualSize(size, mode, state);
    }
    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().pixmap(size, mode, state);
    }
    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        loaded().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override
    {
        return loaded().availableSizes(mode, state);
    }

private:
    const QIcon &loaded()
    {
        if (icon.isNull()) {
            // Every image the file holds, one per size, as QIcon(path) would take them.
            const auto reader = bundledImageReader(path);
            QImage image;
            while (reader->read(&image)) {
                icon.addPixmap(QPixmap::fromImage(image));
                if (!reader->jumpToNextImage())
                    break;
            }
        }
        return icon;
    }

    QString path;
    QIcon icon;
};

} // namespace

QIcon deferredIcon(const QString &path)
{
    return QIcon(new DeferredIconEngine(path));
}
