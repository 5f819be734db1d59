// Media keys from an application on Qt's X11 platform: the injector uses Qt's own display
// connection, with no DISPLAY variable to fall back on.
#include "sink/linux/linuxkeyinjector.h"
#include "xkeygrabber.h"

#include <QGuiApplication>
#include <QTest>
#include <QtGui/qguiapplication_platform.h>

#include <csignal>
#include <fcntl.h>
#include <string>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
QByteArray display;
}

class TestXTestQtDisplay final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void keysGoThroughQtsDisplay();
};

void TestXTestQtDisplay::keysGoThroughQtsDisplay()
{
    QVERIFY(qGuiApp->nativeInterface<QNativeInterface::QX11Application>());
    QVERIFY(!qEnvironmentVariableIsSet("DISPLAY"));
    XKeyGrabber grabber;
    QVERIFY(grabber.open(display));
    QVERIFY(grabber.grab(0x1008FF14));

    const auto injector = createLinuxMediaKeyInjector();
    QCOMPARE(injector->injectKeyStroke(VirtualKey::MediaPlayPause), 2);
    const QList<XKeyGrabber::Event> expected{{true, 0x1008FF14}, {false, 0x1008FF14}};
    QCOMPARE(grabber.read(2, 5000), expected);
}

// Qt's platform connects when the application is built, so the X server comes first.
int main(int argc, char **argv)
{
    int fds[2];
    if (pipe(fds) != 0)
        return 1;
    const pid_t xvfb = fork();
    if (xvfb == 0) {
        // The server must not outlive a test that aborts, nor hold ctest's output open.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int null = open("/dev/null", O_RDWR);
        dup2(null, 0);
        dup2(null, 1);
        dup2(null, 2);
        close(fds[0]);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-nolisten", "tcp", static_cast<char *>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    // Xvfb writes the number and then a newline, and ends if the pipe is closed between the two.
    QByteArray number;
    char c = 0;
    while (xvfb > 0 && !number.endsWith('\n') && number.size() < 16 && read(fds[0], &c, 1) == 1)
        number.append(c);
    close(fds[0]);
    if (number.trimmed().isEmpty()) {
        qCritical("Xvfb did not start (Debian package xvfb)");
        return 1;
    }
    display = ':' + number.trimmed();
    qputenv("QT_QPA_PLATFORM", "xcb");
    qunsetenv("DISPLAY");
    // The platform takes its display from the command line only.
    QByteArray displayOption("-display");
    std::vector<char *> arguments(argv, argv + argc);
    arguments.insert(arguments.begin() + 1, {displayOption.data(), display.data()});
    int count = int(arguments.size());
    int status = 1;
    {
        QGuiApplication app(count, arguments.data());
        TestXTestQtDisplay test;
        status = QTest::qExec(&test, count, arguments.data());
    }
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    return status;
}

#include "tst_xtestqtdisplay.moc"
