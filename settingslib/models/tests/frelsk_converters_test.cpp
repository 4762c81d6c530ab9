// The Frelsk classes: registrations by driver name and version, member lists, and the setting converters of
// both generations.
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/frelsk_drivers.h"
#include "settingslib/models/frelsk/frelsk.h"
#include "settingslib/models/tests/frelsk_items.h"
#include "settingslib/rules/model_base.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

constexpr const char* kFirstVersion = "2.5.0.0";
constexpr const char* kLaterVersion = "2.5.10.2";

// Tests built on this fixture that call RunSettings need nothing more than this installation.
// Those that record reads call StartItems, then Open, and Close at the end.
class FrelskConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FrelskDriverName(0), kFirstVersion, FrelskItems); }
};
// The driver name is the same as in FrelskConverters and only the version differs, so a different
// result for the same word in the two fixtures comes from the generation and not from the model.
class FrelskPL2Converters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::FrelskDriverName(0), kLaterVersion, FrelskItems); }
};

// The most derived Frelsk class of an open handle.
template <class Test>
std::string ClassOf(const Test& t) {
  // The first match wins, so a class has to be tested before any class it derives from; otherwise
  // a derived object would be reported under its base's name. A new class must be inserted above
  // its base here. The word "template" is required because the type of t depends on the template
  // parameter, and without it the "<" would parse as a comparison.
  if (t.template ObjectAs<CQvDdmFrelskPL2_aFAXVariant1>()) return "CQvDdmFrelskPL2_aFAXVariant1";
  if (t.template ObjectAs<CQvDdmFrelskPL2_aFAX>()) return "CQvDdmFrelskPL2_aFAX";
  if (t.template ObjectAs<CQvDdmFrelskPL2_aVariant1>()) return "CQvDdmFrelskPL2_aVariant1";
  if (t.template ObjectAs<CQvDdmFrelskPL2_a>()) return "CQvDdmFrelskPL2_a";
  if (t.template ObjectAs<CQvDdmFrelsk_aFAXVariant1>()) return "CQvDdmFrelsk_aFAXVariant1";
  if (t.template ObjectAs<CQvDdmFrelsk_aFAX>()) return "CQvDdmFrelsk_aFAX";
  if (t.template ObjectAs<CQvDdmFrelsk_aVariant1>()) return "CQvDdmFrelsk_aVariant1";
  if (t.template ObjectAs<CQvDdmFrelsk_a>()) return "CQvDdmFrelsk_a";
  // This is the value the rows with versions outside the registered range expect. The version test
  // calls ClassOf before it looks at the handle, so this path also has to serve an Open that gave
  // none.
  return "none";
}

// A registration row: printer model 0 to 5 or its fax driver, at a driver version.
struct Registration {
  // Index into the catalogue's driver names. In the rows below, 0 to 2 lead to the plain classes
  // and 3 to 5 to the Variant1 classes, for printer and fax alike.
  int model;
  bool fax;
  const char* version;
  const char* want;
  // Stays 0 in the rows that want "none", because it is compared only when a handle exists.
  LONG modelId = 0;
};
// Both parameterized suites get their driver name here, so a row's fax flag chooses the catalogue
// list and the model number is the index in either one.
std::string DriverOf(const Registration& r) {
  return r.fax ? catalogue::FrelskFaxDriverName(r.model) : catalogue::FrelskDriverName(r.model);
}

// The using declaration makes ObjectAs public in this fixture, because ClassOf is a free function
// and calls it from outside the class.
class FrelskVersions : public ModelTest, public ::testing::WithParamInterface<Registration> {
 public:
  using ModelTest::ObjectAs;
};

TEST_P(FrelskVersions, NameAndVersionChooseTheClass) {
  const Registration& c = GetParam();
  Install(DriverOf(c), c.version, FrelskItems);
  FrelskItems();
  // The result is not asserted, unlike in the other tests, since two rows expect no Frelsk class
  // at all.
  Open();
  EXPECT_EQ(ClassOf(*this), c.want);
  // The rows that want "none" may have no object to ask, so the identity checks depend on the
  // handle. The class name above is checked in every row.
  if (h) {
    EXPECT_EQ(h->object->GetDriverID(), c.modelId);
    EXPECT_EQ(h->object->GetDriverType(), c.fax ? kKindFax : kKindPrinter);
    EXPECT_EQ(h->object->GetDriverTypeDetail(), c.fax ? 116 : 115);
    EXPECT_EQ(Working(19), -1);  // ignored
  }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, FrelskVersions,
    ::testing::Values(Registration{0, false, "2.5.0.0", "CQvDdmFrelsk_a", 1032},
                      Registration{1, false, "2.5.10.1", "CQvDdmFrelsk_a", 1034},
                      Registration{2, false, "2.5.10.2", "CQvDdmFrelskPL2_a", 1036},
                      Registration{2, false, "2.5.31.0", "CQvDdmFrelskPL2_a", 1036},
                      Registration{0, true, "2.5.0.0", "CQvDdmFrelsk_aFAX", 1033},
                      Registration{1, true, "2.5.10.2", "CQvDdmFrelskPL2_aFAX", 1035},
                      Registration{2, true, "2.5.9.9", "CQvDdmFrelsk_aFAX", 1037},
                      Registration{3, false, "2.5.0.0", "CQvDdmFrelsk_aVariant1", 1038},
                      Registration{4, false, "2.5.10.2", "CQvDdmFrelskPL2_aVariant1", 1040},
                      Registration{5, false, "2.5.31.0", "CQvDdmFrelskPL2_aVariant1", 1042},
                      Registration{3, true, "2.5.10.1", "CQvDdmFrelsk_aFAXVariant1", 1039},
                      Registration{4, true, "2.5.0.1", "CQvDdmFrelsk_aFAXVariant1", 1041},
                      Registration{5, true, "2.5.10.2", "CQvDdmFrelskPL2_aFAXVariant1", 1043},
                      Registration{0, false, "2.4.99.0", "none"},
                      Registration{5, true, "3.0.0.0", "none"}));

