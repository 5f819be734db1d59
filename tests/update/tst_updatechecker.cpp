/*
 * Tests a checker that fetches a version manifest over HTTP from a canned local server and reports
 * the result as updateAvailable, noUpdateAvailable or checkFailed. Every test runs under two
 * global rows: one downloads inside the test process, the other through a child program passed as
 * the checker's last constructor argument. A typical test sets a response on the server, builds a
 * checker, hooks recordOutcomes to it, calls checkForUpdates and waits for outcomes. It then
 * compares the signal, its arguments and the log as it stood at the signal. The server is made
 * once in initTestCase, and init clears its recorded requests before each test so that request
 * counts are per test.
 */
#include "app/identity.h"
#include "app/platformservices.h"
#include "doubles/cannedhttpserver.h"
#include "support/logcapture.h"
#include "update/updatechecker.h"

#include <QNetworkAccessManager>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

// Registers the response type so that boundedDownload_data can put whole responses into a table
// column.
Q_DECLARE_METATYPE(CannedHttpServer::Response)

namespace {
// The checker in every test except fetchesTheUrlItWasGiven is pointed at this path on the canned
// server, through manifestUrl.
const QByteArray manifestPath = "/Calyra/latest-version.json";

// Log lines as "D: text" or "W: text", so a table can state level and text at once.
QStringList rendered(const LogCapture &capture)
{
    QStringList result;
    // Every message type other than a warning, info and critical included, renders as "D: ", so a
    // table can only tell warnings apart from the rest.
    for (const LogCapture::Line &line : capture.lines())
        result << (line.type == QtWarningMsg ? QStringLiteral("W: ") : QStringLiteral("D: ")) + line.text;
    return result;
}

// Escapes regular-expression characters so that a table cell matches its text literally once
// anchoredPattern wraps it; unescaped, the dots in "1.10" would match any character.
QString exact(const QString &text)
{
    return QRegularExpression::escape(text);
}

// What a checker reported, with the log as it stood when the signal came.
struct Outcome
{
    // Kept as text so table rows can name the expected signal as a string.
    QString signal;
    // The signal's arguments in order; empty for noUpdateAvailable.
    QStringList arguments;
    // Taken inside the slot, so log lines written after the signal do not change what is compared.
    QStringList logAtSignal;
};

// The checker is the context of each connection, so the lambdas are dropped when it is destroyed.
// They capture capture and outcomes by reference, so both must outlive the checker; each test
// declares them before it. With one thread the connections are direct, so the log snapshot is
// taken at the moment of emission.
void recordOutcomes(UpdateChecker &checker, const LogCapture &capture, QList<Outcome> &outcomes)
{
    QObject::connect(&checker, &UpdateChecker::updateAvailable, &checker,
                     [&](const QString &version, const QString &url) {
                         outcomes.append({QStringLiteral("updateAvailable"), {version, url}, rendered(capture)});
                     });
    QObject::connect(&checker, &UpdateChecker::noUpdateAvailable, &checker, [&] {
        outcomes.append({QStringLiteral("noUpdateAvailable"), {}, rendered(capture)});
    });
    QObject::connect(&checker, &UpdateChecker::checkFailed, &checker, [&](const QString &error) {
        outcomes.append({QStringLiteral("checkFailed"), {error}, rendered(capture)});
    });
}
} // namespace

class TestUpdateChecker final : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void initTestCase_data();
    void initTestCase();
    void init();

    void versionTable_data();
    void versionTable();
    void requestAsksTheServerEveryTime();
    void fetchesTheUrlItWasGiven();
    void manifestUrlFromTheEnvironment_data();
    void manifestUrlFromTheEnvironment();
    void twoChecksInFlightGiveTwoOutcomes();
    void networkStackIsHeldOnlyWhileChecking();
    void finishedFromSomethingElseIsIgnored();
    void boundedDownload_data();
    void boundedDownload();
    void childThatGivesNoAnswer_data();
    void childThatGivesNoAnswer();
    void destroyedWhileTheCopyRuns();

