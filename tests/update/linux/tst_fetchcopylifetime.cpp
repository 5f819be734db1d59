// The update check's copy of the application ends with the application that started it, even
// when the application is killed and has no chance to end the copy itself.
#include "doubles/cannedhttpserver.h"

#include <QProcess>
#include <QTest>

#include <csignal>
#include <sys/prctl.h>
#include <sys/wait.h>

namespace {
const QByteArray manifestPath = "/Calyra/latest-version.json";
} // namespace

class TestFetchCopyLifetime final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void copyEndsWhenTheApplicationIsKilled();
};

void TestFetchCopyLifetime::initTestCase()
{
    // The copy, orphaned, comes to this process, which can then wait for its end.
    QCOMPARE(::prctl(PR_SET_CHILD_SUBREAPER, 1), 0);
}

void TestFetchCopyLifetime::copyEndsWhenTheApplicationIsKilled()
{
    CannedHttpServer server;
    // The request stays unanswered: the copy would wait for its full time limit.
    server.setHolding(true);

    QProcess application;
    application.start(QStringLiteral(CALYRA_FETCH_PARENT),
                      {QStringLiteral(CALYRA_EXECUTABLE), server.url(QString::fromLatin1(manifestPath))});
    QTRY_VERIFY(application.canReadLine());
    const pid_t copy = application.readLine().trimmed().toInt();
    QVERIFY(copy > 0);
    QTRY_COMPARE(server.requests().size(), 1);

    ::kill(pid_t(application.processId()), SIGKILL);
    QTRY_COMPARE(application.state(), QProcess::NotRunning);

    int status = 0;
    pid_t reaped = 0;
    if (!QTest::qWaitFor([&] { return (reaped = ::waitpid(copy, &status, WNOHANG)) != 0; }, 5000)) {
        // Left running: ended here, so it does not outlive the test.
        ::kill(copy, SIGKILL);
        ::waitpid(copy, &status, 0);
        QFAIL("the copy outlived the killed application");
    }
    QCOMPARE(reaped, copy);
    QVERIFY(WIFSIGNALED(status));
    QCOMPARE(WTERMSIG(status), SIGKILL);
}

QTEST_GUILESS_MAIN(TestFetchCopyLifetime)
#include "tst_fetchcopylifetime.moc"
