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
// Runs the loop until Quit; returns the code given to Quit. A loop run inside a handler (a modal run) ends at
// the next Quit and leaves the outer loop running.
int RunLoop();
void Quit(int code = 0);
bool QuitRequested();

// One turn of the loop as an event source sees it.
struct LoopTurn {
  bool nested = false;  // inside a wait (ProcessPendingEvents), not a turn of RunLoop
  bool idle = false;    // no posted task and no timer is waiting
};
// The window system's own events (GTK) or a script's input: called at every turn after the timers and posted
// tasks; answers whether it handled something. While a source is set, RunLoop turns at least every 10 ms.
// One source at a time; an empty function removes it.
using EventSource = std::function<bool(const LoopTurn&)>;
void SetEventSource(EventSource source);

}  // namespace plat::ui
