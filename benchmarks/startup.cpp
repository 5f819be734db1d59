// Start-up benchmark: starts the real application to its first painted frame and a bare
// QMainWindow with the same flags, alternately, and prints the median time to first frame
// and peak resident memory of each and their ratios. With --rest it also starts both side
// by side and compares what they hold that long after their first frame (resident memory,
// its kinds, threads); with --breakdown it counts the instructions each spends to its first
// frame under callgrind and where the application's go; with --idle it watches the idle
// application for timer events and thread wake-ups.
//
//   calyra_startup_benchmark [--runs N] [--rest SECONDS [--rest-rounds N]] [--breakdown]
//                            [--idle SECONDS [--idle-after SECONDS]]
//
// Runs headless (QT_QPA_PLATFORM=offscreen) unless QT_QPA_PLATFORM is set, e.g. to xcb
// under Xvfb. It never fails on a figure: figures are for reading.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <QRegularExpression>
#include <QStandardPaths>

#include <algorithm>
#include <optional>

namespace {

struct Sample
{
    double milliseconds = 0;
    qint64 peakKilobytes = 0;
    // From the start request to the application object (loading, linking, static set-up).
    double toApplicationMs = 0;
};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

QProcessEnvironment probeEnvironment(int idleMs, int idleAfterMs = 0, int restMs = 0)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(CALYRA_STARTUP_PROBE));
    if (!env.contains(QStringLiteral("QT_QPA_PLATFORM")))
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    if (idleMs > 0) {
        env.insert(QStringLiteral("CALYRA_PROBE_IDLE_MS"), QString::number(idleMs));
        env.insert(QStringLiteral("CALYRA_PROBE_IDLE_AFTER_MS"), QString::number(idleAfterMs));
    } else {
        env.remove(QStringLiteral("CALYRA_PROBE_IDLE_MS"));
    }
    if (restMs > 0)
        env.insert(QStringLiteral("CALYRA_PROBE_REST_MS"), QString::number(restMs));
    else
        env.remove(QStringLiteral("CALYRA_PROBE_REST_MS"));
    return env;
}

// Starts the program and waits for the probe's report; the time runs from the start request
// to the report of the first painted frame.
std::optional<Sample> measure(const QString &program, QStringList *idleReport = nullptr, int idleMs = 0,
                              int idleAfterMs = 0)
{
    QProcess process;
    process.setProcessEnvironment(probeEnvironment(idleMs, idleAfterMs));
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.setStandardErrorFile(QProcess::nullDevice());

    QElapsedTimer clock;
    clock.start();
    const qint64 startNs = QDeadlineTimer::current().deadlineNSecs();
    process.start(program, {});
    std::optional<Sample> sample;
    while (!sample && process.waitForReadyRead(15000)) {
        while (process.canReadLine()) {
            const QList<QByteArray> fields = process.readLine().trimmed().split(' ');
            if (fields.value(0) == "frame") {
                sample = Sample{double(clock.nsecsElapsed()) / 1e6, fields.value(1).toLongLong(),
                                double(fields.value(2).toLongLong() - startNs) / 1e6};
                break;
            }
        }
    }
    const int waitMs = idleAfterMs + idleMs + 15000;
    if (idleReport) {
        while (process.waitForReadyRead(waitMs)) {
            while (process.canReadLine())
                *idleReport << QString::fromUtf8(process.readLine().trimmed());
            if (idleReport->size() >= 2)
                break;
        }
    }
    if (!process.waitForFinished(waitMs)) {
        process.kill();
        process.waitForFinished();
    }
    return sample;
}

// What a program holds at rest, from the probe's "rest", "heap", "threads" and "maps" lines.
struct Rest
{
    qint64 residentKilobytes = 0, anonymousKilobytes = 0, fileKilobytes = 0, sharedKilobytes = 0;
    int threads = 0;
    qint64 heapArenaKilobytes = 0, heapInUseKilobytes = 0, heapFreeKilobytes = 0, heapMappedKilobytes = 0;
    QString threadNames;
    QMap<QString, qint64> mappings;
};

