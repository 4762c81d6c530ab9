/*
 * Exercises the adapter between the data manager and a driver's own module, with a shared-library
 * double in the module's place. Install copies the double into the driver folder, lists it among
 * the printer's dependent files and writes the JSON store that the double works on. Make then
 * builds an adapter, the test reads or writes through it, and Stored shows what reached the store
 * after Save. The order matters: Install before Make, and Save and Release before the store is
 * compared. Failures are reported through a shared last-error value, so tests reset it before the
 * call they judge.
 */
#include <cstring>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "platform/machine/machine.h"
#include "platform/registry/registry.h"
#include "platform/spool/winspool.h"
#include "platform/win/fileapi.h"
#include "platform/win/path.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_module_choice.h"
#include "settingslib/ddm/ddm_session.h"
#include "settingslib/ddm/ddm_storage.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/frame/printer_object.h"

using ddmtest::Item;
using nlohmann::json;

namespace {

using Adapter = ddmtest::TableLayout<CDdmDllAdapter>;

// A module item of location 4: the descriptor's position is the module's access id.
DdmItemDescriptor ModuleItem(DWORD id, DWORD cls, int type, int size = 0) {
  return Item(kDdmLocModule, -1, id, cls, static_cast<int>(id), size, type);
}

// Gives the name in upper case; the lookup has to match it whatever the case of the table's own
// spelling.
std::string ModuleFile(size_t table = 0) {
  std::string name(catalogue::kDdmModuleNames[table]);
  // The cast to unsigned char is needed because toupper is undefined for negative values other
  // than EOF.
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// The module's data as the double reads it: numbers by item id, texts with the field size the
// module reports, and fonts as hex digits, 120 of them for 60 bytes. Item 21 has a field of size 0
// and font 304 is declared but empty; tests below depend on both.
json BaseStore() {
  return json{{"values", {{"1000", 7}, {"45", 0x100}, {"544", 2}, {"545", 0}, {"546", 0}, {"547", 0}, {"548", 0}}},
              {"strings",
               {{"1", {{"size", 64}, {"text", "M"}}},
                {"20", {{"size", 31}, {"text", "Sales"}}},
                {"21", {{"size", 0}, {"text", ""}}},
                {"40961", {{"size", 80}, {"text", ""}}},
                {"297", {{"size", 32}, {"text", ""}}},
                {"298", {{"size", 32}, {"text", ""}}},
                {"299", {{"size", 64}, {"text", ""}}},
                {"374", {{"size", 260}, {"text", ""}}},
                {"375", {{"size", 260}, {"text", ""}}}}},
              {"fonts", {{"304", ""}, {"30", std::string(120, '1')}}}};
}

class DdmModuleTest : public ::testing::Test {
 protected:
  // The last error lives outside the objects and would otherwise carry over from the test before.
  void SetUp() override { qvMFAPI_SetLastError(0); }

  // A printer whose driver lists the module double (of the given build) among its dependent files.
  void Install(const std::string& printer, const std::string& variant = "full", const std::string& version = "1.1.0.4",
               json store = BaseStore(), size_t table = 0) {
    std::string module = ModuleFile(table);
    std::filesystem::path dir = machine.folder() / ddmtest::kDriverFolder;
    std::filesystem::create_directories(dir);
    // The double is copied under the module's name. Overwriting lets a test call Install again in
    // a loop or with another variant.
    std::filesystem::copy_file(std::string(LMD_BIN_DIR) + "/libddm_double_" + variant + ".so", dir / module,
                               std::filesystem::copy_options::overwrite_existing);
    // The version lies in a JSON file beside the module and decides the band in the module flags.
    plat::WriteJsonFileAtomic(dir / (module + ".version.json"), json{{"fileVersion", version}});
    // The identifier bytes 1A 05 give the registry key 1A05 used by tests below, and the 32
    // private bytes of 0x11 come back in the device mode.
    machine.AddPrinter(ddmtest::DriverPrinter(printer, catalogue::kFixtel42Pcl, "2.5.20.5", {"QVRES.DLL", module})
                           .Private(std::vector<BYTE>(32, 0x11), 7)
                           .Data("PRNID", REG_BINARY, {0x1A, 0x05}));
    store["strings"]["1"]["text"] = printer;  // the module's own record of its printer
    // The store is passed by value, so the printer's name goes into this copy and the caller's
    // JSON can be used for another printer.
    Store(printer, store);
  }
  void Store(const std::string& printer, const json& store) {
    std::filesystem::create_directories(machine.folder() / "ddm");
    plat::WriteJsonFileAtomic(machine.folder() / "ddm" / (plat::EscapeName(printer) + ".json"), store);
  }
  json Stored(const std::string& printer) {
    // Reads the file and not the adapter, so the tests call Save before they look here.
    return plat::ReadJsonFile(machine.folder() / "ddm" / (plat::EscapeName(printer) + ".json"));
  }
  // Answers null when the adapter cannot attach. Otherwise the caller holds the object and ends it
  // with Release.
  Adapter* Make(const std::string& printer, std::vector<DdmItemDescriptor> table = {},
                DdmLocationCallback cb = nullptr, std::vector<int> locations = {}) {
    // Table and locations are static members of the layout type, shared by its objects. They have
    // to be set before the adapter is built, and the next Make replaces them.
    Adapter::table = std::move(table);
    Adapter::locations = std::move(locations);
    DdmDriverRegistration reg{std::string(catalogue::kFixtel42Pcl.name), kDdmPlatformNt, 0x02000000, nullptr, cb, 20};
    return static_cast<Adapter*>(CreateLayout<Adapter>(printer.c_str(), &reg));
  }
  plat::testing::MachineFixture machine;
};

}  // namespace

TEST(DdmModuleChoice, VersionBands) {
  const std::pair<const char*, DWORD> cases[] = {{"1.0.2.9", 1}, {"1.0.3.2", 2}, {"1.0.3.3", 4}, {"1.1.0.4", 8},
                                                 {"9.9.9.9", 0}, {"1.0.10.0", 1}, {"10.0.0.0", 8}};
  for (const auto& [text, band] : cases) EXPECT_EQ(DdmModuleBand(text), band) << text;
}

TEST_F(DdmModuleTest, ModuleIsFoundAmongTheDependentFiles) {
  Install("P", "full", "1.0.3.3");
  std::string path;
  // The answer joins the module's family bits with the version band in the low byte, 4 for version
  // 1.0.3.3.
  EXPECT_EQ(FindDdmInterfaceDll("P", path), kDdmModuleMaker | 4);
  EXPECT_NE(path.find(ModuleFile()), std::string::npos);  // the spooler's case is kept

  // File order decides before table order.
  machine.AddPrinter(ddmtest::DriverPrinter("O", catalogue::kFixtel42Pcl, "2.0.0.0", {ModuleFile(2), ModuleFile(0)}));
  // The low byte is masked off because only the family is compared; no version was set for these
  // files.
  EXPECT_EQ(FindDdmInterfaceDll("O", path) & ~0xFFu, kDdmModuleOem2);
  machine.AddPrinter(ddmtest::DriverPrinter("None", catalogue::kFixtel42Pcl, "2.0.0.0", {"QVRES.DLL"}));
  EXPECT_EQ(FindDdmInterfaceDll("None", path), 0u);
  // A path from an earlier lookup must not remain when nothing is found.
  EXPECT_EQ(path, "");
  EXPECT_EQ(FindDdmInterfaceDll("Nowhere", path), 0u);
}

// A printer object classifies the driver's data-manager module when it is made.
TEST_F(DdmModuleTest, PrinterObjectsTakeTheModuleAtConstruction) {
  Install("P", "full", "1.0.3.3");
  machine.AddPrinter(ddmtest::DriverPrinter("None", catalogue::kFixtel42Pcl, "2.0.0.0", {"QVRES.DLL"}));
  for (const char* printer : {"P", "None", "Nowhere"}) {
    // An object is also made for a printer without a module and for one that does not exist; its
    // module data is then empty, and construction does not fail.
    CDrvQvBase* o = new CDrvQvBase(0, printer, catalogue::kFixtel42Pcl.name.data(), 1, 0, 0, 0x02000000, 0);
    if (std::string(printer) == "P") {
      EXPECT_EQ(o->moduleFlags(), kDdmModuleMaker | 4);
      EXPECT_NE(o->modulePath().find(ModuleFile()), std::string::npos);
    } else {
      EXPECT_EQ(o->moduleFlags(), 0u) << printer;
      EXPECT_EQ(o->modulePath(), "") << printer;
    }
    o->Release();
  }
}

TEST_F(DdmModuleTest, ItemsRoundTripThroughTheModule) {
  Install("P");
  // Four storage forms go through the same table: a whole number, a single bit of a number, a text
  // and a font.
  std::vector<DdmItemDescriptor> table = {ModuleItem(1000, kDdmClassInt, kStInt32),
                                          ModuleItem(45, kDdmClassInt, kStDwordBit0 + 5),
                                          ModuleItem(20, kDdmClassText, kStAnsi),
                                          ModuleItem(30, kDdmClassFont, kStLogFont)};
  Adapter* d = Make("P", table);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->moduleFlags(), kDdmModuleMaker | 8);
  EXPECT_TRUE(d->capabilities().extractDevmodeEx);
  EXPECT_TRUE(d->capabilities().kind2);
  DdmItemList list;
  ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &list, 1), 1);
  EXPECT_EQ(list.Find(1000)->Int(), 7);
  // The stored 0x100 has bit 5 clear, so the item reads 0.
  EXPECT_EQ(list.Find(45)->Int(), 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(list.Find(20)->bytes.data()), "Sales");
  // The 120 hex digits in the store make 60 bytes, each 0x11.
  EXPECT_EQ(list.Find(30)->size(), 60u);
  EXPECT_EQ(list.Find(30)->bytes[0], 0x11);

  DdmItemList w;
  w.AppendInt(1000, 99);
  // Writing 1 sets only bit 5: 0x100 becomes 0x120 in the store, and the bits around it stay.
  w.AppendInt(45, 1);
  w.AppendText(20, "Accounts");
  std::vector<BYTE> font(60, 0x22);
  w.Append(30, kDdmClassFont, font.data(), 60);
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &w, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  json s = Stored("P");
  EXPECT_EQ(s["values"]["1000"], 99);
  EXPECT_EQ(s["values"]["45"], 0x120);
  EXPECT_EQ(s["strings"]["20"]["text"], "Accounts");
  EXPECT_EQ(s["fonts"]["30"], std::string(120, '2'));
}

