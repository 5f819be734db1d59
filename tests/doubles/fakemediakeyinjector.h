#pragma once

// Stand-in for media key injection: records each stroke and can refuse them.
//
//   auto keys = FakeMediaKeyInjector::create();
//   keys->refuse(5);                        // next strokes go in with 0 records, lastError() 5
//   auto *sink = new BluetoothA2DPSink(platform->share(), keys->share(), parent);
//   sink->sendNextTrack();
//   QCOMPARE(keys->strokes(), QList<quint16>{0xB0});

#include "sink/mediakeyinjector.h"

#include <QList>

#include <memory>
#include <mutex>

class FakeMediaKeyInjector final : public MediaKeyInjector, public std::enable_shared_from_this<FakeMediaKeyInjector>
{
public:
    static std::shared_ptr<FakeMediaKeyInjector> create() { return std::make_shared<FakeMediaKeyInjector>(); }
    // A handle for the engine; it forwards every call here and keeps this fake alive.
    std::unique_ptr<MediaKeyInjector> share();

    int injectKeyStroke(quint16 virtualKey) override;
    quint32 lastError() const override;

    // Every later stroke injects recordsIn of its two records and sets lastError() to error.
    void refuse(quint32 error, int recordsIn = 0);
    // Every later stroke goes in whole.
    void accept();
    // One entry per injectKeyStroke call, refused ones included.
    QList<quint16> strokes() const;

private:
    mutable std::mutex mutex;
    QList<quint16> recorded;
    bool refusing = false;
    int refusedRecords = 0;
    quint32 refusalError = 0;
    quint32 error = 0;
};
