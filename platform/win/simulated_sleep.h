// Tests: Sleep without the wait (platform/win/winbase.h).
#pragma once

#include <cstdint>

namespace plat::testing {

// While on (for the process), a Sleep of a time other than 0 and INFINITE gives up the time slice at once and
// adds its time to the process's slept milliseconds, so that a test does not wait out a product's pauses; a
// Sleep of 0 returns at once without giving up the time slice, and is counted.
void SimulateSleep(bool on);
uint64_t SimulatedSleptMilliseconds();
uint64_t SimulatedYieldsLeftOut();

// Simulated sleep for the object's lifetime.
class ScopedSimulatedSleep {
 public:
  ScopedSimulatedSleep() { SimulateSleep(true); }
  ~ScopedSimulatedSleep() { SimulateSleep(false); }
  ScopedSimulatedSleep(const ScopedSimulatedSleep&) = delete;
  ScopedSimulatedSleep& operator=(const ScopedSimulatedSleep&) = delete;
};

}  // namespace plat::testing
