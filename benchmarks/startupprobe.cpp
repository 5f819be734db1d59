// Preloaded into the program under measurement (LD_PRELOAD), so the application itself
// carries no benchmark code. It reports the first painted frame of the main window on
// stdout and ends the program; with CALYRA_PROBE_IDLE_MS set it first watches the idle
// program for that long, from CALYRA_PROBE_IDLE_AFTER_MS (default 5000) after the frame,
// and reports timer events and thread wake-ups.
//
// Output lines: "frame <peak rss kB> <application object ns> <frame ns>" (monotonic clock)
// and "idle <ms> <timer events> <tid>:<wakeups> ..." followed by "timers <receiver classes>".

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEvent>
#include <QFile>
#include <QMainWindow>
#include <QMap>
#include <QSet>
#include <QTimer>
#include <QWidget>

#include <cstdio>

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
