/*
 * Makes the media glyph icons, which decode their artwork lazily. GlyphIconEngine reads only the
 * artwork's size until a pixmap is asked for. It then decodes straight at the fitted size and
 * keeps that normal-mode pixmap per size. Other modes are derived from it. mediaGlyphPath picks
 * the artwork row by glyph and the column by scheme, and mediaGlyphIcon wraps that path in an
 * engine.
 */
#include "widgets/mediaglyphs.h"

#include "widgets/bundledimage.h"

#include <QApplication>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QStyle>
#include <QStyleOption>

namespace {

class GlyphIconEngine final : public QIconEngine
{
public:
    explicit GlyphIconEngine(const QString &path) : path(path) {}

    QIconEngine *clone() const override { return new GlyphIconEngine(path); }

    // Shrinks to fit but never enlarges: 512×512 artwork asked at 32×32 gives 32×32, while at
    // 1024×600 it stays 512×512.
    QSize actualSize(const QSize &size, QIcon::Mode, QIcon::State) override
    {
        const QSize full = artworkSize();
        return full.width() > size.width() || full.height() > size.height()
            ? full.scaled(size, Qt::KeepAspectRatio) : full;
    }

    QPixmap pixmap(const QSize &size, QIcon::Mode mode, QIcon::State state) override
    {
        const QSize actual = actualSize(size, mode, state);
        QPixmap normal = normals.value(actual);
        // A failed decode is not cached, so the next call decodes again.
        if (normal.isNull()) {
            normal = decodeBundledImage(path, actual);
            if (normal.isNull())
                return normal;
            normals.insert(actual, normal);
        }
        if (mode == QIcon::Normal)
            return normal;
        // Disabled and other modes are generated from the cached normal pixmap on each call and
        // are not kept.
        QStyleOption option;
        option.palette = QApplication::palette();
        return QApplication::style()->generatedIconPixmap(mode, normal, &option);
    }

    void paint(QPainter *painter, const QRect &rect, QIcon::Mode mode, QIcon::State state) override
    {
        // Asks for device pixels: a 24×24 rect at ratio 2 is decoded at 48×48.
        const qreal ratio = painter->device() ? painter->device()->devicePixelRatio() : qApp->devicePixelRatio();
        painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
    }

private:
    QSize artworkSize()
    {
        // QImageReader::size() gives the size without decoding the pixels; an invalid answer is
        // asked for again next time.
        if (!fullSize.isValid())
            fullSize = bundledImageReader(path)->size();
        return fullSize;
    }

    QString path;
    QSize fullSize;
    QHash<QSize, QPixmap> normals;
};

} // namespace

QString mediaGlyphPath(MediaGlyph glyph, QtCompat::ColorScheme scheme)
{
    // Per glyph, in the order of MediaGlyph: black ink for a light scheme, white for a dark one.
    static const char *const artwork[][2] = {
        {":/icons/Iconparts/play-512.png", ":/icons/Iconparts/play-512-white.png"},
        {":/icons/Iconparts/pause-512.png", ":/icons/Iconparts/pause-512-white.png"},
        {":/icons/Iconparts/forward-512.png", ":/icons/Iconparts/forward-512-white.png"},
        {":/icons/Iconparts/back-512.png", ":/icons/Iconparts/back-512-white.png"},
    };
    switch (scheme) {
    case QtCompat::ColorScheme::Light:
        return QString::fromLatin1(artwork[int(glyph)][0]);
    case QtCompat::ColorScheme::Dark:
        return QString::fromLatin1(artwork[int(glyph)][1]);
    // An unknown scheme gives an empty path, which mediaGlyphIcon turns into a null icon.
    case QtCompat::ColorScheme::Unknown:
        break;
    }
    return {};
}

QIcon mediaGlyphIcon(MediaGlyph glyph, QtCompat::ColorScheme scheme)
{
    const QString path = mediaGlyphPath(glyph, scheme);
    return path.isEmpty() ? QIcon() : QIcon(new GlyphIconEngine(path));
}
