#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// A private PulseAudio server on a socket in a temporary directory, with a null sink and a
// null source as the defaults. The server and every helper process started here end with
// the fixture, and with this process should it die first.
class PulseServer final
{
public:
    PulseServer();
    ~PulseServer();

    // Starts the server; the test then waits for isReady().
    bool start(QString *error);
    bool isReady();
    QString address() const; // for PULSE_SERVER
    QString directory() const { return dir.path(); }
    // Stops the server (SIGSTOP) and lets it go on: stopped, it still takes connections,
    // through the kernel, but answers none.
    bool suspend();
    bool resume();
    // What the clients of the test need: the server's address and a home of their own.
    QProcessEnvironment clientEnvironment() const;

    // pacat playing or recording one stream named mediaName, fed nothing.
    std::unique_ptr<QProcess> startPacat(bool playback, const QString &mediaName,
                                         const QStringList &moreArguments = {});
    QString pactl(const QStringList &arguments);
    // A property of a sink input or source output as pactl lists it; empty when absent.
    QString streamProperty(bool playback, quint32 index, const QString &key);
    // Index of the stream owned by process pid, or -1.
    qint64 streamOfProcess(bool playback, qint64 pid);

private:
    static void tieToThisProcess(QProcess &process);

    QTemporaryDir dir;
    QProcess server;
};