private:
    // The program the checker downloads through, from the run's global row.
    static QString fetchProgram();

    // Parented to the test object and kept for the whole run, so its address and manifestUrl stay
    // valid in every test.
    CannedHttpServer *server = nullptr;
    // Full URL of manifestPath on that server, built once in initTestCase.
    QString manifestUrl;
};

// Every test runs twice: downloading in the process, and through the application's own
// short-lived copy, which must give the same outcomes, log lines and limits.
void TestUpdateChecker::initTestCase_data()
{
    // An empty string means download in the process; the other row uses the CALYRA_EXECUTABLE path
    // supplied at build time.
    QTest::addColumn<QString>("fetchProgram");
    QTest::newRow("in process") << QString();
    QTest::newRow("child process") << QStringLiteral(CALYRA_EXECUTABLE);
}

QString TestUpdateChecker::fetchProgram()
{
    // Reads the current global row, so any test function can ask which way the checker downloads.
    QFETCH_GLOBAL(QString, fetchProgram);
    return fetchProgram;
}

void TestUpdateChecker::initTestCase()
{
    // Made once, not per test, so the URL computed on the next line holds for every test function.
    server = new CannedHttpServer(this);
    manifestUrl = server->url(QString::fromLatin1(manifestPath));
}

void TestUpdateChecker::init()
{
    // Only the request log is cleared, so checks such as requests().size() == 2 count just this
    // test's requests.
    server->clearRequests();
}

