// The sleep monitor against logind's mock on a private system bus, and with no logind at all.
#include "sink/linux/logindsleepmonitor.h"
#include "support/logcapture.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

#include <signal.h>

namespace {
const QString Logind = QStringLiteral("org.freedesktop.login1");
const QString LogindPath = QStringLiteral("/org/freedesktop/login1");
const QString Manager = QStringLiteral("org.freedesktop.login1.Manager");

// Makes a blocking call to logind's object on the system bus, waiting up to 10 s. An error comes
// back as a message rather than failing here, so callers check its type.
QDBusMessage callLogind(const QString &interface, const QString &method, const QVariantList &arguments = {})
{
    QDBusMessage message = QDBusMessage::createMethodCall(Logind, LogindPath, interface, method);
    message.setArguments(arguments);
    return QDBusConnection::systemBus().call(message, QDBus::Block, 10000);
}

// The "who" of every inhibitor logind holds now.
QStringList inhibitors()
{
    const QDBusMessage reply = callLogind(Manager, QStringLiteral("ListInhibitors"));
    // A failed call yields a one-entry list that no expected list matches. A QTRY_COMPARE
    // therefore keeps failing instead of taking a silent mock for "no inhibitors".
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qWarning("logind mock: %s", qPrintable(reply.errorMessage()));
        return {QStringLiteral("<no answer>")};
    }
    QStringList who;
    // The reply is one array of structures, read field by field in order: what, who, why, mode,
    // uid, pid. Only what, who and mode are kept, joined by spaces, e.g. "sleep Calyra delay".
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        QString what, by, why, mode;
        uint uid = 0, pid = 0;
        list.beginStructure();
        list >> what >> by >> why >> mode >> uid >> pid;
        list.endStructure();
        who << what + QLatin1Char(' ') + by + QLatin1Char(' ') + mode;
    }
    list.endArray();
    return who;
}

void prepareForSleep(bool start)
{
    // Has the mock emit Manager's PrepareForSleep with one boolean, as logind does: true before
    // sleeping, false on resume.
    const QDBusMessage reply = callLogind(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("EmitSignal"),
                                          {Manager, QStringLiteral("PrepareForSleep"), QStringLiteral("b"),
                                           QVariantList{start}});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
}

// The one entry expected while the monitor holds sleep off: a delay lock on sleep taken as Calyra.
const QStringList held{QStringLiteral("sleep Calyra delay")};

bool logindRuns()
{
    // logind counts as running when its name has an owner on the system bus. The tests skip on
    // this and wait on it around restarts.
    return QDBusConnection::systemBus().interface()->isServiceRegistered(Logind);
}

// logind restarts: the process owning its name ends, a new mock takes it (ended with the program).
bool restartLogind()
{
    // Sends SIGTERM to the process owning logind's name and waits up to 10 s for the name to go.
    // Any step that fails returns false before a successor is started.
    const QDBusReply<uint> pid = QDBusConnection::systemBus().interface()->servicePid(Logind);
    if (!pid.isValid() || ::kill(pid_t(pid.value()), SIGTERM) != 0
        || !QTest::qWaitFor([] { return !logindRuns(); }, 10000))
        return false;
    // One QProcess serves every restart. A post routine terminates and deletes it when the
    // application ends, so the mock started here does not outlive the test program.
    static QProcess *successor = nullptr;
    if (!successor) {
        successor = new QProcess;
        qAddPostRoutine([] {
            successor->terminate();
            successor->waitForFinished(5000);
            delete successor;
        });
    } else {
        // On a later restart the successor is itself the process just killed, so it is reaped
        // before the same QProcess starts again.
        successor->waitForFinished(5000); // the one just ended
    }
    successor->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Starts dbusmock's logind template on the system bus and waits up to 20 s for it to take the
    // name.
    successor->start(QStringLiteral("/usr/bin/python3"),
                     {QStringLiteral("-m"), QStringLiteral("dbusmock"), QStringLiteral("--system"),
                      QStringLiteral("--template"), QStringLiteral("logind")});
    return QTest::qWaitFor([] { return logindRuns(); }, 20000);
}

// logind refuses the next Inhibit, then grants them as before.
void refuseNextInhibit()
{
    // Each call gets a new number, so a mock that already refused for an earlier number refuses
    // once more.
    static int refusal = 0;
    // On its first call with this number, the injected Inhibit stores the number on the mock and
    // raises AccessDenied. Later calls find it stored and pass on to the template's Inhibit. E.g.
    // a second refuseNextInhibit sets 2, the stored 1 no longer matches, and one more refusal
    // follows.
    const QString code = QStringLiteral(
        "import dbusmock.templates.logind as template\n"
        "if getattr(self, 'refusal', None) != %1:\n"
        "    self.refusal = %1\n"
        "    raise dbus.exceptions.DBusException('Refused', name='org.freedesktop.DBus.Error.AccessDenied')\n"
        "ret = template.Inhibit(self, *args)\n").arg(++refusal);
    // Replaces Manager.Inhibit with in signature "ssss" and out "h", a file descriptor, as
    // logind's Inhibit has.
    const QDBusMessage reply = callLogind(QStringLiteral("org.freedesktop.DBus.Mock"), QStringLiteral("AddMethod"),
                                          {Manager, QStringLiteral("Inhibit"), QStringLiteral("ssss"),
                                           QStringLiteral("h"), code});
    QCOMPARE(reply.type(), QDBusMessage::ReplyMessage);
}
} // namespace

