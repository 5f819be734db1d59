// The status label's text at any font: drawn whole, in the label's colours, as large as it fits.
#include "widgets/fittinglabel.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QImage>
#include <QTest>

namespace {

// The columns where the text's orange ink lies, as (first, last); (-1, -1) when there is none.
std::pair<int, int> inkColumns(const QImage &image)
{
    int first = -1;
    int last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            const QRgb pixel = image.pixel(x, y);
            if (qRed(pixel) - qBlue(pixel) > 80) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

// The status label's font in the window's form: bold, in the form's family, in the size given.
QFont statusFont(int pointSize)
{
    QFont font(QStringLiteral("Terminal"));
    font.setBold(true);
    font.setPointSize(pointSize);
    return font;
}

} // namespace

class TestFittingLabel final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void drawsWholeText_data();
    void drawsWholeText();
    void followsFontAndSize();
};

void TestFittingLabel::drawsWholeText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown"); // as it reads
    QTest::addColumn<int>("pointSize");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("wrapped");
    QTest::addColumn<bool>("shrinks");

    // The status label's place in the window: 121 x 21.
    QTest::newRow("fits") << "Connected" << "Connected" << 9 << QSize(121, 21) << false << false;
    QTest::newRow("too wide") << "Reconnecting..." << "Reconnecting..." << 11 << QSize(121, 21) << false << true;
    QTest::newRow("too wide, in markup") << "Wird <b>verbunden</b> &hellip;" << "Wird verbunden …" << 11
                                         << QSize(121, 21) << false << true;
    // A font for Japanese lays out taller lines than the Latin one.
    QTest::newRow("too high") << "再接続中…" << "再接続中…" << 14 << QSize(121, 21) << false << true;
    const QString message = QStringLiteral("A new version (10.10.10) is available! Start?");
    QTest::newRow("wrapped, too many lines") << message << message << 11 << QSize(160, 30) << true << true;
    QTest::newRow("wrapped, fits") << message << message << 9 << QSize(240, 30) << true << false;
}

void TestFittingLabel::drawsWholeText()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QFETCH(int, pointSize);
    QFETCH(QSize, size);
    QFETCH(bool, wrapped);
    QFETCH(bool, shrinks);

    // As the window's form and connection state make it: a bold label, centred, in the state's colour.
    FittingLabel label;
    label.setFont(statusFont(pointSize));
    label.setTextFormat(wrapped ? Qt::PlainText : Qt::RichText);
    label.setWordWrap(wrapped);
    label.setAlignment(Qt::AlignCenter);
    label.setStyleSheet(QStringLiteral("QLabel { color : orange; }"));
    label.resize(size);
    label.setText(text);
    label.ensurePolished();

    const QFont fitted = label.fittedFont();
    QCOMPARE(fitted.pointSizeF() < label.font().pointSizeF(), shrinks);
    QCOMPARE(fitted.family(), label.font().family());
    QCOMPARE(fitted.bold(), true);
    // Drawn inside the rectangle in the fitted font; one step larger would not fit.
    const int flags = Qt::AlignCenter | (wrapped ? Qt::TextWordWrap : 0);
    const QRect needed = QFontMetrics(fitted).boundingRect(label.rect(), flags, shown);
    QVERIFY2(label.rect().contains(needed), qPrintable(QStringLiteral("%1 pt needs %2x%3")
                                                           .arg(fitted.pointSizeF())
                                                           .arg(needed.width())
                                                           .arg(needed.height())));
    if (shrinks) {
        QFont larger = fitted;
        larger.setPointSizeF(fitted.pointSizeF() + 0.5);
        QVERIFY(!label.rect().contains(QFontMetrics(larger).boundingRect(label.rect(), flags, shown)));
    }

    // On screen: the style sheet's colour, and no ink at the edges where a clipped text would run on.
    const QImage image = label.grab().toImage();
    const auto [first, last] = inkColumns(image);
    QVERIFY2(first > 0 && last < image.width() - 1,
             qPrintable(QStringLiteral("ink from column %1 to %2 of %3").arg(first).arg(last).arg(image.width())));

    // Assistive technology reads the whole text, whatever size it is drawn in.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(&label);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), shown);
}

// The size follows the text, the font and the rectangle as they change, with nothing to call.
void TestFittingLabel::followsFontAndSize()
{
    FittingLabel label;
    label.setFont(statusFont(11));
    label.resize(121, 21);
    label.setText(QStringLiteral("Reconnecting..."));
    QVERIFY(label.fittedFont().pointSizeF() < 11);

    label.setText(QStringLiteral("Error"));
    QCOMPARE(label.fittedFont(), label.font());

    label.setText(QStringLiteral("Reconnecting..."));
    label.resize(300, 21);
    QCOMPARE(label.fittedFont(), label.font());

    label.setFont(statusFont(30));
    QVERIFY(label.fittedFont().pointSizeF() < 30);
}

QTEST_MAIN(TestFittingLabel)
#include "tst_fittinglabel.moc"
