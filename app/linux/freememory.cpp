#include "app/freememory.h"

#include <malloc.h>

void releaseFreeMemory()
{
    // glibc gives back only the top of its heap by itself; this also returns the free pages
    // between the blocks still in use.
    malloc_trim(0);
}
