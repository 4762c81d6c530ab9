/*
 * Pins the tables that tie printer driver names to data layouts: how many rows each run holds,
 * where the module rows stand in the loaded list and which row is chosen for an installed driver.
 * The plain tests walk the module rows, the model registry and the loaded list, and compare counts
 * of names, keys and item sets with fixed totals, so a row added, dropped or moved shows up as a
 * changed number. The fixture tests set up a machine with printers, look up a driver and follow
 * the chosen row to its creator or on to a session and data object. Machine and printer must be in
 * place before the lookup, and a data object is released before its session is closed.
 */
#include <algorithm>
#include <map>
#include <set>
#include <tuple>

#include <gtest/gtest.h>

#include "ddm_test_support.h"
#include "platform/machine/presets.h"
#include "platform/testing/printer_setup.h"
#include "platform/testing/store_snapshot.h"
#include "platform/win/path.h"
#include "settingslib/catalogue/oem_drivers.h"
#include "settingslib/ddm/ddm_adapter.h"
#include "settingslib/ddm/ddm_session.h"
#include "settingslib/ddm/locations/ddm_locations.h"
#include "settingslib/ddm/registrations/ddm_module_registrations.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/frame/exports.h"
#include "settingslib/frame/printer_object.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/registry_rows.h"

extern "C" {
// With C linkage the parameter types are not part of the linked name, so a declaration here that
// differs from the export's definition would still link. Both must be kept in step by hand.
ApiHandle* qvPAPI_Create(HWND, const char*, DWORD);
int qvPAPI_Destroy(ApiHandle*);
}

using ddm::ModuleRegistrationRow;

namespace {

const std::vector<ModuleRegistrationRow>& Rows() { return ddm::ModuleRegistrationRows(); }

// Collects the rows for which the predicate holds, in table order. The pointers lead into the
// table that Rows() returns by reference, so nothing is copied and they stay good as long as that
// table is not altered.
template <class F>
std::vector<const ModuleRegistrationRow*> Where(F f) {
  std::vector<const ModuleRegistrationRow*> out;
  for (const ModuleRegistrationRow& r : Rows())
    if (f(r)) out.push_back(&r);
  return out;
}

}  // namespace

