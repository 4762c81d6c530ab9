#include <gtest/gtest.h>

#include <string>

#include "platform/win/errors.h"
#include "platform/win/winbase.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_entry.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

// Handles of several models and driver types on both generations: the model code in the option block, the
// layout code and driver type of the driver file and version, and the option word of the stores.
TEST(ZgbEntry, HandlesByModelAndDriverType) {
  struct Case {
    plat::MachineInfo system;
    int model, position;
    std::string version;
    int layout, type;
  };
  const Case cases[] = {
      {zgbtest::Xp(), 1, 0, "3.9.0", 2, 1},      {zgbtest::Xp(), 4, 3, "3.3.0", 102, 3},
      {zgbtest::Xp(), 6, 4, "3.2.0", 101, 2},    {zgbtest::Xp(), 9, 7, "3.5.0", 201, 5},
      {zgbtest::Xp(), 50, 5, "1.0.0", 300, 6},   {zgbtest::Xp(), 100, 2, "1.0.0", 202, 7},
      {zgbtest::Win98(), 2, 1, "3.9.0", 2, 1},   {zgbtest::Win98(), 10, 2, "1.0.0", 400, 7},
      {zgbtest::Win98(), 50, 8, "3.7.0", 202, 5},
  };
  for (const Case& c : cases) {
    Machine machine(c.system);
    Printer p;
    p.model = c.model;
    p.position = c.position;
    p.version = c.version;
    machine.Add(p);
    LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "ZGB", 0);
    ASSERT_NE(h, nullptr) << c.model << " " << c.version;
    EXPECT_EQ(h->family, kFamilyZgb);
    EXPECT_EQ(LegacyOptionModel(h->entry), c.model);
    EXPECT_EQ(h->layoutCode, c.layout) << c.model;
    EXPECT_EQ(h->driverType, c.type) << c.model;
    EXPECT_EQ(LO_DestroyDispatch(h), 1);
  }
}

// Refused creations: a driver that is ZGB by its name but outside the model table, a device mode of a driver
// before 0x505, a driver version below the type's layouts, and on NT missing printer data.
TEST(ZgbEntry, RefusedCreations) {
  struct Case {
    const char* what;
    plat::MachineInfo system;
    Printer printer;
    DWORD error;  // thread's last error after the refusal (0: not checked)
  };
  Printer unknown;
  unknown.driver = "Varendo ZGB 8100 PCL 2";
  Printer old;
  old.driverVersion = 0x504;
  Printer oldFile;
  oldFile.version = "0.5.0";
  Printer noData;
  noData.dataSize = 0;
  const Case cases[] = {
      {"not in the model table", zgbtest::Xp(), unknown, ERROR_INVALID_PRINTER_NAME},
      {"not in the model table (95)", zgbtest::Win98(), unknown, ERROR_INVALID_PRINTER_NAME},
      {"device mode 0x504", zgbtest::Xp(), old, ERROR_INVALID_PRINTER_NAME},
      {"device mode 0x504 (95)", zgbtest::Win98(), old, ERROR_INVALID_PRINTER_NAME},
      {"driver too old", zgbtest::Xp(), oldFile, 0},
      {"no printer data", zgbtest::Xp(), noData, 0},
  };
  for (const Case& c : cases) {
    Machine machine(c.system);
    machine.Add(c.printer);
    SetLastError(0);
    EXPECT_EQ(LO_CreateDispatch(nullptr, "ZGB", 0), nullptr) << c.what;
    if (c.error) {
      EXPECT_EQ(GetLastError(), c.error) << c.what;
    }
  }
  // Windows 95 needs no printer data; 0x505 passes the device-mode check.
  Machine machine(zgbtest::Win98());
  Printer p;
  p.dataSize = 0;
  machine.Add(p);
  LegacyPrinterHandle* h = LO_CreateDispatch(nullptr, "ZGB", 0);
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(LO_DestroyDispatch(h), 1);
}

// The family's row is in the core's table from the library's load on.
TEST(ZgbEntry, RowRegisteredAtLoad) { EXPECT_EQ(FindLegacyFamily(kFamilyZgb), &ZgbFamilyRow()); }

TEST(ZgbEntry, DeviceModeCheck) {
  std::vector<BYTE> dm(sizeof(DEVMODEA), 0);
  for (auto [version, result] : {std::pair{0x504, 0}, std::pair{0x505, 1}, std::pair{0xFFFF, 1}, std::pair{0, 0}}) {
    reinterpret_cast<DEVMODEA*>(dm.data())->dmDriverVersion = static_cast<WORD>(version);
    SetLibraryLastError(0);
    EXPECT_EQ(NT40CheckDevmodeZgb2(dm.data(), 0), result) << version;
    EXPECT_EQ(GetLibraryLastError(), result ? 0u : static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME)) << version;
  }
}

}  // namespace
