#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/quessa_drivers.h"
#include "settingslib/models/quessa/quessa.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/quessa_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class QuessaConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::QuessaDriverName(), "6.4.0.0", QuessaItems); }
};

// Both driver names select the class from 6.4.0.0 on, the A4 printer's from 6.4.1.0.
class QuessaVersions : public ModelTest {};
TEST_F(QuessaVersions, RegistrationByNameAndVersion) {
  const std::type_index quessa = typeid(CQvDdmQuessa);
  const std::type_index a4 = typeid(CQvDdmQuessaA4);
  RunRegistrationCases(
      {
          {catalogue::QuessaDriverName(), "6.4.0.0", quessa, 1004, 1285, kKindPrinter},
          {catalogue::QuessaDriverName(), "6.5.0.0", quessa, 1004, 1285},
          {catalogue::QuessaDriverName(), "6.3.9.9"},
          {catalogue::QuessaSecondDriverName(), "6.4.0.0", quessa, 1004, 1286, kKindPrinter},
          {catalogue::QuessaSecondDriverName(), "6.3.0.0"},
          {catalogue::QuessaA4DriverName(), "6.4.1.0", a4, 1006, 1299, kKindPrinter},
          {catalogue::QuessaA4DriverName(), "6.4.0.9"},
      },
      QuessaItems);
}

// The inherited converters the classes do not name keep their order ahead of each class's own.
TEST_F(QuessaConverters, MemberListsAfterConstruction) {
  struct Case {
    std::string name, version;
    size_t own;
    const char* first;
    const char* last;
  } cases[] = {
      {catalogue::QuessaDriverName(), "6.4.0.0", 54, "AC_SPL_SetDefault", "AC_PaperSize3"},
      {catalogue::QuessaA4DriverName(), "6.4.1.0", 13, "AC_PaperSize", "AC_MixPageOrientation"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Install(c.name, c.version, QuessaItems);
    QuessaItems();
    ASSERT_NE(Open(), nullptr);
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(converters.size(), 178u);
    EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
    EXPECT_EQ(converters[converters.size() - c.own], c.first);
    EXPECT_EQ(converters.back(), c.last);
  }
  CQvDdmTalmeq talmeq(0, "P", "D", kKindPrinter, 1002, 1274, 0x06030000, 46);
  CQvDdmQuessa quessa(0, "P", "D", kKindPrinter, 1004, 1285, 0x06040000, 46);
  const auto inherited = Names(talmeq.converters);
  const auto converters = Names(quessa.converters);
  std::set<std::string> own(converters.end() - 54, converters.end());
  std::vector<std::string> kept;
  for (const std::string& n : inherited)
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.end() - 54), kept);
}

TEST_F(QuessaConverters, PaperSizes) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:5.5X8.5", {{265, 4}}, 1, {{8, 6}}},
      {"PaperSize:LongAx4", {{265, 4}, {388, 1}, {449, 150}, {453, 1}}, 1,
       {{8, 308}, {262, 311}, {321, 1}, {296, 260}, {449, 0}, {453, 0}}},
      // A long paper's poster ends with the next size, a user size included.
      {"PaperSize:A4", {{8, 307}, {321, 1}, {296, 259}}, 1, {{8, 9}, {327, 8}, {321, 0}, {296, 514}}},
      {"PaperSize:User3", {{8, 307}, {321, 1}, {296, 259}}, 1, {{8, 264}, {321, 0}, {296, 514}}},
      // Mixed sizes with aligned orientations clear the rotation, before the words and also for a refused one.
      {"PaperSize:A5", {{8232, 0}, {498, 1}, {437, 90}}, 1, {{8, 11}, {437, 0}}},
      {"PaperSize:A5", {{8232, 1}, {498, 1}, {437, 90}}, 1, {{8, 11}, {437, 90}}},
      {"PaperSize:LongA", {{8232, 0}, {498, 1}, {437, 90}}, 0, {{437, 0}, {8, 9}}},
      {"PaperSize:A6", {{8, 308}, {321, 1}, {296, 260}}, 0, {{321, 0}, {296, 514}, {8, 308}}},
      {"PaperSize:A4", {{437, kAbsent}}, 0},
      {"OutPaper:LongA", {{262, 9}}, 1, {{262, 311}}},
      {"OutPaper:A6", {}, 0},
      {"OutPaper:LongAx3", {}, 0},
      {"OutPaper:A1", {}, 0},
  }, kWorkingOnly);
  RunSettings({{"PaperSize:LongBx3", {}, 0}, {"PaperSize:10X11", {}, 0}, {"PaperSize:B6", {}, 0}}, kWorkingOnly);
}

