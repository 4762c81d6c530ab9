// Tests: how the registry reads were made (platform/registry/registry.h).
#pragma once

#include <string>
#include <vector>

#include "platform/win/types.h"

namespace plat::testing {
// While it lives, notes the buffer size handed to every RegQueryValueEx call (either form) of one value name,
// process-wide: 0 for a call without a buffer. One watch at a time.
class RegistryReadWatch {
 public:
  explicit RegistryReadWatch(std::u16string valueName);
  ~RegistryReadWatch();
  RegistryReadWatch(const RegistryReadWatch&) = delete;
  RegistryReadWatch& operator=(const RegistryReadWatch&) = delete;
  // The sizes noted so far, in call order.
  std::vector<DWORD> Sizes() const;
};
}  // namespace plat::testing
