// CQvDdmWistrac: its registrations, member list, setting converters and paper margins.
#include <algorithm>
#include <set>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/wistrac_drivers.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/wistrac_items.h"
#include "settingslib/models/wistrac/marzen.h"
#include "settingslib/models/wistrac/wistrac.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class WistracConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::WistracDriverName(0), "2.4.0.20", WistracItems); }

  // User paper n of the printer, its sides in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// Each product's name at the least version chooses the class with that product's model id, and the Marzen
// names their classes; below the least version no class of the family serves a name.
class WistracRegistrations : public ModelTest {};
TEST_F(WistracRegistrations, NameAndVersionChooseTheClass) {
  RunRegistrationCases(
      {
          {catalogue::WistracDriverName(0), "2.4.0.20", typeid(CQvDdmWistrac), 114, 1025, kKindPrinter},
          {catalogue::WistracDriverName(1), "2.4.0.20", typeid(CQvDdmWistrac), 114, 1024, kKindPrinter},
          {catalogue::WistracDriverName(2), "3.0.0.0", typeid(CQvDdmWistrac), 114, 1026, kKindPrinter},
          {catalogue::WistracDriverName(0), "2.4.0.19"},
          {catalogue::WistracDriverName(2), "2.3.255.255"},
          {catalogue::MarzenDriverName(), "2.4.4.0", typeid(CQvDdmMarzen), 117, 1045, kKindPrinter},
          {catalogue::MarzenDriverName(), "2.4.3.255"},
          {catalogue::MarzenKDriverName(), "2.5.0.0", typeid(CQvDdmMarzenK), 117, 1044, kKindPrinter},
          {catalogue::MarzenKDriverName(), "2.4.0.20"},
      },
      WistracItems);
}

// The common converters that no member names keep the base's order and come first; the 39 members follow in
// construction order, and the 23 replaced base converters are gone.
TEST_F(WistracConverters, MemberListAfterConstruction) {
  WistracItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmWistrac>(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  ASSERT_EQ(converters.size(), 140u);
  const std::vector<std::string> own(converters.end() - 39, converters.end());
  EXPECT_EQ(own.front(), "AC_SPL_SetDefault");
  EXPECT_EQ(own[15], "AC_PaperTypeForAPS");
  EXPECT_EQ(own[16], "AC_DevmodeBufferCheck");
  EXPECT_EQ(own[37], "AC_AdjustColorBalance");
  EXPECT_EQ(own.back(), "AC_PaperMargin");
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  std::vector<std::string> kept;
  for (const std::string& n : Names(base.converters))
    if (std::find(own.begin(), own.end(), n) == own.end()) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.end() - 39), kept);
  EXPECT_EQ(kept.size() + 23, Names(base.converters).size());
  EXPECT_EQ(h->object->rules.size(), 52u);
  EXPECT_EQ(h->object->rules.front()->name(), "CSR_HDD");
  EXPECT_EQ(h->object->rules.back()->name(), "CSR_PAGECOMPOSETYPEtoPRINTPOSITION");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_InputBin", "DEVAC_OHPBin",
                                      "DEVAC_CoverBin", "DEVAC_RearTray", "DEVAC_HddToOffset"}));
  EXPECT_EQ(Names(h->object->deviceRules), std::vector<std::string>{"DEVCSR_Tray3toTray4"});
}

