#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/win/memory.h"
#include "settingslib/frame/messages.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/trace.h"
#include "settingslib/legacy/layoutmaps/rtn95_map.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/legacy_engine.h"
#include "settingslib/legacy/legacy_stores.h"
#include "settingslib/legacy/legacy_system.h"
#include "settingslib/legacy/rtn/rtn_classify.h"
#include "settingslib/legacy/rtn/rtn_current_model.h"
#include "settingslib/legacy/rtn/rtn_device_info.h"
#include "settingslib/legacy/rtn/rtn_dispatch.h"
#include "settingslib/legacy/rtn/rtn_family.h"
#include "settingslib/legacy/rtn/rtn_stores.h"
#include "settingslib/legacy/tests/rtn_machine.h"

namespace {

SHORT Field(const DeviceInfo& info, size_t offset) {
  SHORT v;
  std::memcpy(&v, reinterpret_cast<const BYTE*>(&info) + offset, 2);
  return v;
}
void SetField(DeviceInfo& info, size_t offset, SHORT v) { std::memcpy(reinterpret_cast<BYTE*>(&info) + offset, &v, 2); }

// A record with every option field reported as installed.
DeviceInfo AllOn() {
  DeviceInfo info{};
  for (size_t at = 270; at < 1760; at += 2) SetField(info, at, 1);
  return info;
}

}  // namespace

TEST(RtnClassify, PrintersByDriverClassModelAndLayout) {
  {  // NT generation: the driver version gives the layout code.
    rtntest::Machine x(rtntest::Xp());
    rtntest::Printer p;
    x.Add(p);
    rtntest::Printer other;
    other.name = "Other";
    other.driver = "Other Color 900";
    x.Add(other);
    rtntest::Printer plain;  // a main file of no RTN driver class
    plain.name = "Plain";
    plain.driver = "RTN Color 1000";
    plain.mainFile = "unidrv.dll";
    x.Add(plain);
    SetCurrentModelCodeRtn(0);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", kLogError), 1);
    EXPECT_EQ(GetCurrentModelCodeRtn(), 9);
    EXPECT_EQ(GetRtnDriverClass(), 2);
    EXPECT_EQ(GetRtnLayoutCode(), NT40GetDmLayoutRtn());
    SinkScope sink;
    EXPECT_EQ(ClassifyPrinterRtn("Other", kLogError), 0);   // no row of the model table
    EXPECT_EQ(ClassifyPrinterRtn("Plain", kLogError), 0);   // no driver class
    EXPECT_TRUE(sink.sink.Texts().empty());
    EXPECT_EQ(ClassifyPrinterRtn("Missing", kLogError), 0);
    ASSERT_EQ(sink.sink.Texts().size(), 1u);
    EXPECT_EQ(sink.sink.Texts()[0], plat::Utf16ToUtf8(LoadMessageTextW(4301)));
  }
  {  // Windows 95: the layout code comes from the printer's device mode.
    rtntest::Machine x(rtntest::Win98());
    rtntest::Printer p;
    p.mainFile = "rtnpg2.drv";
    p.privateWords = {{922, 11}};
    x.Add(p);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", kLogError), 1);
    EXPECT_EQ(W95GetDmLayoutRtn(), 10);  // the driver version's
    EXPECT_EQ(GetRtnLayoutCode(), 11);    // the device mode's
  }
}

// Once the driver's version text is found the printer is classified, whatever layout the text gives.
TEST(RtnClassify, AVersionTheLayoutCodesDoNotKnowStillClassifies) {
  struct Case {
    bool w95;
    const char* mainFile;
    const char* version;
    int driverClass;
  } cases[] = {
      {false, "rtnpg2.dll", "3.0.0", 2},   // no layout for this version
      {false, "rtnpg0.dll", "1.0.0", 0},   // an early generation
      {false, "rtnpg7.dll", "1.0.0", 7},
      {true, "rtnpg2.drv", "3.0.0", 2},
  };
  for (const Case& c : cases) {
    rtntest::Machine x(c.w95 ? rtntest::Win98() : rtntest::Xp());
    rtntest::Printer p;
    p.mainFile = c.mainFile;
    p.version = c.version;
    p.privateWords = {{922, 11}};
    x.Add(p);
    SetCurrentModelCodeRtn(0);
    EXPECT_EQ(ClassifyPrinterRtn("RTN", 0), 1) << c.mainFile << " " << c.version;
    EXPECT_EQ(GetCurrentModelCodeRtn(), 9);
    EXPECT_EQ(GetRtnDriverClass(), c.driverClass) << c.mainFile;
  }
}

