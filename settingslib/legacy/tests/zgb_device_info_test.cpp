#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "platform/win/memory.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/tests/zgb_machine.h"
#include "settingslib/legacy/zgb/zgb_device_info.h"
#include "settingslib/legacy/zgb/zgb_family.h"
#include "settingslib/legacy/zgb/zgb_stores.h"

namespace {

using namespace zgbinfo;
using zgbtest::Machine;
using zgbtest::Printer;

// The device block of the export, copied out and released.
DeviceInfo Fetch(const char* printer) {
  DeviceInfo info{};
  HGLOBAL block = LO_GetDeviceInfoDispatch(printer, 0);
  EXPECT_NE(block, 0u);
  if (!block) return info;
  std::memcpy(&info, GlobalLock(block), sizeof info);
  GlobalUnlock(block);
  LO_FreeDeviceInfo(block);
  return info;
}

DWORD StoredOptions(bool w95) {
  return w95 ? W95ReadOptionFlagsZgb2("ZGB") : NT40ReadOptionFlagsZgb2("ZGB");
}
void StoreOptions(bool w95, DWORD w) {
  ASSERT_EQ(w95 ? W95WriteOptionFlagsZgb2("ZGB", w) : NT40WriteOptionFlagsZgb2("ZGB", w), 1);
}

// The getter's fields from the option word by model and driver type, on both generations.
TEST(ZgbDeviceInfo, FieldsFromTheOptionWord) {
  struct Case {
    plat::MachineInfo system;
    int model, position;
    DWORD options;
    std::vector<std::pair<size_t, SHORT>> want;
  };
  const Case cases[] = {
      {zgbtest::Xp(), 1, 0, 0x3000,
       {{kTray2Of250, 1}, {kTray2Of500, 1}, {kTray3Of250, 2}, {kTrayModule1, 2}, {kTwoStage, 2}, {kDuplex, 2}}},
      {zgbtest::Win98(), 7, 0, 0x1040,
       {{kTrayModule1, 1}, {kTrayModule1Twin, 1}, {kDuplexUnit, 2}, {kDuplex, 2}, {kSorter, 2}, {kTray2Of250, 2}}},
      {zgbtest::Xp(), 3, 8, 0x0000, {{kDuplexUnit, 1}, {kDuplex, 1}, {kA3Tray, 2}}},
      {zgbtest::Xp(), 3, 3, 0x088C,
       {{kDuplex, 2}, {kHardDisk, 1}, {kSorter, 1}, {kMemory, 1}, {kA3Tray, 1}, {kTrayModule3, 2}}},
      {zgbtest::Win98(), 5, 4, 0x0740, {{kDuplex, 1}, {kTrayModule1, 1}, {kTwoStage, 1}, {kTrayModule3Twin, 1}}},
  };
  for (const Case& c : cases) {
    Machine machine(c.system);
    Printer p;
    p.model = c.model;
    p.position = c.position;
    machine.Add(p);
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    StoreOptions(machine.w95, c.options);
    DeviceInfo info = Fetch("ZGB");
    for (auto [at, v] : c.want) EXPECT_EQ(Get(&info, at), v) << c.model << " field " << at;
  }
}

// A set writes the options and values back, and the getter reads what it wrote; the timer maps 1-9 to the
// minutes; a timer value outside 1-9 is refused before anything is written.
TEST(ZgbDeviceInfo, SetWritesTheStore) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Machine machine(system);
    Printer p;
    p.model = 2;
    p.position = 5;  // type 6
    machine.Add(p);
    DeviceInfo info = Fetch("ZGB");
    Put(&info, kDuplex, 1);
    Put(&info, kTimer, 4);
    Put(&info, kPageSave, 1);
    Put(&info, kJobOwner, 3);
    Put(&info, kThreeState1, 3);
    Put(&info, kThreeState2, 3);
    std::strcpy(Text(&info, kText1), "first");
    std::strcpy(Text(&info, kJobOwnerName), "Owner");
    ASSERT_EQ(LO_SetDeviceInfoDispatch(&info), 1);
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    EXPECT_EQ(StoredOptions(machine.w95) & 0x40, 0x40u);
    EXPECT_EQ(machine.w95 ? W95ReadDmField0x6B4Zgb2("ZGB") : NT40ReadPdField0x384Zgb2("ZGB"), 45u);
    EXPECT_EQ(machine.w95 ? W95ReadJobOwnerModeZgb2("ZGB") : NT40ReadJobOwnerModeZgb2("ZGB"), 1u);
    EXPECT_EQ(machine.w95 ? W95ReadDmField0x6B0Zgb2("ZGB") : NT40ReadPdField0x37CZgb2("ZGB"), 2u);
    DeviceInfo back = Fetch("ZGB");
    EXPECT_EQ(Get(&back, kTimer), 4);
    EXPECT_EQ(Get(&back, kPageSave), 1);
    EXPECT_EQ(Get(&back, kJobOwner), 3);
    EXPECT_EQ(Get(&back, kThreeState1), 3);
    EXPECT_EQ(Get(&back, kThreeState2), 3);
    EXPECT_STREQ(Text(&back, kText1), "first");
    EXPECT_STREQ(Text(&back, kJobOwnerName), "Owner");

