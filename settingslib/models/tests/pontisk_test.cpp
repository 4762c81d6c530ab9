// The Pontisk printers and fax drivers: registrations across the generations, member lists, setting
// converters, paper margins and user forms.
#include <string>
#include <vector>

#include "settingslib/catalogue/pontisk_drivers.h"
#include "settingslib/models/pontisk/pontisk.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/pontisk_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

constexpr const char* kVersion = "2.6.0.13";

std::string DriverOf(int model, bool fax) {
  return fax ? catalogue::PontiskFaxDriverName(model) : catalogue::PontiskDriverName(model);
}

class Pontisk : public ModelTest {
 protected:
  // Installs without opening. A test that reaches through h has to call StartItems and Open itself
  // and Close at the end, while the tests built on RunSettings or RunUserForms alone go straight
  // on from here.
  void Use(int model, bool fax = false) { Install(DriverOf(model, fax), kVersion, PontiskItems); }
};

// Every name from its least version on, up to the family's end, by the generation whose least version is the
// highest not above the driver's; nothing below the first.
TEST_F(Pontisk, Registrations) {
  RunRegistrationCases(
      {
          {DriverOf(0, false), "2.6.0.13", typeid(CQvDdmPontisk_a), 139, 1125, kKindPrinter},
          {DriverOf(1, false), "2.6.0.13", typeid(CQvDdmPontisk_a), 139, 1126, kKindPrinter},
          {DriverOf(2, false), "2.6.9.0", typeid(CQvDdmPontisk_a), 139, 1127, kKindPrinter},
          {DriverOf(0, true), "2.6.0.13", typeid(CQvDdmPontisk_aFAX), 140, 1131, kKindFax},
          {DriverOf(2, true), "2.6.5.0", typeid(CQvDdmPontisk_aFAX), 140, 1133, kKindFax},
          {DriverOf(3, false), "2.6.0.13", typeid(CQvDdmPontisk_aVariant1), 139, 1122, kKindPrinter},
          {DriverOf(5, false), "2.6.0.13", typeid(CQvDdmPontisk_aVariant1), 139, 1124, kKindPrinter},
          {DriverOf(4, true), "2.6.0.13", typeid(CQvDdmPontisk_aFAXVariant1), 140, 1129, kKindFax},
          {DriverOf(5, true), "2.6.0.13", typeid(CQvDdmPontisk_aFAXVariant1), 140, 1130, kKindFax},
          {DriverOf(0, false), "2.6.0.12", typeid(void)},
          {DriverOf(4, true), "2.6.0.12", typeid(void)},
          {DriverOf(1, false), "3.0.0.0", typeid(void)},
          {DriverOf(0, false), "2.6.9.1", typeid(CQvDdmPontiskPL), 139, 1125, kKindPrinter},
          {DriverOf(2, false), "2.6.14.0", typeid(CQvDdmPontiskPL), 139, 1127, kKindPrinter},
          {DriverOf(3, false), "2.6.9.1", typeid(CQvDdmPontiskPL), 139, 1122, kKindPrinter},
          {DriverOf(5, true), "2.6.9.1", typeid(CQvDdmPontiskPLFAX), 140, 1130, kKindFax},
          {DriverOf(1, true), "2.6.10.0", typeid(CQvDdmPontiskPLFAX), 140, 1132, kKindFax},
          {DriverOf(4, false), "2.6.9.0", typeid(CQvDdmPontisk_aVariant1), 139, 1123, kKindPrinter},
      },
      PontiskItems);
}