void TestUpdateChecker::versionTable_data()
{
    QTest::addColumn<QString>("currentVersion");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<QByteArray>("contentType");
    QTest::addColumn<QString>("signal");
    // Patterns the signal's arguments must match whole.
    QTest::addColumn<QStringList>("arguments");
    // The last log lines before the signal; %1 stands for the signal's first argument.
    QTest::addColumn<QStringList>("logTail");

    const QByteArray json = "application/json";
    const QString notes = QStringLiteral("https://example.org/notes/1.3.md");
    const QStringList noUpdate{QStringLiteral("D: No update available")};
    const QStringList invalidJson{QStringLiteral("W: Invalid JSON response from update server")};
    const QStringList noVersion{QStringLiteral("W: No version found in response")};

    QTest::newRow("1.2 vs 1.2: equal")
        << "1.2" << 200 << QByteArray(R"({"version": "1.2", "releaseNotesUrl": "https://example.org/n.md"})") << json
        << "noUpdateAvailable" << QStringList{} << QStringList{"D: Remote version: \"1.2\""} + noUpdate;
    QTest::newRow("1.1 vs 1.2: older")
        << "1.2" << 200 << QByteArray(R"({"version": "1.1"})") << json
        << "noUpdateAvailable" << QStringList{} << QStringList{"D: Remote version: \"1.1\""} + noUpdate;
    // Compared as text "1.10" sorts before "1.9", but compared as integers 10 is greater than 9,
    // so this row expects an update.
    QTest::newRow("1.10 vs 1.9: integers, not text")
        << "1.9" << 200 << QByteArray(R"({"version": "1.10", "releaseNotesUrl": "https://example.org/notes/1.3.md"})")
        << json << "updateAvailable" << QStringList{exact("1.10"), exact(notes)}
        << QStringList{"D: Remote version: \"1.10\"", "D: Update available: \"1.10\""};
    // 1.2.0 has one component more than 1.2 and counts as greater even though that component is
    // zero.
    QTest::newRow("1.2.0 vs 1.2: longer is greater")
        << "1.2" << 200 << QByteArray(R"({"version": "1.2.0", "releaseNotesUrl": "https://example.org/notes/1.3.md"})")
        << json << "updateAvailable" << QStringList{exact("1.2.0"), exact(notes)}
        << QStringList{"D: Remote version: \"1.2.0\"", "D: Update available: \"1.2.0\""};
    // A version is dotted numbers and nothing else: it goes on screen, so text around the
    // numbers (suffixes, markup, line breaks, direction overrides) makes the manifest invalid.
    const QStringList invalidVersion{exact("Invalid version data")};
    // Every invalid row starts from current version 1.2, expects checkFailed with "Invalid version
    // data", and expects the warning "No version found in response" as the last log line.
    const auto invalid = [&](const char *name, const QByteArray &version) {
        QTest::newRow(name) << "1.2" << 200 << QByteArray(R"({"version": ")" + version + R"("})") << json
                            << "checkFailed" << invalidVersion << noVersion;
    };
    invalid("1.3-beta: a suffix", "1.3-beta");
    invalid("v1.3: a prefix", "v1.3");
    invalid("direction override", "1.3 \u202Eevil");
    // The C++ "\\n" puts a JSON escape into the body, which the JSON parser turns into a real line
    // break inside the string.
    invalid("line break", "1.3\\n1.4");
    invalid("markup", "<b>1.3</b>");
    invalid("trailing dot", "1.3.");
    // Digits outside ASCII must fail even though they are digits.
    invalid("other digits", "\u0661.\u0663");
    // 2147483648 is one past the largest 32-bit signed integer, so this component cannot be read
    // as an int.
    invalid("a number past the integers", "1.2147483648");
    invalid("13 characters", "1.3.0.0.0.000");
    // Together with the 13-character row above, this fixes the length limit at exactly 12
    // characters.
    QTest::newRow("12 characters: the longest version")
        << "1.2" << 200 << QByteArray(R"({"version": "1.3.0.0.0.00"})") << json
        << "updateAvailable" << QStringList{exact("1.3.0.0.0.00"), QString()}
        << QStringList{"D: Remote version: \"1.3.0.0.0.00\"",
                       "D: Update available: \"1.3.0.0.0.00\""};
    // Only a JSON string counts as a version; a number is rejected like a missing version.
    QTest::newRow("version as a JSON number")
        << "1.2" << 200 << QByteArray(R"({"version": 1.3, "releaseNotesUrl": "https://example.org/notes/1.3.md"})")
        << json << "checkFailed" << QStringList{exact("Invalid version data")} << noVersion;
    QTest::newRow("version empty")
        << "1.2" << 200 << QByteArray(R"({"version": ""})") << json
        << "checkFailed" << QStringList{exact("Invalid version data")} << noVersion;
    // A top-level array is not an object, so it is reported as invalid JSON rather than as a
    // missing version.
    QTest::newRow("top-level array")
        << "1.2" << 200 << QByteArray(R"([{"version": "1.3"}])") << json
        << "checkFailed" << QStringList{exact("Invalid response from server")} << invalidJson;
    QTest::newRow("empty body")
        << "1.2" << 200 << QByteArray() << json
        << "checkFailed" << QStringList{exact("Invalid response from server")} << invalidJson;
    // A 200 status with an HTML content type still reaches parsing and fails there as invalid
    // JSON.
    QTest::newRow("HTML page with 200")
        << "1.2" << 200 << QByteArray("<!DOCTYPE html><html><body><h1>Welcome</h1></body></html>")
        << QByteArray("text/html") << "checkFailed" << QStringList{exact("Invalid response from server")}
        << invalidJson;
    // The 404 body carries a version, but it must not be used. The error text comes from the
    // network layer and is matched loosely, and the warning quotes it through %1.
    QTest::newRow("404: the network layer's error")
        << "1.2" << 404 << QByteArray(R"({"version": "9.9"})") << json
        << "checkFailed" << QStringList{".*Not Found.*"} << QStringList{"W: Update check failed: \"%1\""};
    // A missing or non-string notes URL leaves the second argument empty instead of failing the
    // check.
    QTest::newRow("releaseNotesUrl missing")
        << "1.2" << 200 << QByteArray(R"({"version": "1.3"})") << json
        << "updateAvailable" << QStringList{exact("1.3"), QString()}
        << QStringList{"D: Remote version: \"1.3\"", "D: Update available: \"1.3\""};
    QTest::newRow("releaseNotesUrl not a string")
        << "1.2" << 200 << QByteArray(R"({"version": "1.3", "releaseNotesUrl": 7, "other": true})") << json
        << "updateAvailable" << QStringList{exact("1.3"), QString()}
        << QStringList{"D: Remote version: \"1.3\"", "D: Update available: \"1.3\""};
}

void TestUpdateChecker::versionTable()
{
    QFETCH(QString, currentVersion);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    QFETCH(QByteArray, contentType);
    QFETCH(QString, signal);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, logTail);

    server->setResponse(manifestPath, {status, body, contentType, {}});
    LogCapture capture;
    QList<Outcome> outcomes;
    // The limits and the fetch program come from DownloadLimits::manifest() and the current global
    // row.
    UpdateChecker checker(manifestUrl, nullptr, DownloadLimits::manifest(), fetchProgram());
    recordOutcomes(checker, capture, outcomes);

    checker.checkForUpdates(currentVersion);
    // Spins the event loop until exactly one outcome arrives, or fails at the default timeout.
    QTRY_COMPARE(outcomes.size(), 1);

    const Outcome &outcome = outcomes.first();
    QCOMPARE(outcome.signal, signal);
    QCOMPARE(outcome.arguments.size(), arguments.size());
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        // anchoredPattern forces a whole match, so an argument with extra text around the expected
        // one fails.
        const QRegularExpression pattern(QRegularExpression::anchoredPattern(arguments.at(i)));
        QVERIFY2(pattern.match(outcome.arguments.at(i)).hasMatch(), qPrintable(outcome.arguments.at(i)));
    }

    // logTail is a local copy made by QFETCH, so it can be edited in place; value(0) gives an
    // empty string when the signal had no arguments.
    for (QString &line : logTail)
        if (line.contains(QLatin1String("%1")))
            line = line.arg(outcome.arguments.value(0));
    // Guards the next line, whose mid start index would otherwise go negative.
    QVERIFY(outcome.logAtSignal.size() >= logTail.size());
    // Only the last lines are compared; whatever the checker logs earlier may vary.
    QCOMPARE(outcome.logAtSignal.mid(outcome.logAtSignal.size() - logTail.size()), logTail);
    // The capture starts before the checker is built, so this also requires that nothing is logged
    // before the check begins.
    QCOMPARE(outcome.logAtSignal.first(),
             QStringLiteral("D: Checking for updates. Current version: \"%1\"").arg(currentVersion));
}

void TestUpdateChecker::requestAsksTheServerEveryTime()
{
    // A set response answers every request to the path, so both checks below get it.
    server->setResponse(manifestPath, {200, R"({"version": "1.2"})", "application/json", {}});
    UpdateChecker checker(manifestUrl, nullptr, DownloadLimits::manifest(), fetchProgram());
    QSignalSpy noUpdate(&checker, &UpdateChecker::noUpdateAvailable);

    checker.checkForUpdates(QStringLiteral("1.2"));
    // wait returns true once the signal comes, or false after its default timeout.
    QVERIFY(noUpdate.wait());
    checker.checkForUpdates(QStringLiteral("1.2"));
    QVERIFY(noUpdate.wait());

    const QList<CannedHttpServer::Request> requests = server->requests();
    QCOMPARE(requests.size(), 2);
    for (const CannedHttpServer::Request &request : requests) {
        QCOMPARE(request.method, QByteArray("GET"));
        QCOMPARE(request.path, manifestPath);
        // Each request must carry a User-Agent of "Calyra/1.2".
        QCOMPARE(request.header("User-Agent"), QByteArray("Calyra/1.2"));
        // AlwaysNetwork: the request tells every cache on the way to ask the server.
        QCOMPARE(request.header("Cache-Control"), QByteArray("no-cache"));
        QCOMPARE(request.header("Pragma"), QByteArray("no-cache"));
    }
}

void TestUpdateChecker::fetchesTheUrlItWasGiven()
{
    // A path other than manifestPath shows that the checker fetches the URL it was constructed
    // with.
    const QByteArray stagingPath = "/staging/Calyra/latest-version.json";
    server->setResponse(stagingPath, {200, R"({"version": "1.2"})", "application/json", {}});

    UpdateChecker checker(server->url(QString::fromLatin1(stagingPath)), nullptr, DownloadLimits::manifest(), fetchProgram());

    QSignalSpy noUpdate(&checker, &UpdateChecker::noUpdateAvailable);
    checker.checkForUpdates(QStringLiteral("1.2"));
    QVERIFY(noUpdate.wait());
    QCOMPARE(server->requests().size(), 1);
    QCOMPARE(server->requests().first().path, stagingPath);
}

void TestUpdateChecker::manifestUrlFromTheEnvironment_data()
{
    QTest::addColumn<QByteArray>("environment"); // null: unset
    QTest::addColumn<QString>("given");
    QTest::addColumn<QString>("used");

    // The build's default URL, expected whenever the variable is unset or empty and no URL is
    // handed in.
    const QString built = QString::fromLatin1(Identity::updateManifestUrl);
    const QString staging = QStringLiteral("http://127.0.0.1:8000/Calyra/latest-version.json");
    const QString given = QStringLiteral("http://127.0.0.1:9000/Calyra/latest-version.json");
    QTest::newRow("unset: the build's") << QByteArray() << QString() << built;
    QTest::newRow("empty: the build's") << QByteArray("") << QString() << built;
    QTest::newRow("set: the environment's") << staging.toUtf8() << QString() << staging;
    // A URL handed in wins over the environment.
    QTest::newRow("handed in: that one") << staging.toUtf8() << given << given;
}

void TestUpdateChecker::manifestUrlFromTheEnvironment()
{
    QFETCH(QByteArray, environment);
    QFETCH(QString, given);
    QFETCH(QString, used);

    // Both the value and whether it is set are saved, because an empty variable and an unset one
    // are different cases here.
    const QByteArray original = qgetenv("CALYRA_UPDATE_MANIFEST_URL");
    const bool wasSet = qEnvironmentVariableIsSet("CALYRA_UPDATE_MANIFEST_URL");
    if (environment.isNull())
        qunsetenv("CALYRA_UPDATE_MANIFEST_URL");
    else
        qputenv("CALYRA_UPDATE_MANIFEST_URL", environment);
    PlatformServices services;
    services.updateManifestUrl = given;
    const QString completed = PlatformServices::completed(services).updateManifestUrl;
    // Restored before the comparison, because a failing QCOMPARE returns from the function and
    // would leave the variable changed for later tests.
    if (wasSet)
        qputenv("CALYRA_UPDATE_MANIFEST_URL", original);
    else
        qunsetenv("CALYRA_UPDATE_MANIFEST_URL");
    QCOMPARE(completed, used);
}

void TestUpdateChecker::twoChecksInFlightGiveTwoOutcomes()
{
    // Queued responses are used in order of arrival: the first request gets version 1.3, the
    // second a 404.
    server->queueResponse(manifestPath, {200, R"({"version": "1.3"})", "application/json", {}});
    server->queueResponse(manifestPath, {404, "gone", "text/plain", {}});
    // While holding, the server keeps requests unanswered, so both checks are in flight at once.
    server->setHolding(true);
    LogCapture capture;
    QList<Outcome> outcomes;
    UpdateChecker checker(manifestUrl, nullptr, DownloadLimits::manifest(), fetchProgram());
    recordOutcomes(checker, capture, outcomes);

    checker.checkForUpdates(QStringLiteral("1.2"));
    checker.checkForUpdates(QStringLiteral("1.2"));
    // Both requests reach the server before either is answered.
    QTRY_COMPARE(server->heldCount(), 2);
    server->setHolding(false);

    QTRY_COMPARE(outcomes.size(), 2);
    QStringList names;
    for (const Outcome &outcome : std::as_const(outcomes))
        names << outcome.signal;
    // Sorted because the order in which the two answers arrive is not fixed.
    names.sort();
    QCOMPARE(names, (QStringList{"checkFailed", "updateAvailable"}));
    // Each result is logged once, so neither check reports the other's outcome as its own.
    QCOMPARE(capture.texts(QtDebugMsg).filter(QStringLiteral("Update available:")).size(), 1);
    QCOMPARE(capture.texts(QtWarningMsg).filter(QStringLiteral("Update check failed:")).size(), 1);
}

void TestUpdateChecker::networkStackIsHeldOnlyWhileChecking()
{
    server->queueResponse(manifestPath, {200, R"({"version": "1.2"})", "application/json", {}});
    server->queueResponse(manifestPath, {200, R"({"version": "1.2"})", "application/json", {}});
    server->setHolding(true);
    UpdateChecker checker(manifestUrl, nullptr, DownloadLimits::manifest(), fetchProgram());
    // Counts only QNetworkAccessManager children of the checker, so the in-process path must
    // create its manager as the checker's child for the count to read 1.
    const auto managers = [&checker] { return checker.findChildren<QNetworkAccessManager *>().size(); };
    QCOMPARE(managers(), 0);
    // Downloading through a copy, this process holds no network stack even during a check.
    const qsizetype whileChecking = fetchProgram().isEmpty() ? 1 : 0;

    QSignalSpy noUpdate(&checker, &UpdateChecker::noUpdateAvailable);
    checker.checkForUpdates(QStringLiteral("1.2"));
    checker.checkForUpdates(QStringLiteral("1.2"));
    QCOMPARE(managers(), whileChecking);
    QTRY_COMPARE(server->heldCount(), 2);
    // The first answer must not take the second check's connection with it.
    server->releaseOldestHeld();
    QTRY_COMPARE(noUpdate.size(), 1);
    // After the first answer the manager stays, because the second check still needs it.
    QCOMPARE(managers(), whileChecking);
    server->setHolding(false);
    QTRY_COMPARE(noUpdate.size(), 2);
    // QTRY because the manager may not be gone in the same event that delivers the last answer.
    QTRY_COMPARE(managers(), 0);

    // The next check makes a new one.
    checker.checkForUpdates(QStringLiteral("1.2"));
    QVERIFY(noUpdate.wait());
    // Two requests from the held checks plus this one; no answer is served from a cache.
    QCOMPARE(server->requests().size(), 3);
}

void TestUpdateChecker::finishedFromSomethingElseIsIgnored()
{
    LogCapture capture;
    QList<Outcome> outcomes;
    UpdateChecker checker(manifestUrl, nullptr, DownloadLimits::manifest(), fetchProgram());
    recordOutcomes(checker, capture, outcomes);

    // Calls the slot by name with no reply behind it; invokeMethod returns false if the slot is
    // not invokable, which also fails the test.
    QVERIFY(QMetaObject::invokeMethod(&checker, "onVersionCheckFinished"));
    QCOMPARE(outcomes.size(), 0);
    QVERIFY(capture.lines().isEmpty());
}

void TestUpdateChecker::boundedDownload_data()
{
    using Delivery = CannedHttpServer::Response::Delivery;
    QTest::addColumn<CannedHttpServer::Response>("response");
    QTest::addColumn<bool>("answered"); // false: the server holds the request
    QTest::addColumn<QString>("signal");
    QTest::addColumn<QString>("error");

    const QByteArray manifest = R"({"version": "1.3"})";
    // 65536 bytes is 64 KiB, the size limit of DownloadLimits::manifest().
    const QString tooLarge = QStringLiteral("Download larger than 65536 bytes");
    const QString timedOut = QStringLiteral("Download took longer than 1000 ms");
    // Builds a 200 JSON response; contentLength is the announced length and is independent of the
    // body actually sent, as the 1 GB row shows.
    const auto response = [](const QByteArray &body, Delivery delivery = Delivery::Complete, qint64 length = -1,
                             const QByteArray &headers = {}) {
        CannedHttpServer::Response r{200, body, "application/json", {}};
        r.delivery = delivery;
        r.contentLength = length;
        r.extraHeaders = headers;
        return r;
    };

    // Padded with spaces to exactly 65536 bytes, which is still valid JSON, so a body of exactly
    // the limit is accepted.
    QTest::newRow("64 KiB manifest") << response(manifest + QByteArray(64 * 1024 - manifest.size(), ' ')) << true
                                     << "updateAvailable" << QString();
    // 65537 bytes, one over, must fail on size.
    QTest::newRow("one byte more") << response(manifest + QByteArray(64 * 1024 - manifest.size() + 1, ' ')) << true
                                   << "checkFailed" << tooLarge;
    // The body stalls after an announced 2^30 bytes, and the row expects the size error, so the
    // check must refuse on the announced length rather than wait for a timeout.
    QTest::newRow("1 GB announced") << response(manifest, Delivery::Stalled, qint64(1) << 30) << true
                                    << "checkFailed" << tooLarge;
    // The body never ends, so only counting the bytes received can stop it.
    QTest::newRow("endless body") << response(QByteArray(16 * 1024, ' '), Delivery::Endless) << true
                                  << "checkFailed" << tooLarge;
    // 10 MB of spaces in a few kilobytes: the size that counts is the one after decompression.
    QTest::newRow("compression bomb") << response(qCompress(QByteArray(10 * 1024 * 1024, ' ')).mid(4), Delivery::Complete,
                                                  -1, "Content-Encoding: deflate\r\n")
                                      << true << "checkFailed" << tooLarge;
    // Sends 5 of the 18 announced bytes of the manifest and then stalls, so only the timeout can
    // end it.
    QTest::newRow("stalls after part of the body") << response(manifest.left(5), Delivery::Stalled, manifest.size())
                                                   << true << "checkFailed" << timedOut;
    // answered is false, so the server holds the request and sends nothing at all.
    QTest::newRow("never answers") << response(manifest) << false << "checkFailed" << timedOut;
}

void TestUpdateChecker::boundedDownload()
{
    QFETCH(CannedHttpServer::Response, response);
    QFETCH(bool, answered);
    QFETCH(QString, signal);
    QFETCH(QString, error);

    server->setResponse(manifestPath, response);
    server->setHolding(!answered);
    // Releases held requests even when a failed check returns early, so later tests are not left
    // waiting.
    const auto release = qScopeGuard([this] { server->setHolding(false); });
    LogCapture capture;
    QList<Outcome> outcomes;
    // Only the rows about time get a short timeout: a refused size must end the download on
    // its own, which its error text shows, however slowly a loaded machine inflates the body.
    const QString timedOut = QStringLiteral("Download took longer than 1000 ms");
    DownloadLimits limits = DownloadLimits::manifest();
    // The expected error text decides which rows get the one-second timeout.
    if (error == timedOut)
        limits.timeout = std::chrono::milliseconds(1000);
    UpdateChecker checker(manifestUrl, nullptr, limits, fetchProgram());
    recordOutcomes(checker, capture, outcomes);

    checker.checkForUpdates(QStringLiteral("1.2"));
    // Ten seconds, above the default wait, leaves room for the timeout and for inflating the large
    // bodies.
    QTRY_COMPARE_WITH_TIMEOUT(outcomes.size(), 1, 10000);
    QCOMPARE(outcomes.first().signal, signal);
    if (signal == QLatin1String("checkFailed")) {
        QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(error)).match(outcomes.first().arguments.first()).hasMatch(),
                 qPrintable(outcomes.first().arguments.first()));
        // The final log line is the warning quoting exactly the reported error.
        QCOMPARE(outcomes.first().logAtSignal.last(), "W: Update check failed: \"" + outcomes.first().arguments.first() + '"');
    }
}

