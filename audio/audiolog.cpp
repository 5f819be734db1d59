/*
 * Defines the audio logging category under the name calyra.audio.
 */
#include "audio/audiolog.h"

Q_LOGGING_CATEGORY(lcAudio, "calyra.audio")