// The lists end with the class's own members in construction order; the fax drivers' own come last.
TEST_F(Pontisk, MemberLists) {
  // These strings are compared with the names the object reports, so a spelling such as
  // AC_CsutomPaperSizeS must change here and in the class together or not at all.
  const std::vector<std::string> converters = {
      "AC_SPL_SetDefault",      "AC_SPL_SetColorMode",  "AC_PaperSize",
      "AC_CsutomPaperSizeS",    "AC_CsutomPaperSizeL",  "AC_CoverBin",
      "AC_CoverType",           "AC_PrintToCover",      "AC_TopCover",
      "AC_FrontCoverBin",       "AC_BackCover",         "AC_BackCoverBin",
      "AC_InsertSheetInterposer", "AC_InsertSheetInterposerBin", "AC_InsertSheetPos",
      "AC_Staple",              "AC_Folding",           "AC_Res",
      "AC_OutputSelection",     "AC_UseSaddleStapler",  "AC_PosterDivision",
      "AC_NIERange",            "AC_SwitchDuplexInJob"};
  const std::vector<std::string> faxConverters = {"AC_AdjustColorBalance", "AC_FaxToNAISEN", "AC_FaxToGAISEN",
                                                  "AC_FaxToNumber"};
  // Unlike the converters, this list is compared whole and for both kinds of driver, so a device
  // converter added anywhere, or to the fax class alone, fails the test.
  const std::vector<std::string> devices = {"DEVAC_DuplexUnit",      "DEVAC_SideTray",
                                            "DEVAC_ROMVERSION",      "DEVAC_PunchHoleStatusToPunchHole",
                                            "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_PaperSizeGroup",
                                            "DEVAC_HDD",             "DEVAC_HddToOffset",
                                            "DEVAC_BookletTray",     "DEVAC_Finisher",
                                            "DEVAC_TrayModuleSelect", "DEVAC_RestrictColorMode"};
  // Takes the last n names; n must not exceed the list's length. The cast makes the count signed,
  // as iterator arithmetic expects.
  auto tail = [](const std::vector<std::string>& list, size_t n) {
    return std::vector<std::string>(list.end() - static_cast<std::ptrdiff_t>(n), list.end());
  };
  for (bool fax : {false, true}) {
    SCOPED_TRACE(fax ? "fax" : "printer");
    Use(0, fax);
    StartItems();
    ASSERT_NE(Open(), nullptr);
    const auto c = Names(h->object->converters);
    const auto r = Names(h->object->rules);
    if (fax) {
      EXPECT_EQ(tail(c, 4), faxConverters);
      EXPECT_EQ(r.back(), "CSR_OUTPAPERtoPAPERTYPE");
      // The rule that ends the printer's list is second to last here: the fax driver places its
      // paper-type rule behind it.
      EXPECT_EQ(r[r.size() - 2], "CSR_MANUAL_BINtoOUTPUT_SELECTION");
    } else {
      // The window follows the length of the expected list, so a name added to that list is
      // checked without changing a count here.
      EXPECT_EQ(tail(c, converters.size()), converters);
      EXPECT_EQ(tail(r, 2), (std::vector<std::string>{"CSR_PAPERSOURCEtoPAPERTYPEAPS",
                                                       "CSR_MANUAL_BINtoOUTPUT_SELECTION"}));
      // Pins the rule's distance from the end. A rule added or dropped anywhere after it shifts
      // this index and fails the test, even though the names in between are not compared. The 49
      // has to move with such a change.
      EXPECT_EQ(r[r.size() - 49], "CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE");
    }
    EXPECT_EQ(Names(h->object->deviceConverters), devices);
    // Checked by number alone: a device rule replaced by another one would not show here.
    EXPECT_EQ(Names(h->object->deviceRules).size(), 6u);
    EXPECT_EQ(Working(19), -1);  // ignored
    Close();
  }
}

