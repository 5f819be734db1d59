#include "audio/linux/pulseclient.h"

#include <QCoreApplication>

#include <pulse/error.h>
#include <pulse/proplist.h>

PulseClient::PulseClient()
    : m_mainloop(pa_mainloop_new())
{
    pa_proplist *properties = pa_proplist_new();
    const QString name = QCoreApplication::applicationName();
    pa_proplist_sets(properties, PA_PROP_APPLICATION_NAME,
                     name.isEmpty() ? "Calyra" : name.toUtf8().constData());
    m_context = pa_context_new_with_proplist(api(), nullptr, properties);
    pa_proplist_free(properties);
}

PulseClient::~PulseClient()
{
    if (m_context) {
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
    }
    pa_mainloop_free(m_mainloop);
}

AudioResult PulseClient::lastError() const
{
    const int error = m_context ? pa_context_errno(m_context) : int(PA_ERR_INTERNAL);
    return error == PA_OK ? AudioResult(PA_ERR_UNKNOWN) : AudioResult(error);
}

AudioResult PulseClient::connect(QDeadlineTimer deadline)
{
    if (!m_context)
        return PA_ERR_INTERNAL;
    // Never spawn a server: without one the search is over, quickly.
    if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
        return lastError();
    return runUntil([this] { return pa_context_get_state(m_context) == PA_CONTEXT_READY; }, deadline);
}

AudioResult PulseClient::runUntil(const std::function<bool()> &done, QDeadlineTimer deadline)
{
    while (!done()) {
        const pa_context_state_t state = pa_context_get_state(m_context);
        if (state == PA_CONTEXT_FAILED || state == PA_CONTEXT_TERMINATED)
            return lastError();
        const qint64 left = deadline.remainingTime();
        if (left == 0)
            return PA_ERR_TIMEOUT;
        const int timeoutUs = left < 0 ? -1 : int(qMin<qint64>(left, 1000) * 1000);
        if (pa_mainloop_prepare(m_mainloop, timeoutUs) < 0 || pa_mainloop_poll(m_mainloop) < 0
            || pa_mainloop_dispatch(m_mainloop) < 0)
            return PA_ERR_INTERNAL;
    }
    return AudioResultCode::Ok;
}

AudioResult PulseClient::wait(pa_operation *op, QDeadlineTimer deadline)
{
    if (!op)
        return lastError();
    const AudioResult result = runUntil([op] { return pa_operation_get_state(op) != PA_OPERATION_RUNNING; }, deadline);
    if (result != AudioResultCode::Ok)
        pa_operation_cancel(op);
    pa_operation_unref(op);
    return result;
}
