#include "app/platformservices.h"

#include "audio/audiosessionmanager.h"
#include "sink/bluetootha2dpsink.h"

PlatformServices PlatformServices::defaults()
{
    PlatformServices services;
    services.makeSink = [](QObject *parent) { return new BluetoothA2DPSink(parent); };
    services.makeAudioSessionManager = [](QObject *parent) { return new AudioSessionManager(parent); };
    return services;
}