TEST(RtnClassify, FieldsAModelLacksAreCleared) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  struct Case {
    int model, layout;
    size_t offset;
    SHORT value;  // afterwards
  } cases[] = {
      {107, 7, 290, 0},    // model 107 has no hard disk option
      {107, 7, 272, 1},    // but keeps its duplex setting
      {12, 7, 290, 1},     // a model outside the table keeps everything
      {115, 11, 286, 0},   // the offset tray: model 115 only
      {116, 11, 286, 1},
      {3, 4, 332, 0},      // the ROM version of models 3, 114, 120 up to layout 4
      {3, 5, 332, 1},
      {4, 7, 332, 0},      // and of model 4 on layout 7
      {5, 7, 332, 1},
      {114, 11, 404, 0},   // the folded-paper tray before layout 800
      {114, 800, 404, 1},
      {102, 10, 360, 0},   // the G4 kit of models 102, 103, 110, 119 before layout 11
      {102, 11, 360, 1},
      {109, 600, 402, 0},  // few-colour printing: model 109 on layout 600
      {111, 600, 402, 1},
  };
  for (const Case& c : cases) {
    rtntest::UseLayout(1, c.layout);
    SetCurrentModelCodeRtn(c.model);
    DeviceInfo info = AllOn();
    ClearUnsupportedDeviceInfoRtn(&info, "RTN");
    EXPECT_EQ(Field(info, c.offset), c.value) << c.model << " " << c.layout << " " << c.offset;
  }
  // Text fields are cleared over their whole length.
  rtntest::UseLayout(1, 7);
  SetCurrentModelCodeRtn(1);
  DeviceInfo info = AllOn();
  ClearUnsupportedDeviceInfoRtn(&info, "RTN");
  for (size_t at = 550; at < 550 + 129; ++at) EXPECT_EQ(reinterpret_cast<const BYTE*>(&info)[at], 0) << at;
}

TEST(RtnClassify, OptionSetsThatCannotBeStored) {
  plat::testing::MachineFixture m;
  m.SetMachine(rtntest::Xp());
  struct Case {
    int driverClass, model, layout;
    std::vector<std::pair<size_t, SHORT>> fields;
    UINT message;  // 0: accepted
  } cases[] = {
      {5, 105, 500, {{398, 1}, {278, 1}}, 4812},
      {5, 105, 500, {{398, 1}, {296, 1}}, 4813},
      {5, 105, 500, {{398, 2}, {278, 1}, {296, 1}}, 4815},
      {5, 105, 500, {{398, 2}, {278, 1}}, 0},
      {2, 9, 10, {{298, 2}, {380, 2}, {290, 1}}, 4649},
      {2, 9, 10, {{290, 2}, {296, 1}}, 4618},
      {2, 9, 10, {{380, 2}, {272, 1}}, 4787},
      {2, 6, 10, {{298, 2}, {272, 1}}, 4650},
      {2, 9, 10, {{314, 1}, {318, 1}}, 4653},
      {2, 9, 10, {{328, 4}}, 4639},
      {2, 4, 10, {{300, 1}, {314, 1}}, 4651},
      {2, 9, 10, {{328, 6}}, 0},  // kind 6 is refused only off Windows NT
      {3, 7, 100, {{276, 1}, {296, 1}}, 4766},
      {0, 1, 4, {{328, 4}}, 4639},
      {0, 1, 5, {{328, 4}}, 0},
      {0, 1, 5, {{278, 1}, {286, 2}}, 4615},
      {0, 1, 5, {{278, 2}, {296, 1}, {290, 2}}, 4618},
      {1, 3, 4, {{332, 3}}, 4639},
      {0, 1, 400, {{396, 1}, {286, 2}}, 4799},
      {4, 3, 300, {{392, 1}, {394, 1}}, 4639},
      {4, 3, 300, {{328, 5}}, 4639},
  };
  for (const Case& c : cases) {
    NT40SetDriverTypeRtn(c.driverClass);
    SetCurrentModelCodeRtn(c.model);
    DeviceInfo info{};
    for (const auto& [at, v] : c.fields) SetField(info, at, v);
    SinkScope sink;
    EXPECT_EQ(CheckDeviceInfoRtn(c.layout, &info, kLogWarning), c.message ? 0 : 1)
        << c.driverClass << " " << c.model << " " << c.layout;
    if (c.message) {
      ASSERT_EQ(sink.sink.Texts().size(), 1u);
      EXPECT_EQ(sink.sink.Texts()[0], plat::Utf16ToUtf8(LoadMessageTextW(c.message))) << c.message;
      EXPECT_FALSE(sink.sink.Texts()[0].empty());
    }
  }
  // Class 3 without the manual tray marks the record's field at byte 338.
  NT40SetDriverTypeRtn(3);
  DeviceInfo info{};
  SetField(info, 288, 2);
  EXPECT_EQ(CheckDeviceInfoRtn(100, &info, 0), 1);
  EXPECT_EQ(Field(info, 338), 1);
  // Off Windows NT the job-owner kind 6 of class 2 is refused.
  m.SetMachine(rtntest::Win98());
  W95SetDriverTypeRtn(2);
  SetCurrentModelCodeRtn(9);
  DeviceInfo six{};
  SetField(six, 328, 6);
  EXPECT_EQ(CheckDeviceInfoRtn(10, &six, 0), 0);
}

