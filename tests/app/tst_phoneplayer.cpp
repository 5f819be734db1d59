// The connected phone's player and stream as the window shows them, over the engine's fakes.
#include "devicewindow.h"

#include "sink/bluetootha2dpsink.h"
#include "support/logcapture.h"
#include "update/updatenotificationbar.h"
#include "widgets/animatedbutton.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QSignalSpy>
#include <QSlider>
#include <QSystemTrayIcon>
#include <QTest>
#include <QWheelEvent>

namespace {

const QString filterTip =
    QStringLiteral("Filtering for only phone devices.\nUse Advanced->Maximize Bluetooth compatability to show more devices.");

PhonePlayerState playing(const QString &title, const QString &artist, const QString &status = "playing")
{
    PhonePlayerState state;
    state.hasPlayer = true;
    state.status = status;
    state.track.title = title;
    state.track.artist = artist;
    state.hasStream = true;
    state.codec = 0x00;
    state.configuration = QByteArray::fromHex("21150235");
    state.streamState = QStringLiteral("active");
    return state;
}

// A window connected to "Pixel" through the fakes.
void connectPixel(DeviceWindow &w)
{
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    QTest::mousePress(w.button("connect"), Qt::LeftButton);
    QTRY_COMPARE(w.status(), QStringLiteral("Connected"));
}

QLabel *label(const DeviceWindow &w, const char *name)
{
    return w.window->findChild<QLabel *>(QLatin1String(name));
}

// A stream with the phone's volume at level; -1: the phone has no absolute volume.
PhonePlayerState streamAt(int level)
{
    PhonePlayerState state = playing("Song", "Band");
    if (level >= 0)
        state.volume = level;
    return state;
}

QSlider *slider(const DeviceWindow &w, const char *name)
{
    return w.window->findChild<QSlider *>(QLatin1String(name));
}

// The wheel over the tray icon, as Qt hands it to the icon where the tray embeds it.
void turnWheel(const DeviceWindow &w, int angle)
{
    QWheelEvent wheel(QPointF(4, 4), QPointF(4, 4), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(w.trayIcon(), &wheel);
}

AnimatedButton *playPause(const DeviceWindow &w)
{
    return qobject_cast<AnimatedButton *>(w.button("playPause"));
}

} // namespace

class TestPhonePlayer : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void nowPlaying_data();
    void nowPlaying();
    void nowPlayingHiddenUnlessConnected();
    void nowPlayingMakesWayForTheUpdateBar();
    void longTitleIsElided();
    void glyphFollowsThePhone();
    void buttonsReachThePhone();
    void streamDetails_data();
    void streamDetails();
    void pendingStreamIsReported();
    void accessibleNames_data();
    void accessibleNames();
    void volumeControls_data();
    void volumeControls();
    void volumeFromTheTray();
};

void TestPhonePlayer::nowPlaying_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("artist");
    QTest::addColumn<QString>("line"); // empty: hidden

    QTest::newRow("title and artist") << "Blue Monday" << "New Order" << "Blue Monday — New Order";
    QTest::newRow("title only") << "Blue Monday" << "" << "Blue Monday";
    QTest::newRow("artist only") << "" << "New Order" << "New Order";
    QTest::newRow("nothing known") << "" << "" << "";
    QTest::newRow("markup shows literally") << "<b>Bold</b> &amp; <i>x</i>" << "<img src=x>"
                                            << "<b>Bold</b> &amp; <i>x</i> — <img src=x>";
    QTest::newRow("line breaks fold") << "Two\nLines" << " Spaced\tOut " << "Two Lines — Spaced Out";
    QTest::newRow("control characters as spaces") << "Bell\aSong" << "Esc\x1b" "Artist" << "Bell Song — Esc Artist";
    // Neither field can reorder itself or the other.
    QTest::newRow("direction override dropped") << "Alice\u202Egnp.exe" << "\u202Dx\u202C" << "Alicegnp.exe — x";
    QTest::newRow("right-to-left artist, isolated")
        << "Song" << "\u05E9\u05DC\u05D5\u05DD" << "Song — \u2068\u05E9\u05DC\u05D5\u05DD\u2069";
}