TEST_F(DdmModuleTest, ModuleResultsBecomeDataManagerErrors) {
  struct Case {
    int result;
    DWORD error;
  } cases[] = {{-1, 200}, {-3, 202}, {-5, 204}, {-9, 208}, {0, 210}, {-12, 210}};
  // The known codes map to 199 minus the code, so -3 gives 202 and -9 gives 208; 0 and -12 fall to
  // the general 210.
  for (const Case& c : cases) {
    qvMFAPI_SetLastError(0);
    EXPECT_EQ(MapDllResult(c.result), 0);
    EXPECT_EQ(qvMFAPI_GetLastError(), c.error) << c.result;
  }
  EXPECT_EQ(MapDllResult(1), 1);

  json store = BaseStore();
  // Makes the named function of the double answer -3, which has to arrive at the adapter's caller
  // as error 202.
  store["faults"] = {{"DdmDLL_GetValue", -3}};
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  DdmAccessContext c{nullptr, kDdmLocModule, -1, kStInt32, {}, 1000, 4};
  LONG v = 0;
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->GetIntAt(1000, c, &v), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 202u);
  // A record item has no module form.
  DdmAccessContext q{nullptr, kDdmLocModule, -1, kStQuad, {}, 1000, 16};
  LONG rec[4];
  int size = 16;
  EXPECT_EQ(d->GetQuadAt(1000, q, rec, &size), 0);
  // The 202 of the call before was not reset, so seeing 203 shows that this refusal sets an error
  // of its own.
  EXPECT_EQ(qvMFAPI_GetLastError(), 203u);
  d->Release();
}

TEST_F(DdmModuleTest, AttachFailures) {
  // This build of the double cannot be attached, and the answer is the same as for a printer that
  // lists no module: null with the module error.
  Install("NoReplace", "norequired");
  EXPECT_EQ(Make("NoReplace"), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrModule);

  qvMFAPI_SetLastError(0);
  machine.AddPrinter(ddmtest::DriverPrinter("NoModule", catalogue::kFixtel42Pcl, "2.0.0.0", {"QVRES.DLL"}));
  EXPECT_EQ(Make("NoModule"), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrModule);

  qvMFAPI_SetLastError(0);
  json store = BaseStore();
  // Here the module is found but refuses to start, which the caller can tell apart by a different
  // error.
  store["failInitialize"] = true;
  Install("Refused", "full", "1.1.0.4", store);
  EXPECT_EQ(Make("Refused"), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrModuleSession);
}

