// Media keys on Linux: XTest against a private Xvfb, uinput through a pipe.
#include "sink/linux/linuxkeyinjector.h"
#include "xkeygrabber.h"

#include <QProcess>
#include <QTest>

#include <linux/input.h>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// Tests the Linux media-key injectors. initTestCase starts a private Xvfb, stores its display
// name, and cleanupTestCase stops it. The XTest tests grab the media keysyms on that display with
// XKeyGrabber, inject strokes, and check the press and release events the grabber receives. The
// uinput tests give UinputKeyInjector the write end of a nonblocking pipe and read back the raw
// input_event records it writes. The last test clears DISPLAY and expects every stroke to be
// refused.
constexpr unsigned long AudioPlay = 0x1008FF14;
constexpr unsigned long AudioNext = 0x1008FF17;
constexpr unsigned long AudioPrev = 0x1008FF16;
}

class TestLinuxKeyInjector final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanupTestCase();

    void uinputWritesDownSyncUpSync_data();
    void uinputWritesDownSyncUpSync();
    void uinputRefusesUnknownKeysAndFailedWrites();
    void xtestKeysReachAGrabbingClient_data();
    void xtestKeysReachAGrabbingClient();
    void withoutDisplayOrUinputEveryStrokeIsRefused();

private:
    QProcess xvfb;
    // Holds ':' followed by the number Xvfb printed, for example ":1". initTestCase sets it, and
    // every XTest case opens it.
    QByteArray display;
};

void TestLinuxKeyInjector::initTestCase()
{
    signal(SIGPIPE, SIG_IGN); // a write to a closed pipe must fail, not end the test
    // The server must not outlive a test that crashes.
    xvfb.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    // -displayfd picks a free display and prints its number.
    xvfb.start(QStringLiteral("Xvfb"), {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-nolisten"),
                                        QStringLiteral("tcp"), QStringLiteral("-screen"), QStringLiteral("0"),
                                        QStringLiteral("640x480x24")});
    QVERIFY2(xvfb.waitForStarted(), "Xvfb is missing (Debian package xvfb)");
    // Waits up to 20 s for a line or for Xvfb to exit. If Xvfb exits without printing, the line is
    // empty, and the next check fails with Xvfb's stderr as the message.
    QTRY_VERIFY_WITH_TIMEOUT(xvfb.canReadLine() || xvfb.state() != QProcess::Running, 20000);
    const QByteArray number = xvfb.readLine().trimmed();
    QVERIFY2(!number.isEmpty(), xvfb.readAllStandardError().constData());
    display = ':' + number;
}

void TestLinuxKeyInjector::cleanupTestCase()
{
    // Terminate sends SIGTERM, then the call waits at most 5 s for Xvfb to exit.
    xvfb.terminate();
    xvfb.waitForFinished(5000);
}

void TestLinuxKeyInjector::uinputWritesDownSyncUpSync_data()
{
    QTest::addColumn<int>("virtualKey");
    QTest::addColumn<int>("keyCode");
    QTest::newRow("play/pause") << int(VirtualKey::MediaPlayPause) << int(KEY_PLAYPAUSE);
    QTest::newRow("next track") << int(VirtualKey::MediaNextTrack) << int(KEY_NEXTSONG);
    QTest::newRow("previous track") << int(VirtualKey::MediaPrevTrack) << int(KEY_PREVIOUSSONG);
}

void TestLinuxKeyInjector::uinputWritesDownSyncUpSync()
{
    QFETCH(int, virtualKey);
    QFETCH(int, keyCode);
    int pipeFds[2];
    // O_NONBLOCK makes a read on an empty pipe return -1 instead of blocking. The refusal test
    // depends on this.
    QCOMPARE(pipe2(pipeFds, O_NONBLOCK), 0);
    {
        UinputKeyInjector injector(pipeFds[1]);
        QCOMPARE(injector.injectKeyStroke(quint16(virtualKey)), 2);
    }
    // The buffer has room for five events, so a fifth written event would show up as a larger size
    // instead of being silently left in the pipe.
    input_event events[5];
    const ssize_t size = read(pipeFds[0], events, sizeof events);
    close(pipeFds[0]);
    QCOMPARE(size, ssize_t(4 * sizeof(input_event)));
    // Expected order: key down (value 1), sync, key up (value 0), sync.
    const int expected[4][3] = {{EV_KEY, keyCode, 1}, {EV_SYN, SYN_REPORT, 0}, {EV_KEY, keyCode, 0}, {EV_SYN, SYN_REPORT, 0}};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(int(events[i].type), expected[i][0]);
        QCOMPARE(int(events[i].code), expected[i][1]);
        QCOMPARE(int(events[i].value), expected[i][2]);
    }
}

