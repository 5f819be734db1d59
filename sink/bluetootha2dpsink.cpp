// Placeholder bodies: the engine is written in its own change.
#include "sink/bluetootha2dpsink.h"

#include "sink/mediakeyinjector.h"
#include "sink/sinkplatform.h"

BluetoothA2DPSink::BluetoothA2DPSink(QObject *parent)
    : BluetoothA2DPSink(createDefaultSinkPlatform(), createDefaultMediaKeyInjector(), parent)
{
}

BluetoothA2DPSink::BluetoothA2DPSink(std::unique_ptr<SinkPlatform> platform,
                                     std::unique_ptr<MediaKeyInjector> keys, QObject *parent)
    : QObject(parent), platform(std::move(platform)), keys(std::move(keys))
{
}

BluetoothA2DPSink::~BluetoothA2DPSink() { cleanup(); }

void BluetoothA2DPSink::startDeviceDiscovery() {}
void BluetoothA2DPSink::stopDeviceDiscovery() {}
bool BluetoothA2DPSink::enableSink(const QString &) { return false; }
bool BluetoothA2DPSink::openConnection() { return false; }
void BluetoothA2DPSink::releaseConnection() {}
void BluetoothA2DPSink::sendPlayPause() {}
void BluetoothA2DPSink::sendNextTrack() {}
void BluetoothA2DPSink::sendPreviousTrack() {}
void BluetoothA2DPSink::enableSinkAsync(const std::wstring &) {}
void BluetoothA2DPSink::openConnectionAsync() {}
void BluetoothA2DPSink::cleanup() {}
void BluetoothA2DPSink::sendMediaKey(quint32) {}
