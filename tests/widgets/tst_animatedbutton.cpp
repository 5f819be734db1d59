#include "support/inkedges.h"
#include "widgets/animatedbutton.h"
#include "widgets/qtcompat.h"

#include <QApplication>
#include <QEnterEvent>
#include <QImage>
#include <QProxyStyle>
#include <QSignalSpy>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTest>

using QtCompat::ColorScheme;

Q_DECLARE_METATYPE(QtCompat::ColorScheme)

namespace {

// Records the state each push-button face is drawn with, and draws nothing, so that a render
// of the button holds only its glyphs.
class RecordingStyle final : public QProxyStyle
{
public:
    RecordingStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_PushButton) {
            faceStates.append(option->state);
            return;
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    mutable QList<QStyle::State> faceStates;
};

// The glyphs are drawn 5 pixels in from the edge; at this size one glyph pixel is one pixel.
constexpr int ButtonSize = 512 + 2 * 5;
// Inside the play triangle and in the gap between the pause bars.
const QPoint PlayOnly(5 + 256, 5 + 256);
// Inside the left pause bar and left of the play triangle.
const QPoint PauseOnly(5 + 120, 5 + 256);

QImage renderButton(AnimatedButton &button)
{
    QImage image(button.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    button.render(&image, QPoint(), QRegion(), QWidget::RenderFlags());
    return image;
}

} // namespace

class TestAnimatedButton final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void toggleRunsToTheOtherEnd_data();
    void toggleRunsToTheOtherEnd();
    void pressTwiceReturnsToPlay();
    void pressDuringAnimationRunsOnlyTowardsPlay();
    void buttonDestroyedMidFade();
    void setProgressAlwaysEmits();
    void hoverReachesTheStyle();
    void glyphsFollowTheColourScheme_data();
    void glyphsFollowTheColourScheme();
    void scaledGlyphEdgesKeepTheInk_data();
    void scaledGlyphEdgesKeepTheInk();
};

void TestAnimatedButton::toggleRunsToTheOtherEnd_data()
{
    QTest::addColumn<double>("from");
    QTest::addColumn<double>("firstStep");
    QTest::addColumn<double>("end");

    QTest::newRow("rest to pause") << 0.0 << 0.0 << 1.0;
    QTest::newRow("pause to play") << 1.0 << 1.0 << 0.0;
    // Anything but exactly 0.0 counts as showing pause: the fade restarts from 1.0.
    QTest::newRow("halfway to play") << 0.5 << 1.0 << 0.0;
}

void TestAnimatedButton::toggleRunsToTheOtherEnd()
{
    QFETCH(double, from);
    QFETCH(double, firstStep);
    QFETCH(double, end);

    AnimatedButton button;
    button.setProgress(from);
    QSignalSpy spy(&button, &AnimatedButton::progressChanged);

    button.toggleAnimation();
    QTRY_COMPARE(button.getProgress(), end);

    QVERIFY(spy.count() >= 2);
    QCOMPARE(spy.first().at(0).toDouble(), firstStep);
    QCOMPARE(spy.last().at(0).toDouble(), end);
    for (int i = 1; i < spy.count(); ++i) {
        const double step = spy.at(i).at(0).toDouble() - spy.at(i - 1).at(0).toDouble();
        QVERIFY2(end > firstStep ? step >= 0 : step <= 0, "the fade moved backwards");
    }
}

void TestAnimatedButton::pressTwiceReturnsToPlay()
{
    AnimatedButton button;
    button.toggleAnimation();
    QTRY_COMPARE(button.getProgress(), 1.0);
    button.toggleAnimation();
    QTRY_COMPARE(button.getProgress(), 0.0);
}

void TestAnimatedButton::pressDuringAnimationRunsOnlyTowardsPlay()
{
    AnimatedButton button;
    QSignalSpy spy(&button, &AnimatedButton::progressChanged);
    button.toggleAnimation();
    QTRY_VERIFY(button.getProgress() > 0.0 && button.getProgress() < 1.0);

    spy.clear();
    button.toggleAnimation();
    QTRY_COMPARE(button.getProgress(), 0.0);

    // Had the first fade gone on, its rising values would be mixed into the falling ones.
    QCOMPARE(spy.first().at(0).toDouble(), 1.0);
    for (int i = 1; i < spy.count(); ++i)
        QVERIFY2(spy.at(i).at(0).toDouble() <= spy.at(i - 1).at(0).toDouble(), "two fades at once");
}

void TestAnimatedButton::buttonDestroyedMidFade()
{
    // The fade has no parent: it must not outlive the button it writes to.
    auto *doomed = new AnimatedButton;
    doomed->toggleAnimation();
    QTRY_VERIFY(doomed->getProgress() > 0.0);
    delete doomed;

    // Let the animation clock tick through a whole fade of another button.
    AnimatedButton other;
    other.toggleAnimation();
    QTRY_COMPARE(other.getProgress(), 1.0);
}

void TestAnimatedButton::setProgressAlwaysEmits()
{
    AnimatedButton button;
    QSignalSpy spy(&button, &AnimatedButton::progressChanged);

    button.setProgress(0.0);
    QVERIFY(button.setProperty("progress", 0.25));
    button.setProgress(0.25);

    QCOMPARE(spy.count(), 3);
    QCOMPARE(spy.at(0).at(0).toDouble(), 0.0);
    QCOMPARE(spy.at(1).at(0).toDouble(), 0.25);
    QCOMPARE(spy.at(2).at(0).toDouble(), 0.25);
    QCOMPARE(button.property("progress").toDouble(), 0.25);
}

