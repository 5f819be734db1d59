/*
 * Tests QtCompat's colour-scheme guess and its themed icon lookup. cleanup restores the default
 * application palette, so a palette set by schemeFromPalette cannot affect later tests.
 * IconThemeFixture installs a temporary icon theme that holds only the named icons as red squares,
 * and restores the previous search paths and theme name when it is destroyed. Under that theme,
 * themeIcon must either find an icon by its freedesktop name or fall back to built-in artwork.
 */
#include "widgets/qtcompat.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPalette>
#include <QTemporaryDir>
#include <QTest>

using QtCompat::ColorScheme;

Q_DECLARE_METATYPE(QtCompat::ColorScheme)
Q_DECLARE_METATYPE(QtCompat::ThemeIcon)

class TestQtCompat final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QApplication::setPalette(QPalette());
    }

    void schemeFromPalette_data();
    void schemeFromPalette();
    void themeIconsByFreedesktopName_data();
    void themeIconsByFreedesktopName();
    // Uses the same rows, so both icon tests cover the same icons.
    void themeIconsFallBackToBuiltInArtwork_data() { themeIconsByFreedesktopName_data(); }
    void themeIconsFallBackToBuiltInArtwork();
};

void TestQtCompat::schemeFromPalette_data()
{
    QTest::addColumn<QColor>("window");
    QTest::addColumn<QColor>("text");
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("dark text on light") << QColor(0xef, 0xef, 0xef) << QColor(0x10, 0x10, 0x10) << ColorScheme::Light;
    QTest::newRow("light text on dark") << QColor(0x20, 0x20, 0x24) << QColor(0xf0, 0xf0, 0xf0) << ColorScheme::Dark;
}

void TestQtCompat::schemeFromPalette()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QSKIP("From Qt 6.5 on the platform reports the scheme; the palette is not consulted.");
#endif
    QFETCH(QColor, window);
    QFETCH(QColor, text);
    QFETCH(ColorScheme, scheme);

    QPalette palette;
    palette.setColor(QPalette::Window, window);
    palette.setColor(QPalette::WindowText, text);
    // Before Qt 6.5 colorScheme reads the application palette, so setting it here decides the
    // result.
    QApplication::setPalette(palette);
    QCOMPARE(QtCompat::colorScheme(), scheme);
}

void TestQtCompat::themeIconsByFreedesktopName_data()
{
    QTest::addColumn<QtCompat::ThemeIcon>("icon");
    QTest::addColumn<QString>("name");
    QTest::newRow("information") << QtCompat::ThemeIcon::DialogInformation << QStringLiteral("dialog-information");
    QTest::newRow("synchronizing") << QtCompat::ThemeIcon::SyncSynchronizing << QStringLiteral("sync-synchronizing");
}

namespace {

// The icon theme in use while it lives: a theme in a temporary folder holding only the given
// icons (red squares), so nothing else can answer for them.
class IconThemeFixture
{
public:
    // The current search paths and theme name are saved before the constructor body changes them,
    // so the destructor can put them back.
    explicit IconThemeFixture(const QStringList &iconNames)
        : searchPaths(QIcon::themeSearchPaths()), themeName(QIcon::themeName())
    {
        // The index.theme written below lists the single 16x16 fixed-size directory; without that
        // listing, icon theme lookup would not search the folder for icons.
        const QDir theme(dir.filePath(QStringLiteral("icons/calyratest")));
        theme.mkpath(QStringLiteral("16x16"));
        QFile index(theme.filePath(QStringLiteral("index.theme")));
        if (index.open(QIODevice::WriteOnly))
            index.write("[Icon Theme]\nName=Calyra test\nDirectories=16x16\n\n[16x16]\nSize=16\nType=Fixed\n");
        index.close();
        QImage image(16, 16, QImage::Format_ARGB32);
        image.fill(Qt::red);
        // A failed save clears ok through the &=. An empty list writes no images and still leaves
        // the fixture valid.
        for (const QString &name : iconNames)
            ok &= image.save(theme.filePath(QStringLiteral("16x16/%1.png").arg(name)));
        // Only the temporary folder is searched, so no installed theme can supply the icon.
        QIcon::setThemeSearchPaths({dir.filePath(QStringLiteral("icons"))});
        QIcon::setThemeName(QStringLiteral("calyratest"));
    }
    ~IconThemeFixture()
    {
        QIcon::setThemeSearchPaths(searchPaths);
        QIcon::setThemeName(themeName);
    }

    // dir.isValid() is false when the temporary folder could not be created.
    bool isValid() const { return ok && dir.isValid(); }

private:
    QTemporaryDir dir;
    QStringList searchPaths;
    QString themeName;
    bool ok = true;
};

} // namespace

void TestQtCompat::themeIconsByFreedesktopName()
{
    QFETCH(QtCompat::ThemeIcon, icon);
    QFETCH(QString, name);

    const IconThemeFixture theme({name});
    QVERIFY(theme.isValid());
    const QIcon found = QtCompat::themeIcon(icon);
    QVERIFY(!found.isNull());
    // A name equal to the freedesktop name shows the theme answered, not a fallback.
    QCOMPARE(found.name(), name);
}

void TestQtCompat::themeIconsFallBackToBuiltInArtwork()
{
    QFETCH(QtCompat::ThemeIcon, icon);
    QFETCH(QString, name);

    // A theme without either icon: the flat buttons must still show something.
    const IconThemeFixture theme({});
    QVERIFY(theme.isValid());
    // The theme holds neither icon, so whatever is drawn here must come from the fallback.
    const QImage drawn = QtCompat::themeIcon(icon).pixmap(21, 21).toImage();
    QVERIFY(!drawn.isNull());
    // Counts pixels with alpha above 128; more than 20 of the 21 x 21 = 441 means visible artwork
    // rather than a blank icon.
    int opaque = 0;
    for (int y = 0; y < drawn.height(); ++y)
        for (int x = 0; x < drawn.width(); ++x)
            opaque += qAlpha(drawn.pixel(x, y)) > 128;
    QVERIFY2(opaque > 20, qPrintable(name));
}

QTEST_MAIN(TestQtCompat)
#include "tst_qtcompat.moc"