TEST_F(WistracConverters, PapersAndOutputSizes) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 5}}, 1, {{8, 270}, {327, 5}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:You4", {}, 1, {{8, 272}}},
      {"PaperSize:User7", {{327, 5}}, 1, {{8, 288}, {327, 5}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"PaperSize:User21", {}, 0},
      {"PaperSize:A6", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0, {{8, 9}}},
      {"OutPaper:User7", {}, 1, {{262, 288}}},
      {"OutPaper:sameaspapersize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:B5", {}, 1, {{262, 13}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:11X15", {}, 0},
  }, kWorkingOnly);
}

// Trays 3 and 4 by their installed kind; "Tray1" by the manual tray; covers take no "Auto".
TEST_F(WistracConverters, TraysByTheirOptions) {
  RunSettings({
      {"PaperSource:Tray1", {{786, 1}}, 1, {{265, 4}}},
      {"PaperSource:Tray1", {{786, 0}}, 1, {{265, 1}}},
      {"PaperSource:MSI", {{786, 0}}, 0},
      {"PaperSource:Tray5", {{786, 1}}, 1, {{265, 4}}},
      {"PaperSource:Tray2", {{265, 1}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{801, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{801, 0}}, 0},
      {"PaperSource:Tray3", {{801, 2}}, 0},
      {"PaperSource:Tray3Large", {{801, 2}}, 1, {{265, 261}}},
      {"PaperSource:Tray3Large", {{801, 1}}, 0},
      {"PaperSource:Tray4", {{801, 1}, {802, 1}}, 1, {{265, 257}}},
      {"PaperSource:Tray4Large", {{801, 1}, {802, 2}}, 1, {{265, 262}}},
      {"PaperSource:Tray4Large", {{802, 1}}, 0},
      {"OHPInsertSheetBin:Auto", {{389, 3}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:MSI", {{786, 1}}, 1, {{389, 4}}},
      {"OHPInsertSheetBin:Tray3Large", {{801, 2}}, 1, {{389, 261}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray1", {}, 1, {{333, 1}}},
      {"CoverBin:Tray5", {{786, 1}}, 1, {{333, 4}}},
      {"CoverBin:Tray4", {{801, 1}, {802, 1}}, 1, {{333, 257}}},
  }, kWorkingOnly);
}

// The output bins need their trays; the output selection writes its bin, unspecified to the offset catch tray
// only while offset stacking is on there.
TEST_F(WistracConverters, OutputBinsOffsetAndSelection) {
  RunSettings({
      {"OutBin:RearTray", {{796, 1}}, 1, {{266, 22}}},
      {"OutBin:RearTray", {}, 0},
      {"OutBin:OffsetCatchTray", {{770, 1}}, 1, {{266, 14}}},
      {"OutBin:OffsetCatchTray", {}, 0},
      {"OutBin:MainTray", {{266, 22}}, 1, {{266, 1}}},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", {}, 0},
      {"OffsetCatch:None", {{331, 2}}, 1, {{331, 0}}},
      {"OutputSelection:NotSpecified", {{770, 1}, {331, 1}, {444, 2}}, 1, {{444, 0}, {266, 14}}},
      {"OutputSelection:NotSpecified", {{770, 1}, {331, 2}}, 1, {{444, 0}, {266, 14}}},
      {"OutputSelection:NotSpecified", {{770, 1}, {331, 0}, {266, 14}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {{770, 0}, {331, 1}, {266, 14}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:FaceUpTray", {{796, 1}}, 1, {{444, 2}, {266, 22}}},
      {"OutputSelection:FaceUpTray", {}, 0},
      {"OutputSelection:NotSpecified", {{266, kAbsent}}, 0},
  }, kWorkingOnly);
}

// Without an attribute set every option condition counts as not met.
TEST_F(WistracConverters, ValidityWithoutASet) {
  WistracItems();
  Given({{796, 1}, {770, 1}, {771, 1}, {786, 1}, {801, 1}});
  ASSERT_NE(Open(), nullptr);
  RunConverterChecks(*h->object, {
      {"AC_OutBin", 1001, "RearTray", 0},           {"AC_OutBin", 1001, "MainTray", 1},
      {"AC_OffsetCatch", 1055, "Job", 0},           {"AC_OffsetCatch", 1055, "None", 1},
      {"AC_PrintType", 1131, "Yes", 0},             {"AC_PrintType", 1131, "No", 1},
      {"AC_PaperSource", 1000, "Tray3", 0},         {"AC_PaperSource", 1000, "MSI", 0},
      {"AC_PaperSource", 1000, "Tray1", 1},         {"AC_OutputSelection", 1168, "FaceUpTray", 0},
      {"AC_OutputSelection", 1168, "NotSpecified", 1}, {"AC_CoverBin", 1130, "Tray2", 1},
      {"AC_PaperSize", 1001, "A4", 0},
  });
}

TEST_F(WistracConverters, TypesModesAndResolution) {
  RunSettings({
      {"PaperType:Unsetup", {{388, 1}}, 1, {{388, 0}}},
      {"PaperType:Recycle", {}, 1, {{388, 11}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:SuperThick", {}, 0},
      {"PaperTypeForAPS:SuperThick", {}, 1, {{4102, 2}}},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:SamplePrint", {}, 0},
      {"PrintType:No", {{334, 4}}, 1, {{334, 0}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"PrintMode:Normal", {}, 1, {{271, 264}}},
      {"Res:Auto", {{20, 200}, {443, 3}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {}, 0},
      {"ColorMode:blackandwhite", {}, 1, {{270, 1}}},
      {"ColorMode:Color", {}, 0},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
      {"PaperMargin:Yes", {}, 1, {{387, 1}}},
  });
}

// The margin converter needs and writes its one item.
TEST_F(WistracConverters, PaperMarginWritesOneItem) {
  WistracItems();
  Given({{4110, 7}});
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "PaperMargin:No"), 1);
  EXPECT_EQ(Working(387), 0);
  EXPECT_EQ(Working(4110), 7);
}

TEST_F(WistracConverters, DefaultsAndWithdrawnSettings) {
  const std::vector<Item> changed = {{8, 8},   {262, 9}, {265, 1}, {481, 1}, {267, 1}, {325, 1},
                                     {321, 1}, {332, 1}, {336, 1}, {339, 1}, {334, 1}, {331, 2},
                                     {444, 2}, {266, 22}, {4102, 0}};
  const std::vector<Item> defaults = {{8, 9},   {262, 267}, {265, 7}, {481, 0}, {267, 0}, {325, 0},
                                      {321, 0}, {332, 0},   {336, 0}, {339, 0}, {334, 0}, {331, 0},
                                      {444, 0}, {266, 1},   {4102, 48}};
  RunSettings({
      {"SetDefault:", With(changed, {{388, 3}}), 1, With(defaults, {{388, 0}})},
      {"SetDefault:", With(changed, {{388, 11}}), 1, With(defaults, {{388, 11}})},
      {"SetDefault:", {{4102, kAbsent}, {8, 8}}, 0, {{8, 8}}},
      {"SetDefault:Yes", {}, 0},
  }, kWorkingOnly);
  // Keywords the base class would take with these values and this family withdraws.
  RunSettings({
      {"NumColors:1", {}, 0},
      {"AdjustColorLow:0", {}, 0},
      {"Trapping:Yes", {{493, 0}}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"DevmodeBufferCheck:Yes", {{506, 0}}, 0},
  });
}

// Margins against the papers of the paper-size words and the user papers.
TEST_F(WistracConverters, MarginsAgainstThePaper) {
  AddUserPaper(2, 900, 1500);
  WistracItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"a4", 0, 0, 0, 0, 1},         {"A4", 500, 500, 500, 500, 1}, {"A4", 501, 0, 0, 0, 0},
      {"A4", -1, 0, 0, 0, 0},        {"Hagaki", 500, 0, 500, 0, 0}, {"Hagaki", 500, 0, 499, 0, 1},
      {"Monarch", 490, 0, 489, 0, 1}, {"Monarch", 490, 0, 490, 0, 0}, {"A0", 0, 0, 0, 0, 0},
      {"A6", 0, 0, 0, 0, 0},         {"User2", 400, 500, 400, 500, 1}, {"User2", 0, 500, 0, 500, 1},
      {"User2", 450, 0, 449, 0, 1}, {"User2", 450, 0, 450, 0, 0},  {"User3", 0, 0, 0, 0, 0},
      {"User21", 0, 0, 0, 0, 0},     {"UserSetting", 0, 0, 0, 0, 0},
  });
}

// The converters look their targets up, then ask each of their conditions once, those of single words too,
// before any word is compared: the trays ask trays 3 and 4 for each kind they may be, then the manual tray.
TEST_F(WistracConverters, ConvertersLookTheirTargetsUpThenAskEveryConditionBeforeTheWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 481, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266, 4102, 388, 388}},
      {"AC_OutBin", 1001, {266, 796, 770}},
      {"AC_PaperSource", 1000, {265, 801, 801, 802, 802, 786}},
      {"AC_OHPInsertSheetBin", 1075, {389, 801, 801, 802, 802, 786}},
      {"AC_CoverBin", 1130, {333, 801, 801, 802, 802, 786}},
      {"AC_OffsetCatch", 1055, {331, 770}},
      {"AC_PrintType", 1131, {334, 771}},
      {"AC_OutputSelection", 1168, {444, 266, 770, 331, 796}},
  });
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray3", {{265, 0}, {786, 1}, {801, 1}, {802, 0}}, 1, {265, 801, 801, 802, 802, 786, 265, 265}},
      {"AC_CoverBin", 1130, "Tray1", {{333, 0}, {786, 0}, {801, 2}, {802, 2}}, 1, {333, 801, 801, 802, 802, 786, 333, 333}},
      {"AC_OHPInsertSheetBin", 1075, "MSI", {{389, 0}, {786, 1}}, 1, {389, 786, 389, 389}},
      {"AC_OutputSelection", 1168, "NotSpecified", {{444, 1}, {266, 0}, {770, 1}, {331, 1}, {796, 0}}, 1,
       {444, 266, 770, 331, 796, 444, 266, 444, 266}},
  });
  Close();
}

}  // namespace
