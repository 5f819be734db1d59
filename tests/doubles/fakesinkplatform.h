#pragma once

// Scriptable stand-in for the sink engine's platform, for tests that drive the real
// BluetoothA2DPSink without a Bluetooth stack.
//
//   auto platform = FakeSinkPlatform::create();
//   platform->setAutoComplete();                       // starts and opens succeed at once
//   platform->setDevicesOnStart({{"dev-1", "Pixel"}}); // reported when discovery starts
//   auto *sink = new BluetoothA2DPSink(platform->share(), FakeMediaKeyInjector::create()->share(), parent);
//   ...
//   platform->connection()->raiseStateChanged(SinkConnection::Closed, FakeDelivery::WorkerThread);
//
// The engine owns only a forwarding handle (share()); the test keeps its own shared
// pointer, so the fake and everything it recorded outlive the engine. Every object of
// the fake may be used from any thread. Handlers and completions never run while the
// fake holds its lock, so they may call back into it.
//
// Call names, as recorded by calls() and accepted by failCall():
//   initializeApartment, uninitializeApartment, deviceSelector, createWatcher,
//   tryCreateFromIdAsync, watcher.addAdded, watcher.removeAdded, watcher.addEnumerationCompleted,
//   watcher.removeEnumerationCompleted, watcher.addStreamOpened, watcher.removeStreamOpened,
//   watcher.addAdapterChanged, watcher.removeAdapterChanged, watcher.start, watcher.stop,
//   watcher.status, device.id, device.name, connection.addStateChanged,
//   connection.removeStateChanged, connection.state, connection.closeReason,
//   connection.startAsync, connection.openAsync, connection.closeAsync
// createWatcher and tryCreateFromIdAsync are recorded with their argument: "tryCreateFromIdAsync(dev-1)".

#include "sink/sinkplatform.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

// Where the fake raises an event or completes an operation.
enum class FakeDelivery {
    CallingThread,    // right where the fake is asked
    WorkerThread,     // on a new thread; the asking call returns after it has run
    BackgroundThread, // on a new thread; the asking call returns at once (see joinBackground())
};

// How an asynchronous operation ends (scripted ahead, or given when completing on demand).
struct FakeCompletion
{
    enum Kind { Later, Success, Canceled, Failed };

    Kind kind = Later;
    int openStatus = SinkConnection::Success; // openAsync only
    qint32 code = 0;                          // Failed, or a refused open's
    QString message;                          // Failed, or a refused open's reason
    FakeDelivery delivery = FakeDelivery::CallingThread;

    // Stays pending until the test completes it.
    static FakeCompletion later() { return {}; }
    // The operation completes; for an open, openStatus is the result's status (non-zero: refused).
    static FakeCompletion succeeded(int openStatus = SinkConnection::Success,
                                    FakeDelivery delivery = FakeDelivery::CallingThread)
    {
        return {Success, openStatus, 0, {}, delivery};
    }
    // An open the platform refuses with its reason (and SinkResult::Busy when one is under way).
    static FakeCompletion refused(int openStatus, const QString &reason, qint32 code = 0,
                                  FakeDelivery delivery = FakeDelivery::CallingThread)
    {
        return {Success, openStatus, code, reason, delivery};
    }
    static FakeCompletion canceled(FakeDelivery delivery = FakeDelivery::CallingThread)
    {
        return {Canceled, 0, 0, {}, delivery};
    }
    static FakeCompletion failed(qint32 code, const QString &message,
                                 FakeDelivery delivery = FakeDelivery::CallingThread)
    {
        return {Failed, 0, code, message, delivery};
    }

    SinkAsyncResult result() const;
};

// Shared by a platform and every watcher and connection it made: the call record, the
// scripted failures and the threads still running.
class FakeSinkJournal
{
public:
    FakeSinkJournal() = default;
    ~FakeSinkJournal();
    FakeSinkJournal(const FakeSinkJournal &) = delete;
    FakeSinkJournal &operator=(const FakeSinkJournal &) = delete;

    // Records the call; throws when a failure is scripted for its name.
    void record(const QString &name, const QString &argument = {});
    void failCall(const QString &name, qint32 code, const QString &message, int times);
    void clearFailures();
    QStringList calls() const;
    int count(const QString &name) const;
    void clearCalls();

    // Runs fn as asked; an exception escaping fn counts as a handler failure, as a platform would take it.
    void deliver(FakeDelivery delivery, std::function<void()> fn);
    void joinBackground();
    int handlerFailures() const;

private:
    struct Failure
    {
        qint32 code;
        QString message;
        int remaining; // < 0: for ever
    };

    mutable std::mutex mutex;
    QStringList recorded;
    std::map<QString, Failure> failures;
    std::vector<std::thread> background;
    int failedHandlers = 0;
};

class FakeDeviceWatcher final : public SinkDeviceWatcher, public std::enable_shared_from_this<FakeDeviceWatcher>
{
public:
    using Device = QPair<QString, QString>; // id, name

