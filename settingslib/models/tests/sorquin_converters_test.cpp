// CQvDdmSorquin: its registrations, member lists and the setting converters it replaces or adds.
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/models/sorquin/sorquin.h"
#include "settingslib/models/tests/sorquin_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Kinds 3 and 4 are not interchangeable. With 4 the cover trays accept Tray8 and the output bin
// accepts FoldedPaperTray, and 3 refuses both; MainTray is written as 23 with 3 and as 1 with 4.
constexpr Item kFinisher3{807, 3};
constexpr Item kFinisher4{807, 4};
// This and the folded-paper tray are separate options: a finisher kind alone does not bring them,
// so rows that need one list it beside the kind.
constexpr Item kBooklet{794, 1};
constexpr Item kFoldedTray{793, 1};

class SorquinConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::SorquinDriverName(1), "2.6.0.1", SorquinItems); }
};

// Installs nothing in SetUp, unlike SorquinConverters, because each registration row brings its
// own driver name and version.
class SorquinVersions : public ModelTest {};
TEST_F(SorquinVersions, NameAndVersionChooseTheClass) {
  std::vector<RegistrationCase> cases;
  // Printer and fax names share the index but not the class. The last number falls as n rises: n =
  // 2 expects 1161 for the printer and 1167 for the fax.
  for (int n = 0; n < catalogue::kSorquinNames; ++n) {
    const std::string printer = catalogue::SorquinDriverName(n), fax = catalogue::SorquinFaxDriverName(n);
    cases.push_back({printer, "2.6.0.1", typeid(CQvDdmSorquin), 147, 1163 - n, kKindPrinter});
    cases.push_back({fax, "2.6.0.1", typeid(CQvDdmSorquinFAX), 148, 1169 - n, kKindFax});
  }
  const std::string name = catalogue::SorquinDriverName(0);
  cases.push_back({name, "2.6.0.0"});
  cases.push_back({name, "2.99.255.255", typeid(CQvDdmSorquin), 147, 1163, kKindPrinter});
  cases.push_back({name, "3.0.0.0"});
  cases.push_back({catalogue::SorquinFaxDriverName(5), "2.6.0.0"});
  RunRegistrationCases(cases, SorquinItems);
}

TEST_F(SorquinConverters, MemberListsAndIgnoredItems) {
  SorquinItems();
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmSorquin>(), nullptr);
  const auto converters = Names(h->object->converters);
  // Has to stop the test on failure, since the fixed positions below (up to 146) index into this
  // list without a check of their own.
  ASSERT_EQ(converters.size(), 171u);
  // A set drops repeats, so equal sizes prove that no converter name occurs twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // Positions are pinned as well as names: a converter inserted earlier in the list shifts these
  // and fails here, even if the total were kept by removing another.
  EXPECT_EQ(converters[124], "AC_KindOfTab");
  EXPECT_EQ(converters[125], "AC_SPL_SetColorMode");
  EXPECT_EQ(converters[146], "AC_Screen");
  EXPECT_EQ(converters.back(), "AC_AdjustColorBalance");
  EXPECT_EQ(h->object->rules.size(), 136u);
  EXPECT_EQ(Names(h->object->rules)[66], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_OUTPAPERtoOUTPUTSELECTION");
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PunchHoleStatusToPunchHole", "DEVAC_8K16K", "DEVAC_CONFIDENTIALUSERNAME",
                                      "DEVAC_BookletTray", "DEVAC_FoldedPaperTray", "DEVAC_Finisher",
                                      "DEVAC_ROMVERSION", "DEVAC_HddToOffset", "DEVAC_OptionHCFSelect",
                                      "DEVAC_PaperSizeGroup", "DEVAC_POLISH"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_OStoJobOwner", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "DEVCSR_JobOwnerName",
                                      "DEVCSR_JobOwnerNameUser"}));
  // A plain setting goes through first, so item 19 is checked after a write and not only on a
  // freshly opened object.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);
}