// The option bits of the printer data into the record and back: 1 sets, 2 clears, 0 keeps.
TEST(RtnClassify, DeviceInformationThroughThePrinterData) {
  rtntest::Machine x(rtntest::Xp());
  rtntest::Printer p;
  x.Add(p);
  ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
  const int layout = NT40GetDmLayoutRtn();
  ASSERT_EQ(NT40WritePdField0x8Rtn("RTN", 0x4 | 0x40 | 0x800), 1);  // hard disk, duplex unit, side tray
  ASSERT_EQ(NT40WritePdField0x10Rtn("RTN", 2), 1);
  ASSERT_EQ(NT40WritePdField0x376Rtn("RTN", 1), 1);  // application link on
  ASSERT_EQ(NT40WritePdField0x458Rtn("RTN", 2), 1);  // substitute tray 2
  DeviceInfo info{};
  ASSERT_EQ(GetDeviceInfoRtn("RTN", &info, 0), 1);
  EXPECT_EQ(Field(info, 290), 1);
  EXPECT_EQ(Field(info, 270), 1);
  EXPECT_EQ(Field(info, 272), 1);
  EXPECT_EQ(Field(info, 276), layout >= 9 ? 1 : 0);
  EXPECT_EQ(Field(info, 286), 2);
  EXPECT_EQ(Field(info, 328), 1);  // kind 2
  EXPECT_EQ(Field(info, 330), 1);
  EXPECT_EQ(Field(info, 340), 3);
  EXPECT_EQ(Field(info, 334), 2);  // page save off
  DeviceInfo change{};
  SetField(change, 330, 2);
  SetField(change, 340, 1);
  SetField(change, 290, 2);  // no hard disk
  SetField(change, 286, 1);  // an offset tray
  SetField(change, 328, 3);  // kind 1
  ASSERT_EQ(SetDeviceInfoRtn("RTN", &change, 0), 1);
  EXPECT_EQ(NT40ReadPdField0x8Rtn("RTN"), 0x2u | 0x40u | 0x800u);
  EXPECT_EQ(NT40ReadPdField0x10Rtn("RTN"), 1u);
  EXPECT_EQ(NT40ReadPdField0x376Rtn("RTN"), 0u);
  EXPECT_EQ(NT40ReadPdField0x458Rtn("RTN"), 0u);
  EXPECT_EQ(NT40ReadPdField0x430Rtn("RTN"), 0u);  // page save left as stored
  // Through the exports: the block carries its handle and flags.
  HGLOBAL block = LO_GetDeviceInfoDispatch("RTN", kLogError);
  ASSERT_NE(block, 0u);
  auto* got = static_cast<DeviceInfo*>(GlobalLock(block));
  EXPECT_STREQ(got->printerName, "RTN");
  EXPECT_EQ(got->block, block);
  EXPECT_EQ(Field(*got, 286), 1);
  SetField(*got, 296, 1);  // a finisher with an offset tray cannot be stored
  EXPECT_EQ(LO_SetDeviceInfoDispatch(got), layout < 300 ? 0 : 1);
  GlobalUnlock(block);
  EXPECT_EQ(LO_FreeDeviceInfo(block), 1);
}

