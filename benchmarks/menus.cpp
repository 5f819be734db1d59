// Menu rebuild benchmark: fills the main window's device list with 10, 100 and 1000
// devices and prints the median cost per entry of one tray menu rebuild and of one
// connect-on-launch menu rebuild (each with the deferred deletion of the entries it
// replaced), their ratio against 10 devices, and the window's child-object count before
// and after 1000 rebuilds of both menus run from the event loop.
//
//   calyra_menus_benchmark [--rounds N]
//
// Runs headless (QT_QPA_PLATFORM=offscreen) unless QT_QPA_PLATFORM is set. It never fails
// on a figure: figures are for reading.

#include "app/calyra.h"
#include "sink/bluetootha2dpsink.h"
#include "sink/null/nullbackends.h"

#include <QApplication>
#include <QBluetoothDeviceInfo>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLoggingCategory>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

QTextStream &out()
{
    static QTextStream stream(stdout);
    return stream;
}

// The window has no Bluetooth here; its discovery error boxes are answered at once.
void answerMessageBoxes()
{
    if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget()))
        box->done(QMessageBox::Ok);
}

std::unique_ptr<Calyra> makeWindow(const QString &directory)
{
    PlatformServices services = PlatformServices::defaults();
    services.executableDirectory = directory;
    services.makeSink = [](QObject *parent) {
        return new BluetoothA2DPSink(std::make_unique<NullSinkPlatform>(), std::make_unique<NullMediaKeyInjector>(),
                                     parent);
    };
    return std::make_unique<Calyra>(services);
}

void fill(Calyra *window, int devices)
{
    for (int i = 0; i < devices; ++i) {
        const QBluetoothAddress address(quint64(0x001122000000) + quint64(i));
        const QBluetoothDeviceInfo info(address, QStringLiteral("Phone %1").arg(i), 0x5A020C);
        QMetaObject::invokeMethod(window, "appendDevice", Q_ARG(QBluetoothDeviceInfo, info));
    }
}

void deleteReplacedEntries()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// Median nanoseconds per entry of one rebuild plus the deletion of what it replaced.
double costPerEntry(Calyra *window, const char *rebuild, int entries, int rounds)
{
    std::vector<qint64> samples;
    samples.reserve(size_t(rounds));
    QElapsedTimer timer;
    for (int round = 0; round < rounds + 3; ++round) {
        timer.start();
        QMetaObject::invokeMethod(window, rebuild);
        deleteReplacedEntries();
        const qint64 elapsed = timer.nsecsElapsed();
        if (round >= 3) // warm-up
            samples.push_back(elapsed);
    }
    std::nth_element(samples.begin(), samples.begin() + samples.size() / 2, samples.end());
    return double(samples[samples.size() / 2]) / entries;
}

// Child objects of the window after rebuilding both menus the given number of times,
// each rebuild delivered by the event loop as the application's own triggers are.
qsizetype childrenAfterRebuilds(Calyra *window, int rebuilds)
{
    QEventLoop loop;
    int done = 0;
    std::function<void()> step = [&] {
        QMetaObject::invokeMethod(window, "updateTrayContext");
        QMetaObject::invokeMethod(window, "updateAutoConnectMenu");
        if (++done == rebuilds)
            loop.quit();
        else
            QMetaObject::invokeMethod(&loop, step, Qt::QueuedConnection);
    };
    QMetaObject::invokeMethod(&loop, step, Qt::QueuedConnection);
    loop.exec();
    // Let the last rebuild's replacements go the same way.
    QEventLoop settle;
    QTimer::singleShot(0, &settle, &QEventLoop::quit);
    settle.exec();
    return window->findChildren<QObject *>().size();
}

} // namespace

int main(int argc, char *argv[])
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.warning=false\nqt.*=false"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption roundsOption(QStringLiteral("rounds"), QStringLiteral("Rebuilds measured per size."),
                                          QStringLiteral("N"), QStringLiteral("31"));
    parser.addOption(roundsOption);
    parser.process(app);
    const int rounds = std::max(1, parser.value(roundsOption).toInt());

    QTimer boxAnswerer;
    QObject::connect(&boxAnswerer, &QTimer::timeout, &app, answerMessageBoxes);
    boxAnswerer.start(5);

    QTemporaryDir directory;
    out() << "Median cost per entry of one rebuild (ns), deferred deletion included; " << rounds << " rounds\n";
    out() << qSetFieldWidth(8) << "entries" << qSetFieldWidth(12) << "tray" << "ratio" << "on-launch"
          << "ratio" << qSetFieldWidth(0) << "\n";

    double trayBase = 0;
    double launchBase = 0;
    for (const int entries : {10, 100, 1000}) {
        const std::unique_ptr<Calyra> window = makeWindow(directory.path());
        fill(window.get(), entries);
        const double tray = costPerEntry(window.get(), "updateTrayContext", entries, rounds);
        const double launch = costPerEntry(window.get(), "updateAutoConnectMenu", entries, rounds);
        if (entries == 10) {
            trayBase = tray;
            launchBase = launch;
        }
        out() << qSetFieldWidth(8) << entries << qSetFieldWidth(12) << qSetRealNumberPrecision(0) << Qt::fixed
              << tray << qSetRealNumberPrecision(2) << tray / trayBase << qSetRealNumberPrecision(0) << launch
              << qSetRealNumberPrecision(2) << launch / launchBase << qSetFieldWidth(0) << "\n";
        out().flush();
    }

    const int devices = 100;
    const int rebuilds = 1000;
    const std::unique_ptr<Calyra> window = makeWindow(directory.path());
    fill(window.get(), devices);
    const qsizetype before = childrenAfterRebuilds(window.get(), 1);
    const qsizetype after = childrenAfterRebuilds(window.get(), rebuilds);
    out() << "Child objects of a window with " << devices << " devices: " << before << " after one rebuild of "
          << "both menus, " << after << " after " << rebuilds << " more\n";
    out().flush();
    return 0;
}