    FakeDeviceWatcher(std::shared_ptr<FakeSinkJournal> journal, const QString &selector,
                      std::optional<QList<Device>> devicesOnStart, FakeDelivery deliveryOnStart);

    SinkEventToken addAdded(AddedHandler handler) override;
    void removeAdded(SinkEventToken token) override;
    SinkEventToken addEnumerationCompleted(EnumerationCompletedHandler handler) override;
    void removeEnumerationCompleted(SinkEventToken token) override;
    SinkEventToken addStreamOpened(StreamOpenedHandler handler) override;
    void removeStreamOpened(SinkEventToken token) override;
    SinkEventToken addAdapterChanged(AdapterChangedHandler handler) override;
    void removeAdapterChanged(SinkEventToken token) override;
    void start() override;  // Started; then raises the platform's devicesOnStart script, if any
    void stop() override;   // Stopped
    Status status() const override;

    // Raise to every handler subscribed at this moment.
    void raiseAdded(const QString &id, const QString &name, FakeDelivery delivery = FakeDelivery::CallingThread);
    // A device whose platform gives its address.
    void raiseAdded(const QString &id, const QString &name, const QString &address,
                    FakeDelivery delivery = FakeDelivery::CallingThread);
    // Also moves a Started watcher to EnumerationCompleted.
    void raiseEnumerationCompleted(FakeDelivery delivery = FakeDelivery::CallingThread);
    // The phone opened its stream by itself.
    void raiseStreamOpened(const QString &id, const QString &name, FakeDelivery delivery = FakeDelivery::CallingThread);
    void raiseAdapterChanged(bool usable, FakeDelivery delivery = FakeDelivery::CallingThread);
    void setStatus(Status status);
    int addedHandlers() const;
    int enumerationCompletedHandlers() const;
    int streamOpenedHandlers() const;
    int adapterChangedHandlers() const;
    QString selector() const { return m_selector; }

private:
    std::shared_ptr<FakeSinkJournal> journal;
    const QString m_selector;
    const std::optional<QList<Device>> devicesOnStart;
    const FakeDelivery deliveryOnStart;

    mutable std::mutex mutex;
    Status m_status = Status::Created;
    SinkHandlerList<AddedHandler> added;
    SinkHandlerList<EnumerationCompletedHandler> completed;
    SinkHandlerList<StreamOpenedHandler> streamOpened;
    SinkHandlerList<AdapterChangedHandler> adapterChanged;
};

class FakeSinkConnection final : public SinkConnection, public std::enable_shared_from_this<FakeSinkConnection>
{
public:
    FakeSinkConnection(std::shared_ptr<FakeSinkJournal> journal, const QString &deviceId,
                       FakeCompletion onStart, FakeCompletion onOpen, bool openRaisesState,
                       int initialState = Closed, FakeCompletion onClose = FakeCompletion::succeeded());

    SinkEventToken addStateChanged(StateChangedHandler handler) override;
    void removeStateChanged(SinkEventToken token) override;
    int state() const override;
    CloseReason closeReason() const override;
    void startAsync(StartCompletion completion) override;
    void openAsync(OpenCompletion completion) override;
    // Once it succeeds: Closed, raised to the handlers still subscribed, then the completion.
    void closeAsync(CloseCompletion completion) override;

    // Complete the oldest pending operation; false when none is pending.
    // A successful open with status 0 moves the connection to Opened.
    bool completeStart(const FakeCompletion &how = FakeCompletion::succeeded());
    bool completeOpen(const FakeCompletion &how = FakeCompletion::succeeded());
    bool completeClose(const FakeCompletion &how = FakeCompletion::succeeded());
    int pendingStarts() const;
    int pendingOpens() const;
    int pendingCloses() const;

    void setState(int state); // no event
    void raiseStateChanged(int state, FakeDelivery delivery = FakeDelivery::CallingThread);
    // Closed for this reason (raiseStateChanged(Closed) closes as the phone ending its stream).
    void raiseClosed(CloseReason reason, FakeDelivery delivery = FakeDelivery::CallingThread);
    int stateChangedHandlers() const;
    QString deviceId() const { return m_deviceId; }

private:
    void finishOpen(OpenCompletion completion, const FakeCompletion &how);
    void finishClose(CloseCompletion completion, const FakeCompletion &how);
    void raise(int state, CloseReason reason, FakeDelivery delivery);

    std::shared_ptr<FakeSinkJournal> journal;
    const QString m_deviceId;
    const FakeCompletion onStart;
    const FakeCompletion onOpen;
    const bool openRaisesState;
    const FakeCompletion onClose;

    mutable std::mutex mutex;
    int m_state = Closed;
    CloseReason m_closeReason = CloseReason::StreamEnded;
    SinkHandlerList<StateChangedHandler> handlers;
    std::deque<StartCompletion> starts;
    std::deque<OpenCompletion> opens;
    std::deque<CloseCompletion> closes;
};