// The member lists: the family's own converters at the end, the device members, the fax rule.
struct Members {
  // Only the model, the fax flag and the version are used in this suite; the wanted class name is
  // not compared, so the rows leave it empty.
  Registration driver;
  std::vector<std::string> ownTail;  // the class's own converters at the end, in order
  // Unlike ownTail, these are the complete lists, compared name by name in order.
  std::vector<std::string> deviceConverters, deviceRules;
  // The number of rules depends on the generation alone, so the last rule is what tells a fax
  // class from a printer class here: both fax rows end with the same one.
  std::string lastRule;
};
class FrelskMembers : public ModelTest, public ::testing::WithParamInterface<Members> {};

TEST_P(FrelskMembers, ListsAfterConstruction) {
  const Members& c = GetParam();
  // A plain base object supplies the inherited names, so the expected lists follow the base when a
  // converter is added to it or moved, and only the count of replaced ones is fixed in this test.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  const auto inherited = Names(base.converters);
  Install(DriverOf(c.driver), c.driver.version, FrelskItems);
  FrelskItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // A set drops repeated names, so equal sizes mean that no converter is listed twice. A replaced
  // converter that stayed in its old place as well would fail here.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The base's six replaced converters leave; the family's own (28, and 4 more of the later generation)
  // take their place at the end.
  const size_t family = std::string(c.driver.version) == kLaterVersion ? 32 : 28;
  // Replacing six and adding the family's own gives the inherited count plus 22 for the first
  // generation (28 - 6) and plus 26 for the later one (32 - 6). The check is fatal because the
  // lines below step back from the end by these counts, and a shorter list would put the iterators
  // out of range.
  ASSERT_EQ(converters.size(), inherited.size() - 6 + family);
  // Only as many names as the row lists are compared. The first printer row spells out all 28, the
  // later printer row the last 16 of 32, and the fax rows just the last two.
  EXPECT_EQ(std::vector<std::string>(converters.end() - static_cast<long>(c.ownTail.size()), converters.end()),
            c.ownTail);
  // The inherited converters that no member names keep the base's order and come first.
  const std::set<std::string> own(converters.end() - static_cast<long>(family), converters.end());
  // A replaced converter is in the inherited list and in the family's own, so it is left out here
  // and expected only at its new place near the end.
  std::vector<std::string> kept;
  for (const std::string& n : inherited)
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + static_cast<long>(kept.size())), kept);
  EXPECT_EQ(Names(h->object->deviceConverters), c.deviceConverters);
  EXPECT_EQ(Names(h->object->deviceRules), c.deviceRules);
  // Replacing a rule does not change the total, so the later generation's 17 replacements do not
  // show in the count: 45 + 42 = 87.
  const auto rules = Names(h->object->rules);
  // The first generation's 45 rules; the later one replaces 17 of them and adds 42.
  EXPECT_EQ(rules.size(), family == 28 ? 45u : 87u);
  EXPECT_EQ(rules.front(), "CSR_COLORMODEtoICMMODE");
  EXPECT_EQ(rules.back(), c.lastRule);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
}

const std::vector<std::string> kFirstDeviceConverters = {"DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_Finisher",
                                                         "DEVAC_SideTray", "DEVAC_TrayModuleSelect"};
const std::vector<std::string> kFirstDeviceRules = {"DEVCSR_HDDtoFinisher", "DEVCSR_TrayModule",
                                                    "DEVCSR_OStoJobOwner"};
// Compared with the first generation, DEVAC_Finisher moves from the middle to the end, behind the
// two new entries for punch holes and the booklet tray. The order is part of what is checked.
const std::vector<std::string> kLaterDeviceConverters = {
    "DEVAC_DuplexUnit", "DEVAC_HDD", "DEVAC_SideTray", "DEVAC_TrayModuleSelect", "DEVAC_PunchHoleStatusToPunchHole",
    "DEVAC_BookletTray", "DEVAC_Finisher"};
