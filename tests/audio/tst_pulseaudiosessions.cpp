/*
 * Runs the PulseAudio session backend against a private audio server started for this test run,
 * and drives it through AudioSessionManager the way the window does. initTestCase starts the
 * server and points this process's environment at it. Each test starts pacat streams, runs one
 * labelling with labelAndWait, and then compares the captured log lines and the stream properties
 * the server reports. cleanup terminates the pacat processes, restores PULSE_SERVER and waits
 * until the server lists no streams, so every test begins on an empty server.
 */
#include "audio/audiosessionmanager.h"
#include "audio/linux/pulseaudiosessionbackend.h"
#include "pulseownedstream.h"
#include "pulseserver.h"
#include "support/logcapture.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLocalServer>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

#include <memory>

namespace {

// The display name every labelling uses unless a test passes another; the tests read it back as
// the stream's media.name.
const QString label = QStringLiteral("Calyra (Pixel 7)");
// The icon name the application hands the backend; the mixer must show it for our executable.
const QString applicationIcon = QStringLiteral("app.example.SpeakerIcon");

// One line of the backend's log per listed stream: its position within that device's list, the
// owning process id, and its name in quotes.
QString sessionLine(int index, qint64 pid, const QString &name)
{
    return QStringLiteral("  Session %1 - PID: %2 Name: \"%3\"").arg(index).arg(pid).arg(name);
}

QString pidLine()
{
    // The line that opens every search's log in the expected lists below.
    return QStringLiteral("Current process ID: %1").arg(QCoreApplication::applicationPid());
}

// One labelling as the window starts it, waited for: the outcome, or nothing when none came.
QVariant labelAndWait(AudioSessionManager &manager, const QString &displayName = label)
{
    // The spy is set up before the call, so a finish that is signalled while the call is still
    // running is caught too.
    QSignalSpy finished(&manager, &AudioSessionManager::sessionPropertiesFinished);
    manager.setSessionProperties(displayName, QCoreApplication::applicationFilePath());
    // After 30 s without a finish this returns an invalid QVariant, which equals neither labelled
    // nor notLabelled, so a hung search fails the comparison.
    if (!finished.wait(30000))
        return {};
    // The single argument of the first emission: whether a stream was relabelled.
    return finished.first().first();
}

// Wrapped in QVariant so that QCOMPARE can compare them directly with what labelAndWait returns.
const QVariant labelled(true);
const QVariant notLabelled(false);

} // namespace

// The backend against a real audio server, through the manager as the window uses it.
class TestPulseAudioSessions final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void cleanup();
    void listsStreamsWithOwnersAndNames();
    void relabelsItsOwnStream_data();
    void relabelsItsOwnStream();
    void refusesAnotherProcessesStream();
    void unreachableServerEndsTheSearch_data();
    void unreachableServerEndsTheSearch();
    void stoppedServerHoldsOnlyTheWorker();
    void iconName_data();
    void iconName();

private:
    void waitForStream(bool playback, const QProcess &owner);

    // The server lives for the whole test case; the pacat processes belong to one test and are
    // cleared in cleanup.
    std::unique_ptr<PulseServer> server;
    std::vector<std::unique_ptr<QProcess>> pacats;
};

