/*
 * Runs "keyword:value" strings through the converters of a Pallund driver object and compares the
 * answer and the numbered items afterwards with tables of cases. The main fixture installs a
 * driver with its items; a test then hands a table to a runner or opens the handle itself and
 * looks into h->object. Item numbers link the tables: 804 selects the paper group, while 773, 798
 * and 780 tell which output equipment is fitted. The later tests also check the order of the item
 * reads, so moving a lookup inside a converter can fail them even when its answer stays the same.
 */
#include <set>
#include <string>
#include <vector>

#include "settingslib/catalogue/pallund_drivers.h"
#include "settingslib/ddm/ddm_driver.h"
#include "settingslib/models/pallund/pallund.h"
#include "settingslib/models/tests/pallund_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

class PallundConverters : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::PallundDriverName(0), "2.5.5.6", PallundItems); }
};

// Each printer name and the fax name derived from it select their class from 2.5.5.6 on.
class PallundVersions : public ModelTest {};
TEST_F(PallundVersions, RegistrationByNameAndVersion) {
  using catalogue::PallundDriverName;
  using catalogue::PallundFaxDriverName;
  // Names 0 and 1 share one class and names 2 and 3 the Variant1 class, for printers and faxes
  // alike, so four types cover the eight names.
  const std::type_index printer = typeid(CQvDdmPallund_a), fax = typeid(CQvDdmPallund_aFAX),
                        printer2 = typeid(CQvDdmPallund_aVariant1), fax2 = typeid(CQvDdmPallund_aFAXVariant1);
  // The last number of a full row follows the name's index n: 1046 + 2n for a printer and 1047 +
  // 2n for a fax. Printer 3 gives 1052 and fax 3 gives 1053. The number before it is 118 for
  // printers and 119 for faxes.
  RunRegistrationCases({{PallundDriverName(0), "2.5.5.6", printer, 118, 1046, kKindPrinter},
                        {PallundDriverName(0), "2.5.5.5"},
                        {PallundDriverName(1), "3.1.0.0", printer, 118, 1048, kKindPrinter},
                        {PallundFaxDriverName(0), "2.5.5.6", fax, 119, 1047, kKindFax},
                        {PallundFaxDriverName(1), "2.6.0.0", fax, 119, 1049, kKindFax},
                        {PallundFaxDriverName(1), "2.5.5.5"},
                        {PallundDriverName(2), "2.5.5.6", printer2, 118, 1050, kKindPrinter},
                        {PallundDriverName(3), "2.5.5.6", printer2, 118, 1052, kKindPrinter},
                        {PallundFaxDriverName(2), "2.5.5.6", fax2, 119, 1051, kKindFax},
                        {PallundFaxDriverName(3), "9.0.0.0", fax2, 119, 1053, kKindFax}},
                       PallundItems);
  // Uses h without opening it, so it relies on the table run leaving a handle behind. The answer 1
  // alone would not show whether the value was stored, hence the look at the item next.
  EXPECT_EQ(qvPAPI_SetEX(h, "Copies:1"), 1);
  EXPECT_EQ(Working(19), -1);  // ignored
}

// Checks the layout of the converter list: 103 common converters first, then the family's own 40.
// Positions are compared as well as names, so adding, removing or moving a member means changing
// the numbers here.
TEST_F(PallundConverters, MemberListsAfterConstruction) {
  PallundItems();
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  // Has to stop the test on a wrong size, because the iterators at begin() + 103 and the fixed
  // indexes below would otherwise run past the end.
  ASSERT_EQ(converters.size(), 103u + 40u);
  // A set drops duplicates, so equal sizes prove that names are unique: a common converter
  // replaced by a member has left its old place instead of appearing twice.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The common converters that no member replaces keep the base's order and come first.
  std::set<std::string> own(converters.begin() + 103, converters.end());
  std::vector<std::string> kept;
  // A plain base object supplies the reference order. Removing from its names those found in the
  // last 40 places must leave exactly the first 103, in the same sequence.
  CQvDdmBase base(0, "P", "D", kKindPrinter, 0, 1, 0x01000000, 46);
  for (const std::string& n : Names(base.converters))
    if (!own.count(n)) kept.push_back(n);
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + 103), kept);
  // Fixed points in the family's own part: indexes 103, 122 and 141, and the last one, 142. They
  // catch a reordering that the count and the uniqueness check would let through.
  EXPECT_EQ(converters[103], "AC_SPL_SetDefault");
  EXPECT_EQ(converters[103 + 19], "AC_DevmodeBufferCheck");
  EXPECT_EQ(converters[103 + 38], "AC_PaperMargin");
  EXPECT_EQ(converters.back(), "AC_AdjustColorBalance");
}

