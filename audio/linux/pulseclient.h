#pragma once

#include "audio/audiosessionbackend.h"

#include <QDeadlineTimer>
#include <QList>
#include <QMutex>

#include "audio/linux/pulselibrary.h"

#include <functional>
#include <memory>

// Lets another thread end the exchanges of the clients that share it, for good: the wait
// under way wakes at once and fails, and so does every later one.
class PulseInterruption final
{
public:
    PulseInterruption() = default;

    // Thread-safe.
    void interrupt();
    bool isInterrupted() const;
    // Wakes the wait under way without ending anything, so that its condition is looked at
    // again now (work handed in from another thread). Thread-safe.
    void wake();

private:
    friend class PulseClient;
    void attach(pa_mainloop *loop);
    void detach(pa_mainloop *loop);

    mutable QMutex mutex;
    bool interrupted = false;
    QList<pa_mainloop *> loops;

    Q_DISABLE_COPY_MOVE(PulseInterruption)
};

// One connection to the audio server, run on the calling thread. Every wait is bounded by
// the deadline it is given, so a missing or stuck server costs at most that long, and ends
// sooner when the interruption it was given is set.
class PulseClient final
{
public:
    explicit PulseClient(std::shared_ptr<PulseInterruption> interruption = {});
    ~PulseClient();

    // Connects to the default server without starting one.
    AudioResult connect(QDeadlineTimer deadline);
    // Runs the loop until done() holds; PA_ERR_TIMEOUT at the deadline, the context's
    // error when the connection breaks, PA_ERR_CONNECTIONTERMINATED once interrupted.
    AudioResult runUntil(const std::function<bool()> &done, QDeadlineTimer deadline);
    // Waits for op to finish and drops it (cancelled when it does not finish).
    AudioResult wait(pa_operation *op, QDeadlineTimer deadline);
    // The context's last error, never Ok.
    AudioResult lastError() const;

    pa_context *context() const { return m_context; }
    pa_mainloop_api *api() const { return pulse().mainloop_get_api(m_mainloop); }

private:
    std::shared_ptr<PulseInterruption> m_interruption;
    pa_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;

    Q_DISABLE_COPY_MOVE(PulseClient)
};
