// The Fostrel line's registrations over its three generations, the Dumarel printers' version-up class, the fax
// classes with their destination book, and the status, device and device-update records.
#include <cstring>
#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "settingslib/catalogue/fostrel_drivers.h"
#include "settingslib/models/fostrel/fostrel_line.h"
#include "settingslib/models/tests/converter_calls.h"
#include "settingslib/models/tests/fax_destination_runner.h"
#include "settingslib/models/tests/fostrel_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/rules/fax_destination.h"

namespace {

using namespace modeltest;
using catalogue::FostrelDriverName;
using catalogue::FostrelFaxDriverName;

// Fixture for the printer and fax registrations of the line. A test first calls Use, which picks
// the class by driver name and version, and then either opens the object itself, for the helpers
// that take *h->object, or hands a table of cases to a runner. Tests that go through several
// versions close the object before the next Use.
class FostrelLine : public FaxDestinationTest {
 protected:
  // The fax flag only chooses the item set, so it has to agree with the name: the fax set adds the
  // line options, the destination count 380 and the block for 50 destinations to the printer
  // items.
  void Use(const std::string& name, const char* version, bool fax = false) {
    Install(name, version, fax ? FostrelLineFaxItems : FostrelLineItems);
    StartItems();
  }
};

// Every row by its name and version: each generation from its least version on, the Dumarel names from the
// first generation on to the version-up and fax classes.
TEST_F(FostrelLine, RegistrationsByNameAndVersion) {
  std::vector<RegistrationCase> cases;
  const std::type_index first[] = {typeid(CQvDdmFostrel_aVariant1), typeid(CQvDdmFostrel_aVariant1),
                                   typeid(CQvDdmFostrel_a), typeid(CQvDdmFostrel_a)};
  const std::type_index firstFax[] = {typeid(CQvDdmFostrel_aFAXVariant2), typeid(CQvDdmFostrel_aFAXVariant2),
                                      typeid(CQvDdmFostrel_aFAX), typeid(CQvDdmFostrel_aFAX)};
  for (int n = 0; n < 4; ++n) {
    // Model ids run in step with n, so driver 2 is printer 1136 and fax 1140.
    const LONG printer = 1134 + n, fax = 1138 + n;
    cases.push_back({FostrelDriverName(n), "2.6.0.12"});
    cases.push_back({FostrelDriverName(n), "2.6.0.13", first[n], 141, printer, kKindPrinter});
    cases.push_back({FostrelDriverName(n), "2.6.1.5", first[n], 141, printer, kKindPrinter});
    cases.push_back({FostrelDriverName(n), "2.6.1.6", typeid(CQvDdmFostrelKZT6), 141, printer, kKindPrinter});
    cases.push_back({FostrelDriverName(n), "2.6.6.1", typeid(CQvDdmFostrelKZT6PL), 141, printer, kKindPrinter});
    // A version far past the last boundary still gets the third generation's class, so that row
    // has no upper limit.
    cases.push_back({FostrelDriverName(n), "3.0.0.0", typeid(CQvDdmFostrelKZT6PL), 141, printer, kKindPrinter});
    cases.push_back({FostrelFaxDriverName(n), "2.6.0.12"});
    cases.push_back({FostrelFaxDriverName(n), "2.6.0.13", firstFax[n], 142, fax, kKindFax});
    cases.push_back({FostrelFaxDriverName(n), "2.6.1.6", typeid(CQvDdmFostrelKZT6_FAX), 142, fax, kKindFax});
    cases.push_back({FostrelFaxDriverName(n), "2.6.6.0", typeid(CQvDdmFostrelKZT6_FAX), 142, fax, kKindFax});
    cases.push_back({FostrelFaxDriverName(n), "2.6.6.1", typeid(CQvDdmFostrelKZT6PL_FAX), 142, fax, kKindFax});
  }
  const struct {
    LONG id;
    std::type_index before, made;
  } dumarel[] = {
      {1073, typeid(CQvDdmDumarelPL_a), typeid(CQvDdmDumarelVup_a)},
      {1075, typeid(CQvDdmDumarelPL_a), typeid(CQvDdmDumarelVup_a)},
      {1069, typeid(CQvDdmDumarelPL_aVariant1), typeid(CQvDdmDumarelVup_aVariant1)},
      {1071, typeid(CQvDdmDumarelPL_aVariant1), typeid(CQvDdmDumarelVup_aVariant1)},
      {1074, typeid(CQvDdmDumarelPL_aFAX), typeid(CQvDdmFostrel_aFAXVariant1)},
      {1076, typeid(CQvDdmDumarelPL_aFAX), typeid(CQvDdmFostrel_aFAXVariant1)},
      {1070, typeid(CQvDdmDumarelPL_aFAXVariant1), typeid(CQvDdmFostrel_aFAXVariant3)},
      {1072, typeid(CQvDdmDumarelPL_aFAXVariant1), typeid(CQvDdmFostrel_aFAXVariant3)}};
  for (const auto& d : dumarel) {
    // Among these ids the even ones are the fax models: 1074 expects 127 and the fax kind, 1073
    // expects 126 and the printer kind.
    const bool isFax = d.id % 2 == 0;
    cases.push_back({DumarelNameOf(d.id), "2.6.0.12", d.before, isFax ? 127 : 126, d.id});
    cases.push_back({DumarelNameOf(d.id), "2.6.0.13", d.made, isFax ? 127 : 126, d.id, isFax ? kKindFax : kKindPrinter});
    cases.push_back({DumarelNameOf(d.id), "2.9.0.0", d.made, isFax ? 127 : 126, d.id});
  }
  RunRegistrationCases(cases, FostrelLineItems);
}

// The version-up class: the member lists' ends, and saddle stitching, the second fold and the duplex switch
// with the second ROM version only.
TEST_F(FostrelLine, VersionUpConverters) {
  Use(catalogue::DumarelDriverName(), "2.6.0.13");
  ASSERT_NE(Open(), nullptr);
  ASSERT_NE(ObjectAs<CQvDdmDumarelVup_a>(), nullptr);
  // Only the last three names are compared, so a converter added before them does not disturb this
  // check, but one appended after them does.
  const auto converters = Names(h->object->converters);
  EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
            (std::vector<std::string>{"AC_UseSaddleStapler", "AC_Folding", "AC_SwitchDuplexInJob"}));
  EXPECT_EQ(Names(h->object->rules).back(), "CSR_PAPERSIZEtoPAPETYPE");
  EXPECT_EQ(Names(h->object->deviceConverters).back(), "DEVAC_ROMVERSION");
  Close();
  // The first state has the tray option 794 alone; the second adds ROM version 2 and the finisher
  // items. Fold is refused with 794 alone and also with ROM version 2 alone, so it needs more than
  // either.
  const std::vector<Item> kTray = {{794, 1}};
  const std::vector<Item> kTrayRom2 = {{794, 1}, {807, 3}, {771, 1}, {1029, 2}};
  // "No" clears only what saddle stitching set: with 4112 already 0 the staple 320, 326 and fold
  // 4097 keep 3, 259 and 4, while from 4112 at 2 they go to 0. FoldingFolioMulti sets 4112 to 1
  // only if no staple is chosen; with 320 at 2 it leaves 4112 at 0.
  RunSettings({
      {"UseSaddleStapler:Yes", kTray, 1, {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}},
      {"UseSaddleStapler:Fold", kTray, 0},
      {"UseSaddleStapler:Fold", kTrayRom2, 1, {{4112, 1}, {320, 0}, {326, 0}, {4097, 5}}},
      {"UseSaddleStapler:Fold", {{1029, 2}}, 0},
      {"UseSaddleStapler:No", {{4112, 0}, {320, 3}, {326, 259}, {4097, 4}}, 1,
       {{4112, 0}, {320, 3}, {326, 259}, {4097, 4}}},
      {"UseSaddleStapler:No", {{4112, 2}, {320, 11}, {326, 2056}, {4097, 5}}, 1,
       {{4112, 0}, {320, 0}, {326, 0}, {4097, 0}}},
      {"Folding:FoldingFolio", kTray, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingFolioMulti", kTray, 0},
      {"Folding:FoldingFolioMulti", kTrayRom2, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", With(kTrayRom2, {{320, 2}, {4112, 0}}), 1, {{4097, 5}, {4112, 0}, {320, 2}}},
      {"SwitchDuplexInJob:Yes", {}, 0},
      {"SwitchDuplexInJob:Yes", {{1029, 2}}, 1, {{963, 1}}},
      {"SwitchDuplexInJob:No", {{963, 1}}, 1, {{963, 0}}},
  }, kWorkingOnly);
  // Without a set only the words that need no option.
  ASSERT_NE(Open(), nullptr);
  // The words answered 1 are the ones that turn a function off. The others get 0 here, although
  // Yes and FoldingFolio are accepted above once 794 is 1.
  RunConverterChecks(*h->object, {
      {"AC_UseSaddleStapler", 1165, "No", 1},  {"AC_UseSaddleStapler", 1165, "Yes", 0},
      {"AC_Folding", 1172, "FoldingNone", 1},  {"AC_Folding", 1172, "FoldingFolio", 0},
      {"AC_SwitchDuplexInJob", 1384, "No", 1}, {"AC_SwitchDuplexInJob", 1384, "Yes", 0},
  });
}

// The version-up saddle stapler and folding ask their own items only for the words that need them, as the
// Fostrel ones: 4112 only for "No", 4097 only for "FoldingNone", 320 only for "FoldingFolioMulti".
TEST_F(FostrelLine, VersionUpConvertersAskTheirOwnItemsOnlyForTheWordsThatNeedThem) {
  Use(catalogue::DumarelDriverName(), "2.6.0.13");
  ASSERT_NE(Open(), nullptr);
  // 794 at 1 and ROM version 2 are present, so what differs between the words below is the word
  // and the value of the item under watch.
  const std::vector<Item> items = {{4097, 0}, {4112, 1}, {320, 0}, {326, 0}, {794, 1}, {1029, 2}};
  // The last number of a word's row tells whether 4112 is asked. "No" asks it both at 2 and at 0,
  // since it has to know whether there is stitching to clear; "Yes" and "Fold" overwrite it
  // without asking.
  RunClearingWordReads(*h->object, "AC_UseSaddleStapler", 1165, 4112, 4097, items,
                       {{"No", 2, 1}, {"No", 0, 1}, {"Yes", 0, 0}, {"Fold", 2, 0}});
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 4097, 4112, items,
                       {{"FoldingNone", 5, 1}, {"FoldingFolio", 5, 0}, {"FoldingFolioMulti", 5, 0}});
  // The same converter again, now watching the staple item 320: FoldingFolioMulti needs it to
  // decide whether 4112 becomes 1, and the other two words do not.
  RunClearingWordReads(*h->object, "AC_Folding", 1172, 320, 4112, items,
                       {{"FoldingNone", 0, 0}, {"FoldingFolio", 0, 0}, {"FoldingFolioMulti", 2, 1}});
  Close();
}

// Without the second ROM version a fold without a staple and the duplex switch go.
TEST_F(FostrelLine, RomVersionOption) {
  Use(catalogue::DumarelSecondDriverName(), "2.6.0.13");
  // With ROM 1 only 4112 at 1 loses its fold; at 2 the stitching and 4097 stay. The duplex switch
  // 963 goes in both cases. If 963 is absent nothing is changed, not even the fold, so the option
  // acts only when its three targets exist.
  RunOptionCases({
      {"ROM 1, fold without a staple", {{794, 1}, {807, 3}, {771, 1}, {1029, 1}, {4112, 1}, {4097, 5}, {963, 1}}, 1,
       {{4112, 0}, {4097, 0}, {963, 0}}},
      {"ROM 1, saddle stitching", {{794, 1}, {807, 3}, {771, 1}, {1029, 1}, {4112, 2}, {4097, 5}, {963, 1}}, 1,
       {{4112, 2}, {4097, 5}, {963, 0}}},
      {"ROM 2", {{794, 1}, {807, 3}, {771, 1}, {1029, 2}, {4112, 1}, {4097, 5}, {963, 1}}, 1, {{4112, 1}, {4097, 5}, {963, 1}}},
      {"ROM 1 without the duplex switch", {{794, 1}, {807, 3}, {771, 1}, {1029, 1}, {4112, 1}, {4097, 5}, {963, kAbsent}}, 1,
       {{4112, 1}, {4097, 5}}},
  });
}

// The ROM-version option asks the ROM version before it looks its targets up: with the second version it reads
// nothing else.
TEST_F(FostrelLine, RomVersionOptionAsksTheVersionFirst) {
  Use(catalogue::DumarelDriverName(), "2.6.0.13");
  ASSERT_NE(Open(), nullptr);
  const std::vector<DWORD> targets = {4097, 4112, 963};
  // The version, the three targets as they are looked up, and then 4112 once more for its value.
  std::vector<DWORD> rom1 = {1029, 4097, 4112, 963, 4112};
  // Two writes: the fold without staples, then the duplex switch on its own.
  for (int pass = 0; pass < 4; ++pass) rom1.insert(rom1.end(), targets.begin(), targets.end());
  // Each write reads the three targets twice, so the two writes add 12 reads to the first 5, 17 in
  // total. In the last case 963 is missing: the reads end after 4112 and the values stay as they
  // were.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_ROMVERSION", {{1029, 1}, {4097, 5}, {4112, 1}, {963, 1}}, rom1, {{4097, 0}, {4112, 0}, {963, 0}}},
      {"DEVAC_ROMVERSION", {{1029, 2}, {4097, 5}, {4112, 1}, {963, 1}}, {1029}, {{4097, 5}, {4112, 1}, {963, 1}}},
      {"DEVAC_ROMVERSION", {{1029, 1}, {4097, 5}, {4112, 1}}, {1029, 4097, 4112}, {{4097, 5}, {4112, 1}}},
  });
  Close();
}

