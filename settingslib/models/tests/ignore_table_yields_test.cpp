// The ignore-ID table of every registered class: how often building it yields the processor. Most classes
// yield once and then open the table's trace scope; some only open the scope; the classes that keep the
// frame's table do nothing.
#include <map>
#include <set>
#include <string>

#include "settingslib/models/tests/every_class.h"

namespace modeltest {
namespace {

// The three kinds differ in the yields expected from one build: one more than a trace scope costs,
// exactly a scope's cost, or none.
enum class TableYields { YieldThenScope, ScopeOnly, Nothing };

// By class name first, then by family; every other class yields, then opens its scope.
TableYields YieldsOfTable(const RegisteredClass& c) {
  // Entries here win over the family table, so a class can differ from the rest of its family. The
  // names must match className exactly, because a misspelt one silently falls through to the later
  // choices.
  static const std::map<std::string, TableYields> byName = {
      {"CQvDdmSelmontLite", TableYields::ScopeOnly}, {"CQvDdmMarzen", TableYields::ScopeOnly},
      {"CQvDdmMarzenK", TableYields::ScopeOnly},     {"CQvDvmdRZ4020C", TableYields::Nothing},
      {"CQvDvmdRZ4190C", TableYields::Nothing},      {"CQvDdmGrivoltPrinter", TableYields::ScopeOnly},
      {"CQvDvmdRZ2790N", TableYields::ScopeOnly},
      {"CQvDdmGrivoltVup_f", TableYields::ScopeOnly},  {"CQvDdmGrivoltVup_fVariant1", TableYields::ScopeOnly},
      {"CQvDdmGrivoltVup2_f", TableYields::ScopeOnly}, {"CQvDdmGrivoltVup2_fVariant1", TableYields::ScopeOnly},
      {"CQvDdmPilvost4FAX", TableYields::ScopeOnly},
      {"CQvDdmKetrov", TableYields::ScopeOnly},        {"CQvDdmKetrovFAXVariant1", TableYields::ScopeOnly},
      {"CQvDdmKetrov2FAX", TableYields::ScopeOnly},    {"CQvDdmQuessaA4", TableYields::ScopeOnly},
      {"CQvDdmDorvelVup", TableYields::ScopeOnly},     {"CQvDdmDorvelVup_FAX", TableYields::ScopeOnly},
      {"CQvDdmGrivoltPL_a", TableYields::ScopeOnly},   {"CQvDdmGrivoltPL_aFAX", TableYields::ScopeOnly},
      {"CQvDdmGrivoltPL_aVariant1", TableYields::ScopeOnly}, {"CQvDdmGrivoltPL_aFAXVariant1", TableYields::ScopeOnly},
      {"CQvDdmVantoro", TableYields::ScopeOnly},       {"CQvDdmVantoro2", TableYields::ScopeOnly},
      {"CQvDdmMorvick", TableYields::ScopeOnly},       {"CQvDdmTolbrisk", TableYields::ScopeOnly},
      {"CQvDdmDumarel_a", TableYields::ScopeOnly},     {"CQvDdmDumarel_aFAX", TableYields::ScopeOnly},
      {"CQvDdmDumarel_aVariant1", TableYields::ScopeOnly}, {"CQvDdmDumarel_aFAXVariant1", TableYields::ScopeOnly},
      {"CQvDdmQT5200LK", TableYields::ScopeOnly},      {"CQvDdmQT5200LKFAX", TableYields::ScopeOnly},
      {"CQvDdmQT5200LK_Type2", TableYields::ScopeOnly}, {"CQvDdmQT5200LK_Type2FAX", TableYields::ScopeOnly},
  };
  static const std::map<std::string, TableYields> byFamily = {
      {"Fenwil", TableYields::ScopeOnly},  {"Trovin", TableYields::ScopeOnly},  {"Desprin", TableYields::ScopeOnly},
      {"Ilmavar", TableYields::ScopeOnly}, {"Mirvash", TableYields::ScopeOnly},  {"Muskel", TableYields::ScopeOnly},
      {"OrbaldiClassic", TableYields::ScopeOnly}, {"Cremlo", TableYields::ScopeOnly},    {"Teskar3", TableYields::ScopeOnly},
      {"Pesquin", TableYields::ScopeOnly},  {"Bilvarn", TableYields::ScopeOnly},  {"Ulmarte", TableYields::ScopeOnly},
      {"Drovask", TableYields::ScopeOnly},
  };
  if (auto it = byName.find(c.className); it != byName.end()) return it->second;
  if (auto it = byFamily.find(c.family); it != byFamily.end()) return it->second;
  // A newly registered class lands here unless its name or family is listed, and is then expected
  // to yield once before its scope.
  return TableYields::YieldThenScope;
}

TEST(IgnoreTables, EveryClassYieldsAsItsFamilyGives) {
  // Has to be in place before the first YieldsOf call, as all the measurements below are made
  // under it.
  plat::testing::ScopedSimulatedSleep simulated;
  // The cost of a scope is measured on an empty one instead of being written as a number, so the
  // expectations follow a change in the tracing itself.
  const uint64_t scope = YieldsOf([] { CTraceScope s(u"", u"", nullptr, 0); });
  std::set<std::string> seen;
  int checked = 0;
  for (const RegisteredClass& rc : EveryClass()) {
    // A class can be registered under many names and versions. Only its first registration is
    // built, which keeps the check to one per class.
    if (!seen.insert(rc.className).second) continue;
    const PrtObjInfo& r = rc.registration;
    CDrvQvBase* object = r.creator(nullptr, 0, "Model", r.productName.c_str(), r.kind, r.typeDetail, r.modelId,
                                   r.minVersion, r.defaultMargin);
    ASSERT_NE(object, nullptr) << rc.className;
    const TableYields kind = YieldsOfTable(rc);
    // If a scope cost 2 yields, for instance, the three kinds would expect 0, 2 and 3.
    const uint64_t expected = kind == TableYields::Nothing ? 0 : kind == TableYields::ScopeOnly ? scope : 1 + scope;
    // The object is already complete at this point, so yields from its construction are not
    // counted, only those of this one further build.
    EXPECT_EQ(YieldsOf([&] { object->CreateIgnoreIDTable(); }), expected) << rc.className;
    // The object came from the creator as a raw pointer, and this call gives it up before the next
    // class is built.
    object->Release();
    ++checked;
  }
  // Guards against a list that is empty or cut short, with which the loop would pass without
  // having tested much.
  EXPECT_GT(checked, 250);
}

}  // namespace
}  // namespace modeltest