// Defaults, colour mode, papers, custom size, covers and their trays, the resolution and the output
// destination.
TEST_F(Pontisk, Converters) {
  // Each row below gives the setting text, the items set beforehand, the result (1 taken, 0
  // refused) and, for a setting that is taken, the items expected afterwards.
  Use(0);
  // Many rows come in pairs around one condition. Paper names ignore case, as "a4" stores 8 = 9,
  // and the long custom edge takes 4830 but refuses 4831. "1500mm" counts as 1500, so text after
  // the digits does not spoil a size. Tray3 stores 407 = 2 while 805 is 1 but is refused at 805 =
  // 2, where Tray3Large takes over with 261. SetDefault accepts just the empty value, and is
  // refused when item 4112 is absent.
  RunSettings({
      {"SetDefault:", {{8, 8}, {404, 1}, {4097, 4}, {271, 776}, {4102, 1}, {266, 12}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {404, 0}, {293, 2}, {266, 1}, {4102, 48}, {4097, 0}, {271, 264}, {4112, 0}}},
      {"SetDefault:1", {}, 0},
      {"SetDefault:", {{4112, kAbsent}}, 0},
      {"ColorMode:Auto", {{1106, 0}, {270, 1}}, 1, {{270, 0}}},
      {"ColorMode:Auto", {{1106, 1}}, 0},
      {"ColorMode:BlackAndWhite", {{1106, 1}}, 1, {{270, 1}}},
      {"PaperSize:a4", {{804, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:Letter", {}, 0},
      {"CustomPaperSizeS:999", {}, 0},
      {"CustomPaperSizeS:1000", {}, 1, {{10, 1000}, {555, 1000}}},
      {"CustomPaperSizeS:3051", {}, 0},
      {"CustomPaperSizeL:4830", {}, 1, {{9, 4830}, {556, 4830}}},
      {"CustomPaperSizeL:4831", {}, 0},
      {"CustomPaperSizeL:1500mm", {}, 1, {{9, 1500}, {556, 1500}}},
      {"CoverBin:Tray1", {}, 0},
      {"CoverType:Top", {}, 1, {{404, 1}, {505, 1}}},
      {"CoverType:Blank", {{505, 1}}, 1, {{404, 1}, {505, 0}}},
      {"PrintToCover:Yes", {}, 1, {{505, 1}}},
      {"FaceCover:Yes", {}, 1, {{404, 1}}},
      {"ReverceCover:Yes", {}, 1, {{405, 1}}},
      {"InsertSheetCover:Yes", {{409, 3}}, 1, {{406, 1}}},
      {"FaceCoverTray:Tray3", {{805, 1}}, 1, {{407, 2}}},
      {"FaceCoverTray:Tray3", {{805, 2}}, 0},
      {"FaceCoverTray:Tray3Large", {{805, 2}, {265, 261}}, 1, {{407, 261}}},
      {"ReverceCoverTray:MSI", {}, 1, {{408, 4}}},
      {"InsertSheetTray:Tray4", {{805, 1}}, 1, {{409, 257}}},
      {"InsertSheetTray:Auto", {}, 0},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 776}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {320, 0}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {320, 2}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 5}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 0}, {320, 0}}, 1, {{444, 0}, {266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {320, 2}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {266, 15}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:FaceUpTray", {{780, 0}}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"PosterDivision:1X2", {}, 1, {{296, 258}}},
      {"NIERange:Yes", {}, 1, {{554, 1}}},
      {"SwitchDuplexInJob:Yes", {{1029, 1}}, 1, {{963, 1}}},
  }, kWorkingOnly);
}

// Staples by the finisher, pages per sheet and orientation; folding and saddle stapling by the booklet tray.
TEST_F(Pontisk, StapleFoldingAndSaddleStapler) {
  Use(0);
  // Items 320, 4097 and 4112 move together: saddle stitching is 11, 5 and 2, and folding through
  // UseSaddleStapler is 0, 5 and 1. Leaving saddle stitching by any of the three settings
  // therefore resets the others, whereas "Staple:None" from a corner staple (320 = 2) leaves 4097
  // = 4 and 4112 = 1 alone. Saddle stitching depends on 794, not on the finisher: it is taken with
  // 807 = 0 and 794 = 1, and refused with 807 = 3 and 794 = 0. A staple may also turn the page, as
  // UpperLeftLAND changes item 7 from 1 to 2.
  RunSettings({
      {"Staple:LeftDouble", {{807, 0}}, 0},
      {"Staple:LeftDouble", {{807, 1}, {295, 1}, {7, 1}}, 1, {{320, 1}, {326, 771}, {342, 0}}},
      {"Staple:LeftDouble", {{807, 3}, {295, 2}, {7, 1}}, 1, {{320, 1}, {326, 514}}},
      {"Staple:UpperLeftLAND", {{807, 1}, {295, 1}, {7, 1}}, 1, {{320, 2}, {326, 515}, {7, 2}}},
      {"Staple:BottomLeft", {{807, 1}, {295, 8}, {7, 2}}, 1, {{320, 8}, {326, 515}}},
      {"Staple:MixSize", {{807, 1}}, 1, {{320, 9}, {326, 1542}, {342, 1}}},
      {"Staple:None", {{320, 11}, {4097, 5}, {4112, 2}}, 1, {{320, 0}, {326, 0}, {4097, 0}, {4112, 0}}},
      {"Staple:None", {{320, 2}, {4097, 4}, {4112, 1}}, 1, {{320, 0}, {4097, 4}, {4112, 1}}},
      {"Staple:SaddleStich", {{807, 0}, {794, 1}}, 1, {{320, 11}, {326, 2056}, {4097, 5}, {4112, 2}}},
      {"Staple:SaddleStich", {{807, 3}, {794, 0}}, 0},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
      {"Folding:FoldingFolio", {{794, 1}, {4112, 2}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 0}, {1029, 3}}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {{794, 1}, {320, 2}, {4112, 0}}, 1, {{4097, 5}, {4112, 0}, {320, 2}}},
      {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {4112, 2}}, 1, {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 2}}, 1, {{4097, 0}, {320, 2}}},
      {"UseSaddleStapler:Fold", {{794, 1}, {1029, 1}}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:Yes", {{794, 0}}, 0},
      {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {4097, 5}}, 1, {{4112, 0}, {320, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{4112, 0}, {320, 3}, {4097, 4}}, 1, {{4112, 0}, {320, 3}, {4097, 4}}},
  }, kWorkingOnly);
}