// A fold without staples is cleared with the duplex switch in one write; the switch is then written off in a
// write of its own, whatever the fold.
TEST_F(FostrelLine, RomVersionOptionWritesTheDuplexSwitchOnItsOwn) {
  Use(catalogue::DumarelDriverName(), "2.6.0.13");
  ASSERT_NE(Open(), nullptr);
  // WriteReads gives the reads of one write to the three targets; the expected lists below are
  // joined from it, so the number of writes can be read off directly.
  const std::vector<DWORD> targets = {4097, 4112, 963}, write = WriteReads(targets);
  // Versions 3 and 4 are treated like 1: only exactly 2 keeps the switch. Two writes happen when
  // 4112 is 1, one otherwise. The last case still makes its write although 963 is already 0, so
  // the write does not depend on a change.
  RunDeviceConverterReads(*h->object, {
      {"DEVAC_ROMVERSION", {{1029, 1}, {4097, 5}, {4112, 1}, {963, 1}}, Joined({{1029}, targets, {4112}, write, write}),
       {{4097, 0}, {4112, 0}, {963, 0}}},
      {"DEVAC_ROMVERSION", {{1029, 3}, {4097, 5}, {4112, 2}, {963, 1}}, Joined({{1029}, targets, {4112}, write}),
       {{4097, 5}, {4112, 2}, {963, 0}}},
      {"DEVAC_ROMVERSION", {{1029, 4}, {4097, 4}, {4112, 0}, {963, 0}}, Joined({{1029}, targets, {4112}, write}),
       {{4097, 4}, {4112, 0}, {963, 0}}},
  });
  Close();
}