void TestUpdateChecker::childThatGivesNoAnswer_data()
{
    QTest::addColumn<QByteArray>("script"); // empty: no program at all
    QTest::addColumn<QString>("error");

    // No file is written, so starting the program fails; the text of that failure is only required
    // to be non-empty.
    QTest::newRow("missing program") << QByteArray() << QStringLiteral(".+");
    QTest::newRow("ends without output") << QByteArray("exit 0")
                                         << exact(QStringLiteral("The download ended without an answer (exit code 0)"));
    QTest::newRow("fails") << QByteArray("echo partial; exit 3")
                           << exact(QStringLiteral("The download ended without an answer (exit code 3)"));
    // The shell sends a segmentation fault signal to its own process, so the program dies from a
    // signal instead of exiting.
    QTest::newRow("crashes") << QByteArray("kill -SEGV $$") << QStringLiteral(".+");
    // The pipe is held to the size limit as the download is: endless output is cut off.
    QTest::newRow("endless output") << QByteArray("exec yes") << exact(QStringLiteral("Download larger than 65536 bytes"));
}

void TestUpdateChecker::childThatGivesNoAnswer()
{
    // Only the child-process row starts a program, so the in-process row skips this test.
    if (fetchProgram().isEmpty())
        QSKIP("downloading in the process starts no program");
    QFETCH(QByteArray, script);
    QFETCH(QString, error);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    // The file lives in the temporary folder, which is removed when folder goes out of scope.
    const QString program = folder.filePath(QStringLiteral("fetch"));
    if (!script.isEmpty()) {
        QFile file(program);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("#!/bin/sh\n" + script + '\n');
        file.close();
        // Adds the owner's execute bit so the script can be started; the shebang line runs it with
        // /bin/sh.
        QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));
    }
    LogCapture capture;
    QList<Outcome> outcomes;
    // This program replaces the one from the global row for this test.
    UpdateChecker checker(manifestUrl, nullptr, DownloadLimits::manifest(), program);
    recordOutcomes(checker, capture, outcomes);

    checker.checkForUpdates(QStringLiteral("1.2"));
    QTRY_COMPARE(outcomes.size(), 1);
    QCOMPARE(outcomes.first().signal, QStringLiteral("checkFailed"));
    const QString reported = outcomes.first().arguments.first();
    QVERIFY2(QRegularExpression(QRegularExpression::anchoredPattern(error)).match(reported).hasMatch(), qPrintable(reported));
    QCOMPARE(outcomes.first().logAtSignal.last(), "W: Update check failed: \"" + reported + '"');
    // The copy that was cut off is ended and let go: no second outcome, nothing left of it.
    QTRY_COMPARE(checker.findChildren<QProcess *>().size(), 0);
    // Checked after the process is gone, so a late second outcome from its ending would be caught.
    QCOMPARE(outcomes.size(), 1);
}