void TestPhonePlayer::nowPlaying()
{
    QFETCH(QString, title);
    QFETCH(QString, artist);
    QFETCH(QString, line);

    DeviceWindow w;
    w.window->show();
    connectPixel(w);
    QTRY_COMPARE(w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel"));
    w.player->setPhone(playing(title, artist));

    QLabel *nowPlaying = label(w, "nowPlaying");
    QTRY_COMPARE(nowPlaying->isVisible(), !line.isEmpty());
    QCOMPARE(nowPlaying->text(), line);
    QCOMPARE(nowPlaying->textFormat(), Qt::PlainText);
    QCOMPARE(nowPlaying->accessibleName(), line);
    QCOMPARE(w.trayIcon()->toolTip(), line.isEmpty() ? QStringLiteral("Connected to:\nPixel")
                                                      : QStringLiteral("Connected to:\nPixel\n") + line);
    // The phone's words never reach the first line, where Qt would look for markup.
    QVERIFY(!Qt::mightBeRichText(nowPlaying->toolTip()));
}

void TestPhonePlayer::nowPlayingHiddenUnlessConnected()
{
    DeviceWindow w;
    w.window->show();
    w.append(DeviceWindow::phone("Pixel", 1));
    w.reportA2DP("dev-1", "Pixel");
    w.platform->setOpenCompletion(FakeCompletion::later());
    w.player->setPhone(playing("Blue Monday", "New Order"));
    QTest::mousePress(w.button("connect"), Qt::LeftButton);
    // Known, but not connected yet.
    QTRY_COMPARE(w.window->findChild<BluetoothA2DPSink *>()->phonePlayer().track.title, QStringLiteral("Blue Monday"));
    QLabel *nowPlaying = label(w, "nowPlaying");
    QVERIFY(!nowPlaying->isVisible());

    QTRY_COMPARE(w.platform->connection() ? w.platform->connection()->pendingOpens() : 0, 1);
    QVERIFY(w.platform->completeOpen());
    QTRY_VERIFY(nowPlaying->isVisible());

    QTest::mousePress(w.button("disconnect"), Qt::LeftButton);
    QCOMPARE(w.status(), QStringLiteral("Disconnected!"));
    QTRY_VERIFY(!nowPlaying->isVisible());
    QCOMPARE(w.trayIcon()->toolTip(), QStringLiteral("Disconnected!"));
}

// The update bar's strip lies over the line's place: the line steps aside while the bar
// shows, instead of showing cut under it, and the tray keeps it.
void TestPhonePlayer::nowPlayingMakesWayForTheUpdateBar()
{
    DeviceWindow w;
    w.window->show();
    connectPixel(w);
    w.player->setPhone(playing("Blue Monday", "New Order"));
    QLabel *nowPlaying = label(w, "nowPlaying");
    QTRY_VERIFY(nowPlaying->isVisible());

    QVERIFY(QMetaObject::invokeMethod(w.window, "onUpdateAvailable", Q_ARG(QString, "9.9"),
                                      Q_ARG(QString, "https://updates.calyra.app/Calyra/9.9.md")));
    auto *bar = w.window->findChild<UpdateNotificationBar *>();
    QVERIFY(bar && bar->isVisible());
    QVERIFY(!nowPlaying->isVisible());
    QVERIFY(w.trayIcon()->toolTip().endsWith(QStringLiteral("Blue Monday — New Order")));
    // A new track meanwhile does not bring it back.
    w.player->setPhone(playing("Ceremony", "New Order"));
    QTRY_VERIFY(w.trayIcon()->toolTip().endsWith(QStringLiteral("Ceremony — New Order")));
    QVERIFY(!nowPlaying->isVisible());

    Q_EMIT bar->closeClicked();
    QVERIFY(nowPlaying->isVisible());
    QCOMPARE(nowPlaying->text(), QStringLiteral("Ceremony — New Order"));
}

void TestPhonePlayer::longTitleIsElided()
{
    DeviceWindow w;
    w.window->show();
    connectPixel(w);
    const QString title = QString(QStringLiteral("A very long title that goes on ")).repeated(6);
    w.player->setPhone(playing(title, "Artist"));

    QLabel *nowPlaying = label(w, "nowPlaying");
    QTRY_VERIFY(nowPlaying->isVisible());
    QVERIFY(nowPlaying->text().endsWith(QChar(0x2026)));
    QVERIFY(QFontMetrics(nowPlaying->font()).horizontalAdvance(nowPlaying->text()) <= nowPlaying->contentsRect().width());
    // Screen readers and the tooltips get more than the label shows, up to the bound names have.
    const QString line = title.left(63) + QChar(0x2026) + QStringLiteral(" — Artist");
    QCOMPARE(nowPlaying->accessibleName(), line);
    QTRY_COMPARE_WITH_TIMEOUT(w.trayIcon()->toolTip(), QStringLiteral("Connected to:\nPixel\n") + line, 5000);
    QCOMPARE(nowPlaying->geometry(), QRect(30, 263, 384, 16));
}

void TestPhonePlayer::glyphFollowsThePhone()
{
    DeviceWindow w;
    connectPixel(w);
    AnimatedButton *button = playPause(w);
    QCOMPARE(button->getProgress(), 0.0);

    // Changed on the phone's own screen: no press.
    w.player->setPhone(playing("Song", "Band", "playing"), true);
    QTRY_COMPARE(button->getProgress(), 1.0);
    w.player->setPhone(playing("Song", "Band", "paused"));
    QTRY_COMPARE(button->getProgress(), 0.0);
    w.player->setPhone(playing("Song", "Band", "playing"));
    QTRY_COMPARE(button->getProgress(), 1.0);

    // A press sends the command and leaves the glyph to the status.
    QTest::mousePress(button, Qt::LeftButton);
    QCOMPARE(w.player->commands(), QStringList{"Pause"});
    QTest::qWait(300); // a toggle would have finished by now
    QCOMPARE(button->getProgress(), 1.0);
    w.player->setPhone(playing("Song", "Band", "paused"));
    QTRY_COMPARE(button->getProgress(), 0.0);

    // Reports faster than frames show where they end: a flicker starts no fade.
    QSignalSpy fades(button, &AnimatedButton::progressChanged);
    w.player->setPhone(playing("Song", "Band", "playing"));
    w.player->setPhone(playing("Song", "Band", "paused"));
    QTest::qWait(300); // a fade would have finished by now
    QCOMPARE(fades.count(), 0);
    QCOMPARE(button->getProgress(), 0.0);

    // Without a player every press toggles again.
    PhonePlayerState noPlayer;
    w.player->setPhone(noPlayer);
    QTRY_VERIFY(!w.window->findChild<BluetoothA2DPSink *>()->phonePlayer().hasPlayer);
    QTest::mousePress(button, Qt::LeftButton);
    QTRY_COMPARE(button->getProgress(), 1.0);
    QCOMPARE(w.keys->strokes(), QList<quint16>{0xB3});
}

void TestPhonePlayer::buttonsReachThePhone()
{
    DeviceWindow w;
    connectPixel(w);
    w.player->setPhone(playing("Song", "Band", "paused"));
    QTRY_VERIFY(w.window->findChild<BluetoothA2DPSink *>()->phonePlayer().hasPlayer);

    LogCapture log;
    for (const char *name : {"back", "playPause", "forward"})
        QTest::mouseClick(w.button(name), Qt::LeftButton);
    QCOMPARE(w.player->commands(), (QStringList{"Previous", "Play", "Next"}));
    QVERIFY(w.keys->strokes().isEmpty());
    QCOMPARE(log.texts(QtDebugMsg), (QStringList{"Sent \"Previous\" command to the phone",
                                                 "Sent \"Play\" command to the phone",
                                                 "Sent \"Next\" command to the phone"}));
}

void TestPhonePlayer::streamDetails_data()
{
    QTest::addColumn<QByteArray>("configuration");
    QTest::addColumn<QString>("streamState");
    QTest::addColumn<QString>("details");

    QTest::newRow("active") << QByteArray::fromHex("21150235") << "active"
                            << "Codec: SBC · 44.1 kHz\nStream: Audio flowing";
    QTest::newRow("idle") << QByteArray::fromHex("11150235") << "idle"
                          << "Codec: SBC · 48 kHz\nStream: Connected, idle: the phone is not sending audio";
    QTest::newRow("pending") << QByteArray::fromHex("21150235") << "pending"
                             << "Codec: SBC · 44.1 kHz\nStream: Starting the audio stream";
    QTest::newRow("garbage configuration") << QByteArray::fromHex("21") << "active"
                                           << "Codec: unknown\nStream: Audio flowing";
}

void TestPhonePlayer::streamDetails()
{
    QFETCH(QByteArray, configuration);
    QFETCH(QString, streamState);
    QFETCH(QString, details);

    DeviceWindow w;
    connectPixel(w);
    QCOMPARE(label(w, "dcLabel")->toolTip(), QString());
    QCOMPARE(w.button("info")->toolTip(), filterTip);

    PhonePlayerState stream;
    stream.hasStream = true;
    stream.configuration = configuration;
    stream.streamState = streamState;
    w.player->setPhone(stream);

    QTRY_COMPARE(label(w, "dcLabel")->toolTip(), details);
    QCOMPARE(w.button("info")->toolTip(), filterTip + "\n\n" + details);
    // The label's own text stays the connection state.
    QCOMPARE(w.status(), QStringLiteral("Connected"));

    // A new filter text keeps the details after it.
    w.action("compatAction")->trigger();
    QCOMPARE(w.button("info")->toolTip(),
             "Showing all devices for compatability's sake.\nNot all of these devices are guaranteed to support A2DP.\n\n"
                 + details);

    w.player->setPhone(PhonePlayerState());
    QTRY_COMPARE(label(w, "dcLabel")->toolTip(), QString());
}

void TestPhonePlayer::pendingStreamIsReported()
{
    DeviceWindow w;
    connectPixel(w);
    PhonePlayerState stream;
    stream.hasStream = true;
    stream.configuration = QByteArray::fromHex("21150235");
    stream.streamState = QStringLiteral("pending");

    LogCapture log;
    w.player->setPhone(stream);
    QTRY_VERIFY(label(w, "dcLabel")->toolTip().endsWith(QStringLiteral("Starting the audio stream")));
    // Past the delay (a tenth of the product's 5 s here) it says what is wrong.
    const QString waiting = QStringLiteral(
        "Codec: SBC · 44.1 kHz\nStream: Waiting for the sound server: the phone is sending audio but no sound server "
        "takes it. Check that PipeWire or PulseAudio with Bluetooth support is running.");
    QTRY_COMPARE(label(w, "dcLabel")->toolTip(), waiting);
    QVERIFY(w.button("info")->toolTip().endsWith(waiting));
    QCOMPARE(log.texts(QtWarningMsg).filter("Audio stream"),
             QStringList{"Audio stream still pending after 0.5 s: no sound server takes the audio"});

    // Once the audio flows it says so; a new pending spell starts the wait afresh.
    stream.streamState = QStringLiteral("active");
    w.player->setPhone(stream);
    QTRY_COMPARE(label(w, "dcLabel")->toolTip(), QStringLiteral("Codec: SBC · 44.1 kHz\nStream: Audio flowing"));
    stream.streamState = QStringLiteral("pending");
    w.player->setPhone(stream);
    QTRY_VERIFY(label(w, "dcLabel")->toolTip().endsWith(QStringLiteral("Starting the audio stream")));
    QTRY_COMPARE(label(w, "dcLabel")->toolTip(), waiting);
}

void TestPhonePlayer::accessibleNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("toolTip"); // null: the button keeps a tooltip of its own

    QTest::newRow("back") << "Previous track" << "Previous track";
    QTest::newRow("playPause") << "Play/Pause" << "Play/Pause";
    QTest::newRow("forward") << "Next track" << "Next track";
    QTest::newRow("info") << "Device information" << filterTip;
    QTest::newRow("refresh") << "Refresh device list" << "Refresh device list";
}

