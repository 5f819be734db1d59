/*
 * Tests AudioSessionManager against a scripted FakeAudioMixer reached through
 * FakeAudioSessionBackend. Each test reads the result of the sessionPropertiesFinished signal, the
 * lines LogCapture collects and the calls the fake records. The expected behaviour is as follows.
 * Each labelling searches the capture endpoint, then the render endpoint, for the first session
 * that belongs to this process or whose name holds a keyword. It then sets that session's display
 * name and icon. Helpers build sessions, expected log lines and one-shot runs. The test slots
 * cover matching rules, search order and step failures, and what stays held between calls. They
 * also cover apartment setup, serialised searches, and destruction while a search is stuck.
 */
#include "audio/audiosessionmanager.h"
#include "fakeaudiosessionbackend.h"
#include "support/logcapture.h"

#include <QCoreApplication>
#include <QSignalSpy>
#include <QTest>
#include <QThreadPool>

namespace {

// Error codes the system mixer gives, as signed 32-bit values.
constexpr AudioResult notFound = qint32(0x80070490);
// As a signed value 0x80040154 is -2147221164, the number the enumerator warning prints.
constexpr AudioResult classNotRegistered = qint32(0x80040154);
constexpr AudioResult accessDenied = qint32(0x80070005);
// As a signed value 0x88890004 is -2004287484, as printed in the activation warning.
constexpr AudioResult deviceInvalidated = qint32(0x88890004);
// As a signed value 0x8007000E is -2147024882.
constexpr AudioResult outOfMemory = qint32(0x8007000E);
// As a signed value 0x80004005 is -2147467259.
constexpr AudioResult unspecified = qint32(0x80004005);

const QString label = QStringLiteral("Calyra (Pixel 7)");
const QString iconPath = QStringLiteral("/opt/calyra/calyra");

quint32 ownPid()
{
    return quint32(QCoreApplication::applicationPid());
}

quint32 otherPid()
{
    // Only needs to differ from this process's pid; no process with this pid needs to exist.
    return ownPid() + 1;
}

FakeAudioSession session(quint32 pid, std::optional<QString> name)
{
    FakeAudioSession s;
    s.pid = pid;
    s.name = std::move(name);
    return s;
}

FakeAudioSession stranger(const QString &name)
{
    return session(otherPid(), name);
}

QString sessionLine(int index, quint32 pid, const QString &name)
{
    // For example, sessionLine(1, 4242, "Music") gives `  Session 1 - PID: 4242 Name: "Music"`.
    return QStringLiteral("  Session %1 - PID: %2 Name: \"%3\"").arg(index).arg(pid).arg(name);
}

QString matchedLine(const QString &name)
{
    return QStringLiteral("*** MATCHED session: \"%1\"").arg(name);
}

QString pidLine()
{
    return QStringLiteral("Current process ID: %1").arg(QCoreApplication::applicationPid());
}

// The three lines a successful labelling logs for the default label and icon path.
const QStringList labelledLines{
    QStringLiteral("Setting display name to: \"Calyra (Pixel 7)\""),
    QStringLiteral("Setting icon path to: \"/opt/calyra/calyra\""),
    QStringLiteral("Successfully set audio session properties!"),
};

// One labelling as the window starts it, waited for: the outcome, or nothing when none came.
QVariant labelAndWait(AudioSessionManager &manager, const QString &displayName = label)
{
    // The spy is made before the call, so an emission during the call is not lost.
    QSignalSpy finished(&manager, &AudioSessionManager::sessionPropertiesFinished);
    manager.setSessionProperties(displayName, iconPath);
    // After 10 s with no signal, an invalid QVariant is returned, which equals neither labelled
    // nor notLabelled.
    if (!finished.wait(10000))
        return {};
    // The first argument of the first emission, which is the bool result.
    return finished.first().first();
}

const QVariant labelled(true);
const QVariant notLabelled(false);

struct Outcome
{
    QVariant result;
    QList<LogCapture::Line> log;
    std::shared_ptr<FakeAudioMixer> mixer;
};

// The script is copied into a shared mixer, so its recorded calls outlive the manager. The capture
// starts after the manager is built, so lines logged during construction are left out.
Outcome labelOnce(const FakeAudioMixer &script)
{
    Outcome outcome;
    outcome.mixer = std::make_shared<FakeAudioMixer>(script);
    AudioSessionManager manager(std::make_unique<FakeAudioSessionBackend>(outcome.mixer));
    LogCapture capture;
    outcome.result = labelAndWait(manager);
    outcome.log = capture.lines();
    return outcome;
}

QStringList texts(const QList<LogCapture::Line> &lines)
{
    QStringList result;
    for (const LogCapture::Line &line : lines)
        result << line.text;
    return result;
}

QStringList warnings(const QList<LogCapture::Line> &lines)
{
    QStringList result;
    for (const LogCapture::Line &line : lines)
        if (line.type == QtWarningMsg)
            result << line.text;
    return result;
}

} // namespace

