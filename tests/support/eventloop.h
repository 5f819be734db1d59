#pragma once

#include <chrono>

// Runs the event loop for span while a 10 ms timer ticks; whether it kept turning: the timer
// ticked, and no gap between ticks reached maxGap. The default tells a call that holds the
// thread up (a bus call waits seconds for its timeout) from a busy machine's slow turns.
bool eventLoopKeepsTurning(std::chrono::milliseconds span,
                           std::chrono::milliseconds maxGap = std::chrono::milliseconds(1000));
