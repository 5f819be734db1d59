// Release notes benchmark: the longest the event loop goes without turning while the release
// notes dialog reads notes that are hard to render. A 5 ms timer runs on the GUI thread; its
// largest gap from the request until all the notes show, and a second after, is the stall.
// The first round ("idle") shows nothing new and is the baseline.
//
//   calyra_notes_benchmark
//
// Runs headless (QT_QPA_PLATFORM=offscreen) unless QT_QPA_PLATFORM is set. Figures are for
// reading, it never fails on one: the aim is no stall over 250 ms.

#include "update/releasenotesdialog.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QScrollBar>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTextBrowser>
#include <QTextStream>
#include <QTimer>

#include <utility>

namespace {
// Answers every request on 127.0.0.1 with the current body.
class NotesServer final : public QTcpServer
{
public:
    NotesServer()
    {
        listen(QHostAddress::LocalHost, 0);
        connect(this, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = nextPendingConnection()) {
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    if (!socket->readAll().contains("\r\n\r\n"))
                        return;
                    socket->write("HTTP/1.1 200 OK\r\nContent-Type: text/markdown\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
                    socket->disconnectFromHost();
                });
                connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
            }
        });
    }
    QString url() const { return QStringLiteral("http://127.0.0.1:%1/notes.md").arg(serverPort()); }
    QByteArray body;
};

QByteArray randomBytes(qsizetype size)
{
    QByteArray bytes(size, 0);
    QRandomGenerator generator(42);
    for (char &c : bytes)
        c = char(generator.generate());
    return bytes;
}

// A changelog of 1 MiB: each entry links an issue, every link defined at the end; or, dense,
// a piece names hundreds of the definitions.
QByteArray referencedNotes(bool dense)
{
    QByteArray entries;
    QByteArray definitions;
    for (int issue = 1; entries.size() + definitions.size() < 1000 * 1000; ++issue) {
        const QByteArray label = QByteArray::number(issue);
        if (dense)
            entries += "[" + label + "]";
        else
            entries += "- Fixed [#" + label + "][" + label + "]\n";
        definitions += "[" + label + "]: https://example.org/issues/" + label + "\n";
    }
    return entries + "\n\n" + definitions;
}

QByteArray plainNotes(qsizetype size)
{
    QByteArray notes;
    while (notes.size() < size)
        notes += "## Heading\n\nSome *text* with a [link](https://example.org) and `code`.\n\n- one\n- two\n\n";
    return notes.left(size);
}

struct Round
{
    qint64 longestGap = 0;
    qint64 untilShown = 0;
    qint64 untilComplete = 0;
    // The longest gap after the shown notes are widened; -1 when not asked for.
    qint64 afterResize = -1;
};

enum class Widen { No, AtStart, AtEnd };

