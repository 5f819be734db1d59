/*
 * Implements the scriptable platform fake: the platform makes watchers and connections, and all of
 * them share one journal. The journal records each call by name, throws scripted failures and runs
 * every handler and completion on the thread a FakeDelivery picks. Scripts set on the platform are
 * copied into each watcher or connection when it is made, so later changes reach only objects made
 * afterwards. The platform, each watcher and each connection guard their state with their own
 * mutex and release it before delivering. Delivered lambdas hold a shared_ptr to their object,
 * which keeps it alive on another thread.
 */
#include "doubles/fakesinkplatform.h"

#include <utility>

// Success keeps code and message, so refused(...) gives an ok result that carries the refusal's
// reason; Later has no result of its own and yields a plain success.
SinkAsyncResult FakeCompletion::result() const
{
    switch (kind) {
    case Canceled:
        return SinkAsyncResult::canceled();
    case Failed:
        return SinkAsyncResult::failure(code, message);
    case Success:
        return {true, code, message};
    case Later:
        break;
    }
    return SinkAsyncResult::success();
}

// --- journal ---

FakeSinkJournal::~FakeSinkJournal()
{
    // The last owner may be one of our own background threads: it cannot join itself.
    for (std::thread &thread : background) {
        // A background delivery may hold the last reference to an object that owns this journal,
        // so the destructor can run on one of these threads; a thread cannot join itself, so that
        // one is detached.
        if (thread.get_id() == std::this_thread::get_id())
            thread.detach();
        else if (thread.joinable())
            thread.join();
    }
}

void FakeSinkJournal::record(const QString &name, const QString &argument)
{
    std::optional<SinkPlatformError> error;
    {
        std::lock_guard lock(mutex);
        // A null argument records the bare name; any other argument, even an empty one, is
        // appended in parentheses, as in "tryCreateFromIdAsync(dev-1)".
        recorded << (argument.isNull() ? name : name + QLatin1Char('(') + argument + QLatin1Char(')'));
        auto it = failures.find(name);
        // remaining counts down from times: with times 2 the first two calls throw and the third
        // passes; a negative count never reaches zero, so it throws until cleared. Failures are
        // keyed by bare name, so the argument plays no part.
        if (it != failures.end() && it->second.remaining != 0) {
            error.emplace(it->second.code, it->second.message);
            if (it->second.remaining > 0)
                --it->second.remaining;
        }
    }
    // The call stays recorded even when it throws, and the throw comes after the lock is released.
    if (error)
        throw *error;
}

void FakeSinkJournal::failCall(const QString &name, qint32 code, const QString &message, int times)
{
    std::lock_guard lock(mutex);
    // A second script for the same name replaces the first and restarts its count.
    failures.insert_or_assign(name, Failure{code, message, times});
}

void FakeSinkJournal::clearFailures()
{
    std::lock_guard lock(mutex);
    failures.clear();
}

QStringList FakeSinkJournal::calls() const
{
    std::lock_guard lock(mutex);
    return recorded;
}

int FakeSinkJournal::count(const QString &name) const
{
    std::lock_guard lock(mutex);
    int n = 0;
    // A name matches itself, or itself followed by an argument: count("tryCreateFromIdAsync")
    // counts "tryCreateFromIdAsync(dev-1)", but count("watcher.add") counts no "watcher.addAdded".
    // A call that starts with name and is not equal to it is longer, so at() stays in range.
    for (const QString &call : recorded)
        if (call == name || (call.startsWith(name) && call.at(name.size()) == QLatin1Char('(')))
            ++n;
    return n;
}

void FakeSinkJournal::clearCalls()
{
    std::lock_guard lock(mutex);
    recorded.clear();
}

void FakeSinkJournal::deliver(FakeDelivery delivery, std::function<void()> fn)
{
    // Every delivery runs fn through this wrapper, so a throwing handler is counted instead of
    // ending a thread or unwinding into the fake.
    auto guarded = [this, fn = std::move(fn)] {
        try {
            fn();
        } catch (...) {
            std::lock_guard lock(mutex);
            ++failedHandlers;
        }
    };
    switch (delivery) {
    case FakeDelivery::CallingThread:
        guarded();
        break;
    case FakeDelivery::WorkerThread:
        // Joined here, so the caller sees the handler's effects as soon as deliver() returns.
        std::thread(guarded).join();
        break;
    case FakeDelivery::BackgroundThread: {
        std::lock_guard lock(mutex);
        // Kept until joinBackground() or the journal's destructor joins it.
        background.emplace_back(guarded);
        break;
    }
    }
}

