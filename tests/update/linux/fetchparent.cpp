// Stands in for the application in the test of the download's copy: starts one copy of the
// given program for the URL, as the update check does, prints the copy's pid on a line once it
// runs, and waits to be killed.
//
//   calyra_fetch_parent PROGRAM URL
#include "update/childfetch.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTextStream>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    ChildFetch *fetch = ChildFetch::start(arguments.at(1), arguments.at(2), QStringLiteral("Calyra/test"),
                                          DownloadLimits::manifest(), &app);
    QProcess *copy = fetch->findChild<QProcess *>();
    if (!copy)
        return 2;
    QObject::connect(copy, &QProcess::started, &app, [copy] { QTextStream(stdout) << copy->processId() << Qt::endl; });
    QObject::connect(fetch, &ChildFetch::finished, &app, [] { QCoreApplication::exit(1); });
    return app.exec();
}
