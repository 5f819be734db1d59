#include "widgets/trayicons.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QImageReader>
#include <QMap>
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

// The images of an .ico by their size.
QMap<int, QImage> icoImages(const QString &path)
{
    QMap<int, QImage> images;
    QImageReader reader(path);
    for (int i = 0; i < reader.imageCount(); ++i) {
        if (reader.jumpToImage(i)) {
            const QImage image = reader.read().convertToFormat(QImage::Format_ARGB32);
            images.insert(image.width(), image);
        }
    }
    return images;
}

// Alike to the eye: nearly transparent pixels by their alpha alone (their colour is lost to rounding).
bool sameColour(QColor a, QColor b)
{
    if (a.alpha() < 16 && b.alpha() < 16)
        return qAbs(a.alpha() - b.alpha()) <= 2;
    return qAbs(a.red() - b.red()) <= 2 && qAbs(a.green() - b.green()) <= 2 && qAbs(a.blue() - b.blue()) <= 2
        && qAbs(a.alpha() - b.alpha()) <= 2;
}

// Alike up to rounding, compared premultiplied as a pixmap keeps them.
bool sameImage(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return false;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < left.height(); ++y) {
        for (int x = 0; x < left.width(); ++x) {
            const QRgb p = left.pixel(x, y);
            const QRgb q = right.pixel(x, y);
            if (qAbs(qRed(p) - qRed(q)) > 1 || qAbs(qGreen(p) - qGreen(q)) > 1 || qAbs(qBlue(p) - qBlue(q)) > 1
                || qAbs(qAlpha(p) - qAlpha(q)) > 1)
                return false;
        }
    }
    return true;
}

bool isGreen(QColor colour)
{
    return colour.alpha() == 255 && colour.green() > colour.red() + 60 && colour.green() > colour.blue() + 60;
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
    void connectedTrayIcon_data();
    void connectedTrayIcon();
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

void TestResources::connectedTrayIcon_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 24, 32, 48, 64, 72, 96, 128, 256})
        QTest::newRow(qPrintable(QString::number(size))) << size;
}

// The tray's look while a phone is connected: the application icon at every size, with a green
// dot in its lower right corner, set off by a transparent ring so it reads on any panel.
void TestResources::connectedTrayIcon()
{
    QFETCH(int, size);
    const QMap<int, QImage> plain = icoImages(QStringLiteral(":/icons/icon.ico"));
    const QMap<int, QImage> connected = icoImages(QStringLiteral(":/icons/icon-connected.ico"));
    QCOMPARE(connected.keys(), plain.keys());
    const QImage image = connected.value(size);
    const QImage original = plain.value(size);
    QCOMPARE(image.size(), QSize(size, size));

    // The same icon outside the corner the dot takes.
    int changed = 0;
    int green = 0;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const bool corner = x >= size / 2 && y >= size / 2;
            if (!corner && !sameColour(image.pixelColor(x, y), original.pixelColor(x, y)))
                ++changed;
            if (corner && isGreen(image.pixelColor(x, y)))
                ++green;
        }
    }
    QCOMPARE(changed, 0);
    // A dot that reads at 16 pixels: a sixteenth of the icon or more in full green.
    QVERIFY2(green >= size * size / 16, qPrintable(QString::number(green)));
    // Around the dot the panel shows through where the tile was.
    int cleared = 0;
    for (int y = size / 2; y < size; ++y)
        for (int x = size / 2; x < size; ++x)
            cleared += original.pixelColor(x, y).alpha() == 255 && image.pixelColor(x, y).alpha() < 32 ? 1 : 0;
    QVERIFY2(cleared >= size / 4, qPrintable(QString::number(cleared)));

    // The window's icon for each state.
    QVERIFY(sameImage(trayIconFor(false).pixmap(QSize(size, size)).toImage(), original));
    QVERIFY(sameImage(trayIconFor(true).pixmap(QSize(size, size)).toImage(), image));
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