// The device-option word reads as on (1) or off (3); driver class 2 has none, so it reads as off.
TEST(RtnClassify, DeviceInformationReportsTheDeviceOptionWord) {
  struct Case {
    const char* mainFile;
    DWORD word;
    SHORT field;
  } cases[] = {{"rtnpg2.dll", 1, 3}, {"rtnpg0.dll", 1, 1}, {"rtnpg0.dll", 0, 3}};
  for (const Case& c : cases) {
    rtntest::Machine x(rtntest::Xp());
    rtntest::Printer p;
    p.mainFile = c.mainFile;
    p.version = "1.5.60";
    x.Add(p);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
    ASSERT_EQ(NT40WritePdField0x374Rtn("RTN", c.word), 1);
    DeviceInfo info{};
    ASSERT_EQ(GetDeviceInfoRtn("RTN", &info, 0), 1);
    EXPECT_EQ(Field(info, 320), c.field) << c.mainFile << " " << c.word;
  }
}

// The set writes the device-option word the get reports: 1 turns it on, 2 off, any other code keeps it; driver
// class 2 has none. NT 4 keeps the word in the printer data, Windows 95 (layouts 1 to 4) in the default device mode.
TEST(RtnClassify, DeviceInformationSetWritesTheDeviceOptionWord) {
  struct Case {
    bool w95;
    const char* mainFile;
    DWORD stored;
    SHORT field;
    DWORD after;
  } cases[] = {{false, "rtnpg0.dll", 0, 1, 1}, {false, "rtnpg0.dll", 1, 2, 0}, {false, "rtnpg0.dll", 5, 1, 5},
               {false, "rtnpg0.dll", 1, 3, 1}, {false, "rtnpg0.dll", 1, 0, 1}, {false, "rtnpg0.dll", 0, 2, 0},
               {false, "rtnpg2.dll", 0, 1, 0}, {false, "rtnpg2.dll", 1, 2, 1}, {true, "rtnpg0.drv", 0, 1, 1},
               {true, "rtnpg0.drv", 1, 2, 0}, {true, "rtnpg0.drv", 1, 3, 1}, {true, "rtnpg0.drv", 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainFile << " stored " << c.stored << " field " << c.field);
    rtntest::Machine x(c.w95 ? rtntest::Win98() : rtntest::Xp());
    rtntest::Printer p;
    p.mainFile = c.mainFile;
    p.version = c.w95 ? "1.2.0" : "1.5.60";
    x.Add(p);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
    if (c.w95) {
      ASSERT_EQ(W95GetDmLayoutRtn(), 3);
      HGLOBAL block = 0;
      BYTE* dm = nullptr;
      ASSERT_EQ(GetPrinterDevModeBlockRtn("RTN", &block, &dm, 0), 1);
      const auto* pub = reinterpret_cast<const DEVMODEA*>(dm);
      ASSERT_EQ(Win95WriteDefaultDevModeValueRtn("RTN", dm, pub->dmSize + pub->dmDriverExtra), 1);
      FreeGlobalBlock(block);
      ASSERT_EQ(Win95WriteDmField0x1B6Rtn("RTN", 0x4 | 0x40), 1);
      ASSERT_EQ(Win95WriteDmField0x422Rtn("RTN", c.stored), 1);
    } else {
      ASSERT_EQ(NT40WritePdField0x8Rtn("RTN", 0x4 | 0x40), 1);
      ASSERT_EQ(NT40WritePdField0x374Rtn("RTN", c.stored), 1);
    }
    auto word = [&] { return c.w95 ? Win95ReadDmField0x36CRtn("RTN") : NT40ReadPdField0x374Rtn("RTN"); };
    auto flags = [&] { return c.w95 ? Win95ReadDmField0x1B6Rtn("RTN") : NT40ReadPdField0x8Rtn("RTN"); };
    ASSERT_EQ(word(), c.stored);
    DeviceInfo change{};
    SetField(change, 320, c.field);
    EXPECT_EQ(SetDeviceInfoRtn("RTN", &change, 0), 1);
    EXPECT_EQ(word(), c.after);
    EXPECT_EQ(flags(), 0x4u | 0x40u);  // the option bits stay
    DeviceInfo info{};
    ASSERT_EQ(GetDeviceInfoRtn("RTN", &info, 0), 1);
    EXPECT_EQ(Field(info, 320), c.after && std::string(c.mainFile).find("rtnpg2") ? 1 : 3);
  }
  // Printer data that ends before the word refuses the change and keeps every stored byte.
  rtntest::Machine x(rtntest::Xp());
  rtntest::Printer p;
  p.mainFile = "rtnpg0.dll";
  p.version = "1.5.60";
  p.dataSize = 880;
  x.Add(p);
  ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
  ASSERT_EQ(NT40WritePdField0x8Rtn("RTN", 0x4), 1);
  std::vector<BYTE> before;
  ASSERT_EQ(ReadRtnPrinterData("RTN", true, &before), 1);
  DeviceInfo change{};
  SetField(change, 320, 1);
  SetField(change, 290, 2);
  EXPECT_EQ(SetDeviceInfoRtn("RTN", &change, 0), 0);
  std::vector<BYTE> after;
  ASSERT_EQ(ReadRtnPrinterData("RTN", true, &after), 1);
  EXPECT_EQ(after, before);
}

