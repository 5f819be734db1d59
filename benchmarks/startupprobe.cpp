// Preloaded into the program under measurement (LD_PRELOAD), so the application itself
// carries no benchmark code. It reports the first painted frame of the main window on
// stdout and ends the program; with CALYRA_PROBE_IDLE_MS set it first watches the idle
// program for that long, from CALYRA_PROBE_IDLE_AFTER_MS (default 5000) after the frame,
// and reports timer events and thread wake-ups; with CALYRA_PROBE_REST_MS set it reports
// what the program holds at rest that long after the frame; with CALYRA_PROBE_EXIT_AT_FRAME
// set it ends the program at once after the frame, without its tear-down.
//
// Output lines: "frame <peak rss kB> <application object ns> <frame ns>" (monotonic clock);
// "idle <ms> <timer events> <tid>:<wakeups> ..." followed by "timers <receiver classes>";
// "rest <rss kB> <anonymous kB> <file kB> <shared kB> <threads> <peak rss kB>" followed by
// "heap <malloc arena kB> <in use kB> <free kB> <mmapped kB>", "threads <names>" and
// "maps <kB>:<mapping> ..." (resident kB per mapped file or kind, largest first).

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QList>
#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>

namespace {

// When the application object came up: the end of loading and linking.
qint64 applicationNs = 0;

qint64 statusField(const QString &path, const QByteArray &field)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    qint64 sum = -1;
    for (const QByteArray &line : file.readAll().split('\n')) {
        if (line.startsWith(field))
            sum = qMax<qint64>(sum, 0) + line.mid(field.size()).trimmed().split(' ').value(0).toLongLong();
    }
    return sum;
}

// Context switches of every thread: each one is the thread waking up (or being preempted).
QMap<QString, qint64> threadWakeups()
{
    QMap<QString, qint64> result;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString status = tasks.filePath(tid) + QStringLiteral("/status");
        result.insert(tid, statusField(status, "voluntary_ctxt_switches:")
                               + statusField(status, "nonvoluntary_ctxt_switches:"));
    }
    return result;
}

QString threadNames()
{
    QStringList names;
    const QDir tasks(QStringLiteral("/proc/self/task"));
    for (const QString &tid : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile comm(tasks.filePath(tid) + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            names << QString::fromUtf8(comm.readAll().trimmed()).replace(QLatin1Char(' '), QLatin1Char('_'));
    }
    return names.join(QLatin1Char(','));
}

// Resident kB per mapped file (by file name) or kind ([heap], [anon], [stack]), largest first.
QString residentMappings()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    QMap<QString, qint64> resident;
    QString current;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() >= 5 && fields.value(0).contains('-') && !fields.value(0).endsWith(':')) {
            const QByteArray path = fields.size() >= 6 ? fields.value(5) : QByteArray("[anon]");
            current = QString::fromUtf8(path.mid(path.lastIndexOf('/') + 1));
            if (current.startsWith(QLatin1String("[stack")))
                current = QStringLiteral("[stack]");
        } else if (fields.value(0) == "Rss:") {
            resident[current] += fields.value(1).toLongLong();
        }
    }
    QList<std::pair<qint64, QString>> sorted;
    for (auto it = resident.cbegin(); it != resident.cend(); ++it) {
        if (it.value() > 0)
            sorted.append({it.value(), it.key()});
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto &a, const auto &b) { return a.first > b.first; });
    QStringList entries;
    for (const auto &[kilobytes, name] : sorted)
        entries << QStringLiteral("%1:%2").arg(kilobytes).arg(name);
    return entries.join(QLatin1Char(' '));
}