class TestAudioSessionManager final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void matchingRules_data();
    void matchingRules();
    void search_data();
    void search();
    void labelFailures_data();
    void labelFailures();
    void heldSessionFollowsTheStateTable();
    void everyCallSearchesAfresh();
    void apartment_data();
    void apartment();
    void searchesNeverOverlap();
    void destructionDoesNotWaitForAStuckSearch();
};

// The candidate sits behind a session of another program on the capture endpoint.
void TestAudioSessionManager::matchingRules_data()
{
    QTest::addColumn<bool>("ours");
    QTest::addColumn<bool>("hasName");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("matches");

    // This process's sessions match whatever their name. A session of another process matches only
    // when its name holds "microphone", "a2dp" or "calyra" in any case, anywhere in the name.
    // Truncated words such as "Microphon" do not match.
    QTest::newRow("this process, empty name") << true << true << QString() << true;
    QTest::newRow("this process, no name") << true << false << QString() << true;
    QTest::newRow("this process, unrelated name") << true << true << "Notification sound" << true;
    QTest::newRow("Microphone") << false << true << "Microphone Array" << true;
    QTest::newRow("microphone, lower case") << false << true << "headset microphone" << true;
    QTest::newRow("microphone, mixed case") << false << true << "MicroPHONE (USB)" << true;
    QTest::newRow("A2DP") << false << true << "A2DP SNK" << true;
    QTest::newRow("a2dp, lower case") << false << true << "phone a2dp stream" << true;
    QTest::newRow("a2dp, mixed case") << false << true << "Pixel A2dp" << true;
    QTest::newRow("a2dp inside a word") << false << true << "bluez_input.xxA2DPxx" << true;
    QTest::newRow("Calyra") << false << true << "Calyra (Pixel 7)" << true;
    QTest::newRow("calyra, mixed case") << false << true << "cAlYrA" << true;
    QTest::newRow("no keyword") << false << true << "Music Player" << false;
    QTest::newRow("keyword cut short") << false << true << "A2D Microphon Calyr" << false;
    QTest::newRow("no name, other process") << false << false << QString() << false;
}

void TestAudioSessionManager::matchingRules()
{
    QFETCH(bool, ours);
    QFETCH(bool, hasName);
    QFETCH(QString, name);
    QFETCH(bool, matches);

    FakeAudioMixer mixer;
    const quint32 pid = ours ? ownPid() : otherPid();
    // A non-matching stranger comes first, so the candidate is session 1 and the search must pass
    // over index 0.
    mixer.capture.sessions = {stranger(QStringLiteral("Music")),
                              session(pid, hasName ? std::optional<QString>(name) : std::nullopt)};
    const Outcome outcome = labelOnce(mixer);

    // A session without a name is logged as "(no name)".
    const QString logged = hasName ? name : QStringLiteral("(no name)");
    QStringList expected{
        pidLine(),
        QStringLiteral("Searching CAPTURE devices..."),
        QStringLiteral("Found 2 sessions"),
        sessionLine(0, otherPid(), QStringLiteral("Music")),
        sessionLine(1, pid, logged),
    };
    if (matches)
        expected << matchedLine(logged) << labelledLines;
    else
        expected << QStringLiteral("Searching RENDER devices...") << QStringLiteral("Found 0 sessions")
                 << QStringLiteral("Could not find audio session");
    QCOMPARE(texts(outcome.log), expected);
    QCOMPARE(outcome.result, QVariant(matches));
    // The fake records the target as flow/session index. For example, "1/1" is capture session 1,
    // matching the flow numbers the endpoint warnings print.
    QCOMPARE(outcome.mixer->calls.contains(QStringLiteral("setDisplayName 1/1 ") + label), matches);
    QCOMPARE(outcome.mixer->calls.contains(QStringLiteral("setIconPath 1/1 ") + iconPath), matches);
}