void TestPhonePlayer::accessibleNames()
{
    QFETCH(QString, name);
    QFETCH(QString, toolTip);

    DeviceWindow w;
    w.window->show();
    QPushButton *button = w.button(QTest::currentDataTag());
    QCOMPARE(button->toolTip(), toolTip);
    // As assistive technology reads it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    QCOMPARE(accessible->text(QAccessible::Name), name);
    QCOMPARE(accessible->role(), QAccessible::Button);
}

void TestPhonePlayer::volumeControls_data()
{
    QTest::addColumn<bool>("connected");
    QTest::addColumn<int>("level"); // -1: a stream without absolute volume; -2: no stream
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("percent");
    QTest::addColumn<QString>("toolTip");

    const QString noStream = QStringLiteral("Volume: no phone is streaming to this PC");
    QTest::newRow("not connected") << false << 64 << false << 0 << noStream;
    QTest::newRow("connected, no stream") << true << -2 << false << 0 << noStream;
    QTest::newRow("no absolute volume") << true << -1 << false << 0
                                        << "Volume: this phone does not let the PC set its volume";
    QTest::newRow("half") << true << 64 << true << 50 << "Volume: 50%";
    QTest::newRow("full") << true << 127 << true << 100 << "Volume: 100%";
    QTest::newRow("silent") << true << 0 << true << 0 << "Volume: 0%";
}

