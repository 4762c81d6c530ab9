// A scope over several registry calls: a read-modify-write of values that no other thread or process changes
// in between.
#pragma once

#include "platform/machine/journal.h"
#include "platform/registry/registry.h"

namespace plat::reg {

// The calls of this thread inside the scope are one write transaction of the machine's store (or join the
// thread's call); writers elsewhere wait until it ends. The hive argument is kept for the callers' sake: the
// lock covers both hives. A scope left without Answer keeps its writes.
class RegistryLock {
 public:
  explicit RegistryLock(HKEY) {}
  ~RegistryLock() { call_.Finish(false); }
  // The scope's answer: 0 takes its writes back; a success answer becomes 0 when they cannot be kept.
  template <class R>
  R Answer(R answer) {
    return call_.Finish(answer == 0) ? answer : R{};
  }
  RegistryLock(const RegistryLock&) = delete;
  RegistryLock& operator=(const RegistryLock&) = delete;

 private:
  StoreCall call_{true};
};

}  // namespace plat::reg
