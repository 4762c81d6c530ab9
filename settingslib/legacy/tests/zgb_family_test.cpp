#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "platform/spool/winspool.h"
#include "platform/win/errors.h"
#include "settingslib/frame/messages.h"
#include "settingslib/legacy/layoutmaps/zgb_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_family.h"

namespace {

using zgbtest::Machine;
using zgbtest::Printer;

// The lookup is exact and case-sensitive; both generations' tables hold the same twelve names.
TEST(ZgbFamily, ModelLookup) {
  struct Case {
    const char* name;
    int model;
  };
  const Case cases[] = {
      {"Varendo ZGB 8100 PCL", 1}, {"Varendo ZGB 4300 PCL", 9},   {"Varendo ZGB 4400 PCL", 10},
      {"Zorvek ZGB 5100 PCL", 50}, {"Lumeo Label Printer", 100},  {"Zegbar 100 PCL", 0},
      {"Zorvek 1730 CPCL", 0},     {"varendo ZGB 8100 PCL", 0},   {"Varendo ZGB 8100 PCL X", 0},
      {"Varendo ZGB 8100", 0},     {"", 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FindZgbModelByDriverName(c.name), c.model) << c.name;
    EXPECT_EQ(FindZgbModelByDriverNameW95(c.name), c.model) << c.name;
  }
  EXPECT_EQ(FindZgbModelByDriverName(nullptr), 0);
}

// The driver type comes from the position of the driver file in the system's list, whatever its case.
TEST(ZgbFamily, DriverTypeFromTheDriverFile) {
  struct Case {
    plat::MachineInfo system;
    int position;
    bool upper;
    int type, detail;
  };
  const Case cases[] = {
      {zgbtest::Xp(), 0, false, 1, 1},    {zgbtest::Xp(), 1, false, 1, 4},    {zgbtest::Xp(), 2, true, 7, 7},
      {zgbtest::Xp(), 3, false, 3, 3},    {zgbtest::Xp(), 4, false, 2, 2},    {zgbtest::Xp(), 5, false, 6, 6},
      {zgbtest::Xp(), 8, false, 5, 5},    {zgbtest::Win98(), 1, true, 1, 4}, {zgbtest::Win98(), 6, false, 5, 5},
      {zgbtest::Nt4(), 3, false, 3, 3},
  };
  for (const Case& c : cases) {
    Machine machine(c.system);
    std::string file = zgbtest::FileAt(c.position, machine.w95, machine.nt4);
    if (c.upper)
      for (char& ch : file) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
    machine.m.SetRegistryString(HKEY_LOCAL_MACHINE, zgbtest::DriverKey(machine.w95, machine.nt4, "D"), "Driver", file);
    EXPECT_EQ(DetectDriverTypeZgb2("D"), c.type) << file;
    EXPECT_EQ(DetectDriverTypeDetailZgb2("D"), c.detail) << file;
  }
  Machine xp(zgbtest::Xp());
  // Another system's file, an unknown file and a driver without a registration.
  xp.m.SetRegistryString(HKEY_LOCAL_MACHINE, zgbtest::DriverKey(false, false, "Nt4File"), "Driver",
                         zgbtest::FileAt(0, false, true));
  xp.m.SetRegistryString(HKEY_LOCAL_MACHINE, zgbtest::DriverKey(false, false, "Other"), "Driver", "other.dll");
  for (const char* d : {"Nt4File", "Other", "Missing"}) {
    EXPECT_EQ(DetectDriverTypeZgb2(d), -1) << d;
    EXPECT_EQ(DetectDriverTypeDetailZgb2(d), -1) << d;
  }
}

// On NT 4 a driver installed for the later systems only is found under its Version-3 key for the detail.
TEST(ZgbFamily, Nt4DetailFallsBackToTheVersion3Key) {
  Machine machine(zgbtest::Nt4());
  machine.m.SetRegistryString(HKEY_LOCAL_MACHINE, zgbtest::DriverKey(false, false, "D"), "Driver",
                              zgbtest::FileAt(1, false));
  EXPECT_EQ(DetectDriverTypeDetailZgb2("D"), 4);
  EXPECT_EQ(DetectDriverTypeZgb2("D"), -1);
}

// The driver-name table matches a name that begins with a row's name; the row with id 0 still answers 200.
TEST(ZgbFamily, DriverIdentification) {
  struct Case {
    std::string driver;
    int result;
    LONG id;
  };
  const Case cases[] = {
      {"Varendo ZGB 8100 PCL", 200, 4001}, {"Varendo ZGB 4300 PCL v2", 200, 4009}, {"Varendo ZGB 4400 PCL", 200, 0},
      {"Lumeo Label Printer", 200, 4100},  {"Zorvek ZGB 5100 PCL", 200, 4050},     {"Varendo ZGB 81", 0, 0},
      {"RTN Page 1100", 0, 0},
  };
  for (const Case& c : cases) {
    Machine machine(zgbtest::Xp());
    Printer p;
    p.driver = c.driver;
    machine.Add(p);
    LONG id = 99;
    EXPECT_EQ(IdentifyZgbDriverZgb2("ZGB", &id, 0), c.result) << c.driver;
    EXPECT_EQ(id, c.id) << c.driver;
    if (c.result == 200) {
      EXPECT_EQ(LO_GetDriverID("ZGB", 0), c.id) << c.driver;
    }
  }
  Machine machine(zgbtest::Xp());
  LONG id = 99;
  EXPECT_EQ(IdentifyZgbDriverZgb2("Nobody", &id, 0), -1);
  EXPECT_EQ(id, -1);
}

// Classification: model code, driver type and the layout of the driver file's product version.
TEST(ZgbFamily, ClassifyPrinter) {
  struct Case {
    plat::MachineInfo system;
    int model, position;
    std::string version;
    int result, layout, type;
  };
  const Case cases[] = {
      {zgbtest::Xp(), 1, 0, "3.9.0", 1, 2, 1},      {zgbtest::Xp(), 4, 3, "3.3.1", 1, 102, 3},
      {zgbtest::Xp(), 5, 4, "2.9.0", 1, 100, 2},    {zgbtest::Xp(), 9, 8, "3.6.1", 1, 202, 5},
      {zgbtest::Xp(), 100, 0, "3.9.0", 1, 202, 1},  {zgbtest::Win98(), 7, 5, "1.0.0", 1, 300, 6},
      {zgbtest::Win98(), 10, 2, "1.0.0", 1, 400, 7},
      // No product version: the layout of the provisional "3.2.0" stays.
      {zgbtest::Xp(), 3, 4, "", 0, 101, 2},
  };
  for (const Case& c : cases) {
    Machine machine(c.system);
    Printer p;
    p.model = c.model;
    p.position = c.position;
    p.version = c.version;
    machine.Add(p);
    SetCurrentModelCodeZgb2(0);
    EXPECT_EQ(ClassifyPrinterZgb2("ZGB", 0), c.result) << c.model << " " << c.version;
    EXPECT_EQ(GetCurrentModelCodeZgb2(), c.model);
    EXPECT_EQ(GetDriverTypeZgb2(), c.type);
    EXPECT_EQ(GetDmLayoutZgb2(), c.layout) << c.model << " " << c.version;
  }
}

// The driver key path is built in 256 characters: a driver name that leaves no room for the terminator reads
// no product version, though the key is there.
TEST(ZgbFamily, ProductVersionKeyPathFitsIn256Characters) {
  const size_t prefix = zgbtest::DriverKey(false, false, "").size();
  for (const auto& [keyChars, result] : {std::pair<size_t, int>{255, 1}, {256, 0}, {300, 0}}) {
    Machine machine(zgbtest::Xp());
    Printer p;
    p.driver = std::string("Varendo ZGB 8100 PCL") + std::string(keyChars - prefix - 20, 'x');
    machine.Add(p);
    ASSERT_EQ(zgbtest::DriverKey(false, false, p.driver).size(), keyChars);
    HANDLE printer = nullptr;  // the spooler puts the driver's file in place
    ASSERT_TRUE(OpenPrinterA(const_cast<char*>("ZGB"), &printer, nullptr));
    ClosePrinter(printer);
    char version[13] = {};
    EXPECT_EQ(GetDriverProductVersionText(p.driver.c_str(), version), result) << keyChars;
    EXPECT_STREQ(version, result ? "3.9.0" : "") << keyChars;
  }
}

// A driver outside the model table: 4321 and library last error 1801.
TEST(ZgbFamily, ClassifyRefusesAnUnknownDriver) {
  Machine machine(zgbtest::Xp());
  Printer p;
  p.driver = "Varendo ZGB 8100 PCL v2";
  machine.Add(p);
  SetLibraryLastError(0);
  EXPECT_EQ(ClassifyPrinterZgb2("ZGB", 1), 0);
  EXPECT_EQ(GetLibraryLastError(), static_cast<DWORD>(ERROR_INVALID_PRINTER_NAME));
  EXPECT_EQ(ClassifyPrinterZgb2("Nobody", 1), 0);
}

}  // namespace
