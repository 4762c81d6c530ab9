#include <set>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/cremlo_drivers.h"
#include "settingslib/models/cremlo/cremlo.h"
#include "settingslib/models/tests/cremlo_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class CremloConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::CremloDriverName(), "2.6.1.7", CremloItems); }
  // User paper n of `longEdge` by `shortEdge` (0.1 mm) as the spooler's form.
  void AddUserForm(int n, LONG longEdge, LONG shortEdge) {
    HANDLE p = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &p, &all));
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    FORM_INFO_1W form{0, name.data(), {longEdge * 100, shortEdge * 100}, {0, 0, longEdge * 100, shortEdge * 100}};
    ASSERT_TRUE(AddFormW(p, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(p);
  }
};

// Each driver name selects the class from its least version on, up to the family's end.
class CremloVersions : public ModelTest {};
TEST_F(CremloVersions, RegistrationByNameAndVersion) {
  const std::type_index cremlo = typeid(CQvDdmCremlo);
  RunRegistrationCases(
      {
          {catalogue::CremloDriverName(), "2.6.1.7", cremlo, 144, 1145},
          {catalogue::CremloDriverName(), "2.6.2.0", cremlo, 144, 1145},
          {catalogue::CremloDriverName(), "2.6.1.6"},
          {catalogue::CremloDriverName(), "3.0.0.0"},
          {catalogue::CremloOemDriverName(), "1.0.1.6", cremlo, 144, 4067},
          {catalogue::CremloOemDriverName(), "1.0.2.9", cremlo, 144, 4067},
          {catalogue::CremloOemDriverName(), "1.0.1.5"},
      },
      CremloItems);
  // A printer of the class takes settings, ignores attribute 19 and starts upright.
  Install(catalogue::CremloDriverName(), "2.6.1.7", CremloItems);
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
  EXPECT_EQ(Working(7), 1);
}

TEST_F(CremloConverters, MemberListsAfterConstruction) {
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member replaces keep the base's order and come first, then the 38 own.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  const auto common = Names(base.converters);
  ASSERT_EQ(converters.size(), common.size() - 9 + 38);
  const size_t own = converters.size() - 38;
  std::set<std::string> ownNames(converters.begin() + own, converters.end());
  std::vector<std::string> kept;
  for (const std::string& n : common)
    if (!ownNames.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + own), kept);
  EXPECT_EQ(converters[own], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[own + 22], "AC_InsertSheetPos");
  EXPECT_EQ(converters.back(), "AC_TrustMarking");
}

// Paper and output sizes: pairs in the second item, sizes that are no output size, user papers.
TEST_F(CremloConverters, PaperSizes) {
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A1", {{327, 12}, {262, 9}}, 1, {{8, 270}, {327, 12}}},
      {"PaperSize:B4", {}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:11X17", {}, 1, {{8, 3}, {327, 1}}},
      {"PaperSize:10X11", {{262, 9}}, 1, {{8, 45}}},
      {"PaperSize:Monarch", {{265, 4}}, 1, {{8, 37}}},
      {"PaperSize:JENVCHOU3YOU", {{265, 4}}, 1, {{8, 269}}},
      {"PaperSize:SameAsPaperSize", {}, 0},
      {"PaperSize:A6", {}, 0},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:a5", {}, 1, {{262, 11}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:You4", {{265, 4}}, 1, {{262, 272}}},
  });
  // Accepted, though the rules then refuse an unregistered user paper.
  RunSettings({{"PaperSize:User20", {}, 1, {{8, 301}}},
               {"PaperSize:User5", {}, 1, {{8, 266}}},
               {"OutPaper:User7", {}, 1, {{262, 288}}},
               {"OutPaper:User21", {}, 0}},
              kWorkingOnly);
}

