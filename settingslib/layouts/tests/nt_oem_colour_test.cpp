#include "nt_layout_support.h"
#include "platform/registry/registry.h"
#include "settingslib/layouts/winnt/oem_nt_colour.h"
#include "settingslib/layouts/winnt/oem_nt_common.h"

using namespace layouttest;

namespace {

constexpr DWORD kVersion = ddm::layouts::Version(1, 0, 0, 0);
const std::string kRZ4020 = catalogue::DriverName(catalogue::kLayoutRZ4020, 0);
const std::string kRZ4190 = catalogue::DriverName(catalogue::kLayoutRZ4190, 0);
const std::string kDialogKey = "Software\\Zorvek\\TRAVUSK\\";

size_t PrivateStart(const std::vector<BYTE>& dm) { return static_cast<size_t>(dm.at(36) | dm.at(37) << 8); }

class NtOemColourTest : public MachineNt {
 protected:
  CDdmDataBase* Install(const std::string& printer, const std::string& driver, const Bytes& priv,
                        bool dialogFlag = false) {
    auto p = LayoutPrinter(printer, driver, "1.0.0.0", priv.v);
    p.Driver(driver, "1.0.0.0");
    p.Devmode("orientation", 1).Devmode("fields", 1).Devmode("paper", 89);
    Bytes hoppers(48);
    hoppers.U16(0, 1).U16(2, 5).U16(12, 2);
    p.Data("UI_Hoppers", REG_BINARY,
           driver == kRZ4020 ? std::vector<BYTE>(hoppers.v.begin(), hoppers.v.begin() + 36) : hoppers.v);
    p.Data("UI_Memory", REG_BINARY, {0x40, 0x01});
    p.Data("UI_Options", REG_BINARY, {0x09, 0x00});
    p.DataDword("TRAVUSK_UIOpen", 7);
    machine.AddPrinter(p);
    if (dialogFlag) machine.SetRegistryValue(HKEY_CURRENT_USER, kDialogKey + printer, "TRAVUSK_UIOpen", REG_DWORD, {3, 0, 0, 0});
    return Create(printer, driver, kVersion);
  }
  // The shared byte 185 = 1 with the page-grid counts 2 and 1 (items 115, 116), poster counts 3 and 3
  // (items 119, 120), item 98 set.
  static Bytes Private(const std::string& driver) {
    Bytes b(700);
    b.U8(185, 1).U8(189, 1).U8(218, 2).U8(219, 1).U8(225, 3).U8(226, 3).U16(194, 89);
    if (driver == kRZ4020) {
      b.U8(265, 0xFE).U16(274, 0x0102).U16(276, 64).U8(283, 9).U8(371, 1);
    } else {
      b.U8(173, 4).U8(364, 0xFE).U8(375, 0x33).U16(372, 67).Text(240, "preset").Text(503, "tenbytes").U8(605, 1);
    }
    return b;
  }
};

}  // namespace

TEST_F(NtOemColourTest, RegistrationsAndRowCounts) {
  struct Case {
    const std::string& driver;
    DdmCreator creator;
    DdmLocationCallback locate;
    const ddm::layouts::LayoutTable* table;
    size_t rows;
  } cases[] = {{kRZ4020, CreateRZ4020Data, ddm::layouts::RZ4020LocationCallback, &ddm::layouts::kRZ4020NtTable, 72},
               {kRZ4190, CreateRZ4190Data, ddm::layouts::RZ4190LocationCallback, &ddm::layouts::kRZ4190NtTable, 99}};
  for (const Case& c : cases) {
    const DdmDriverRegistration* reg = RegistrationFor(c.driver, kVersion);
    ASSERT_NE(reg, nullptr) << c.driver;
    EXPECT_EQ(reg->platform, kDdmPlatformNt);
    EXPECT_EQ(reg->itemSet, 1);
    EXPECT_EQ(reg->minVersion, 0x01000000u);
    EXPECT_EQ(reg->creator, c.creator);
    EXPECT_EQ(reg->locationCallback, c.locate);
    EXPECT_EQ(ddm::layouts::CountRows(*c.table, kDdmAccessRegister, 1), c.rows) << c.driver;
  }
}

