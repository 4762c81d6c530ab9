// Every registered model class, once per system kind it serves, and a fixture printer for it: for sweeps
// that must cover each class (not a sample). Classes are told apart by their creators; each gets the first
// registration whose driver name and version make exactly that class.
#pragma once

#include <cxxabi.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <typeindex>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "settingslib/catalogue/driver_claims.h"
#include "settingslib/ddm/ddm_registry.h"
#include "settingslib/frame/registry_rows.h"
#include "settingslib/models/tests/class_start_items.h"
#include "settingslib/models/tests/model_fixture.h"
#include "settingslib/models/tests/rule_answers.h"

namespace modeltest {

// One registered class on one system kind.
struct RegisteredClass {
  std::string className;  // as the object's type names it, e.g. "CQvDdmLorvan"
  std::string family;     // the family whose block of driver names holds the driver name, else "Other" and
                          // the name's first word
  PrtObjInfo registration;
  std::string version;    // the registration's least driver version, "a.b.c.d"
  bool win9x = false;     // objects take the Windows 9x family's version code
  // "<class>_NT" or "<class>_9x": unique, usable as a test name.
  std::string Label() const { return className + (win9x ? "_9x" : "_NT"); }
};

namespace every_class_detail {

inline std::string Demangled(const char* name) {
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string out = status == 0 && text ? text : name;
  std::free(text);
  return out;
}

inline std::string VersionText(DWORD key) {
  char text[32];
  std::snprintf(text, sizeof text, "%u.%u.%u.%u", key >> 24, (key >> 16) & 0xFF, (key >> 8) & 0xFF, key & 0xFF);
  return text;
}

// The family whose block of names holds the driver name, or of the printer driver a fax name is made from.
inline std::string FamilyOf(const std::string& driverName) {
  static const std::map<std::string, std::string> byName = [] {
    std::map<std::string, std::string> m;
    for (const catalogue::IndexClaim& c : catalogue::IndexClaims())
      for (int i = 0; i < c.count; ++i) {
        const std::string name = catalogue::ClaimedName(c, i);
        m.emplace(name, std::string(c.family));
        m.emplace(catalogue::FaxName(name), std::string(c.family));
      }
    return m;
  }();
  auto it = byName.find(driverName);
  if (it != byName.end()) return it->second;
  // Names of no family's block: by the name's first word (its range of the catalogue).
  std::string first = driverName.substr(0, driverName.find(' '));
  first.erase(std::remove_if(first.begin(), first.end(), [](char ch) { return !std::isalnum(static_cast<unsigned char>(ch)); }),
              first.end());
  return "Other" + first;
}

// Driver names with a data registration for Windows 9x.
inline const std::set<std::string>& NamesWith9xData() {
  static const std::set<std::string> names = [] {
    std::set<std::string> s;
    for (const DdmDriverRegistration* r : DdmDriverRegistrations())
      if (r->platform == kDdmPlatform9x) s.insert(r->driverName);
    return s;
  }();
  return names;
}

// Each creator's first registration that the registry chooses for its name and exact version (the first of
// that name and version), in registration order.
inline std::vector<PrtObjInfo> FirstRows() {
  const std::vector<PrtObjInfo> rows = RegisteredModelRows();
  std::set<std::pair<std::string_view, DWORD>> named;  // the names and versions of the rows before
  std::set<PrtObjCreator> seen;
  std::vector<PrtObjInfo> out;
  for (const PrtObjInfo& r : rows) {
    const bool chosen = named.emplace(r.productName, r.minVersion).second;
    if (!r.creator || !chosen) continue;
    if (seen.insert(r.creator).second) out.push_back(r);
  }
  return out;
}

// The classes of every family, or of one family only (making only its objects).
inline std::vector<RegisteredClass> Collect(const std::string* family = nullptr) {
  std::vector<RegisteredClass> out;
  for (const PrtObjInfo& r : FirstRows()) {
    if (family && FamilyOf(r.productName) != *family) continue;
    CDrvQvBase* object = r.creator(nullptr, 0, "Model", r.productName.c_str(), r.kind, r.typeDetail, r.modelId,
                                 r.minVersion, r.defaultMargin);
    if (!object) continue;
    RegisteredClass c{Demangled(typeid(*object).name()), FamilyOf(r.productName), r, VersionText(r.minVersion)};
    object->Release();
    out.push_back(c);
    if (NamesWith9xData().count(r.productName)) {
      c.win9x = true;
      out.push_back(c);
    }
  }
  std::sort(out.begin(), out.end(), [](const RegisteredClass& a, const RegisteredClass& b) {
    return std::tie(a.family, a.className, a.win9x) < std::tie(b.family, b.className, b.win9x);
  });
  return out;
}

}  // namespace every_class_detail

// Every registered class, once per system kind, ordered by family, class and kind. Classes that no driver
// name and version can make (a registration hidden by an earlier one of the same name and version) are not
// listed.
inline const std::vector<RegisteredClass>& EveryClass() {
  static const std::vector<RegisteredClass> all = every_class_detail::Collect();
  return all;
}
// The families of the registered classes, in order: one sweep shard each. Read from the registration rows
// without making any object, since every test process of the binary lists the shards at start.
inline std::vector<std::string> EveryFamily() {
  std::set<std::string> families;
  for (const PrtObjInfo& r : every_class_detail::FirstRows()) families.insert(every_class_detail::FamilyOf(r.productName));
  return {families.begin(), families.end()};
}
inline std::vector<RegisteredClass> ClassesOf(const std::string& family) { return every_class_detail::Collect(&family); }
// The Windows NT row of the class of that name; null when no registration makes it.
inline const RegisteredClass* ClassNamed(const std::string& className) {
  for (const RegisteredClass& c : EveryClass())
    if (c.className == className && !c.win9x) return &c;
  return nullptr;
}

// ---- stored items that device records read, filled for a sweep

namespace device_items {
// Text items that device records read; every other item of the ranges below is an integer.
inline constexpr DWORD kTextItems[] = {1025, 1033, 1034, 1051, 1052, 1054, 1056, 1063, 1064, 1065,
                                       1070, 1071, 1083, 1084, 1085, 1086, 1117, 1118, 1119};
inline constexpr DWORD kPasswordItems[] = {36865, 36866, 36867, 36868, 36869, 36870, 36871};
struct IdRange {
  DWORD first, last;
};
inline constexpr IdRange kIntegerItems[] = {{760, 1100}};

inline bool IsText(DWORD id) {
  return std::find(std::begin(kTextItems), std::end(kTextItems), id) != std::end(kTextItems);
}

inline std::string TextFor(DWORD id, size_t length) {
  if (length == 0) return "";
  if (length < 5) return {'s', static_cast<char>('a' + id % 26), static_cast<char>('a' + id / 26 % 26)};
  std::string text = "t" + std::to_string(id);
  text.resize(length, 'x');
  return text;
}
}  // namespace device_items

// The device records' items that `items` lacks: distinct texts of `textLength` characters (0: empty);
// passwords always hold a value of their own; integers 0 (options off), which every class's device update
// takes as it stands.
inline void AddDeviceItems(size_t textLength) {
  using namespace device_items;
  ItemBatch batch;
  ItemMap& items = CMemoryItems::items;
  for (const IdRange& r : kIntegerItems)
    for (DWORD id = r.first; id <= r.last; ++id)
      if (!IsText(id) && !items.count(id)) SetInt(id, 0);
  for (DWORD id : kTextItems)
    if (!items.count(id)) SetText(id, TextFor(id, textLength));
  for (DWORD id : kPasswordItems)
    if (!items.count(id)) SetText(id, "old" + std::to_string(id), kDdmClassWriteOnlyText);
}
// The device records' items in place of all (AddDeviceItems over no items).
inline void FillDeviceItems(size_t textLength) {
  ItemBatch batch;
  CMemoryItems::items.clear();
  AddDeviceItems(textLength);
}

// A sweep shard: the test's parameter is a family; InstallClass puts a fresh printer "Model" of one class on
// the machine (items empty, served from memory), on that class's system kind.
class EveryClassTest : public ModelTest, public ::testing::WithParamInterface<std::string> {
 protected:
  // The case on a fresh printer of its class (its Windows NT row): answer 1, the reads in order, the items after.
  void RunClassConverter(const ClassDeviceConverterCase& k) {
    SCOPED_TRACE(std::string(k.className) + " " + k.converter);
    const RegisteredClass* found = ClassNamed(k.className);
    ASSERT_NE(found, nullptr);
    ASSERT_TRUE(InstallClass(*found));
    StartItems();
    ASSERT_NE(Open(), nullptr);
    RunDeviceConverterReads(*h->object, {ReadsCaseOf(k)});
    Close();
  }
  // False (with a failure) when the printer does not make the class.
  bool InstallClass(const RegisteredClass& c) {
    Install(c.registration.productName, c.version);
    ResetOsVersionCodeForTests();
    if (c.win9x) Use9xFamily();
    StartItems();
    const bool made = Open() && every_class_detail::Demangled(typeid(*h->object).name()) == c.className;
    EXPECT_TRUE(made) << c.Label() << " is not made by " << c.registration.productName << " " << c.version;
    Close();
    return made;
  }
  // The items filled (FillDeviceItems), then settled by the class's device update over the items alone (no
  // record); the update's answer.
  int FillSettled(size_t textLength) {
    FillDeviceItems(textLength);
    return Settle();
  }
  // The class's own start items (those its family's tests start it from: StartItemsOf), the device items they
  // lack added (AddDeviceItems), then `more`, settled by the class's device update; the update's answer.
  int StartSettled(const RegisteredClass& c, size_t textLength, void (*more)() = nullptr) {
    {
      ItemBatch batch;
      CMemoryItems::items.clear();
      if (ItemsFunction start = StartItemsOf(c.className)) start();
      AddDeviceItems(textLength);
      if (more) more();
    }
    return Settle();
  }
  // The class's device update over the stored items alone (no record); its answer.
  int Settle() {
    if (!Open()) return 0;
    h->object->CreatePDInfo();
    const int answer = h->object->UpdateComdevInfo() & 1;
    h->object->EndFunction();
    Close();
    return answer;
  }
};

// The printer's identifier and a stored paper margin of the per-user registry data, under both brands' bases.
inline void AddRegistryData() {
  HANDLE p = nullptr;
  PRINTER_DEFAULTSA all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterA(const_cast<char*>("Model"), &p, &all));
  BYTE id[2] = {0x12, 0x34};
  SetPrinterDataA(p, const_cast<char*>("PRNID"), REG_BINARY, id, sizeof id);
  ClosePrinter(p);
  for (const char* base : {"Software\\Halvern Pellago\\QV Printer Driver Data\\1234\\Paper Margin",
                           "Software\\Zorvek\\Zorvek Printer Driver Data\\1234\\Paper Margin"}) {
    HKEY k = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, base, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &k, nullptr),
              ERROR_SUCCESS);
    BYTE margin[20] = {9};
    RegSetValueExA(k, "9", 0, REG_BINARY, margin, sizeof margin);
    RegCloseKey(k);
  }
}

