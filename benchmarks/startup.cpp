// Start-up benchmark: starts the real application to its first painted frame and a bare
// QMainWindow with the same flags, alternately, and prints the median time to first frame
// and peak resident memory of each and their ratios. With --idle it also watches the idle
// application for timer events and thread wake-ups.
//
//   calyra_startup_benchmark [--runs N] [--idle SECONDS [--idle-after SECONDS]]
//
// Runs headless (QT_QPA_PLATFORM=offscreen) unless QT_QPA_PLATFORM is set, e.g. to xcb
// under Xvfb. It never fails on a figure: figures are for reading.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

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

QProcessEnvironment probeEnvironment(int idleMs, int idleAfterMs = 0)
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
    parser.addOption(runsOption);
    parser.addOption(idleOption);
    parser.addOption(idleAfterOption);
    parser.process(app);
    const int runs = qMax(1, parser.value(runsOption).toInt());
    const int idleSeconds = qMax(0, parser.value(idleOption).toInt());
    const int idleAfterSeconds = qMax(0, parser.value(idleAfterOption).toInt());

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