// The set writes the printer data back even when no field changes it; the answer is that write's.
TEST(RtnClassify, DeviceInformationSetWritesThePrinterDataBack) {
  rtntest::Machine x(rtntest::Xp());
  rtntest::Printer p;
  x.Add(p);
  ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
  const DeviceInfo keep{};
  for (DWORD failAt : {0u, 1u}) {
    SetRtnPieceWriteFailureForTest(failAt);
    EXPECT_EQ(SetDeviceInfoRtn("RTN", &keep, 0), failAt ? 0 : 1) << failAt;
    SetRtnPieceWriteFailureForTest(0);
  }
}

// A change the stored printer data cannot hold is refused before anything is written: the option bits and the
// job-owner kind stay as they were.
TEST(RtnClassify, ARefusedDeviceInformationChangeWritesNothing) {
  rtntest::Machine x(rtntest::Xp());
  rtntest::Printer p;
  p.dataSize = 1000;  // the page-save field (byte 1072) lies beyond
  x.Add(p);
  ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
  ASSERT_EQ(NT40WritePdField0x8Rtn("RTN", 0x4 | 0x40), 1);
  ASSERT_EQ(NT40WritePdField0x10Rtn("RTN", 2), 1);
  std::vector<BYTE> before;
  ASSERT_EQ(ReadRtnPrinterData("RTN", true, &before), 1);
  DeviceInfo change{};
  SetField(change, 290, 2);  // no hard disk
  SetField(change, 328, 3);  // kind 1
  SetField(change, 334, 1);  // page save on
  EXPECT_EQ(SetDeviceInfoRtn("RTN", &change, 0), 0);
  std::vector<BYTE> after;
  ASSERT_EQ(ReadRtnPrinterData("RTN", true, &after), 1);
  EXPECT_EQ(after, before);
  EXPECT_EQ(NT40ReadPdField0x8Rtn("RTN"), 0x4u | 0x40u);
  EXPECT_EQ(NT40ReadPdField0x10Rtn("RTN"), 2u);
}


// Option flags that cannot be read are no options at all: the record is not filled with "not installed".
TEST(RtnClassify, DeviceInformationFromUnreadableStoresFails) {
  {  // NT: the printer data lacks its second piece.
    rtntest::Machine x(rtntest::Xp());
    rtntest::Printer p;
    x.Add(p);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
    ASSERT_EQ(NT40WritePdField0x8Rtn("RTN", 0x4 | 0x40), 1);
    HKEY data = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_LOCAL_MACHINE, (LegacyPrinterKey("RTN", true) + "\\PrinterDriverData").c_str(), 0,
                            KEY_ALL_ACCESS, &data),
              ERROR_SUCCESS);
    ASSERT_EQ(RegDeleteValueA(data, "PrinterData2"), ERROR_SUCCESS);
    RegCloseKey(data);
    DeviceInfo info{};
    EXPECT_EQ(GetDeviceInfoRtn("RTN", &info, 0), 0);
    EXPECT_EQ(Field(info, 290), 0);  // the hard disk is not reported as absent
  }
  {  // Windows 95, a layout of the printer data: no printer data at all.
    rtntest::Machine x(rtntest::Win98());
    rtntest::Printer p;
    p.mainFile = "rtnpg2.drv";
    p.dataSize = 0;
    x.Add(p);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
    ASSERT_GT(W95GetDmLayoutRtn(), 6);
    DeviceInfo info{};
    EXPECT_EQ(GetDeviceInfoRtn("RTN", &info, 0), 0);
    EXPECT_EQ(Field(info, 290), 0);
  }
}

