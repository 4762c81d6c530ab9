// Test fixtures: a fresh machine folder in a temporary directory, selected through LMD_MACHINE.
#pragma once

#include <filesystem>

#include "platform/machine/machine.h"

namespace plat::testing {

class MachineFixture {
 public:
  // Makes an empty machine (Windows 10, code page 932) and points LMD_MACHINE at it.
  MachineFixture();
  ~MachineFixture();
  MachineFixture(const MachineFixture&) = delete;
  MachineFixture& operator=(const MachineFixture&) = delete;

  const std::filesystem::path& folder() const { return folder_; }
  MachineFixture& SetMachine(const MachineInfo& info);

 private:
  std::filesystem::path folder_;
  std::string previous_;
  bool hadPrevious_ = false;
};

}  // namespace plat::testing
