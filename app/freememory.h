#pragma once

// Hands the memory the allocator holds free back to the system. Worth a call after one-off
// work in a process that then stays resident for hours; costs a walk of the free lists.
// Defined by the backend folder the build compiles.
void releaseFreeMemory();
