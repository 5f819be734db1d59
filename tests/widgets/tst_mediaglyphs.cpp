/*
 * Checks the media-button glyph artwork in two ways. First, the icon that mediaGlyphIcon builds
 * for a glyph and colour scheme must keep its half-covered edge pixels in the ink colour. Second,
 * decodeBundledImage must give, at any requested size, what smoothly scaling the whole artwork
 * read by bundledImageReader gives. Each _data function fills a table, and Qt Test runs the
 * matching test once per row. The two metatype declarations let the MediaGlyph and ColorScheme
 * enums sit in those table columns.
 */
#include "support/inkedges.h"
#include "widgets/bundledimage.h"
#include "widgets/mediaglyphs.h"

#include <QIcon>
#include <QImage>
#include <QTest>

using QtCompat::ColorScheme;

Q_DECLARE_METATYPE(MediaGlyph)
Q_DECLARE_METATYPE(QtCompat::ColorScheme)

class TestMediaGlyphs final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void iconEdgesKeepTheInk_data();
    void iconEdgesKeepTheInk();
    void decodedLikeASmoothScale_data();
    void decodedLikeASmoothScale();
};

void TestMediaGlyphs::iconEdgesKeepTheInk_data()
{
    QTest::addColumn<MediaGlyph>("glyph");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("forward, light") << MediaGlyph::Forward << ColorScheme::Light << QColor(Qt::black);
    QTest::newRow("forward, dark") << MediaGlyph::Forward << ColorScheme::Dark << QColor(Qt::white);
    QTest::newRow("back, dark") << MediaGlyph::Back << ColorScheme::Dark << QColor(Qt::white);
    QTest::newRow("play, dark") << MediaGlyph::Play << ColorScheme::Dark << QColor(Qt::white);
}

void TestMediaGlyphs::iconEdgesKeepTheInk()
{
    QFETCH(MediaGlyph, glyph);
    QFETCH(ColorScheme, scheme);
    QFETCH(QColor, ink);

    // At the buttons' size the half-covered edge pixels must be the ink at part coverage, not
    // the ink mixed with the artwork's transparent black; twice, to read the kept size too.
    const QIcon icon = mediaGlyphIcon(glyph, scheme);
    for (int round = 0; round < 2; ++round) {
        // Format_ARGB32 keeps colour unpremultiplied, so a faint edge pixel still carries its full
        // ink colour for inkEdges to check.
        const QImage image = icon.pixmap(QSize(31, 31)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(31, 31));
        const InkEdges edges = inkEdges(image, ink);
        // offInk is text describing any edge pixels that stray from the ink; empty means none did,
        // and otherwise it becomes the failure message.
        QVERIFY2(edges.offInk.isEmpty(), qPrintable(edges.offInk));
        // A positive count rules out an icon with no partly covered edges passing for lack of
        // anything to check.
        QVERIFY(edges.count > 0);
    }
}

void TestMediaGlyphs::decodedLikeASmoothScale_data()
{
    QTest::addColumn<MediaGlyph>("glyph");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<QSize>("size");

    QTest::newRow("button size") << MediaGlyph::Play << ColorScheme::Light << QSize(31, 31);
    QTest::newRow("white ink") << MediaGlyph::Back << ColorScheme::Dark << QSize(24, 24);
    QTest::newRow("not square") << MediaGlyph::Forward << ColorScheme::Light << QSize(100, 37);
    QTest::newRow("one pixel") << MediaGlyph::Pause << ColorScheme::Dark << QSize(1, 1);
    // By the row names the artwork is 512 pixels square, so 511 is the largest size that still
    // takes the palette-averaging path; the next two rows test sizes at and above it.
    QTest::newRow("one pixel less than the artwork") << MediaGlyph::Play << ColorScheme::Dark << QSize(511, 511);
    QTest::newRow("the artwork's size") << MediaGlyph::Forward << ColorScheme::Dark << QSize(512, 512);
    QTest::newRow("larger than the artwork") << MediaGlyph::Back << ColorScheme::Light << QSize(600, 600);
}

void TestMediaGlyphs::decodedLikeASmoothScale()
{
    QFETCH(MediaGlyph, glyph);
    QFETCH(ColorScheme, scheme);
    QFETCH(QSize, size);

    // Whichever way a size is decoded (sizes below the artwork's are averaged straight from
    // its palette), it looks as the whole artwork smoothly scaled would, to within rounding.
    const QString path = mediaGlyphPath(glyph, scheme);
    // The artwork must be an 8-bit palette image, since the smaller sizes are averaged straight
    // from that palette.
    QCOMPARE(bundledImageReader(path)->read().format(), QImage::Format_Indexed8);
    // Both images go to the same premultiplied format so their bytes can be compared channel by
    // channel.
    const QImage decoded = decodeBundledImage(path, size).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage expected = QPixmap::fromImage(bundledImageReader(path)->read())
                                .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                .toImage()
                                .convertToFormat(QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(decoded.size(), size);
    int worst = 0;
    for (int y = 0; y < size.height(); ++y) {
        const auto *got = reinterpret_cast<const QRgb *>(decoded.constScanLine(y));
        const auto *want = reinterpret_cast<const QRgb *>(expected.constScanLine(y));
        for (int x = 0; x < size.width(); ++x) {
            // Shifts of 0, 8, 16 and 24 pick the blue, green, red and alpha bytes of each QRgb;
            // worst keeps the largest single difference, so 0x80 against 0x7e gives 2 and fails.
            for (const int shift : {0, 8, 16, 24})
                worst = qMax(worst, qAbs(int((got[x] >> shift) & 0xff) - int((want[x] >> shift) & 0xff)));
        }
    }
    QVERIFY2(worst <= 1, qPrintable(QStringLiteral("a channel differs by %1").arg(worst)));
}

QTEST_MAIN(TestMediaGlyphs)
#include "tst_mediaglyphs.moc"
