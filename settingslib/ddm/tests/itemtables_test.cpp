#include <filesystem>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "platform/win/path.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/ddm/itemtables/ddm_item_tables.h"
#include "settingslib/ddm/locations/ddm_locations.h"

using nlohmann::json;

namespace {

class DdmItemTableTest : public ::testing::Test {
 protected:
  void SetUp() override { qvMFAPI_SetLastError(0); }

  // A machine of the given platform (1 Windows 9x, 2 Windows NT) and major version.
  void System(DWORD platform, DWORD major, DWORD minor = 0) {
    plat::MachineInfo info;
    info.platformId = platform;
    info.major = major;
    info.minor = minor;
    machine.SetMachine(info);
  }

  // A printer whose driver carries the module double with the given store.
  void Install(const std::string& printer, json store = json{{"values", {{"1041", 100}}}}) {
    std::string module(catalogue::kDdmModuleNames[0]);
    for (char& c : module) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    std::filesystem::path dir = machine.folder() / ddmtest::kDriverFolder;
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_full.so", dir / module,
                               std::filesystem::copy_options::overwrite_existing);
    plat::WriteJsonFileAtomic(dir / (module + ".version.json"), json{{"fileVersion", "1.1.0.4"}});
    machine.AddPrinter(ddmtest::DriverPrinter(printer, catalogue::kFixtel42Pcl, "2.5.20.5", {"QVRES.DLL", module})
                           .Private(std::vector<BYTE>(32, 0), 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}));
    store["strings"]["1"] = {{"size", 64}, {"text", printer}};
    std::filesystem::create_directories(machine.folder() / "ddm");
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / (plat::EscapeName(printer) + ".json"), store);
  }

  json Stored(const std::string& printer) {
    return plat::ReadJsonFile(machine.folder() / "ddm" / (plat::EscapeName(printer) + ".json"));
  }

  CDdmDllAdapter* Make(const std::string& printer, LONG itemSet, DdmLocationCallback cb, bool fax = false) {
    DdmDriverRegistration reg{std::string(catalogue::kFixtel42Pcl.name), kDdmPlatformNt, 0, nullptr, cb, itemSet};
    CDdmDataBase* d = fax ? CreateDllAdapterFax(printer.c_str(), &reg) : CreateDllAdapterPrint(printer.c_str(), &reg);
    return static_cast<CDdmDllAdapter*>(d);
  }

  static bool Registered(const CDdmDataBase* d, DWORD id) { return d->FindDescriptor(id) != nullptr; }

  plat::testing::MachineFixture machine;
};

TEST_F(DdmItemTableTest, PrintTableRegistersTheRowsOfEachGeneration) {
  struct Case {
    const char* name;
    DWORD platform, major;
    LONG itemSet;
    DdmLocationCallback cb;
    size_t rows;
  } cases[] = {
      {"NT set 1", 2, 5, 1, LocateModuleDriverDataNt, 452},
      {"9x set 1", 1, 4, 1, LocateModuleDriverData9x, 451},
      {"NT set 3", 2, 5, 3, LocateModuleDriverDataNt, 472},
      {"NT set 5", 2, 5, 5, LocateModuleDriverDataNt, 473},
      {"NT set 351", 2, 5, 351, LocateModuleDriverDataNt6, 798},
      {"NT set 635", 2, 5, 635, LocateModuleDriverDataNt2, 783},
      {"NT 6 set 635", 2, 6, 635, LocateModuleDriverDataNt2, 784},
  };
  int n = 0;
  for (const Case& c : cases) {
    System(c.platform, c.major);
    std::string printer = "P" + std::to_string(n++);
    Install(printer);
    CDdmDllAdapter* d = Make(printer, c.itemSet, c.cb);
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_EQ(d->descriptors().size(), c.rows) << c.name;
    EXPECT_EQ(Registered(d, 0x13), c.platform == 2) << c.name;
    d->Release();
  }
}