TEST_F(QuessaConverters, WordsByDeviceOption) {
  RunSettings({
      {"PaperSource:Tray2", {{805, 0}}, 0},
      {"PaperSource:Tray2", {{805, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 1}}, 0},
      {"PaperSource:Tray3", {{805, 2}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 3}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray3", {{805, 2}}, 1, {{389, 2}}},
      {"OHPInsertSheetBin:Tray2", {{805, 0}}, 0},
      {"FaceCoverTray:Auto", {}, 0},
      {"InsertSheetTray:Tray2", {{805, 2}}, 1, {{409, 3}}},
      {"SeparatorSheet:Tray3", {{805, 1}}, 0},
      {"PrintType:Delayed", {{771, 0}, {1429, 0}}, 0},
      {"PrintType:Delayed", {{1429, 1}}, 1, {{334, 4}}},
      {"PrintType:CreateForm", {}, 1, {{334, 0}, {336, 1}}},
  }, kWorkingOnly);
}

TEST_F(QuessaConverters, OhpSheetsMixedPagesAndScaling) {
  RunSettings({
      {"OHPInsertSeet:Yes", {}, 1, {{481, 1}}},
      {"OHPInsertSheet:No", {{481, 1}}, 1, {{481, 0}}},
      {"OHPInsertSeetType:CopySeet", {}, 1, {{441, 1}}},
      {"OHPInsertSheetType:copysheet", {}, 1, {{441, 1}}},
      {"OHPInsertSeetType:CopySheet", {}, 0},
      {"OHPInsertSheetType:WhiteSeet", {}, 0},
      {"EnableMixsizePrint:Yes", {{8232, 0}, {437, 90}}, 1, {{498, 1}, {437, 0}}},
      {"EnableMixsizePrint:Yes", {{8232, 1}, {437, 90}}, 1, {{498, 1}, {437, 90}}},
      {"EnableMixsizePrint:No", {{498, 1}, {437, 90}}, 1, {{498, 0}, {437, 90}}},
      {"AlignMixPageOrientation:Yes", {{8232, 1}, {8233, 1}, {437, 90}}, 1, {{8232, 0}, {8233, 1}, {437, 0}}},
      {"AlignMixPageOrientation:No", {{8233, 1}, {437, 90}}, 1, {{8232, 1}, {8233, 0}, {437, 90}}},
      {"BindEdge:Pattern2", {}, 1, {{8233, 1}}},
      {"MixPageOrientation:Land", {}, 1, {{328, 2}}},
      {"IndependentScaling:Yes", {{449, 150}, {295, 4}, {264, 3}, {451, 2}, {321, 1}, {7, 2}}, 1,
       {{8229, 1}, {449, 0}, {295, 1}, {264, 0}, {451, 0}, {321, 0}, {7, 2}}},
      {"IndependentScaling:No", {{8229, 1}, {449, 150}}, 1, {{8229, 0}, {449, 150}}},
      {"ScaleVertical:2500", {}, 1, {{8230, 2500}}},
      {"ScaleVertical:40000", {}, 1, {{8230, 40000}}},
      {"ScaleHorizontal:10000abc", {}, 1, {{8231, 10000}}},
      {"ScaleHorizontal: +3000", {}, 1, {{8231, 3000}}},
      {"ScaleVertical:2499", {}, 0, {{8230, 10000}}},
      {"ScaleVertical:40001", {}, 0, {{8230, 10000}}},
      {"ScaleHorizontal:abc", {}, 0, {{8231, 10000}}},
      {"ScaleHorizontal:4294977296", {}, 0, {{8231, 10000}}},
      {"ScaleVertical:2500", {{8230, kAbsent}}, 0},
  }, kWorkingOnly);
}

// The scales look their target up before they read the number, so a refused number reads it too.
TEST_F(QuessaConverters, ScalesLookTheirTargetUpFirst) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmQuessa>();
  ASSERT_NE(o, nullptr);
  const struct {
    const char* converter;
    LONG keyword;
    DWORD target;
  } scales[] = {{"AC_ScalingVertical", 1430, 8230}, {"AC_ScalingHorizontal", 1431, 8231}};
  for (const auto& k : scales) {
    CAttrConverter* c = ConverterNamed(*o, k.converter);
    ASSERT_NE(c, nullptr) << k.converter;
    for (const char* value : {"2499", "abc", "3000"}) {
      const std::vector<DWORD> reads =
          ReadsOf({{k.target, 10000}}, [&](CAttrSet* set) { return c->Convert(k.keyword, value, set); });
      ASSERT_FALSE(reads.empty()) << k.converter << " " << value;
      EXPECT_EQ(reads.front(), k.target) << k.converter << " " << value;
    }
  }
  Close();
}

