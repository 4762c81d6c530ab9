#include "platform/testing/fixture.h"

#include <stdlib.h>

#include <cstdlib>

namespace plat::testing {

MachineFixture::MachineFixture() {
  if (const char* p = std::getenv("LMD_MACHINE")) {
    previous_ = p;
    hadPrevious_ = true;
  }
  std::string t = (std::filesystem::temp_directory_path() / "lmdfixXXXXXX").string();
  folder_ = ::mkdtemp(t.data());
  ::setenv("LMD_MACHINE", folder_.c_str(), 1);
  SetMachine(MachineInfo{});
}

MachineFixture::~MachineFixture() {
  std::error_code ec;
  std::filesystem::remove_all(folder_, ec);
  if (hadPrevious_)
    ::setenv("LMD_MACHINE", previous_.c_str(), 1);
  else
    ::unsetenv("LMD_MACHINE");
}

MachineFixture& MachineFixture::SetMachine(const MachineInfo& info) {
  WriteJsonFileAtomic(folder_ / "machine.json", MachineInfoToJson(info));
  return *this;
}

}  // namespace plat::testing