TEST_F(DdmItemTableTest, RowsThatDependOnItemSetAndSystem) {
  struct Case {
    const char* name;
    DWORD platform, major;
    LONG itemSet;
    DdmLocationCallback cb;
    DWORD id;
    bool registered;
  } cases[] = {
      {"636 ends after 0x2029", 2, 5, 636, LocateModuleDriverDataNt2, 0x2029, true},
      {"636 has no 0x250D", 2, 5, 636, LocateModuleDriverDataNt2, 0x250D, false},
      {"636 on 5 has no 0x108", 2, 5, 636, LocateModuleDriverDataNt2, 0x108, false},
      {"636 on 6 has 0x108", 2, 6, 636, LocateModuleDriverDataNt2, 0x108, true},
      {"106 on 6 has no 0x1FA", 2, 6, 106, LocateModuleDriverDataNt, 0x1FA, false},
      {"106 on 5 has 0x1FA", 2, 5, 106, LocateModuleDriverDataNt, 0x1FA, true},
      {"9x has no SP information", 1, 4, 56, LocateModuleDriverData9x, 0xC004, false},
      {"NT has SP information", 2, 5, 56, LocateModuleDriverDataNt, 0xC004, true},
      {"above 600 no margins", 2, 5, 640, LocateModuleDriverDataNt2, 0xC001, false},
      {"early model rows are not registered", 2, 5, 47, LocateModuleDriverDataNt, 0x3CA, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    System(c.platform, c.major);
    std::string printer = "R" + std::to_string(n++);
    Install(printer);
    CDdmDllAdapter* d = Make(printer, c.itemSet, c.cb);
    ASSERT_NE(d, nullptr) << c.name;
    EXPECT_EQ(Registered(d, c.id), c.registered) << c.name;
    d->Release();
  }
}

TEST_F(DdmItemTableTest, DescriptorShapesFollowThePlatform) {
  LONG countA = 0, countB = 0;
  const DdmValuePair* mapA = ItemTableMapA(&countA);
  const DdmValuePair* mapB = ItemTableMapB(&countB);
  struct Case {
    DWORD platform, major;
    LONG itemSet;
    DdmLocationCallback cb;
    DWORD id;
    int storageType;
    const DdmValuePair* map;
    int block;
  } cases[] = {
      {1, 4, 1, LocateModuleDriverData9x, 0x407, kStInt32, mapA, -1},
      {2, 5, 1, LocateModuleDriverDataNt, 0x407, kStInt32, nullptr, -1},
      {2, 4, 1, LocateModuleDriverDataNt, 0x8, kStCallback, mapB, -1},
      {2, 5, 1, LocateModuleDriverDataNt, 0x8, kStCallback, nullptr, -1},
      {2, 5, 1, LocateModuleDriverDataNt, 0x16, kStCallback, nullptr, -1},
      {1, 4, 1, LocateModuleDriverData9x, 0x16, kStInt32, nullptr, -1},
      {2, 5, 1, LocateModuleDriverDataNt, 0xC001, kStCallback, nullptr, 5},
      {2, 5, 351, LocateModuleDriverDataNt6, 0xC001, kStCallback, nullptr, 1500},
  };
  int n = 0;
  for (const Case& c : cases) {
    System(c.platform, c.major);
    std::string printer = "S" + std::to_string(n++);
    Install(printer);
    CDdmDllAdapter* d = Make(printer, c.itemSet, c.cb);
    ASSERT_NE(d, nullptr);
    const DdmItemDescriptor* row = d->FindDescriptor(c.id);
    ASSERT_NE(row, nullptr) << std::hex << c.id;
    EXPECT_EQ(row->storageType, c.storageType) << std::hex << c.id;
    EXPECT_EQ(row->valueMap, c.map) << std::hex << c.id;
    EXPECT_EQ(row->blockId, c.block) << std::hex << c.id;
    d->Release();
  }
  EXPECT_EQ(countA, 8);
  EXPECT_EQ(countB, 1);
}

TEST_F(DdmItemTableTest, ReadWalkChecksTheSignatureAndReadsEarlyModelRows) {
  System(2, 5);
  Install("W", json{{"values", {{"1041", 1316}, {"970", 5}, {"965", 6}, {"968", 7}, {"6", 0}}}});
  CDdmDllAdapter* d = Make("W", 47, LocateModuleDriverDataNt);
  ASSERT_NE(d, nullptr);
  DdmItemList list;
  d->RunItemTable(kDdmAccessRead, &list, 1);
  ASSERT_NE(list.Find(0x411), nullptr);
  EXPECT_EQ(list.Find(0x411)->Int(), 1316);
  ASSERT_NE(list.Find(0x3CA), nullptr);
  EXPECT_EQ(list.Find(0x3CA)->Int(), 5);
  EXPECT_EQ(list.Find(0x3C8)->Int(), 7);

  // A list whose model code differs from the printer's stops the walk before any row.
  DdmItemList other;
  other.AppendInt(0x411, 1317);
  other.AppendInt(0x3CA, 9);
  EXPECT_EQ(d->RunItemTable(kDdmAccessWrite, &other, 1), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrPrinterData);
  d->Release();
  EXPECT_EQ(Stored("W")["values"]["970"], 5);
}

TEST_F(DdmItemTableTest, TextAndWriteOnlyPairsWriteOneSide) {
  struct Case {
    const char* text;
    const char* writeOnly;
    const char* storedText;
    const char* storedWriteOnly;
  } cases[] = {
      {"visible", "secret", "old", "secret"},
      {"visible", "", "visible", "old"},
      {"", "", "", ""},
  };
  int n = 0;
  for (const Case& c : cases) {
    System(2, 5);
    std::string printer = "K" + std::to_string(n++);
    Install(printer, json{{"values", {{"1041", 100}}},
                          {"strings", {{"1063", {{"size", 17}, {"text", "old"}}}, {"36865", {{"size", 13}, {"text", "old"}}}}}});
    CDdmDllAdapter* d = Make(printer, 6, LocateModuleDriverDataNt);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    list.AppendInt(0x411, 100);
    list.AppendText(0x427, c.text);
    list.AppendText(0x9001, c.writeOnly);
    d->RunItemTable(kDdmAccessWrite, &list, 1);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    json s = Stored(printer);
    EXPECT_EQ(s["strings"]["1063"]["text"], c.storedText) << c.text << "/" << c.writeOnly;
    EXPECT_EQ(s["strings"]["36865"]["text"], c.storedWriteOnly) << c.text << "/" << c.writeOnly;
  }
}

TEST_F(DdmItemTableTest, PaperMapBAppliesOnNt4Only) {
  struct Case {
    DWORD major;
    LONG stored, item;
  } cases[] = {{4, 64, 66}, {5, 64, 64}};
  int n = 0;
  for (const Case& c : cases) {
    System(2, c.major);
    std::string printer = "M" + std::to_string(n++);
    Install(printer, json{{"values", {{"1041", 0x205}, {"8", c.stored}}}});
    CDdmDllAdapter* d = Make(printer, 1, LocateModuleDriverDataNt);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    d->RunItemTable(kDdmAccessRead, &list, 1);
    ASSERT_NE(list.Find(8), nullptr) << c.major;
    EXPECT_EQ(list.Find(8)->Int(), c.item) << c.major;
    d->Release();
  }
}

TEST_F(DdmItemTableTest, Item6BitFollowsThePlatform) {
  struct Case {
    DWORD platform, major;
    DdmLocationCallback cb;
    LONG written;
  } cases[] = {{2, 5, LocateModuleDriverDataNt, 0x10003}, {1, 4, LocateModuleDriverData9x, 0x3}};
  int n = 0;
  for (const Case& c : cases) {
    System(c.platform, c.major);
    std::string printer = "B" + std::to_string(n++);
    Install(printer, json{{"values", {{"1041", 100}, {"6", 0}}}});
    CDdmDllAdapter* d = Make(printer, 1, c.cb);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    list.AppendInt(0x411, 100);
    list.AppendInt(6, 0x10003 & (c.platform == 2 ? 0xFFFF : 0x1FFFF));
    d->RunItemTable(kDdmAccessWrite, &list, 1);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    EXPECT_EQ(Stored(printer)["values"]["6"], c.written) << c.platform;
  }
}

}  // namespace