    const DWORD options = StoredOptions(machine.w95);
    for (SHORT timer : {SHORT{10}, SHORT{-1}}) {
      Put(&back, kTimer, timer);
      Put(&back, kDuplex, 2);
      EXPECT_EQ(LO_SetDeviceInfoDispatch(&back), 0) << timer;
      ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
      EXPECT_EQ(StoredOptions(machine.w95), options) << timer;
    }
  }
}

// Metafile spooling is written on every set: 1 stays 1, any other field (cleared for the driver type too)
// writes 0 over what was stored.
TEST(ZgbDeviceInfo, MetafileSpoolingElseZero) {
  struct Case {
    int position;  // 0: type 1, which clears the field; 5: type 6, which keeps it
    SHORT field;
    DWORD want;
  };
  const Case cases[] = {{0, 1, 0}, {5, 1, 1}, {5, 2, 0}, {5, 0, 0}, {5, 3, 0}};
  for (const Case& c : cases) {
    Machine machine(zgbtest::Xp());
    Printer p;
    p.model = 1;
    p.position = c.position;
    machine.Add(p);
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    ASSERT_EQ(NT40WriteMetafileSpoolingZgb2("ZGB", 1), 1);
    DeviceInfo info = Fetch("ZGB");
    Put(&info, kMetafileSpooling, c.field);
    ASSERT_EQ(LO_SetDeviceInfoDispatch(&info), 1) << c.position << " " << c.field;
    EXPECT_EQ(NT40ReadMetafileSpoolingZgb2("ZGB"), c.want) << c.position << " " << c.field;
  }
}

// Conflicting options are refused with their message before anything is written; the clearing step runs first.
TEST(ZgbDeviceInfo, ConflictsAndClearing) {
  struct Case {
    int model, position;
    std::vector<std::pair<size_t, SHORT>> set;
    int result;
  };
  const Case cases[] = {
      {1, 0, {{kTray2Of250, 1}, {kTray2Of500, 1}}, 0},
      {1, 0, {{kTray2Of250, 2}, {kTray2Of500, 2}, {kTray3Of500, 1}}, 0},
      {1, 0, {{kTray3Of250, 1}, {kTray3Of500, 1}, {kTray2Of250, 1}}, 0},
      {7, 0, {{kTrayModule1, 1}, {kTwoStage, 1}}, 0},
      {1, 0, {{kMemory, 2}, {kOnOff2, 1}}, 0},
      {3, 3, {{kTwoStage, 1}, {kTrayModule3, 1}}, 0},
      {4, 4, {{kTrayModule1, 1}, {kTwoStage, 1}}, 1},  // model 4 on type 2: both cleared first
      {5, 5, {{kTrayModule1, 1}, {kTwoStage, 1}}, 0},
      {1, 0, {{kTray2Of250, 1}, {kTray3Of500, 1}}, 1},
  };
  for (const Case& c : cases) {
    Machine machine(zgbtest::Xp());
    Printer p;
    p.model = c.model;
    p.position = c.position;
    machine.Add(p);
    DeviceInfo info = Fetch("ZGB");
    for (auto [at, v] : c.set) Put(&info, at, v);
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    const DWORD before = StoredOptions(false);
    EXPECT_EQ(LO_SetDeviceInfoDispatch(&info), c.result) << c.model << " " << c.position;
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    if (!c.result) {
      EXPECT_EQ(StoredOptions(false), before);
    }
  }
  // Type 3 keeps no job owner: the clearing step zeroes it.
  Machine machine(zgbtest::Xp());
  Printer p;
  p.model = 3;
  p.position = 3;
  machine.Add(p);
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  DeviceInfo info{};
  Put(&info, kJobOwner, 1);
  Put(&info, kTray2Of250, 1);
  ClearUnsupportedDeviceInfoZgb2(&info, 3);
  EXPECT_EQ(Get(&info, kJobOwner), 0);
  EXPECT_EQ(Get(&info, kTray2Of250), 0);
}

// Model 7 on a type 1 driver: the four 250/500-sheet fields are cleared, so bit 0x1000 keeps what the
// one-stage module field gave it.
TEST(ZgbDeviceInfo, Model7KeepsItsTrayModuleBit) {
  Machine machine(zgbtest::Xp());
  Printer p;
  p.model = 7;
  machine.Add(p);
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  StoreOptions(false, 0x1000);
  DeviceInfo info = Fetch("ZGB");
  ASSERT_EQ(Get(&info, kTrayModule1), 1);
  ASSERT_EQ(Get(&info, kTray2Of250), 2);
  ASSERT_EQ(LO_SetDeviceInfoDispatch(&info), 1);
  ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
  EXPECT_EQ(StoredOptions(false) & 0x1000, 0x1000u);
}