// Checks each run against one line of expected values: its row count, the one creator, platform
// and callback its rows share, its distinct names and the range of its item sets and versions. The
// row counts add up to 288 + 198 + 58 + 207 + 319 + 126 + 12 + 5 = 1213, the table size that the
// totals test expects, so a new row needs both tests changed.
TEST(DdmModuleRegistrations, RunsFollowTheRunTable) {
  struct Run {
    int run;
    size_t rows;
    DdmCreator creator;
    LONG platform;
    DdmLocationCallback callback;
    size_t names;  // 0: counted with another run
    LONG minSet, maxSet;
    DWORD minKey, maxKey;
  } runs[] = {
      {1, 288, CreateDllAdapterPrint, kDdmPlatformNt, LocateModuleDriverDataNt, 180, 1, 122, 0x00050001, 0x02070205},
      {2, 198, CreateDllAdapterPrint, kDdmPlatformNt, LocateModuleDriverDataNt6, 171, 301, 351, 0x06020200,
       0x060C0012},
      {3, 58, CreateDllAdapterPrint, kDdmPlatformNt, LocateModuleDriverDataNt2, 58, 635, 640, 0x06040002, 0x060C0012},
      {4, 207, CreateDllAdapterPrint, kDdmPlatform9x, LocateModuleDriverData9x, 125, 1, 65, 0x01000001, 0x02070100},
      {5, 319, CreateDllAdapterFax, kDdmPlatformNt, LocateModuleDriverDataNt, 0, 5, 125, 0x02030000, 0x02090007},
      {6, 126, CreateDllAdapterFax, kDdmPlatform9x, LocateModuleDriverData9x, 65, 5, 111, 0x02030000, 0x02070001},
      {7, 12, CreateDllAdapterFax, kDdmPlatformNt, LocateModuleDriverDataNt, 0, 5, 125, 0x02030000, 0x02090007},
      {8, 5, CreateDllAdapterFax, kDdmPlatformNt, LocateModuleDriverDataNt6, 5, 337, 347, 0x06070006, 0x06070009},
  };
  int previousRun = 0;
  for (const ModuleRegistrationRow& r : Rows()) {
    // Run numbers may repeat but never fall along the table, so the rows of one run stand
    // together.
    EXPECT_GE(r.run, previousRun);
    previousRun = r.run;
  }
  for (const Run& run : runs) {
    auto rows = Where([&](const ModuleRegistrationRow& r) { return r.run == run.run; });
    ASSERT_EQ(rows.size(), run.rows) << run.run;
    std::set<std::string> names;
    for (const ModuleRegistrationRow* r : rows) {
      names.insert(r->driverName);
      EXPECT_EQ(r->creator, run.creator) << run.run;
      EXPECT_EQ(r->platform, run.platform) << run.run;
      EXPECT_EQ(r->locationCallback, run.callback) << run.run;
      EXPECT_GE(r->itemSet, run.minSet) << run.run;
      EXPECT_LE(r->itemSet, run.maxSet) << run.run;
      EXPECT_GE(r->minVersion, run.minKey) << run.run;
      EXPECT_LE(r->minVersion, run.maxKey) << run.run;
    }
    if (run.names) {
      EXPECT_EQ(names.size(), run.names) << run.run;
    }
  }
  // Runs 5 and 7 have the same creator, platform, callback and ranges, and their names are counted
  // as one set. That is why both carry 0 in the names column above and the 232 is checked here.
  auto fax57 = Where([](const ModuleRegistrationRow& r) { return r.run == 5 || r.run == 7; });
  std::set<std::string> faxNames;
  for (auto* r : fax57) faxNames.insert(r->driverName);
  EXPECT_EQ(faxNames.size(), 232u);
  auto run2 = Where([](const ModuleRegistrationRow& r) { return r.run == 2; });
  // These three sets lie inside the 301 to 351 band allowed for run 2, so the range check above
  // would let them through. 337 and 347 are the bounds of run 8.
  for (auto* r : run2) EXPECT_TRUE(r->itemSet != 317 && r->itemSet != 337 && r->itemSet != 347);
}

// Counts the whole table at once and ties the totals to each other. The print rows are runs 1 to
// 4, 288 + 198 + 58 + 207 = 751, and the NT rows are what is left without the 9x runs 4 and 6,
// 1213 - 207 - 126 = 880.
TEST(DdmModuleRegistrations, TotalsAndMultiplicities) {
  std::set<std::string> names, printNames, faxNames;
  std::set<DWORD> keys;
  std::set<LONG> sets;
  std::map<std::pair<std::string, LONG>, int> perPair;
  std::set<std::tuple<std::string, LONG, DWORD>> unique;
  size_t print = 0, nt = 0;
  for (const ModuleRegistrationRow& r : Rows()) {
    names.insert(r.driverName);
    (r.creator == CreateDllAdapterPrint ? printNames : faxNames).insert(r.driverName);
    keys.insert(r.minVersion);
    sets.insert(r.itemSet);
    ++perPair[{r.driverName, r.platform}];
    // Name, platform and least version together must be unique, or two rows would compete for the
    // same installed driver. The item set is left out of the key on purpose of the check: two rows
    // that differ in nothing but the item set still count as a clash.
    EXPECT_TRUE(unique.insert({r.driverName, r.platform, r.minVersion}).second) << r.driverName;
    print += r.creator == CreateDllAdapterPrint;
    nt += r.platform == kDdmPlatformNt;
  }
  EXPECT_EQ(Rows().size(), 1213u);
  EXPECT_EQ(print, 751u);
  EXPECT_EQ(nt, 880u);
  EXPECT_EQ(names.size(), 646u);
  // The two sizes add up to the size of the union exactly when no name is in both sets, so this
  // proves that no driver name is registered for print and fax alike.
  EXPECT_EQ(printNames.size() + faxNames.size(), names.size());
  EXPECT_EQ(keys.size(), 121u);
  EXPECT_EQ(sets.size(), 160u);
  std::map<int, int> multiplicity;
  for (auto& [pair, n] : perPair) ++multiplicity[n];
  // Maps the number of rows of a name on one platform to how many such pairs there are. The rows
  // come out again as 573 + 2 * 157 + 3 * 98 + 4 * 8 = 1213. The pairs number 836, which is 646
  // names on NT plus 190 of them on 9x as well.
  EXPECT_EQ(multiplicity, (std::map<int, int>{{1, 573}, {2, 157}, {3, 98}, {4, 8}}));
  // Every Windows 9x name has its NT registrations, mostly the same rows.
  int twins = 0, differing = 0;
  for (auto& [pair, n] : perPair) {
    if (pair.second != kDdmPlatform9x) continue;
    ASSERT_TRUE(perPair.count({pair.first, kDdmPlatformNt})) << pair.first;
    // The vectors keep table order, so a twin must list the same versions and item sets in the
    // same order on both platforms. The 187 twins and 3 others make up the 190 names of the 9x
    // runs, 125 print and 65 fax.
    std::vector<std::pair<DWORD, LONG>> a, b;
    for (const ModuleRegistrationRow& r : Rows())
      if (r.driverName == pair.first) (r.platform == kDdmPlatform9x ? a : b).push_back({r.minVersion, r.itemSet});
    (a == b ? twins : differing)++;
  }
  EXPECT_EQ(twins, 187);
  EXPECT_EQ(differing, 3);
}

