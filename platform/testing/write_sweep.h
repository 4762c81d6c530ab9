// Tests: a call run once to count its writes of the machine's stores, then once per write with that write
// failing. A run that answers failure must leave the stored state as before the call; a run that answers
// success must have made every write.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace plat::testing {

struct WriteSweep {
  std::function<void()> before;  // each run: steps before the call, neither counted nor failed
  std::function<bool()> call;    // the call; true when it answered success
  std::function<void()> after;   // each run: what frees the steps' handles
  // The call is expected to refuse (answer failure) without a failing write, leaving the state as it was.
  bool refuses = false;
  // The call may refuse (an export a class does not offer): then only the unchanged state is checked.
  bool mayRefuse = false;
  // Intended partial writes: relative paths (prefixes) of files left out of the comparison.
  std::vector<std::string> ignored;
};

struct WriteSweepResult {
  int writes = 0;                   // writes of the counting run
  int runs = 0;                     // runs with a failing write
  bool refused = false;             // the counting run answered failure
  std::vector<std::string> faults;  // one line per fault found
};

// The machine folder is put back to its state before the sweep after every run.
WriteSweepResult SweepFailingWrites(const WriteSweep& sweep);

}  // namespace plat::testing