TEST_F(SorquinConverters, PaperSizesByTheSizeGroup) {
  // A paper size writes two items, 8 and 327, and the two codes differ: a4 gives 9 and 8, B4 gives
  // 12 and 13. In group 2 the variant in 806 picks between two words: at 0 16KAI is accepted as
  // 258, at 1 it is refused and 16KAIW gives 283. The output paper has its own word list, which is
  // why UserSetting is accepted as 256 for PaperSize and refused for OutPaper. Custom sides are
  // checked on both sides of their limits, and text that is no number is refused.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:A5", {{327, 3}}, 1, {{8, 11}, {327, 3}}},
      {"PaperSize:8.5X11", {}, 1, {{8, 1}, {327, 3}}},
      {"PaperSize:SRA3", {}, 0},
      {"PaperSize:B4", {{804, 0}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}, {806, 0}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:JENVCHOU3", {{804, 1}}, 0},
      {"PaperSize:16KAI", {{804, 2}, {806, 0}}, 1, {{8, 258}, {327, 257}}},
      {"PaperSize:16KAI", {{804, 2}, {806, 1}}, 0},
      {"PaperSize:16KAIW", {{804, 2}, {806, 1}}, 1, {{8, 283}, {327, 282}}},
      {"PaperSize:8.46X12.4", {{804, 4}}, 1, {{8, 280}}},
      {"PaperSize:8.46X12.4", {{804, 1}}, 0},
      {"PaperSize:UserSetting", {}, 1, {{8, 256}}},
      {"PaperSize:User7", {}, 1, {{8, 288}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User7", {}, 1, {{262, 288}}},
      {"OutPaper:4X6", {{804, 2}}, 1, {{262, 278}}},
      {"OutPaper:A4Cover", {}, 1, {{262, 281}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:UserSetting", {}, 0},
      {"CustomPaperSizeS:1000", {}, 1, {{10, 1000}, {555, 1000}}},
      {"CustomPaperSizeS:3050", {}, 1, {{10, 3050}, {555, 3050}}},
      {"CustomPaperSizeS:999", {}, 0},
      {"CustomPaperSizeS:3051", {}, 0},
      {"CustomPaperSizeL:1480", {}, 1, {{9, 1480}, {556, 1480}}},
      {"CustomPaperSizeL:4570", {}, 1, {{9, 4570}, {556, 4570}}},
      {"CustomPaperSizeL:4571", {}, 0},
      {"CustomPaperSizeL:abc", {}, 0},
  }, kWorkingOnly);
}

TEST_F(SorquinConverters, GroupWordsNeedTheDevicesGroup) {
  SorquinItems();
  ASSERT_NE(Open(), nullptr);
  // Offers the word to the converters in list order and stops at the first that takes it, so false
  // means that none of them did. The null third argument leaves them without an object to read
  // options from: words that hold for any device still pass, while those tied to a size group,
  // feeder or finisher have nothing to confirm them and are refused.
  const auto accepts = [&](LONG keyword, const char* value) {
    for (CAttrConverter* c : h->object->converters)
      if (c->Convert(keyword, value, nullptr)) return true;
    return false;
  };
  EXPECT_TRUE(accepts(1041, "A3"));
  EXPECT_FALSE(accepts(1041, "Hagaki"));
  EXPECT_FALSE(accepts(1041, "4X6"));
  EXPECT_TRUE(accepts(1002, "SameAsPaperSize"));
  EXPECT_TRUE(accepts(1168, "NotSpecified"));
  EXPECT_FALSE(accepts(1168, "HighCapacityStacker"));
  EXPECT_FALSE(accepts(1000, "Tray6"));
  EXPECT_FALSE(accepts(1077, "Yes"));
}

TEST_F(SorquinConverters, TraysByTheFeederAndFinisher) {
  // The code of a tray can depend on the feeder in 810: Tray6 is 11 with feeder 1, 273 with feeder
  // 2 and refused with 0, while Tray7 exists only with feeder 2. Tray5 and MSI are two words for
  // code 4. Tray8 belongs to the covers and insert sheets and needs finisher kind 4; as a
  // PaperSource it is refused even then. Auto is likewise a word of some keywords only:
  // OHPInsertSheetBin takes it, FaceCoverTray does not.
  RunSettings({
      {"PaperSource:Tray5", {}, 1, {{265, 4}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"PaperSource:Tray6", {{810, 1}}, 1, {{265, 11}}},
      {"PaperSource:Tray6", {{810, 2}}, 1, {{265, 273}}},
      {"PaperSource:Tray6", {{810, 0}}, 0},
      {"PaperSource:Tray7", {{810, 2}}, 1, {{265, 268}}},
      {"PaperSource:Tray7", {{810, 1}}, 0},
      {"PaperSource:Tray8", {kFinisher4}, 0},
      {"OHPInsertSheetBin:Tray7", {{810, 2}}, 1, {{389, 268}}},
      {"OHPInsertSheetBin:Auto", {{389, 1}}, 1, {{389, 7}}},
      {"FaceCoverTray:Auto", {}, 0},
      {"FaceCoverTray:Tray8", {kFinisher4}, 1, {{407, 264}}},
      {"FaceCoverTray:Tray8", {kFinisher3}, 0},
      {"ReverceCoverTray:Tray7", {{810, 2}, kFinisher4}, 1, {{408, 268}}},
      {"InsertSheetTray:Tray6", {{810, 1}}, 1, {{409, 11}}},
      {"InsertSheetTray:Tray8", {{810, 2}, kFinisher4}, 1, {{409, 264}}},
  }, kWorkingOnly);
}

TEST_F(SorquinConverters, OutputFoldingAndTheSaddleStapler) {
  // NotSpecified works the bin out afresh from the other settings. With finisher 3, the booklet
  // tray and fold 4 give 21, a staple of 2 gives 12, and neither gives 23. The finisher 4 row that
  // starts with 266 at 12 ends at 1, so an old bin is not kept. FoldingNone clears the staple
  // items 320 and 326 only when the fold was 5; from fold 4 they stay at 2 and 259.
  // UseSaddleStapler:No follows the same idea: it clears 320 when 4112 was set, and leaves an
  // ordinary staple of 2 alone.
  RunSettings({
      {"OutBin:MainTray", {kFinisher3}, 1, {{266, 23}}},
      {"OutBin:MainTray", {kFinisher4}, 1, {{266, 1}}},
      {"OutBin:MainTray", {}, 1, {{266, 1}}},
      {"OutBin:Finisher", {}, 0},
      {"OutBin:FoldedPaperTray", {kFinisher3, kFoldedTray}, 0},
      {"OutBin:FoldedPaperTray", {kFinisher4, kFoldedTray}, 1, {{266, 20}}},
      {"OutputSelection:NotSpecified", {kFinisher3, kBooklet, {4097, 4}}, 1, {{444, 0}, {266, 21}}},
      {"OutputSelection:NotSpecified", {kFinisher3, {320, 2}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher3}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {kFinisher4, kFoldedTray, {4097, 3}}, 1, {{266, 20}}},
      {"OutputSelection:NotSpecified", {kFinisher4, {331, 1}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {kFinisher4, {266, 12}}, 1, {{266, 1}}},
      {"OutputSelection:HighCapacityStacker", {kFinisher4}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"Folding:FoldingFolio", {}, 0},
      {"Folding:FoldingFolio", {kBooklet}, 1, {{4097, 4}, {4112, 0}, {497, 0}}},
      {"Folding:FoldingFolioMulti", {kBooklet}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}}},
      {"Folding:FoldingNone", {{4097, 5}, {320, 11}, {326, 2056}}, 1, {{4097, 0}, {320, 0}, {326, 0}}},
      {"Folding:FoldingNone", {{4097, 4}, {320, 2}, {326, 259}}, 1, {{4097, 0}, {320, 2}, {326, 259}}},
      {"Folding:FoldingZ", {kFoldedTray}, 1, {{4097, 1}, {497, 1}}},
      {"Folding:Folding3Inside", {}, 0},
      {"UseSaddleStapler:Yes", {kBooklet}, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {kBooklet}, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Yes", {}, 0},
      {"UseSaddleStapler:No", {{4112, 1}, {320, 11}, {4097, 5}}, 1, {{4112, 0}, {320, 0}, {4097, 0}}},
      {"UseSaddleStapler:No", {{320, 2}}, 1, {{4112, 0}, {320, 2}}},
  }, kWorkingOnly);
}

TEST_F(SorquinConverters, PaperTypesColourPrintModeAndResolution) {
  // PaperType and PaperTypeForAPS keep separate word lists: Anything is valid only for the second,
  // Index2 only for the first. PrintMode and Res affect each other's items. While 443 is 0, Normal
  // writes 300 to 20 and 21 if 440 is 0, and 600 if it is 1. Once a resolution has been chosen, as
  // with 443 at 4, the 1200 already there survives the change of mode. Res writes 443 back: Auto
  // gives 0, 200 gives 2 and 1200 gives 4.
  RunSettings({
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperType:Unsetup", {{388, 3}}, 1, {{388, 0}}},
      {"PaperType:Index2", {}, 1, {{388, 55}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:ThickReverce", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:Index1", {}, 1, {{4102, 54}}},
      {"PaperTypeForAPS:Index2", {}, 0},
      {"PaperTypeForAPS:OHP", {}, 0},
      {"PaperTypeForAPS:SuperThick", {}, 0},
      {"ColorMode:blackandwhite", {{270, 0}}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
      {"PrintMode:Normal", {{443, 0}, {440, 0}}, 1, {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{271, 264}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 0}}, 1, {{271, 257}, {350, 300}, {20, 600}, {21, 600}}},
      {"PrintMode:HighMinute", {{443, 4}, {20, 1200}, {21, 1200}}, 1, {{271, 257}, {20, 1200}, {21, 1200}}},
      {"PrintMode:HighQuality", {}, 0},
      {"PrintMode:Polish", {}, 0},
      {"Res:Auto", {{271, 264}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:1200", {{271, 257}}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
  }, kWorkingOnly);
}

TEST_F(SorquinConverters, TheNewKeywordsAndTheRefusedOnes) {
  // The word is not the stored number: DashedLineCycle:5 is kept as 24 and Normal as 0, and 6 is
  // not in the list.
  RunSettings({
      {"SwitchDuplexInJob:Yes", {}, 1, {{963, 1}}},
      {"DashedLineCycle:5", {}, 1, {{4114, 24}}},
      {"DashedLineCycle:Normal", {{4114, 5}}, 1, {{4114, 0}}},
      {"DashedLineCycle:6", {}, 0},
      {"TabPrint:Yes", {{265, 1}, {18, 1}}, 1, {{967, 1}}},
      {"Screen:Resolution", {}, 1, {{511, 1}}},
      {"Screen:Other", {}, 0},
  });
  // A refusal need not mean that the converter is absent: AC_AdjustColorBalance closes the
  // converter list checked above, yet AdjustColorBalance:Yes is refused.
  for (const char* refused :
       {"VagueAuto:Yes", "AdjustQuality:Offer", "QualityType:Normal", "IntentType:Picture", "ImageAutoAdjust:Yes",
        "AdjustObjectChroma:0", "AdjustColorLow:0", "AdjustColorMid:0", "AdjustColorHigh:0", "ProfileType:0",
        "ProfileWhitePoint:0", "ProfileGamma:0", "ICCProfileMonitorFile:a.icm", "ICCProfileImageFile:a.icm",
        "TextSmoothing:Yes", "LineSmoothing:Yes", "GrayH:Yes", "TextGrayGuarantee:Yes", "GraphGrayGuarantee:Yes",
        "TextTrapping:Yes", "Trapping:Yes", "MTFCorrection:Yes", "NIERange:Yes", "AdjustColorBalance:Yes"}) {
    // Puts the setting's text into a failure message, as the checks below are the same lines for
    // each pass.
    SCOPED_TRACE(refused);
    // Items are laid out and the object opened again for each setting, so no pass depends on what
    // an earlier one left behind.
    StartItems();
    ASSERT_NE(Open(), nullptr);
    EXPECT_EQ(qvPAPI_SetEX(h, refused), 0);
    Close();
  }
}

// The word converters look their targets up, then read each of their conditions once: the paper sizes the
// size group five times over (0 to 4) and the 8K/16K variant, the others each option and setting once, those
// of single words too, before the words. The trays, the output bin and selection, the folding, the saddle
// stapler and the print mode ask theirs only at their words.
TEST_F(SorquinConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each list is the exact order of reads for a word that is refused. It opens with the items the
  // converter would write, such as 8 and 327 for AC_PaperSize, and whatever follows is a condition
  // read regardless of the word. Lists that hold targets alone, such as the trays, show that no
  // option was asked.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 804, 804, 804, 804, 804, 806}},
      {"AC_OutPaperSize", 1002, {262, 804, 804, 804, 804, 804, 806}},
      {"AC_PaperSource", 1000, {265}},
      {"AC_OHPInsertSheetBin", 1075, {389}},
      {"AC_FrontCoverBin", 1138, {407}},
      {"AC_BackCoverBin", 1139, {408}},
      {"AC_InsertSheetInterposerBin", 1140, {409}},
      {"AC_OutBin", 1001, {266}},
      {"AC_OutputSelection", 1168, {444, 266}},
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497}},
      {"AC_UseSaddleStapler", 1165, {4112, 320, 326, 4097}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21}},
  });
  Close();
}

// A tray asks the feeder (810) when it compares "Tray6" or "Tray7" equal, once for each of the word's rows it
// tries ("Tray6" on feeder 1, then on feeder 2), and the finisher (807) only at "Tray8".
TEST_F(SorquinConverters, TraysAskTheirOptionsAtTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The reads run: target, options asked, then the target twice more if the word is accepted.
  // Tray6 on feeder 2 gives 265, 810 for the row that wants feeder 1, 810 again for the row that
  // wants 2, then 265 and 265. On feeder 0 both rows fail and the list ends after the second 810.
  // An unknown word such as Zz asks nothing.
  RunConverterReads(*h->object, {
      {"AC_PaperSource", 1000, "Tray1", {{265, 7}, {810, 2}}, 1, {265, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", {{265, 7}, {810, 1}}, 1, {265, 810, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", {{265, 7}, {810, 2}}, 1, {265, 810, 810, 265, 265}},
      {"AC_PaperSource", 1000, "Tray6", {{265, 7}, {810, 0}}, 0, {265, 810, 810}},
      {"AC_PaperSource", 1000, "Tray7", {{265, 7}, {810, 2}}, 1, {265, 810, 265, 265}},
      {"AC_OHPInsertSheetBin", 1075, "Tray7", {{389, 7}, {810, 1}}, 0, {389, 810}},
      {"AC_OHPInsertSheetBin", 1075, "Zz", {{389, 7}, {810, 2}}, 0, {389}},
      {"AC_FrontCoverBin", 1138, "Tray8", {{407, 1}, {810, 2}, {807, 4}}, 1, {407, 807, 407, 407}},
      {"AC_BackCoverBin", 1139, "Tray8", {{408, 1}, {807, 3}}, 0, {408, 807}},
      {"AC_BackCoverBin", 1139, "MSI", {{408, 1}, {810, 2}, {807, 4}}, 1, {408, 408, 408}},
      {"AC_InsertSheetInterposerBin", 1140, "Tray6", {{409, 1}, {810, 2}, {807, 4}}, 1, {409, 810, 810, 409, 409}},
  });
  Close();
}

// Folding and the saddle stapler ask each option or setting when the word it decides compared equal: the fold
// of 5 at "FoldingNone", the booklet tray at the folio foldings (then the staple at "FoldingFolioMulti"), the
// folded-paper tray at the others, the stapler at "No".
TEST_F(SorquinConverters, FoldingAsksItsOptionsAtTheirWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Both trays are fitted and the fold starts at 5, so the rows using this list are accepted and
  // show their full set of reads.
  const std::vector<Item> fold = {{4097, 5}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}, {794, 1}, {793, 1}};
  const std::vector<unsigned> foldT = {4097, 4112, 320, 326, 497};
  // Builds an expected list: the targets, the items asked, then the written targets twice over.
  // With five targets and one question that is 5 + 1 + 10 = 16 reads. A refused word passes an
  // empty last list, as nothing is written. The lists are taken by value, so foldT and saddleT
  // stay unchanged for the next row.
  auto with = [](std::vector<unsigned> first, std::vector<unsigned> then, std::vector<unsigned> written) {
    first.insert(first.end(), then.begin(), then.end());
    first.insert(first.end(), written.begin(), written.end());
    first.insert(first.end(), written.begin(), written.end());
    return first;
  };
  // The booklet tray is absent here, so Yes is refused right after asking 794. No is still
  // accepted, and its question is 4112, an item already looked up as a target and therefore listed
  // a second time.
  const std::vector<Item> saddle = {{4112, 2}, {320, 0}, {326, 0}, {4097, 0}, {794, 0}};
  const std::vector<unsigned> saddleT = {4112, 320, 326, 4097};
  RunConverterReads(*h->object, {
      {"AC_Folding", 1172, "FoldingNone", fold, 1, with(foldT, {4097}, foldT)},
      {"AC_Folding", 1172, "FoldingFolio", fold, 1, with(foldT, {794}, foldT)},
      {"AC_Folding", 1172, "FoldingFolioMulti", fold, 1, with(foldT, {794, 320}, foldT)},
      {"AC_Folding", 1172, "Folding3Inside", fold, 1, with(foldT, {793}, foldT)},
      {"AC_Folding", 1172, "FoldingZ", {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}, {793, 0}}, 0,
       with(foldT, {793}, {})},
      {"AC_UseSaddleStapler", 1165, "No", saddle, 1, with(saddleT, {4112}, saddleT)},
      {"AC_UseSaddleStapler", 1165, "Yes", saddle, 0, with(saddleT, {794}, {})},
      {"AC_UseSaddleStapler", 1165, "Zz", saddle, 0, saddleT},
  });
  Close();
}

// The output bin asks the finisher kind once its word compared equal, then the booklet tray at "BookletTray"
// and the folded-paper tray at "FoldedPaperTray" (with a finisher that has them).
TEST_F(SorquinConverters, OutputBinAsksItsOptionsAtItsWords) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Kind 4 with both trays, so each known word is accepted. The later rows change the kind to 0 or
  // 3 while leaving the tray itself fitted: the reads then stop at 807, which shows that the kind
  // is judged first and the tray is not asked at all.
  const std::vector<Item> fitted = {{266, 1}, {807, 4}, {794, 1}, {793, 1}};
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "MainTray", fitted, 1, {266, 807, 266, 266}},
      {"AC_OutBin", 1001, "Finisher", fitted, 1, {266, 807, 266, 266}},
      {"AC_OutBin", 1001, "BookletTray", fitted, 1, {266, 807, 794, 266, 266}},
      {"AC_OutBin", 1001, "FoldedPaperTray", fitted, 1, {266, 807, 793, 266, 266}},
      {"AC_OutBin", 1001, "BookletTray", {{266, 1}, {807, 0}, {794, 1}}, 0, {266, 807}},
      {"AC_OutBin", 1001, "FoldedPaperTray", {{266, 1}, {807, 3}, {793, 1}}, 0, {266, 807}},
      {"AC_OutBin", 1001, "Zz", fitted, 0, {266}},
  });
  Close();
}

