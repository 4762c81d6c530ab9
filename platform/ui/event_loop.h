// The event loop of programs with windows: one-shot timers, posted tasks and "process pending events".
#pragma once

#include <cstdint>
#include <functional>

namespace plat::ui {

using TimerId = uint32_t;

// Runs `fn` once, `ms` milliseconds from now, on the loop's thread. Returns a non-zero id.
TimerId SetOneShotTimer(unsigned ms, std::function<void()> fn);
// Cancels a timer that has not fired; unknown ids are ignored.
void CancelTimer(TimerId id);
// Queues `fn` to run on the loop's thread at its next turn.
void Post(std::function<void()> fn);
// Runs what is due now (timers, posted tasks, window events) without waiting; for waits that keep the loop alive.
void ProcessPendingEvents();
// Runs the loop until Quit; returns the code given to Quit.
int RunLoop();
void Quit(int code = 0);
bool QuitRequested();

}  // namespace plat::ui