void FakeSinkJournal::joinBackground()
{
    std::vector<std::thread> running;
    {
        std::lock_guard lock(mutex);
        // Swapped out under the lock and joined outside it, so running threads may still deliver;
        // threads they start go into the emptied list and wait for a later call.
        running.swap(background);
    }
    for (std::thread &thread : running)
        thread.join();
}

int FakeSinkJournal::handlerFailures() const
{
    std::lock_guard lock(mutex);
    return failedHandlers;
}

// --- device information ---

namespace {
class FakeDeviceInformation final : public SinkDeviceInformation
{
public:
    FakeDeviceInformation(std::shared_ptr<FakeSinkJournal> journal, QString id, QString name, QString address = {})
        : journal(std::move(journal)), m_id(std::move(id)), m_name(std::move(name)), m_address(std::move(address))
    {
    }

    QString id() const override
    {
        // Reads are recorded and can be scripted to fail, so a test can make a handler's id() or
        // name() throw; inside a delivery that counts as a handler failure.
        journal->record(QStringLiteral("device.id"));
        return m_id;
    }
    QString name() const override
    {
        journal->record(QStringLiteral("device.name"));
        return m_name;
    }
    // Not recorded: the address is read with the id and the name, never on its own.
    QString address() const override { return m_address; }

private:
    std::shared_ptr<FakeSinkJournal> journal;
    QString m_id;
    QString m_name;
    QString m_address;
};

// What the engine owns: every call goes to the shared fake.
class SharedSinkPlatform final : public SinkPlatform
{
public:
    explicit SharedSinkPlatform(std::shared_ptr<SinkPlatform> target) : target(std::move(target)) {}

    void initializeApartment() override { target->initializeApartment(); }
    void uninitializeApartment() override { target->uninitializeApartment(); }
    QString deviceSelector() override { return target->deviceSelector(); }
    std::shared_ptr<SinkDeviceWatcher> createWatcher(const QString &selector) override
    {
        return target->createWatcher(selector);
    }
    void tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion) override
    {
        target->tryCreateFromIdAsync(deviceId, std::move(completion));
    }

private:
    std::shared_ptr<SinkPlatform> target;
};
} // namespace

// --- watcher ---

FakeDeviceWatcher::FakeDeviceWatcher(std::shared_ptr<FakeSinkJournal> journal, const QString &selector,
                                     std::optional<QList<Device>> devicesOnStart, FakeDelivery deliveryOnStart)
    : journal(std::move(journal)), m_selector(selector), devicesOnStart(std::move(devicesOnStart)),
      deliveryOnStart(deliveryOnStart)
{
}

SinkEventToken FakeDeviceWatcher::addAdded(AddedHandler handler)
{
    journal->record(QStringLiteral("watcher.addAdded"));
    return added.add(std::move(handler));
}

void FakeDeviceWatcher::removeAdded(SinkEventToken token)
{
    journal->record(QStringLiteral("watcher.removeAdded"));
    added.remove(token);
}

SinkEventToken FakeDeviceWatcher::addEnumerationCompleted(EnumerationCompletedHandler handler)
{
    journal->record(QStringLiteral("watcher.addEnumerationCompleted"));
    return completed.add(std::move(handler));
}

void FakeDeviceWatcher::removeEnumerationCompleted(SinkEventToken token)
{
    journal->record(QStringLiteral("watcher.removeEnumerationCompleted"));
    completed.remove(token);
}

SinkEventToken FakeDeviceWatcher::addStreamOpened(StreamOpenedHandler handler)
{
    journal->record(QStringLiteral("watcher.addStreamOpened"));
    return streamOpened.add(std::move(handler));
}