void TestAnimatedButton::hoverReachesTheStyle()
{
    RecordingStyle style;
    AnimatedButton button;
    button.setStyle(&style);
    button.resize(60, 60);

    renderButton(button);
    QVERIFY(!style.faceStates.isEmpty());
    QVERIFY(!(style.faceStates.last() & QStyle::State_MouseOver));

    QEnterEvent enter(QPointF(30, 30), QPointF(30, 30), QPointF(30, 30));
    QApplication::sendEvent(&button, &enter);
    // Without Qt's own under-mouse flag the style would not set the state: only the button does.
    button.setAttribute(Qt::WA_UnderMouse, false);
    renderButton(button);
    QVERIFY(style.faceStates.last() & QStyle::State_MouseOver);

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&button, &leave);
    renderButton(button);
    QVERIFY(!(style.faceStates.last() & QStyle::State_MouseOver));
}

void TestAnimatedButton::glyphsFollowTheColourScheme_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QColor>("glyphColor");
    QTest::addColumn<int>("playAlpha");
    QTest::addColumn<int>("pauseAlpha");

    QTest::newRow("light, play") << ColorScheme::Light << 0.0 << QColor(Qt::black) << 255 << 0;
    QTest::newRow("light, pause") << ColorScheme::Light << 1.0 << QColor(Qt::black) << 0 << 255;
    QTest::newRow("dark, play") << ColorScheme::Dark << 0.0 << QColor(Qt::white) << 255 << 0;
    QTest::newRow("dark, halfway") << ColorScheme::Dark << 0.5 << QColor(Qt::white) << 128 << 128;
    QTest::newRow("neither, play") << ColorScheme::Unknown << 0.0 << QColor() << 0 << 0;
    QTest::newRow("neither, halfway") << ColorScheme::Unknown << 0.5 << QColor() << 0 << 0;
}

void TestAnimatedButton::glyphsFollowTheColourScheme()
{
    QFETCH(ColorScheme, scheme);
    QFETCH(double, progress);
    QFETCH(QColor, glyphColor);
    QFETCH(int, playAlpha);
    QFETCH(int, pauseAlpha);

    RecordingStyle style;
    AnimatedButton button;
    button.setColorScheme(scheme);
    button.setStyle(&style);
    button.resize(ButtonSize, ButtonSize);
    button.setProgress(progress);

    const QImage image = renderButton(button);
    QVERIFY(!style.faceStates.isEmpty());

    const QColor play = image.pixelColor(PlayOnly);
    const QColor pause = image.pixelColor(PauseOnly);
    QVERIFY2(qAbs(play.alpha() - playAlpha) <= 2, qPrintable(QString::number(play.alpha())));
    QVERIFY2(qAbs(pause.alpha() - pauseAlpha) <= 2, qPrintable(QString::number(pause.alpha())));
    for (const QColor &seen : {play, pause}) {
        if (seen.alpha() == 0)
            continue;
        // Half-transparent pixels carry a rounding error of a step or two.
        QVERIFY2(qAbs(seen.red() - glyphColor.red()) <= 2 && qAbs(seen.green() - glyphColor.green()) <= 2
                     && qAbs(seen.blue() - glyphColor.blue()) <= 2,
                 qPrintable(seen.name(QColor::HexArgb)));
    }

    if (!glyphColor.isValid()) {
        // Neither scheme: nothing at all is drawn over the face.
        QImage empty(image.size(), image.format());
        empty.fill(Qt::transparent);
        QCOMPARE(image, empty);
        // The button still animates.
        button.toggleAnimation();
        QTRY_COMPARE(button.getProgress(), progress == 0.0 ? 1.0 : 0.0);
    }
}

void TestAnimatedButton::scaledGlyphEdgesKeepTheInk_data()
{
    QTest::addColumn<ColorScheme>("scheme");
    QTest::addColumn<double>("progress");
    QTest::addColumn<QColor>("ink");

    QTest::newRow("light, play") << ColorScheme::Light << 0.0 << QColor(Qt::black);
    QTest::newRow("dark, play") << ColorScheme::Dark << 0.0 << QColor(Qt::white);
    QTest::newRow("dark, pause") << ColorScheme::Dark << 1.0 << QColor(Qt::white);
}

void TestAnimatedButton::scaledGlyphEdgesKeepTheInk()
{
    QFETCH(ColorScheme, scheme);
    QFETCH(double, progress);
    QFETCH(QColor, ink);

    // Drawn at a few dozen pixels, as in the window: the half-covered edge pixels must be
    // the ink at part opacity, not the ink mixed with the artwork's transparent black.
    RecordingStyle style;
    AnimatedButton button;
    button.setColorScheme(scheme);
    button.setStyle(&style);
    button.resize(40, 40);
    button.setProgress(progress);

    const InkEdges edges = inkEdges(renderButton(button), ink);
    QVERIFY2(edges.offInk.isEmpty(), qPrintable(edges.offInk));
    QVERIFY(edges.count > 0);
}

QTEST_MAIN(TestAnimatedButton)
#include "tst_animatedbutton.moc"