TEST_F(QuessaConverters, QualityTypesAndRefusedKeywords) {
  RunSettings({
      {"PrintMode:HighMinute", {{443, 0}, {20, 300}}, 1, {{271, 257}, {350, 300}, {20, 600}}},
      {"PrintMode:HighQuality", {}, 0},
      {"BarcodeMode:Yes", {{443, 3}, {330, 1}, {291, 2}, {493, 1}}, 1,
       {{968, 1}, {443, 0}, {330, 0}, {291, 2}, {493, 1}}},
      {"TonerSave:Draft", {{390, 3}, {293, 1}}, 1, {{488, 1}, {8197, 3}, {390, 3}, {293, 1}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperType:NormalReverce", {}, 1, {{388, 22}}},
      {"PaperType:Thick", {{388, 0}}, 1, {{388, 1}}},
      {"PaperType:HighQuality", {}, 0},
      {"PaperTypeForAPS:OHP", {}, 1, {{4102, 3}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"ConfidentialDocumentName:ABCDEFGHIJKL", {}, 1},
      {"ConfidentialDocumentName:ABCDEFGHIJKLM", {}, 0},
      {"SetDefault:", {{8, 12}, {265, 1}, {4102, 1}}, 1, {{8, 9}, {265, 7}, {4102, 48}}},
      {"Res:1200", {}, 1, {{443, 4}}},
      {"OutBin:MainTray", {}, 1, {{266, 1}}},
  }, kWorkingOnly);
  std::vector<SettingCase> refused;
  for (const char* s : {"ColorMode:Auto", "VagueAuto:Yes", "AdjustQuality:Offer", "QualityType:Photo",
                        "IntentType:Photo", "ImageAutoAdjust:Sight", "AdjustColorBalance:0", "AdjustObjectChroma:0",
                        "AdjustColorLow:0", "AdjustColorMid:0", "AdjustColorHigh:0", "ProfileType:0",
                        "ProfileWhitePoint:0", "ProfileGamma:0", "ICCProfileMonitorFile:a.icm",
                        "ICCProfileImageFile:a.icm", "EcoPrint:Yes", "GrayH:Yes", "Trapping:Yes", "NIERange:Yes",
                        "SpecifyScreen:Yes", "GradationEnhance:Yes", "UseDmColor:Yes", "PaperSize:LongB",
                        "Staple:TopLeft", "SintenBoxNumber:1"})
    refused.push_back({s, {}, 0});
  RunSettings(refused, kWorkingOnly);
}

// Without a set, words that need a device option are refused and the others accepted.
TEST_F(QuessaConverters, WordsWithoutASet) {
  QuessaItems();
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_PaperSource", 1000, "Tray2", 0}, {"AC_PaperSource", 1000, "Tray1", 1},
      {"AC_PaperSize", 1041, "User20", 1},  {"AC_PaperSize", 1041, "LongA", 0},
      {"AC_PrintType", 1131, "Yes", 0},     {"AC_PrintType", 1131, "CreateForm", 1},
      {"AC_ScalingVertical", 1430, "2500", 1}, {"AC_ScalingHorizontal", 1431, "40001", 0},
  });
}

// Margins by name, user forms, and SetForm refusing every form.
TEST_F(QuessaConverters, MarginsAndUserForms) {
  QuessaItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"A4", {500, 500, 500, 500}, 1}, {"a4", {501, 0, 0, 0}, 0},  {"A4", {-1, 0, 0, 0}, 0},
      {"Hagaki", {500, 0, 500, 0}, 0}, {"LongA", {0, 0, 0, 0}, 0}, {"A6", {0, 0, 0, 0}, 0},
      {"B6", {0, 0, 0, 0}, 0},         {"LongAx4", {0, 0, 0, 0}, 1}, {"Userx", {0, 0, 0, 0}, 0},
      {"User7", {0, 0, 0, 0}, 0},
  });
  struct Form {
    LONG length, width;
    int unit;
    bool passes;
  } forms[] = {
      {9000, 2970, 1, true},  {9001, 2970, 1, false}, {9000, 749, 1, false}, {980, 981, 1, false},
      {3543, 1169, 2, true},  {3544, 1169, 2, false}, {3544, 1169, 1, true}, {3543, 1169, 0, true},
  };
  for (const Form& c : forms) {
    SCOPED_TRACE(testing::Message() << c.length << "x" << c.width << " unit " << c.unit);
    SinkScope s;
    Close();
    ASSERT_NE(Open(kLogTrace), nullptr);
    const int result = h->object->SetForm_HJVer6(c.length, c.width, "Paper", c.unit, 0);
    const auto lines = s.sink.Texts();
    EXPECT_EQ(std::any_of(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.find("CDrvQvBase::SetForm_HJVer6()") != std::string::npos; }),
              c.passes);
    if (!c.passes) {
      EXPECT_EQ(result, 0);
    }
    EXPECT_EQ(h->object->SetForm(1, 2970, 2100, "Paper", 1), 0);
  }
}

// The choice converters look their targets up, then read each of their conditions once.
TEST_F(QuessaConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_PrintType", 1131, {334, 336, 771, 1429}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443}},
      {"AC_EnableMixsizePrint", 1167, {498, 437, 8232}},
  });
  Close();
}

}  // namespace