void FakeDeviceWatcher::removeStreamOpened(SinkEventToken token)
{
    journal->record(QStringLiteral("watcher.removeStreamOpened"));
    streamOpened.remove(token);
}

SinkEventToken FakeDeviceWatcher::addAdapterChanged(AdapterChangedHandler handler)
{
    journal->record(QStringLiteral("watcher.addAdapterChanged"));
    return adapterChanged.add(std::move(handler));
}

void FakeDeviceWatcher::removeAdapterChanged(SinkEventToken token)
{
    journal->record(QStringLiteral("watcher.removeAdapterChanged"));
    adapterChanged.remove(token);
}

void FakeDeviceWatcher::start()
{
    journal->record(QStringLiteral("watcher.start"));
    {
        std::lock_guard lock(mutex);
        // The status changes before the script runs, so handlers see Started and
        // raiseEnumerationCompleted() can move it on.
        m_status = Status::Started;
    }
    if (!devicesOnStart)
        return;
    // self keeps the watcher alive through a background delivery. Inside it, each device is raised
    // on that same thread with no address, then enumeration completes:
    // setDevicesOnStart({{"dev-1", "Pixel"}}) gives Added(dev-1) and then EnumerationCompleted.
    journal->deliver(deliveryOnStart, [self = shared_from_this()] {
        for (const Device &device : *self->devicesOnStart)
            self->raiseAdded(device.first, device.second);
        self->raiseEnumerationCompleted();
    });
}

void FakeDeviceWatcher::stop()
{
    journal->record(QStringLiteral("watcher.stop"));
    // Only the status changes: handlers stay subscribed, and later raises still reach them.
    std::lock_guard lock(mutex);
    m_status = Status::Stopped;
}

SinkDeviceWatcher::Status FakeDeviceWatcher::status() const
{
    journal->record(QStringLiteral("watcher.status"));
    std::lock_guard lock(mutex);
    return m_status;
}

void FakeDeviceWatcher::raiseAdded(const QString &id, const QString &name, FakeDelivery delivery)
{
    raiseAdded(id, name, QString(), delivery);
}

void FakeDeviceWatcher::raiseAdded(const QString &id, const QString &name, const QString &address,
                                   FakeDelivery delivery)
{
    // Handlers are taken when raised, not when delivered, so one added or removed while a
    // background delivery waits does not change who is called.
    std::vector<AddedHandler> targets = added.snapshot();
    auto device = std::make_shared<FakeDeviceInformation>(journal, id, name, address);
    journal->deliver(delivery, [self = shared_from_this(), targets = std::move(targets), device] {
        for (const AddedHandler &handler : targets)
            self->journal->deliver(FakeDelivery::CallingThread, [&] { handler(*self, *device); });
    });
}

void FakeDeviceWatcher::raiseEnumerationCompleted(FakeDelivery delivery)
{
    {
        std::lock_guard lock(mutex);
        // Only a Started watcher moves on; Created, Stopped or an earlier EnumerationCompleted
        // stay as they are, and the handlers run either way.
        if (m_status == Status::Started)
            m_status = Status::EnumerationCompleted;
    }
    std::vector<EnumerationCompletedHandler> targets = completed.snapshot();
    journal->deliver(delivery, [self = shared_from_this(), targets = std::move(targets)] {
        for (const EnumerationCompletedHandler &handler : targets)
            self->journal->deliver(FakeDelivery::CallingThread, [&] { handler(*self); });
    });
}

void FakeDeviceWatcher::raiseStreamOpened(const QString &id, const QString &name, FakeDelivery delivery)
{
    std::vector<StreamOpenedHandler> targets = streamOpened.snapshot();
    // Devices that open a stream carry no address.
    auto device = std::make_shared<FakeDeviceInformation>(journal, id, name);
    journal->deliver(delivery, [self = shared_from_this(), targets = std::move(targets), device] {
        for (const StreamOpenedHandler &handler : targets)
            self->journal->deliver(FakeDelivery::CallingThread, [&] { handler(*self, *device); });
    });
}