// Order of endpoints and sessions, and each failing step of the search with its log line.
void TestAudioSessionManager::search_data()
{
    QTest::addColumn<FakeAudioMixer>("mixer");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<QStringList>("endpointsAsked");

    const QString searchCapture = QStringLiteral("Searching CAPTURE devices...");
    const QString searchRender = QStringLiteral("Searching RENDER devices...");
    const QString notFoundLine = QStringLiteral("Could not find audio session");
    // Capture is asked for as "defaultEndpoint 1" and render as "defaultEndpoint 0".
    const QStringList both{QStringLiteral("defaultEndpoint 1"), QStringLiteral("defaultEndpoint 0")};
    const QStringList captureOnly{QStringLiteral("defaultEndpoint 1")};

    {
        FakeAudioMixer m;
        m.capture.sessions = {stranger("Speech A2DP")};
        m.render.sessions = {session(ownPid(), "ours")};
        QTest::newRow("capture wins, render not searched")
            << m << true
            << (QStringList{pidLine(), searchCapture, "Found 1 sessions", sessionLine(0, otherPid(), "Speech A2DP"),
                            matchedLine("Speech A2DP")} + labelledLines)
            << QStringList() << captureOnly;
    }
    {
        FakeAudioMixer m;
        m.capture.sessions = {stranger("Calyra"), session(ownPid(), "ours")};
        // The stranger named "Calyra" at index 0 is taken before this process's own session at
        // index 1, so position decides, not rule strength.
        QTest::newRow("first match wins over a stronger rule later")
            << m << true
            << (QStringList{pidLine(), searchCapture, "Found 2 sessions", sessionLine(0, otherPid(), "Calyra"),
                            matchedLine("Calyra")} + labelledLines)
            << QStringList() << captureOnly;
    }
    {
        FakeAudioMixer m;
        m.capture.sessions = {stranger("Voice recorder")};
        m.render.sessions = {stranger("Browser"), stranger("Pixel 7 A2DP")};
        QTest::newRow("render searched when capture has no match")
            << m << true
            << (QStringList{pidLine(), searchCapture, "Found 1 sessions", sessionLine(0, otherPid(), "Voice recorder"),
                            searchRender, "Found 2 sessions", sessionLine(0, otherPid(), "Browser"),
                            sessionLine(1, otherPid(), "Pixel 7 A2DP"), matchedLine("Pixel 7 A2DP")} + labelledLines)
            << QStringList() << both;
    }
    {
        FakeAudioMixer m;
        m.deviceEnumeratorResult = classNotRegistered;
        m.capture.sessions = {stranger("A2DP")};
        const QString warning = "Failed to create device enumerator: -2147221164";
        // A failure to create the enumerator stops even before the pid line, and neither endpoint
        // is asked for.
        QTest::newRow("no device enumerator ends the search")
            << m << false << QStringList{warning} << QStringList{warning} << QStringList();
    }
    {
        FakeAudioMixer m;
        m.capture.endpointResult = notFound;
        m.render.sessions = {stranger("A2DP")};
        const QString warning = "Failed to get default audio endpoint for flow 1 : -2147023728";
        QTest::newRow("no capture endpoint, render searched")
            << m << true
            << (QStringList{pidLine(), searchCapture, warning, searchRender, "Found 1 sessions",
                            sessionLine(0, otherPid(), "A2DP"), matchedLine("A2DP")} + labelledLines)
            << QStringList{warning} << both;
    }
    {
        FakeAudioMixer m;
        m.capture.endpointResult = notFound;
        m.render.endpointResult = notFound;
        // Both endpoint warnings come first, then "Could not find audio session", which is also a
        // warning.
        QTest::newRow("no endpoint at all")
            << m << false
            << QStringList{pidLine(), searchCapture, "Failed to get default audio endpoint for flow 1 : -2147023728",
                           searchRender, "Failed to get default audio endpoint for flow 0 : -2147023728", notFoundLine}
            << QStringList{"Failed to get default audio endpoint for flow 1 : -2147023728",
                           "Failed to get default audio endpoint for flow 0 : -2147023728", notFoundLine}
            << both;
    }
    {
        FakeAudioMixer m;
        m.capture.activateResult = deviceInvalidated;
        m.capture.sessions = {stranger("Microphone")};
        m.render.sessions = {stranger("A2DP")};
        const QString warning = "Failed to activate session manager: -2004287484";
        QTest::newRow("activation fails, next flow")
            << m << true
            << (QStringList{pidLine(), searchCapture, warning, searchRender, "Found 1 sessions",
                            sessionLine(0, otherPid(), "A2DP"), matchedLine("A2DP")} + labelledLines)
            << QStringList{warning} << both;
    }
    {
        FakeAudioMixer m;
        m.capture.enumeratorResult = outOfMemory;
        m.capture.sessions = {stranger("Microphone")};
        m.render.enumeratorResult = unspecified;
        const QString captureWarning = "Failed to get session enumerator: -2147024882";
        const QString renderWarning = "Failed to get session enumerator: -2147467259";
        QTest::newRow("no session enumerator, next flow")
            << m << false
            << QStringList{pidLine(), searchCapture, captureWarning, searchRender, renderWarning, notFoundLine}
            << QStringList{captureWarning, renderWarning, notFoundLine} << both;
    }
    {
        FakeAudioMixer m;
        m.capture.countResult = unspecified;
        m.capture.sessions = {stranger("Microphone")};
        // A failed count is logged as 0 sessions without a warning, and that flow ends empty.
        QTest::newRow("count fails, no sessions")
            << m << false
            << QStringList{pidLine(), searchCapture, "Found 0 sessions", searchRender, "Found 0 sessions", notFoundLine}
            << QStringList{notFoundLine} << both;
    }
    {
        FakeAudioMixer m;
        m.capture.sessions = {stranger("A2DP"), stranger("Calyra"), stranger("Microphone")};
        m.capture.sessions[0].sessionResult = unspecified;
        m.capture.sessions[1].queryResult = qint32(0x80004002); // no such interface
        // Sessions 0 and 1 cannot be had and are not logged. Session 2 keeps its own index in its
        // log line.
        QTest::newRow("sessions that cannot be had are skipped silently")
            << m << true
            << (QStringList{pidLine(), searchCapture, "Found 3 sessions", sessionLine(2, otherPid(), "Microphone"),
                            matchedLine("Microphone")} + labelledLines)
            << QStringList() << captureOnly;
    }
    {
        FakeAudioMixer m;
        m.capture.sessions = {session(ownPid(), "Mine")};
        m.capture.sessions[0].pidResult = unspecified;
        // The pid reads as 0, which is not this process, and "Mine" holds no keyword, so nothing
        // matches.
        QTest::newRow("process id unknown reads as 0")
            << m << false
            << QStringList{pidLine(), searchCapture, "Found 1 sessions", sessionLine(0, 0, "Mine"),
                           searchRender, "Found 0 sessions", notFoundLine}
            << QStringList{notFoundLine} << both;
    }
}