// The version-up paper rule reads the output size first and the paper size only for "SameAsPaperSize"; then the
// paper source and the paper type it picks.
TEST_F(FostrelLine, VersionUpPaperRuleReadsTheOutputSizeFirst) {
  Use(catalogue::DumarelDriverName(), "2.6.0.13");
  ASSERT_NE(Open(), nullptr);
  // In the first case paper 43 has no effect, because output size 9 is not 267 and item 8 is not
  // read; source 1 then leads to 4102. In the second, 267 brings in item 8 and source 4 leads to
  // 388, where type 1 passes. The order differs from the Fostrel rule, which reads 8 before 262.
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPAPETYPE", {
      {{{262, 9}, {8, 43}, {265, 1}, {4102, 0}, {388, 0}}, 1, {262, 265, 4102}},
      {{{262, 267}, {8, 43}, {265, 4}, {4102, 0}, {388, 1}}, 1, {262, 8, 265, 388}},
  });
  Close();
}

// Paper types by size: the version-up class as the second generation's printers, the fax classes never.
TEST_F(FostrelLine, PaperTypesBySize) {
  // 262 at 267 makes the paper size count. Size 256 with 4102 at 3 and 388 at 0 is refused for
  // source 1 and passes for source 4, since the source picks which type is judged. 300 and 301
  // mark the edge of the codes that refuse type 3. With no items changed the rule passes.
  const std::vector<RuleAnswerCase> printer = {
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 0}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 2}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 300}, {8, 9}, {265, 4}, {388, 3}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 301}, {8, 9}, {265, 4}, {388, 3}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 256}, {265, 1}, {4102, 3}, {388, 0}}, 0},
      {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 256}, {265, 4}, {4102, 3}, {388, 0}}, 1},
      {"CSR_PAPERSIZEtoPAPETYPE", {}, 1},
  };
  // One table for both classes: they must answer alike although their registrations differ. 1136
  // is driver number 2, as 1134 + 2.
  for (LONG id : {1073L, 1136L}) {
    Use(id == 1073 ? catalogue::DumarelDriverName() : FostrelDriverName(2), id == 1073 ? "2.6.0.13" : "2.6.1.6");
    ASSERT_NE(Open(), nullptr);
    RunRuleAnswers(*h->object, printer);
    Close();
  }
  for (const char* version : {"2.6.0.13", "2.6.1.6", "2.6.6.1"}) {
    Use(FostrelFaxDriverName(3), version, true);
    ASSERT_NE(Open(), nullptr);
    // Both states are refused for the printers in the table above, so the answer 1 here shows that
    // the rule does not act in the fax classes, whichever generation is installed.
    RunRuleAnswers(*h->object, {{"CSR_PAPERSIZEtoPAPETYPE", {{262, 300}, {8, 9}, {265, 4}, {388, 3}}, 1},
                                {"CSR_PAPERSIZEtoPAPETYPE", {{262, 267}, {8, 43}, {265, 7}, {4102, 0}}, 1}});
    const auto converters = Names(h->object->converters);
    EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
              (std::vector<std::string>{"AC_FaxToNAISEN", "AC_FaxToGAISEN", "AC_FaxToNumber"}));
    Close();
  }
}