void FakeDeviceWatcher::raiseAdapterChanged(bool usable, FakeDelivery delivery)
{
    std::vector<AdapterChangedHandler> targets = adapterChanged.snapshot();
    journal->deliver(delivery, [self = shared_from_this(), targets = std::move(targets), usable] {
        for (const AdapterChangedHandler &handler : targets)
            self->journal->deliver(FakeDelivery::CallingThread, [&] { handler(*self, usable); });
    });
}

void FakeDeviceWatcher::setStatus(Status status)
{
    std::lock_guard lock(mutex);
    m_status = status;
}

int FakeDeviceWatcher::addedHandlers() const
{
    return added.size();
}

int FakeDeviceWatcher::enumerationCompletedHandlers() const
{
    return completed.size();
}

int FakeDeviceWatcher::streamOpenedHandlers() const
{
    return streamOpened.size();
}

int FakeDeviceWatcher::adapterChangedHandlers() const
{
    return adapterChanged.size();
}

// --- connection ---

FakeSinkConnection::FakeSinkConnection(std::shared_ptr<FakeSinkJournal> journal, const QString &deviceId,
                                       FakeCompletion onStart, FakeCompletion onOpen, bool openRaisesState,
                                       int initialState, FakeCompletion onClose)
    : journal(std::move(journal)), m_deviceId(deviceId), onStart(std::move(onStart)), onOpen(std::move(onOpen)),
      openRaisesState(openRaisesState), onClose(std::move(onClose)), m_state(initialState)
{
}

SinkEventToken FakeSinkConnection::addStateChanged(StateChangedHandler handler)
{
    journal->record(QStringLiteral("connection.addStateChanged"));
    return handlers.add(std::move(handler));
}

void FakeSinkConnection::removeStateChanged(SinkEventToken token)
{
    journal->record(QStringLiteral("connection.removeStateChanged"));
    handlers.remove(token);
}

int FakeSinkConnection::state() const
{
    journal->record(QStringLiteral("connection.state"));
    std::lock_guard lock(mutex);
    return m_state;
}

SinkConnection::CloseReason FakeSinkConnection::closeReason() const
{
    journal->record(QStringLiteral("connection.closeReason"));
    std::lock_guard lock(mutex);
    return m_closeReason;
}

void FakeSinkConnection::startAsync(StartCompletion completion)
{
    journal->record(QStringLiteral("connection.startAsync"));
    // A Later script queues the completion, oldest first, for completeStart(). Otherwise the
    // result is fixed now from onStart and delivered before or after startAsync returns, according
    // to its delivery.
    if (onStart.kind == FakeCompletion::Later) {
        std::lock_guard lock(mutex);
        starts.push_back(std::move(completion));
        return;
    }
    const SinkAsyncResult result = onStart.result();
    journal->deliver(onStart.delivery, [completion = std::move(completion), result] { completion(result); });
}

void FakeSinkConnection::openAsync(OpenCompletion completion)
{
    journal->record(QStringLiteral("connection.openAsync"));
    // Queued the same way for completeOpen(); an open that completes at once goes through
    // finishOpen() like one completed on demand.
    if (onOpen.kind == FakeCompletion::Later) {
        std::lock_guard lock(mutex);
        opens.push_back(std::move(completion));
        return;
    }
    finishOpen(std::move(completion), onOpen);
}

void FakeSinkConnection::closeAsync(CloseCompletion completion)
{
    journal->record(QStringLiteral("connection.closeAsync"));
    if (onClose.kind == FakeCompletion::Later) {
        std::lock_guard lock(mutex);
        closes.push_back(std::move(completion));
        return;
    }
    // A close that completes at once (the default) also goes through finishClose(), so Closed is
    // raised before the completion.
    finishClose(std::move(completion), onClose);
}

bool FakeSinkConnection::completeStart(const FakeCompletion &how)
{
    StartCompletion completion;
    {
        std::lock_guard lock(mutex);
        if (starts.empty())
            return false;
        // The completion is taken out under the lock and run outside it, so it may start another
        // operation on this connection.
        completion = std::move(starts.front());
        starts.pop_front();
    }
    const SinkAsyncResult result = how.result();
    journal->deliver(how.delivery, [completion = std::move(completion), result] { completion(result); });
    return true;
}