// The output selection reads the finisher kind at its word, then for "NotSpecified" each further item once,
// when its clause first needs it; "HighCapacityStacker" asks the finisher kind alone.
TEST_F(SorquinConverters, OutputSelectionAsksEachItemWhenItsClauseNeedsIt) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Puts the two targets in front of the row's own items, so that a row lists only what its
  // clauses look at.
  auto with = [](std::vector<Item> more) {
    std::vector<Item> items{{444, 0}, {266, 1}};
    items.insert(items.end(), more.begin(), more.end());
    return items;
  };
  const std::vector<unsigned> written{444, 266, 444, 266};
  // Both targets are looked up once, then come the questions in order, then both targets twice for
  // the write. Only accepted rows can use it, because the written part is always added.
  auto reads = [&](std::vector<unsigned> asked) {
    std::vector<unsigned> all{444, 266};
    all.insert(all.end(), asked.begin(), asked.end());
    all.insert(all.end(), written.begin(), written.end());
    return all;
  };
  // With neither tray fitted, NotSpecified passes through its clauses without a match and asks
  // 794, 793, 320 and 331. The fold in 4097 is missing from that list because it matters only once
  // a tray is there. A clause that matches ends the questions: booklet tray and fold 4 stop before
  // the staple in 320, whereas fold 0 goes on to it. Kind 0 asks nothing further, even with the
  // booklet tray set.
  const std::vector<Item> all4 = {{807, 4}, {794, 0}, {4097, 0}, {320, 0}, {793, 0}, {331, 0}};
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "HighCapacityStacker", with(all4), 1, reads({807})},
      {"AC_OutputSelection", 1168, "NotSpecified", with(all4), 1, reads({807, 794, 793, 320, 331})},
      {"AC_OutputSelection", 1168, "NotSpecified", with({{807, 3}, {794, 1}, {4097, 4}, {320, 0}}), 1,
       reads({807, 794, 4097})},
      {"AC_OutputSelection", 1168, "NotSpecified", with({{807, 3}, {794, 1}, {4097, 0}, {320, 0}}), 1,
       reads({807, 794, 4097, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", with({{807, 4}, {794, 0}, {793, 1}, {4097, 3}}), 1,
       reads({807, 794, 793, 4097})},
      {"AC_OutputSelection", 1168, "NotSpecified", with({{807, 0}, {794, 1}}), 1, reads({807})},
  });
  Close();
}