// The module rows meet the model registry only in the driver name: print names with printer models, fax names
// with fax models, the second-language run with the second-language models.
TEST(DdmModuleRegistrations, NamesJoinTheModelRegistryByKind) {
  std::map<std::string, std::set<LONG>> modelKinds;
  for (const PrtObjInfo& r : RegisteredModelRows()) modelKinds[r.productName].insert(r.kind);
  enum Group { kPrint, kFax, kSecondLanguage };
  std::map<std::string, Group> groups;
  // A name with several rows is assigned several times and the last row decides. That is harmless
  // as long as a name keeps to one kind, which the totals test checks for print against fax.
  for (const ModuleRegistrationRow& r : Rows())
    groups[r.driverName] = r.run == 8 ? kSecondLanguage : r.creator == CreateDllAdapterFax ? kFax : kPrint;
  std::map<std::pair<Group, LONG>, int> joined;  // kind 0: no model registration
  for (const auto& [name, group] : groups) {
    auto it = modelKinds.find(name);
    if (it == modelKinds.end()) {
      ++joined[{group, 0}];
      continue;
    }
    // A product name may be registered for several models but must have one kind, since the next
    // line takes the first element of the set as the kind of the name.
    EXPECT_EQ(it->second.size(), 1u) << name;
    ++joined[{group, *it->second.begin()}];
  }
  // The five counts add up to 338 + 71 + 231 + 1 + 5 = 646, the number of distinct driver names. A
  // name joined to a model of the wrong kind would add a further key to the map and fail the
  // comparison.
  const std::map<std::pair<Group, LONG>, int> expected = {{{kPrint, kKindPrinter}, 338},
                                                          {{kPrint, 0}, 71},
                                                          {{kFax, kKindFax}, 231},
                                                          {{kFax, 0}, 1},
                                                          {{kSecondLanguage, kKindSecondLanguage}, 5}};
  EXPECT_EQ(joined, expected);
  // Every fax and second-language model has its module rows.
  std::vector<std::string> missing;
  // Looks from the models back to the rows. Printer, OEM and wide-format models are not asked for
  // here, because those may be served by built-in layouts alone.
  for (const auto& [name, kinds] : modelKinds) {
    if ((kinds.count(kKindFax) || kinds.count(kKindSecondLanguage)) && !groups.count(name)) missing.push_back(name);
  }
  EXPECT_EQ(missing.size(), 0u) << (missing.empty() ? "" : missing.front());
}