void TestAudioSessionManager::search()
{
    QFETCH(FakeAudioMixer, mixer);
    QFETCH(bool, result);
    QFETCH(QStringList, log);
    QFETCH(QStringList, warnings);
    QFETCH(QStringList, endpointsAsked);

    const Outcome outcome = labelOnce(mixer);
    QCOMPARE(texts(outcome.log), log);
    QCOMPARE(::warnings(outcome.log), warnings);
    QCOMPARE(outcome.result, QVariant(result));
    // The defaultEndpoint calls alone, in order, show which flows were searched.
    QCOMPARE(outcome.mixer->calls.filter(QStringLiteral("defaultEndpoint")), endpointsAsked);
}

void TestAudioSessionManager::labelFailures_data()
{
    QTest::addColumn<AudioResult>("nameResult");
    QTest::addColumn<AudioResult>("iconResult");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<bool>("iconTried");

    QTest::newRow("both set") << AudioResult(0) << AudioResult(0) << true
                              << "Successfully set audio session properties!" << true;
    // The failure line prints the code as signed hex: 0x80070005 is -0x7ff8fffb. A code of 1
    // prints as "1".
    QTest::newRow("name refused") << accessDenied << AudioResult(0) << false
                                  << "Failed to set display name: \"-7ff8fffb\"" << false;
    QTest::newRow("name refused by the audio server") << AudioResult(1) << AudioResult(0) << false
                                                      << "Failed to set display name: \"1\"" << false;
    QTest::newRow("icon refused") << AudioResult(0) << unspecified << false
                                  << "Failed to set icon path: \"-7fffbffb\"" << true;
}

