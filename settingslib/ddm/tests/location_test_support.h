// Location tests: describe, size, load and save one location as the data object does, and read back what a
// writer stored.
#pragma once

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "ddm_test_support.h"
#include "platform/registry/registry.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/ddm/ddm_sys.h"

namespace ddmtest {

struct Loaded {
  DdmDataLocation location;
  DdmDataBlock block;
  int described = 0, sized = 0, loaded = 0;
  int Save() { return location.readerWriter(2, &location, &block); }
  BYTE* data() { return block.buffer.data(); }
  DWORD Dword(size_t at) const {
    DWORD v = 0;
    std::memcpy(&v, block.buffer.data() + at, 4);
    return v;
  }
};

inline Loaded LoadLocation(DdmLocationCallback cb, const char* printer, int number, DWORD flags = 0) {
  Loaded r;
  r.location.number = number;
  r.described = cb(printer, nullptr, nullptr, flags, &r.location);
  if (!r.described || !r.location.readerWriter) return r;
  r.sized = r.location.readerWriter(0, &r.location, nullptr);
  r.block.id = number;
  r.block.buffer.assign(static_cast<size_t>(std::max(r.location.size, 0)) + 2, 0);
  r.block.size = static_cast<DWORD>(std::max(r.location.size, 0));
  if (r.sized) r.loaded = r.location.readerWriter(1, &r.location, &r.block);
  r.block.present = r.loaded ? 1 : 0;  // as LoadBlock marks a block read
  return r;
}

// A registry value's bytes; `found` tells whether it exists.
inline std::vector<BYTE> RegValue(HKEY root, const std::string& key, const std::string& name, bool* found = nullptr) {
  if (found) *found = false;
  HKEY h = nullptr;
  if (RegOpenKeyExA(root, key.c_str(), 0, KEY_READ, &h) != ERROR_SUCCESS) return {};
  DWORD type = 0, size = 0;
  LONG rc = RegQueryValueExA(h, name.c_str(), nullptr, &type, nullptr, &size);
  std::vector<BYTE> data(size);
  if (rc == ERROR_SUCCESS && size) rc = RegQueryValueExA(h, name.c_str(), nullptr, &type, data.data(), &size);
  RegCloseKey(h);
  if (rc != ERROR_SUCCESS) return {};
  if (found) *found = true;
  return data;
}

inline std::vector<BYTE> PrinterValue(const std::string& printer, const std::string& name, bool* found = nullptr) {
  if (found) *found = false;
  HANDLE h = ddm::OpenPrinterAnsi(printer, 0, false);
  if (!h) return {};
  DWORD type = 0;
  std::vector<BYTE> data;
  DWORD rc = ddm::GetPrinterDataAnsi(h, name, &type, data);
  ClosePrinter(h);
  if (found) *found = rc == ERROR_SUCCESS;
  return data;
}

inline std::vector<BYTE> DwordBytes(DWORD v) {
  std::vector<BYTE> b(4);
  std::memcpy(b.data(), &v, 4);
  return b;
}

// UTF-16 bytes of an ASCII text, padded with zeros to `size` bytes.
inline std::vector<BYTE> WideField(const std::string& text, size_t size) {
  std::vector<BYTE> b(size, 0);
  for (size_t i = 0; i < text.size() && 2 * i + 1 < size; ++i) b[2 * i] = static_cast<BYTE>(text[i]);
  return b;
}

inline void Put(std::vector<BYTE>& to, size_t at, const std::vector<BYTE>& bytes) {
  if (to.size() < at + bytes.size()) to.resize(at + bytes.size(), 0);
  std::copy(bytes.begin(), bytes.end(), to.begin() + static_cast<long>(at));
}

// Switches the fixture's system and forgets the cached OS code (again when the test ends).
struct SystemSwitch {
  explicit SystemSwitch(plat::testing::MachineFixture& m, DWORD platformId, DWORD major, DWORD minor) {
    plat::MachineInfo info;
    info.platformId = platformId;
    info.major = major;
    info.minor = minor;
    m.SetMachine(info);
    ResetOsVersionCodeForTests();
  }
  ~SystemSwitch() { ResetOsVersionCodeForTests(); }
};

}  // namespace ddmtest