TEST(DdmModuleRegistrations, LoadedBetweenTheBuiltInLayouts) {
  const auto& list = DdmDriverRegistrations();
  // Finds the start of the block by the name and least version of the first module row. The loop
  // below then compares row by row from there, so the block must be contiguous and in table order.
  auto first = std::find_if(list.begin(), list.end(), [](const DdmDriverRegistration* r) {
    return r->driverName == Rows().front().driverName && r->minVersion == Rows().front().minVersion;
  });
  ASSERT_NE(first, list.end());
  // Guards the indexing below: with fewer entries left than there are module rows, first[i] would
  // run past the end of the list.
  ASSERT_GE(static_cast<size_t>(list.end() - first), Rows().size());
  for (size_t i = 0; i < Rows().size(); ++i) {
    const DdmDriverRegistration* r = first[static_cast<long>(i)];
    EXPECT_EQ(r->driverName, Rows()[i].driverName);
    EXPECT_EQ(r->minVersion, Rows()[i].minVersion);
    EXPECT_EQ(r->itemSet, Rows()[i].itemSet);
    EXPECT_EQ(r->locationCallback, Rows()[i].locationCallback);
  }
  // The Windows 9x layouts come before the module rows, the Windows NT layouts after them.
  const auto after = first + static_cast<long>(Rows().size());
  EXPECT_GT(first - list.begin(), 0);
  EXPECT_GT(list.end() - after, 0);
  for (auto it = list.begin(); it != first; ++it) EXPECT_EQ((*it)->platform, kDdmPlatform9x) << (*it)->driverName;
  for (auto it = after; it != list.end(); ++it) EXPECT_EQ((*it)->platform, kDdmPlatformNt) << (*it)->driverName;
  // 1376 entries less the 1213 module rows leave 163 rows for the built-in layouts.
  EXPECT_EQ(list.size(), 1376u);
  // The module rows are the only registrations with the module adapter's creators.
  EXPECT_EQ(std::count_if(list.begin(), list.end(),
                          [](const DdmDriverRegistration* r) {
                            return r->creator == CreateDllAdapterPrint || r->creator == CreateDllAdapterFax;
                          }),
            static_cast<long>(Rows().size()));
  // Repeats the uniqueness check over the whole list, as a built-in layout row could clash with a
  // module row even when each table is unique by itself.
  std::set<std::tuple<std::string, LONG, DWORD>> keys;
  for (const DdmDriverRegistration* r : list)
    EXPECT_TRUE(keys.insert({r->driverName, r->platform, r->minVersion}).second) << r->driverName;
}