// The module is a file of the machine folder: in its place, or on its way, a link out of the folder is not
// followed. No adapter is made, a log line names the file and nothing of the outside file is mapped.
TEST_F(DdmModuleTest, ModuleThroughALinkOutOfTheMachineFolderIsNotLoaded) {
  namespace fs = std::filesystem;
  // A sibling whose path begins with the machine folder's own path. A plain comparison of
  // beginnings would take it for a place inside.
  const fs::path outside = machine.folder().string() + "-outside";
  // Here parent_path only drops a trailing separator: the result is still the folder Install
  // copies into. Without the separator, rename and remove act on the link itself and not on what
  // it points to.
  const fs::path dir = (machine.folder() / ddmtest::kDriverFolder).parent_path();
  auto mapped = [](const fs::path& file) {
    // Linux lists the files mapped into the process here, so a loaded library shows up with its
    // path.
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);)
      if (line.find(file.string()) != std::string::npos) return true;
    return false;
  };
  for (bool wholeFolder : {false, true}) {
    SCOPED_TRACE(wholeFolder ? "the driver folder is a link" : "the module is a link");
    // Clears what a run that broke off may have left behind.
    fs::remove_all(outside);
    fs::create_directories(outside);
    const std::string printer = wholeFolder ? "P1" : "P0";
    // The files are first put in their normal place and then moved out, so the link leads to a
    // module that could be loaded.
    Install(printer);
    const fs::path module = dir / ModuleFile();
    if (wholeFolder) {
      fs::rename(dir, outside / "3");
      fs::create_symlink(outside / "3", dir);
    } else {
      fs::rename(module, outside / ModuleFile());
      fs::create_symlink(outside / ModuleFile(), module);
    }
    qvMFAPI_SetLastError(0);
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Make(printer), nullptr);
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrModule);
    // Through a linked folder the driver's own files are refused before its module.
    EXPECT_NE(log.find(wholeFolder ? dir.string() : module.string()), std::string::npos) << log;
    EXPECT_FALSE(mapped(outside)) << outside;
    // Removes the link and not its target, so the next round can install real files again.
    fs::remove(wholeFolder ? dir : module);
    if (wholeFolder) fs::remove_all(outside / "3");
  }
  fs::remove_all(outside);
}

TEST_F(DdmModuleTest, SaveFallsBackToThePerUserCommit) {
  json store = BaseStore();
  // The full build has a second way to commit, so the failure of the first does not reach the
  // caller. The minimal build lacks it, and there the -1 comes out as error 200.
  store["faults"] = {{"DdmDLL_SaveData", -1}};
  Install("Full", "full", "1.1.0.4", store);
  Adapter* d = Make("Full");
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Save(), 1);
  d->Release();

  Install("Minimal", "minimal", "1.1.0.4", store);
  Adapter* m = Make("Minimal");
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->capabilities().extractDevmodeEx);
  EXPECT_FALSE(m->capabilities().kind2);
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(m->Save(), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), 200u);
  m->Release();
}