namespace {

TEST_F(DdmItemTableTest, FaxTableRegistersItsRowsAndThePrintTable) {
  struct Case {
    const char* name;
    DWORD platform, major;
    LONG itemSet;
    DdmLocationCallback cb;
    size_t rows;
  } cases[] = {
      {"NT set 5", 2, 5, 5, LocateModuleDriverDataNt, 520},
      {"9x set 5", 1, 4, 5, LocateModuleDriverData9x, 519},
      // 41 head rows, 0x439, 0xA001, 0xA002, 0xCF02 and the print table up to the END of item set 9.
      {"NT set 9", 2, 5, 9, LocateModuleDriverDataNt, 41 + 6 + 4 + 567},
      // The watermark rows: 41 head rows, three texts, four values of block 11 and the address entries.
      {"NT set 337", 2, 5, 337, LocateModuleDriverDataNt6, 41 + 3 + 4 + 1},
  };
  int n = 0;
  for (const Case& c : cases) {
    System(c.platform, c.major);
    std::string printer = "F" + std::to_string(n++);
    Install(printer);
    CDdmDllAdapter* d = Make(printer, c.itemSet, c.cb, true);
    ASSERT_NE(d, nullptr) << c.name;
    if (c.itemSet == 337) {
      EXPECT_TRUE(Registered(d, 0xC008)) << c.name;
      EXPECT_FALSE(Registered(d, 0x415)) << c.name;
      EXPECT_TRUE(Registered(d, 0x2001)) << c.name;
    } else {
      EXPECT_EQ(d->descriptors().size(), c.rows) << c.name;
    }
    d->Release();
  }
}

TEST_F(DdmItemTableTest, DirectFaxTextFromTheModuleOrItsBlock) {
  struct Case {
    bool moduleServes;
    int location;
  } cases[] = {{true, kDdmLocModule}, {false, kDdmLocBlock}};
  int n = 0;
  for (const Case& c : cases) {
    System(2, 5);
    std::string printer = "D" + std::to_string(n++);
    json store = {{"values", {{"1041", 100}}}};
    if (c.moduleServes) store["strings"]["40961"] = {{"size", 40}, {"text", "direct"}};
    Install(printer, store);
    CDdmDllAdapter* d = Make(printer, 10, LocateModuleDriverDataNt, true);
    ASSERT_NE(d, nullptr);
    const DdmItemDescriptor* row = d->FindDescriptor(0xA001);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->location, c.location);
    EXPECT_EQ(row->blockId, c.moduleServes ? -1 : 6);
    if (c.moduleServes) {
      DdmItemList list;
      d->RunItemTable(kDdmAccessRead, &list, 1);
      ASSERT_NE(list.Find(0xA001), nullptr);
      EXPECT_STREQ(reinterpret_cast<const char*>(list.Find(0xA001)->bytes.data()), "direct");
    }
    d->Release();
  }
}

}  // namespace

namespace {

TEST_F(DdmItemTableTest, MapAWritesFiveAndSixAsZeroOnWindows9x) {
  struct Case {
    DWORD platform, major;
    DdmLocationCallback cb;
    LONG item, stored;
  } cases[] = {
      {1, 4, LocateModuleDriverData9x, 5, 0},
      {1, 4, LocateModuleDriverData9x, 6, 0},
      {1, 4, LocateModuleDriverData9x, 7, 7},
      {2, 5, LocateModuleDriverDataNt, 5, 5},
  };
  int n = 0;
  for (const Case& c : cases) {
    System(c.platform, c.major);
    std::string printer = "A" + std::to_string(n++);
    Install(printer, json{{"values", {{"1041", 100}, {"1031", 3}}}});
    CDdmDllAdapter* d = Make(printer, 1, c.cb);
    ASSERT_NE(d, nullptr);
    DdmItemList list;
    list.AppendInt(0x411, 100);
    list.AppendInt(0x407, c.item);
    d->RunItemTable(kDdmAccessWrite, &list, 1);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    EXPECT_EQ(Stored(printer)["values"]["1031"], c.stored) << c.platform << " " << c.item;
  }
}

}  // namespace