// The OEM brand's and the wide-format models' drivers are served by the built-in layouts alone: one driver name
// per OEM class (two for the two classes with a variant driver), each with one Windows NT layout row and 24 of
// them with one Windows 9x row; every row of the OEM layouts' location callbacks names an OEM model.
TEST(DdmLayoutRegistrations, ServeEachOemAndWideFormatNameOnce) {
  std::set<std::string> moduleNames;
  for (const ModuleRegistrationRow& r : Rows()) moduleNames.insert(r.driverName);
  std::map<std::string, std::set<LONG>> oem;  // name: model ids
  std::set<std::string> wideFormat;
  size_t oemRows = 0;
  for (const PrtObjInfo& r : RegisteredModelRows()) {
    if (r.kind == kKindOem) {
      oem[r.productName].insert(r.modelId);
      ++oemRows;
    }
    if (r.kind == kKindWideFormat) wideFormat.insert(r.productName);
  }
  EXPECT_EQ(oemRows, 27u);
  EXPECT_EQ(oem.size(), 27u);
  std::set<LONG> models;
  for (const auto& [name, ids] : oem) {
    EXPECT_EQ(ids.size(), 1u) << name;
    models.insert(ids.begin(), ids.end());
  }
  // 27 names with one model id each give 25 distinct ids, so the ids are shared by the variant
  // drivers' names.
  EXPECT_EQ(models.size(), 25u);
  // Reading a pair that has no row through operator[] adds it with the value 0. The checks below
  // rely on this: a name without a 9x row adds 0 to the sum instead of failing.
  std::map<std::pair<std::string, LONG>, int> layoutRows;  // name and platform: built-in layout rows
  std::set<DdmLocationCallback> oemCallbacks;
  for (const DdmDriverRegistration* r : DdmDriverRegistrations()) {
    if (r->creator == CreateDllAdapterPrint || r->creator == CreateDllAdapterFax) continue;
    ++layoutRows[{r->driverName, r->platform}];
    if (oem.count(r->driverName)) oemCallbacks.insert(r->locationCallback);
  }
  int on9x = 0;
  for (const auto& [name, ids] : oem) {
    EXPECT_EQ(moduleNames.count(name), 0u) << name;
    EXPECT_EQ((layoutRows[{name, kDdmPlatformNt}]), 1) << name;
    on9x += layoutRows[{name, kDdmPlatform9x}];
  }
  EXPECT_EQ(on9x, 24);
  EXPECT_EQ(wideFormat.size(), 4u);
  for (const std::string& name : wideFormat) {
    EXPECT_EQ(moduleNames.count(name), 0u) << name;
    EXPECT_EQ((layoutRows[{name, kDdmPlatformNt}]), 1) << name;
    EXPECT_EQ((layoutRows[{name, kDdmPlatform9x}]), 1) << name;
  }
  // With no callbacks collected the loop below would check nothing and still pass. That loop
  // covers the module rows too, so a module row may not use an OEM layout's callback either.
  ASSERT_FALSE(oemCallbacks.empty());
  for (const DdmDriverRegistration* r : DdmDriverRegistrations())
    if (oemCallbacks.count(r->locationCallback)) {
      EXPECT_EQ(oem.count(r->driverName), 1u) << r->driverName;
    }
}

// Gives each test its own machine. gtest builds a new fixture object for every test, and the tests
// add their printers and change of system through this member.
class DdmRegistrationChoice : public ::testing::Test {
 protected:
  plat::testing::MachineFixture machine;
};

TEST_F(DdmRegistrationChoice, BandEdgesOfAHandedOverDriver) {
  const std::string name = catalogue::DriverName(catalogue::kModulePrint9xNt, 0);
  // Its early drivers (from 1.14.1.0) have the built-in chunked printer-data layout of item set 2.
  struct Case {
    DWORD installed;
    int result;
    LONG itemSet;
  } cases[] = {{0x02040000, 1, 5},  {0x02030000, 1, 5},  {0x02051404, 1, 5}, {0x02051405, 1, 20},
               {0x02090000, 1, 20}, {0x02000000, 1, 2},  {0x010E0100, 1, 2}, {0x01000000, 0, 0}};
  for (const Case& c : cases) {
    size_t index = 0;
    // Clears the error of the case before, so the code checked for a refused version comes from
    // this lookup.
    qvMFAPI_SetLastError(0);
    ASSERT_EQ(FindDriverRegistration(name.c_str(), c.installed, &index), c.result) << std::hex << c.installed;
    if (c.result)
      EXPECT_EQ(DdmDriverRegistrations()[index]->itemSet, c.itemSet) << std::hex << c.installed;
    else
      EXPECT_EQ(qvMFAPI_GetLastError(), kDdmErrUnsupportedVersion);
  }
}