// A row holds the string, the items set beforehand, the expected answer and the items expected
// afterwards. For B4 in group 0 the partner size 327 becomes 13 while item 8 reads 9; in group 2
// item 8 becomes 12 and 327 stays 0.
TEST_F(PallundConverters, PaperSizesByGroup) {
  // The two keywords have separate group rules: 12X18 is refused as PaperSize in group 1 but
  // accepted there as OutPaper. With item 804 absent, A5 and OutPaper:SameAsPaperSize are refused,
  // while A3 still goes to the partner size.
  RunSettings({
      {"PaperSize:a4", {{8, 12}}, 1, {{8, 9}}},
      {"PaperSize:Hagaki", {{804, 1}}, 1, {{8, 43}}},
      // Neither paper converter knows Hagaki in group 0.
      {"PaperSize:Hagaki", {{804, 0}}, 0},
      // B4 only as the partner size outside groups 1 and 2.
      {"PaperSize:B4", {{804, 0}, {327, 0}}, 1, {{8, 9}, {327, 13}}},
      {"PaperSize:B4", {{804, 2}, {327, 0}}, 1, {{8, 12}, {327, 0}}},
      {"PaperSize:8KAIW", {{804, 2}}, 1, {{8, 282}}},
      {"PaperSize:8KAIW", {{804, 3}, {327, 0}}, 1, {{8, 9}, {327, 283}}},
      {"PaperSize:12X18", {{804, 3}}, 1, {{8, 260}}},
      {"PaperSize:12X18", {{804, 1}}, 0},
      {"PaperSize:8X10", {{804, 4}}, 1, {{8, 259}}},
      {"PaperSize:COM10", {{804, 1}}, 0},
      {"PaperSize:A5", {{804, 5}}, 0},
      {"PaperSize:A5", {{804, kAbsent}}, 0},
      {"PaperSize:A3", {{804, kAbsent}, {327, 0}}, 1, {{8, 9}, {327, 9}}},
      {"PaperSize:A1", {}, 1, {{8, 270}}},
      {"PaperSize:User20", {}, 1, {{8, 301}}},
      {"OutPaper:SameAsPaperSize", {{262, 9}}, 1, {{262, 267}}},
      {"OutPaper:12X18", {{804, 1}}, 1, {{262, 260}}},
      {"OutPaper:12X18", {{804, 3}}, 1, {{262, 260}}},
      {"OutPaper:12X18", {{804, 0}}, 0},
      {"OutPaper:A1", {}, 0},
      {"OutPaper:10X11", {}, 0},
      {"OutPaper:OhhukuHagakiYoko", {{804, 1}}, 1, {{262, 82}}},
      {"OutPaper:SameAsPaperSize", {{804, kAbsent}}, 0},
  }, kWorkingOnly);
}

