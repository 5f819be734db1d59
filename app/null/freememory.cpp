#include "app/freememory.h"

// No allocator call that gives free pages back: they stay with the process.
void releaseFreeMemory() {}