TEST_F(DdmRegistrationChoice, EarlyDriversAndPlatforms) {
  const std::string early = catalogue::DriverName(catalogue::kModulePrintNt, 3);  // 0.5.0.2
  size_t index = 0;
  EXPECT_EQ(FindDriverRegistration(early.c_str(), 0x00050002, &index), 1);
  EXPECT_EQ(DdmDriverRegistrations()[index]->itemSet, 77);
  EXPECT_EQ(FindDriverRegistration(early.c_str(), 0x02070000, &index), 1);
  // One step below the least version is refused although the name is known on this platform, which
  // gives the version error. On the other system below, the name has no row at all and the error
  // is the general one.
  EXPECT_EQ(FindDriverRegistration(early.c_str(), 0x00050001, &index), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmErrUnsupportedVersion);

  machine.SetMachine(*plat::MachinePreset("98"));
  EXPECT_EQ(FindDriverRegistration(early.c_str(), 0x02070000, &index), 0);
  EXPECT_EQ(qvMFAPI_GetLastError(), kDdmErrUnsupported);
  const std::string twin = catalogue::DriverName(catalogue::kModulePrint9xNt, 6);  // 2.5.0.0 here, 2.5.4.11 on NT
  ASSERT_EQ(FindDriverRegistration(twin.c_str(), 0x02050000, &index), 1);
  EXPECT_EQ(DdmDriverRegistrations()[index]->platform, kDdmPlatform9x);
  EXPECT_EQ(DdmDriverRegistrations()[index]->locationCallback, LocateModuleDriverData9x);
}

TEST_F(DdmRegistrationChoice, CreatorWithoutAModuleLeavesNothing) {
  const std::string name = catalogue::DriverName(catalogue::kModulePrint9xNt, 0);
  catalogue::DriverRow row{name, "", "", ""};
  machine.AddPrinter(ddmtest::DriverPrinter("Bare", row, "2.5.20.5", {"QVRES.DLL"}));
  size_t index = 0;
  ASSERT_EQ(FindDriverRegistration(name.c_str(), 0x02051405, &index), 1);
  const DdmDriverRegistration* reg = DdmDriverRegistrations()[index];
  EXPECT_EQ(reg->creator("Bare", reg), nullptr);
  // The top bit is masked off, so the check looks at the code alone, whether or not it is flagged.
  EXPECT_EQ(qvMFAPI_GetLastError() & 0x7FFFFFFF, 1007u);
}

// A fax printer of a fax model class gets its data through the shipped fax rows of its driver name.
TEST_F(DdmRegistrationChoice, AFaxModelsPrinterGetsItsFaxAdapter) {
  std::string name;
  for (const PrtObjInfo& r : RegisteredModelRows())
    if (r.kind == kKindFax) {
      name = r.productName;
      break;
    }
  ASSERT_FALSE(name.empty());
  // The module double starts with item 379 at 0. The test writes 2 and looks for it in the
  // double's JSON file at the end, which proves that the value went all the way through the
  // adapter.
  const nlohmann::json store = {{"values", {{"1041", 100}, {"379", 0}}},
                                {"strings", {{"1", {{"size", 64}, {"text", "Fax"}}}}}};
  const std::string module =
      ddmtest::InstallModuleDouble(machine, std::string(LMD_BIN_DIR) + "/libddm_double_full.so", "Fax", store);
  catalogue::DriverRow row{name, "", "", ""};
  machine.AddPrinter(ddmtest::DriverPrinter("Fax", row, "2.9.0.7", {"QVRES.DLL", module})
                         .Private(std::vector<BYTE>(32, 0), 7)
                         .Data("PRNID", REG_BINARY, {0x1A, 0x05}));
  qvMFAPI_SetLastError(0);
  DdmSession* s = nullptr;
  ASSERT_EQ(DdmOpenSession("Fax", &s), 1) << name << " " << qvMFAPI_GetLastError();
  EXPECT_EQ(s->registration->creator, CreateDllAdapterFax);
  EXPECT_EQ(s->registration->driverName, name);
  CDdmDataBase* data = DdmCreateDataObject(s);
  ASSERT_NE(data, nullptr) << qvMFAPI_GetLastError();
  // The data object comes back as its base class. The cast checks the real type and gives access
  // to RunItemTable.
  auto* fax = dynamic_cast<CDdmDllAdapterFax*>(data);
  ASSERT_NE(fax, nullptr);
  DdmItemList w;
  w.AppendInt(379, 2);  // the send style, a fax row of every item set
  EXPECT_EQ(fax->RunItemTable(kDdmAccessWrite, &w, 1), 1);
  EXPECT_EQ(data->Save(), 1);
  data->Release();
  DdmCloseSession(s);
  EXPECT_EQ(plat::ReadJsonFile(machine.folder() / "ddm" / "Fax.json")["values"]["379"], 2);
}