// The fax classes' destinations: a book of 50 records with boxes to 999; the later fax class refuses 1200 dots
// per inch.
TEST_F(FostrelLine, FaxDestinationsAndResolution) {
  Use(FostrelFaxDriverName(2), "2.6.0.13", true);
  // 123<45/67>[G3,SHINTEN/12/0042] is split into the number 123, the parts 45 and 67, kind 1, box
  // 12 and 0042. An empty </> stays in the number, an unknown option such as XYZ is dropped, and
  // text after the closing bracket is ignored. G4 needs 784 at 1. Box 999 passes and 1000 does
  // not, a space before the box number is skipped, and TRUE counts only in capitals. Item 380
  // holds the number of destinations: at 49 one more fits, at 50 none.
  const std::vector<DestinationCase> cases = {
      {"FaxToNumber:123[G3]", {}, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNAISEN:123[G3]", {}, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}, {}, 1},
      {"FaxToGAISEN:123<45/67>[G3,SHINTEN/12/0042]", {}, true, {"123", "45", "67", 0, 1, 12, "0042", 0, 0, ""}, {},
       2},
      {"FaxToNumber:123</>[G3]", {}, true, {"123</>", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:123[G3,XYZ]", {}, true, {"123", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:123[G3/SHINTEN/5]", {}, false},
      {"FaxToNumber:123[G4]", {}, false},
      {"FaxToNumber:123[G4]", {{784, 1}}, true, {"123", "", "", 2, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:5[G3,SHINTEN/999]", {}, true, {"5", "", "", 0, 1, 999, "", 0, 0, ""}},
      {"FaxToNumber:5[G3,SHINTEN/1000]", {}, false},
      {"FaxToNumber:5[G3,SHINTEN/ 7]", {}, true, {"5", "", "", 0, 1, 7, "", 0, 0, ""}},
      {"FaxToNumber:5[G3,SHINTEN/7/123]", {}, false},
      {"FaxToNumber:5[G3,CHUUKEI/5/01,02,#3,*/TRUE]", {}, true, {"5", "", "", 0, 2, 0, "", 5, 1, "01,02,#3,*"}},
      {"FaxToNumber:5[G3,CHUUKEI/5/01,02/true]", {}, false},
      {"FaxToNumber:5[G3,CHUUKEI/5/00/TRUE]", {}, false},
      {"FaxToNumber:ABC[G3]xyz", {}, true, {"ABC", "", "", 0, 0, 0, "", 0, 0, ""}},
      {"FaxToNumber:AB]C[G3]", {}, false},
      {"FaxToNumber:<1/2>[G3]", {}, false},
      // The fiftieth destination fills the book.
      {"FaxToNumber:1[G3]", {{380, 49}}, true},
      {"FaxToNumber:1[G3]", {{380, 50}}, false},
  };
  RunDestinationCases(cases, {.line = 0});
  // A call without a set takes nothing.
  StartItems();
  // The same destination is accepted above with a set, so the 0 comes from the missing set and not
  // from the text.
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(ConvertWithoutSet(*h->object, "AC_FaxToNumber", 1016, "1[G3]"), 0);
  Close();
  Use(FostrelFaxDriverName(0), "2.6.6.1", true);
  // The printer of the same version takes Res:1200 below, so the refusal belongs to the fax class.
  // Res:Auto starts with 20 at 300 to show that it really writes 600.
  RunSettings({{"Res:1200", {}, 0}, {"Res:Auto", {{20, 300}}, 1, {{20, 600}, {21, 600}, {443, 0}}}}, kWorkingOnly);
  Use(FostrelDriverName(0), "2.6.6.1");
  RunSettings({{"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}}}, kWorkingOnly);
}

// The status record: the saddle mode, the custom paper, the duplex switch, and in the third generation the
// screen and the dashed-line cycle.
TEST_F(FostrelLine, StatusRecord) {
  const DriverRow drivers[] = {
      {"2.6.0.13", FostrelDriverName(2), "2.6.0.13", FostrelLineItems},
      {"2.6.1.6", FostrelDriverName(2), "2.6.1.6", FostrelLineItems},
      {"2.6.6.1", FostrelDriverName(2), "2.6.6.1", FostrelLineItems},
  };
  // Indices into the drivers above; the two lists must keep the same order.
  enum { kFirst, kSecond, kThird };
  // The saddle mode is recoded for the record: 4112 at 2 gives 1, 0 gives 2, 1 gives 3, and the
  // unknown 3 gives 0. The duplex switch turns from 1 and 0 into 1 and 2, and the screen from 0
  // and 1 into 1 and 2. Cycle value 24 is reported as 6, while 7, which has no code, is reported
  // as 0.
  const std::vector<OnDriver<RecordCase>> cases = {
      {kFirst,
       {"saddle, custom paper and duplex switch", {{4112, 2}, {555, 1200}, {556, 2400}, {963, 1}},
        {{338, 1}, {1082, 1200}, {1084, 2400}, {1086, 1}}}},
      {kFirst, {"no saddle, no duplex switch", {{4112, 0}, {963, 0}}, {{338, 2}, {1086, 2}, {1134, 0}}}},
      {kSecond, {"saddle 1", {{4112, 1}}, {{338, 3}}}},
      {kFirst, {"saddle 3", {{4112, 3}}, {{338, 0}}}},
      {kThird, {"screen and dashed-line cycle", {{511, 1}, {4114, 24}, {4112, 2}}, {{1094, 2}, {1090, 6}, {338, 1}}}},
      {kThird, {"their other values", {{511, 0}, {4114, 7}}, {{1094, 1}, {1090, 0}}}},
  };
  // Each case is tied to a driver by its index; the lambda receives the bare record cases once
  // that driver is in place.
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordCase>& c) { RunStatusRecords(c); });
}

// The device record by model, type detail and kind.
TEST_F(FostrelLine, DeviceRecord) {
  const DriverRow drivers[] = {
      {"Fostrel 0 2.6.0.13", FostrelDriverName(0), "2.6.0.13", FostrelLineItems},
      {"Fostrel 2 2.6.0.13", FostrelDriverName(2), "2.6.0.13", FostrelLineItems},
      {"Dumarel 2.6.0.13", catalogue::DumarelDriverName(), "2.6.0.13", FostrelLineItems},
      {"Fostrel fax 2 2.6.0.13", FostrelFaxDriverName(2), "2.6.0.13", FostrelLineFaxItems},
      {"Fostrel fax 2 2.6.1.6", FostrelFaxDriverName(2), "2.6.1.6", FostrelLineFaxItems},
      {"Fostrel 3 2.6.1.6", FostrelDriverName(3), "2.6.1.6", FostrelLineItems},
      {"Fostrel 3 2.6.6.1", FostrelDriverName(3), "2.6.6.1", FostrelLineItems},
  };
  // The first number is the row in the drivers above. What a class does not report stays 0 even if
  // its item is set: 954 in the first generation with 1107 at 1, and 332 in the third with 1029 at
  // 2. Where 954 is reported, 1107 at 1 gives 1 and at 0 gives 2. Copy source 1055 at 2 is
  // reported as 3, the value the update test below turns back into 2.
  const std::vector<OnDriver<RecordCase>> cases = {
      {0, {"fixed units", {{775, 0}, {771, 0}}, {{270, 1}, {272, 1}, {290, 1}, {332, 0}}}},
      {1, {"units read", {{775, 0}, {771, 1}, {1029, 2}, {1107, 1}},
           {{270, 2}, {272, 2}, {290, 1}, {332, 2}, {954, 0}, {394, 0}}}},
      {2, {"the version-up fields", {{1029, 2}, {1055, 2}, {1107, 1}}, {{332, 2}, {400, 3}, {954, 1}}}},
      {3, {"the fax options, no printer option", {{775, 1}, {771, 1}, {1081, 1}, {1043, 1}, {1044, 2}},
           {{270, 0}, {290, 0}, {908, 1}, {388, 1}, {390, 3}, {772, 0}}}},
      {4, {"the later fax", {{1107, 1}, {1055, 1}}, {{954, 1}, {400, 0}}}},
      {5, {"the second generation", {{1107, 0}, {1055, 2}}, {{954, 2}, {400, 3}}}},
      {6, {"the third generation", {{811, 9}, {812, 2}, {1108, 0}, {773, 1}, {1029, 2}},
           {{958, 9}, {960, 3}, {956, 1}, {282, 0}, {332, 0}}}},
  };
  RunOnDrivers(drivers, cases, [&](const std::vector<RecordCase>& c) { RunDeviceRecords(c); });
}

// The device update: the model-id step, the older printers' rows, the copy source by generation, the third
// generation's rows, the finisher corrections, texts and passwords at and over their limits, and the fax part.
TEST_F(FostrelLine, DeviceUpdate) {
  const std::string t32(32, 'a');
  // Writes a text at a byte offset of the record together with its terminator and without checking
  // a length, so that a case can deliberately go past a field's limit. The offset must leave room
  // for size() + 1 bytes inside the record.
  auto put = [](DeviceInfo& d, size_t offset, const std::string& text) {
    std::memcpy(reinterpret_cast<BYTE*>(&d) + offset, text.c_str(), text.size() + 1);
  };
  Use(FostrelDriverName(2), "2.6.0.13");
  // After the answer come the expected items, the expected texts and the starting items. The
  // refused cases set sBigTray to 1 and still expect 769 at 0, so a text that is too long stops
  // the update before that item is written. The unterminated text fills bytes 1460 to 1493, right
  // up to the field at 1494, leaving no terminator. With the mailbox finisher off, the tray and
  // booklet values in the record do not count.
  RunDeviceCases({
      {"duplex and hard disk of model 1136", [](DeviceInfo& d) { d.sDuplex = 1, d.sHardDisk = 1; }, 1,
       {{775, 1}, {771, 1}}},
      {"copy source 3 in the first generation", [](DeviceInfo& d) { d.sCopyDefaultSource = 3; }, 1, {{1055, 2}},
       {}, {{1055, 2}}},
      {"copy source 1", [](DeviceInfo& d) { d.sCopyDefaultSource = 1; }, 1, {{1055, 1}}},
      {"the mailbox finisher off", [](DeviceInfo& d) { d.sMailBoxFinisher = 2, d.sFinisherTray = 3, d.sBookletTray = 1; },
       1, {{773, 0}, {807, 0}, {794, 0}}, {}, {{773, 1}, {807, 3}, {794, 1}}},
      {"a finisher kind but 3 drops the booklet tray",
       [](DeviceInfo& d) { d.sMailBoxFinisher = 1, d.sFinisherTray = 1, d.sBookletTray = 1; }, 1,
       {{773, 1}, {807, 2}, {794, 0}}},
      {"texts at their limits", [&](DeviceInfo& d) { put(d, 416, t32), put(d, 1494, std::string(24, 'b')); }, 1, {},
       {{1025, t32}, {1084, std::string(24, 'b')}}},
      {"a text over its limit", [&](DeviceInfo& d) { d.sBigTray = 1, put(d, 416, t32 + "a"); }, 0, {{769, 0}}},
      {"an unterminated text", [](DeviceInfo& d) { std::memset(reinterpret_cast<BYTE*>(&d) + 1460, 'x', 34); }, 0},
      {"a password of 12 bytes", [&](DeviceInfo& d) { put(d, 715, std::string(12, '7')); }, 1},
      {"a password of 13 bytes", [&](DeviceInfo& d) { d.sBigTray = 1, put(d, 715, std::string(13, '7')); }, 0,
       {{769, 0}}},
      {"the stored form of a password", [&](DeviceInfo& d) { put(d, 838, "stored"); }, 1, {}, {{1064, "stored"}}},
  });
  // The caller's record follows the corrections.
  StartItems();
  // The record belongs to the caller until qvPAPI_DestroyDevice, which is why its fields can be
  // looked at after the call.
  DeviceInfo* info = qvPAPI_CreateDevice(printer.c_str(), 0);
  ASSERT_NE(info, nullptr);
  info->sMailBoxFinisher = 2;
  info->sFinisherTray = 3;
  info->sBookletTray = 1;
  EXPECT_EQ(qvPAPI_SetDefaultDevice(info), 1);
  // Finisher tray 3 and booklet tray 1 cannot stand with the mailbox finisher at 2, so both come
  // back as 2.
  EXPECT_EQ(info->sFinisherTray, 2);
  EXPECT_EQ(info->sBookletTray, 2);
  qvPAPI_DestroyDevice(info);

  // The older printers' rows; models 1069 and 1134 write nothing for their fixed units (item 1 included).
  const DriverRow older[] = {
      {"Dumarel 2.6.0.13", catalogue::DumarelDriverName(), "2.6.0.13", FostrelLineItems},
      {"Dumarel third 2.6.0.13", catalogue::DumarelThirdDriverName(), "2.6.0.13", FostrelLineItems},
      {"Fostrel 0 2.6.1.6", FostrelDriverName(0), "2.6.1.6", FostrelLineItems},
      {"Fostrel 2 2.6.1.6", FostrelDriverName(2), "2.6.1.6", FostrelLineItems},
      {"Fostrel 2 2.6.6.1", FostrelDriverName(2), "2.6.6.1", FostrelLineItems},
  };
  // Same order as the rows above, since the values are used as indices.
  enum { kDumarel, kDumarelThird, kFostrel0, kFostrel2, kFostrel2Later };
  const std::vector<Item> fixedUnits = {{775, 0}, {771, 0}};
  // The ROM version 2 reaches 1029 for the Dumarel class but not for the second Fostrel
  // generation, where it stays 0. A minimum password length of 12 is stored; 13 gives 0 in 811
  // while the update still answers 1, unlike a password of 13 bytes, which fails the whole record.
  // User prompt 3 is stored as 2 and JBA type 2 as 1.
  const std::vector<OnDriver<DeviceCase>> models = {
      {kDumarel,
       {"ROM, copy source, JBA and duplex",
        [](DeviceInfo& d) { d.sRomVersion = 2, d.sCopyDefaultSource = 3, d.sEnableJBA = 1, d.sDuplex = 1; }, 1,
        {{1029, 2}, {1055, 2}, {1107, 1}, {775, 1}}, {}, fixedUnits}},
      {kDumarelThird,
       {"fixed units", [](DeviceInfo& d) { d.sDuplexUnit = 2, d.sDuplex = 2, d.sHardDisk = 2; }, 1,
        {{775, 0}, {771, 0}, {1, kAbsent}}, {}, fixedUnits}},
      {kFostrel0,
       {"fixed units", [](DeviceInfo& d) { d.sDuplexUnit = 2, d.sDuplex = 2, d.sHardDisk = 2; }, 1,
        {{775, 0}, {771, 0}, {1, kAbsent}}, {}, fixedUnits}},
      {kFostrel2,
       {"copy source, JBA and ROM",
        [](DeviceInfo& d) { d.sCopyDefaultSource = 3, d.sEnableJBA = 1, d.sRomVersion = 2; }, 1,
        {{1055, 2}, {1107, 1}, {1029, 0}}, {}, fixedUnits}},
      {kFostrel2Later,
       {"password length, user prompt and JBA type",
        [](DeviceInfo& d) { d.sMinLengthPassword = 12, d.sCustomizeUserPrompt = 3, d.sDefaultJBAType = 2; }, 1,
        {{811, 12}, {812, 2}, {1108, 1}}, {}, fixedUnits}},
      {kFostrel2Later,
       {"a password length of 13", [](DeviceInfo& d) { d.sMinLengthPassword = 13; }, 1, {{811, 0}}, {}, fixedUnits}},
  };
  RunOnDrivers(older, models, [&](const std::vector<DeviceCase>& c) { RunDeviceCases(c); });

  // The fax part: the kits, the memory size, the pop-up and report, the extension line's items.
  Use(FostrelFaxDriverName(1), "2.6.0.13", true);
  // The low 16 bits of item 1310 are 999 (0x3E7) with extra memory and 500 (0x1F4) without; bit 16
  // is set in both. With the extension kit present, 1046 keeps the 5 it started with. Report value
  // 3 is stored as 2.
  RunDeviceCases({
      {"extra memory and the kits",
       [](DeviceInfo& d) {
         d.sFaxExtMemory = 1, d.sFaxG4Kit = 1, d.sFaxLineExtentionKit = 2, d.sFaxSendPopUp = 1, d.sFaxPrintReport = 3;
       },
       1, {{785, 1}, {784, 1}, {783, 0}, {1310, 0x103E7}, {1081, 1}, {1044, 2}, {1046, 0}}},
      {"no extra memory", [](DeviceInfo& d) { d.sFaxExtMemory = 2, d.sFaxSendMarker = 1; }, 1,
       {{785, 0}, {1310, 0x101F4}, {1043, 1}}},
      {"the extension kit keeps its items", [](DeviceInfo& d) { d.sFaxLineExtentionKit = 1; }, 1,
       {{783, 1}, {1046, 5}}, {}, {{1046, 5}}},
  });
}

// After a setting the paper length and width flags follow the user-defined size (256) only, the other bits
// kept: a paper whose own code is 77 is not the user-defined size.
TEST_F(FostrelLine, FieldMaskAfterASetting) {
  Use(FostrelDriverName(3), "2.6.0.13");
  // The two flags are the bits 0x0C. Size 256 turns 0x10001 into 0x1000D, and any other size here
  // clears them: 0x1F becomes 0x13 and 0x0C becomes 0.
  RunSettings({
      {"Copies:2", {{8, 256}, {6, 0x10001}}, 1, {{6, 0x1000D}}},
      {"Copies:2", {{8, 9}, {6, 0x1F}}, 1, {{6, 0x13}}},
      {"Copies:2", {{8, 77}, {6, 0x10001}}, 1, {{6, 0x10001}}},
      {"Copies:2", {{8, 77}, {6, 0x0C}}, 1, {{6, 0}}},
  }, kWorkingOnly);
}

}  // namespace