// SetDefault accepts an empty value and refuses "x". Its results depend on present items: the
// output bin 266 becomes 26 when 798 is 1 and otherwise 1, and item 388 keeps a 1 but turns 3 or
// 30 into 0.
TEST_F(PallundConverters, DefaultsTraysAndOutput) {
  // Equipment decides many answers, so several words appear twice, with and without their item.
  // Combinations count too: CenterTray passes with 798 alone but is refused once 773 is also set,
  // while FaceUpTray passes beside 773. With 331 at 1, NotSpecified picks bin 12, but bin 1 when
  // 770 is set as well.
  RunSettings({
      {"SetDefault:", {{8, 1}, {320, 3}, {331, 1}, {266, 12}, {388, 1}, {4102, 0}}, 1,
       {{8, 9}, {262, 267}, {265, 7}, {320, 0}, {331, 0}, {444, 0}, {266, 1}, {4102, 48}, {388, 1}}},
      {"SetDefault:", {{798, 1}, {388, 3}}, 1, {{266, 26}, {388, 0}}},
      {"SetDefault:", {{388, 30}}, 1, {{266, 1}, {388, 0}}},
      {"SetDefault:x", {}, 0},
      {"ColorMode:BlackAndWhite", {{270, 0}}, 1, {{270, 1}}},
      {"ColorMode:Auto", {}, 0},
      {"OutBin:MainTray", {{798, 1}}, 1, {{266, 26}}},
      {"OutBin:MainTray", {{266, 12}}, 1, {{266, 1}}},
      {"OutBin:SideJun", {{780, 1}}, 1, {{266, 15}, {444, 2}}},
      {"OutBin:SideJun", {}, 0},
      {"OutBin:Finisher", {{773, 1}, {444, 1}}, 1, {{266, 12}, {444, 1}}},
      {"OutBin:CenterUpperTray", {{798, 1}}, 1, {{266, 25}}},
      {"OutBin:CenterUpperTray", {}, 0},
      {"PaperSource:Tray4", {}, 1, {{265, 257}}},
      {"PaperSource:MSI", {}, 1, {{265, 4}}},
      {"OHPInsertSheetBin:Tray3", {}, 1, {{389, 2}}},
      {"CoverBin:Auto", {}, 0},
      {"CoverBin:Tray5", {}, 1, {{333, 4}}},
      {"OffsetCatch:Job", {}, 0},
      {"OffsetCatch:Job", {{770, 1}}, 1, {{331, 1}}},
      {"OffsetCatch:Set", {{773, 1}}, 1, {{331, 2}}},
      {"OffsetCatch:None", {{331, 2}}, 1, {{331, 0}}},
      {"PrintType:SamplePrint", {}, 0},
      {"PrintType:Delayed", {{771, 1}}, 1, {{334, 4}}},
      {"PrintType:No", {{334, 1}}, 1, {{334, 0}}},
      {"PaperType:Thin", {}, 1, {{388, 12}}},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:User5", {}, 1, {{4102, 17}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:Auto", {{443, 3}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"PrintMode:HighMinute", {}, 1, {{271, 257}}},
      {"TextSmoothing:Yes", {}, 1, {{475, 1}}},
      {"PaperMargin:Yes", {{4110, kAbsent}}, 1, {{387, 1}}},
      {"CoverType:Blank", {}, 1, {{332, 2}}},
      // Output selection: the finisher tray when stapling or offset catching needs it.
      {"OutputSelection:NotSpecified", {{773, 1}, {331, 1}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:NotSpecified", {{773, 1}, {331, 1}, {770, 1}, {266, 12}}, 1, {{444, 0}, {266, 1}}},
      {"OutputSelection:NotSpecified", {{773, 1}, {320, 2}}, 1, {{444, 0}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {{773, 1}}, 1, {{444, 1}, {266, 12}}},
      {"OutputSelection:HighCapacityStacker", {}, 0},
      {"OutputSelection:CenterTray", {{798, 1}}, 1, {{444, 13}, {266, 25}}},
      {"OutputSelection:CenterTray", {{798, 1}, {773, 1}}, 0},
      {"OutputSelection:NotSpecified", {{798, 1}}, 1, {{444, 0}, {266, 26}}},
      {"OutputSelection:FaceUpTray", {{780, 1}, {773, 1}}, 1, {{444, 2}, {266, 15}}},
      {"OutputSelection:FaceUpTray", {}, 0},
  }, kWorkingOnly);
}

// One word writes up to four items, and the code in 326 depends on the sheet. UpperLeft gives 515
// when item 7 is 2 and 259 when it ends as 1. LeftDoublePORT carries its own orientation and turns
// a 2 in item 7 into 1.
TEST_F(PallundConverters, Stapling) {
  // None needs no finisher, yet it is refused when item 7 is absent, because the targets have to
  // be found first. MixSize and MixSize2 set 342 to 1, which None puts back to 0.
  RunSettings({
      {"Staple:UpperLeft", {{773, 1}, {7, 2}}, 1, {{320, 2}, {326, 515}, {342, 0}, {7, 2}}},
      {"Staple:UpperLeft", {{773, 1}}, 1, {{320, 2}, {326, 259}, {7, 1}}},
      {"Staple:BottomLeft", {{773, 1}, {295, 2}}, 1, {{320, 8}, {326, 516}}},
      {"Staple:BottomLeft", {{773, 1}, {295, 8}, {7, 2}}, 1, {{320, 8}, {326, 515}}},
      {"Staple:LeftDoublePORT", {{773, 1}, {7, 2}}, 1, {{320, 1}, {326, 771}, {342, 0}, {7, 1}}},
      {"Staple:LeftDoublePORT", {{773, 1}, {295, 2}}, 1, {{320, 1}, {326, 514}, {7, 1}}},
      {"Staple:rightdoubleland", {{773, 1}}, 1, {{320, 5}, {326, 257}, {7, 2}}},
      {"Staple:MixSize", {{773, 1}, {7, 2}, {295, 2}}, 1, {{320, 9}, {326, 1542}, {342, 1}, {7, 2}}},
      {"Staple:MixSize2", {{773, 1}}, 1, {{320, 10}, {326, 1799}, {342, 1}}},
      {"Staple:BottomLeftLAND", {{773, 1}}, 0},
      {"Staple:LeftDouble", {}, 0},
      {"Staple:None", {{320, 3}, {326, 257}, {342, 1}}, 1, {{320, 0}, {326, 0}, {342, 0}}},
      {"Staple:None", {{7, kAbsent}}, 0},
  }, kWorkingOnly);
}

// The colour and profile keywords of the common converters are taken away.
TEST_F(PallundConverters, RefusedKeywords) {
  // Some of these keywords still have a converter in the list checked above, such as
  // AC_DevmodeBufferCheck and AC_AdjustColorBalance; the expected answer is 0 all the same.
  // ColorMode is refused by its value, since BlackAndWhite is accepted.
  for (const char* s : {"DevmodeBufferCheck:Yes", "NumColors:2", "AdjustColorLow:0", "AdjustQuality:Photo",
                        "ICCProfileImage:Yes", "IntentType:Auto", "GrayH:Yes", "Trapping:Yes", "VagueAuto:Yes",
                        "AdjustColorBalance:1", "ColorMode:Color"})
    RunSettings({{s, {}, 0}}, kWorkingOnly);
}

TEST_F(PallundConverters, PaperMargins) {
  PallundItems();
  ASSERT_NE(Open(), nullptr);
  // Two limits are at work. A single margin may be 0 to 500, so 501 and -1 fail. Opposite margins
  // must also leave some paper: on Monarch 491 + 492 = 983 passes and 492 + 492 = 984 fails. The
  // last five rows are refused even with zero margins, because the name itself is not accepted.
  RunMarginCases({
      {"A4", {0, 0, 0, 0}, 1},        {"a4", {500, 500, 500, 500}, 1}, {"A6", {500, 0, 500, 0}, 1},
      {"A4", {501, 0, 0, 0}, 0},      {"A4", {0, -1, 0, 0}, 0},        {"Monarch", {492, 0, 492, 0}, 0},
      {"Monarch", {491, 0, 492, 0}, 1}, {"CH8KAI", {0, 0, 0, 0}, 1},   {"OhhukuHagaki", {0, 0, 0, 0}, 1},
      {"SameAsPaperSize", {0, 0, 0, 0}, 0}, {"OhhukuHagakiYoko", {0, 0, 0, 0}, 0}, {"12X18", {0, 0, 0, 0}, 0},
      {"User3", {0, 0, 0, 0}, 0},     {"User21", {0, 0, 0, 0}, 0},
  });
}

// The margin check yields once first, as every operation of the family does, on each of its classes.
TEST_F(PallundConverters, PaperMarginCheckYieldsFirst) {
  // Stays in force until the test ends, so that the yields are counted under simulated sleep for
  // the four drivers.
  plat::testing::ScopedSimulatedSleep simulated;
  // These four names reach the four classes of the registration table: two printer classes and two
  // fax classes.
  for (const std::string& name : {catalogue::PallundDriverName(0), catalogue::PallundDriverName(2),
                                  catalogue::PallundFaxDriverName(0), catalogue::PallundFaxDriverName(2)}) {
    Install(name, "2.5.5.6", PallundItems);
    PallundItems();
    ASSERT_NE(Open(), nullptr) << name;
    for (const MarginCase& c : std::vector<MarginCase>{
             {"A4", {0, 0, 0, 0}, 1}, {"A4", {501, 0, 0, 0}, 0}, {"SameAsPaperSize", {0, 0, 0, 0}, 0}}) {
      // Starts at -1, which no row expects, so a call that left the answer unset could not pass as
      // a refusal.
      int answer = -1;
      // The yield count is what YieldsOf returns, so the lambda passes the method's own answer out
      // through the captured variable. One yield is expected for refused papers too, which means
      // it has to come before the checks.
      EXPECT_EQ(YieldsOf([&] { answer = h->object->GetPaperSizeByName(c.paper, c.margins); }), 1u)
          << name << " " << c.paper;
      EXPECT_EQ(answer, c.result) << name << " " << c.paper;
    }
    // Closes the handle before the next round installs another driver name and opens it again.
    Close();
  }
}

// Form numbers 0 and 21 fall outside the range and 20 is its last. In unit 1 the smallest form is
// 984 by 889 and the largest 4320 by 2970; the sides are not interchangeable, so 2970 by 4320
// fails. Unit 2 is tested at its own edges: 387 by 350 passes and 387 by 349 does not.
TEST_F(PallundConverters, UserForms) {
  RunUserForms({
      {20, 4320, 2970, 1, true},  {21, 4320, 2970, 1, false}, {0, 2970, 2100, 1, false},
      {5, 2970, 4320, 1, false},  {5, 984, 889, 1, true},     {5, 983, 889, 1, false},
      {5, 4321, 2970, 1, false},  {5, 1701, 1169, 2, true},   {5, 1702, 1169, 2, false},
      {5, 387, 350, 2, true},     {5, 387, 349, 2, false},
  });
}

// The paper sizes look their targets up, then the group; the defaults, the offset catch and the staple
// positions ask their conditions only for the words that need them, and the sheet only as a position's code
// needs it.
TEST_F(PallundConverters, ConvertersLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The order is part of the expectation: these 18 ids are the targets of the defaults in the
  // sequence of their lookup.
  const std::vector<DWORD> defaults = {8, 262, 265, 320, 326, 481, 267, 325, 321, 332, 336, 339, 334, 331, 444, 266,
                                       4102, 388};
  const std::vector<DWORD> staple = {320, 326, 342, 7};
  // A refused word shows the reads made before the word is judged. The paper sizes have already
  // read the group by then, and the staple its finisher, while the offset catch has read nothing
  // but its target.
  ExpectRefusedWordReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, defaults},
      {"AC_PaperSize", 1041, {8, 804}},
      {"AC_OutPaperSize", 1002, {262, 804}},
      {"AC_OffsetCatch", 1055, {331}},
      {"AC_Staple", 1006, {320, 326, 342, 7, 773}},
  });
  std::vector<Item> defaultItems;
  for (DWORD id : defaults) defaultItems.push_back({id, 0});
  defaultItems.push_back({798, 1});
  // The reads of a call: the asked ids, then the targets looked up `writes` times as the values are written.
  auto reads = [](std::vector<DWORD> asked, const std::vector<DWORD>& targets, int writes) {
    // Appends the whole target list once per write pass. UpperLeft asks 7 ids and has 4 targets,
    // so two passes give 7 + 2 * 4 = 15 reads.
    for (int n = 0; n < writes; ++n) asked.insert(asked.end(), targets.begin(), targets.end());
    return asked;
  };
  std::vector<DWORD> asked = defaults;
  // Item 388 is read a second time as a condition, since its present value decides whether it is
  // kept. That makes 20 reads, and 56 with two passes over the 18 targets.
  asked.insert(asked.end(), {798, 388});
  const std::vector<Item> sheet = {{320, 0}, {326, 0}, {342, 0}, {7, 2}, {773, 1}, {295, 2}};
  // Compare the staple rows: UpperLeft reads 7 again and then 295, UpperLeftLAND names its
  // orientation and reads just 295, and MixSize needs neither. Fold is refused after the finisher,
  // with no write. For the offset catch, Job finds 770 at 0 and goes on to 773, while None asks no
  // condition.
  RunConverterReads(*h->object, {
      {"AC_SPL_SetDefault", 1134, "", defaultItems, 1, reads(asked, defaults, 2)},
      {"AC_OffsetCatch", 1055, "None", {{331, 0}, {770, 1}, {773, 1}}, 1, {331, 331, 331}},
      {"AC_OffsetCatch", 1055, "Job", {{331, 0}, {770, 0}, {773, 1}}, 1, {331, 770, 773, 331, 331}},
      {"AC_Staple", 1006, "UpperLeft", sheet, 1, reads({320, 326, 342, 7, 773, 7, 295}, staple, 2)},
      {"AC_Staple", 1006, "UpperLeftLAND", sheet, 1, reads({320, 326, 342, 7, 773, 295}, staple, 2)},
      {"AC_Staple", 1006, "Fold", sheet, 0, {320, 326, 342, 7, 773}},
      {"AC_Staple", 1006, "MixSize", sheet, 1, reads({320, 326, 342, 7, 773}, staple, 2)},
  });
  Close();
}