void TestPhonePlayer::volumeControls()
{
    QFETCH(bool, connected);
    QFETCH(int, level);
    QFETCH(bool, enabled);
    QFETCH(int, percent);
    QFETCH(QString, toolTip);

    DeviceWindow w;
    w.window->show();
    if (connected)
        connectPixel(w);
    w.player->setPhone(level == -2 ? PhonePlayerState() : streamAt(level));

    QSlider *volume = slider(w, "volume");
    QTRY_COMPARE(volume->toolTip(), toolTip);
    QCOMPARE(volume->isEnabled(), enabled);
    QCOMPARE(volume->value(), percent);
    // As a screen reader reads it.
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(volume);
    QVERIFY(accessible);
    QCOMPARE(accessible->role(), QAccessible::Slider);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("Volume"));
    QCOMPARE(accessible->text(QAccessible::Description), toolTip);
    QCOMPARE(accessible->state().disabled, !enabled);
    QAccessibleValueInterface *value = accessible->valueInterface();
    QVERIFY(value);
    QCOMPARE(value->currentValue().toInt(), percent);
    QCOMPARE(value->minimumValue().toInt(), 0);
    QCOMPARE(value->maximumValue().toInt(), 100);
    if (!enabled)
        return;

    // The keyboard sets it: arrows by one percent, Page Up/Down by ten; at most one write waits.
    volume->setFocus();
    const bool up = percent < 50;
    QTest::keyClick(volume, up ? Qt::Key_PageUp : Qt::Key_PageDown);
    QTest::keyClick(volume, up ? Qt::Key_Right : Qt::Key_Left);
    const int wanted = up ? percent + 11 : percent - 11;
    QCOMPARE(volume->value(), wanted);
    QTRY_COMPARE(w.player->volumes().value(w.player->volumes().size() - 1), PhoneVolume::levelOf(wanted));
    QVERIFY(w.player->volumes().size() <= 2);
    QTRY_COMPARE(accessible->valueInterface()->currentValue().toInt(), wanted);
    QTRY_COMPARE(volume->toolTip(), QStringLiteral("Volume: %1%").arg(wanted));
}

