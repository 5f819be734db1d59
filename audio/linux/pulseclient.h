#pragma once

#include "audio/audiosessionbackend.h"

#include <QDeadlineTimer>

#include "audio/linux/pulselibrary.h"

#include <functional>

// One connection to the audio server, run on the calling thread. Every wait is bounded by
// the deadline it is given, so a missing or stuck server costs at most that long.
class PulseClient final
{
public:
    PulseClient();
    ~PulseClient();

    // Connects to the default server without starting one.
    AudioResult connect(QDeadlineTimer deadline);
    // Runs the loop until done() holds; PA_ERR_TIMEOUT at the deadline, the context's
    // error when the connection breaks.
    AudioResult runUntil(const std::function<bool()> &done, QDeadlineTimer deadline);
    // Waits for op to finish and drops it (cancelled when it does not finish in time).
    AudioResult wait(pa_operation *op, QDeadlineTimer deadline);
    // The context's last error, never Ok.
    AudioResult lastError() const;

    pa_context *context() const { return m_context; }
    pa_mainloop_api *api() const { return pulse().mainloop_get_api(m_mainloop); }

private:
    pa_mainloop *m_mainloop = nullptr;
    pa_context *m_context = nullptr;

    Q_DISABLE_COPY_MOVE(PulseClient)
};
