#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QTest>
#include <QTranslator>

namespace {

// Whether every pixel that shows has the given colour (edges may round by a step).
bool onlyColour(const QImage &image, QColor colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor seen = image.pixelColor(x, y);
            if (seen.alpha() < 16)
                continue;
            if (qAbs(seen.red() - colour.red()) > 2 || qAbs(seen.green() - colour.green()) > 2
                || qAbs(seen.blue() - colour.blue()) > 2)
                return false;
        }
    }
    return true;
}

QImage alphaOf(const QImage &image)
{
    return image.convertToFormat(QImage::Format_Alpha8);
}

} // namespace

class TestResources final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void glyphPairs_data();
    void glyphPairs();
    void applicationIconHasNineSizes();
    void desktopIcons_data();
    void desktopIcons();
    void translationCatalogue();
};

void TestResources::glyphPairs_data()
{
    QTest::addColumn<QString>("name");
    for (const char *name : {"play", "pause", "forward", "back"})
        QTest::newRow(name) << QString::fromLatin1(name);
}

void TestResources::glyphPairs()
{
    QFETCH(QString, name);
    const QImage black(QStringLiteral(":/icons/Iconparts/%1-512.png").arg(name));
    const QImage white(QStringLiteral(":/icons/Iconparts/%1-512-white.png").arg(name));
    for (const QImage &image : {black, white}) {
        QCOMPARE(image.size(), QSize(512, 512));
        QVERIFY(image.hasAlphaChannel());
        QCOMPARE(image.pixelColor(0, 0).alpha(), 0);
        QCOMPARE(image.pixelColor(256, 256 - 200).alpha(), 0);
    }
    QVERIFY(onlyColour(black, Qt::black));
    QVERIFY(onlyColour(white, Qt::white));
    // The white file is the same glyph: only the colour differs.
    QCOMPARE(alphaOf(white), alphaOf(black));
    // A glyph, not an empty canvas: it covers a good part of the middle.
    int shown = 0;
    for (int y = 128; y < 384; ++y)
        for (int x = 128; x < 384; ++x)
            shown += black.pixelColor(x, y).alpha() == 255 ? 1 : 0;
    QVERIFY2(shown > 256 * 256 / 4, qPrintable(QString::number(shown)));
}

void TestResources::applicationIconHasNineSizes()
{
    QImageReader reader(QStringLiteral(":/icons/icon.ico"));
    QCOMPARE(reader.imageCount(), 9);
    QList<int> sizes;
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage image = reader.read();
        QVERIFY2(!image.isNull(), qPrintable(reader.errorString()));
        QCOMPARE(image.width(), image.height());
        // Opaque in the middle, transparent at least in the rounded corners of the large ones.
        QCOMPARE(image.pixelColor(image.width() / 2, image.height() / 2 + image.height() / 4).alpha(), 255);
        sizes.append(image.width());
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, (QList<int>{16, 24, 32, 48, 64, 72, 96, 128, 256}));

    // The tray icon is a QIcon of this file: it must offer every size, not just the first.
    const QIcon icon(QStringLiteral(":/icons/icon.ico"));
    QList<int> offered;
    for (const QSize &size : icon.availableSizes())
        offered.append(size.width());
    std::sort(offered.begin(), offered.end());
    QCOMPARE(offered, sizes);
}

void TestResources::desktopIcons_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

void TestResources::desktopIcons()
{
    QFETCH(int, size);
    const QImage image(QDir(QStringLiteral(CALYRA_ICONS_DIR)).filePath(QStringLiteral("hicolor/%1/calyra.png").arg(size)));
    QCOMPARE(image.size(), QSize(size, size));
    QVERIFY(image.hasAlphaChannel());
    QVERIFY(QFile::exists(QStringLiteral(CALYRA_ICONS_DIR "/hicolor/scalable/calyra.svg")));
}

void TestResources::translationCatalogue()
{
    QVERIFY(QFile::exists(QStringLiteral(":/i18n/Calyra_en_US.qm")));
    QTranslator translator;
    // As the start-up search asks for it: no suffix, Qt adds ".qm".
    QVERIFY(translator.load(QStringLiteral(":/i18n/Calyra_en_US")));
    QCOMPARE(translator.language(), QStringLiteral("en_US"));
    QVERIFY(translator.load(QLocale(QStringLiteral("en_US")), QStringLiteral("Calyra"), QStringLiteral("_"),
                            QStringLiteral(":/i18n")));
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