class Probe final : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Timer && watching) {
            ++timerEvents;
            // A bare QTimer says little; its owner says whose it is.
            QString receiver = QString::fromLatin1(watched->metaObject()->className());
            if (watched->parent())
                receiver += QLatin1Char('/') + QString::fromLatin1(watched->parent()->metaObject()->className());
            timerReceivers.insert(receiver);
        }
        if (!framed && event->type() == QEvent::Paint && watched->isWidgetType()
            && qobject_cast<QMainWindow *>(static_cast<QWidget *>(watched)->window())) {
            framed = true;
            // Queued: reported once this paint has been flushed to the window.
            QTimer::singleShot(0, this, &Probe::reportFrame);
        }
        return false;
    }

private:
    void reportFrame()
    {
        std::printf("frame %lld %lld %lld\n", statusField(QStringLiteral("/proc/self/status"), "VmHWM:"),
                    applicationNs, QDeadlineTimer::current().deadlineNSecs());
        std::fflush(stdout);
        // Counting instructions to the first frame: the tear-down must not count.
        if (qEnvironmentVariableIsSet("CALYRA_PROBE_EXIT_AT_FRAME"))
            std::_Exit(0);
        const int restMs = qEnvironmentVariableIntValue("CALYRA_PROBE_REST_MS");
        if (restMs > 0) {
            QTimer::singleShot(restMs, this, &Probe::reportRest);
            return;
        }
        const int idleMs = qEnvironmentVariableIntValue("CALYRA_PROBE_IDLE_MS");
        if (idleMs <= 0) {
            QCoreApplication::exit(0);
            return;
        }
        // Let the start-up's one-off work (its 2 s timers, an update check) pass first.
        const int afterMs = qEnvironmentVariableIsSet("CALYRA_PROBE_IDLE_AFTER_MS")
            ? qEnvironmentVariableIntValue("CALYRA_PROBE_IDLE_AFTER_MS")
            : 5000;
        QTimer::singleShot(afterMs, this, [this, idleMs] {
            before = threadWakeups();
            watching = true;
            QTimer::singleShot(idleMs, this, [this, idleMs] { reportIdle(idleMs); });
        });
    }

    void reportIdle(int idleMs)
    {
        watching = false;
        const QMap<QString, qint64> after = threadWakeups();
        // The probe's own end-of-window timer is one of the events counted.
        std::printf("idle %d %d", idleMs, timerEvents - 1);
        for (auto it = after.cbegin(); it != after.cend(); ++it)
            std::printf(" %s:%lld", qPrintable(it.key()), it.value() - before.value(it.key(), 0));
        std::printf("\n");
        QStringList receivers(timerReceivers.cbegin(), timerReceivers.cend());
        receivers.sort();
        std::printf("timers %s\n", qPrintable(receivers.join(QLatin1Char(','))));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    void reportRest()
    {
        const QString status = QStringLiteral("/proc/self/status");
        std::printf("rest %lld %lld %lld %lld %lld %lld\n", statusField(status, "VmRSS:"), statusField(status, "RssAnon:"),
                    statusField(status, "RssFile:"), statusField(status, "RssShmem:"), statusField(status, "Threads:"),
                    statusField(status, "VmHWM:"));
        const struct mallinfo2 heap = mallinfo2();
        std::printf("heap %zu %zu %zu %zu\n", heap.arena / 1024, heap.uordblks / 1024, heap.fordblks / 1024,
                    heap.hblkhd / 1024);
        std::printf("threads %s\n", qPrintable(threadNames()));
        std::printf("maps %s\n", qPrintable(residentMappings()));
        std::fflush(stdout);
        QCoreApplication::exit(0);
    }

    bool framed = false;
    bool watching = false;
    int timerEvents = 0;
    QMap<QString, qint64> before;
    QSet<QString> timerReceivers;
};

void installProbe()
{
    applicationNs = QDeadlineTimer::current().deadlineNSecs();
    // Preloading reaches child processes too; only the measured program reports.
    qunsetenv("LD_PRELOAD");
    QCoreApplication *app = QCoreApplication::instance();
    app->installEventFilter(new Probe(app));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(installProbe)