// The job owner through the exports: modes 1 and 2 only, names of at most 32 characters.
TEST(ZgbDeviceInfo, JobOwner) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Machine machine(system);
    machine.Add(Printer{});
    EXPECT_EQ(LO_SetJobOwnerDispatch("ZGB", 2, "Bob", 0), 1);
    int kind = -1;
    char name[64] = {};
    ASSERT_EQ(LO_GetJobOwnerDispatch("ZGB", &kind, name, 0), 1);
    EXPECT_EQ(kind, 2);
    EXPECT_STREQ(name, "Bob");
    EXPECT_EQ(LO_SetJobOwnerDispatch("ZGB", 1, std::string(33, 'x').c_str(), 0), 0);
    EXPECT_EQ(LO_SetJobOwnerDispatch("ZGB", 3, "Ann", 0), 0);
    ASSERT_EQ(LO_GetJobOwnerDispatch("ZGB", &kind, name, 0), 1);
    EXPECT_EQ(kind, 2);
    EXPECT_STREQ(name, "Bob");
    ASSERT_EQ(machine.w95 ? W95WriteJobOwnerModeZgb2("ZGB", 2) : NT40WriteJobOwnerModeZgb2("ZGB", 2), 1);
    ASSERT_EQ(LO_GetJobOwnerDispatch("ZGB", &kind, name, 0), 1);
    EXPECT_EQ(kind, 0);
  }
}

// The setter takes the kinds 0 to 2 to the writer; any other kind is a bad parameter (4349, last error 87) and the
// stored owner stays.
TEST(ZgbDeviceInfo, JobOwnerKindsOutsideZeroToTwoAreBadParameters) {
  const std::string bad = plat::Utf16ToUtf8(LoadMessageTextW(4349));
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Machine machine(system);
    machine.Add(Printer{});
    ASSERT_EQ(LO_SetJobOwnerDispatch("ZGB", 2, "Bob", 0), 1);
    for (int kind : {3, 4, -1, 0}) {
      SetLastError(0);
      SinkScope s;
      EXPECT_EQ(LO_SetJobOwnerDispatch("ZGB", kind, "Ann", 7), 0) << kind;
      bool reported = false;
      for (const std::string& t : s.sink.Texts()) reported = reported || t.find(bad) != std::string::npos;
      EXPECT_EQ(reported, kind != 0) << kind;
      if (kind != 0) {
        EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER)) << kind;
      }
      int got = -1;
      char name[64] = {};
      ASSERT_EQ(LO_GetJobOwnerDispatch("ZGB", &got, name, 0), 1);
      EXPECT_EQ(got, 2) << kind;
      EXPECT_STREQ(name, "Bob") << kind;
    }
  }
}

// On Windows 95 the getter first opens the printer by the name the caller passed: with no name (the default
// printer by the name rule) it answers 0 and leaves the caller's kind and name; NT takes the default printer.
TEST(ZgbDeviceInfo, JobOwnerGetterOnWindows95OpensThePrinterByTheNamePassed) {
  for (const auto& system : {zgbtest::Xp(), zgbtest::Win98()}) {
    Machine machine(system);
    machine.Add(Printer{});
    machine.m.SetDefaultPrinter("ZGB");
    ASSERT_EQ(LO_SetJobOwnerDispatch("ZGB", 2, "Bob", 0), 1);
    int kind = -1;
    char name[64] = "kept";
    EXPECT_EQ(LO_GetJobOwnerDispatch(nullptr, &kind, name, 0), machine.w95 ? 0 : 1);
    EXPECT_EQ(kind, machine.w95 ? -1 : 2);
    EXPECT_STREQ(name, machine.w95 ? "kept" : "Bob");
  }
}

// Options and a job owner that cannot be read are not handed out: no block, no kind, the caller's name kept.
TEST(ZgbDeviceInfo, UnreadableStoresGiveNothing) {
  {  // NT: no printer data.
    Machine machine(zgbtest::Xp());
    Printer p;
    p.dataSize = 0;
    machine.Add(p);
    EXPECT_EQ(LO_GetDeviceInfoDispatch("ZGB", 0), 0u);
    int kind = -1;
    char name[64] = "kept";
    EXPECT_EQ(LO_GetJobOwnerDispatch("ZGB", &kind, name, 0), 0);
    EXPECT_EQ(kind, -1);
    EXPECT_STREQ(name, "kept");
  }
  {  // Windows 95: no default device mode.
    Machine machine(zgbtest::Win98());
    machine.Add(Printer{});
    ASSERT_EQ(ClassifyPrinterZgb2("ZGB", 0), 1);
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, "System\\CurrentControlSet\\control\\Print\\Printers\\ZGB", 0,
                            KEY_ALL_ACCESS, &key),
              ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValueA(key, "Default DevMode"), ERROR_SUCCESS);
    RegCloseKey(key);
    DeviceInfo info{};
    std::strcpy(info.printerName, "ZGB");
    EXPECT_EQ(GetDeviceInfoZgb2(&info, 0), 0);
    EXPECT_EQ(Get(&info, kDuplex), 0);
    int kind = -1;
    EXPECT_EQ(GetJobOwnerZgb2(&info, &kind, nullptr), 0);
    EXPECT_EQ(kind, -1);
  }
}

}  // namespace
