#pragma once

#include "sink/mediakeyinjector.h"

#include <memory>

// Xlib's display, named without Xlib's headers (the same declaration Qt uses).
struct _XDisplay;
typedef struct _XDisplay Display;

// Null, with *error set, when the display lacks XTest; closes an owned display then.
std::unique_ptr<MediaKeyInjector> createXTestKeyInjectorOn(Display *display, bool ownsDisplay, int *error);