// An empty stored default device mode is read as nothing: its size 0, the caller's buffer untouched.
TEST(RtnClassify, AnEmptyDefaultDeviceModeValueReadsAsNothing) {
  plat::testing::MachineFixture m;
  const std::string key = "System\\CurrentControlSet\\Control\\Print\\Printers\\Empty";
  m.SetRegistryString(HKEY_LOCAL_MACHINE, key, "Name", "Empty");
  m.SetRegistryValue(HKEY_LOCAL_MACHINE, key, "Default DevMode", REG_BINARY, {});
  BYTE buffer[8] = {7, 7, 7, 7, 7, 7, 7, 7};
  DWORD size = 99;
  EXPECT_EQ(NT40ReadDefaultDevModeValueRtn("Empty", buffer, sizeof buffer, &size), 1);
  EXPECT_EQ(size, 0u);
  EXPECT_EQ(buffer[0], 7);
}

namespace {

// A printer of a main file and version, one of its printer-data fields stored; the device record's field at
// `offset` as the get reports it, and that field as the set stores it back when the record hands it `set`.
struct PdFieldCase {
  const char* mainFile;
  const char* version;
  int layout;
  DWORD stored;
  SHORT reported;
  SHORT set;
  DWORD storedAfter;
};
void RunPdFieldCases(size_t offset, const std::function<int(const char*, DWORD)>& write,
                     const std::function<DWORD(const char*)>& read, const std::vector<PdFieldCase>& cases) {
  for (const PdFieldCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.mainFile << " layout " << c.layout << " stored " << c.stored);
    rtntest::Machine x(rtntest::Xp());
    rtntest::Printer p;
    p.mainFile = c.mainFile;
    p.version = c.version;
    x.Add(p);
    ASSERT_EQ(ClassifyPrinterRtn("RTN", 0), 1);
    ASSERT_EQ(NT40GetDmLayoutRtn(), c.layout);
    ASSERT_EQ(write("RTN", c.stored), 1);
    DeviceInfo info{};
    ASSERT_EQ(GetDeviceInfoRtn("RTN", &info, 0), 1);
    EXPECT_EQ(Field(info, offset), c.reported);
    DeviceInfo change{};
    SetField(change, offset, c.set);
    ASSERT_EQ(SetDeviceInfoRtn("RTN", &change, 0), 1);
    EXPECT_EQ(read("RTN"), c.storedAfter) << "set " << c.set;
  }
}

}  // namespace

// Layouts 300 to 399 report the fourth tray (392) from the three-tray bit (0x200) and store it back there;
// other layouts of the family leave the field alone.
TEST(RtnClassify, TheFourthTrayFollowsTheThreeTrayBitOnLayouts300) {
  RunPdFieldCases(392, NT40WritePdField0x8Rtn, NT40ReadPdField0x8Rtn,
                  {
                      {"rtnpg4.dll", "1.0.0", 300, 0x200, 1, 2, 0},
                      {"rtnpg4.dll", "1.0.0", 300, 0, 2, 1, 0x200},
                      {"rtnpg4.dll", "1.0.0", 300, 0x204, 1, 0, 0x204},
                      {"rtnpg2.dll", "1.0.0", 10, 0x200, 0, 2, 0x200},
                      {"rtnpg2.dll", "1.0.0", 10, 0, 0, 1, 0},
                  });
}

// The layout 9 family reports the printer data's ROM version (332) 1 to 4 as it is stored and stores such a
// value back; other values are not reported, and the layout 5 family takes nothing from the field.
TEST(RtnClassify, TheLayout9FamilyReportsTheRomVersion) {
  RunPdFieldCases(332, NT40WritePdField0x378Rtn, NT40ReadPdField0x378Rtn,
                  {
                      {"rtnpg2.dll", "1.0.0", 10, 1, 1, 3, 3},
                      {"rtnpg2.dll", "1.0.0", 10, 4, 4, 0, 4},
                      {"rtnpg2.dll", "1.0.0", 10, 0, 0, 1, 1},
                      {"rtnpg2.dll", "1.0.0", 10, 5, 0, 5, 5},
                      {"rtnpg2.dll", "1.0.0", 10, 2, 2, 2, 2},
                      {"rtnpg4.dll", "1.0.0", 300, 3, 3, 4, 4},
                      {"rtnpg0.dll", "1.5.56", 5, 3, 0, 1, 3},
                  });
}