// The parameter's name as a test name.
inline std::string FamilyName(const ::testing::TestParamInfo<std::string>& info) { return info.param; }

// Sweep shards: one per family, a family of more than `rows` registrations in parts of about `rows` of them
// each ("<family>_<part>of<parts>").
inline std::vector<std::string> FamilyShards(size_t rows) {
  std::map<std::string, size_t> counts;
  for (const PrtObjInfo& r : every_class_detail::FirstRows()) ++counts[every_class_detail::FamilyOf(r.productName)];
  std::vector<std::string> out;
  for (const std::string& family : EveryFamily()) {
    const size_t parts = (counts[family] + rows - 1) / rows;
    if (parts <= 1) out.push_back(family);
    for (size_t i = 0; parts > 1 && i < parts; ++i)
      out.push_back(family + "_" + std::to_string(i + 1) + "of" + std::to_string(parts));
  }
  return out;
}
// A shard's family, part (from 0) and number of parts.
inline std::tuple<std::string, size_t, size_t> ShardOf(const std::string& shard) {
  const size_t of = shard.rfind("of"), cut = shard.rfind('_');
  if (cut == std::string::npos || of == std::string::npos || of < cut) return {shard, 0, 1};
  return {shard.substr(0, cut), std::stoul(shard.substr(cut + 1, of - cut - 1)) - 1, std::stoul(shard.substr(of + 2))};
}
// The classes of a shard: its part of its family's classes.
inline std::vector<RegisteredClass> ClassesOfShard(const std::string& shard) {
  const auto [family, part, parts] = ShardOf(shard);
  const std::vector<RegisteredClass> classes = ClassesOf(family);
  return {classes.begin() + static_cast<long>(classes.size() * part / parts),
          classes.begin() + static_cast<long>(classes.size() * (part + 1) / parts)};
}

}  // namespace modeltest
