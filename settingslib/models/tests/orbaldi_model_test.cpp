/*
 * Checks the Orbaldi class itself: from which driver version it is chosen, which converters and
 * rules it holds and in what order, which margins it accepts, and what its rule facts answer. The
 * facts are asked on a model built directly in the test with a hand-filled CAttrSet, so no printer
 * is opened for them. The device-option converters run on the object that Open yields, because
 * their exact reads and writes are compared. List order is tested since the lists begin with what
 * is inherited from Tembrol and a later device converter depends on what an earlier one wrote.
 */
#include <memory>
#include <set>
#include <string>
#include <vector>
#include <utility>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/orbaldi_drivers.h"
#include "settingslib/models/orbaldi/orbaldi.h"
#include "settingslib/models/tests/orbaldi_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

class OrbaldiModel : public ModelTest {
 protected:
  void SetUp() override { Install(OrbaldiFirstName(), "6.3.0.8", OrbaldiItems); }
};

// The driver's name and version choose the class; each version on a machine of its own.
class OrbaldiVersions : public ModelTest {};
TEST_F(OrbaldiVersions, PrinterClassFromItsLeastVersion) {
  // A row without a class keeps typeid(void), which stands for "this class is not made". The
  // expected model id is the first id plus the printer's index, so index 7 expects the first id +
  // 7.
  auto row = [](int printer, const char* version, std::type_index made = typeid(void)) {
    return RegistrationCase{catalogue::OrbaldiPLDriverName(printer), version, made, 1003,
                            static_cast<LONG>(catalogue::kOrbaldiFirstModelId + printer)};
  };
  const std::type_index orbaldi = typeid(CQvDdmOrbaldiPL_uKRW);
  RunRegistrationCases({row(0, "6.3.0.7"), row(0, "6.3.0.8", orbaldi), row(0, "6.4.0.0", orbaldi), row(7, "6.2.9.9"),
                        row(7, "6.3.0.8", orbaldi), row(3, "7.0.0.0", orbaldi)},
                       OrbaldiItems);
}

TEST_F(OrbaldiModel, MemberListsAfterConstruction) {
  OrbaldiItems();
  ASSERT_NE(Open(), nullptr);
  // The converters this class names itself, in the order they must have at the end of the list. A
  // new converter has to be added here and to the total below.
  const std::vector<std::string> own = {
      "AC_SPL_SetDefault",   "AC_PaperSize",         "AC_OutPaperSize",
      "AC_OutBin",           "AC_PaperSource",       "AC_OffsetCatch",
      "AC_PaperType",        "AC_OHPInsertSeet",     "AC_OHPInsertSheet",
      "AC_OHPInsertSeetType", "AC_OHPInsertSheetType", "AC_OHPInsertSheetBin",
      "AC_BarcodeMode",      "AC_PrintType",         "AC_Staple",
      "AC_Punch",            "AC_PrintMode",         "AC_Res",
      "AC_GuaranteePrintDocProp", "AC_FrontCoverBin", "AC_BackCoverBin",
      "AC_InsertSheetInterposerBin", "AC_OutputSelection", "AC_NumOfPunchHoles",
      "AC_PaperTypeForAPS",  "AC_SeparatorSheet",    "AC_SpecifyOffsetUnit",
      "AC_GradationEnhance", "AC_TrustMarking"};
  const auto converters = Names(h->object->converters);
  // This has to be an assertion that ends the test: with fewer entries than own, the unsigned
  // subtraction for kept would wrap and the iterators would run past the end.
  ASSERT_EQ(converters.size(), 172u);
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  // The inherited converters that no member names keep the Tembrol order and come first.
  CQvDdmTembrol base(0, "P", "D", 100, 1001, 1272, 0x06020200, 46);
  // Built from a plain Tembrol object by dropping the names that this class takes over, so a
  // change to the Tembrol list carries through without an edit here.
  std::vector<std::string> inherited;
  const std::set<std::string> ownNames(own.begin(), own.end());
  for (const std::string& n : Names(base.converters))
    if (!ownNames.count(n)) inherited.push_back(n);
  // 172 - 29 = 143: entries 0 to 142 are inherited and 143 to 171 are the class's own.
  const size_t kept = converters.size() - own.size();
  EXPECT_EQ(std::vector<std::string>(converters.begin(), converters.begin() + kept), inherited);
  EXPECT_EQ(std::vector<std::string>(converters.begin() + kept, converters.end()), own);
  EXPECT_EQ(Working(19), -1);  // ignored

  // The Tembrol rules that no member names keep their order and come first, then the 70 of this class.
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 116u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  // Unlike the converters, the own rules are taken from the tested list itself, from entry 46 on.
  // The comparison below proves the inherited part only; the names checked by index after it fix
  // where the own part begins and how it runs.
  const std::set<std::string> ownRules(rules.begin() + 46, rules.end());
  std::vector<std::string> inheritedRules;
  for (const std::string& n : Names(base.rules))
    if (!ownRules.count(n)) inheritedRules.push_back(n);
  EXPECT_EQ(std::vector<std::string>(rules.begin(), rules.begin() + 46), inheritedRules);
  // Samples across the 70 own rules, from the first at 46 to the last at 115. A rule inserted or
  // moved ahead of one of them shifts its index and fails here.
  EXPECT_EQ(rules[46], "CSR_OHPPRINTtoCOPIES");
  EXPECT_EQ(rules[60], "CSR_PAPERSIZEtoPUNCHPOSITION");
  EXPECT_EQ(rules[77], "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE");
  EXPECT_EQ(rules[90], "CSR_FINISHERtoMIXSTAPLE");
  EXPECT_EQ(rules[98], "CSR_PAPERTYPEtoOHPINSERTSHEET");
  EXPECT_EQ(rules[112], "CSR_INPUTBINtoPUNCHPOSITION");
  EXPECT_EQ(rules.back(), "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY");

  // The order matters for the finisher pair: DEVAC_Finisher clears item 444 and DEVAC_AFinisher,
  // which stands after it, reads that item before it corrects paper on finisher 10. With the two
  // swapped, a set that starts with 444 at 13 would keep its super-thick paper.
  EXPECT_EQ(Names(h->object->deviceConverters),
            (std::vector<std::string>{"DEVAC_PaperSizeGroup", "DEVAC_RestrictColorMode", "DEVAC_EXIT2TRAY",
                                      "DEVAC_BookletTray", "DEVAC_CONFIDENTIALUSERNAME", "DEVAC_8K16K",
                                      "DEVAC_OptionHCFSelect", "DEVAC_Finisher", "DEVAC_AFinisher",
                                      "DEVAC_SIDETRAY", "DEVAC_PunchHoleStatusToPunchHole"}));
  EXPECT_EQ(Names(h->object->deviceRules),
            (std::vector<std::string>{"DEVCSR_JobOwnerName", "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS",
                                      "DEVCSR_FINISHERtoBOOKLETTRAY", "DEVCSR_FINISHERtoPUNCHHOLE",
                                      "DEVCSR_EXIT2toFINISHER"}));
}