std::optional<Rest> parseRest(const QByteArray &output)
{
    std::optional<Rest> rest;
    for (const QByteArray &line : output.split('\n')) {
        const QList<QByteArray> fields = line.trimmed().split(' ');
        const QByteArray kind = fields.value(0);
        if (kind == "rest") {
            rest = Rest();
            rest->residentKilobytes = fields.value(1).toLongLong();
            rest->anonymousKilobytes = fields.value(2).toLongLong();
            rest->fileKilobytes = fields.value(3).toLongLong();
            rest->sharedKilobytes = fields.value(4).toLongLong();
            rest->threads = fields.value(5).toInt();
        } else if (rest && kind == "heap") {
            rest->heapArenaKilobytes = fields.value(1).toLongLong();
            rest->heapInUseKilobytes = fields.value(2).toLongLong();
            rest->heapFreeKilobytes = fields.value(3).toLongLong();
            rest->heapMappedKilobytes = fields.value(4).toLongLong();
        } else if (rest && kind == "threads") {
            rest->threadNames = QString::fromUtf8(fields.value(1));
        } else if (rest && kind == "maps") {
            for (const QByteArray &entry : fields.mid(1)) {
                const qsizetype colon = entry.indexOf(':');
                rest->mappings.insert(QString::fromUtf8(entry.mid(colon + 1)), entry.left(colon).toLongLong());
            }
        }
    }
    return rest;
}

// Starts both programs at once (they rest side by side, so both see the same machine) and
// waits for their reports from restMs after each one's first frame.
std::pair<std::optional<Rest>, std::optional<Rest>> measureRest(const QString &application, const QString &bare,
                                                                int restMs)
{
    QProcess processes[2];
    const QString programs[2] = {application, bare};
    for (int i = 0; i < 2; ++i) {
        processes[i].setProcessEnvironment(probeEnvironment(0, 0, restMs));
        processes[i].setStandardErrorFile(QProcess::nullDevice());
        processes[i].start(programs[i], {});
    }
    std::optional<Rest> results[2];
    for (int i = 0; i < 2; ++i) {
        if (!processes[i].waitForFinished(restMs + 30000)) {
            processes[i].kill();
            processes[i].waitForFinished();
        }
        results[i] = parseRest(processes[i].readAllStandardOutput());
    }
    return {results[0], results[1]};
}

// Inclusive instruction counts per function, from callgrind_annotate.
using Costs = QHash<QString, qint64>;

std::optional<std::pair<qint64, Costs>> countInstructions(const QString &program, const QString &folder)
{
    const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
    const QString annotate = QStandardPaths::findExecutable(QStringLiteral("callgrind_annotate"));
    if (valgrind.isEmpty() || annotate.isEmpty())
        return std::nullopt;
    const QString profile = folder + QStringLiteral("/callgrind.out");
    QFile::remove(profile);
    QProcess run;
    QProcessEnvironment environment = probeEnvironment(0);
    environment.insert(QStringLiteral("CALYRA_PROBE_EXIT_AT_FRAME"), QStringLiteral("1"));
    run.setProcessEnvironment(environment);
    run.setStandardOutputFile(QProcess::nullDevice());
    run.setStandardErrorFile(QProcess::nullDevice());
    run.start(valgrind, {QStringLiteral("--tool=callgrind"), QStringLiteral("--callgrind-out-file=") + profile, program});
    if (!run.waitForFinished(600000) || !QFile::exists(profile))
        return std::nullopt;
    QProcess report;
    report.start(annotate, {QStringLiteral("--inclusive=yes"), QStringLiteral("--threshold=100"), profile});
    if (!report.waitForFinished(300000))
        return std::nullopt;
    // "  1,234,567 (12.34%)  file:function [object]"; function names are demangled by the tool.
    static const QRegularExpression line(QStringLiteral("^\\s*([0-9,]+) \\([ 0-9.%]+\\)\\s+(.*)$"));
    qint64 total = 0;
    Costs costs;
    for (const QByteArray &raw : report.readAllStandardOutput().split('\n')) {
        const QRegularExpressionMatch match = line.match(QString::fromUtf8(raw));
        if (!match.hasMatch())
            continue;
        const qint64 count = match.captured(1).remove(QLatin1Char(',')).toLongLong();
        QString function = match.captured(2);
        if (function == QLatin1String("PROGRAM TOTALS")) {
            total = count;
            continue;
        }
        function = function.section(QLatin1Char(':'), 1);
        function.truncate(function.lastIndexOf(QLatin1String(" [")));
        // A function inlined from several files is listed once per file, each part inclusive.
        costs[function] = qMax(costs.value(function), count);
    }
    if (total == 0)
        return std::nullopt;
    return std::make_pair(total, costs);
}

