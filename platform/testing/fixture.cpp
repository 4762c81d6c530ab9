#include "platform/testing/fixture.h"

#include <linux/magic.h>
#include <stdlib.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "platform/machine/store_db.h"
#include "platform/registry/reg_text.h"

namespace plat::testing {

namespace {

std::filesystem::path BaseFolder(MachineFixture::Place place) {
  struct statfs fs {};
  if (place == MachineFixture::Place::Memory && ::statfs("/dev/shm", &fs) == 0 && fs.f_type == TMPFS_MAGIC &&
      ::access("/dev/shm", W_OK | X_OK) == 0)
    return "/dev/shm";
  return std::filesystem::temp_directory_path();
}

std::optional<std::string> TempSetting() {
  const char* p = std::getenv("TMPDIR");
  return p ? std::optional<std::string>(p) : std::nullopt;
}

const std::optional<std::string> g_startTemp = TempSetting();

std::filesystem::path MakeFolder(std::filesystem::path pattern) {
  std::string t = pattern.string();
  const char* made = ::mkdtemp(t.data());
  if (!made) throw std::runtime_error("MachineFixture: cannot make " + t);
  return made;
}

}  // namespace

MachineFixture::MachineFixture(Place place) {
  if (const char* p = std::getenv("LMD_MACHINE")) {
    previous_ = p;
    hadPrevious_ = true;
  }
  const std::filesystem::path base = BaseFolder(place);
  folder_ = MakeFolder(base / "lmdfixXXXXXX");
  if (const auto temp = TempSetting(); temp == g_startTemp) {
    temp_ = MakeFolder(base / "lmdtmpXXXXXX");
    hadPreviousTemp_ = temp.has_value();
    previousTemp_ = temp.value_or("");
    ::setenv("TMPDIR", temp_.c_str(), 1);
  }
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
  if (!temp_.empty()) {
    std::filesystem::remove_all(temp_, ec);
    if (hadPreviousTemp_)
      ::setenv("TMPDIR", previousTemp_.c_str(), 1);
    else
      ::unsetenv("TMPDIR");
  }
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