// A printer of an OEM driver of the shared layouts opens on each system its layouts serve: the data manager
// builds the layout's object with the row's item set and the registry makes the model's object; below the
// least version neither is made and nothing of the printer's is stored.
TEST_F(DdmRegistrationChoice, OemDriversOfTheSharedLayoutsOpen) {
  struct Case {
    std::string driver;
    bool win9x;
    LONG itemSet, modelId;
  } cases[] = {{catalogue::NameOf(catalogue::RZ1420NDriverNames()[0]), false, 2, 4054},
               {catalogue::NameOf(catalogue::RZ1610NDriverNames()[0]), false, 6, 4062},
               {catalogue::NameOf(catalogue::RZ2790NDriverNames()[0]), false, 7, 4085},
               {catalogue::NameOf(catalogue::RZ1420NDriverNames()[0]), true, 2, 4054},
               {catalogue::NameOf(catalogue::RZ1610NDriverNames()[0]), true, 6, 4062}};
  // Numbers the printers across all cases, so the five cases with two versions each use the names
  // P0 to P9 and none meets the stored data of another.
  int n = 0;
  bool on9x = false;  // the Windows NT cases first, then one change of system
  for (const Case& c : cases) {
    SCOPED_TRACE(c.driver + (c.win9x ? " on Windows 9x" : " on Windows NT"));
    if (c.win9x && !on9x) {
      machine.SetMachine(*plat::MachinePreset("98"));
      on9x = true;
    }
    // Runs before the lookups of each case, after a possible change of machine, and once more at
    // the end so that the simulated system does not stay behind for later tests.
    ResetOsVersionCodeForTests();
    for (const char* version : {"0.9.9.9", "1.0.0.0"}) {
      const bool served = version[0] == '1';
      const std::string printer = "P" + std::to_string(n++);
      plat::testing::PrinterSetup p(printer);
      p.Driver(c.driver, version, c.win9x ? "Windows 4.0" : "Windows NT x86");
      p.Private(std::vector<BYTE>(6000, 0), 1);
      machine.AddPrinter(p);
      DdmSession* s = nullptr;
      if (DdmOpenSession(printer.c_str(), &s)) DdmCloseSession(s);  // the machine sets the driver up on first use
      // Taken after the first open, whose driver setup may write to the store. The comparison
      // below then covers the refused open and the attempt to make an object, not that setup.
      const auto before = plat::testing::StoreSnapshot::Take();
      qvMFAPI_SetLastError(0);
      ASSERT_EQ(DdmOpenSession(printer.c_str(), &s), served ? 1 : 0) << version << " " << qvMFAPI_GetLastError();
      if (served) {
        EXPECT_EQ(s->registration->platform, c.win9x ? kDdmPlatform9x : kDdmPlatformNt);
        EXPECT_EQ(s->registration->itemSet, c.itemSet);
        CDdmDataBase* data = DdmCreateDataObject(s);
        EXPECT_NE(data, nullptr) << std::hex << qvMFAPI_GetLastError();
        if (data) data->Release();
        DdmCloseSession(s);
      } else {
        EXPECT_EQ(qvMFAPI_GetLastError(), kDdmErrUnsupportedVersion);
      }
      ApiHandle* h = qvPAPI_Create(nullptr, printer.c_str(), 0);
      // A handle may be null or have no object, and both count as id 0, the value expected for a
      // version that is not served.
      EXPECT_EQ(h && h->object ? h->object->GetDriverID() : 0, served ? c.modelId : 0) << version;
      if (h) qvPAPI_Destroy(h);
      if (!served) {
        EXPECT_EQ(plat::testing::StoreSnapshot::Take().DiffFrom(before), "");
      }
    }
  }
  ResetOsVersionCodeForTests();
}