bool FakeSinkConnection::completeOpen(const FakeCompletion &how)
{
    OpenCompletion completion;
    {
        std::lock_guard lock(mutex);
        if (opens.empty())
            return false;
        completion = std::move(opens.front());
        opens.pop_front();
    }
    finishOpen(std::move(completion), how);
    return true;
}

void FakeSinkConnection::finishOpen(OpenCompletion completion, const FakeCompletion &how)
{
    const SinkAsyncResult result = how.result();
    // Opened only when the operation succeeded and the platform accepted it: refused(1, ...) gives
    // an ok result with status 1 and leaves the state alone, and failed or canceled results never
    // change it.
    const bool opened = result.ok && how.openStatus == Success;
    journal->deliver(how.delivery, [self = shared_from_this(), completion = std::move(completion), result,
                                    status = how.openStatus, opened] {
        // The state changes before the completion runs, so the completion reads Opened. With
        // openRaisesState the handlers are told too, on this same thread and with close reason
        // StreamEnded; otherwise the change raises nothing.
        if (opened) {
            if (self->openRaisesState)
                self->raiseStateChanged(Opened);
            else
                self->setState(Opened);
        }
        completion(result, status);
    });
}

bool FakeSinkConnection::completeClose(const FakeCompletion &how)
{
    CloseCompletion completion;
    {
        std::lock_guard lock(mutex);
        if (closes.empty())
            return false;
        completion = std::move(closes.front());
        closes.pop_front();
    }
    finishClose(std::move(completion), how);
    return true;
}

void FakeSinkConnection::finishClose(CloseCompletion completion, const FakeCompletion &how)
{
    const SinkAsyncResult result = how.result();
    journal->deliver(how.delivery, [self = shared_from_this(), completion = std::move(completion), result] {
        // Only a successful close raises Closed; a failed or canceled close leaves the state as it
        // was. The handlers are taken here, at completion, so those removed while the close waited
        // are not told.
        if (result.ok)
            self->raiseStateChanged(Closed);
        completion(result);
    });
}

int FakeSinkConnection::pendingCloses() const
{
    std::lock_guard lock(mutex);
    return int(closes.size());
}

int FakeSinkConnection::pendingStarts() const
{
    std::lock_guard lock(mutex);
    return int(starts.size());
}

int FakeSinkConnection::pendingOpens() const
{
    std::lock_guard lock(mutex);
    return int(opens.size());
}

void FakeSinkConnection::setState(int state)
{
    std::lock_guard lock(mutex);
    m_state = state;
}

void FakeSinkConnection::raiseClosed(CloseReason reason, FakeDelivery delivery)
{
    // Closed with the given reason, whereas raiseStateChanged() always sets StreamEnded.
    raise(Closed, reason, delivery);
}

void FakeSinkConnection::raiseStateChanged(int state, FakeDelivery delivery)
{
    raise(state, CloseReason::StreamEnded, delivery);
}

void FakeSinkConnection::raise(int state, CloseReason reason, FakeDelivery delivery)
{
    {
        // State and reason are stored before the handlers run, so state() and closeReason() inside
        // a handler give the new values; the reason is overwritten even when the new state is not
        // Closed.
        std::lock_guard lock(mutex);
        m_state = state;
        m_closeReason = reason;
    }
    std::vector<StateChangedHandler> targets = handlers.snapshot();
    journal->deliver(delivery, [self = shared_from_this(), targets = std::move(targets)] {
        for (const StateChangedHandler &handler : targets)
            self->journal->deliver(FakeDelivery::CallingThread, [&] { handler(*self); });
    });
}

int FakeSinkConnection::stateChangedHandlers() const
{
    return handlers.size();
}

// --- platform ---

std::shared_ptr<FakeSinkPlatform> FakeSinkPlatform::create()
{
    return std::make_shared<FakeSinkPlatform>();
}

std::unique_ptr<SinkPlatform> FakeSinkPlatform::share()
{
    // shared_from_this() needs the platform to be owned by a shared_ptr already, as create() does.
    return std::make_unique<SharedSinkPlatform>(shared_from_this());
}