TEST_F(OrbaldiModel, MarginsAgainstThePaper) {
  OrbaldiItems();
  ASSERT_NE(Open(), nullptr);
  // Each margin must lie between 0 and 500, and two opposite margins must leave some paper between
  // them. Hagaki refuses 500 + 500 and takes 500 + 499; Monarch refuses 490 + 494 = 984 and takes
  // 983. Names match in any letter case. An empty name, an unknown one and a user paper without a
  // stored form are refused even with zero margins.
  RunMarginCases({
      {"a4", 50, 50, 50, 50, 1},          {"A4", 501, 0, 0, 0, 0},          {"A4", 0, 0, 0, -1, 0},
      {"A4", 500, 500, 500, 500, 1},      {"Hagaki", 500, 0, 500, 0, 0},    {"Hagaki", 500, 0, 499, 0, 1},
      {"Monarch", 490, 0, 494, 0, 0},     {"Monarch", 490, 0, 493, 0, 1},   {"SRA3", 10, 10, 10, 10, 1},
      {"12x18", 0, 0, 0, 0, 1},           {"JENVCHOU3YOU", 0, 0, 0, 0, 0},  {"", 0, 0, 0, 0, 0},
      {"8KAIW", 0, 500, 0, 500, 1},       {"User3", 0, 0, 0, 0, 0},
  });
}

TEST_F(OrbaldiModel, MarginsAgainstAStoredUserPaper) {
  OrbaldiItems();
  HANDLE printer = nullptr;
  PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
  ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
  // The form is found by this name, and the digit at its end is the number that "User3" refers to.
  std::u16string name = u"ユーザー定義3";
  // Form sizes are in thousandths of a millimetre, so 1000 * 100 is 100 mm, or 1000 in the tenths
  // used for margins.
  FORM_INFO_1W form{0, name.data(), {1000 * 100, 1500 * 100}, {0, 0, 1000 * 100, 1500 * 100}};
  ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
  ClosePrinter(printer);
  ASSERT_NE(Open(), nullptr);
  // Against a width of 1000, fits takes 100 + 100 and leaves 800, while wide takes 500 + 500 and
  // leaves nothing, so it is refused.
  const LONG fits[4] = {100, 100, 100, 100}, wide[4] = {500, 0, 500, 0};
  EXPECT_EQ(h->object->GetPaperSizeByName("user3", fits), 1);
  EXPECT_EQ(h->object->GetPaperSizeByName("User3", wide), 0);
  EXPECT_EQ(h->object->GetPaperSizeByName("User4", fits), 0);  // no form of that number
}