void TestLinuxKeyInjector::uinputRefusesUnknownKeysAndFailedWrites()
{
    int pipeFds[2];
    QCOMPARE(pipe2(pipeFds, O_NONBLOCK), 0);
    UinputKeyInjector injector(pipeFds[1]);
    // A key outside the three media keys is refused with EINVAL before anything is written.
    QCOMPARE(injector.injectKeyStroke(0x41), 0);
    QCOMPARE(injector.lastError(), quint32(EINVAL));
    char byte;
    QCOMPARE(read(pipeFds[0], &byte, 1), ssize_t(-1)); // nothing was written

    // With the read end closed, the next write fails with EPIPE. SIGPIPE is ignored, so the test
    // process keeps running.
    close(pipeFds[0]);
    QCOMPARE(injector.injectKeyStroke(VirtualKey::MediaPlayPause), 0);
    QCOMPARE(injector.lastError(), quint32(EPIPE));
}

void TestLinuxKeyInjector::xtestKeysReachAGrabbingClient_data()
{
    QTest::addColumn<bool>("chosenByDefault");
    QTest::newRow("XTest") << false;
    QTest::newRow("default choice with a display") << true;
}

void TestLinuxKeyInjector::xtestKeysReachAGrabbingClient()
{
    QFETCH(bool, chosenByDefault);
    XKeyGrabber grabber;
    QVERIFY(grabber.open(display));
    // The keys must be grabbed before injecting, so the injected strokes are delivered to the
    // grabber.
    for (unsigned long keysym : {AudioPlay, AudioNext, AudioPrev})
        QVERIFY(grabber.grab(keysym));

    std::unique_ptr<MediaKeyInjector> injector;
    // The default row sets DISPLAY and lets createLinuxMediaKeyInjector choose the injector. The
    // other row builds the XTest injector directly and reports its error code if creation fails.
    if (chosenByDefault) {
        qputenv("DISPLAY", display);
        injector = createLinuxMediaKeyInjector();
    } else {
        int error = 0;
        injector = createXTestKeyInjector(display, &error);
        QVERIFY2(injector, qPrintable(QString::number(error)));
    }
    QCOMPARE(injector->injectKeyStroke(VirtualKey::MediaPlayPause), 2);
    QCOMPARE(injector->injectKeyStroke(VirtualKey::MediaNextTrack), 2);
    QCOMPARE(injector->injectKeyStroke(VirtualKey::MediaPrevTrack), 2);
    // Clearing DISPLAY keeps later tests from inheriting it.
    qunsetenv("DISPLAY");

    const QList<XKeyGrabber::Event> expected{{true, AudioPlay}, {false, AudioPlay}, {true, AudioNext},
                                             {false, AudioNext}, {true, AudioPrev}, {false, AudioPrev}};
    // Reads six events within 5000 ms: a press then a release for each key, in the order they were
    // injected.
    QCOMPARE(grabber.read(6, 5000), expected);
}

void TestLinuxKeyInjector::withoutDisplayOrUinputEveryStrokeIsRefused()
{
    // A writable /dev/uinput would let the factory succeed on real hardware, so the test is
    // skipped.
    if (access("/dev/uinput", W_OK) == 0)
        QSKIP("/dev/uinput is writable here: strokes would go to a real virtual keyboard");
    qunsetenv("DISPLAY");
    const auto injector = createLinuxMediaKeyInjector();
    QCOMPARE(injector->injectKeyStroke(VirtualKey::MediaPlayPause), 0);
    QVERIFY(injector->lastError() != 0);
    const quint32 reason = injector->lastError();
    // Any of these four errno values counts as a refusal.
    QVERIFY2(reason == ENOENT || reason == EACCES || reason == EPERM || reason == ENODEV,
             qPrintable(QString::number(reason)));
}

QTEST_GUILESS_MAIN(TestLinuxKeyInjector)
#include "tst_linuxkeyinjector.moc"
