#include "support/inkedges.h"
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
        const InkEdges edges = inkEdges(image, ink);
        QVERIFY2(edges.offInk.isEmpty(), qPrintable(edges.offInk));
        QVERIFY(edges.count > 0);
    }
}

QTEST_MAIN(TestMediaGlyphs)
#include "tst_mediaglyphs.moc"