void TestUpdateChecker::destroyedWhileTheCopyRuns()
{
    if (fetchProgram().isEmpty())
        QSKIP("downloading in the process starts no program");
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString program = folder.filePath(QStringLiteral("fetch"));
    QFile file(program);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // exec replaces the shell with sleep, so the process the checker started is the one that
    // sleeps for a minute.
    file.write("#!/bin/sh\nexec sleep 60\n");
    file.close();
    QVERIFY(file.setPermissions(file.permissions() | QFile::ExeOwner));

    LogCapture capture;
    QList<Outcome> outcomes;
    // Made on the heap so that it can be deleted while the check is running.
    auto *checker = new UpdateChecker(manifestUrl, nullptr, DownloadLimits::manifest(), program);
    recordOutcomes(*checker, capture, outcomes);
    checker->checkForUpdates(QStringLiteral("1.2"));
    // Waits until the child has actually started, so the deletion below happens mid-download.
    QTRY_VERIFY(!checker->findChildren<QProcess *>().isEmpty()
                && checker->findChildren<QProcess *>().first()->state() == QProcess::Running);

    // The window goes while the copy runs: no outcome, and the copy is ended and let go.
    delete checker;
    // Checks only the application object's direct children, since the checker and its own children
    // are gone after the delete.
    QTRY_VERIFY(qApp->findChildren<QProcess *>(Qt::FindDirectChildrenOnly).isEmpty());
    // The connections had the checker as context, so nothing can be recorded after the delete.
    QVERIFY(outcomes.isEmpty());
}

// Creates the application object that qApp refers to above and runs every test slot under each
// global row.
QTEST_MAIN(TestUpdateChecker)
#include "tst_updatechecker.moc"