// Trays by the tray module (805); cover trays offer no "Auto".
TEST_F(CremloConverters, TraysByModule) {
  RunSettings({
      {"PaperSource:Tray2", {{805, 1}}, 0},
      {"PaperSource:Tray2", {{805, 2}}, 1, {{265, 3}}},
      {"PaperSource:Tray3", {{805, 2}}, 0},
      {"PaperSource:Tray3", {{805, 3}}, 1, {{265, 2}}},
      {"PaperSource:Tray4", {{805, 3}}, 0},
      {"PaperSource:Tray4", {{805, 4}}, 1, {{265, 257}}},
      {"PaperSource:Tray4", {{805, kAbsent}}, 0},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray5", {{265, 1}}, 1, {{265, 4}}},
      {"PaperSource:Auto", {{265, 1}}, 1, {{265, 7}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray3", {{805, 4}}, 1, {{389, 2}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray1", {{407, 3}}, 1, {{407, 1}}},
      {"ReverceCoverTray:Auto", {}, 0},
      {"ReverceCoverTray:Tray2", {{805, 2}}, 1, {{408, 3}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"InsertSheetTray:Tray4", {{805, 4}}, 1, {{409, 257}}},
  });
}

// Covers and inserted sheets, with the insert positions going into the first free one.
TEST_F(CremloConverters, CoversAndInsertedSheets) {
  std::vector<Item> full;
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id)});
  RunSettings({
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"CoverType:None", {{404, 1}, {505, 1}}, 1, {{404, 0}, {505, 0}}},
      {"CoverType:Back", {}, 0},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:Yes", {}, 1, {{405, 1}}},
      {"InsertSheetCover:Yes", {{415, 3}}, 1, {{406, 1}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"InsertPaperPos:5", {{415, 3}, {416, 7}}, 1, {{415, 3}, {416, 7}, {417, 5}, {418, 0}}},
      // A gap in the stored list is filled first; nothing stored beyond it is overwritten.
      {"InsertPaperPos:5", {{415, 3}, {417, 7}}, 1, {{415, 3}, {416, 5}, {417, 7}, {418, 0}}},
      {"InsertPaperPos:2", {}, 1, {{415, 2}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:0", {}, 0},
      {"InsertPaperPos:-4", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:page", {}, 0},
      {"InsertPaperPos:5", full, 0},
      {"InsertPaperPos:", {{415, 3}, {434, 8}}, 1, {{415, 0}, {434, 0}}},
      {"InsertPaperPos:5", {{434, kAbsent}}, 0},
  });
}

// Settings that depend on options and the print mode, and the job and quality words.
TEST_F(CremloConverters, JobAndQualitySettings) {
  RunSettings({
      {"ColorMode:Auto", {{270, 1}, {1106, 0}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:blackandwhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PrintType:SamplePrint", {{771, 0}}, 0},
      {"PrintType:Yes", {{771, 0}}, 0},
      {"PrintType:No", {{771, 0}, {334, 1}}, 1, {{334, 0}}},
      {"PosterDivision:3X3", {}, 1, {{296, 771}}},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      {"PaperType:CoatedPaper3Reverce", {}, 1, {{388, 60}}},
      {"PaperType:HagakiReverce", {}, 1, {{388, 19}}},
      {"PaperType:Thin", {}, 0},
      {"PaperTypeForAPS:CoatedPaper3", {}, 1, {{4102, 59}}},
      {"PaperTypeForAPS:ThickReverce", {}, 0},
      {"OutBin:MainTray", {{266, 0}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{444, 3}, {266, 0}}, 1, {{444, 0}, {266, 1}}},
      {"PrintMode:HighQuality", {}, 1, {{271, 776}}},
      {"PrintMode:HighMinute", {}, 0},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"QualityType:Draw", {}, 0},
      {"ImageAutoAdjust:Sight", {}, 1, {{291, 5}}},
      {"AdjustSharpness:Mid", {}, 1, {{553, 2}}},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"TT-Bitmap:Yes", {}, 1, {{500, 1}}},
  });
  // Accepted with the hard disk, though the rules then ask for a user name.
  RunSettings({{"PrintType:SamplePrint", {{771, 1}, {12, 2}}, 1, {{334, 2}}},
               {"PrintType:Yes", {{771, 1}}, 1, {{334, 1}}}},
              kWorkingOnly);
}

// "Auto" gives 300 dpi only in the normal mode without the guarantee.
TEST_F(CremloConverters, Resolution) {
  RunSettings({
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{443, 0}, {20, 300}, {21, 300}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{443, 0}, {20, 600}, {21, 600}}},
      {"Res:Auto", {{271, 776}, {440, 0}}, 1, {{443, 0}, {20, 600}, {21, 600}}},
      {"Res:200", {}, 1, {{443, 2}, {20, 200}, {21, 200}}},
      {"Res:300", {}, 1, {{443, 1}, {20, 300}, {21, 300}}},
      {"Res:1200", {}, 0},
  });
}

