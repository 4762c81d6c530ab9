// Fax classes and variants that build the ignore-ID table once more after their base's construction, and
// registered creators that build it again after the constructor: the verbose trace shows one scope more than
// the base (or the bare constructor), two for the variant of a variant.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/frame/tests/trace_support.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/dorvel/dorvel.h"
#include "settingslib/models/drovask/drovask.h"
#include "settingslib/models/dumarel/dumarel.h"
#include "settingslib/models/dumarel/dumarelpl.h"
#include "settingslib/models/fenwil/fenwil.h"
#include "settingslib/models/fostrel/fostrel_line.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/grivolt/grivoltpl2_a.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/orbaldi/orbaldi_classicfax.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/selmont/movrak.h"
#include "settingslib/models/selmont/selmont.h"
#include "settingslib/models/v7qa/v7qa.h"
#include "settingslib/models/zubrin/zubrinfaxvariant1.h"

namespace {

using catalogue::FrelskDriverName;
using catalogue::kFrelskMinVersion;
using catalogue::kFrelskPL2MinVersion;

// Gives a maker that calls the constructor directly, past the registry, so what it traces comes
// from the constructors and destructors of C alone.
template <class C>
std::function<void()> Make() {
  // Both log flags are needed, because many of the classes write the table scope only as verbose
  // detail. The object dies at the end of the call, while the sink in Scopes is still collecting.
  return [] { C object(kLogTrace | kLogVerbose, "Model", "D", kKindPrinter, 1, 1, 0x01000000, 46); };
}

// The object that the registered creator of a driver name and version builds; it must be a C.
template <class C>
std::function<void()> Created(std::string driver, DWORD version) {
  // The name is captured by value, since the maker runs long after the argument passed to Created
  // is gone.
  return [driver, version] {
    const PrtObjInfo* row = PrtObjInfoList().FindEntry(driver.c_str(), version);
    // A failed assertion leaves only this lambda. The test goes on with no scopes counted, so the
    // comparison for that row fails too.
    ASSERT_NE(row, nullptr) << driver;
    std::unique_ptr<CDrvQvBase> object(row->creator(nullptr, kLogTrace | kLogVerbose, "Model", driver.c_str(),
                                                    row->kind, row->typeDetail, row->modelId, version,
                                                    row->defaultMargin));
    ASSERT_NE(object, nullptr) << driver;
    // typeid on the dereferenced pointer gives the dynamic type, so a class derived from C does
    // not pass either.
    EXPECT_EQ(typeid(*object), typeid(C)) << driver;
  };
}

// The ignore-ID table scopes that building one object writes.
long Scopes(const std::function<void()>& make) {
  // The sink has to exist before make() runs, and a new one for each call keeps one object's
  // scopes out of the next one's count.
  SinkScope s;
  make();
  // As the detail alone, or as the caption with an empty detail.
  return s.sink.Count("無視IDテーブル生成{") + s.sink.Count("無視IDテーブル生成:{");
}

TEST(IgnoreTableRebuild, OneScopeMoreThanTheBase) {
  struct Case {
    const char* name;
    std::function<void()> derived, base;
    // How many scopes derived must write beyond base: 1 for a single further build of the table, 2
    // where two levels each build it again.
    long more;
  };
  // Each base is the class that the extra build is measured against, not the root of the family:
  // Frelsk_aFAXVariant1 is compared with Frelsk_aFAX. Fostrel_aFAXVariant3 is measured against the
  // fax class two steps away, hence its 2. In the two creator rows both sides build the same
  // class, so the additional scope can only come from the registered creator.
  const Case cases[] = {
      {"Frelsk_aFAX", Make<CQvDdmFrelsk_aFAX>(), Make<CQvDdmFrelsk_a>(), 1},
      {"Frelsk_aVariant1", Make<CQvDdmFrelsk_aVariant1>(), Make<CQvDdmFrelsk_a>(), 1},
      {"Frelsk_aFAXVariant1", Make<CQvDdmFrelsk_aFAXVariant1>(), Make<CQvDdmFrelsk_aFAX>(), 1},
      {"FrelskPL2_aFAX", Make<CQvDdmFrelskPL2_aFAX>(), Make<CQvDdmFrelskPL2_a>(), 1},
      {"FrelskPL2_aVariant1", Make<CQvDdmFrelskPL2_aVariant1>(), Make<CQvDdmFrelskPL2_a>(), 1},
      {"FrelskPL2_aFAXVariant1", Make<CQvDdmFrelskPL2_aFAXVariant1>(), Make<CQvDdmFrelskPL2_aFAX>(), 1},
      {"Dorvel_aFAX", Make<CQvDdmDorvel_aFAX>(), Make<CQvDdmDorvel_a>(), 1},
      {"Dorvel_aVariant1", Make<CQvDdmDorvel_aVariant1>(), Make<CQvDdmDorvel_a>(), 1},
      {"Dorvel_aFAXVariant1", Make<CQvDdmDorvel_aFAXVariant1>(), Make<CQvDdmDorvel_aFAX>(), 1},
      {"DorvelMainteFAXVariant1", Make<CQvDdmDorvelMainteFAXVariant1>(), Make<CQvDdmDorvelMainteFAX>(), 1},
      {"OrbaldiFAX", Make<CQvDdmOrbaldiFAX>(), Make<CQvDdmOrbaldi>(), 1},
      {"OrbaldiFAXVariant1", Make<CQvDdmOrbaldiFAXVariant1>(), Make<CQvDdmOrbaldiFAX>(), 1},
      {"Pallund_aVariant1", Make<CQvDdmPallund_aVariant1>(), Make<CQvDdmPallund_a>(), 1},
      {"Pallund_aFAXVariant1", Make<CQvDdmPallund_aFAXVariant1>(), Make<CQvDdmPallund_aFAX>(), 1},
      {"Pontisk_aVariant1", Make<CQvDdmPontisk_aVariant1>(), Make<CQvDdmPontisk_a>(), 1},
      {"Pontisk_aFAXVariant1", Make<CQvDdmPontisk_aFAXVariant1>(), Make<CQvDdmPontisk_aFAX>(), 1},
      {"Dumarel_aVariant1", Make<CQvDdmDumarel_aVariant1>(), Make<CQvDdmDumarel_a>(), 1},
      {"Dumarel_aFAXVariant1", Make<CQvDdmDumarel_aFAXVariant1>(), Make<CQvDdmDumarel_aFAX>(), 1},
      {"DumarelPL_aVariant1", Make<CQvDdmDumarelPL_aVariant1>(), Make<CQvDdmDumarelPL_a>(), 1},
      {"DumarelPL_aFAXVariant1", Make<CQvDdmDumarelPL_aFAXVariant1>(), Make<CQvDdmDumarelPL_aFAX>(), 1},
      {"Fostrel_aVariant1", Make<CQvDdmFostrel_aVariant1>(), Make<CQvDdmFostrel_a>(), 1},
      {"DumarelVup_aVariant1", Make<CQvDdmDumarelVup_aVariant1>(), Make<CQvDdmDumarelVup_a>(), 1},
      {"Fostrel_aFAXVariant1", Make<CQvDdmFostrel_aFAXVariant1>(), Make<CQvDdmFostrel_aFAX>(), 1},
      {"Fostrel_aFAXVariant2", Make<CQvDdmFostrel_aFAXVariant2>(), Make<CQvDdmFostrel_aFAX>(), 1},
      {"Fostrel_aFAXVariant3", Make<CQvDdmFostrel_aFAXVariant3>(), Make<CQvDdmFostrel_aFAX>(), 2},
      {"Frelsk_a creator", Created<CQvDdmFrelsk_a>(FrelskDriverName(0), kFrelskMinVersion),
       Make<CQvDdmFrelsk_a>(), 1},
      {"FrelskPL2_a creator", Created<CQvDdmFrelskPL2_a>(FrelskDriverName(0), kFrelskPL2MinVersion),
       Make<CQvDdmFrelskPL2_a>(), 1},
  };
  for (const Case& c : cases) {
    const long base = Scopes(c.base);
    // Without this check a base that traced nothing would go unnoticed, since 0 and 1 also differ
    // by one.
    EXPECT_GT(base, 0) << c.name;
    EXPECT_EQ(Scopes(c.derived), base + c.more) << c.name;
  }
}

// Classes whose ignore-table scope carries its text as the caption: a plain trace (no verbose flag) shows it,
// once for each of their own builds.
template <class C>
long PlainScopes() {
  SinkScope s;
  C object(kLogTrace, "Model", "D", kKindPrinter, 1, 1, 0x01000000, 46);
  // Without the verbose flag the caption is followed directly by the brace, so this one pattern is
  // enough. A class that puts its text in the detail would count 0 here.
  return s.sink.Count("無視IDテーブル生成{");
}

TEST(IgnoreTableRebuild, CaptionedScopesShowInAPlainTrace) {
  // A 2 means that the table is built twice during construction with a captioned scope each time,
  // as with CQvDdmPontiskPLFAX, against 1 for CQvDdmPontiskPL.
  EXPECT_EQ(PlainScopes<CQvDdmSelmontLite>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmMovrak>(), 2);
  EXPECT_EQ(PlainScopes<CQvDdmGrivoltPL2_a>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmFenwil>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmV7QA>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmPontiskPL>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmPontiskPLFAX>(), 2);
  EXPECT_EQ(PlainScopes<CQvDdmPontiskPL2>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmDrovask>(), 1);
  EXPECT_EQ(PlainScopes<CQvDdmZubrinFAXVariant1>(), 1);
}

}  // namespace