// The largest cost among the functions named: a name with a parenthesis is a prefix (any
// overload, any recursion level), one without must match whole.
qint64 cost(const Costs &costs, const QStringList &names)
{
    qint64 result = 0;
    for (auto it = costs.cbegin(); it != costs.cend(); ++it) {
        // "f'2" is a recursive call of f, already inside f's own figure.
        if (it.key().contains(QLatin1Char('\'')))
            continue;
        for (const QString &name : names) {
            if (name.contains(QLatin1Char('(')) ? it.key().startsWith(name) : it.key() == name)
                result = qMax(result, it.value());
        }
    }
    return result;
}

void printBreakdown(const QString &application, const QString &bare, const QString &folder)
{
    const auto app = countInstructions(application, folder);
    const auto base = countInstructions(bare, folder);
    if (!app || !base) {
        out() << "breakdown: callgrind did not run (is valgrind installed?)\n";
        return;
    }
    const Costs &a = app->second;
    const Costs &b = base->second;
    // Under callgrind the start takes long enough for the window's 2 s steps to run before the
    // first frame; they never do in a real start, so they are taken out of the figures.
    const QStringList deferred = {QStringLiteral("UpdateChecker::checkForUpdates("), QStringLiteral("Calyra::updateTrayContext("),
                                  QStringLiteral("Calyra::updateAutoConnectMenu("), QStringLiteral("Calyra::connectAtLaunch(")};
    qint64 deferredCost = 0;
    for (const QString &step : deferred)
        deferredCost += cost(a, {step});
    const qint64 appTotal = app->first - deferredCost;
    const qint64 bareTotal = base->first;
    const auto millions = [](qint64 count) { return QString::number(double(count) / 1e6, 'f', 1); };
    out() << QStringLiteral("instructions to the first frame (callgrind): calyra %1 M, bare window %2 M, ratio %3\n")
                 .arg(millions(appTotal), millions(bareTotal)).arg(double(appTotal) / double(bareTotal), 0, 'f', 2);
    out() << QStringLiteral("  (calyra's 2 s steps, %1 M, ran before the frame under callgrind and are left out)\n")
                 .arg(millions(deferredCost));

    struct Row
    {
        const char *label;
        QStringList application;
        QStringList bare;
    };
    const QString main = QStringLiteral("main");
    const QList<Row> rows = {
        {"loading and linking (before main)", {}, {}},
        {"other threads (X events, D-Bus, ...)", {QStringLiteral("start_thread")}, {QStringLiteral("start_thread")}},
        {"application object", {QStringLiteral("QApplication::QApplication(")}, {QStringLiteral("QApplication::QApplication(")}},
        {"translator", {QStringLiteral("installTranslator(")}, {}},
        {"window construction", {QStringLiteral("Calyra::Calyra(PlatformServices")}, {QStringLiteral("QMainWindow::QMainWindow(")}},
        {"  form (setupUi)", {QStringLiteral("Ui_Calyra::setupUi(")}, {}},
        {"    of which texts (retranslateUi)", {QStringLiteral("Ui_Calyra::retranslateUi(")}, {}},
        {"    of which the menu bar", {QStringLiteral("QMenuBar::QMenuBar(")}, {}},
        {"  update checker", {QStringLiteral("UpdateChecker::UpdateChecker(")}, {}},
        {"  update notification bar", {QStringLiteral("UpdateNotificationBar::UpdateNotificationBar(")}, {}},
        {"  sink engine", {QStringLiteral("BluetoothA2DPSink::BluetoothA2DPSink(QObject")}, {}},
        {"  discovery agent", {QStringLiteral("QBluetoothDeviceDiscoveryAgent::QBluetoothDeviceDiscoveryAgent(")}, {}},
        {"  discovery start", {QStringLiteral("Calyra::startDiscovery(")}, {}},
        {"  settings", {QStringLiteral("Calyra::loadInitData(")}, {}},
        {"  tray icon", {QStringLiteral("QSystemTrayIcon::QSystemTrayIcon(")}, {}},
        {"  start-up help", {QStringLiteral("StartupHelp::StartupHelp(QWidget")}, {}},
        {"title, flags and show", {QStringLiteral("presentMainWindow(")}, {QStringLiteral("QWidget::setVisible(")}},
        {"event loop to the first frame", {QStringLiteral("QApplication::exec(")}, {QStringLiteral("QApplication::exec(")}},
        {"  of which painting", {QStringLiteral("QWidgetPrivate::drawWidget(")}, {QStringLiteral("QWidgetPrivate::drawWidget(")}},
        {"across all steps: image decoding", {QStringLiteral("QImageReader::read(QImage")}, {QStringLiteral("QImageReader::read(QImage")}},
        {"  icon theme lookups", {QStringLiteral("QIcon::fromTheme(QString const&)")}, {QStringLiteral("QIcon::fromTheme(QString const&)")}},
        {"  image-format plugins loaded", {QStringLiteral("QFactoryLoader::instance(")}, {QStringLiteral("QFactoryLoader::instance(")}},
        {"  font list (fontconfig)", {QStringLiteral("QFontDatabasePrivate::ensureFontDatabase(")}, {QStringLiteral("QFontDatabasePrivate::ensureFontDatabase(")}},
        {"  font matching", {QStringLiteral("QFontDatabasePrivate::load(")}, {QStringLiteral("QFontDatabasePrivate::load(")}},
        {"  fontconfig fallbacks (FcFontSort)", {QStringLiteral("FcFontSort")}, {QStringLiteral("FcFontSort")}},
        {"  D-Bus connections", {QStringLiteral("QDBusConnection::connectToBus(")}, {QStringLiteral("QDBusConnection::connectToBus(")}},
    };
    out() << QStringLiteral("  %1 %2 %3\n").arg(QStringLiteral("where the instructions go (M, inclusive)"), -44)
                 .arg(QStringLiteral("calyra"), 8).arg(QStringLiteral("bare"), 8);
    for (const Row &row : rows) {
        qint64 appCost = cost(a, row.application);
        qint64 bareCost = cost(b, row.bare);
        if (row.application.isEmpty()) {
            const QStringList threads = {QStringLiteral("start_thread")};
            appCost = app->first - cost(a, {main}) - cost(a, threads);
            bareCost = bareTotal - cost(b, {main}) - cost(b, threads);
        }
        if (row.application.contains(QStringLiteral("QApplication::exec(")))
            appCost -= deferredCost;
        out() << QStringLiteral("  %1 %2 %3\n").arg(QString::fromLatin1(row.label), -44)
                     .arg(millions(appCost), 8).arg(millions(bareCost), 8);
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Time to first frame and peak memory of Calyra against a bare window."));
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Measured runs of each program."),
                                        QStringLiteral("N"), QStringLiteral("9"));
    const QCommandLineOption idleOption(QStringLiteral("idle"),
                                        QStringLiteral("Also watch the idle application for this many seconds."),
                                        QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption idleAfterOption(QStringLiteral("idle-after"),
                                             QStringLiteral("Start watching this many seconds after the first frame."),
                                             QStringLiteral("SECONDS"), QStringLiteral("5"));
    const QCommandLineOption restOption(QStringLiteral("rest"),
                                        QStringLiteral("Also compare both programs this many seconds after their first frame."),
                                        QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption restRoundsOption(QStringLiteral("rest-rounds"), QStringLiteral("Rounds of the comparison at rest."),
                                              QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption breakdownOption(QStringLiteral("breakdown"),
                                             QStringLiteral("Also count the instructions to the first frame under callgrind."));
    parser.addOption(runsOption);
    parser.addOption(restOption);
    parser.addOption(restRoundsOption);
    parser.addOption(breakdownOption);
    parser.addOption(idleOption);
    parser.addOption(idleAfterOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int idleSeconds = qMax(0, parser.value(idleOption).toInt());
    const int idleAfterSeconds = qMax(0, parser.value(idleAfterOption).toInt());
    const int restSeconds = qMax(0, parser.value(restOption).toInt());
    const int restRounds = qMax(1, parser.value(restRoundsOption).toInt());

    // The application keeps its settings beside the executable: a private copy starts from
    // defaults (shown, not minimised) and leaves the build's own folder alone.
    QTemporaryDir folder;
    const QString application = folder.filePath(QStringLiteral("calyra"));
    if (!folder.isValid() || !QFile::copy(QStringLiteral(CALYRA_APPLICATION), application)) {
        out() << "cannot copy the application to a temporary folder\n";
        return 1;
    }
    QFile::setPermissions(application, QFile::permissions(QStringLiteral(CALYRA_APPLICATION)));
    const QString bare = QStringLiteral(CALYRA_BARE_WINDOW);

    out() << "platform: " << probeEnvironment(0).value(QStringLiteral("QT_QPA_PLATFORM")) << ", runs: " << runs << "\n";
    // One unmeasured start of each warms the file cache.
    measure(application);
    measure(bare);

    QList<double> appTimes, bareTimes, appMemory, bareMemory, appLoad, bareLoad;
    for (int run = 1; run <= runs; ++run) {
        const std::optional<Sample> a = measure(application);
        const std::optional<Sample> b = measure(bare);
        if (!a || !b) {
            out() << "run " << run << ": no first frame from " << (a ? "the bare window" : "calyra") << "\n";
            // Without a Bluetooth stack the application stops at its discovery error box.
            if (!a && run == 1)
                out() << "(is BlueZ reachable? tools/with-bluez-mock.sh --scene standard -- <this command>)\n";
            continue;
        }
        appTimes << a->milliseconds;
        appMemory << double(a->peakKilobytes);
        bareTimes << b->milliseconds;
        bareMemory << double(b->peakKilobytes);
        appLoad << a->toApplicationMs;
        bareLoad << b->toApplicationMs;
        out() << QStringLiteral("run %1: calyra %2 ms %3 kB, bare window %4 ms %5 kB\n")
                     .arg(run).arg(a->milliseconds, 0, 'f', 1).arg(a->peakKilobytes)
                     .arg(b->milliseconds, 0, 'f', 1).arg(b->peakKilobytes);
        out().flush();
    }
    if (appTimes.isEmpty()) {
        out() << "no run completed\n";
        return 1;
    }

    const double appTime = median(appTimes), bareTime = median(bareTimes);
    const double appPeak = median(appMemory), barePeak = median(bareMemory);
    out() << QStringLiteral("median time to first frame: calyra %1 ms, bare window %2 ms, ratio %3 (aim: at most 1.5)\n")
                 .arg(appTime, 0, 'f', 1).arg(bareTime, 0, 'f', 1).arg(appTime / bareTime, 0, 'f', 2);
    out() << QStringLiteral("  of which before the application object (loading, linking, static set-up): calyra %1 ms, bare window %2 ms\n")
                 .arg(median(appLoad), 0, 'f', 1).arg(median(bareLoad), 0, 'f', 1);
    out() << QStringLiteral("median peak resident memory: calyra %1 kB, bare window %2 kB, ratio %3 (aim: at most 1.4)\n")
                 .arg(appPeak, 0, 'f', 0).arg(barePeak, 0, 'f', 0).arg(appPeak / barePeak, 0, 'f', 2);

    if (restSeconds > 0) {
        QList<double> appResident, bareResident, ratios;
        std::optional<Rest> lastApp, lastBare;
        for (int round = 1; round <= restRounds; ++round) {
            const auto [a, b] = measureRest(application, bare, restSeconds * 1000);
            if (!a || !b) {
                out() << "rest round " << round << ": no report from " << (a ? "the bare window" : "calyra") << "\n";
                continue;
            }
            appResident << double(a->residentKilobytes);
            bareResident << double(b->residentKilobytes);
            ratios << double(a->residentKilobytes) / double(b->residentKilobytes);
            out() << QStringLiteral("rest round %1: calyra %2 kB %3 threads, bare window %4 kB %5 threads, ratio %6\n")
                         .arg(round).arg(a->residentKilobytes).arg(a->threads).arg(b->residentKilobytes).arg(b->threads)
                         .arg(ratios.last(), 0, 'f', 2);
            out().flush();
            lastApp = a;
            lastBare = b;
        }
        if (lastApp && lastBare) {
            const auto [low, high] = std::minmax_element(ratios.cbegin(), ratios.cend());
            out() << QStringLiteral("median resident memory %1 s after the first frame: calyra %2 kB, bare window %3 kB, "
                                    "ratio %4 (rounds %5-%6; aim: at most 1.4)\n")
                         .arg(restSeconds).arg(median(appResident), 0, 'f', 0).arg(median(bareResident), 0, 'f', 0)
                         .arg(median(ratios), 0, 'f', 2).arg(*low, 0, 'f', 2).arg(*high, 0, 'f', 2);
            for (const auto &[name, rest] : {std::pair{QStringLiteral("calyra"), *lastApp},
                                             std::pair{QStringLiteral("bare window"), *lastBare}}) {
                out() << QStringLiteral("  %1: anonymous %2 kB (malloc: %3 kB taken from the system, %4 kB in use, %5 kB free, "
                                        "%6 kB in own mappings), files %7 kB, shared %8 kB; threads: %9\n")
                             .arg(name).arg(rest.anonymousKilobytes).arg(rest.heapArenaKilobytes)
                             .arg(rest.heapInUseKilobytes).arg(rest.heapFreeKilobytes).arg(rest.heapMappedKilobytes)
                             .arg(rest.fileKilobytes).arg(rest.sharedKilobytes).arg(rest.threadNames);
            }
            // Where the difference lies: resident kB per mapping, calyra's minus the bare window's.
            QList<std::pair<qint64, QString>> differences;
            for (auto it = lastApp->mappings.cbegin(); it != lastApp->mappings.cend(); ++it)
                differences.append({it.value() - lastBare->mappings.value(it.key()), it.key()});
            std::sort(differences.begin(), differences.end(), [](const auto &x, const auto &y) { return x.first > y.first; });
            QStringList largest;
            for (const auto &[kilobytes, mapping] : differences.mid(0, 16))
                largest << QStringLiteral("%1 +%2").arg(mapping).arg(kilobytes);
            out() << QStringLiteral("  calyra's largest extra resident mappings (kB): %1\n").arg(largest.join(QStringLiteral(", ")));
        }
    }

    if (parser.isSet(breakdownOption))
        printBreakdown(application, bare, folder.path());

    if (idleSeconds > 0) {
        QStringList report;
        measure(application, &report, idleSeconds * 1000, idleAfterSeconds * 1000);
        const QStringList fields = report.value(0).split(QLatin1Char(' '));
        if (fields.value(0) != QLatin1String("idle")) {
            out() << "idle: no report\n";
        } else {
            out() << QStringLiteral("idle for %1 s (from %2 s after the first frame): %3 timer events in the GUI thread\n")
                         .arg(idleSeconds).arg(idleAfterSeconds).arg(fields.value(2));
            const QString receivers = report.value(1).section(QLatin1Char(' '), 1);
            if (!receivers.isEmpty())
                out() << QStringLiteral("  timer events went to: %1 (the probe's own QSingleShotTimer included)\n").arg(receivers);
            for (const QString &thread : fields.mid(3)) {
                const QStringList parts = thread.split(QLatin1Char(':'));
                out() << QStringLiteral("  thread %1: %2 wake-ups\n").arg(parts.value(0), parts.value(1));
            }
        }
    }
    return 0;
}