// A scratch rule for a fact, owned by the model it asks.
std::unique_ptr<CConstraintRule> Scratch(CQvDdmOrbaldiPL_uKRW& model) {
  // A new rule for each call, so that nothing one fact puts into its rule is still there for the
  // next.
  return std::make_unique<CConstraintRule>(model, "");
}
void Fill(CAttrSet& set, const std::vector<Item>& items) {
  // kAbsent leaves the item out of the set altogether; the facts treat a missing item differently
  // from one that holds 0.
  for (const Item& i : items)
    if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
}

TEST_F(OrbaldiModel, SheetOrientationByPagesPerSheet) {
  // The model is built directly and not through Open, since the fact takes its values from the set
  // passed in.
  CQvDdmOrbaldiPL_uKRW model(0, "P", "D", 100, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  // 7 for "left as it was".
  RunPortraitFlags({{2, 2, 1}, {1, 2, 0}, {1, 9, 1}, {2, 9, 0}, {2, 32, 1}, {kAbsent, 1, 0}, {1, 3, 7},
                    {1, kAbsent, 7}},
                   [&](CAttrSet* set, int* flag) {
                     // The flag starts at 7, a value the fact does not write, which makes "not
                     // written" visible: 3 pages per sheet or a missing page count leaves it. A
                     // page count of 2 or 32 turns the sheet, so orientation 2 gives 1 and
                     // orientation 1 gives 0; with 9 pages it is the other way round.
                     return model.LO_CSR_IS_PAPER_IN_PORTRAIT(set, Scratch(model), flag, 0, 0);
                   });
}

TEST_F(OrbaldiModel, StapleAndPunchMasksByPrintedSize) {
  CQvDdmOrbaldiPL_uKRW model(0, "P", "D", 100, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  // The size that counts is the output size, or the paper size when the output is 267: {8, 9}
  // therefore gives the same masks as {9, 267}. If either item is missing the masks are 0. The
  // hole count touches the punch mask alone. On size 259 with finisher 3 it is 3, 1 and 0 for hole
  // values 0, 2 and 1, while the staple mask stays 3.
  struct Case {
    LONG paper, output, holes, finisher;
    int staple, stapleA, punch;
  } cases[] = {
      {9, 267, 0, 7, 35, 3, 3},         {8, 9, 0, 7, 35, 3, 3},          {288, 267, 0, 7, 0, 35, 3},
      {288, 267, 2, 7, 0, 35, 3},       {288, 267, 1, 7, 0, 35, 3},      {9, 259, 0, 3, 3, 0, 3},
      {9, 259, 2, 3, 3, 0, 1},          {9, 259, 1, 3, 3, 0, 0},         {9, 259, 0, 7, 1, 0, 1},
      {259, 267, 0, 3, 3, 0, 3},        {259, 267, 0, kAbsent, 1, 0, 1}, {9, 260, 0, 3, 32, 0, 0},
      {9, 260, 0, 7, 0, 0, 0},          {9, 13, 1, 7, 1, 1, 0},          {9, 261, 0, 7, 0, 0, 0},
      {70, 267, 0, 7, 0, 0, 0},         {kAbsent, 267, 0, 7, 0, 0, 0},   {9, kAbsent, 0, 7, 0, 0, 0},
      {9, 267, kAbsent, 7, 35, 3, 0},   {9, 267, 5, 7, 35, 3, 0},        {280, 267, 2, 7, 34, 0, 0},
  };
  for (const Case& c : cases) {
    // Adds the row's four inputs to a failure message; the rows have no names of their own.
    SCOPED_TRACE(testing::Message() << c.paper << " " << c.output << " " << c.holes << " " << c.finisher);
    CAttrSet set(true);
    Fill(set, {{8, c.paper}, {262, c.output}, {445, c.holes}, {807, c.finisher}});
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, Scratch(model), 0, 0, 0), c.staple);
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(&set, Scratch(model), 0, 0, 0), c.stapleA);
    EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, Scratch(model), 0, 0, 0), c.punch);
  }
  // Without a scratch rule the facts evaluate their rows on a rule of their own.
  CAttrSet set(true);
  // The same input as the first row of the table, so the results must again be 35, 3 and 3.
  Fill(set, {{8, 9}, {262, 267}, {445, 0}, {807, 7}});
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 35);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION_A(&set, nullptr, 0, 0, 0), 3);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 3);
}