TEST_F(DdmModuleTest, TextWritesFollowTheModuleFieldSize) {
  Install("P");
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  DdmAccessContext c{nullptr, kDdmLocModule, -1, kStAnsi, {}, 0xA001, 0};
  std::string fifty(50, 'n');
  // The length 51 counts the terminating zero. The field has size 80 and takes 40 of the 50
  // characters: the text is cut, and the call still succeeds.
  EXPECT_EQ(d->SetStringAt(0xA001, c, fifty.c_str(), 51), 1);
  DdmAccessContext z{nullptr, kDdmLocModule, -1, kStAnsi, {}, 21, 0};
  // A field of size 0 takes nothing, yet the write answers success and the item stays empty.
  EXPECT_EQ(d->SetStringAt(21, z, "ignored", 8), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  json s = Stored("P");
  EXPECT_EQ(s["strings"]["40961"]["text"], std::string(40, 'n'));
  EXPECT_EQ(s["strings"]["21"]["text"], "");
}

TEST_F(DdmModuleTest, MarginRecords) {
  Install("P");
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  const LONG rec[4] = {10, 20, 30, 40};
  ASSERT_EQ(d->SetMarginRecord(5, rec), 1);
  ASSERT_EQ(d->SetMarginRecord(2, rec), 1);
  LONG back[4] = {};
  // Item 544 is 2 now; reading the record of entry 5 leaves it so.
  ASSERT_EQ(d->GetMarginRecord(5, back), 1);
  EXPECT_EQ(std::vector<LONG>(back, back + 4), std::vector<LONG>(rec, rec + 4));
  DdmAccessContext c{nullptr, kDdmLocModule, -1, kStInt32, {}, 544, 4};
  LONG sel = 0;
  // A 5 here would mean that reading a record moves the module's current selection.
  EXPECT_EQ(d->GetIntAt(544, c, &sel), 1);
  EXPECT_EQ(sel, 2);
  d->Release();
}

namespace {

// Location 5 (the stamp list's trigger) and 9, a registry block; 1500 and 1600 the list blocks.
int ModuleLocations(const char*, void* session, void*, DWORD flags, DdmDataLocation* l) {
  // Without a session or the maker's flag nothing is described. The detach test relies on this to
  // see a location go away.
  if (!session || !(flags & kDdmMakerGroup)) return 0;
  if (l->number == 1500 || l->number == 1600) {
    // The adapter fills these two blocks from the module's lists itself, so the function below
    // answers 0 to sizing and loading.
    l->kind = kDdmKindCustom;
    // The list blocks reach the module as soon as they are written; saving has nothing left to do.
    l->readerWriter = [](int op, DdmDataLocation*, DdmDataBlock*) { return op == 2 ? 1 : 0; };
    return 1;
  }
  if (l->number == 9) {
    l->kind = kDdmKindRegistry;
    l->root = HKEY_CURRENT_USER;
    // 1A05 is the identifier that Install gives its printers.
    l->keyPath = "Software\\Halvern Pellago\\QV Printer Driver Data\\1A05";
    l->valueName = "UserSettingInfo";
    l->size = 8;
    l->saveCode = 4;
    return 1;
  }
  return 0;
}

// The name is the paper id as decimal text. Only item 545 varies between entries; the fixed 2, 3
// and 4 let a test recognize the order in which a record holds the values.
json PaperEntry(const std::string& name, int v545) {
  return json{{"name", name}, {"values", {{"545", v545}, {"546", 2}, {"547", 3}, {"548", 4}}}};
}

}  // namespace

// An entry's name past 32 bits gives the record the end of the range, not a small paper id.
TEST_F(DdmModuleTest, PaperEntryNamesPastThirtyTwoBits) {
  json store = BaseStore();
  // Cut to 32 bits both names would read as 1: 4294967297 is 2^32 + 1, and -4294967295 is 1 -
  // 2^32.
  store["lists"]["4"].push_back(PaperEntry("4294967297", 101));
  store["lists"]["4"].push_back(PaperEntry("-4294967295", 102));
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P", {Item(5, 1500, 0xC001, kDdmClassBlock, 0, 0, kStNone)}, ModuleLocations, {1500});
  ASSERT_NE(d, nullptr);
  DdmDataBlock* b = d->FindDataBlock(1500);
  ASSERT_NE(b, nullptr);
  LONG count = 0, ids[2] = {0, 0};
  std::memcpy(&count, b->buffer.data() + 4, 4);
  ASSERT_EQ(count, 2);
  std::memcpy(&ids[0], b->buffer.data() + 8, 4);
  // The second record starts 20 bytes after the first, which follows the eight header bytes.
  std::memcpy(&ids[1], b->buffer.data() + 28, 4);
  EXPECT_EQ(ids[0], 2147483647);
  // The smallest LONG is written as a subtraction, because 2147483648 does not fit an int and
  // negating it would give a wider type.
  EXPECT_EQ(ids[1], -2147483647 - 1);
  d->Release();
}

TEST_F(DdmModuleTest, PaperEntryBlock) {
  json store = BaseStore();
  // Two entries more than the block can hold.
  for (int i = 1; i <= 9; ++i) store["lists"]["4"].push_back(PaperEntry(std::to_string(i), 100 + i));
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P", {Item(5, 1500, 0xC001, kDdmClassBlock, 0, 0, kStNone)}, ModuleLocations, {1500});
  ASSERT_NE(d, nullptr);
  DdmDataBlock* b = d->FindDataBlock(1500);
  ASSERT_NE(b, nullptr);
  LONG total = 0, count = 0, first[5];
  std::memcpy(&total, b->buffer.data(), 4);
  std::memcpy(&count, b->buffer.data() + 4, 4);
  std::memcpy(first, b->buffer.data() + 8, 20);
  // Eight header bytes and seven records of 20 make 148, so papers 8 and 9 are left out.
  EXPECT_EQ(total, 148);
  EXPECT_EQ(count, 7);
  // A record holds the id and then items 547, 548, 546 and 545 in this order, which gives 1, 3, 4,
  // 2, 101 for the first entry.
  EXPECT_EQ(std::vector<LONG>(first, first + 5), (std::vector<LONG>{1, 3, 4, 2, 101}));

  // Written back: the module's entries are replaced by the block's records.
  DdmItemList l;
  d->RunItemTable(kDdmAccessRead, &l, 1);
  ASSERT_NE(l.Find(0xC001), nullptr);
  std::vector<BYTE> bytes = l.Find(0xC001)->bytes;
  LONG two = 2, v = 555;
  // Only the count is lowered. The records of papers 3 to 7 are still in the bytes and must not be
  // written.
  std::memcpy(bytes.data() + 4, &two, 4);
  // Item 545 is the fifth LONG of the first record, at byte 8 + 16.
  std::memcpy(bytes.data() + 8 + 16, &v, 4);
  DdmItemList w;
  w.Append(0xC001, kDdmClassBlock, bytes.data(), static_cast<DWORD>(bytes.size()));
  ASSERT_EQ(d->RunItemTable(kDdmAccessWrite, &w, 1), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  json s = Stored("P");
  // The nine earlier entries are gone, including the two that the block did not hold.
  ASSERT_EQ(s["lists"]["4"].size(), 2u);
  EXPECT_EQ(s["lists"]["4"][0]["name"], "1");
  EXPECT_EQ(s["lists"]["4"][0]["values"]["545"], 555);
}

// Loading block 1500 selects every accessible entry of the module's list in turn, also those past the
// seven records the block holds: the module's current entry afterwards is the last one selected.
TEST_F(DdmModuleTest, PaperEntryBlockSelectsEveryEntry) {
  const struct {
    int entries;
    // current545 is 100 plus the number of entries, so 109 in the last case shows that the
    // selection went on to entry 9 although only seven records were taken.
    LONG records, current545;
  } cases[] = {{3, 3, 103}, {7, 7, 107}, {9, 7, 109}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entries);
    json store = BaseStore();
    for (int i = 1; i <= c.entries; ++i) store["lists"]["4"].push_back(PaperEntry(std::to_string(i), 100 + i));
    Install("P", "full", "1.1.0.4", store);
    // Item 545 is read here as a plain module item, so it answers for whichever entry is current
    // after block 1500 was loaded.
    Adapter* d = Make("P", {Item(5, 1500, 0xC001, kDdmClassBlock, 0, 0, kStNone), ModuleItem(545, kDdmClassInt, kStInt32)},
                      ModuleLocations, {1500});
    ASSERT_NE(d, nullptr);
    LONG count = 0;
    std::memcpy(&count, d->FindDataBlock(1500)->buffer.data() + 4, 4);
    EXPECT_EQ(count, c.records);
    DdmItemList l;
    ASSERT_EQ(d->RunItemTable(kDdmAccessRead, &l, 1), 1);
    ASSERT_NE(l.Find(545), nullptr);
    EXPECT_EQ(l.Find(545)->Int(), c.current545);
    d->Release();
  }
}

TEST_F(DdmModuleTest, PaperEntryWriteStopsAtAZeroName) {
  json store = BaseStore();
  // The entry named 0 stands in the middle: the removal takes 1 and ends at 0, so 0 and 2 are
  // still listed afterwards.
  for (const char* n : {"1", "0", "2"}) store["lists"]["4"].push_back(PaperEntry(n, 1));
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P", {}, ModuleLocations, {1500});
  ASSERT_NE(d, nullptr);
  DdmDataBlock empty;
  empty.buffer.assign(150, 0);
  // A length of 8 and a count left at zero make a block without records, in a buffer of the full
  // 148 bytes plus two spare ones.
  LONG eight = 8;
  std::memcpy(empty.buffer.data(), &eight, 4);
  empty.size = 148;
  EXPECT_EQ(d->StoreListBlockA(&empty), 1);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  json s = Stored("P");
  ASSERT_EQ(s["lists"]["4"].size(), 2u);
  EXPECT_EQ(s["lists"]["4"][0]["name"], "0");
  EXPECT_EQ(s["lists"]["4"][1]["name"], "2");
}

TEST_F(DdmModuleTest, CorruptPaperEntryCountIsClamped) {
  Install("P");
  Adapter* d = Make("P", {}, ModuleLocations, {});
  ASSERT_NE(d, nullptr);
  DdmDataBlock bad;
  bad.buffer.assign(30, 0);
  // The count claims 255 records in a buffer of 30 bytes. After the eight header bytes 22 are
  // left, room for one record of 20.
  LONG huge = 0xFF;
  std::memcpy(bad.buffer.data() + 4, &huge, 4);
  bad.size = 0xFFFF;  // larger than its buffer
  EXPECT_EQ(d->StoreListBlockA(&bad), 1);  // reads at most the one record that fits
  d->Release();
}

TEST_F(DdmModuleTest, StampBlockWithoutStamps) {
  json store = BaseStore();
  // Item 298 holds a name although item 297 is empty, as BaseStore leaves it. The block is still
  // built as having no current stamp.
  store["strings"]["298"]["text"] = "old";
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P", {}, ModuleLocations, {1600});
  ASSERT_NE(d, nullptr);
  DdmDataBlock* b = d->FindDataBlock(1600);
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(b->size, 4u);  // no current stamp name: n is 0
  EXPECT_EQ(b->buffer[0], 0);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  // Saving the unchanged block writes its missing stamp back, so the old name is gone.
  EXPECT_EQ(Stored("P")["strings"]["298"]["text"], "");
}

// Written back, the stamp block selects the stamp its own current-stamp name gives; none empties items 297 and 298.
TEST_F(DdmModuleTest, StampBlockWriteSelectsTheBlocksCurrentStamp) {
  for (const char* name : {"A", "B", ""}) {
    SCOPED_TRACE(*name ? name : "none");
    json store = BaseStore();
    for (const char* stamp : {"A", "B"})
      store["lists"]["2"].push_back({{"name", stamp},
                                     {"values", json::object()},
                                     {"strings", {{"299", {{"size", 64}, {"text", std::string(stamp) + "-text"}}}}},
                                     {"fonts", json::object()}});
    // B is current at the start, so the round with A shows a real change and the round with B
    // shows that the selection is kept.
    store["strings"]["297"]["text"] = "B";
    store["strings"]["298"]["text"] = "B";
    Install("P", "full", "1.1.0.4", store);
    Adapter* d = Make("P", {}, ModuleLocations, {1600});
    ASSERT_NE(d, nullptr);
    DdmDataBlock* b = d->FindDataBlock(1600);
    ASSERT_NE(b, nullptr);
    // In this block the current stamp's name begins right after the first four bytes.
    ASSERT_EQ(std::string(reinterpret_cast<const char*>(b->buffer.data()) + 4, 1), "B");
    // The names are one letter long, so one byte is enough to change them. In the empty case it is
    // the terminating zero, which leaves no name.
    b->buffer[4] = static_cast<BYTE>(*name);
    EXPECT_EQ(d->StoreListBlockB(b), 1);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    const json s = Stored("P");
    EXPECT_EQ(s["strings"]["297"]["text"], std::string(name));
    EXPECT_EQ(s["strings"]["298"]["text"], std::string(name));
    // Both stamps stay in the list even when neither is current.
    ASSERT_EQ(s["lists"]["2"].size(), 2u);
    EXPECT_EQ(s["lists"]["2"][0]["strings"]["299"]["text"], "A-text");
  }
}

TEST_F(DdmModuleTest, StampsSurviveASave) {
  json store = BaseStore();
  json stamp = {{"name", "Draft"},
                {"values", {{"301", 5}, {"549", 6}}},
                {"strings", {{"299", {{"size", 64}, {"text", "DRAFT"}}}}},
                {"fonts", json::object()}};
  store["lists"]["2"] = json::array({stamp});
  // The same items outside the stamp are 0, so the 5 and 6 checked below can only come from the
  // stamp's own entry.
  store["values"]["301"] = 0;
  store["values"]["549"] = 0;
  Install("P", "full", "1.1.0.4", store);
  DdmDataLocation five;
  five.number = 5;
  // Answers for whatever number it is asked, with the file kind and no reader or writer. What
  // counts here is loading location 5, which makes the adapter collect the module's stamps.
  Adapter* d = Make("P", {}, [](const char*, void*, void*, DWORD, DdmDataLocation* l) {
    l->kind = kDdmKindFile;
    return 1;
  });
  ASSERT_NE(d, nullptr);
  // Called by hand, because Make was given no list of locations to load.
  d->LoadLocation(five);
  ASSERT_EQ(d->stamps().size(), 1u);
  EXPECT_EQ(d->stamps()[0].name, "Draft");
  EXPECT_EQ(d->stamps()[0].text, "DRAFT");
  // Item 301 is the first of the collected values.
  EXPECT_EQ(d->stamps()[0].values[0], 5);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  // Save writes the collected stamps back to the module, so a part that was not collected would be
  // missing from the store now.
  json s = Stored("P");
  ASSERT_EQ(s["lists"]["2"].size(), 1u);
  EXPECT_EQ(s["lists"]["2"][0]["strings"]["299"]["text"], "DRAFT");
  EXPECT_EQ(s["lists"]["2"][0]["values"]["549"], 6);
}

// A stamp the module refuses to delete or write back fails the save; the data saved before the stamps stays.
TEST_F(DdmModuleTest, RefusedStampWritesFailTheSave) {
  for (const char* fault : {"", "DdmDLL_DeleteData", "DdmDLL_ApplyData"}) {
    SCOPED_TRACE(*fault ? fault : "no fault");
    json store = BaseStore();
    store["lists"]["2"] = json::array({{{"name", "Draft"},
                                        {"values", {{"301", 5}}},
                                        {"strings", {{"299", {{"size", 64}, {"text", "DRAFT"}}}}},
                                        {"fonts", json::object()}}});
    store["values"]["301"] = 0;
    store["values"]["1000"] = 7;
    // The adapter reports the module's -3 as error 202, the value expected after the save.
    if (*fault) store["faults"][fault] = -3;
    Install("P", "full", "1.1.0.4", store);
    DdmDataLocation five;
    five.number = 5;
    Adapter* d = Make("P", {ModuleItem(1000, kDdmClassInt, kStInt32)},
                      [](const char*, void*, void*, DWORD, DdmDataLocation* l) {
                        l->kind = kDdmKindFile;
                        return 1;
                      });
    ASSERT_NE(d, nullptr);
    d->LoadLocation(five);
    ASSERT_EQ(d->stamps().size(), 1u);
    DdmAccessContext c{nullptr, kDdmLocModule, -1, kStInt32, {}, 1000, 4};
    // A plain change beside the stamps, to see whether the module's own save ran before the stamps
    // failed.
    ASSERT_EQ(d->SetIntAt(1000, c, 9), 1);
    qvMFAPI_SetLastError(0);
    EXPECT_EQ(d->Save(), *fault ? 0 : 1);
    EXPECT_EQ(qvMFAPI_GetLastError(), *fault ? 202u : 0u);
    d->Release();
    const json s = Stored("P");
    EXPECT_EQ(s["values"]["1000"], 9) << "the module's own save stands";
    // Whichever of the two calls refuses, the stamp is still in the store once, with its text.
    ASSERT_EQ(s["lists"]["2"].size(), 1u);
    EXPECT_EQ(s["lists"]["2"][0]["strings"]["299"]["text"], "DRAFT");
  }
}

TEST_F(DdmModuleTest, DetachLeavesDataBlocksReadable) {
  Install("P");
  machine.SetRegistryValue(HKEY_CURRENT_USER, "Software\\Halvern Pellago\\QV Printer Driver Data\\1A05",
                           "UserSettingInfo", REG_BINARY, {1, 2, 3, 4, 5, 6, 7, 8});
  std::vector<DdmItemDescriptor> table = {ModuleItem(1000, kDdmClassInt, kStInt32),
                                          Item(5, 9, 2, kDdmClassInt, 4, 4, kStInt32)};
  Adapter* d = Make("P", table, ModuleLocations, {9});
  ASSERT_NE(d, nullptr);
  DdmItemList before;
  d->RunItemTable(kDdmAccessRead, &before, 1);
  EXPECT_EQ(before.Find(2)->Int(), 0x08070605);
  DdmDataLocation nine;
  nine.number = 9;
  // Ends the module session while the object lives on, so the calls after it show what works
  // without one.
  EXPECT_EQ(d->Detach(), 1);
  d->LoadLocation(nine);  // no session: the callback refuses
  // Loading the location again after the session ended does not bring the earlier block back: the
  // callback refused, so there is none to find.
  EXPECT_EQ(d->FindDataBlock(9), nullptr);
  DdmAccessContext c{nullptr, kDdmLocModule, -1, kStInt32, {}, 1000, 4};
  LONG v = 0;
  qvMFAPI_SetLastError(0);
  EXPECT_EQ(d->GetIntAt(1000, c, &v), 0);
  // Items held by the module answer error 150 when there is no session.
  EXPECT_EQ(qvMFAPI_GetLastError(), 150u);
  d->Release();
}

TEST_F(DdmModuleTest, SpInformation) {
  Install("P");
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  std::vector<BYTE> record(120);
  for (size_t i = 0; i < record.size(); ++i) record[i] = static_cast<BYTE>(i);
  DWORD size = 0;
  EXPECT_EQ(d->GetSpInfo(&size, nullptr), 1);  // nothing stored
  // The caller hands over 100 bytes and the store holds 20 more for the head, so the size value
  // reads 120.
  ASSERT_EQ(d->SaveSpInfo(100, record.data() + 20), 1);
  EXPECT_TRUE(plat::RegReadDword(HKEY_CURRENT_USER, u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05",
                                 u"SPInfoSize") == 120u);
  size = 0;
  // Without a buffer the stored size is answered, head included. A buffer of that size is needed
  // even though only 100 bytes are then handed out.
  EXPECT_EQ(d->GetSpInfo(&size, nullptr), kDdmBufferTooSmall);
  EXPECT_EQ(size, 120u);
  std::vector<BYTE> out(120);
  size = 120;
  EXPECT_EQ(d->GetSpInfo(&size, out.data()), 1);
  EXPECT_EQ(size, 100u);
  // Byte i of the source is i, so 20 and 119 are the first and last of the 100 bytes that were
  // saved.
  EXPECT_EQ(out[0], 20);
  EXPECT_EQ(out[99], 119);
  // One byte too few gives the same code as the size query, but size is set to 0 and not to what
  // is needed.
  size = 119;
  EXPECT_EQ(d->GetSpInfo(&size, out.data()), kDdmBufferTooSmall);
  EXPECT_EQ(size, 0u);
  d->Release();
}

// Only a record that is not there reads as nothing stored; one that is there and cannot be read fails.
TEST_F(DdmModuleTest, SpInformationThatCannotBeReadFails) {
  Install("P");
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  const std::u16string key = u"Software\\Halvern Pellago\\QV Printer Driver Data\\1A05";
  const DWORD total = 120;
  struct Case {
    const char* name;
    std::vector<BYTE> size;  // the stored "SPInfoSize" bytes; empty: none
    DWORD sizeType;
    size_t recordBytes;      // bytes of "SPInfo"; 0: none
    int bare, full;          // answers asked with no buffer, then with a buffer of the stored size
  };
  auto dword = [](DWORD v) {
    std::vector<BYTE> b(4);
    std::memcpy(b.data(), &v, 4);
    return b;
  };
  // The first four bytes still say 120, so a reader that looked at these alone would accept the
  // value.
  std::vector<BYTE> eight = dword(total);
  eight.resize(8, 0);
  // With no buffer only the size value is judged, so a missing record or one of the wrong length
  // first answers kDdmBufferTooSmall and fails when the data itself is asked for.
  const Case cases[] = {
      {"the key alone", {}, REG_DWORD, 0, 1, 1},
      {"a size of eight bytes", eight, REG_BINARY, total, 0, 0},
      {"a size of two bytes", {120, 0}, REG_BINARY, total, 0, 0},
      {"a record shorter than its size", dword(total), REG_DWORD, total - 1, kDdmBufferTooSmall, 0},
      {"a record longer than its size", dword(total), REG_DWORD, total + 1, kDdmBufferTooSmall, 0},
      {"a size without its record", dword(total), REG_DWORD, 0, kDdmBufferTooSmall, 0},
      {"a whole record", dword(total), REG_DWORD, total, kDdmBufferTooSmall, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes the values of the case before. The key is then created again, so that the first case
    // tests a key that exists but holds nothing.
    plat::RegDeleteTree(HKEY_CURRENT_USER, key);
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, "Software\\Halvern Pellago\\QV Printer Driver Data\\1A05", 0,
                              nullptr, 0, KEY_WRITE, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    RegCloseKey(k);
    if (!c.size.empty()) {
      ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, key, u"SPInfoSize", c.size.data(), c.size.size(), c.sizeType),
                ERROR_SUCCESS);
    }
    const std::vector<BYTE> stored(c.recordBytes, 7);
    if (c.recordBytes) {
      ASSERT_EQ(plat::RegWriteBinary(HKEY_CURRENT_USER, key, u"SPInfo", stored.data(), stored.size()), ERROR_SUCCESS);
    }
    DWORD size = 0;
    EXPECT_EQ(d->GetSpInfo(&size, nullptr), c.bare);
    // The second question needs a known size, so the cases that gave none end here.
    if (c.bare != kDdmBufferTooSmall) continue;
    EXPECT_EQ(size, total);
    // The fill shows whether a failed read has touched the caller's buffer.
    std::vector<BYTE> out(total, 0xEE);
    size = total;
    EXPECT_EQ(d->GetSpInfo(&size, out.data()), c.full);
    // A successful read answers the length of the data without its head, 120 - 20 = 100.
    EXPECT_EQ(size, c.full == 1 ? total - 20 : 0u);
    if (c.full != 1) {
      EXPECT_EQ(out, std::vector<BYTE>(total, 0xEE)) << "nothing handed out";
    }
  }
  plat::RegDeleteTree(HKEY_CURRENT_USER, key);
  d->Release();
}