void TestPhonePlayer::volumeFromTheTray()
{
    DeviceWindow w;
    connectPixel(w);
    w.player->setPhone(streamAt(64));
    // The tray menu is first built after the start's delay; its volume entry stays across rebuilds.
    QTRY_VERIFY(w.trayMenu() && entryTexts(w.trayMenu()).contains("Volume"));
    // Beside Disconnect, the other entry about the phone that streams (the whole menu's order
    // is the tray menu's own test).
    const QStringList entries = entryTexts(w.trayMenu());
    QCOMPARE(entries.indexOf("Volume"), entries.indexOf("Disconnect") + 1);
    QSlider *tray = slider(w, "trayVolume");
    QVERIFY(tray);
    QTRY_COMPARE(tray->value(), 50);
    QVERIFY(tray->isEnabled());
    QCOMPARE(tray->toolTip(), QStringLiteral("Volume: 50%"));
    QCOMPARE(QAccessible::queryAccessibleInterface(tray)->text(QAccessible::Name), QStringLiteral("Volume"));

    // The tray's slider sets the phone's level, and the window's slider follows.
    QTest::keyClick(tray, Qt::Key_PageUp);
    QCOMPARE(w.player->volumes(), QList<int>{PhoneVolume::levelOf(60)});
    QTRY_COMPARE(slider(w, "volume")->value(), 60);

    // The wheel over the tray icon: five percent a notch, finer wheels adding up to a notch.
    turnWheel(w, 120);
    QTRY_COMPARE(w.player->volumes().constLast(), PhoneVolume::levelOf(65));
    turnWheel(w, 60);
    turnWheel(w, 60);
    QTRY_COMPARE(w.player->volumes().constLast(), PhoneVolume::levelOf(70));
    QTRY_COMPARE(tray->value(), 70);
    // A quick burst of notches: the last wins, and the phone hears of at most two.
    const qsizetype before = w.player->volumes().size();
    for (int notch = 0; notch < 6; ++notch)
        turnWheel(w, -120);
    QTRY_COMPARE(w.player->volumes().constLast(), PhoneVolume::levelOf(40));
    QVERIFY(w.player->volumes().size() - before <= 2);
    QTRY_COMPARE(slider(w, "volume")->value(), 40);

    // Nothing to set: both sliders say why, and the wheel does nothing.
    w.player->setPhone(streamAt(-1));
    QTRY_VERIFY(!tray->isEnabled());
    QCOMPARE(tray->toolTip(), QStringLiteral("Volume: this phone does not let the PC set its volume"));
    QVERIFY(!slider(w, "volume")->isEnabled());
    // No level to show: the handle rests at the start.
    QCOMPARE(tray->value(), 0);
    const qsizetype settled = w.player->volumes().size();
    turnWheel(w, 120);
    QCOMPARE(tray->value(), 0);

    // Back with a transport that has a volume: enabled at the phone's level, nothing written.
    w.player->setPhone(streamAt(127));
    QTRY_VERIFY(tray->isEnabled());
    QCOMPARE(tray->value(), 100);
    QCOMPARE(slider(w, "volume")->value(), 100);
    QCOMPARE(w.player->volumes().size(), settled);
}

QTEST_MAIN(TestPhonePlayer)
#include "tst_phoneplayer.moc"