void TestAudioSessionManager::labelFailures()
{
    QFETCH(AudioResult, nameResult);
    QFETCH(AudioResult, iconResult);
    QFETCH(bool, result);
    QFETCH(QString, lastLine);
    QFETCH(bool, iconTried);

    FakeAudioMixer mixer;
    mixer.render.sessions = {stranger("A2DP")};
    mixer.render.sessions[0].setNameResult = nameResult;
    mixer.render.sessions[0].setIconResult = iconResult;
    const Outcome outcome = labelOnce(mixer);

    QCOMPARE(outcome.result, QVariant(result));
    const QStringList log = texts(outcome.log);
    // From the match line onward. Both "Setting" lines are logged before either call, even when
    // the name is refused and setIconPath is never called.
    QCOMPARE(log.mid(log.indexOf(matchedLine("A2DP"))),
             QStringList{matchedLine("A2DP")} << labelledLines.mid(0, 2) << lastLine);
    // The last line is debug output on success and a warning on failure.
    QCOMPARE(outcome.log.last().type, result ? QtDebugMsg : QtWarningMsg);
    QCOMPARE(outcome.mixer->calls.filter(QStringLiteral("setIconPath")).size(), iconTried ? 1 : 0);
}

void TestAudioSessionManager::heldSessionFollowsTheStateTable()
{
    auto mixer = std::make_shared<FakeAudioMixer>();
    mixer->render.sessions = {stranger("A2DP")};
    mixer->render.sessions[0].setNameResult = accessDenied;
    // What the fake reports as still held after a match: the endpoint's session list and the
    // matched session's control.
    const QStringList holding{QStringLiteral("AudioEndpointSessions"), QStringLiteral("AudioSessionControl")};
    {
        AudioSessionManager manager(std::make_unique<FakeAudioSessionBackend>(mixer));
        LogCapture capture;
        QCOMPARE(mixer->held(), QStringList());

        // Kept whatever the labelling's result.
        QCOMPARE(labelAndWait(manager), notLabelled);
        QCOMPARE(mixer->held(), holding);

        // cleanup() releases and logs. A second cleanup() with nothing held logs nothing.
        manager.cleanup();
        QCOMPARE(mixer->held(), QStringList());
        QVERIFY(!capture.texts().isEmpty());
        const int linesBefore = capture.lines().size();
        manager.cleanup();
        QCOMPARE(capture.lines().size(), linesBefore);

        mixer->render.sessions[0].setNameResult = AudioResultCode::Ok;
        QCOMPARE(labelAndWait(manager), labelled);
        QCOMPARE(mixer->held(), holding);

        // A search that finds nothing leaves nothing held.
        mixer->render.sessions[0].name = QStringLiteral("Music");
        QCOMPARE(labelAndWait(manager), notLabelled);
        QCOMPARE(mixer->held(), QStringList());

        mixer->render.sessions[0].name = QStringLiteral("A2DP");
        QCOMPARE(labelAndWait(manager), labelled);
    }
    // Destroying the manager releases what the last labelling held.
    QCOMPARE(mixer->held(), QStringList());
}