class TestLogindSleepMonitor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void holdsWhileAsked();
    void sleepAndResume();
    void askedAgain_data();
    void askedAgain();
    void withoutLogind();
};

void TestLogindSleepMonitor::holdsWhileAsked()
{
    if (!logindRuns())
        QSKIP("run with logind's mock");
    LogindSleepMonitor monitor;
    QCOMPARE(inhibitors(), QStringList());
    monitor.setHeld(true);
    monitor.setHeld(true); // one hold, however often asked
    // The hold is taken asynchronously, so the list is polled until it matches or the wait times
    // out.
    QTRY_COMPARE(inhibitors(), held);
    monitor.setHeld(false);
    QTRY_COMPARE(inhibitors(), QStringList());
}

// The hold goes before sleep, after the receivers heard of it, and comes back after resume.
void TestLogindSleepMonitor::sleepAndResume()
{
    if (!logindRuns())
        QSKIP("run with logind's mock");
    LogindSleepMonitor monitor;
    QStringList heard;
    // This receiver records the inhibitors present when it runs, to show the hold was still in
    // place while receivers heard of sleep.
    connect(&monitor, &SleepMonitor::aboutToSleep, this, [&] { heard << "sleep: " + inhibitors().join(','); });
    connect(&monitor, &SleepMonitor::resumed, this, [&] { heard << QStringLiteral("resumed"); });
    monitor.setHeld(true);
    QTRY_COMPARE(inhibitors(), held);

    prepareForSleep(true);
    QTRY_COMPARE(heard.size(), 1);
    QCOMPARE(heard.constFirst(), "sleep: " + held.constFirst());
    // Once receivers have run, the monitor lets go of its delay lock so sleep can go on.
    QTRY_COMPARE(inhibitors(), QStringList());

    prepareForSleep(false);
    QTRY_COMPARE(heard, (QStringList{"sleep: " + held.constFirst(), "resumed"}));
    // After resume the hold returns without another setHeld call.
    QTRY_COMPARE(inhibitors(), held);
    monitor.setHeld(false);
    QTRY_COMPARE(inhibitors(), QStringList());
}

void TestLogindSleepMonitor::askedAgain_data()
{
    QTest::addColumn<bool>("refused"); // logind refuses the first Inhibit
    // "restart" kills logind and starts a new mock. "next connection" drops and asks for the hold
    // again. "sleep, restart" first signals sleep, so the hold is already gone, then restarts.
    QTest::addColumn<QString>("then");

    QTest::newRow("held, logind restarts") << false << "restart";
    QTest::newRow("refused, logind restarts") << true << "restart";
    QTest::newRow("refused, next connection") << true << "next connection";
    QTest::newRow("asleep, logind restarts") << false << "sleep, restart";
}

// logind is followed as bluetoothd is: a hold that failed, or that the logind which ended took
// with it, is asked for again of the logind there is now.
void TestLogindSleepMonitor::askedAgain()
{
    QFETCH(bool, refused);
    QFETCH(QString, then);
    if (!logindRuns())
        QSKIP("run with logind's mock");
    LogCapture log;
    LogindSleepMonitor monitor;
    QSignalSpy resumed(&monitor, &SleepMonitor::resumed);
    if (refused)
        refuseNextInhibit();
    monitor.setHeld(true);
    if (refused) {
        QTRY_COMPARE(log.texts(QtDebugMsg).filter(QStringLiteral("Not holding sleep off:")).size(), 1);
        QCOMPARE(inhibitors(), QStringList());
    } else {
        QTRY_COMPARE(inhibitors(), held);
    }

    // Asking the same logind again succeeds, since the refusal happens only once.
    if (then == QLatin1String("next connection")) {
        monitor.setHeld(false);
        monitor.setHeld(true);
    } else {
        if (then.startsWith(QLatin1String("sleep"))) {
            prepareForSleep(true);
            QTRY_COMPARE(inhibitors(), QStringList());
        }
        QVERIFY(restartLogind());
    }
    // Every row ends with one delay lock from the logind there is now. The resume count below is
    // compared without waiting, so in the sleep row resumed must already have been emitted by this
    // point.
    QTRY_COMPARE(inhibitors(), held);
    // The resume the ended logind owed is not waited for.
    QCOMPARE(resumed.count(), then.startsWith(QLatin1String("sleep")) ? 1 : 0);
    monitor.setHeld(false);
    QTRY_COMPARE(inhibitors(), QStringList());
}

// Run on a bus with no logind: nothing is held, nothing warns, asking again asks no one.
void TestLogindSleepMonitor::withoutLogind()
{
    if (logindRuns())
        QSKIP("run without logind");
    LogCapture log;
    LogindSleepMonitor monitor;
    QSignalSpy sleeps(&monitor, &SleepMonitor::aboutToSleep);
    monitor.setHeld(true);
    // The first request gives exactly one debug line.
    QTRY_COMPARE(log.texts(QtDebugMsg).size(), 1);
    monitor.setHeld(false);
    monitor.setHeld(true);
    // The 200 ms wait gives a late message time to appear before the count is checked, so a second
    // request logging again would show here.
    QTest::qWait(200);
    QCOMPARE(log.texts(QtDebugMsg).size(), 1);
    QVERIFY(log.texts(QtDebugMsg).constFirst().startsWith(QLatin1String("Not holding sleep off:")));
    QVERIFY(log.texts(QtWarningMsg).isEmpty());
    QCOMPARE(sleeps.count(), 0);
}

QTEST_GUILESS_MAIN(TestLogindSleepMonitor)
#include "tst_logindsleepmonitor.moc"