// Opens the dialog on the body and measures until all the notes show and a second after;
// then, if asked, widens the dialog, scrolled to the notes' start or end, and measures the
// next four seconds apart.
Round measure(NotesServer &server, const QByteArray &body, Widen widen = Widen::No)
{
    server.body = body;
    Round round;
    QElapsedTimer sinceTick;
    QTimer ticker;
    ticker.setInterval(5);
    QObject::connect(&ticker, &QTimer::timeout, &ticker, [&] {
        round.longestGap = qMax(round.longestGap, sinceTick.restart());
    });

    ReleaseNotesDialog dialog(QStringLiteral("1.3"), server.url());
    dialog.show();
    auto *browser = dialog.findChild<QTextBrowser *>();
    // The dialog's progress reaches its end once the last piece of the notes is shown.
    auto *progress = dialog.findChild<QProgressBar *>();
    const QString placeholder = browser->toPlainText();
    QElapsedTimer total;
    total.start();
    sinceTick.start();
    ticker.start();
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(1);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (round.untilShown == 0 && browser->document()->characterCount() > 1
            && browser->toPlainText() != placeholder)
            round.untilShown = total.elapsed();
        if (round.untilComplete == 0 && progress->maximum() > 0 && progress->value() == progress->maximum()) {
            round.untilComplete = total.elapsed();
            QTimer::singleShot(1000, &loop, [&] {
                if (widen == Widen::No) {
                    loop.quit();
                    return;
                }
                if (widen == Widen::AtEnd) {
                    browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
                    QCoreApplication::processEvents();
                }
                // A new width lays the whole document out again.
                round.afterResize = std::exchange(round.longestGap, 0);
                sinceTick.restart();
                dialog.resize(dialog.width() + 300, dialog.height());
                QTimer::singleShot(4000, &loop, &QEventLoop::quit);
            });
        }
    });
    poll.start();
    if (body.isEmpty()) {
        // The baseline: no dialog work, the same second of turning.
        QTimer::singleShot(1000, &loop, &QEventLoop::quit);
    }
    loop.exec();
    if (widen != Widen::No)
        std::swap(round.afterResize, round.longestGap);
    return round;
}
} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The dialog's own lines would only interleave with the table.
    qputenv("QT_LOGGING_RULES", "qt.qpa.fonts=false;calyra.*.debug=false;calyra.*.warning=false");
    QApplication app(argc, argv);
    NotesServer server;
    QTextStream out(stdout);

    const QList<std::pair<const char *, QByteArray>> cases{
        {"idle", {}},
        {"plain notes, 4 KiB", plainNotes(4 * 1024)},
        {"plain notes, 1 MiB", plainNotes(1024 * 1024)},
        {"random bytes, 100 KB", randomBytes(100 * 1000)},
        {"*_ x 50,000", QByteArray("*_").repeated(50000)},
        {"one 1 MiB word", QByteArray(1024 * 1024, 'a')},
        {"5,000 nested <table>", QByteArray("<table><tr><td>").repeated(5000)},
        {"[ x 100,000", QByteArray("[").repeated(100000)},
        {"> x 5,000", QByteArray("> ").repeated(5000) + "x\n"},
        // The largest notes read at once, and lists kept in longer pieces.
        {"random bytes, 4 KiB", randomBytes(4 * 1024)},
        {"*_ x 2,048", QByteArray("*_").repeated(2048)},
        {"list items, 1 MiB", QByteArray("1. *item* [x](y)\n\n   more\n\n").repeated(1024 * 1024 / 28)},
        {"*_ in list items, 1 MiB", QByteArray("- x\n\n  " + QByteArray("*_").repeated(1000) + "\n\n").repeated(512)},
        // Links to references defined at the end.
        {"changelog, links at end", referencedNotes(false)},
        {"[n] x 21,000, defined", referencedNotes(true)},
    };
    // Shown, then widened: the browser lays the notes out again for the new width.
    const QByteArray resized = plainNotes(1024 * 1024);
    qint64 baseline = 1;
    out << "case                       longest gap (ms)  x idle  shown after (ms)  complete after (ms)\n";
    for (const auto &[name, body] : cases) {
        const Round round = measure(server, body);
        if (body.isEmpty())
            baseline = qMax<qint64>(1, round.longestGap);
        out << QStringLiteral("%1 %2 %3 %4 %5\n")
                   .arg(QLatin1String(name), -26)
                   .arg(round.longestGap, 16)
                   .arg(double(round.longestGap) / double(baseline), 7, 'f', 1)
                   .arg(round.untilShown, 17)
                   .arg(round.untilComplete, 20);
        out.flush();
    }
    for (const auto &[name, widen] : {std::pair("plain 1 MiB, widened", Widen::AtStart),
                                       std::pair("  the same at its end", Widen::AtEnd)}) {
        const Round round = measure(server, resized, widen);
        out << QStringLiteral("%1 %2 %3\n")
                   .arg(QLatin1String(name), -26)
                   .arg(round.afterResize, 16)
                   .arg(double(round.afterResize) / double(baseline), 7, 'f', 1);
        out.flush();
    }
    return 0;
}
