#include "widgets/qtcompat.h"

#include <QApplication>
#include <QPalette>
#include <QTest>

using QtCompat::ColorScheme;

Q_DECLARE_METATYPE(QtCompat::ColorScheme)

class TestQtCompat final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void cleanup()
    {
        QtCompat::setColorSchemeOverride(std::nullopt);
        QApplication::setPalette(QPalette());
    }

    void overrideWins_data();
    void overrideWins();
    void schemeFromPalette_data();
    void schemeFromPalette();
};

void TestQtCompat::overrideWins_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::newRow("light") << ColorScheme::Light;
    QTest::newRow("dark") << ColorScheme::Dark;
    QTest::newRow("neither") << ColorScheme::Unknown;
}

void TestQtCompat::overrideWins()
{
    QFETCH(ColorScheme, scheme);
    const ColorScheme system = QtCompat::colorScheme();
    QtCompat::setColorSchemeOverride(scheme);
    QCOMPARE(QtCompat::colorScheme(), scheme);
    QtCompat::setColorSchemeOverride(std::nullopt);
    QCOMPARE(QtCompat::colorScheme(), system);
}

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
    QApplication::setPalette(palette);
    QCOMPARE(QtCompat::colorScheme(), scheme);
}

QTEST_MAIN(TestQtCompat)
#include "tst_qtcompat.moc"