TEST_F(OrbaldiModel, CoversTraysStaplesAndPunchesOfTheTrayFacts) {
  CQvDdmOrbaldiPL_uKRW model(0, "P", "D", 100, 1003, 1275, catalogue::kOrbaldiMinVersion, 46);
  // The items go in pairs of cover and tray: 404 with 407, 405 with 408, 406 with 409. The answer
  // is 0 as soon as one cover that is on takes its sheet from tray 4. In the second row all three
  // trays are 4 but no cover is on, so it is 1.
  struct CoverCase {
    std::vector<Item> items;
    int want;
  } covers[] = {
      {{{404, 0}, {407, 4}, {405, 1}, {408, 4}, {406, 0}, {409, 1}}, 0},
      {{{404, 0}, {407, 4}, {405, 0}, {408, 4}, {406, 0}, {409, 4}}, 1},
      {{{404, 0}, {407, 1}, {405, 0}, {408, 1}, {406, 1}, {409, 4}}, 0},
      {{{407, 4}}, 0},  // a cover that is not in the set counts as on
      {{{404, 1}}, 1},  // a tray that is not in the set is not the bypass tray
  };
  for (const CoverCase& c : covers) {
    CAttrSet set(true);
    Fill(set, c.items);
    EXPECT_EQ(model.LO_CSR_COVERBINtoCOVERTYPE(&set, Scratch(model), 0, 0, 0), c.want);
  }
  struct PositionCase {
    LONG position;
    int staple, punch;
  } positions[] = {{257, 0, 0}, {260, 0, 1}, {514, 0, 0}, {515, 0, 1}, {259, 1, 1},
                   {1028, 1, 1}, {771, 1, 1}, {0, 1, 1},  {kAbsent, 1, 1}};
  for (const PositionCase& c : positions) {
    CAttrSet set(true);
    Fill(set, {{326, c.position}, {344, c.position}, {7, 2}, {295, 2}});
    // Both start at 7 so that the test can tell a written answer from an untouched one. The return
    // value is 1 in every row; the verdict is in the flag. Positions 260 and 515 clear the staple
    // flag only, 257 and 514 clear both.
    int staple = 7, punch = 7;
    EXPECT_EQ(model.LO_CSR_INPUTBINtoSTAPLEPOSITION(&set, Scratch(model), &staple, 0, 0), 1);
    EXPECT_EQ(model.LO_CSR_INPUTBINtoPUNCHPOSITION(&set, Scratch(model), &punch, 0, 0), 1);
    EXPECT_EQ(staple, c.staple) << c.position;
    EXPECT_EQ(punch, c.punch) << c.position;
  }
}

// The finisher option converter reads the finisher kind once for its cases.
TEST_F(OrbaldiModel, FinisherKindReadOnce) {
  ASSERT_NE(Open(), nullptr);
  // Bin 23 is a start value that the first three kinds must change (to 1, 12 and 24) and kind 3
  // must keep. The staple and the punch are 0, so no finishing pulls the bin elsewhere.
  const std::vector<Item> finishing = {{266, 23}, {444, 0}, {326, 0}, {344, 0}, {7, 1}, {8, 9}};
  // Finisher kind, and the output bin after.
  RunConverterCallReads(*h->object, {{"option", {807}}},
                        {
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 0}}), .answer = 1, .counts = {1}, .after = {{266, 1}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 10}}), .answer = 1, .counts = {1}, .after = {{266, 12}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 7}}), .answer = 1, .counts = {1}, .after = {{266, 24}}}},
                            {"DEVAC_Finisher", 0, nullptr,
                             {.items = With(finishing, {{807, 3}}), .answer = 1, .counts = {1}, .after = {{266, 23}}}},
                        });
  Close();
}

}  // namespace