// DEVCSR_HDDtoFinisher moves from first to third place, and two rules follow it.
const std::vector<std::string> kLaterDeviceRules = {"DEVCSR_TrayModule", "DEVCSR_OStoJobOwner", "DEVCSR_HDDtoFinisher",
                                                    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", "DEVCSR_JobOwnerName"};
// The list is taken by value, so the shared constant stays as it is for the other rows. It serves
// the later generation's fax row, which has one device converter more than the printer row.
std::vector<std::string> Plus(std::vector<std::string> a, const std::string& b) {
  a.push_back(b);
  return a;
}

// Each generation is covered by one printer and one fax class. The later printer tail shows that
// converters the later generation replaces, such as AC_OutBin and AC_Staple, move behind the ones
// it keeps, such as AC_Qualitytype, while AC_PaperMargin stays last.
INSTANTIATE_TEST_SUITE_P(
    Classes, FrelskMembers,
    ::testing::Values(
        Members{{0, false, kFirstVersion, ""},
                {"AC_SPL_SetDefault", "AC_SPL_SetColorMode", "AC_PaperSize", "AC_OutPaperSize", "AC_OutBin",
                 "AC_PaperSource", "AC_OffsetCatch", "AC_PaperType", "AC_OHPInsertSheetBin", "AC_PrintType",
                 "AC_CoverType", "AC_CoverBin", "AC_PrintMode", "AC_Staple", "AC_Res", "AC_GuaranteePrintDocProp",
                 "AC_OutputSelection", "AC_PaperTypeForAPS", "AC_TextSmoothing", "AC_TextTrapping",
                 "AC_ImageAutoAdjust", "AC_Qualitytype", "AC_DevmodeBufferCheck", "AC_NumColors",
                 "AC_SintenBoxNumber", "AC_SintenBoxPassword", "AC_TrustMarking", "AC_PaperMargin"},
                kFirstDeviceConverters,
                kFirstDeviceRules,
                "CSR_PRINTTYPEtoCONFIDENTIALDOCUMENTNAME"},
        Members{{0, true, kFirstVersion, ""},
                {"AC_TrustMarking", "AC_PaperMargin"},
                kFirstDeviceConverters,
                kFirstDeviceRules,
                "CSR_OUTPAPERtoPAPERTYPE"},
        Members{{0, false, kLaterVersion, ""},
                {"AC_Qualitytype", "AC_DevmodeBufferCheck", "AC_NumColors", "AC_SintenBoxNumber",
                 "AC_SintenBoxPassword", "AC_TrustMarking", "AC_SPL_SetDefault", "AC_OutBin", "AC_OutputSelection",
                 "AC_OffsetCatch", "AC_UseSaddleStapler", "AC_Staple", "AC_Punch", "AC_NumOfPunchHoles",
                 "AC_Folding", "AC_PaperMargin"},
                kLaterDeviceConverters,
                kLaterDeviceRules,
                "CSR_COVERBINtoPUNCHPOSITION"},
        Members{{3, true, kLaterVersion, ""},
                {"AC_Folding", "AC_PaperMargin"},
                Plus(kLaterDeviceConverters, "DEVAC_G4FAX"),
                kLaterDeviceRules,
                "CSR_OUTPAPERtoPAPERTYPE"}));

// Paper-size group (804), tray module (805), finisher (773), side tray (780), offset catch tray (770), hard
// disk (771).
TEST_F(FrelskConverters, PaperWordsByGroupAndOutputSize) {
  // A row gives the keyword and word, the items set beforehand, 1 for an accepted or 0 for a
  // refused word, and the items expected afterwards. "a4" shows that case does not matter. Each
  // regional size depends on the value of 804: Hagaki is taken at 1 and refused at 0, 8X10 is
  // taken at 3 but refused at 2 and 5. PaperSize:A4 also writes 327 and is refused when that item
  // is absent, whereas User7 leaves 327 at 5. A1 and 10X11 are valid as a paper size but not as an
  // output size.
  RunSettings({
      {"PaperSize:a4", {{8, 12}, {327, 0}}, 1, {{8, 9}, {327, 8}}},
      {"PaperSize:User7", {{327, 5}}, 1, {{8, 288}, {327, 5}}},
      {"PaperSize:A1", {}, 1, {{8, 270}}},
      {"PaperSize:10X11", {}, 1, {{8, 45}}},
      {"PaperSize:SRA3", {}, 1, {{8, 261}}},
      {"PaperSize:A4", {{327, kAbsent}}, 0},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      {"PaperSize:Hagaki", {{804, 0}}, 0},
      {"PaperSize:OhhukuHagakiYoko", {{804, 1}}, 1, {{8, 82}}},
      {"PaperSize:16KAI", {{804, 2}}, 1, {{8, 258}}},
      {"PaperSize:16KAI", {{804, 1}}, 0},
      {"PaperSize:8X10", {{804, 3}}, 1, {{8, 259}}},
      {"PaperSize:8X10", {{804, 2}}, 0},
      {"PaperSize:8X10", {{804, 5}}, 0},
      {"PaperSize:B4", {{804, 1}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}}, 1, {{8, 12}, {327, 13}}},
      {"PaperSize:B4", {{804, 4}}, 0},
      {"PaperSize:4X6", {{804, 2}}, 1, {{8, 278}}},
      {"PaperSize:4X6", {{804, 1}}, 0},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:User7", {}, 1, {{262, 288}}},
      {"OutPaper:A3", {{327, 5}}, 1, {{262, 8}, {327, 5}}},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:A2", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:JENVCHOU3", {{804, 1}}, 1, {{262, 73}}},
      {"OutPaper:JENVCHOU3", {{804, 0}}, 0},
  }, kWorkingOnly);
}