// The resolution looks its targets up and compares the words; only "Auto" reads the print mode and then the
// document-property guarantee.
TEST_F(Pontisk, ResolutionAsksItsConditionsAtAuto) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Even a word that is refused causes the three target reads, which proves that the lookup comes
  // before the comparison of words.
  ExpectRefusedWordReads(*h->object, {{"AC_Res", 1007, {20, 21, 443}}});
  const std::vector<DWORD> targets = {20, 21, 443};
  // Builds the expected sequence: the targets, then the conditions asked, then the accesses made
  // by writing the targets.
  const auto reads = [&](const std::vector<DWORD>& conditions) { return Written(Then(targets, conditions), targets); };
  const auto res = [&](LONG mode, LONG guarantee) { return AtZero(targets, {{271, mode}, {440, guarantee}}); };
  // "200" asks no condition although the mode would allow it. "Auto" reads 440 only when 271 is
  // 264; with 257 the answer is already settled, so the second read must not appear.
  RunConverterReads(*h->object, {
      {"AC_Res", 1007, "200", res(264, 0), 1, reads({})},
      {"AC_Res", 1007, "Auto", res(264, 1), 1, reads({271, 440})},
      {"AC_Res", 1007, "Auto", res(257, 0), 1, reads({271})},
  });
  Close();
  // "Auto" gives 300 in one combination, 271 = 264 with 440 = 0; changing either one gives 600.
  // "Res:600" reaches the same 20 and 21 but stores 443 = 3 instead of 0, so item 443 keeps an
  // explicit choice apart from an automatic one.
  RunSettings({
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 257}, {440, 0}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:600", {{271, 264}, {440, 0}}, 1, {{20, 600}, {21, 600}, {443, 3}}},
  }, kWorkingOnly);
}

// The output selection looks its targets up first, once; "NotSpecified" then asks the finisher before the staple
// position, row by row, and is written through the targets found (each checked, then set).
TEST_F(Pontisk, OutputSelectionLooksItsTargetsUpFirst) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  ExpectRefusedWordReads(*h->object, {{"AC_OutputSelection", 1168, {444, 266}}});
  // Puts the condition reads between the first lookup and the write. For {807, 320} the result is
  // 444, 266, 807, 320, 444, 266, 444, 266.
  const auto reads = [](std::vector<DWORD> between) {
    std::vector<DWORD> all = {444, 266};
    all.insert(all.end(), between.begin(), between.end());
    // The write touches the targets in two passes over the pair, not twice in a row for each of
    // them.
    for (int i = 0; i < 2; ++i) all.insert(all.end(), {444, 266});
    return all;
  };
  // Both targets are present in every case, so the rows need to name just the options that steer
  // the choice.
  const auto items = [](std::vector<Item> options) {
    std::vector<Item> all = {{444, 1}, {266, 1}};
    all.insert(all.end(), options.begin(), options.end());
    return all;
  };
  // A repeated 807 means that one row of the choice failed and the next one asked again: with 807
  // = 1 it is read once, with 807 = 3 twice. With 807 = 0 both attempts fail, so 320 is not read
  // even though it is set. 4097 is reached only with 794 = 1; at 794 = 0 the reads end with 320.
  // The two named trays read one option each, 807 or 780.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "NotSpecified", items({{807, 1}, {320, 2}}), 1, reads({807, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", items({{807, 3}, {794, 1}, {320, 0}, {4097, 5}}), 1,
       reads({807, 807, 794, 320, 4097})},
      {"AC_OutputSelection", 1168, "NotSpecified", items({{807, 3}, {794, 0}, {320, 0}}), 1,
       reads({807, 807, 794, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", items({{807, 0}, {320, 2}}), 1, reads({807, 807})},
      {"AC_OutputSelection", 1168, "HighCapacityStacker", items({{807, 3}}), 1, reads({807})},
      {"AC_OutputSelection", 1168, "FaceUpTray", items({{807, 0}, {780, 1}}), 1, reads({780})},
  });
  Close();
}