TEST_F(DdmModuleTest, DeviceModeExchange) {
  Install("P");
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  int total = d->GetDevmodeSize();
  // 156 is the size of a full DEVMODEA, so something more, the driver's private bytes, has to
  // follow it.
  ASSERT_GT(total, 156);
  std::vector<BYTE> dm(total);
  // One byte less than needed is refused; the device mode is not handed out in part.
  EXPECT_EQ(d->GetDevmode(dm.data(), total - 1), 0);
  ASSERT_EQ(d->GetDevmode(dm.data(), total), 1);
  auto* a = reinterpret_cast<DEVMODEA*>(dm.data());
  EXPECT_EQ(a->dmDriverExtra, 32);
  // The private bytes begin right after the dmSize public ones. They are the 0x11 bytes that
  // Install gave the printer.
  EXPECT_EQ(dm[a->dmSize], 0x11);

  a->dmPaperSize = 11;
  // One public field and one private byte are changed, since both parts have to reach the module.
  dm[a->dmSize + 1] = 0x77;
  ASSERT_EQ(d->SetDevmode(a, 0), 1);
  std::vector<BYTE> back(total);
  ASSERT_EQ(d->GetDevmode(back.data(), total), 1);
  EXPECT_EQ(reinterpret_cast<DEVMODEA*>(back.data())->dmPaperSize, 11);
  EXPECT_EQ(back[a->dmSize + 1], 0x77);

  // A device mode with fewer private bytes than the module's is refused.
  std::vector<BYTE> small(dm.begin(), dm.begin() + a->dmSize + 8);
  reinterpret_cast<DEVMODEA*>(small.data())->dmDriverExtra = 8;
  EXPECT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(small.data()), 0), 0);
  d->Release();
}

