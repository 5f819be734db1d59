// Start-up benchmark: starts the real application, the window's own form alone (built from
// app/calyra.ui with Qt's widget classes, see startup_formonly.cpp) and a bare QMainWindow
// with the same flags, in turn, and prints the median time to the first painted frame and,
// on an X server, to the mapped window, the peak resident memory of each, and the
// application's ratios against both floors from the same runs. It also prints a timeline of
// the application's own steps between main() and the first frame (CALYRA_STARTUP_TIMELINE).
// With --rest it also starts the three side by side and compares what they hold that long
// after their first frame (peak and resident memory, its kinds, threads); with --breakdown
// it counts the instructions each spends to its first frame under callgrind and where the
// application's go; with --idle it watches the idle application for timer events and thread
// wake-ups.
//
//   calyra_startup_benchmark [--runs N] [--rest SECONDS [--rest-rounds N]] [--breakdown]
//                            [--idle SECONDS [--idle-after SECONDS]] [--application PATH]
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
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#ifdef CALYRA_HAVE_XCB
#include <poll.h>
#include <xcb/xcb.h>
#endif

namespace {

struct Sample
{
    double milliseconds = 0;
    qint64 peakKilobytes = 0;
    // From the start request to the application object (loading, linking, static set-up).
    double toApplicationMs = 0;
    // From the start request to the X server's MapNotify of the window; none headless.
    std::optional<double> mappedMs;
    // The application's own steps: name, ms after the start request, thread CPU ms, waits so far.
    struct Step
    {
        QString name;
        double atMs = 0, cpuMs = 0;
        qint64 waits = 0;
    };
    QList<Step> timeline;
};

// Sees every top-level window the X server maps (MapNotify on the root window), from a thread
// of its own, so a window's mapping is timed by the server's report, not by the program's
// event loop. Without an X server (or a build without xcb) it sees nothing.
class MapWatcher
{
public:
    MapWatcher()
    {
#ifdef CALYRA_HAVE_XCB
        if (qEnvironmentVariable("QT_QPA_PLATFORM") != QLatin1String("xcb") || qEnvironmentVariableIsEmpty("DISPLAY"))
            return;
        connection = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection)) {
            xcb_disconnect(connection);
            connection = nullptr;
            return;
        }
        const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
        xcb_flush(connection);
        watcher = std::thread([this] { watch(); });
#endif
    }
    ~MapWatcher()
    {
#ifdef CALYRA_HAVE_XCB
        stopping = true;
        if (watcher.joinable())
            watcher.join();
        if (connection)
            xcb_disconnect(connection);
#endif
    }

    bool watching() const
    {
#ifdef CALYRA_HAVE_XCB
        return connection != nullptr;
#else
        return false;
#endif
    }

    // The first mapping of a managed (not override-redirect) window at or after sinceNs.
    std::optional<qint64> mappedAfter(qint64 sinceNs, int timeoutMs)
    {
        std::unique_lock lock(mutex);
        std::optional<qint64> found;
        const auto look = [&] {
            for (const qint64 ns : mapped) {
                if (ns >= sinceNs)
                    return (found = ns).has_value();
            }
            return false;
        };
        changed.wait_for(lock, std::chrono::milliseconds(watching() ? timeoutMs : 0), look);
        return found;
    }

private:
#ifdef CALYRA_HAVE_XCB
    void watch()
    {
        pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
        while (!stopping && !xcb_connection_has_error(connection)) {
            if (poll(&descriptor, 1, 100) <= 0)
                continue;
            while (xcb_generic_event_t *event = xcb_poll_for_event(connection)) {
                const qint64 now = QDeadlineTimer::current().deadlineNSecs();
                if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY
                    && !reinterpret_cast<xcb_map_notify_event_t *>(event)->override_redirect) {
                    std::lock_guard lock(mutex);
                    mapped.push_back(now);
                    changed.notify_all();
                }
                free(event);
            }
        }
    }

    xcb_connection_t *connection = nullptr;
    std::thread watcher;
    std::atomic<bool> stopping{false};