TEST_F(NtOemColourTest, LocationsByNumber) {
  struct Case {
    DdmLocationCallback locate;
    int number;
    int result, kind, saveCode;
    std::string key, value;
  } cases[] = {
      {ddm::layouts::RZ4020LocationCallback, 1, 1, kDdmKindPrinterData, 4, "P", "UI_Hoppers"},
      {ddm::layouts::RZ4020LocationCallback, 2, 1, kDdmKindPrinterData, 4, "P", "UI_Memory"},
      {ddm::layouts::RZ4020LocationCallback, 3, 1, kDdmKindPrinterData, 4, "P", "UI_Options"},
      {ddm::layouts::RZ4020LocationCallback, 4, 0, kDdmKindNone, 0, "", ""},
      {ddm::layouts::RZ4190LocationCallback, 3, 1, kDdmKindPrinterData, 4, "P", "UI_Options"},
      {ddm::layouts::RZ4190LocationCallback, 4, 1, kDdmKindRegistry, 3, kDialogKey + "P", "TRAVUSK_UIOpen"},
      {ddm::layouts::RZ4190LocationCallback, 5, 0, kDdmKindNone, 0, "", ""},
      {ddm::layouts::RZ4190LocationCallback, 0, 0, kDdmKindNone, 0, "", ""},
  };
  for (const Case& c : cases) {
    DdmDataLocation l;
    l.number = c.number;
    EXPECT_EQ(c.locate("P", nullptr, nullptr, 0, &l), c.result) << c.number;
    EXPECT_EQ(l.kind, c.kind) << c.number;
    EXPECT_EQ(l.saveCode, c.saveCode) << c.number;
    EXPECT_EQ(l.keyPath, c.key) << c.number;
    EXPECT_EQ(l.valueName, c.value) << c.number;
  }
}

TEST_F(NtOemColourTest, ReadsPrivateItemsAndBlocks) {
  struct Case {
    const std::string& driver;
    DWORD id;
    LONG value;
  } cases[] = {
      {kRZ4020, 94, 1},      {kRZ4020, 1024, 2},    {kRZ4020, 1025, 3},    {kRZ4020, 1280, 2},
      {kRZ4020, 174, -2},    {kRZ4020, 183, 0x102}, {kRZ4020, 193, 9},     {kRZ4020, 223, 1},
      {kRZ4020, 517, 2},     {kRZ4020, 521, 2},     {kRZ4020, 513, 0x140}, {kRZ4020, 514, 1},
      {kRZ4020, 516, 1},     {kRZ4020, 512, -999999}, {kRZ4020, 515, -999999}, {kRZ4020, 88, -999999},
      {kRZ4190, 94, 1},      {kRZ4190, 1024, 2},    {kRZ4190, 1025, 3},    {kRZ4190, 1280, 2},
      {kRZ4190, 88, 4},      {kRZ4190, 174, -2},    {kRZ4190, 183, 0x33},  {kRZ4190, 223, 1},
      {kRZ4190, 515, 0},     {kRZ4190, 513, 0x140}, {kRZ4190, 512, 7},     {kRZ4190, 193, -999999},
      {kRZ4190, 521, -999999},
  };
  for (const std::string* driver : {&kRZ4020, &kRZ4190}) {
    CDdmDataBase* d = Install("R" + *driver, *driver, Private(*driver));
    ASSERT_NE(d, nullptr) << *driver << std::hex << qvMFAPI_GetLastError();
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    for (const Case& c : cases) {
      if (&c.driver != driver) continue;
      EXPECT_EQ(IntOf(list, c.id), c.value) << c.driver << " item " << c.id;
    }
    if (driver == &kRZ4190) {
      EXPECT_EQ(TextOf(list, 130), "preset");
      EXPECT_EQ(TextOf(list, 208), "tenbytes");
    }
    d->Release();
  }
}

TEST_F(NtOemColourTest, PaperCodesOnWindowsNt4) {
  struct Case {
    DWORD major;
    const std::string& driver;
    LONG read8, read102, read181;
    LONG written;
    WORD stored;
  } cases[] = {
      {4, kRZ4020, 89, 89, 66, 66, 64}, {5, kRZ4020, 89, 89, 64, 66, 66},
      {4, kRZ4190, 91, 91, 69, 69, 67}, {5, kRZ4190, 89, 89, 67, 69, 69},
  };
  int n = 0;
  for (const Case& c : cases) {
    UseSystem(c.major, 0);
    const std::string printer = "P" + std::to_string(n++);
    CDdmDataBase* d = Install(printer, c.driver, Private(c.driver));
    ASSERT_NE(d, nullptr) << printer;
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 8), c.read8) << printer;
    EXPECT_EQ(IntOf(list, 102), c.read102) << printer;
    EXPECT_EQ(IntOf(list, 181), c.read181) << printer;
    EXPECT_EQ(IntOf(list, 6) & 2, 0) << printer;
    DdmItemList change;
    change.AppendInt(8, c.written);
    EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &change, 1), 1) << printer;
    const std::vector<BYTE> dm = DevmodeOf(d);
    EXPECT_EQ(dm.at(46) | dm.at(47) << 8, c.stored) << printer;
    EXPECT_EQ(dm.at(40) & 2, 2) << printer << ": the paper-size field is marked";
    d->Release();
  }
}

