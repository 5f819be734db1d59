/*
 * Runs short, blocking exchanges with the audio server on the calling thread. PulseInterruption
 * keeps a sticky flag and the main loops of live clients under one mutex. Each PulseClient adds
 * its loop at construction and removes it at destruction, so wakeups reach only loops that still
 * exist. A client first connects and then waits on operations; both go through runUntil, which
 * polls in short slices and, between slices, checks the interruption, the context state and the
 * deadline.
 */
#include "audio/linux/pulseclient.h"

#include <QCoreApplication>

namespace {

// Longest single poll: bounds how late an interruption that slips in between the check and
// the poll is noticed.
constexpr int pollSliceMs = 100;

} // namespace

void PulseInterruption::interrupt()
{
    QMutexLocker lock(&mutex);
    // The flag is set before the wakeups and under the same lock, so any woken loop already sees
    // it.
    interrupted = true;
    for (pa_mainloop *loop : std::as_const(loops))
        pulse().mainloop_wakeup(loop);
}

void PulseInterruption::wake()
{
    QMutexLocker lock(&mutex);
    for (pa_mainloop *loop : std::as_const(loops))
        pulse().mainloop_wakeup(loop);
}

bool PulseInterruption::isInterrupted() const
{
    QMutexLocker lock(&mutex);
    return interrupted;
}

void PulseInterruption::attach(pa_mainloop *loop)
{
    QMutexLocker lock(&mutex);
    loops.append(loop);
}

void PulseInterruption::detach(pa_mainloop *loop)
{
    QMutexLocker lock(&mutex);
    loops.removeOne(loop);
}

PulseClient::PulseClient(std::shared_ptr<PulseInterruption> interruption)
    : m_interruption(std::move(interruption))
{
    // Without the library, both pointers stay null; connect reports that case.
    if (!PulseLibrary::load())
        return;
    m_mainloop = pulse().mainloop_new();
    // Registered before any wait, so an interrupt can wake this loop.
    if (m_interruption)
        m_interruption->attach(m_mainloop);
    pa_proplist *properties = pulse().proplist_new();
    const QString name = QCoreApplication::applicationName();
    pulse().proplist_sets(properties, PA_PROP_APPLICATION_NAME,
                          name.isEmpty() ? "Calyra" : name.toUtf8().constData());
    m_context = pulse().context_new_with_proplist(api(), nullptr, properties);
    pulse().proplist_free(properties);
}

PulseClient::~PulseClient()
{
    if (m_context) {
        pulse().context_disconnect(m_context);
        pulse().context_unref(m_context);
    }
    if (m_mainloop) {
        // Removed before the loop is freed, so interrupt() and wake() never touch a freed loop.
        if (m_interruption)
            m_interruption->detach(m_mainloop);
        pulse().mainloop_free(m_mainloop);
    }
}

AudioResult PulseClient::lastError() const
{
    const int error = m_context ? pulse().context_errno(m_context) : int(PA_ERR_INTERNAL);
    // An unset error maps to PA_ERR_UNKNOWN, so a failure is never reported as Ok.
    return error == PA_OK ? AudioResult(PA_ERR_UNKNOWN) : AudioResult(error);
}

AudioResult PulseClient::connect(QDeadlineTimer deadline)
{
    // Without the client library no server can be reached: the same answer as no server.
    if (!PulseLibrary::load())
        return PA_ERR_CONNECTIONREFUSED;
    if (!m_context)
        return PA_ERR_INTERNAL;
    // Never spawn a server: without one the search is over, quickly.
    if (pulse().context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return lastError();
    // A context that fails instead of becoming ready is caught inside runUntil.
    return runUntil([this] { return pulse().context_get_state(m_context) == PA_CONTEXT_READY; }, deadline);
}

AudioResult PulseClient::runUntil(const std::function<bool()> &done, QDeadlineTimer deadline)
{
    // The condition is checked first, so an already satisfied condition returns Ok even after an
    // interrupt.
    while (!done()) {
        if (m_interruption && m_interruption->isInterrupted())
            return PA_ERR_CONNECTIONTERMINATED;
        const pa_context_state_t state = pulse().context_get_state(m_context);
        if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
            return lastError();
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return PA_ERR_TIMEOUT;
        // With no deadline, remainingTime is negative and a full 100 ms slice is used; 30 ms left
        // gives 30 ms (30000 us), 250 ms left gives 100 ms.
        const qint64 sliceMs = left < 0 ? pollSliceMs : qMin<qint64>(left, pollSliceMs);
        const int timeoutUs = int(sliceMs * 1000);
        if (pulse().mainloop_prepare(m_mainloop, timeoutUs) < 0 || pulse().mainloop_poll(m_mainloop) < 0
            || pulse().mainloop_dispatch(m_mainloop) < 0)
            return PA_ERR_INTERNAL;
    }
    return AudioResultCode::Ok;
}

AudioResult PulseClient::wait(pa_operation *op, QDeadlineTimer deadline)
{
    if (!op)
        return lastError();
    const AudioResult result =
        runUntil([op] { return pulse().operation_get_state(op) != PA_OPERATION_RUNNING; }, deadline);
    // Cancelling stops later callbacks, which would otherwise write into the caller's stack data
    // after it is gone.
    if (result != AudioResultCode::Ok)
        pulse().operation_cancel(op);
    pulse().operation_unref(op);
    return result;
}