#endif
    std::mutex mutex;
    std::condition_variable changed;
    std::vector<qint64> mapped;
};

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// A runtime folder of the benchmark's own: the application runs once per session, and in the
// developer's own session it would hand each start over to a Calyra already running there.
// What the real folder is used for at start is named as a full path instead.
void useOwnRuntimeFolder(QProcessEnvironment &env)
{
    static QTemporaryDir own;
    const QString real = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString wayland = env.value(QStringLiteral("WAYLAND_DISPLAY"));
    if (!wayland.isEmpty() && !wayland.startsWith(u'/'))
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), real + u'/' + wayland);
    if (!env.contains(QStringLiteral("DBUS_SESSION_BUS_ADDRESS")) && QFile::exists(real + QStringLiteral("/bus")))
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("unix:path=") + real + QStringLiteral("/bus"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), own.path());
}

QProcessEnvironment probeEnvironment(int idleMs, int idleAfterMs = 0, int restMs = 0)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    useOwnRuntimeFolder(env);
    // The application's own steps, on standard error; the floors ignore it.
    env.insert(QStringLiteral("CALYRA_STARTUP_TIMELINE"), QStringLiteral("1"));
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
std::optional<Sample> measure(const QString &program, MapWatcher *maps = nullptr, QStringList *idleReport = nullptr,
                              int idleMs = 0, int idleAfterMs = 0)
{
    QProcess process;
    process.setProcessEnvironment(probeEnvironment(idleMs, idleAfterMs));
    process.setProcessChannelMode(QProcess::SeparateChannels);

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
                                double(fields.value(2).toLongLong() - startNs) / 1e6, std::nullopt, {}};
                break;
            }
        }
    }
    if (sample && maps) {
        // The server maps the window before the program paints into it.
        if (const std::optional<qint64> mapped = maps->mappedAfter(startNs, 2000))
            sample->mappedMs = double(*mapped - startNs) / 1e6;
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
    if (sample) {
        // "timeline <step> <ns> <thread CPU ns> <waits>", among the program's log lines.
        for (const QByteArray &line : process.readAllStandardError().split('\n')) {
            const QList<QByteArray> fields = line.trimmed().split(' ');
            if (fields.size() == 5 && fields.value(0) == "timeline") {
                sample->timeline.append({QString::fromUtf8(fields.value(1)),
                                         double(fields.value(2).toLongLong() - startNs) / 1e6,
                                         double(fields.value(3).toLongLong()) / 1e6, fields.value(4).toLongLong()});
            }
        }
    }
    return sample;
}