TEST_F(CremloConverters, SetDefaultResetsTheJob) {
  RunSettings({
      {"SetDefault:",
       {{8, 12}, {262, 9}, {265, 1}, {481, 1}, {321, 2}, {404, 1}, {293, 3}, {444, 2}, {266, 0}, {4102, 1},
        {271, 776}},
       1,
       {{8, 9}, {262, 267}, {265, 7}, {481, 0}, {321, 0}, {404, 0}, {293, 2}, {444, 0}, {266, 1}, {4102, 48},
        {388, 0}, {271, 264}}},
      {"SetDefault:x", {}, 0},
      {"SetDefault:", {{4102, kAbsent}, {8, 12}}, 0},
  });
}

// Keywords of the common converters that this model withdraws.
TEST_F(CremloConverters, WithdrawnKeywords) {
  RunSettings({
      {"DelayedPrintHour:1", {}, 0},
      {"DelayedPrintMinute:30", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:1234", {}, 0},
      {"PrintArea:Max", {}, 0},
      {"TextGrayGuarantee:Yes", {}, 0},
      {"GraphGrayGuarantee:Yes", {}, 0},
      {"GrayH:Yes", {}, 0},
  });
}

// Margins by paper name: the paper's width and length, and the user papers through their forms.
TEST_F(CremloConverters, MarginsByPaperName) {
  AddUserForm(3, 1000, 900);
  CremloItems();
  ASSERT_NE(Open(), nullptr);
  RunMarginCases({
      {"hagaki", {500, 0, 500, 0}, 0},  {"Hagaki", {499, 0, 500, 0}, 1}, {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, -1, 0, 0}, 0},         {"A1", {500, 500, 500, 500}, 1}, {"You3", {490, 0, 489, 0}, 1},
      {"You3", {490, 0, 490, 0}, 0},    {"User21", {0, 0, 0, 0}, 0},     {"Letter", {0, 0, 0, 0}, 0},
      {"User2", {0, 0, 0, 0}, 0},       {"User3", {0, 499, 0, 500}, 1},  {"User3", {450, 0, 450, 0}, 0},
      {"User3", {449, 0, 450, 0}, 1},
  });
}

// The resolution looks its targets up, then compares the value; it reads the print mode only for "Auto", and
// the guarantee only in the normal print mode.
TEST_F(CremloConverters, ResolutionReadsItsConditionsOnlyForAuto) {
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {{"AC_Res", 1007, {20, 21, 443}}});
  const std::vector<Item> items = {{20, 0}, {21, 0}, {443, 0}, {271, 264}, {440, 0}};
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "600", items, 1, {20, 21, 443, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "Auto", items, 1, {20, 21, 443, 271, 440, 20, 21, 443, 20, 21, 443}},
      {"AC_Res", 1007, "Auto", ItemsWithValues(items, {{271, 257}}), 1,
       {20, 21, 443, 271, 20, 21, 443, 20, 21, 443}},
  });
  Close();
}

}  // namespace