TEST_F(NtOemColourTest, DerivedItemsWriteOverTheSharedByte) {
  CDdmDataBase* d = Install("W", kRZ4190, Private(kRZ4190));
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  for (auto [id, v] : {std::pair<DWORD, LONG>{7, 1}, {94, 0}, {98, 0}, {1024, 4}, {1025, 3}, {1280, 9}})
    changes.AppendInt(id, v);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  const std::vector<BYTE> dm = DevmodeOf(d);
  const size_t priv = PrivateStart(dm);
  EXPECT_EQ(dm.at(priv + 185), 1) << "the page grid sets the byte that item 94 cleared";
  EXPECT_EQ(dm.at(priv + 189), 1) << "item 1025 = 3 sets item 98's byte";
  EXPECT_EQ(dm.at(priv + 218), 4);
  EXPECT_EQ(dm.at(priv + 219), 2);
  d->Release();
}

TEST_F(NtOemColourTest, BlockItemsAreSavedToThePrinterData) {
  CDdmDataBase* d = Install("O", kRZ4190, Private(kRZ4190));
  ASSERT_NE(d, nullptr);
  DdmItemList changes;
  changes.AppendInt(513, 0x80);
  changes.AppendInt(514, 0);
  changes.AppendInt(515, 1);
  changes.AppendInt(516, 0);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &changes, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  EXPECT_EQ(PrinterData("O", "UI_Memory"), (std::vector<BYTE>{0x80, 0x00}));
  EXPECT_EQ(PrinterData("O", "UI_Options"), (std::vector<BYTE>{0x04, 0x00}));
}

// A layout whose table lacks dmFields: the paper-code write stores the code and still fails.
namespace {
constexpr ddm::layouts::ItemRun kNoFieldsRuns[] = {
    ddm::layouts::Dm(8, 46, 2, 1, 75).Call(ddm::layouts::RZ4190PaperCodeItem)};
constexpr auto kNoFieldsRows = ddm::layouts::ExpandRuns<1>(kNoFieldsRuns);
const ddm::layouts::LayoutTable kNoFieldsTable{ddm::layouts::PackedRows<kNoFieldsRows>(), nullptr, false, nullptr};
using CNoFieldsData = ddm::layouts::CDdmItemTableLayout<CDdmDevmodeOnly3, &kNoFieldsTable>;
}  // namespace

TEST_F(NtOemColourTest, PaperCodeWriteWithoutDmFieldsFails) {
  const std::string driver = "Stand-in colour driver";
  ddm::testing::ScopedRegistration reg(1, driver.c_str(), kVersion, kDdmPlatformNt, CreateLayout<CNoFieldsData>,
                                       ddm::layouts::RZ4190LocationCallback);
  auto p = LayoutPrinter("N", driver, "1.0.0.0", Private(kRZ4190).v);
  p.Driver(driver, "1.0.0.0");
  machine.AddPrinter(p);
  CDdmDataBase* d = Create("N", driver, kVersion);
  ASSERT_NE(d, nullptr);
  DdmItemList change;
  change.AppendInt(8, 9);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &change, 1), 0);
  const std::vector<BYTE> dm = DevmodeOf(d);
  EXPECT_EQ(dm.at(46) | dm.at(47) << 8, 9);
  d->Release();
}

TEST_F(NtOemColourTest, DialogFlagFromTheUserKeyElseThePrinter) {
  struct Case {
    bool userValue;
    LONG read;
  } cases[] = {{true, 3}, {false, 7}};
  int n = 0;
  for (const Case& c : cases) {
    const std::string printer = "F" + std::to_string(n++);
    CDdmDataBase* d = Install(printer, kRZ4190, Private(kRZ4190), c.userValue);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    EXPECT_EQ(IntOf(list, 512), c.read) << c.userValue;
    if (c.userValue) {
      DdmItemList change;
      change.AppendInt(512, 5);
      EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &change, 1), 1);
      ASSERT_EQ(d->Save(), 1);
      HKEY key = nullptr;
      ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (kDialogKey + printer).c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
      DWORD type = 0, value = 0, size = 4;
      EXPECT_EQ(RegQueryValueExA(key, "TRAVUSK_UIOpen", nullptr, &type, reinterpret_cast<BYTE*>(&value), &size),
                ERROR_SUCCESS);
      RegCloseKey(key);
      EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
      EXPECT_EQ(value, 5u);
    }
    d->Release();
  }
}