// The finisher, its envelope corrections and the punch unit look their targets up (after the finisher kind,
// or after the finisher gate) before their steps; each step that applies writes on its own and a step that
// does not apply writes nothing. The punch unit is tested again for each of its cases in turn.
TEST_F(OrbaldiModel, FinishingOptionsWriteEachStepThatApplies) {
  ASSERT_NE(Open(), nullptr);
  // One list per lookup: the finisher uses t for kinds 0 and 10 and just bins for kind 7, the
  // envelope corrections use sizes, and the punch unit uses punch.
  const std::vector<DWORD> t = {266, 444, 326, 344}, bins = {266, 444}, sizes = {8, 262, 327, 388},
                           punch = {445, 344};
  const std::vector<DWORD> w = WriteReads(t), wb = WriteReads(bins), ws = WriteReads(sizes), wp = WriteReads(punch);
  // A step that writes goes through its whole target list, so a w in the expected reads marks a
  // step that applied. Without a finisher the last step writes even when nothing differs. In the
  // first DEVAC_AFinisher row the paper step has already set 388 to 0, so the output step finds no
  // super-thick paper and 262 stays 43. A missing target ends the converter before any write. For
  // the punch unit, the number of 1058 reads shows how far the cases were tried: one for unit 2,
  // two for 4, three for 3 and four for 1 or 0.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_Finisher", {{266, 23}, {444, 14}, {326, 771}, {344, 3}, {807, 0}},
       Joined({{807}, t, {266}, w, {444}, w, w}), {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"DEVAC_Finisher", {{266, 1}, {444, 0}, {326, 0}, {344, 0}, {807, 0}}, Joined({{807}, t, {266, 444}, w}),
       {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"DEVAC_Finisher", {{266, 24}, {444, 2}, {326, 1542}, {344, 3}, {807, 10}, {7, 1}, {8, 8}},
       Joined({{807}, t, {266}, w, {326, 326, 7, 8}, w, w}), {{266, 12}, {444, 0}, {326, 0}, {344, 0}}},
      {"DEVAC_Finisher", {{266, 1}, {444, 2}, {326, 771}, {344, 3}, {807, 10}, {7, 1}, {8, 8}},
       Joined({{807}, t, {266, 326}, w, {326}, w}), {{266, 1}, {444, 0}, {326, 0}, {344, 0}}},
      {"DEVAC_Finisher", {{266, 12}, {444, 2}, {326, 1542}, {344, 0}, {807, 10}, {7, 1}, {8, 9}},
       Joined({{807}, t, {266, 326, 326, 7, 8, 7}, w}), {{266, 12}, {444, 0}, {326, 1542}, {344, 0}}},
      {"DEVAC_Finisher", {{266, 24}, {444, 2}, {326, kAbsent}, {344, 0}, {807, 10}}, {807, 266, 444},
       {{266, 24}, {444, 2}}},
      {"DEVAC_Finisher", {{266, 1}, {444, 2}, {326, 0}, {344, 3}, {807, 7}}, {807, 266, 444, 266, 444},
       {{266, 1}, {444, 2}}},
      {"DEVAC_Finisher", {{266, 23}, {444, 14}, {344, 3}, {807, 7}}, Joined({{807}, bins, {266, 344}, wb, {444}, wb}),
       {{266, 12}, {444, 0}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, 1}, {388, 84}, {807, 10}, {444, 0}},
       Joined({{807, 444}, sizes, {8, 388}, ws, {262, 388, 388}}), {{8, 9}, {262, 43}, {327, 8}, {388, 0}}},
      {"DEVAC_AFinisher", {{8, 9}, {262, 20}, {327, 1}, {388, 85}, {807, 10}, {444, 0}},
       Joined({{807, 444}, sizes, {8, 262, 388}, ws, {388}}), {{8, 9}, {262, 267}, {327, 1}, {388, 0}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, 1}, {388, 1}, {807, 10}, {444, 0}},
       Joined({{807, 444}, sizes, {8, 388, 262, 388, 388}}), {{8, 43}, {388, 1}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, 1}, {388, 84}, {807, 7}, {444, 0}}, {807}, {{388, 84}}},
      {"DEVAC_AFinisher", {{8, 43}, {262, 43}, {327, kAbsent}, {388, 84}, {807, 10}, {444, 0}},
       {807, 444, 8, 262}, {{8, 43}, {388, 84}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 3}, {1058, 2}}, Joined({punch, {1058, 445}}),
       {{445, 1}, {344, 3}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 3}, {1058, 4}}, Joined({punch, {1058, 1058, 445}, wp}),
       {{445, 0}, {344, 3}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 0}, {344, 3}, {1058, 3}}, Joined({punch, {1058, 1058, 1058}, wp}),
       {{445, 2}, {344, 3}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 3}, {1058, 1}},
       Joined({punch, {1058, 1058, 1058, 1058}, wp}), {{445, 0}, {344, 3}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 3}, {1058, 0}},
       Joined({punch, {1058, 1058, 1058, 1058}, wp}), {{445, 0}, {344, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {344, 3}}, Joined({punch, wp}), {{445, 0}, {344, 0}}},
      {"DEVAC_PunchHoleStatusToPunchHole", {{445, 1}, {1058, 3}}, {445}, {{445, 1}}},
  });
  Close();
}