// The print mode compares its word first; a word it holds asks the resolution choice (443) and, only while the
// resolution is automatic, whether the document's properties are kept (440); each item read once.
TEST_F(SorquinConverters, PrintModeAsksTheResolutionAtItsWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The four items a print mode writes, in the order they are looked up.
  const std::vector<unsigned> mode{271, 350, 20, 21};
  auto items = [](std::vector<Item> more) {
    std::vector<Item> all{{271, 264}, {350, 200}, {20, 600}, {21, 600}};
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  // Here refused words can be expressed too: with written false the loop does not run and the
  // targets appear once. An accepted word that asks 443 and 440 gives 4 + 2 + 8 = 14 reads.
  auto reads = [&](std::vector<unsigned> asked, bool written) {
    std::vector<unsigned> all = mode;
    all.insert(all.end(), asked.begin(), asked.end());
    for (int k = 0; written && k < 2; ++k) all.insert(all.end(), mode.begin(), mode.end());
    return all;
  };
  // With 443 at 1 or 3 the list ends its questions there and 440 is not read. The row that leaves
  // 443 out expects neither of them among the reads, although it does supply 440, so a missing 443
  // does not count as an automatic resolution. Fine is no word of this converter and is refused
  // after the four look-ups.
  RunConverterReads(*h->object, {
      {"AC_PrintMode", 1078, "Normal", items({{443, 0}, {440, 0}}), 1, reads({443, 440}, true)},
      {"AC_PrintMode", 1078, "Normal", items({{443, 0}, {440, 1}}), 1, reads({443, 440}, true)},
      {"AC_PrintMode", 1078, "Normal", items({{443, 1}, {440, 1}}), 1, reads({443}, true)},
      {"AC_PrintMode", 1078, "Normal", items({{440, 1}}), 1, reads({}, true)},
      {"AC_PrintMode", 1078, "HighMinute", items({{443, 0}, {440, 0}}), 1, reads({443, 440}, true)},
      {"AC_PrintMode", 1078, "HighMinute", items({{443, 3}, {440, 0}}), 1, reads({443}, true)},
      {"AC_PrintMode", 1078, "Fine", items({{443, 0}, {440, 1}}), 0, reads({}, false)},
  });
  Close();
}

}  // namespace
