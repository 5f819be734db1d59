#pragma once

#include <QString>

#include <functional>

class AudioSessionManager;
class BluetoothA2DPSink;
class QObject;

// What the main window builds its platform-facing objects with. The defaults build the
// real backends; tests hand in doubles and a temporary directory.
struct PlatformServices
{
    std::function<BluetoothA2DPSink *(QObject *parent)> makeSink;
    std::function<AudioSessionManager *(QObject *parent)> makeAudioSessionManager;
    // Stands in for the executable's directory (settings file, maintenance tool); empty: the real one.
    QString executableDirectory;

    static PlatformServices defaults();
};