// A module device mode shorter than the wide fields: the given fields go in within its own size, nothing past it.
// One whose own sizes claim more than it handed out is refused and stays as it was.
TEST_F(DdmModuleTest, ShortModuleDeviceModeTakesTheFieldsItHolds) {
  struct Case {
    // bytes is what the module hands out, dmSize what the structure claims. In a DEVMODEW
    // dmPaperSize lies at bytes 78 and 79, so 80 is the shortest length that still holds it.
    WORD bytes, dmSize;
    int answer;
    short paperAfter;
  };
  // The last case claims 220 bytes, a full DEVMODEW, but delivers 120.
  for (const Case& c : {Case{80, 80, 1, 11}, Case{120, 120, 1, 11}, Case{166, 166, 1, 11}, Case{120, 220, 0, 9}}) {
    std::vector<BYTE> module(c.bytes, 0);
    auto* w = reinterpret_cast<DEVMODEW*>(module.data());
    w->dmSize = c.dmSize;
    w->dmPaperSize = 9;
    json store = BaseStore();
    store["devmode"] = ddmtest::Hex(module);
    Install("P", "full", "1.1.0.4", store);
    Adapter* d = Make("P");
    ASSERT_NE(d, nullptr) << c.bytes;
    DEVMODEA given{};
    given.dmSize = sizeof given;
    given.dmPaperSize = 11;
    EXPECT_EQ(d->SetDevmode(&given, 1), c.answer) << c.bytes << " " << c.dmSize;
    // Saving works after a refusal too and leaves the module's device mode with its paper 9.
    ASSERT_EQ(d->Save(), 1) << c.bytes;
    d->Release();
    const std::vector<BYTE> stored = ddmtest::Unhex(Stored("P")["devmode"].get<std::string>());
    // The stored device mode keeps its length, so the given one did not make it grow to the full
    // structure.
    ASSERT_EQ(stored.size(), c.bytes);
    EXPECT_EQ(reinterpret_cast<const DEVMODEW*>(stored.data())->dmSize, c.dmSize);
    EXPECT_EQ(reinterpret_cast<const DEVMODEW*>(stored.data())->dmPaperSize, c.paperAfter) << c.bytes << " " << c.dmSize;
  }
}