// The output selection and the staple look their targets up once: an accepted word is written through them, so
// after the lookup and the conditions each target is read only by the write (checked, then set).
TEST_F(PallundConverters, OutputSelectionAndStapleLookTheirTargetsUpOnce) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> output = {444, 266}, staple = {320, 326, 342, 7};
  // The parameters fill 773, 798 and 780 in that order; both targets start at 0.
  const auto outputItems = [](LONG finisher, LONG innerTray, LONG faceUp) {
    return std::vector<Item>{{444, 0}, {266, 0}, {773, finisher}, {798, innerTray}, {780, faceUp}};
  };
  const auto stapleItems = [](LONG finisher) {
    return std::vector<Item>{{320, 0}, {326, 0}, {342, 0}, {7, 1}, {773, finisher}, {295, 1}};
  };
  // Conditions are asked one at a time and stop at the word's own need: the stacker ends after
  // 773, CenterTray after 798 and FaceUpTray after 780. The refused FaceUpTray row ends with the
  // same conditions but without the reads of a write.
  RunConverterReads(*h->object, {
      {"AC_OutputSelection", 1168, "HighCapacityStacker", outputItems(1, 0, 0), 1, Written(Then(output, {773}), output)},
      {"AC_OutputSelection", 1168, "CenterTray", outputItems(0, 1, 0), 1, Written(Then(output, {773, 798}), output)},
      {"AC_OutputSelection", 1168, "NotSpecified", outputItems(0, 0, 0), 1, Written(Then(output, {773, 798}), output)},
      {"AC_OutputSelection", 1168, "FaceUpTray", outputItems(0, 0, 1), 1,
       Written(Then(output, {773, 798, 780}), output)},
      {"AC_OutputSelection", 1168, "FaceUpTray", outputItems(0, 0, 0), 0, Then(output, {773, 798, 780})},
      {"AC_Staple", 1006, "None", stapleItems(0), 1, Written(staple, staple)},
      {"AC_Staple", 1006, "MixSize2", stapleItems(1), 1, Written(Then(staple, {773}), staple)},
  });
  Close();
}

}  // namespace
