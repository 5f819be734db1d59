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
        const QImage image = icon.pixmap(QSize(31, 31)).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(image.size(), QSize(31, 31));
        int edges = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor seen = image.pixelColor(x, y);
                // Below that the 8-bit rounding of the coverage alone moves the colour further.
                if (seen.alpha() < 32 || seen.alpha() == 255)
                    continue;
                ++edges;
                QVERIFY2(qAbs(seen.red() - ink.red()) <= 8 && qAbs(seen.green() - ink.green()) <= 8
                             && qAbs(seen.blue() - ink.blue()) <= 8,
                         qPrintable(QStringLiteral("%1 at %2,%3").arg(seen.name(QColor::HexArgb)).arg(x).arg(y)));
            }
        }
        QVERIFY(edges > 0);
    }
}

QTEST_MAIN(TestMediaGlyphs)
#include "tst_mediaglyphs.moc"