// Insert positions go into the first empty one of the twenty; the empty value clears them all.
TEST_F(Pontisk, InsertPositions) {
  Use(0);
  std::vector<Item> full;
  // Fills all twenty items with 15 to 34. The values must not be 0, which counts as empty, and
  // they leave out 40, so the refusal of 40 below comes from the lack of room and not from a
  // duplicate.
  for (DWORD id = 415; id <= 434; ++id) full.push_back({id, static_cast<LONG>(id - 400)});
  // Positions run from 2 to 9999, with 1 and 10000 refused just outside. A new position goes into
  // the first zero and nothing is sorted: 12 lands between 5 and 9 when 416 is the gap. The last
  // row shows that all twenty items must exist, since 7 is refused with 434 absent although 415
  // could take it.
  RunSettings({
      {"InsertPaperPos:12", {{415, 5}, {416, 9}}, 1, {{415, 5}, {416, 9}, {417, 12}, {418, 0}}},
      // A gap keeps the later position: the new one fills the gap.
      {"InsertPaperPos:12", {{415, 5}, {416, 0}, {417, 9}}, 1, {{415, 5}, {416, 12}, {417, 9}, {418, 0}}},
      {"InsertPaperPos:2", {}, 1, {{415, 2}}},
      {"InsertPaperPos:9999", {}, 1, {{415, 9999}}},
      {"InsertPaperPos:1", {}, 0},
      {"InsertPaperPos:10000", {}, 0},
      {"InsertPaperPos:40", full, 0},
      {"InsertPaperPos:", {{415, 5}, {434, 7}}, 1, {{415, 0}, {434, 0}}},
      {"InsertPaperPos:7", {{434, kAbsent}}, 0},
  });
}

// Without a set only the words that need no option are taken; insert positions by their range alone.
TEST_F(Pontisk, ValidityWithoutASet) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The refused words depend on an option that cannot be looked up here: "LeftDouble" needs a
  // finisher and "FoldingFolio" the booklet tray. "None" and "NotSpecified" pass because their
  // validity needs no option, even though applying "NotSpecified" does read some. Position "1"
  // fails by range, not for want of a set.
  RunConverterChecks(*h->object, {
      {"AC_InsertSheetPos", 1141, "500", 1}, {"AC_InsertSheetPos", 1141, "1", 0},
      {"AC_Staple", 1006, "None", 1},        {"AC_Staple", 1006, "LeftDouble", 0},
      {"AC_SPL_SetColorMode", 1076, "Auto", 0}, {"AC_SPL_SetColorMode", 1076, "BlackAndWhite", 1},
      {"AC_OutputSelection", 1168, "FaceUpTray", 0}, {"AC_OutputSelection", 1168, "NotSpecified", 1},
      {"AC_Folding", 1172, "FoldingFolio", 0},
  });
  Close();
}

TEST_F(Pontisk, PaperMargins) {
  Use(0);
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each row gives a paper name, four margins and the expected answer. A single margin may be 0 to
  // 500, so 501 and -1 are refused on A4. The first and third margins are also taken together
  // against the short edge, which is why the same 500 and 500 pass on A4 and fail on Hagaki. Names
  // ignore case, and "Letter" and "C4" are refused even with zero margins, so there the name alone
  // decides.
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},
      {"a4", {500, 0, 500, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},
      {"A4", {0, 0, 0, -1}, 0},
      {"OhhukuHagakiYoko", {0, 0, 0, 0}, 1},
      {"Hagaki", {500, 0, 500, 0}, 0},  // 1000 is not less than the short edge of 1000
      {"8KAI", {0, 500, 0, 500}, 1},
      {"Letter", {0, 0, 0, 0}, 0},
      {"C4", {0, 0, 0, 0}, 0},
      {"User1", {0, 0, 0, 0}, 0},  // no user paper 1 stored
  });
  Close();
}

TEST_F(Pontisk, UserForms) {
  Use(0);
  // A row holds the form number, the long edge, the short edge, a unit code and whether the form
  // is accepted. Numbers run from 1 to 20, with 0 and 21 refused. Under code 1 a form of 1000 by
  // 1000 passes and so does 4830 by 3050, while a long edge of 4831 does not. Code 2 has bounds of
  // its own: 1902 passes and 1903 fails for the long edge, and a short edge of 393 is too small.
  // Equal edges are allowed.
  RunUserForms({
      {1, 1000, 1000, 1, true},
      {1, 999, 1000, 1, false},
      {20, 4830, 3050, 1, true},
      {1, 4831, 3050, 1, false},
      {1, 3000, 3051, 1, false},
      {2, 1902, 1201, 2, true},
      {2, 1903, 1201, 2, false},
      {2, 394, 393, 2, false},
      {21, 2000, 2000, 1, false},
      {0, 2000, 2000, 1, false},
      {3, 1500, 2000, 1, false},  // the long edge shorter than the short one
  });
}

}  // namespace
