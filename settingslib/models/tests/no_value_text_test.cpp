// The Desprin, Fostrel, Dumarel version-up, Ilmavar and Orbaldi2 classes' own converters: no value text does what the
// empty text does (answer with a set and without one, every read in order, every value after). Every other
// converter of every class refuses it before it reads anything.
#include <memory>
#include <string_view>
#include <string>
#include <vector>

#include "settingslib/catalogue/desprin_drivers.h"
#include "settingslib/catalogue/fostrel_drivers.h"
#include "settingslib/catalogue/ilmavar_drivers.h"
#include "settingslib/models/tests/desprin_items.h"
#include "settingslib/models/tests/every_class.h"
#include "settingslib/models/tests/fostrel_items.h"
#include "settingslib/models/tests/ilmavar_items.h"
#include "settingslib/models/tests/noted_values.h"
#include "settingslib/models/tests/orbaldi2_items.h"

namespace {

using namespace modeltest;

// What one call did: its answers with a set and without one, the ids it read in order, and every item after.
struct CallRecord {
  int answer = -1, answerWithoutSet = -1;
  std::vector<DWORD> reads;
  std::vector<std::string> after;
};

// A set holding every id below 10000 and the mailbox password (each 0): a read of any item shows.
CallRecord Record(CAttrConverter& c, LONG keyword, const char* value) {
  CallRecord r;
  CAttrSet set(true);
  for (DWORD id = 1; id < 10000; ++id) set.Add(id, std::make_unique<NotedInt>(id, 0, r.reads));
  set.Add(36869, std::make_unique<NotedInt>(36869, 0, r.reads));
  r.answer = c.Convert(keyword, value, &set);
  std::vector<DWORD> reads = r.reads;
  for (const AttrPair& p : set) {
    const auto* bytes = static_cast<const char*>(p.value->GetData());
    r.after.push_back(std::to_string(p.id) + ":" + std::to_string(p.value->GetType()) + "=" +
                      std::string(bytes, p.value->GetSize()));
  }
  r.reads = reads;
  r.answerWithoutSet = c.Convert(keyword, value, nullptr);
  return r;
}

class NoValueText : public ModelTest {};

// Each class with its own converters and their keywords: each is called on a fresh object, so a converter that
// changes the object (a fax destination) starts from the same state both times.
TEST_F(NoValueText, IsTheEmptyText) {
  struct Member {
    const char* converter;
    LONG keyword;
  };
  struct Class {
    std::string driver;
    const char* version;
    void (*items)();
    std::vector<Member> members;
  };
  const std::vector<Member> faxDestinations{{"AC_FaxToNAISEN", 1014}, {"AC_FaxToGAISEN", 1015},
                                            {"AC_FaxToNumber", 1016}};
  std::vector<Member> desprinFax = faxDestinations;
  desprinFax.push_back({"AC_Res", 1007});
  const std::vector<Class> classes{
      {catalogue::DesprinDriverName(0), "2.6.0.3", DesprinItems,
       {{"AC_SPL_SetDefault", 1134},
        {"AC_SPL_SetColorMode", 1076},
        {"AC_PaperSize", 1041},
        {"AC_PaperSource", 1000},
        {"AC_OffsetCatch", 1055},
        {"AC_PosterDivision", 1067},
        {"AC_TopCover", 1135},
        {"AC_BackCover", 1136},
        {"AC_InsertSheetInterposer", 1137},
        {"AC_FrontCoverBin", 1138},
        {"AC_BackCoverBin", 1139},
        {"AC_InsertSheetInterposerBin", 1140},
        {"AC_InsertSheetPos", 1141},
        {"AC_PrintType", 1131},
        {"AC_PrintMode", 1078},
        {"AC_Res", 1007},
        {"AC_SwitchDuplexInJob", 1384},
        {"AC_NIERange", 1381},
        {"AC_ImageAutoAdjust", 1101},
        {"AC_Qualitytype", 1080},
        {"AC_DevmodeBufferCheck", 1356},
        {"AC_NumColors", 1355},
        {"AC_DashedLineCycle", 1387},
        {"AC_TTBitmap", 1115},
        {"AC_OutBin", 1001},
        {"AC_OutputSelection", 1168},
        {"AC_SintenBoxNumber", 1158},
        {"AC_SintenBoxPassword", 1159},
        {"AC_PrintToCover", 1367},
        {"AC_CsutomPaperSizeS", 1382},
        {"AC_CsutomPaperSizeL", 1383},
        {"AC_Staple", 1006}}},
      {catalogue::DesprinFaxDriverName(0), "2.6.0.3", DesprinItems, desprinFax},
      {DumarelNameOf(1073), "2.6.0.13", FostrelLineItems,
       {{"AC_UseSaddleStapler", 1165}, {"AC_Folding", 1172}, {"AC_SwitchDuplexInJob", 1384}}},
      {catalogue::FostrelFaxDriverName(2), "2.6.0.13", FostrelLineFaxItems, faxDestinations},
      {catalogue::FostrelFaxDriverName(2), "2.6.1.6", FostrelLineFaxItems, faxDestinations},
      {catalogue::FostrelFaxDriverName(2), "2.6.6.1", FostrelLineFaxItems, desprinFax},
      {catalogue::IlmavarDriverName(), "6.7.0.3", IlmavarItems,
       {{"AC_PaperSource", 1000},
        {"AC_OHPInsertSheetBin", 1075},
        {"AC_FrontCoverBin", 1138},
        {"AC_BackCoverBin", 1139},
        {"AC_InsertSheetInterposerBin", 1140},
        {"AC_PaperTypeForAPS", 1182},
        {"AC_SeparatorSheet", 1395},
        {"AC_AdjustLineWeight", 1440},
        {"AC_PerfectBndCoverPaperType", 1466},
        {"AC_PerfectBndCoverBin", 1468}}},
      {Orbaldi2Name(0), "6.5.0.6", Orbaldi2Items,
       {{"AC_PaperSize", 1041},         {"AC_OutPaperSize", 1002},       {"AC_PaperType", 1074},
        {"AC_PaperTypeForAPS", 1182},   {"AC_PrintMode", 1078},          {"AC_SPL_SetColorMode", 1076},
        {"AC_AdjusutSharpness", 1371},  {"AC_BarcodeMode", 1386},        {"AC_EnableMixsizePrint", 1167},
        {"AC_MixPageOrientation", 1127}, {"AC_AlignMixPageOrient", 1427}, {"AC_BindEdge", 1428},
        {"AC_IndependentScaling", 1429}, {"AC_ScalingVertical", 1430},    {"AC_ScalingHorizontal", 1431},
        {"AC_ClipCoordinate", 1432},    {"AC_PseudoAlphablend", 1434},   {"AC_DualColorHue", 1435},
        {"AC_DualColorMode", 1436}}},
  };
  for (const Class& k : classes) {
    Install(k.driver, k.version, k.items);
    StartItems();
    for (const Member& m : k.members) {
      SCOPED_TRACE(k.driver + " " + k.version + " " + m.converter);
      CallRecord record[2];
      for (int n = 0; n < 2; ++n) {
        ASSERT_NE(Open(), nullptr);
        CAttrConverter* c = ConverterNamed(*h->object, m.converter);
        ASSERT_NE(c, nullptr);
        record[n] = Record(*c, m.keyword, n ? nullptr : "");
        Close();
      }
      EXPECT_FALSE(record[0].reads.empty()) << "the keyword reaches the converter";
      EXPECT_EQ(record[1].answer, record[0].answer);
      EXPECT_EQ(record[1].answerWithoutSet, record[0].answerWithoutSet);
      EXPECT_EQ(record[1].reads, record[0].reads);
      EXPECT_EQ(record[1].after, record[0].after);
    }
  }
}

// The classes whose own converters take a missing value text as the empty one (a name that begins so).
constexpr std::string_view kEmptyTextClasses[] = {
    "CQvDdmDesprin",    "CQvDdmMirvash",    "CQvDdmGlimsa",     "CQvDdmIlmavar",   "CQvDdmOrbaldi2",
    "CQvDdmDumarelVup_a", "CQvDdmFostrel_aFAX", "CQvDdmFostrelKZT6_FAX", "CQvDdmFostrelKZT6PL_FAX",
    "CQvDdmSorquinIII", "CQvDdmSorquinK",   "CQvDdmTolbrisk",   "CQvDdmRenvoltIII", "CQvDvmdRZ",
};
bool TakesNoTextAsEmpty(const std::string& className) {
  for (std::string_view prefix : kEmptyTextClasses)
    if (className.rfind(prefix, 0) == 0) return true;
  return false;
}

class NoValueTextEveryClass : public EveryClassTest {};

// Every setting converter of every class, under every keyword, given no value text: it answers 0 with a set
// and without one and reads nothing; in a class that takes a missing text as the empty one it may instead do
// exactly what the empty text does.
TEST_F(NoValueTextEveryClass, RefusedBeforeAnyReadUnlessTakenAsTheEmptyText) {
  size_t classes = 0, calls = 0, asEmpty = 0;
  for (const RegisteredClass& k : EveryClass()) {
    if (k.win9x || !InstallClass(k)) continue;
    StartItems();
    ASSERT_NE(Open(), nullptr);
    ++classes;
    std::vector<DWORD> reads;
    CAttrSet set(true);
    for (DWORD id = 1; id < 10000; ++id) set.Add(id, std::make_unique<NotedInt>(id, 1, reads));
    for (DWORD id = 36865; id < 36875; ++id) set.Add(id, std::make_unique<NotedText>(id, "", reads));
    const size_t count = h->object->converters.size();
    for (size_t i = 0; i < count; ++i)
      for (LONG keyword = 1000; keyword < 1500; ++keyword) {
        CAttrConverter* c = h->object->converters[i];
        reads.clear();
        ++calls;
        const int answer = c->Convert(keyword, nullptr, &set);
        const int withoutSet = c->Convert(keyword, nullptr, nullptr);
        if (answer == 0 && withoutSet == 0 && reads.empty()) continue;
        const std::string where = k.className + " " + c->name() + " " + std::to_string(keyword);
        if (!TakesNoTextAsEmpty(k.className)) {
          ADD_FAILURE() << where << ": answers " << answer << "/" << withoutSet << " after " << reads.size()
                        << " reads";
          continue;
        }
        ++asEmpty;
        CallRecord record[2];
        for (int n = 0; n < 2; ++n) {
          Close();
          ASSERT_NE(Open(), nullptr);
          record[n] = Record(*h->object->converters[i], keyword, n ? nullptr : "");
        }
        EXPECT_EQ(record[1].answer, record[0].answer) << where;
        EXPECT_EQ(record[1].answerWithoutSet, record[0].answerWithoutSet) << where;
        EXPECT_EQ(record[1].reads, record[0].reads) << where;
        EXPECT_EQ(record[1].after, record[0].after) << where;
        Close();
        ASSERT_NE(Open(), nullptr);
      }
    Close();
  }
  EXPECT_GT(classes, 250u);
  EXPECT_GT(asEmpty, 100u);
  RecordProperty("calls", static_cast<int>(calls));
}

}  // namespace
