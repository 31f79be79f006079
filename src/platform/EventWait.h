#pragma once

#include <functional>

// The busy waits of the program ("loop until ..., processing window messages"): runs the thread's
// Qt event loop, so timers, serial data and the user's clicks are handled meanwhile, until the
// condition holds or the time-out passes. Needs a QCoreApplication (no widgets).
namespace EventWait {

// Returns true as soon as `condition` is true (at once, without processing events, when it already
// is); false when `timeoutMs` milliseconds pass first. A negative time-out waits without limit.
bool WaitUntil(const std::function<bool()>& condition, int timeoutMs);

// Processes events for the given time (the original's Sleep loops that kept the window alive).
void ProcessEventsFor(int ms);

// Handles the events that are waiting and returns (the original's DoEvents).
void DoEvents();

} // namespace EventWait