TEST_F(DdmModuleTest, PrivateFileNamesStayTheSame) {
  json store = BaseStore();
  // No file can be written at this path, so one has to be made elsewhere and its name handed to
  // the module.
  store["strings"]["374"]["text"] = "C:\\Program Files\\Driver\\none\\form.dat";
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  // Switches to private file names. Without this call no name is remembered, as the shared cases
  // of the next test show.
  d->MarkDevmodeReplaced();
  std::vector<BYTE> dm(d->GetDevmodeSize());
  ASSERT_EQ(d->GetDevmode(dm.data(), static_cast<int>(dm.size())), 1);
  ASSERT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(dm.data()), 0), 1);
  std::string first = d->rememberedName(374);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(std::filesystem::exists(plat::NativePath(first)));
  // A second exchange has to reuse the file already made; a new name each time would leave files
  // behind and change the module's data.
  ASSERT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(dm.data()), 0), 1);
  EXPECT_EQ(d->rememberedName(374), first);
  ASSERT_EQ(d->Save(), 1);
  d->Release();
  EXPECT_EQ(Stored("P")["strings"]["374"]["text"], first);
  // Item 375 is empty in the store, so no file is made for it.
  EXPECT_EQ(Stored("P")["strings"]["375"]["text"], "");
}

// A temporary file made for a module file that cannot be written is handed to the module; a module that does
// not take its name (a field too short for it) keeps its own name, and the made file is removed and not
// remembered.
TEST_F(DdmModuleTest, ATemporaryFileTheModuleDoesNotTakeIsRemoved) {
  namespace fs = std::filesystem;
  // Counts the files beginning with qvf in the two folders where they may be made: the user's
  // temporary folder and Temp below the Windows directory.
  auto madeFiles = [] {
    size_t n = 0;
    char temp[MAX_PATH + 1] = {}, windows[MAX_PATH + 1] = {};
    GetTempPathA(MAX_PATH, temp);
    GetWindowsDirectoryA(windows, MAX_PATH);
    for (const std::string& folder : {std::string(temp), std::string(windows) + "\\Temp"}) {
      // With an error code the iterator does not throw for a folder that is not there; such a
      // folder counts as empty.
      std::error_code ec;
      for (const auto& e : fs::directory_iterator(plat::NativePath(folder), ec))
        n += e.path().filename().string().rfind("qvf", 0) == 0;
    }
    return n;
  };
  // This name has 14 characters and so fits the field of 20 itself, while the made file's longer
  // name does not.
  const std::string unwritable = "C:\\nodir\\f.dat";
  struct Case {
    bool privateNames;
    int field;
    bool taken;
  };
  for (const Case& c : {Case{false, 260, true}, Case{false, 20, false}, Case{true, 260, true}, Case{true, 20, false}}) {
    SCOPED_TRACE(testing::Message() << (c.privateNames ? "private" : "shared") << " field " << c.field);
    json store = BaseStore();
    store["strings"]["374"] = {{"size", c.field}, {"text", unwritable}};
    Install("P", "full", "1.1.0.4", store);
    Adapter* d = Make("P");
    ASSERT_NE(d, nullptr);
    if (c.privateNames) d->MarkDevmodeReplaced();
    std::vector<BYTE> dm(d->GetDevmodeSize());
    ASSERT_EQ(d->GetDevmode(dm.data(), static_cast<int>(dm.size())), 1);
    // The count is compared as a difference, because files of this kind may already be there.
    const size_t before = madeFiles();
    ASSERT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(dm.data()), 0), 1);
    const std::string remembered = d->rememberedName(374);
    ASSERT_EQ(d->Save(), 1);
    d->Release();
    const std::string held = Stored("P")["strings"]["374"]["text"];
    EXPECT_EQ(madeFiles(), before + (c.taken ? 1 : 0));
    if (c.taken) {
      EXPECT_NE(held, unwritable);
      EXPECT_TRUE(fs::exists(plat::NativePath(held)));
      // Only private names are remembered; a shared one is found in the module's data alone.
      EXPECT_EQ(remembered, c.privateNames ? held : "");
      // The file outlives the adapter because the module goes on using its name, so the test has
      // to remove it.
      fs::remove(plat::NativePath(held));
    } else {
      EXPECT_EQ(held, unwritable);
      EXPECT_EQ(remembered, "");
    }
  }
}