FakeSinkPlatform::FakeSinkPlatform() = default;

FakeSinkPlatform::~FakeSinkPlatform() = default;

void FakeSinkPlatform::initializeApartment()
{
    // Recorded first: a scripted failure throws before depth changes, so apartmentDepth() counts
    // only calls that got through. Example: after failApartment(...), initializeApartment() throws
    // and depth stays 0.
    journal->record(QStringLiteral("initializeApartment"));
    std::lock_guard lock(mutex);
    ++depth;
}

void FakeSinkPlatform::uninitializeApartment()
{
    // As with initialisation, a scripted failure throws before depth changes.
    journal->record(QStringLiteral("uninitializeApartment"));
    std::lock_guard lock(mutex);
    --depth;
}

QString FakeSinkPlatform::deviceSelector()
{
    journal->record(QStringLiteral("deviceSelector"));
    std::lock_guard lock(mutex);
    return selectorText;
}

std::shared_ptr<SinkDeviceWatcher> FakeSinkPlatform::createWatcher(const QString &selector)
{
    journal->record(QStringLiteral("createWatcher"), selector);
    std::lock_guard lock(mutex);
    // The watcher copies the current start-up script; setDevicesOnStart() afterwards changes only
    // watchers made later.
    auto watcher = std::make_shared<FakeDeviceWatcher>(journal, selector, devicesOnStart, deliveryOnStart);
    madeWatchers << watcher;
    return watcher;
}

void FakeSinkPlatform::tryCreateFromIdAsync(const QString &deviceId, CreateCompletion completion)
{
    journal->record(QStringLiteral("tryCreateFromIdAsync"), deviceId);
    FakeCompletion how;
    {
        std::lock_guard lock(mutex);
        // A Later script queues the device id with its completion for completeCreate(). The script
        // is copied under the lock and finishCreate() runs after release, since makeConnection()
        // takes the same non-recursive mutex.
        if (onCreate.kind == FakeCompletion::Later) {
            creates.emplace_back(deviceId, std::move(completion));
            return;
        }
        how = onCreate;
    }
    finishCreate(deviceId, std::move(completion), how);
}

bool FakeSinkPlatform::completeCreate(const FakeCompletion &how)
{
    std::pair<QString, CreateCompletion> pending;
    {
        std::lock_guard lock(mutex);
        if (creates.empty())
            return false;
        // Oldest request first; the script passed in applies to it in place of onCreate.
        pending = std::move(creates.front());
        creates.pop_front();
    }
    finishCreate(pending.first, std::move(pending.second), how);
    return true;
}

int FakeSinkPlatform::pendingCreates() const
{
    std::lock_guard lock(mutex);
    return int(creates.size());
}

void FakeSinkPlatform::finishCreate(const QString &deviceId, CreateCompletion completion, const FakeCompletion &how)
{
    const SinkAsyncResult result = how.result();
    // The connection is made when the creation completes, not when it was asked for, so
    // refuseDevice(), setStreamOpen() and completion scripts set in between still apply. A failed
    // or canceled creation makes nothing and leaves connection() on the previous one.
    std::shared_ptr<SinkConnection> made = result.ok ? makeConnection(deviceId) : nullptr;
    journal->deliver(how.delivery, [completion = std::move(completion), result, made = std::move(made)] {
        completion(result, made);
    });
}

std::shared_ptr<FakeSinkConnection> FakeSinkPlatform::makeConnection(const QString &deviceId)
{
    std::lock_guard lock(mutex);
    // A refused id still gives an ok result, but the completion receives a null connection and
    // nothing is listed.
    if (refused.contains(deviceId))
        return {};
    // The new connection copies the start, open and close scripts and openRaisesState as they are
    // now, so changing them later leaves it alone. An id marked by setStreamOpen() starts Opened.
    auto connection = std::make_shared<FakeSinkConnection>(journal, deviceId, onStart, onOpen, openRaisesState,
                                                           openStreams.contains(deviceId) ? SinkConnection::Opened
                                                                                          : SinkConnection::Closed,
                                                           onClose);
    madeConnections << connection;
    return connection;
}

