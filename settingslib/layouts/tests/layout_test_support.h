// Shared helpers of the layout tests: a Windows 9x fixture machine, printers of the catalogue's layout
// drivers, and data objects made through the drivers' registrations.
#pragma once

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/ddm/ddm_errors.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/ddm_sys.h"
#include "settingslib/layouts/common/layout_walk.h"

namespace layouttest {

// Platform id 1 is the Windows 9x family in the Win32 version calls, and 4.10 is Windows 98.
inline plat::MachineInfo Windows98() {
  plat::MachineInfo info;
  info.platformId = 1;
  info.major = 4;
  info.minor = 10;
  info.build = 2222;
  return info;
}

// The machine is set in the constructor, before SetUp and before the constructor body of a derived
// fixture runs. A fixture that overrides SetUp must call this one to start with a cleared last
// error.
class Machine9x : public ::testing::Test {
 protected:
  Machine9x() { machine.SetMachine(Windows98()); }
  void SetUp() override { qvMFAPI_SetLastError(0); }
  plat::testing::MachineFixture machine;
};

// Little-endian bytes.
struct Bytes {
  std::vector<BYTE> v;
  explicit Bytes(size_t n, BYTE fill = 0) : v(n, fill) {}
  // Setters return the object so that calls can be chained. Offsets go through at(), so a wrong
  // one throws instead of writing past the buffer.
  Bytes& U8(size_t at, BYTE x) {
    v.at(at) = x;
    return *this;
  }
  Bytes& U16(size_t at, WORD x) {
    v.at(at) = static_cast<BYTE>(x);
    v.at(at + 1) = static_cast<BYTE>(x >> 8);
    return *this;
  }
  Bytes& U32(size_t at, DWORD x) {
    for (int i = 0; i < 4; ++i) v.at(at + i) = static_cast<BYTE>(x >> (8 * i));
    return *this;
  }
  // Takes s.size() + 1 bytes from `at`, the last for the terminating zero; bytes after that keep
  // their fill.
  Bytes& Text(size_t at, const std::string& s) {
    std::memcpy(&v.at(at), s.data(), s.size());
    v.at(at + s.size()) = 0;
    return *this;
  }
  WORD Get16(size_t at) const { return static_cast<WORD>(v.at(at) | v.at(at + 1) << 8); }
};

inline plat::testing::PrinterSetup LayoutPrinter(const std::string& printer, const std::string& driver,
                                                 const std::string& version, const std::vector<BYTE>& privatePart) {
  plat::testing::PrinterSetup p(printer);
  p.Driver(driver, version, "Windows 4.0");
  p.Private(privatePart, 1);
  return p;
}

// The registration that the data manager chooses for a driver name and version on this machine.
inline const DdmDriverRegistration* RegistrationFor(const std::string& driver, DWORD version) {
  size_t index = 0;
  if (!FindDriverRegistration(driver.c_str(), version, &index)) return nullptr;
  return DdmDriverRegistrations()[index];
}

// Null when no registration matches or when the match has no creator, so a test should assert the
// pointer before using it.
inline CDdmDataBase* Create(const std::string& printer, const std::string& driver, DWORD version) {
  const DdmDriverRegistration* r = RegistrationFor(driver, version);
  return r && r->creator ? r->creator(printer.c_str(), r) : nullptr;
}

// The object's device mode after its changes.
inline std::vector<BYTE> DevmodeOf(CDdmDataBase* d) {
  // The buffer starts zeroed and the result of GetDevmode is not looked at, so bytes it does not
  // fill show up as zeros.
  std::vector<BYTE> dm(static_cast<size_t>(d->GetDevmodeSize()));
  d->GetDevmode(dm.data(), static_cast<int>(dm.size()));
  return dm;
}

inline LONG IntOf(const DdmItemList& list, DWORD id) {
  const DdmItemValue* v = list.Find(id);
  // A missing item gives a number no test should expect, so a comparison fails instead of
  // dereferencing null.
  return v ? v->Int() : -999999;
}

inline std::string TextOf(const DdmItemList& list, DWORD id) {
  const DdmItemValue* v = list.Find(id);
  if (!v) return "<none>";
  // The length is bounded by the item's size, as the bytes need not end in a zero.
  return std::string(reinterpret_cast<const char*>(v->bytes.data()), strnlen(reinterpret_cast<const char*>(v->bytes.data()), v->size()));
}

inline std::vector<BYTE> PrinterData(const std::string& printer, const std::string& name) {
  HANDLE h = ddm::OpenPrinterAnsi(printer, 0, false);
  std::vector<BYTE> v;
  DWORD type = 0;
  DWORD rc = h ? ddm::GetPrinterDataAnsi(h, name, &type, v) : ERROR_INVALID_HANDLE;
  if (h) ClosePrinter(h);
  // A failed query may leave bytes behind, so they are dropped. An empty result therefore stands
  // for a failure as well as for a value without data.
  if (rc != ERROR_SUCCESS) v.clear();
  return v;
}

}  // namespace layouttest