// A module's file below the machine folder that became a link out of it is not taken again: a new file is made
// in its place, and the outside file stays as it was.
TEST_F(DdmModuleTest, AModuleFileThatBecameALinkIsNotTakenAgain) {
  namespace fs = std::filesystem;
  json store = BaseStore();
  store["strings"]["374"]["text"] = "C:\\Program Files\\Driver\\none\\form.dat";
  Install("P", "full", "1.1.0.4", store);
  Adapter* d = Make("P");
  ASSERT_NE(d, nullptr);
  d->MarkDevmodeReplaced();
  std::vector<BYTE> dm(d->GetDevmodeSize());
  ASSERT_EQ(d->GetDevmode(dm.data(), static_cast<int>(dm.size())), 1);
  ASSERT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(dm.data()), 0), 1);
  const std::string first = d->rememberedName(374);
  const fs::path file = plat::NativePath(first);
  ASSERT_TRUE(fs::exists(file));
  std::string relative;
  // Makes sure that the made file lies in the machine folder, since the rule under test is about a
  // file that used to be inside it.
  ASSERT_TRUE(plat::BelowMachineFolder(file.string(), relative)) << file;
  const fs::path outside = machine.folder().string() + "-outside";
  fs::create_directories(outside);
  std::ofstream(outside / "form.dat", std::ios::binary) << "outside";
  // The name stays as it was and only what lies behind it changes, so comparing names alone would
  // not notice the link.
  fs::remove(file);
  fs::create_symlink(outside / "form.dat", file);
  ::testing::internal::CaptureStderr();
  ASSERT_EQ(d->SetDevmode(reinterpret_cast<DEVMODEA*>(dm.data()), 0), 1);
  const std::string log = ::testing::internal::GetCapturedStderr();
  EXPECT_NE(d->rememberedName(374), first);
  EXPECT_NE(log.find(file.string()), std::string::npos) << log;
  d->Release();
  std::ifstream in(outside / "form.dat", std::ios::binary);
  // Still the text written above: nothing was emptied or overwritten through the link.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "outside");
  fs::remove(file);
  fs::remove_all(outside);
}

TEST_F(DdmModuleTest, RegistrationsCreateAdapters) {
  json store = BaseStore();
  store["values"]["1041"] = 100;  // the model code that the print table checks first
  Install("P", "full", "1.1.0.4", store);
  ddm::testing::ScopedRegistration print(20, catalogue::kFixtel42Pcl.name.data(), 0x02051405, kDdmPlatformNt,
                                         CreateDllAdapterPrint, LocateModuleDriverDataNt);
  DdmSession* s = nullptr;
  ASSERT_EQ(DdmOpenSession("P", &s), 1);
  CDdmDataBase* data = DdmCreateDataObject(s);
  ASSERT_NE(data, nullptr);
  // The type shows that the object came from the registered creator.
  EXPECT_NE(dynamic_cast<CDdmDllAdapterPrint*>(data), nullptr);
  EXPECT_EQ(DdmReadItems(s, data), 1);
  // The data object was made from the session, so it is released before the session is closed.
  data->Release();
  DdmCloseSession(s);

  machine.AddPrinter(ddmtest::DriverPrinter("Bare", catalogue::kFixtel42Pcl, "2.5.20.5", {"QVRES.DLL"}));
  ASSERT_EQ(DdmOpenSession("Bare", &s), 1);
  // A session opens for a printer without a module too; the lack is noticed when the data object
  // is made.
  EXPECT_EQ(DdmCreateDataObject(s), nullptr);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmFatal | kDdmErrModule);
  EXPECT_EQ(DdmReadItems(s, nullptr), 0);
  DdmCloseSession(s);
}

TEST_F(DdmModuleTest, SupportedItems) {
  Install("Full");
  Adapter* d = Make("Full");
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsModuleItem(1000));
  EXPECT_TRUE(d->IsModuleItem(0x10000 | 297));  // ids compare on 16 bits
  // 1234 appears nowhere in the store, so the module does not list it.
  EXPECT_FALSE(d->IsModuleItem(1234));
  d->Release();
  // Without the list function every id is tried.
  Install("Minimal", "minimal");
  Adapter* m = Make("Minimal");
  ASSERT_NE(m, nullptr);
  // An id is recognized whatever its kind: 20 is a text and 30 a font, both with content.
  EXPECT_TRUE(m->IsModuleItem(20));
  EXPECT_TRUE(m->IsModuleItem(30));
  EXPECT_FALSE(m->IsModuleItem(21));  // a field of size 0 answers 1 to its size query, not -5
  EXPECT_FALSE(m->IsModuleItem(304));  // a declared font without one
  m->Release();
}
