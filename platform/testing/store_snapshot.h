// Tests: the whole stored state of the machine folder (registry, WIN.INI and profiles, printers.json with
// printer data, device modes and forms, every other file), taken at once so two calls can be compared.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/machine/machine.h"

namespace plat::testing {

class StoreSnapshot {
 public:
  // Every file below the current machine folder except the stores' lock files.
  static StoreSnapshot Take();

  // What differs from `before`, one line per change (JSON files by the path of each changed member);
  // empty when the states are equal. Files whose relative path starts with an `ignored` prefix are left out.
  std::string DiffFrom(const StoreSnapshot& before, const std::vector<std::string>& ignored = {}) const;
  bool operator==(const StoreSnapshot& other) const { return files_ == other.files_; }

  // Puts the machine folder back to this state: files written again, files added since removed. Not through
  // the stores, so it neither counts as writes nor meets a failing one.
  void Restore() const;

  const std::map<std::string, std::string>& files() const { return files_; }

 private:
  fs::path folder_;
  std::map<std::string, std::string> files_;  // relative path -> bytes
};

}  // namespace plat::testing