void FakeSinkPlatform::failApartment(qint32 code, const QString &message)
{
    // Uses failCall's default count of -1, so every initialisation throws until clearFailures().
    failCall(QStringLiteral("initializeApartment"), code, message);
}

void FakeSinkPlatform::failApartmentWithChangedMode()
{
    failApartment(SinkResult::ChangedMode, QStringLiteral("Cannot change thread mode after it is set."));
}

void FakeSinkPlatform::failCall(const QString &name, qint32 code, const QString &message, int times)
{
    journal->failCall(name, code, message, times);
}

void FakeSinkPlatform::clearFailures()
{
    journal->clearFailures();
}

void FakeSinkPlatform::refuseDevice(const QString &deviceId)
{
    std::lock_guard lock(mutex);
    refused.insert(deviceId);
}

void FakeSinkPlatform::setStreamOpen(const QString &deviceId, bool open)
{
    std::lock_guard lock(mutex);
    if (open)
        openStreams.insert(deviceId);
    else
        openStreams.remove(deviceId);
}

void FakeSinkPlatform::setSelector(const QString &selector)
{
    std::lock_guard lock(mutex);
    selectorText = selector;
}

void FakeSinkPlatform::setStartCompletion(const FakeCompletion &completion)
{
    std::lock_guard lock(mutex);
    onStart = completion;
}

void FakeSinkPlatform::setOpenCompletion(const FakeCompletion &completion)
{
    std::lock_guard lock(mutex);
    onOpen = completion;
}

void FakeSinkPlatform::setCreateCompletion(const FakeCompletion &completion)
{
    std::lock_guard lock(mutex);
    onCreate = completion;
}

void FakeSinkPlatform::setCloseCompletion(const FakeCompletion &completion)
{
    std::lock_guard lock(mutex);
    onClose = completion;
}

void FakeSinkPlatform::setAutoComplete(FakeDelivery delivery)
{
    std::lock_guard lock(mutex);
    // Creation and close scripts are left as they are.
    onStart = FakeCompletion::succeeded(SinkConnection::Success, delivery);
    onOpen = FakeCompletion::succeeded(SinkConnection::Success, delivery);
}

void FakeSinkPlatform::setOpenRaisesStateChange(bool raise)
{
    std::lock_guard lock(mutex);
    openRaisesState = raise;
}

void FakeSinkPlatform::setDevicesOnStart(const QList<FakeDeviceWatcher::Device> &devices, FakeDelivery delivery)
{
    std::lock_guard lock(mutex);
    devicesOnStart = devices;
    deliveryOnStart = delivery;
}

int FakeSinkPlatform::apartmentDepth() const
{
    std::lock_guard lock(mutex);
    return depth;
}

std::shared_ptr<FakeDeviceWatcher> FakeSinkPlatform::watcher() const
{
    std::lock_guard lock(mutex);
    // Latest in order of making; the platform's lock is released before the caller uses it.
    return madeWatchers.isEmpty() ? nullptr : madeWatchers.last();
}

std::shared_ptr<FakeSinkConnection> FakeSinkPlatform::connection() const
{
    std::lock_guard lock(mutex);
    return madeConnections.isEmpty() ? nullptr : madeConnections.last();
}

QList<std::shared_ptr<FakeDeviceWatcher>> FakeSinkPlatform::watchers() const
{
    std::lock_guard lock(mutex);
    return madeWatchers;
}

QList<std::shared_ptr<FakeSinkConnection>> FakeSinkPlatform::connections() const
{
    std::lock_guard lock(mutex);
    return madeConnections;
}

bool FakeSinkPlatform::completeStart(const FakeCompletion &how)
{
    // connection() releases the platform's lock before the connection is completed, so a
    // completion may call back into the platform. The result is false when no connection was made
    // or it has nothing of that kind pending.
    const auto latest = connection();
    return latest && latest->completeStart(how);
}

bool FakeSinkPlatform::completeOpen(const FakeCompletion &how)
{
    const auto latest = connection();
    return latest && latest->completeOpen(how);
}

bool FakeSinkPlatform::completeClose(const FakeCompletion &how)
{
    const auto latest = connection();
    return latest && latest->completeClose(how);
}
