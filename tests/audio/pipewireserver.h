#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

// A private PipeWire with its PulseAudio service (pipewire, wireplumber, pipewire-pulse) under a
// session bus of its own, in a runtime folder in a temporary directory. WirePlumber's Bluetooth
// monitor is off: the tests' streams stand in for phones. Everything started here ends with the
// fixture, and with this process should it die first.
class PipeWireServer final
{
public:
    PipeWireServer();
    ~PipeWireServer();

    // Starts the three; the test then waits for isReady(). False with the reason when they
    // cannot be started here.
    bool start(QString *error);
    bool isReady();
    QString address() const; // for PULSE_SERVER
    // What the clients of the test need: the server's address and a home of their own.
    QProcessEnvironment clientEnvironment() const;
    // Stops / lets go on the PulseAudio service (SIGSTOP / SIGCONT): stopped, it still takes
    // connections, through the kernel, but answers none.
    bool suspend();
    bool resume();

private:
    qint64 servicePid() const;

    QTemporaryDir dir;
    QProcess session;
};