TEST_F(FrelskConverters, TraysBins) {
  // Tray3 is taken while 805 is 0 or 1 and refused at 2, where the Large trays take over. "Auto"
  // is a valid bin for the OHP insert sheet but not for the cover. Bin and destination are kept in
  // step: OutBin:SideJun and OutputSelection:FaceUpTray both end with 266 = 15 and 444 = 2. An
  // offset by job or set needs either the catch tray or the finisher, while "None" is accepted
  // with neither.
  RunSettings({
      {"PaperSource:Tray3", {{805, 1}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{805, 0}}, 1, {{265, 2}}},
      {"PaperSource:Tray3", {{805, 2}}, 0},
      {"PaperSource:Tray4Large", {{805, 2}}, 1, {{265, 262}}},
      {"PaperSource:Tray3Large", {{805, 1}}, 0},
      {"PaperSource:msi", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Auto", {}, 1, {{389, 7}}},
      {"OHPInsertSheetBin:Tray4", {{805, 1}}, 1, {{389, 257}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray3Large", {{805, 2}}, 1, {{333, 261}}},
      {"CoverBin:Tray2", {}, 1, {{333, 3}}},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutBin:Finisher", {{773, 0}}, 0},
      {"OutBin:Finisher", {{773, 1}, {444, 1}}, 1, {{266, 12}, {444, 1}}},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {{780, 0}}, 0},
      {"OffsetCatch:Job", {{770, 0}, {773, 0}}, 0},
      {"OffsetCatch:Job", {{770, 1}, {773, 0}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", {{770, 0}, {773, 1}}, 1, {{331, 2}}},
      {"OffsetCatch:None", {{770, 0}, {773, 0}}, 1, {{331, 0}}},
      {"OutputSelection:HighCapacityStacker", {{773, 0}}, 0},
      {"OutputSelection:FaceUpTray", {{780, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", {{780, 0}}, 0},
  }, kWorkingOnly);
}

// The output bin an unspecified destination gives: the finisher while it staples or offsets by itself.
TEST_F(FrelskConverters, UnspecifiedOutput) {
  // With the finisher present, a staple setting other than 0 gives bin 12. Without a staple, an
  // offset gives bin 12 only while 770 is 0, because a fitted catch tray does the offset itself
  // and the main tray, 1, is enough. An absent staple item counts as stapling: the fifth row has
  // no offset and still gives 12. With no finisher the result is 1 even with a staple set.
  RunSettings({
      {"OutputSelection:NotSpecified", {{773, 1}, {320, 2}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{773, 1}, {320, 0}, {331, 0}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{773, 1}, {320, 0}, {331, 1}, {770, 0}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{773, 1}, {320, 0}, {331, 1}, {770, 1}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{773, 1}, {320, kAbsent}, {331, 0}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{773, 0}, {320, 2}}, 1, {{266, 1}}},
  }, kWorkingOnly);
}

// Staple codes by the sheet's turn (2, 8 or 32 pages per sheet) against the orientation.
TEST_F(FrelskConverters, StaplePositions) {
  // UpperLeft gives 259 for one page in portrait, but 515 when either the orientation is 2 or two
  // pages share the sheet. A LAND or PORT ending also writes the orientation: UpperLeftLAND
  // changes item 7 from 1 to 2 and then gets the landscape code 515. BottomLeftLAND is refused
  // although BottomLeft is a valid word. "None" must work without a finisher, so that a staple
  // left over from before can be cleared together with its position.
  RunSettings({
      {"Staple:UpperLeft", {{7, 1}, {295, 1}}, 1, {{320, 2}, {326, 259}, {7, 1}}},
      {"Staple:UpperLeft", {{7, 2}, {295, 1}}, 1, {{320, 2}, {326, 515}}},
      {"Staple:UpperLeft", {{7, 1}, {295, 2}}, 1, {{326, 515}}},
      {"Staple:UpperLeftLAND", {{7, 1}, {295, 1}}, 1, {{320, 2}, {7, 2}, {326, 515}}},
      {"Staple:RightDoublePORT", {{7, 2}, {295, 8}}, 1, {{320, 5}, {7, 1}, {326, 257}}},
      {"Staple:BottomLeft", {{7, 1}, {295, 32}}, 1, {{320, 8}, {326, 516}}},
      {"Staple:BottomLeftLAND", {}, 0},
      {"Staple:UpperLeft", {{773, 0}}, 0},
      {"Staple:None", {{773, 0}, {320, 2}, {326, 259}}, 1, {{320, 0}, {326, 0}}},
  }, kWorkingOnly);
}

// Resolution and print mode by the automatic resolution (443 = 0) and the document-property guarantee.
TEST_F(FrelskConverters, PrintModeResolutionAndGuarantee) {
  // Three converters have to agree on one result: with 443 at 0, mode 264 means 300 dpi while 440
  // is 0 and 600 dpi once it is 1. So PrintMode:Normal, Res:Auto and GuaranteePrintDocProp each
  // recompute items 20 and 21. A fixed resolution (443 = 2) survives a change of mode: the third
  // row keeps its 200. With mode 776, turning the guarantee on changes 440 alone and leaves the
  // 300 in place.
  RunSettings({
      {"PrintMode:Normal", {{443, 0}, {440, 0}}, 1, {{271, 264}, {350, 200}, {20, 300}, {21, 300}}},
      {"PrintMode:Normal", {{443, 0}, {440, 1}}, 1, {{20, 600}, {21, 600}}},
      {"PrintMode:Normal", {{443, 2}, {20, 200}, {21, 200}}, 1, {{20, 200}, {21, 200}}},
      {"PrintMode:HighQuality", {{443, 0}}, 1, {{271, 776}, {350, 400}, {20, 600}}},
      {"Res:Auto", {{271, 264}, {440, 0}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{271, 264}, {440, 1}}, 1, {{20, 600}, {443, 0}}},
      {"Res:Auto", {{271, 257}, {440, 0}}, 1, {{20, 600}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"GuaranteePrintDocProp:Yes", {{271, 264}}, 1, {{440, 1}, {350, 200}, {20, 600}}},
      {"GuaranteePrintDocProp:No", {{271, 264}}, 1, {{440, 0}, {20, 300}}},
      {"GuaranteePrintDocProp:Yes", {{271, 776}, {350, 400}, {20, 300}}, 1, {{440, 1}, {350, 400}, {20, 300}}},
  }, kWorkingOnly);
}

// SetDefault takes no text, so "x" is refused. It resets the paper type selectively: 12 goes back
// to 0, but 11 is kept. NumColors, DevmodeBufferCheck and the two SintenBox keywords are in the
// converter list, yet refuse the words given here. PaperMargin:No clears 387 and leaves 4110 at 7.
// SamplePrint depends on the hard disk, while PrintType:No does not.
TEST_F(FrelskConverters, ResetsWordsAndRefusedKeywords) {
  RunSettings({
      {"SetDefault:", {{388, 12}, {8, 12}, {266, 12}, {4102, 3}}, 1,
       {{388, 0}, {8, 9}, {262, 267}, {266, 1}, {4102, 48}, {293, 2}, {320, 0}}},
      {"SetDefault:", {{388, 11}}, 1, {{388, 11}}},
      {"SetDefault:x", {}, 0},
      {"NumColors:1", {}, 0},
      {"DevmodeBufferCheck:Yes", {}, 0},
      {"SintenBoxNumber:1", {}, 0},
      {"SintenBoxPassword:abc", {}, 0},
      {"PaperMargin:No", {{387, 1}, {4110, 7}}, 1, {{387, 0}, {4110, 7}}},
      {"PrintType:SamplePrint", {{771, 0}}, 0},
      {"PrintType:SamplePrint", {{771, 1}}, 1, {{334, 2}}},
      {"PrintType:No", {{771, 0}}, 1, {{334, 0}}},
      {"ColorMode:BlackAndWhite", {}, 1, {{270, 1}}},
      {"TextSmoothing:Yes", {}, 1, {{475, 1}}},
      {"TextTrapping:No", {{485, 1}}, 1, {{485, 0}}},
      {"TrustMarking:Yes", {}, 1, {{504, 1}}},
      {"ImageAutoAdjust:Photo", {}, 1, {{291, 6}}},
      {"QualityType:POP", {}, 1, {{390, 9}}},
      {"PaperTypeForAPS:ThickS", {}, 1, {{4102, 39}}},
      {"PaperType:User5", {}, 1, {{388, 17}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
  }, kWorkingOnly);
}

// Finisher kind (807: 1 or 3), booklet tray (794), punch unit setting (1058).
TEST_F(FrelskPL2Converters, FinisherBinsAndReset) {
  // The main tray's code depends on the finisher: 23 with kind 3, otherwise 1, and the reset
  // follows the same rule. The reset keeps paper type 1 but returns 12 and 30 to 0. For an
  // unspecified destination with kind 3 and the booklet tray, a staple of 11, a folding of 4, or
  // 496 = 1 together with 321 = 2 each lead to bin 21. Without the booklet tray the same staple
  // gives 12, and with nothing to finish the result is 23. With kind 1, an offset of 1 needs the
  // finisher but an offset of 2 does not.
  RunSettings({
      {"SetDefault:", {{807, 3}, {388, 1}, {341, 2}, {4097, 4}}, 1, {{266, 23}, {388, 1}, {341, 0}, {4097, 0}}},
      {"SetDefault:", {{807, 0}, {388, 12}}, 1, {{266, 1}, {388, 0}}},
      {"SetDefault:", {{807, 3}, {388, 30}}, 1, {{266, 23}, {388, 0}}},
      {"SetDefault:x", {}, 0},
      {"OutBin:Finisher", {{807, 0}}, 0},
      {"OutBin:Finisher", {{807, 1}}, 1, {{266, 12}}},
      {"OutBin:Finisher", {{807, 3}}, 1, {{266, 12}}},
      {"OutBin:MainTray", {{807, 3}}, 1, {{266, 23}}},
      {"OutBin:MainTray", {{807, 1}}, 1, {{266, 1}}},
      {"OutBin:BookletTray", {{807, 3}, {794, 1}}, 1, {{266, 21}}},
      {"OutBin:BookletTray", {{807, 3}, {794, 0}}, 0},
      {"OutBin:BookletTray", {{807, 1}, {794, 1}}, 0},
      {"OutBin:SideJun", {{780, 1}, {807, 3}}, 1, {{266, 15}, {444, 2}}},
      {"OffsetCatch:Job", {{770, 0}, {807, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Job", {{770, 0}, {807, 0}}, 0},
      {"OutputSelection:NotSpecified", {{807, 1}, {770, 0}, {320, 0}, {331, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {770, 0}, {320, 0}, {331, 2}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{807, 1}, {770, 1}, {320, 0}, {331, 1}}, 1, {{266, 1}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {320, 11}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {4097, 4}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 1}, {496, 1}, {321, 2}}, 1, {{266, 21}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {794, 0}, {320, 11}}, 1, {{266, 12}}},
      {"OutputSelection:NotSpecified", {{807, 3}, {320, 0}}, 1, {{266, 23}}},
      {"OutputSelection:NotSpecified", {{807, 0}, {320, 2}}, 1, {{266, 1}}},
      {"OutputSelection:HighCapacityStacker", {{807, 3}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{807, 0}}, 0},
      {"PaperMargin:Yes", {{4110, 0}}, 1, {{387, 1}, {4110, 1}}},
      {"PaperSize:A4", {}, 1, {{8, 9}}},
  }, kWorkingOnly);
}

// The later generation adds a mixed-size flag beside each position: 342 for the staple and 343 for
// the punch. The MixSize words set it and the others clear it, so Staple:None turns 342 from 1
// back to 0.
TEST_F(FrelskPL2Converters, StaplePunchAndFolding) {
  // Edge staples work with finisher kinds 1 and 3, but a punch needs kind 3. SaddleStich depends
  // on the booklet tray alone and is accepted even with 807 at 0. The punch unit setting allows
  // one hole count only: PunchHole2 at 0 and PunchHole3 at 1, and an absent setting counts as the
  // latter. "None" and FoldingNone need no option, so old settings can still be cleared after the
  // hardware is gone.
  RunSettings({
      {"Staple:UpperLeft", {{807, 1}, {7, 1}, {295, 2}}, 1, {{320, 2}, {326, 515}, {342, 0}}},
      {"Staple:UpperLeft", {{807, 3}, {7, 1}, {295, 1}}, 1, {{326, 259}}},
      {"Staple:UpperLeft", {{807, 0}}, 0},
      {"Staple:MixSize", {{807, 3}}, 1, {{320, 9}, {326, 1542}, {342, 1}}},
      {"Staple:MixSize2", {{807, 1}}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:SaddleStich", {{807, 0}, {794, 1}}, 1, {{320, 11}, {326, 2056}, {342, 0}}},
      {"Staple:SaddleStich", {{807, 3}, {794, 0}}, 0},
      {"Staple:None", {{807, 0}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Punch:LeftLAND", {{807, 3}, {7, 1}, {295, 2}}, 1, {{341, 1}, {344, 514}, {343, 0}, {7, 2}}},
      {"Punch:LeftPORT", {{807, 3}, {7, 2}, {295, 1}}, 1, {{344, 771}, {7, 1}}},
      {"Punch:Left", {{807, 3}, {7, 2}, {295, 1}}, 1, {{344, 514}, {7, 2}}},
      {"Punch:Bottom", {{807, 3}, {7, 1}, {295, 1}}, 1, {{341, 4}, {344, 514}}},
      {"Punch:BottomLAND", {{807, 3}}, 0},
      {"Punch:Left", {{807, 1}}, 0},
      {"Punch:MixSize", {{807, 3}}, 1, {{341, 5}, {344, 1542}, {343, 1}}},
      {"Punch:None", {{807, 0}, {341, 2}}, 1, {{341, 0}, {344, 0}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 0}}, 1, {{445, 0}}},
      {"NumOfPunchHoles:PunchHole2", {{1058, 1}}, 0},
      {"NumOfPunchHoles:PunchHole3", {{1058, 1}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, kAbsent}}, 1, {{445, 2}}},
      {"NumOfPunchHoles:PunchHole3", {{1058, 0}}, 0},
      {"UseSaddleStapler:Yes", {{794, 1}}, 1, {{496, 1}}},
      {"UseSaddleStapler:Yes", {{794, 0}}, 0},
      {"Folding:FoldingFolio", {{794, 1}}, 1, {{4097, 4}}},
      {"Folding:FoldingFolio", {{794, 0}}, 0},
      {"Folding:FoldingNone", {{794, 0}, {4097, 4}}, 1, {{4097, 0}}},
  }, kWorkingOnly);
}

// The converters look their targets up, then read each of their conditions once, those of single words too,
// before any word is compared.
TEST_F(FrelskConverters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // Each row lists the item IDs in the order they are read for a word the converter refuses. An ID
  // that appears twice was read first as a target and then as a condition: AC_Staple looks up 320,
  // 326 and 7, then reads 773, 7 and 295. In the same way 388 closes the defaults' list twice,
  // because the present paper type decides whether it is reset.
  ExpectRefusedWordReads(*h->object, {
      {"AC_PaperSize", 1041, {8, 327, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_OutBin", 1001, {266, 444, 780, 773}},
      {"AC_PaperSource", 1000, {265, 805}},
      {"AC_OHPInsertSheetBin", 1075, {389, 805}},
      {"AC_CoverBin", 1130, {333, 805}},
      {"AC_PrintType", 1131, {334, 771}},
      {"AC_Staple", 1006, {320, 326, 7, 773, 7, 295}},
      {"AC_OutputSelection", 1168, {444, 266, 773, 320, 770, 331, 780}},
      {"AC_SPL_SetDefault", 1134, {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 293, 334, 331, 444, 266,
                                   4102, 388, 388}},
      {"AC_OffsetCatch", 1055, {331, 770, 773}},
      {"AC_PrintMode", 1078, {271, 350, 20, 21, 443, 440}},
      {"AC_Res", 1007, {20, 21, 443, 271, 440}},
      {"AC_GuaranteePrintDocProp", 1163, {440, 350, 20, 21, 271}},
  });
  // An accepted word adds two passes over the targets, one to check and one to set, so "None"
  // reads its six items and then 320, 326, 7 twice. With the finisher at 0, UpperLeft stops after
  // the six reads. In the last row target 320 does not exist, and the converter gives up before
  // any read is recorded, even though its conditions are met.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "None", {{320, 2}, {326, 259}, {7, 1}, {773, 0}, {295, 1}}, 1,
       {320, 326, 7, 773, 7, 295, 320, 326, 7, 320, 326, 7}},
      {"AC_Staple", 1006, "UpperLeft", {{320, 0}, {326, 0}, {7, 1}, {773, 0}, {295, 1}}, 0, {320, 326, 7, 773, 7, 295}},
      {"AC_Staple", 1006, "UpperLeft", {{326, 0}, {7, 1}, {773, 1}, {295, 1}}, 0, {}},
  });
  Close();
}

// A text the defaults refuse asks no condition; the empty text asks the finisher (807) and then the paper type
// (388) once each. A word no converter knows asks no option either.
TEST_F(FrelskPL2Converters, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The order matters, since it is compared read by read. The first 19 IDs match the first
  // generation's; 341, 344 and 4097 follow for the punch and the folding.
  const std::vector<DWORD> defaults = {8,   262, 265, 320, 326, 481, 267, 325, 321, 332, 336,
                                       339, 293, 334, 331, 444, 266, 4102, 388, 341, 344, 4097};
  // Here a refused word costs only the target lookups. The first generation also reads 780 and 773
  // for a refused AC_OutBin, whereas this one stops after 266 and 444.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, defaults},
      {"AC_OutBin", 1001, {266, 444}},
      {"AC_OffsetCatch", 1055, {331}},
      {"AC_Staple", 1006, {320, 326, 342, 7}},
      {"AC_Punch", 1042, {341, 344, 343, 7}},
      {"AC_OutputSelection", 1168, {444, 266}},
  });
  // Every target needs an item, because a missing one would end the converter before it asks
  // anything. All start at 0 except the paper type, and the finisher is added separately because
  // it is a condition and not a target.
  const auto defaultsWith = [&](LONG finisher, LONG paperType) {
    std::vector<Item> items;
    for (DWORD id : defaults) items.push_back({id, id == 388 ? paperType : 0});
    items.push_back({807, finisher});
    return items;
  };
  // The expected trace is 22 lookups, then 807 and 388, then two passes of 22, or 68 reads. Each
  // pass runs over the whole list before the next begins, so the checks of all targets come before
  // the first one is set.
  std::vector<DWORD> asked = defaults;
  for (DWORD id : {807, 388}) asked.push_back(id);
  for (int pass = 0; pass < 2; ++pass) asked.insert(asked.end(), defaults.begin(), defaults.end());
  // The two rows differ in finisher and paper type, so they take different default values, yet
  // they must give the same trace: a paper type that is kept is still checked and set like the
  // rest.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", defaultsWith(3, 12), 1, asked},
      {"AC_SPL_SetDefault", 1134, "", defaultsWith(0, 1), 1, asked},
  });
  Close();
}

// The finishing words look their targets up first, once, and write an accepted word through them (each target
// checked, then set); a position word reads the sheet only as its code needs (a LAND or PORT form the pages
// alone), and "NotSpecified" asks its bin's table row by row.
TEST_F(FrelskPL2Converters, FinishingWordsReadTheSheetAndTheBinTableAsTheyNeedThem) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> staple = {320, 326, 342, 7}, punch = {341, 344, 343, 7}, output = {444, 266};
  // Builds the trace of an accepted word: the target lookups, the options asked in between, and
  // then the reads that come with writing the same targets.
  const auto reads = [](const std::vector<DWORD>& targets, const std::vector<DWORD>& between) {
    return Written(Then(targets, between), targets);
  };
  // Finisher kind 3 and the booklet tray are both present, so edge, mixed-size and saddle words
  // are all accepted from one set of items. The puncher set has no 794, since no punch word here
  // asks for it.
  const std::vector<Item> stapler = {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {807, 3}, {794, 1}, {295, 2}};
  const std::vector<Item> puncher = {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {807, 3}, {295, 2}};
  const auto bins = [](std::vector<Item> options) {
    std::vector<Item> items = {{444, 1}, {266, 1}};
    items.insert(items.end(), options.begin(), options.end());
    return items;
  };
  // UpperLeft reads the orientation after the page count, while UpperLeftLAND skips it because the
  // word itself gives it. For "NotSpecified", a fitted catch tray makes the offset irrelevant, so
  // 331 is not read; nor is it read when a staple of 2 has already decided for the finisher. Item
  // 807 appears twice when the finisher is not kind 1, because the rows for kind 1 and kind 3 each
  // ask for it. A staple of 11 settles the booklet tray before folding or the saddle stapler is
  // looked at.
  RunConverterReads(*h->object, {
      {"AC_Staple", 1006, "UpperLeft", stapler, 1, reads(staple, {807, 295, 7})},
      {"AC_Staple", 1006, "UpperLeftLAND", stapler, 1, reads(staple, {807, 295})},
      {"AC_Staple", 1006, "MixSize2", stapler, 1, reads(staple, {807})},
      {"AC_Staple", 1006, "SaddleStich", stapler, 1, reads(staple, {794})},
      {"AC_Punch", 1042, "Upper", puncher, 1, reads(punch, {807, 295, 7})},
      {"AC_Punch", 1042, "UpperPORT", puncher, 1, reads(punch, {807, 295})},
      {"AC_Punch", 1042, "MixSize", puncher, 1, reads(punch, {807})},
      {"AC_OutputSelection", 1168, "NotSpecified", bins({{807, 1}, {770, 1}, {320, 0}, {331, 1}}), 1,
       reads(output, {807, 770, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", bins({{807, 1}, {770, 0}, {320, 0}, {331, 0}}), 1,
       reads(output, {807, 770, 320, 331})},
      {"AC_OutputSelection", 1168, "NotSpecified", bins({{807, 1}, {770, 0}, {320, 2}, {331, 0}}), 1,
       reads(output, {807, 770, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", bins({{807, 3}, {794, 1}, {320, 11}}), 1,
       reads(output, {807, 807, 794, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", bins({{807, 3}, {794, 0}, {320, 0}}), 1,
       reads(output, {807, 807, 794, 320})},
      {"AC_OutputSelection", 1168, "NotSpecified", bins({{807, 0}, {320, 2}}), 1, reads(output, {807, 807})},
  });
  Close();
}

// Each output bin word asks its own options where the word is reached: "Finisher" the finisher of kind 1, then of
// kind 3; "MainTray" the finisher of kind 3, then again for the main tray without it; "BookletTray" the finisher,
// then the booklet tray; "SideJun" the side tray alone. The edge and mixed-size words of the staple and the punch
// ask the finisher, "None" and "SaddleStich" do not.
TEST_F(FrelskPL2Converters, OutBinAndFinishingWordsAskTheirOptionsAtTheWord) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> bin = {266, 444}, staple = {320, 326, 342, 7}, punch = {341, 344, 343, 7};
  const auto reads = [](const std::vector<DWORD>& targets, const std::vector<DWORD>& between) {
    return Written(Then(targets, between), targets);
  };
  // Both targets start at 0 and the options follow. Each OutBin row supplies all three options,
  // 807, 794 and 780, so a read of one that the word does not need would show up in the trace.
  const auto bins = [](std::vector<Item> options) {
    std::vector<Item> items = {{266, 0}, {444, 0}};
    items.insert(items.end(), options.begin(), options.end());
    return items;
  };
  // A refused word ends its trace at the option that failed, with no write passes behind it.
  // BookletTray with finisher kind 1 stops at 807 and never reaches the booklet tray, although
  // that is present. "Finisher" with 807 at 0 has to fail for both kinds, so the item is read
  // twice before the refusal.
  RunConverterReads(*h->object, {
      {"AC_OutBin", 1001, "Finisher", bins({{807, 1}, {794, 1}, {780, 1}}), 1, reads(bin, {807})},
      {"AC_OutBin", 1001, "Finisher", bins({{807, 3}, {794, 1}, {780, 1}}), 1, reads(bin, {807, 807})},
      {"AC_OutBin", 1001, "Finisher", bins({{807, 0}, {794, 1}, {780, 1}}), 0, {266, 444, 807, 807}},
      {"AC_OutBin", 1001, "MainTray", bins({{807, 3}, {794, 1}, {780, 1}}), 1, reads(bin, {807})},
      {"AC_OutBin", 1001, "MainTray", bins({{807, 1}, {794, 1}, {780, 1}}), 1, reads(bin, {807, 807})},
      {"AC_OutBin", 1001, "BookletTray", bins({{807, 3}, {794, 1}, {780, 1}}), 1, reads(bin, {807, 794})},
      {"AC_OutBin", 1001, "BookletTray", bins({{807, 1}, {794, 1}, {780, 1}}), 0, {266, 444, 807}},
      {"AC_OutBin", 1001, "SideJun", bins({{807, 3}, {794, 1}, {780, 1}}), 1, reads(bin, {780})},
      {"AC_OutBin", 1001, "SideJun", bins({{807, 3}, {794, 1}, {780, 0}}), 0, {266, 444, 780}},
      {"AC_Staple", 1006, "None", {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {807, 3}}, 1, reads(staple, {})},
      {"AC_Staple", 1006, "MixSize", {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {807, 0}}, 0, Then(staple, {807})},
      {"AC_Staple", 1006, "SaddleStich", {{320, 0}, {326, 0}, {342, 0}, {7, 1}, {807, 0}, {794, 0}}, 0,
       Then(staple, {794})},
      {"AC_Punch", 1042, "None", {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {807, 0}}, 1, reads(punch, {})},
      {"AC_Punch", 1042, "Left", {{341, 0}, {344, 0}, {343, 0}, {7, 1}, {807, 1}, {295, 1}}, 0, Then(punch, {807})},
  });
  Close();
}

// "Job" and "Set" ask the offset catch tray (770) and then the finisher (807, kind 1 or 3); "None" asks neither.
TEST_F(FrelskPL2Converters, OffsetCatchAsksItsOptionsOnlyForJobAndSet) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The catch tray is 0, so "Set" cannot be settled by it and has to go on to the finisher. Item
  // 331 already holds 2, the value "Set" writes, and the target is still checked and set.
  const std::vector<Item> finisher = {{331, 2}, {770, 0}, {807, 1}};
  // The options are alternatives and the first one present ends the search: with 770 at 1, "Job"
  // does not read 807. Finisher kind 2 does not count, so the last row is refused after both
  // options have been asked.
  RunConverterReads(*h->object, {
      {"AC_OffsetCatch", 1055, "None", finisher, 1, {331, 331, 331}},
      {"AC_OffsetCatch", 1055, "Set", finisher, 1, {331, 770, 807, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 1}, {807, 0}}, 1, {331, 770, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 0}, {807, 2}}, 0, {331, 770, 807}},
  });
  Close();
}

// Without the G4 kit the destination count is written back, also when the master set holds no book: 0 for a
// count that cannot be read. With the kit, or without a kit item, nothing is written.
TEST_F(FrelskPL2Converters, G4CountWrittenWithoutABook) {
  // Model 1 leads to the plain fax class of the later generation and model 5 to its Variant1
  // class, so both are covered.
  for (int n : {1, 5}) {
    SCOPED_TRACE("fax " + std::to_string(n));
    // The setup is passed as a function, so the helper decides when it runs. It installs a fax
    // driver after the fixture's SetUp has installed the printer driver of model 0, and the items
    // are started only after that.
    RunG4CountWrittenBack([&] {
      Install(catalogue::FrelskFaxDriverName(n), kLaterVersion, FrelskItems);
      StartItems();
    });
  }
}

}  // namespace
