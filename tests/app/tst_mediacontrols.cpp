// The media buttons of the main window.
#include "devicewindow.h"

#include "sink/mediakeyinjector.h"
#include "widgets/animatedbutton.h"
#include "widgets/bundledimage.h"
#include "widgets/qtcompat.h"

#include <QImage>
#include <QSignalSpy>
#include <QTest>

namespace {
// Renders the icon at 31 x 31, the size the form gives the forward and back buttons.
QImage iconImage(const QIcon &icon)
{
    return icon.pixmap(QSize(31, 31)).toImage();
}
} // namespace

class TestMediaControls : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void pressesSendKeys();
    void pressesAfterExit();
    void iconsByColourScheme_data();
    void iconsByColourScheme();
};

void TestMediaControls::pressesSendKeys()
{
    DeviceWindow w;
    // qobject_cast returns null if playPause is not an AnimatedButton, and the QVERIFY below
    // catches that.
    auto *playPause = qobject_cast<AnimatedButton *>(w.button("playPause"));
    QVERIFY(playPause);
    // The spy is created before the clicks so that the progressChanged emissions they cause are
    // caught.
    QSignalSpy animation(playPause, &AnimatedButton::progressChanged);

    // A press acts at once; no release is needed.
    QTest::mousePress(w.button("forward"), Qt::LeftButton);
    // At this point only forward has been pressed, and its key has already been sent before any
    // release.
    QCOMPARE(w.keys->strokes(), QList<quint16>{VirtualKey::MediaNextTrack});
    QTest::mouseRelease(w.button("forward"), Qt::LeftButton);
    QTest::mouseClick(w.button("back"), Qt::LeftButton);
    // Clicking play/pause twice sends the same key twice; the button does not switch between two
    // different keys.
    QTest::mouseClick(playPause, Qt::LeftButton);
    QTest::mouseClick(playPause, Qt::LeftButton);

    QCOMPARE(w.keys->strokes(), (QList<quint16>{VirtualKey::MediaNextTrack, VirtualKey::MediaPrevTrack,
                                                 VirtualKey::MediaPlayPause, VirtualKey::MediaPlayPause}));
    // The animation runs asynchronously. wait() spins the event loop until progressChanged
    // arrives, or fails after its timeout.
    QVERIFY(animation.wait());
}

void TestMediaControls::pressesAfterExit()
{
    DeviceWindow w;
    auto *playPause = qobject_cast<AnimatedButton *>(w.button("playPause"));
    // The spy is only made after exitApp, so it counts just the animation from the click below.
    w.invoke("exitApp");
    QSignalSpy animation(playPause, &AnimatedButton::progressChanged);

    QTest::mouseClick(w.button("forward"), Qt::LeftButton);
    QTest::mouseClick(w.button("back"), Qt::LeftButton);
    QTest::mouseClick(playPause, Qt::LeftButton);

    // No key is sent after exitApp, even though each button still takes its click.
    QVERIFY(w.keys->strokes().isEmpty());
    // The play/pause icon still follows the press.
    QVERIFY(animation.wait());
}

void TestMediaControls::iconsByColourScheme_data()
{
    QTest::addColumn<QtCompat::ColorScheme>("scheme");
    QTest::addColumn<QString>("forward");
    QTest::addColumn<QString>("back");

    QTest::newRow("light") << QtCompat::ColorScheme::Light << ":/icons/Iconparts/forward-512.png"
                           << ":/icons/Iconparts/back-512.png";
    QTest::newRow("dark") << QtCompat::ColorScheme::Dark << ":/icons/Iconparts/forward-512-white.png"
                          << ":/icons/Iconparts/back-512-white.png";
    QTest::newRow("neither") << QtCompat::ColorScheme::Unknown << QString() << QString();
}

void TestMediaControls::iconsByColourScheme()
{
    QFETCH(QtCompat::ColorScheme, scheme);
    QFETCH(QString, forward);
    QFETCH(QString, back);

    // Built with no settings, the quick test delays and the colour scheme under test.
    DeviceWindow w({}, DeviceWindow::quickDelays(), scheme);
    const QList<QPair<QPushButton *, QString>> buttons{{w.button("forward"), forward}, {w.button("back"), back}};
    for (const auto &[button, path] : buttons) {
        QVERIFY(button->text().isEmpty());
        // Only the Unknown row's default-constructed QString() is null. The image paths in the
        // other rows are never null.
        if (path.isNull()) {
            QVERIFY(button->icon().isNull());
            continue;
        }
        // The expected image is decoded through decodeBundledImage at the same 31 x 31 size that
        // iconImage() renders.
        QCOMPARE(iconImage(button->icon()), decodeBundledImage(path, QSize(31, 31)).toImage());
    }

    // Without icons the buttons still send their keys.
    QTest::mouseClick(w.button("forward"), Qt::LeftButton);
    // The window was just built, so this one click accounts for the only key sent.
    QCOMPARE(w.keys->strokes(), QList<quint16>{VirtualKey::MediaNextTrack});
}

QTEST_MAIN(TestMediaControls)
#include "tst_mediacontrols.moc"
