#include "platform/testing/fixture.h"

#include <stdlib.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"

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
  FailRegistryValueWrites(u"");
  db::CloseThreadConnections();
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

MachineFixture& MachineFixture::SetRegistryValue(HKEY hive, const std::string& keyPath, const std::string& name,
                                                 DWORD type, const std::vector<BYTE>& bytes) {
  LONG rc = plat::RegWriteBinary(hive, reg::Utf8To16(keyPath), reg::Utf8To16(name), bytes.data(), bytes.size(), type);
  if (rc != ERROR_SUCCESS)
    throw std::runtime_error("SetRegistryValue " + keyPath + " " + name + ": error " + std::to_string(rc));
  return *this;
}

MachineFixture& MachineFixture::SetRegistryString(HKEY hive, const std::string& keyPath, const std::string& name,
                                                  const std::string& value, DWORD type) {
  LONG rc = plat::RegWriteString(hive, reg::Utf8To16(keyPath), reg::Utf8To16(name), reg::Utf8To16(value), type);
  if (rc != ERROR_SUCCESS)
    throw std::runtime_error("SetRegistryString " + keyPath + " " + name + ": error " + std::to_string(rc));
  return *this;
}

MachineFixture& MachineFixture::SetRegistryDword(HKEY hive, const std::string& keyPath, const std::string& name,
                                                 DWORD value) {
  LONG rc = plat::RegWriteDword(hive, reg::Utf8To16(keyPath), reg::Utf8To16(name), value);
  if (rc != ERROR_SUCCESS)
    throw std::runtime_error("SetRegistryDword " + keyPath + " " + name + ": error " + std::to_string(rc));
  return *this;
}

MachineFixture& MachineFixture::SetProfileString(const std::string& section, const std::string& key,
                                                 const std::string& value) {
  std::u16string s = reg::Utf8To16(section), k = reg::Utf8To16(key), v = reg::Utf8To16(value);
  if (!WriteProfileStringW(s.c_str(), k.c_str(), v.c_str()))
    throw std::runtime_error("SetProfileString " + section + " " + key + ": error " + std::to_string(GetLastError()));
  return *this;
}

}  // namespace plat::testing
