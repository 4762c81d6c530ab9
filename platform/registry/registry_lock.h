// A lock over several registry calls: a read-modify-write of values that no other thread or process changes
// in between.
#pragma once

#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/registry/store.h"

namespace plat::reg {

// Holds the store lock of the hive of `root` (HKEY_CURRENT_USER, else the local machine) for the scope. The
// calls of this thread inside the scope run as usual; writers elsewhere wait until it ends.
class RegistryLock {
 public:
  explicit RegistryLock(HKEY root)
      : lock_(StoreFile(root == HKEY_CURRENT_USER ? Hive::CurrentUser : Hive::LocalMachine)) {}

 private:
  ScopedJsonFileLock lock_;
};

}  // namespace plat::reg