void TestPulseAudioSessions::initTestCase()
{
    server = std::make_unique<PulseServer>();
    QString error;
    QVERIFY2(server->start(&error), qPrintable(error));
    // start only launches the server; it can take up to 15 s before it accepts clients.
    QTRY_VERIFY_WITH_TIMEOUT(server->isReady(), 15000);
    // This process talks to the private server too, from a home of its own.
    const QProcessEnvironment env = server->clientEnvironment();
    // Only these four variables are copied; the rest of the environment stays as the test runner
    // set it.
    for (const char *name : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR", "PULSE_SERVER"})
        qputenv(name, env.value(QString::fromLatin1(name)).toUtf8());
}

void TestPulseAudioSessions::cleanup()
{
    for (const auto &pacat : pacats) {
        // Each pacat gets up to 5 s to exit before the next one is stopped.
        pacat->terminate();
        pacat->waitForFinished(5000);
    }
    pacats.clear();
    // unreachableServerEndsTheSearch points PULSE_SERVER at another socket; without this step,
    // later managers would search there.
    qputenv("PULSE_SERVER", server->address().toUtf8());
    // The streams are gone before the next test looks.
    QTRY_VERIFY(server->pactl({"list", "short", "sink-inputs"}).trimmed().isEmpty());
    QTRY_VERIFY(server->pactl({"list", "short", "source-outputs"}).trimmed().isEmpty());
}

void TestPulseAudioSessions::waitForStream(bool playback, const QProcess &owner)
{
    // Checking first makes a pacat that failed to launch fail at once, not after the 10 s wait.
    QVERIFY2(owner.state() == QProcess::Running, "pacat did not start");
    // streamOfProcess is negative until the server lists a stream owned by that process id.
    QTRY_VERIFY_WITH_TIMEOUT(server->streamOfProcess(playback, owner.processId()) >= 0, 10000);
}

void TestPulseAudioSessions::listsStreamsWithOwnersAndNames()
{
    // The streams are started and awaited one at a time; the expected session indexes 0, 1 and 2
    // follow this order.
    pacats.push_back(server->startPacat(false, QStringLiteral("Voice memo")));
    waitForStream(false, *pacats.back());
    pacats.push_back(server->startPacat(true, QStringLiteral("Music player")));
    waitForStream(true, *pacats.back());
    pacats.push_back(server->startPacat(true, QStringLiteral("Podcast")));
    waitForStream(true, *pacats.back());
    // Without a media name the program's name stands in.
    pacats.push_back(server->startPacat(true, QString(), {QStringLiteral("--client-name=Radio")}));
    waitForStream(true, *pacats.back());

    // None of these streams belongs to this process, so the search lists every stream and relabels
    // none.
    AudioSessionManager manager(applicationIcon);
    LogCapture capture;
    QCOMPARE(labelAndWait(manager), notLabelled);
    // Capture devices are searched before render devices; each section gives a count and then one
    // line per session.
    QCOMPARE(capture.texts(), QStringList({
        pidLine(),
        "Searching CAPTURE devices...",
        "Found 1 sessions",
        sessionLine(0, pacats[0]->processId(), "Voice memo"),
        "Searching RENDER devices...",
        "Found 3 sessions",
        sessionLine(0, pacats[1]->processId(), "Music player"),
        sessionLine(1, pacats[2]->processId(), "Podcast"),
        sessionLine(2, pacats[3]->processId(), "Radio"),
        "Could not find audio session",
    }));
}

void TestPulseAudioSessions::relabelsItsOwnStream_data()
{
    QTest::addColumn<bool>("playback");
    QTest::newRow("playback stream") << true;
    QTest::newRow("recording stream") << false;
}

void TestPulseAudioSessions::relabelsItsOwnStream()
{
    QFETCH(bool, playback);

    // Another program's stream comes first on the same device; only the process id can pick ours.
    pacats.push_back(server->startPacat(playback, QStringLiteral("Music player")));
    waitForStream(playback, *pacats.back());
    // A stream opened by this process itself, so that its owner id is applicationPid().
    std::unique_ptr<PulseOwnedStream> ours;
    QCOMPARE(PulseOwnedStream::open(playback ? AudioDataFlow::Render : AudioDataFlow::Capture,
                                    QStringLiteral("Chime"), ours), AudioResultCode::Ok);
    QCOMPARE(server->streamOfProcess(playback, QCoreApplication::applicationPid()), qint64(ours->index()));
    QCOMPARE(server->streamProperty(playback, ours->index(), "media.name"), QStringLiteral("Chime"));

    // The application itself refuses every relabel; here the backend finds our stream.
    AudioSessionManager manager(std::make_unique<PulseAudioSessionBackend>(applicationIcon, &PulseOwnedStream::updateOwned));
    LogCapture capture;
    QCOMPARE(labelAndWait(manager), labelled);
    const QStringList log = capture.texts();
    // For the recording row the expected list ends at the success line, so no RENDER search
    // follows once a match has been labelled.
    const int search = log.indexOf(playback ? "Searching RENDER devices..." : "Searching CAPTURE devices...");
    QVERIFY(search >= 0);
    // Our stream sits at index 1, behind the other program's stream, so the match cannot be by
    // position.
    QCOMPARE(log.mid(search + 1), QStringList({
        "Found 2 sessions",
        sessionLine(0, pacats.back()->processId(), "Music player"),
        sessionLine(1, QCoreApplication::applicationPid(), "Chime"),
        "*** MATCHED session: \"Chime\"",
        "Setting display name to: \"Calyra (Pixel 7)\"",
        "Setting icon path to: \"" + QCoreApplication::applicationFilePath() + "\"",
        "Successfully set audio session properties!",
    }));
    // A successful labelling logs no warnings.
    QCOMPARE(capture.texts(QtWarningMsg), QStringList());

    // What the mixer reads back from the server.
    QCOMPARE(server->streamProperty(playback, ours->index(), "media.name"), label);
    QCOMPARE(server->streamProperty(playback, ours->index(), "application.icon_name"), applicationIcon);
    const qint64 other = server->streamOfProcess(playback, pacats.back()->processId());
    // The other program's stream keeps its name.
    QCOMPARE(server->streamProperty(playback, quint32(other), "media.name"), QStringLiteral("Music player"));

    // The next labelling call finds it again, now under its new name.
    capture.clear();
    // The second call must find the stream under the display name the first call gave it.
    QCOMPARE(labelAndWait(manager, QStringLiteral("Calyra (Pixel 8)")), labelled);
    QVERIFY(capture.texts().contains("*** MATCHED session: \"Calyra (Pixel 7)\""));
    QCOMPARE(server->streamProperty(playback, ours->index(), "media.name"), QStringLiteral("Calyra (Pixel 8)"));
}

void TestPulseAudioSessions::refusesAnotherProcessesStream()
{
    pacats.push_back(server->startPacat(true, QStringLiteral("Pixel 7 A2DP")));
    waitForStream(true, *pacats.back());
    // Kept so the stream's properties can be read back after the refused change.
    const qint64 index = server->streamOfProcess(true, pacats.back()->processId());

    AudioSessionManager manager(applicationIcon);
    LogCapture capture;
    // The backend matches this stream, yet the server refuses the change, so the result is false.
    QCOMPARE(labelAndWait(manager), notLabelled);
    const QStringList log = capture.texts();
    // Compared from the RENDER search onward; the log ends at the failure, so nothing more is
    // tried after the refusal.
    QCOMPARE(log.mid(log.indexOf("Searching RENDER devices...")), QStringList({
        "Searching RENDER devices...",
        "Found 1 sessions",
        sessionLine(0, pacats.back()->processId(), "Pixel 7 A2DP"),
        "*** MATCHED session: \"Pixel 7 A2DP\"",
        "Setting display name to: \"Calyra (Pixel 7)\"",
        "Setting icon path to: \"" + QCoreApplication::applicationFilePath() + "\"",
        "Failed to set display name: \"1\"", // PA_ERR_ACCESS
    }));
    // The refusal is logged as a warning.
    QCOMPARE(capture.lines().last().type, QtWarningMsg);
    QCOMPARE(server->streamProperty(true, quint32(index), "media.name"), QStringLiteral("Pixel 7 A2DP"));
    // Neither property changed; the icon name is still absent.
    QCOMPARE(server->streamProperty(true, quint32(index), "application.icon_name"), QString());
}

// A missing server is refused at once; a server that never answers costs one exchange's
// budget per endpoint, and neither holds the caller longer.
void TestPulseAudioSessions::unreachableServerEndsTheSearch_data()
{
    QTest::addColumn<bool>("listening");
    QTest::addColumn<int>("code");
    // listening false leaves no socket at all; true opens a local socket that accepts connections
    // but never replies.
    QTest::newRow("no server") << false << 6;   // PA_ERR_CONNECTIONREFUSED
    QTest::newRow("silent server") << true << 8; // PA_ERR_TIMEOUT
}

void TestPulseAudioSessions::unreachableServerEndsTheSearch()
{
    QFETCH(bool, listening);
    QFETCH(int, code);

    // A socket path inside the server's directory where no audio server listens.
    const QString socket = server->directory() + QStringLiteral("/elsewhere");
    // Nothing reads from or writes to the accepted connections, so a client waits for a reply that
    // never comes.
    QLocalServer silent;
    if (listening)
        QVERIFY2(silent.listen(socket), qPrintable(silent.errorString()));
    // The unix: prefix makes the client library connect to a local socket path.
    qputenv("PULSE_SERVER", ("unix:" + socket).toUtf8());

    QVariant result;
    double elapsed = 0;
    QStringList log;
    {
        // The manager and the capture end with this block, so logging stops before the assertions
        // run.
        AudioSessionManager manager(applicationIcon);
        LogCapture capture;
        QElapsedTimer clock;
        clock.start();
        result = labelAndWait(manager);
        // Nanoseconds converted to milliseconds.
        elapsed = clock.nsecsElapsed() / 1e6;
        log = capture.texts();
    }

    QCOMPARE(result, notLabelled);
    // Both directions fail with the same code and the search still reaches its end; flow 1 is the
    // capture search and flow 0 the render search.
    QCOMPARE(log, QStringList({
        pidLine(),
        "Searching CAPTURE devices...",
        QStringLiteral("Failed to get default audio endpoint for flow 1 : %1").arg(code),
        "Searching RENDER devices...",
        QStringLiteral("Failed to get default audio endpoint for flow 0 : %1").arg(code),
        "Could not find audio session",
    }));
    // Bounded by design: one budget per endpoint at most, and none at all without a server.
    const double budget = PulseAudioSessionBackend::exchangeBudget.count();
    // With a 2000 ms budget, for example, the silent server must finish in under 5000 ms (two
    // endpoints plus 1000 ms slack), and no server in under 2000 ms.
    QVERIFY2(elapsed < (listening ? 2 * budget + 1000 : budget), qPrintable(QString::number(elapsed)));
    qInfo("%s: the search took %.2f ms", QTest::currentDataTag(), elapsed);
}

// A server that takes the connection and then never answers holds the worker, not the caller;
// and the manager's end interrupts the search instead of leaving it to run out its budget.
void TestPulseAudioSessions::stoppedServerHoldsOnlyTheWorker()
{
    // The guard resumes the server even when an assertion fails, so cleanup and later tests meet a
    // running server.
    QVERIFY(server->suspend());
    const auto resume = qScopeGuard([this] { server->resume(); });
    // Longer than any test: only the interruption can end the search in time.
    const std::chrono::milliseconds budget = std::chrono::minutes(10);
    LogCapture capture;
    {
        // refuseRelabel is the step that applies the properties, and the budget is ten minutes.
        AudioSessionManager manager(
            std::make_unique<PulseAudioSessionBackend>(applicationIcon, &PulseAudioSessionBackend::refuseRelabel, budget));
        QSignalSpy finished(&manager, &AudioSessionManager::sessionPropertiesFinished);
        manager.setSessionProperties(label, QCoreApplication::applicationFilePath());
        // Waits until the worker has begun the search and is stuck in its first exchange.
        QTRY_VERIFY(capture.texts().contains("Searching CAPTURE devices..."));
        QCoreApplication::processEvents();
        // Reaching this point shows setSessionProperties returned while the search was blocked;
        // even with pending events delivered, no finish has been signalled.
        QCOMPARE(finished.size(), 0);
    }
    // Destroying the manager at the end of the block interrupts the search; the pool's worker must
    // then finish within 30 s, far inside the ten-minute budget.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(30000));
    // The interrupted exchanges fail with the code for a terminated connection, and the search
    // still logs its end.
    QCOMPARE(capture.texts(), QStringList({
        pidLine(),
        "Searching CAPTURE devices...",
        "Failed to get default audio endpoint for flow 1 : 11", // PA_ERR_CONNECTIONTERMINATED
        "Searching RENDER devices...",
        "Failed to get default audio endpoint for flow 0 : 11",
        "Could not find audio session",
    }));
}

void TestPulseAudioSessions::iconName_data()
{
    QTest::addColumn<QString>("iconPath");
    QTest::addColumn<QString>("iconName");
    // This executable maps to the icon name the backend was given.
    QTest::newRow("this executable") << QCoreApplication::applicationFilePath() << applicationIcon;
    // A path through .. that reaches the same file still counts as this executable.
    QTest::newRow("this executable, indirect")
        << QCoreApplication::applicationDirPath() + "/../audio/" + QFileInfo(QCoreApplication::applicationFilePath()).fileName()
        << applicationIcon;
    // Any other file gives its base name without the extension.
    QTest::newRow("another file") << "/usr/share/icons/hicolor/48x48/apps/org.example.Player.png" << "org.example.Player";
    // A bare name passes through, and an empty path gives an empty name.
    QTest::newRow("already a name") << "audio-card" << "audio-card";
    QTest::newRow("nothing") << QString() << QString();
}

void TestPulseAudioSessions::iconName()
{
    QFETCH(QString, iconPath);
    QFETCH(QString, iconName);
    // A static function; no server is involved.
    QCOMPARE(PulseAudioSessionBackend::iconNameForPath(iconPath, applicationIcon), iconName);
}

QTEST_GUILESS_MAIN(TestPulseAudioSessions)
#include "tst_pulseaudiosessions.moc"
