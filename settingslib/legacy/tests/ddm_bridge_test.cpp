/*
 * Runs the bridge to the printer driver's data-manager module against a test double, on a
 * simulated machine with its own folder tree. A test first builds a ModuleMachine, which installs
 * the double, a printer and a JSON store of items and faults, and then an Open, which binds the
 * module and connects to that printer. Values then go through the bridge's wrappers and are read
 * back, either by the opposite wrapper or straight through the module's own entry. The machine has
 * to be declared before the Open, so that the connection ends and the module is released while the
 * machine still exists. The driver code and model code tests need no module and use a bare machine
 * fixture.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/machine/machine.h"
#include "platform/spool/winspool.h"
#include "platform/testing/fixture.h"
#include "platform/testing/printer_setup.h"
#include "settingslib/catalogue/rtn_ddm_drivers.h"
#include "settingslib/frame/value_map.h"
#include "settingslib/legacy/ddm_bridge.h"
#include "settingslib/legacy/layoutmaps/rtnnt_map.h"
#include "settingslib/legacy/tests/legacy_test_family.h"

using nlohmann::json;

namespace {

// The index is one less than the code the tests expect, so reordering the catalogue breaks the
// expectations built on these two names.
const std::string kModuleDriver = catalogue::kRtnDdmDrivers[0].name;  // code 1
const std::string kVersionedDriver = catalogue::kRtnDdmDrivers[4].name;  // code 5

// The module double as the driver's data-manager module of the running system, and a printer whose items it
// keeps in its store.
struct ModuleMachine {
  plat::testing::MachineFixture m;
  // The system is set first, and the folder, environment name and printer follow from it. The
  // store is on disk before a test opens the module.
  explicit ModuleMachine(const plat::MachineInfo& system, const json& store = json::object(),
                         const char* build = "full") {
    m.SetMachine(system);
    bool nt = system.platformId == 2;
    std::filesystem::path dir = m.folder() / (nt ? "windows/system32" : "windows/system");
    // Platform 2 with major version 4 gives windows/system32/spool/drivers/w32x86/2, and another
    // major version ends in 3. Other platforms use windows/system itself.
    if (nt) dir = dir / "spool/drivers/w32x86" / (system.major == 4 ? "2" : "3");
    std::filesystem::create_directories(dir);
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_" + build + ".so", dir / "QVZDDMIF.DLL",
                               std::filesystem::copy_options::overwrite_existing);
    // The private part is 40 bytes of one recognisable value, so the transfer test can check its
    // first and last byte, offsets 0 and 39.
    m.AddPrinter(plat::testing::PrinterSetup("Module")
                     .Driver(kModuleDriver, "2.0.0.0", nt ? "Windows NT x86" : "Windows 4.0")
                     .Private(std::vector<BYTE>(40, 0x5A)));
    std::filesystem::create_directories(m.folder() / "ddm");
    plat::WriteJsonFileAtomic(m.folder() / "ddm" / (plat::EscapeName("Module") + ".json"), store);
  }
};

struct Open {
  DdmDllBinding b;
  bool ok = false;
  // A failed bind skips the open, so ok means both steps worked.
  Open() { ok = BindDdmDll(&b) && DdmOpen(&b, "Module", 1); }
  ~Open() {
    // The connection is null after a failed open or after DdmSaveAndClose, and must not be closed
    // again. Closing comes before unbinding because it calls into the module.
    if (b.connection) DdmClose(&b);
    UnbindDdmDll(&b);
  }
};

}  // namespace

TEST(DdmBridge, TheModuleIsFoundInTheDriverFolderOfTheSystem) {
  for (const plat::MachineInfo& system : {legacytest::System(2, 4, 0), legacytest::Nt(), legacytest::W95()}) {
    ModuleMachine machine(system);
    Open o;
    EXPECT_TRUE(o.ok) << system.platformId << " " << system.major;
  }
  // A module without one of the fourteen entries is not used at all.
  ModuleMachine machine(legacytest::Nt(), json::object(), "norequired");
  DdmDllBinding b;
  // A refused bind must leave no module handle behind, since Open's destructor unbinds whether or
  // not binding worked.
  EXPECT_EQ(BindDdmDll(&b), 0);
  EXPECT_EQ(b.module, nullptr);
}

TEST(DdmBridge, DriverCodesAndTheirVersionRule) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::Nt());
  struct Case {
    const char* version;
    int code;
  } cases[] = {{"1.2.0.0", 0}, {"2.0.1", 5}, {"3.0", 0}, {"10.1.1.1", 5}};
  for (const Case& c : cases) {
    m.AddPrinter(plat::testing::PrinterSetup("P").Driver(kVersionedDriver, c.version));
    HANDLE p = nullptr;
    ASSERT_TRUE(OpenPrinterA("P", &p, nullptr));  // registers the driver
    ClosePrinter(p);
    EXPECT_EQ(GetDdmDriverCode(kVersionedDriver.c_str()), c.code) << c.version;
  }
  // A leading part of a listed name is listed; other codes need no version.
  EXPECT_EQ(GetDdmDriverCode(kModuleDriver.substr(0, kModuleDriver.size() - 1).c_str()), 1);
  EXPECT_EQ(GetDdmDriverCode("Other Driver"), 0);
  EXPECT_EQ(GetDdmDriverCode(nullptr), 0);
  // The second lookup does not share the first one's answers: the same name gives 1 there and 0
  // here.
  EXPECT_EQ(GetDdmDriverCode2(kModuleDriver.c_str()), 0);
}

TEST(DdmBridge, ItemWrappersPassTheirValueKinds) {
  json values = {{"1055", 0}, {"263", 0}, {"270", 0}, {"18", 0}, {"7", 0}};
  // Twenty insert positions fill 415 to 434. Item 435 is seeded too, so that the last check can
  // show that the write stopped in time.
  for (int id = 415; id <= 435; ++id) values[std::to_string(id)] = 0;
  ModuleMachine machine(legacytest::Nt(),
                        json{{"values", values},
                             {"strings", {{"289", {{"size", 129}, {"text", "abc"}}}, {"338", {{"size", 9}, {"text", "12345678"}}}}}});
  Open o;
  ASSERT_TRUE(o.ok);
  // The same kind of call narrows differently by item: 1055 keeps the low byte, 263 reads back as
  // signed 16 bits (0xFFFF gives -1), 270 as unsigned 16 bits (65535), and 18 keeps all 32 bits.
  EXPECT_EQ(DdmSetItem<1055>(&o.b, 0x1234), 1);
  EXPECT_EQ(DdmGetItem<1055>(&o.b), 0x34);
  EXPECT_EQ(DdmSetItem<263>(&o.b, 0xFFFF), 1);
  EXPECT_EQ(DdmGetItem<263>(&o.b), -1);
  EXPECT_EQ(DdmSetItem<270>(&o.b, 0xFFFF), 1);
  EXPECT_EQ(DdmGetItem<270>(&o.b), 65535);
  EXPECT_EQ(DdmSetItem<18>(&o.b, 0x12345678), 1);
  EXPECT_EQ(DdmGetItem<18>(&o.b), 0x12345678);
  char text[129] = {};
  EXPECT_EQ(DdmGetStringItem<289>(&o.b, text, sizeof text), 1);
  EXPECT_STREQ(text, "abc");
  // A text of exactly the buffer size is read; one byte less room is refused and the buffer stays.
  char nine[9] = {};
  EXPECT_EQ(DdmGetStringItem<338>(&o.b, nine, 9), 1);
  char eight[9] = "xxxxxxx";
  EXPECT_EQ(DdmGetStringItem<338>(&o.b, eight, 8), 0);
  EXPECT_STREQ(eight, "xxxxxxx");
  SHORT positions[20];
  // The values run from -3 to 16, so a lost sign would show as well as a wrong order.
  for (int i = 0; i < 20; ++i) positions[i] = static_cast<SHORT>(i - 3);
  EXPECT_EQ(DdmWriteInsertPositions(&o.b, positions), 1);
  SHORT back[20] = {};
  EXPECT_EQ(DdmReadInsertPositions(&o.b, back), 1);
  EXPECT_EQ(std::memcmp(back, positions, sizeof back), 0);
  EXPECT_EQ(DdmGetValueCell(&o.b, 435), 0);  // nothing behind the run
}

TEST(DdmBridge, ModuleFailuresAreFailures) {
  {  // the module gives no connection
    ModuleMachine machine(legacytest::Nt(), json{{"failInitialize", true}});
    Open o;
    EXPECT_FALSE(o.ok);
    EXPECT_EQ(o.b.connection, nullptr);
  }
  {  // a refused item write and a refused save
    ModuleMachine machine(legacytest::Nt(),
                          json{{"values", {{"7", 1}}}, {"faults", {{"DdmDLL_SetValue", -3}, {"DdmDLL_SaveData", -1}}}});
    Open o;
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(DdmSetItem<7>(&o.b, 2), 0);
    constexpr ValueMapEntry table[] = {{5, 0, 1, 0}};
    // Value 1 has a row, so this failure comes from the module's refused write, whereas the next
    // call fails at the table. The table size is passed in bytes.
    EXPECT_EQ(DdmSetValueMapped(&o.b, 7, 1, table, sizeof table), 0);
    EXPECT_EQ(DdmSetValueMapped(&o.b, 7, 2, table, sizeof table), 0);  // no row for 2
    EXPECT_EQ(DdmSaveAndClose(&o.b), 0);
    EXPECT_EQ(o.b.connection, nullptr);  // ended all the same
  }
  {  // a read the module refuses gives 0, never the cell
    ModuleMachine machine(legacytest::Nt(), json{{"values", {{"7", 9}}}, {"faults", {{"DdmDLL_GetValue", -5}}}});
    Open o;
    ASSERT_TRUE(o.ok);
    EXPECT_EQ(DdmGetItem<7>(&o.b), 0);
    // 77 is a marker that is neither the stored 9 nor the 0 of a failed read, so any write to the
    // cell would show.
    LONG cell = 77;
    EXPECT_EQ(DdmGetValueMapped(&o.b, 7, &cell, nullptr, 0), 0);
    EXPECT_EQ(cell, 77);
  }
}

TEST(DdmBridge, OptionBitsFollowTheDriverClass) {
  json values = json::object();
  // Item 769 is bit 0 and 796 is bit 27. Every third item is 1, which sets bits 0, 3, 6 and so on
  // up to 27.
  for (int id = 769; id <= 796; ++id) values[std::to_string(id)] = (id - 769) % 3 == 0 ? 1 : 0;
  ModuleMachine machine(legacytest::Nt(), json{{"values", values}});
  Open o;
  ASSERT_TRUE(o.ok);
  // The class is not an argument of the read or write, so it has to be set before them.
  NT40SetDriverTypeRtn(8);
  DWORD bits = ReadDdmOptionBits(&o.b);
  EXPECT_EQ(bits & (1u << 26), 0u);  // 795 is bit 26: (26 % 3) != 0
  EXPECT_EQ(bits & (1u << 27), 1u << 27);
  // Item 790, bit 21, is stored as 1 because 21 is divisible by 3, so a 0 here comes from the
  // class and not from the store.
  EXPECT_EQ(bits & (1u << 21), 0u);  // not an item of class 8
  EXPECT_EQ(bits & 0x1FFFFF, 0x1249249u & 0x1FFFFF);
  NT40SetDriverTypeRtn(3);
  EXPECT_EQ(ReadDdmOptionBits(&o.b), 0u);
  EXPECT_EQ(WriteDdmOptionBits(&o.b, 0xFFFFFFFF), 1);  // nothing to write
  NT40SetDriverTypeRtn(6);
  // 0x5 has bits 0 and 2 set. Item 771 started at 0 and must become 1, and item 790 started at 1
  // and must stay so although bit 21 is clear.
  ASSERT_EQ(WriteDdmOptionBits(&o.b, 0x5), 1);
  EXPECT_EQ(DdmGetValueCell(&o.b, 769), 1);
  EXPECT_EQ(DdmGetValueCell(&o.b, 770), 0);
  EXPECT_EQ(DdmGetValueCell(&o.b, 771), 1);
  EXPECT_EQ(DdmGetValueCell(&o.b, 790), 1);  // not an item of class 6: kept
}

TEST(DdmBridge, DevmodeTransferKeepsTheCallersSizesAndMovesThePrivatePart) {
  // A module whose size query fails, or answers 1 where "needs a buffer" (-5) is due, moves nothing either way.
  for (const json& store : {json{{"faults", {{"DdmDLL_ExtractDevmode", -8}}}}, json{{"sizeQuery", 1}}}) {
    ModuleMachine other(legacytest::Nt(), store);
    Open plain;
    ASSERT_TRUE(plain.ok);
    std::vector<BYTE> dm(4096, 0);
    reinterpret_cast<DEVMODEA*>(dm.data())->dmSize = sizeof(DEVMODEA);
    EXPECT_EQ(DdmExtractDevmode(&plain.b, dm.data(), dm.size()), 0) << store.dump();
    EXPECT_EQ(reinterpret_cast<DEVMODEA*>(dm.data())->dmSpecVersion, 0) << store.dump();
    reinterpret_cast<DEVMODEA*>(dm.data())->dmCopies = 7;
    EXPECT_EQ(DdmReplaceDevmode(&plain.b, dm.data()), 0) << store.dump();
    // With the extract fault active the direct read below would fail too, so only the size-query
    // case can look at what the module holds.
    if (store.contains("faults")) continue;
    std::vector<BYTE> held(4096, 0);
    DWORD size = static_cast<DWORD>(held.size());
    ASSERT_EQ(plain.b.extractDevmode(plain.b.connection, &size, held.data()), 1);
    EXPECT_NE(reinterpret_cast<DEVMODEW*>(held.data())->dmCopies, 7);
  }
  ModuleMachine machine(legacytest::Nt());
  Open o;
  ASSERT_TRUE(o.ok);
  HANDLE p = nullptr;
  ASSERT_TRUE(OpenPrinterA("Module", &p, nullptr));
  // Mode 0 with no buffers only asks for the byte count of the public and private parts together.
  LONG size = DocumentPropertiesA(nullptr, p, "Module", nullptr, nullptr, 0);
  ClosePrinter(p);
  ASSERT_GT(size, 0);
  std::vector<BYTE> dm(static_cast<size_t>(size) + 64, 0);
  auto* a = reinterpret_cast<DEVMODEA*>(dm.data());
  a->dmSize = sizeof(DEVMODEA);
  a->dmDriverExtra = 0;
  // Without room for the module's private part nothing is copied.
  ASSERT_EQ(DdmExtractDevmode(&o.b, dm.data(), sizeof(DEVMODEA)), 0);
  EXPECT_EQ(a->dmSpecVersion, 0);
  ASSERT_EQ(DdmExtractDevmode(&o.b, dm.data(), dm.size()), 1);
  EXPECT_EQ(a->dmSize, sizeof(DEVMODEA));
  EXPECT_STREQ(reinterpret_cast<const char*>(a->dmDeviceName), "Module");
  EXPECT_EQ(dm[sizeof(DEVMODEA)], 0x5A);  // the module's private part behind the caller's public part
  EXPECT_EQ(dm[sizeof(DEVMODEA) + 39], 0x5A);
  a->dmCopies = 5;
  // The private length must be stated before the replace: it is the full size less the public
  // part.
  a->dmDriverExtra = static_cast<WORD>(size - static_cast<LONG>(sizeof(DEVMODEA)));
  ASSERT_EQ(DdmReplaceDevmode(&o.b, dm.data()), 1);
  std::vector<BYTE> again(dm.size(), 0);
  reinterpret_cast<DEVMODEA*>(again.data())->dmSize = sizeof(DEVMODEA);
  ASSERT_EQ(DdmExtractDevmode(&o.b, again.data(), again.size()), 1);
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(again.data())->dmCopies, 5);

  // Names of all 32 characters go whole both ways: into the module's wide copy and back.
  const std::string device(32, 'D'), form = std::string(31, 'F') + "G";
  std::memcpy(a->dmDeviceName, device.data(), 32);
  std::memcpy(a->dmFormName, form.data(), 32);
  ASSERT_EQ(DdmReplaceDevmode(&o.b, dm.data()), 1);
  // The module's record is wide, with two bytes per name character, so it needs more room than the
  // ANSI size.
  std::vector<BYTE> wide(static_cast<size_t>(size) + 4096, 0);
  DWORD wideSize = static_cast<DWORD>(wide.size());
  ASSERT_EQ(o.b.extractDevmode(o.b.connection, &wideSize, wide.data()), 1);
  const auto* w = reinterpret_cast<const DEVMODEW*>(wide.data());
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(w->dmDeviceName), 32), std::u16string(32, u'D'));
  EXPECT_EQ(std::u16string(reinterpret_cast<const char16_t*>(w->dmFormName), 32), std::u16string(31, u'F') + u"G");
  std::fill(again.begin(), again.end(), 0);
  reinterpret_cast<DEVMODEA*>(again.data())->dmSize = sizeof(DEVMODEA);
  ASSERT_EQ(DdmExtractDevmode(&o.b, again.data(), again.size()), 1);
  const auto* back = reinterpret_cast<const DEVMODEA*>(again.data());
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back->dmDeviceName), 32), device);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back->dmFormName), 32), form);

  // A double-byte character that would pass the 32 bytes is left out whole.
  std::vector<BYTE> cut(wide.begin(), wide.begin() + wideSize);
  // These are 32 UTF-16 units, 64 bytes, but the last one takes two bytes in a double-byte code
  // page: 31 + 2 = 33, one more than the field holds.
  const std::u16string jp = std::u16string(31, u'F') + u"\u3042";
  std::memcpy(reinterpret_cast<DEVMODEW*>(cut.data())->dmFormName, jp.data(), 64);
  std::string hex;
  // Two digits per byte, high half first, so 0x5A becomes "5a".
  for (BYTE c : cut) hex += "0123456789abcdef"[c >> 4], hex += "0123456789abcdef"[c & 15];
  plat::WriteJsonFileAtomic(machine.m.folder() / "ddm" / (plat::EscapeName("Module") + ".json"), json{{"devmode", hex}});
  // A new connection is opened after the store is rewritten, so that it starts from the new
  // record.
  Open later;
  ASSERT_TRUE(later.ok);
  ASSERT_EQ(DdmExtractDevmode(&later.b, again.data(), again.size()), 1);
  // The buffer still held the G of the previous extract at this position, so the zero proves that
  // the unused byte is cleared. The pointer is still valid because the vector was not resized.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(back->dmFormName), 32), std::string(31, 'F') + '\0');
}

TEST(DdmBridge, TheRtnModelCodeOfTheHandle) {
  plat::testing::MachineFixture m;
  m.SetMachine(legacytest::Nt());
  LegacyPrinterHandle h{};
  PrnAPIEntry e{};
  BYTE block[16] = {};
  // The handle, its entry and the block are linked by hand, and no printer is installed. Only the
  // driver name changes between the two checks, so it alone decides the result.
  e.optionBlock = block;
  h.entry = &e;
  std::strcpy(h.driverName, kModuleDriver.c_str());
  EXPECT_EQ(CheckRtnModelCode(&h), 1);
  EXPECT_EQ(LegacyOptionModel(&e), 111);
  std::strcpy(h.driverName, "Other Driver");
  EXPECT_EQ(CheckRtnModelCode(&h), 0);
  EXPECT_EQ(GetLibraryLastError(), ERROR_INVALID_PRINTER_NAME);
}