void TestAudioSessionManager::everyCallSearchesAfresh()
{
    auto mixer = std::make_shared<FakeAudioMixer>();
    mixer->capture.sessions = {stranger("Microphone")};
    mixer->render.sessions = {stranger("A2DP")};
    AudioSessionManager manager(std::make_unique<FakeAudioSessionBackend>(mixer));
    LogCapture capture;

    QCOMPARE(labelAndWait(manager), labelled);
    const QStringList first = capture.texts();
    // The microphone session went away: the next call must not label the old match.
    mixer->capture.sessions.clear();
    QCOMPARE(labelAndWait(manager), labelled);
    const QStringList second = capture.texts().mid(first.size());

    QCOMPARE(first, QStringList({pidLine(), "Searching CAPTURE devices...", "Found 1 sessions",
                                 sessionLine(0, otherPid(), "Microphone"), matchedLine("Microphone")})
                        + labelledLines);
    QCOMPARE(second, QStringList({pidLine(), "Searching CAPTURE devices...", "Found 0 sessions",
                                  "Searching RENDER devices...", "Found 1 sessions",
                                  sessionLine(0, otherPid(), "A2DP"), matchedLine("A2DP")})
                         + labelledLines);
    // The first match was let go before the second search began.
    QCOMPARE(mixer->calls.filter(QStringLiteral("createDeviceEnumerator")),
             QStringList({"createDeviceEnumerator []", "createDeviceEnumerator []"}));
    // "1/0" is capture session 0 and "0/0" is render session 0.
    QCOMPARE(mixer->calls.filter(QStringLiteral("setDisplayName")),
             QStringList({"setDisplayName 1/0 " + label, "setDisplayName 0/0 " + label}));
}

void TestAudioSessionManager::apartment_data()
{
    QTest::addColumn<AudioResult>("apartmentResult");
    QTest::addColumn<QStringList>("warnings");
    QTest::addColumn<int>("uninitializeCalls");

    // A successful apartment setup is undone once, when the manager is destroyed. ChangedMode and
    // a failure are not undone, and only the failure warns.
    QTest::newRow("ready") << AudioResult(0) << QStringList() << 1;
    QTest::newRow("another kind already") << AudioResultCode::ChangedMode << QStringList() << 0;
    QTest::newRow("failed") << outOfMemory << QStringList{"Failed to initialize COM: -2147024882"} << 0;
}

void TestAudioSessionManager::apartment()
{
    QFETCH(AudioResult, apartmentResult);
    QFETCH(QStringList, warnings);
    QFETCH(int, uninitializeCalls);

    auto mixer = std::make_shared<FakeAudioMixer>();
    mixer->apartmentResult = apartmentResult;
    mixer->render.sessions = {stranger("A2DP")};
    {
        LogCapture capture;
        AudioSessionManager manager(std::make_unique<FakeAudioSessionBackend>(mixer));
        // The capture starts before the manager here, to catch the constructor's warning.
        QCOMPARE(capture.texts(QtWarningMsg), warnings);
        // Usable either way.
        QCOMPARE(labelAndWait(manager), labelled);
        // The apartment is not undone during labelling, only when the manager goes.
        QCOMPARE(mixer->uninitializeCalls, 0);
    }
    QCOMPARE(mixer->uninitializeCalls, uninitializeCalls);
}