class FakeSinkPlatform final : public SinkPlatform, public std::enable_shared_from_this<FakeSinkPlatform>
{
public:
    static std::shared_ptr<FakeSinkPlatform> create();
    // A handle for the engine; it forwards every call here and keeps this fake alive.
    std::unique_ptr<SinkPlatform> share();

    FakeSinkPlatform();
    ~FakeSinkPlatform() override;

    void initializeApartment() override;
    void uninitializeApartment() override;
    QString deviceSelector() override;
    std::shared_ptr<SinkDeviceWatcher> createWatcher(const QString &selector) override;
    // Makes the connection once the creation succeeds (at once unless scripted otherwise).
    void tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion) override;

    // --- scripting (any time, from the test's thread) ---
    void failApartment(qint32 code, const QString &message);
    void failApartmentWithChangedMode();
    // The named call throws SinkPlatformError(code, message), times times (< 0: until cleared).
    void failCall(const QString &name, qint32 code, const QString &message, int times = -1);
    void clearFailures();
    // A creation for this id makes an empty connection.
    void refuseDevice(const QString &deviceId);
    // Connections made for this id start Opened: the phone's stream is open (false: no longer).
    void setStreamOpen(const QString &deviceId, bool open = true);
    void setSelector(const QString &selector);
    // How the next connections' startAsync / openAsync end (default: later()).
    void setStartCompletion(const FakeCompletion &completion);
    void setOpenCompletion(const FakeCompletion &completion);
    // How the next creations end (default: succeeded(), at once); a failed one makes nothing.
    void setCreateCompletion(const FakeCompletion &completion);
    // How the next connections' closeAsync ends (default: succeeded(), at once).
    void setCloseCompletion(const FakeCompletion &completion);
    // Starts and opens succeed (open status 0) where asked, so a whole connection runs by itself.
    void setAutoComplete(FakeDelivery delivery = FakeDelivery::CallingThread);
    // A successful open also raises StateChanged(Opened), as a real stack does.
    void setOpenRaisesStateChange(bool raise);
    // Each new watcher, once started, reports these devices and then completes its enumeration.
    void setDevicesOnStart(const QList<FakeDeviceWatcher::Device> &devices,
                           FakeDelivery delivery = FakeDelivery::CallingThread);

    // --- inspection ---
    QStringList calls() const { return journal->calls(); }
    // count("tryCreateFromIdAsync") counts every id, count("tryCreateFromIdAsync(dev-1)") only that one.
    int count(const QString &name) const { return journal->count(name); }
    void clearCalls() { journal->clearCalls(); }
    // Successful initialisations not yet balanced.
    int apartmentDepth() const;
    // Latest made (nullptr when none); all of them in order of making.
    std::shared_ptr<FakeDeviceWatcher> watcher() const;
    std::shared_ptr<FakeSinkConnection> connection() const;
    QList<std::shared_ptr<FakeDeviceWatcher>> watchers() const;
    QList<std::shared_ptr<FakeSinkConnection>> connections() const;
    // Exceptions that handlers or completions let out to the platform.
    int handlerFailures() const { return journal->handlerFailures(); }

    // --- driving ---
    // Completes the oldest creation still pending; false when none is.
    bool completeCreate(const FakeCompletion &how = FakeCompletion::succeeded());
    int pendingCreates() const;
    // Shorthands on the latest connection:
    bool completeStart(const FakeCompletion &how = FakeCompletion::succeeded());
    bool completeOpen(const FakeCompletion &how = FakeCompletion::succeeded());
    bool completeClose(const FakeCompletion &how = FakeCompletion::succeeded());
    // Waits for every BackgroundThread delivery made so far.
    void joinBackground() { journal->joinBackground(); }

private:
    void finishCreate(const QString &deviceId, CreateCompletion completion, const FakeCompletion &how);
    std::shared_ptr<FakeSinkConnection> makeConnection(const QString &deviceId);

    std::shared_ptr<FakeSinkJournal> journal = std::make_shared<FakeSinkJournal>();

    mutable std::mutex mutex;
    int depth = 0;
    QString selectorText = QStringLiteral("fake-a2dp-selector");
    QSet<QString> refused;
    QSet<QString> openStreams;
    FakeCompletion onStart;
    FakeCompletion onOpen;
    FakeCompletion onClose = FakeCompletion::succeeded();
    FakeCompletion onCreate = FakeCompletion::succeeded();
    std::deque<std::pair<QString, CreateCompletion>> creates;
    bool openRaisesState = false;
    std::optional<QList<FakeDeviceWatcher::Device>> devicesOnStart;
    FakeDelivery deliveryOnStart = FakeDelivery::CallingThread;
    QList<std::shared_ptr<FakeDeviceWatcher>> madeWatchers;
    QList<std::shared_ptr<FakeSinkConnection>> madeConnections;
};
