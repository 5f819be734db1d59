#pragma once

// Reaches up for a fact the window should hand it.
#include "app/identity.h"