// A mixer that does not answer holds the worker, not the caller; the calls made meanwhile
// become one search, for the latest label, once the first has ended.
void TestAudioSessionManager::searchesNeverOverlap()
{
    auto mixer = std::make_shared<FakeAudioMixer>();
    mixer->stall = std::make_shared<FakeAudioStall>();
    mixer->render.sessions = {stranger("A2DP")};
    AudioSessionManager manager(std::make_unique<FakeAudioSessionBackend>(mixer));
    QSignalSpy finished(&manager, &AudioSessionManager::sessionPropertiesFinished);
    LogCapture capture;

    manager.setSessionProperties(QStringLiteral("Calyra (first)"), iconPath);
    // QTRY_COMPARE processes events until the worker sits inside the stalled search.
    QTRY_COMPARE(mixer->stall->searchesHeld(), 1);
    manager.setSessionProperties(QStringLiteral("Calyra (second)"), iconPath);
    manager.setSessionProperties(QStringLiteral("Calyra (third)"), iconPath);
    // Gives queued work a chance to run; the stall must still hold exactly one search.
    QCoreApplication::processEvents();
    QCOMPARE(mixer->stall->searchesHeld(), 1);
    QCOMPARE(finished.size(), 0);

    mixer->stall->release();
    // The second call is replaced by the third, so only two searches run, for "first" and for
    // "third".
    QTRY_COMPARE(finished.size(), 2);
    QCOMPARE(finished.at(0).at(0), labelled);
    QCOMPARE(finished.at(1).at(0), labelled);
    QCOMPARE(mixer->stall->searchesHeld(), 2);
    QCOMPARE(mixer->calls.filter(QStringLiteral("setDisplayName")),
             QStringList({"setDisplayName 0/0 Calyra (first)", "setDisplayName 0/0 Calyra (third)"}));
    // Each search logs whole, one after the other.
    const QStringList search{pidLine(), "Searching CAPTURE devices...", "Found 0 sessions",
                             "Searching RENDER devices...", "Found 1 sessions", sessionLine(0, otherPid(), "A2DP"),
                             matchedLine("A2DP")};
    const QStringList first{"Setting display name to: \"Calyra (first)\"", labelledLines.at(1), labelledLines.at(2)};
    const QStringList third{"Setting display name to: \"Calyra (third)\"", labelledLines.at(1), labelledLines.at(2)};
    QCOMPARE(capture.texts(), search + first + search + third);
}

// Exit must not hang on a stuck mixer: the manager goes at once, and the search it leaves
// behind is interrupted and ends without it.
void TestAudioSessionManager::destructionDoesNotWaitForAStuckSearch()
{
    auto mixer = std::make_shared<FakeAudioMixer>();
    mixer->stall = std::make_shared<FakeAudioStall>();
    mixer->render.sessions = {stranger("A2DP")};
    LogCapture capture;
    {
        AudioSessionManager manager(std::make_unique<FakeAudioSessionBackend>(mixer));
        manager.setSessionProperties(label, iconPath);
        QTRY_COMPARE(mixer->stall->searchesHeld(), 1);
        // Queued while the first search is stuck; it never gets a search of its own.
        manager.setSessionProperties(QStringLiteral("Calyra (waiting)"), iconPath);
    }
    // The manager's destruction interrupted the stall instead of waiting for it.
    QVERIFY(mixer->stall->wasInterrupted());
    // The search runs on the global thread pool; this waits until the interrupted search has
    // finished.
    QVERIFY(QThreadPool::globalInstance()->waitForDone(10000));
    // The interrupted search logs only an enumerator failure, without even the pid line. The
    // queued label logs nothing.
    QCOMPARE(capture.texts(), QStringList{"Failed to create device enumerator: -2147467260"});
    QCOMPARE(mixer->stall->searchesHeld(), 1);
    // Runs the events still posted to this thread, then checks that nothing stays held.
    QCoreApplication::sendPostedEvents();
    QCOMPARE(mixer->held(), QStringList());
}

// Runs under a QCoreApplication, with no GUI.
QTEST_GUILESS_MAIN(TestAudioSessionManager)
#include "tst_audiosessionmanager.moc"
