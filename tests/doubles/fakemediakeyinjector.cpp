/*
 * Records each injected key stroke and, when told to refuse, reports a partial injection with an
 * error. share wraps it in a forwarder holding a shared_ptr, so the engine's handle keeps the fake
 * alive. All state is guarded by one mutex.
 */
#include "doubles/fakemediakeyinjector.h"

namespace {
class SharedMediaKeyInjector final : public MediaKeyInjector
{
public:
    explicit SharedMediaKeyInjector(std::shared_ptr<MediaKeyInjector> target) : target(std::move(target)) {}

    int injectKeyStroke(quint16 virtualKey) override { return target->injectKeyStroke(virtualKey); }
    quint32 lastError() const override { return target->lastError(); }

private:
    std::shared_ptr<MediaKeyInjector> target;
};
} // namespace

std::unique_ptr<MediaKeyInjector> FakeMediaKeyInjector::share()
{
    return std::make_unique<SharedMediaKeyInjector>(shared_from_this());
}

int FakeMediaKeyInjector::injectKeyStroke(quint16 virtualKey)
{
    std::lock_guard lock(mutex);
    recorded << virtualKey;
    // 2 stands for both of the stroke's two records going in.
    if (!refusing)
        return 2;
    // accept does not reset this, so lastError() keeps the last refusal's error after strokes are
    // accepted again.
    error = refusalError;
    return refusedRecords;
}

quint32 FakeMediaKeyInjector::lastError() const
{
    std::lock_guard lock(mutex);
    return error;
}

void FakeMediaKeyInjector::refuse(quint32 error, int recordsIn)
{
    std::lock_guard lock(mutex);
    refusing = true;
    refusalError = error;
    refusedRecords = recordsIn;
}

void FakeMediaKeyInjector::accept()
{
    std::lock_guard lock(mutex);
    refusing = false;
}

QList<quint16> FakeMediaKeyInjector::strokes() const
{
    std::lock_guard lock(mutex);
    return recorded;
}