// What a program holds at rest, from the probe's "rest", "heap", "threads" and "maps" lines.
struct Rest
{
    qint64 residentKilobytes = 0, anonymousKilobytes = 0, fileKilobytes = 0, sharedKilobytes = 0;
    // The highest resident memory since the start, the start's one-off work included.
    qint64 peakKilobytes = 0;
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
            rest->peakKilobytes = fields.value(6).toLongLong();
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

// Starts the programs at once (they rest side by side, so all see the same machine) and
// waits for their reports from restMs after each one's first frame.
QList<std::optional<Rest>> measureRest(const QStringList &programs, int restMs)
{
    std::vector<std::unique_ptr<QProcess>> processes;
    for (const QString &program : programs) {
        processes.push_back(std::make_unique<QProcess>());
        processes.back()->setProcessEnvironment(probeEnvironment(0, 0, restMs));
        processes.back()->setStandardErrorFile(QProcess::nullDevice());
        processes.back()->start(program, {});
    }
    QList<std::optional<Rest>> results;
    for (const auto &process : processes) {
        if (!process->waitForFinished(restMs + 30000)) {
            process->kill();
            process->waitForFinished();
        }
        results << parseRest(process->readAllStandardOutput());
    }
    return results;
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

void printBreakdown(const QString &application, const QString &formOnly, const QString &bare, const QString &folder)
{
    const auto app = countInstructions(application, folder);
    const auto formCounts = countInstructions(formOnly, folder);
    const auto base = countInstructions(bare, folder);
    if (!app || !formCounts || !base) {
        out() << "breakdown: callgrind did not run (is valgrind installed?)\n";
        return;
    }
    const Costs &a = app->second;
    const Costs &f = formCounts->second;
    const Costs &b = base->second;
    // Under callgrind the start takes long enough for the window's 2 s steps to run before the
    // first frame; they never do in a real start, so they are taken out of the figures.
    const QStringList deferred = {QStringLiteral("UpdateChecker::checkForUpdates("), QStringLiteral("Calyra::updateTrayContext("),
                                  QStringLiteral("Calyra::updateAutoConnectMenu("), QStringLiteral("Calyra::connectAtLaunch(")};
    qint64 deferredCost = 0;
    for (const QString &step : deferred)
        deferredCost += cost(a, {step});
    const qint64 appTotal = app->first - deferredCost;
    const qint64 formTotal = formCounts->first;
    const qint64 bareTotal = base->first;
    const auto millions = [](qint64 count) { return QString::number(double(count) / 1e6, 'f', 1); };
    out() << QStringLiteral("instructions to the first frame (callgrind): calyra %1 M, form alone %2 M, bare window %3 M; "
                            "ratio to the form %4, to the bare window %5\n")
                 .arg(millions(appTotal), millions(formTotal), millions(bareTotal))
                 .arg(double(appTotal) / double(formTotal), 0, 'f', 2).arg(double(appTotal) / double(bareTotal), 0, 'f', 2);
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
        {"  start-up help", {QStringLiteral("StartupHelp::StartupHelp(")}, {}},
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
    out() << QStringLiteral("  %1 %2 %3 %4\n").arg(QStringLiteral("where the instructions go (M, inclusive)"), -44)
                 .arg(QStringLiteral("calyra"), 8).arg(QStringLiteral("form"), 8).arg(QStringLiteral("bare"), 8);
    for (const Row &row : rows) {
        // The form alone runs the bare window's steps and the form's own (setupUi and what it makes).
        const bool formStep = !row.application.isEmpty()
            && (row.application.first().startsWith(QLatin1String("Ui_Calyra"))
                || row.application.first().startsWith(QLatin1String("QMenuBar")));
        qint64 appCost = cost(a, row.application);
        qint64 formCost = cost(f, formStep ? row.application : row.bare);
        qint64 bareCost = cost(b, row.bare);
        if (row.application.isEmpty()) {
            const QStringList threads = {QStringLiteral("start_thread")};
            appCost = app->first - cost(a, {main}) - cost(a, threads);
            formCost = formTotal - cost(f, {main}) - cost(f, threads);
            bareCost = bareTotal - cost(b, {main}) - cost(b, threads);
        }
        if (row.application.contains(QStringLiteral("QApplication::exec(")))
            appCost -= deferredCost;
        out() << QStringLiteral("  %1 %2 %3 %4\n").arg(QString::fromLatin1(row.label), -44)
                     .arg(millions(appCost), 8).arg(millions(formCost), 8).arg(millions(bareCost), 8);
    }
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    const qsizetype n = values.size();
    return n == 0 ? 0 : (n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2);
}

// "1.23 (runs 1.20-1.31)": the median of per-run ratios and their spread.
QString spread(QList<double> ratios)
{
    if (ratios.isEmpty())
        return QStringLiteral("-");
    const auto [low, high] = std::minmax_element(ratios.cbegin(), ratios.cend());
    return QStringLiteral("%1 (runs %2-%3)").arg(median(ratios), 0, 'f', 2).arg(*low, 0, 'f', 2).arg(*high, 0, 'f', 2);
}

QString loadAverage()
{
    QFile file(QStringLiteral("/proc/loadavg"));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("unknown");
    return QString::fromLatin1(file.readAll().split(' ').mid(0, 3).join(' '));
}

// The application's own steps in the order it marks them: when each ended after the start
// request, and what each took since the mark before (wall, the GUI thread's CPU, its waits).
void printTimeline(const QList<Sample> &samples)
{
    if (samples.isEmpty() || samples.first().timeline.isEmpty()) {
        out() << "timeline: the application marked no steps\n";
        return;
    }
    out() << QStringLiteral("timeline of calyra's own steps (medians of %1 runs; ms; a step runs from the mark before it):\n")
                 .arg(samples.size());
    out() << QStringLiteral("  %1 %2 %3 %4 %5\n").arg(QStringLiteral("step"), -32).arg(QStringLiteral("ends at"), 8)
                 .arg(QStringLiteral("wall"), 7).arg(QStringLiteral("cpu"), 7).arg(QStringLiteral("waits"), 6);
    const QList<Sample::Step> &order = samples.first().timeline;
    for (qsizetype index = 0; index < order.size(); ++index) {
        QList<double> at, wall, cpu, waits;
        for (const Sample &sample : samples) {
            if (index >= sample.timeline.size() || sample.timeline.at(index).name != order.at(index).name)
                continue;
            const Sample::Step &step = sample.timeline.at(index);
            at << step.atMs;
            if (index == 0) {
                wall << step.atMs;
                continue;
            }
            const Sample::Step &before = sample.timeline.at(index - 1);
            wall << step.atMs - before.atMs;
            cpu << step.cpuMs - before.cpuMs;
            waits << double(step.waits - before.waits);
        }
        const QString name = index == 0 ? order.at(index).name + QStringLiteral(" (loading, linking)") : order.at(index).name;
        out() << QStringLiteral("  %1 %2 %3 %4 %5\n").arg(name, -32).arg(median(at), 8, 'f', 1).arg(median(wall), 7, 'f', 1)
                     .arg(cpu.isEmpty() ? QStringLiteral("") : QString::number(median(cpu), 'f', 1), 7)
                     .arg(waits.isEmpty() ? QStringLiteral("") : QString::number(median(waits), 'f', 0), 6);
    }
    QList<double> frame, afterLast;
    for (const Sample &sample : samples) {
        frame << sample.milliseconds;
        if (!sample.timeline.isEmpty())
            afterLast << sample.milliseconds - sample.timeline.last().atMs;
    }
    out() << QStringLiteral("  %1 %2 %3\n").arg(QStringLiteral("first frame (event loop, painting)"), -32)
                 .arg(median(frame), 8, 'f', 1).arg(median(afterLast), 7, 'f', 1);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Time to first frame and to the mapped window, and memory, of Calyra against its form alone and a bare window."));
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
                                        QStringLiteral("Also compare the programs this many seconds after their first frame."),
                                        QStringLiteral("SECONDS"), QStringLiteral("0"));
    const QCommandLineOption restRoundsOption(QStringLiteral("rest-rounds"), QStringLiteral("Rounds of the comparison at rest."),
                                              QStringLiteral("N"), QStringLiteral("3"));
    const QCommandLineOption breakdownOption(QStringLiteral("breakdown"),
                                             QStringLiteral("Also count the instructions to the first frame under callgrind."));
    const QCommandLineOption applicationOption(QStringLiteral("application"),
                                               QStringLiteral("Measure this build of the application instead (an earlier one, say)."),
                                               QStringLiteral("PATH"), QStringLiteral(CALYRA_APPLICATION));
    parser.addOption(runsOption);
    parser.addOption(applicationOption);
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
    const QString built = parser.value(applicationOption);
    if (!folder.isValid() || !QFile::copy(built, application)) {
        out() << "cannot copy the application to a temporary folder\n";
        return 1;
    }
    QFile::setPermissions(application, QFile::permissions(built));
    const QString formOnly = QStringLiteral(CALYRA_FORM_WINDOW);
    const QString bare = QStringLiteral(CALYRA_BARE_WINDOW);
    const QStringList programs = {application, formOnly, bare};
    const QStringList names = {QStringLiteral("calyra"), QStringLiteral("form alone"), QStringLiteral("bare window")};

    MapWatcher maps;
    out() << "platform: " << probeEnvironment(0).value(QStringLiteral("QT_QPA_PLATFORM")) << ", runs: " << runs
          << ", load average: " << loadAverage() << (maps.watching() ? "" : " (no X server: no mapped window)") << "\n";
    // One unmeasured start of each warms the file cache.
    for (const QString &program : programs)
        measure(program, &maps);

    // Per program: every run's figures; the ratios are taken run by run, from neighbouring starts.
    QList<double> times[3], mapped[3], memory[3], load[3];
    QList<double> timeRatios[2], mappedRatios[2], memoryRatios[2];
    QList<Sample> timelines;
    for (int run = 1; run <= runs; ++run) {
        std::optional<Sample> samples[3];
        for (int i = 0; i < 3; ++i)
            samples[i] = measure(programs[i], &maps);
        if (!samples[0] || !samples[1] || !samples[2]) {
            for (int i = 0; i < 3; ++i) {
                if (!samples[i])
                    out() << "run " << run << ": no first frame from " << names[i] << "\n";
            }
            // Without a Bluetooth stack the application stops at its discovery error box.
            if (!samples[0] && run == 1)
                out() << "(is BlueZ reachable? tools/with-bluez-mock.sh --scene standard -- <this command>)\n";
            continue;
        }
        QStringList parts;
        for (int i = 0; i < 3; ++i) {
            const Sample &sample = *samples[i];
            times[i] << sample.milliseconds;
            memory[i] << double(sample.peakKilobytes);
            load[i] << sample.toApplicationMs;
            if (sample.mappedMs)
                mapped[i] << *sample.mappedMs;
            parts << QStringLiteral("%1 %2 ms%3 %4 kB").arg(names[i]).arg(sample.milliseconds, 0, 'f', 1)
                         .arg(sample.mappedMs ? QStringLiteral(" (mapped %1 ms)").arg(*sample.mappedMs, 0, 'f', 1) : QString())
                         .arg(sample.peakKilobytes);
        }
        for (int floor = 0; floor < 2; ++floor) {
            timeRatios[floor] << samples[0]->milliseconds / samples[floor + 1]->milliseconds;
            memoryRatios[floor] << double(samples[0]->peakKilobytes) / double(samples[floor + 1]->peakKilobytes);
            if (samples[0]->mappedMs && samples[floor + 1]->mappedMs)
                mappedRatios[floor] << *samples[0]->mappedMs / *samples[floor + 1]->mappedMs;
        }
        timelines << *samples[0];
        out() << QStringLiteral("run %1: %2\n").arg(run).arg(parts.join(QStringLiteral(", ")));
        out().flush();
    }
    if (times[0].isEmpty()) {
        out() << "no run completed\n";
        return 1;
    }

    // "calyra A, form alone B, bare window C; against the form R (runs lo-hi), against the bare window ..."
    const auto compare = [&](const QString &what, const QList<double> *values, const QList<double> *ratios,
                             const QString &unit, int decimals, const QString &aim) {
        if (values[0].isEmpty() || values[1].isEmpty())
            return;
        QStringList figures;
        for (int i = 0; i < 3; ++i)
            figures << QStringLiteral("%1 %2 %3").arg(names[i]).arg(median(values[i]), 0, 'f', decimals).arg(unit);
        out() << QStringLiteral("%1: %2; calyra against the form %3, against the bare window %4%5\n")
                     .arg(what, figures.join(QStringLiteral(", ")), spread(ratios[0]), spread(ratios[1]), aim);
    };
    compare(QStringLiteral("time to the first frame (median)"), times, timeRatios, QStringLiteral("ms"), 1, QString());
    compare(QStringLiteral("time to the mapped window (median)"), mapped, mappedRatios, QStringLiteral("ms"), 1,
            QStringLiteral(" (aim: at most 1.25 against the form)"));
    compare(QStringLiteral("peak resident memory at the first frame (median)"), memory, memoryRatios, QStringLiteral("kB"), 0,
            QString());
    out() << QStringLiteral("  before the application object (loading, linking, static set-up): calyra %1 ms, form alone %2 ms, "
                            "bare window %3 ms\n")
                 .arg(median(load[0]), 0, 'f', 1).arg(median(load[1]), 0, 'f', 1).arg(median(load[2]), 0, 'f', 1);
    printTimeline(timelines);

    if (restSeconds > 0) {
        QList<double> resident[3], peak[3], residentRatios[2], peakRatios[2];
        QList<std::optional<Rest>> last;
        for (int round = 1; round <= restRounds; ++round) {
            const QList<std::optional<Rest>> rests = measureRest(programs, restSeconds * 1000);
            if (!rests[0] || !rests[1] || !rests[2]) {
                out() << "rest round " << round << ": a report is missing\n";
                continue;
            }
            QStringList parts;
            for (int i = 0; i < 3; ++i) {
                resident[i] << double(rests[i]->residentKilobytes);
                peak[i] << double(rests[i]->peakKilobytes);
                parts << QStringLiteral("%1 %2 kB (peak %3 kB) %4 threads").arg(names[i]).arg(rests[i]->residentKilobytes)
                             .arg(rests[i]->peakKilobytes).arg(rests[i]->threads);
            }
            for (int floor = 0; floor < 2; ++floor) {
                residentRatios[floor] << double(rests[0]->residentKilobytes) / double(rests[floor + 1]->residentKilobytes);
                peakRatios[floor] << double(rests[0]->peakKilobytes) / double(rests[floor + 1]->peakKilobytes);
            }
            out() << QStringLiteral("rest round %1: %2\n").arg(round).arg(parts.join(QStringLiteral(", ")));
            out().flush();
            last = rests;
        }
        if (!last.isEmpty()) {
            compare(QStringLiteral("peak resident memory %1 s after the first frame (median)").arg(restSeconds), peak,
                    peakRatios, QStringLiteral("kB"), 0, QStringLiteral(" (aim: at most 1.1 against the form)"));
            compare(QStringLiteral("resident memory %1 s after the first frame (median)").arg(restSeconds), resident,
                    residentRatios, QStringLiteral("kB"), 0, QStringLiteral(" (aim: at most 1.1 against the form)"));
            for (int i = 0; i < 3; ++i) {
                const Rest &rest = *last[i];
                out() << QStringLiteral("  %1: anonymous %2 kB (malloc: %3 kB taken from the system, %4 kB in use, %5 kB free, "
                                        "%6 kB in own mappings), files %7 kB, shared %8 kB; threads: %9\n")
                             .arg(names[i]).arg(rest.anonymousKilobytes).arg(rest.heapArenaKilobytes)
                             .arg(rest.heapInUseKilobytes).arg(rest.heapFreeKilobytes).arg(rest.heapMappedKilobytes)
                             .arg(rest.fileKilobytes).arg(rest.sharedKilobytes).arg(rest.threadNames);
            }
            // Where the difference lies: resident kB per mapping, calyra's minus each floor's.
            for (int floor = 1; floor < 3; ++floor) {
                QList<std::pair<qint64, QString>> differences;
                for (auto it = last[0]->mappings.cbegin(); it != last[0]->mappings.cend(); ++it)
                    differences.append({it.value() - last[floor]->mappings.value(it.key()), it.key()});
                std::sort(differences.begin(), differences.end(),
                          [](const auto &x, const auto &y) { return x.first > y.first; });
                QStringList largest;
                for (const auto &[kilobytes, mapping] : differences.mid(0, 16))
                    largest << QStringLiteral("%1 +%2").arg(mapping).arg(kilobytes);
                out() << QStringLiteral("  calyra's largest extra resident mappings beside the %1 (kB): %2\n")
                             .arg(names[floor], largest.join(QStringLiteral(", ")));
            }
        }
    }

    if (parser.isSet(breakdownOption))
        printBreakdown(application, formOnly, bare, folder.path());

    if (idleSeconds > 0) {
        QStringList report;
        measure(application, nullptr, &report, idleSeconds * 1000, idleAfterSeconds * 1000);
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
    out() << "load average at the end: " << loadAverage() << "\n";
    return 0;
}
