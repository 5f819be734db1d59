/*
 * Defines the engine's logging category under the name calyra.sink.
 */
#include "sink/sinklog.h"

Q_LOGGING_CATEGORY(lcSink, "calyra.sink")
