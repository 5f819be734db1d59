/*
 * Loads the PulseAudio client library at run time by its soname (major version 0) and fills a
 * table of function pointers, one for each function the audio code calls. The table is built at
 * most once per process and handed out through load(), or withheld entirely when the library or
 * any one function is missing. Callers reach the table through pulse(), which assumes load()
 * succeeded.
 */
#include "audio/linux/pulselibrary.h"

#include <QLibrary>

namespace {

template <typename Function>
bool resolve(QLibrary &library, const char *name, Function &function)
{
    // resolve returns an untyped function pointer, which is cast to the exact type declared with
    // decltype.
    function = reinterpret_cast<Function>(library.resolve(name));
    return function != nullptr;
}

const PulseLibrary *loadLibrary()
{
    // Never unloaded: the functions stay valid for the life of the process.
    QLibrary library(QStringLiteral("pulse"), 0);
    // A missing library yields null, and load() keeps that result.
    if (!library.load())
        return nullptr;
    // Static, so the table outlives this call; the QLibrary object is destroyed, but Qt does not
    // unload the library when it is.
    static PulseLibrary functions;
    // && stops at the first missing symbol; fields filled before it are left set, but the table is
    // not handed out.
    const bool complete =
        resolve(library, "pa_context_connect", functions.context_connect)
        && resolve(library, "pa_context_disconnect", functions.context_disconnect)
        && resolve(library, "pa_context_errno", functions.context_errno)
        && resolve(library, "pa_context_get_module_info_list", functions.context_get_module_info_list)
        && resolve(library, "pa_context_get_server_info", functions.context_get_server_info)
        && resolve(library, "pa_context_get_sink_info_by_name", functions.context_get_sink_info_by_name)
        && resolve(library, "pa_context_get_sink_info_list", functions.context_get_sink_info_list)
        && resolve(library, "pa_context_get_sink_input_info_list", functions.context_get_sink_input_info_list)
        && resolve(library, "pa_context_get_source_info_by_name", functions.context_get_source_info_by_name)
        && resolve(library, "pa_context_get_source_output_info_list", functions.context_get_source_output_info_list)
        && resolve(library, "pa_context_get_state", functions.context_get_state)
        && resolve(library, "pa_context_move_sink_input_by_index", functions.context_move_sink_input_by_index)
        && resolve(library, "pa_context_new_with_proplist", functions.context_new_with_proplist)
        && resolve(library, "pa_context_set_subscribe_callback", functions.context_set_subscribe_callback)
        && resolve(library, "pa_context_subscribe", functions.context_subscribe)
        && resolve(library, "pa_context_unref", functions.context_unref)
        && resolve(library, "pa_mainloop_dispatch", functions.mainloop_dispatch)
        && resolve(library, "pa_mainloop_free", functions.mainloop_free)
        && resolve(library, "pa_mainloop_get_api", functions.mainloop_get_api)
        && resolve(library, "pa_mainloop_new", functions.mainloop_new)
        && resolve(library, "pa_mainloop_poll", functions.mainloop_poll)
        && resolve(library, "pa_mainloop_prepare", functions.mainloop_prepare)
        && resolve(library, "pa_mainloop_wakeup", functions.mainloop_wakeup)
        && resolve(library, "pa_operation_cancel", functions.operation_cancel)
        && resolve(library, "pa_operation_get_state", functions.operation_get_state)
        && resolve(library, "pa_operation_unref", functions.operation_unref)
        && resolve(library, "pa_proplist_free", functions.proplist_free)
        && resolve(library, "pa_proplist_gets", functions.proplist_gets)
        && resolve(library, "pa_proplist_new", functions.proplist_new)
        && resolve(library, "pa_proplist_sets", functions.proplist_sets)
        && resolve(library, "pa_strerror", functions.strerror);
    return complete ? &functions : nullptr;
}

} // namespace

const PulseLibrary *PulseLibrary::load()
{
    // Initialised once and thread-safely; a failure is cached, so the library is never retried in
    // this process.
    static const PulseLibrary *const library = loadLibrary();
    return library;
}
