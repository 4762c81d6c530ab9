// CQvDdmDrisel_40's constraint rules, seen through the trace of a refused update.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "platform/spool/winspool.h"
#include "platform/text/text.h"
#include "settingslib/catalogue/drisel_drivers.h"
#include "settingslib/models/drisel/drisel.h"
#include "settingslib/models/tests/drisel_items.h"
#include "settingslib/models/tests/form_noting.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

namespace {

using namespace modeltest;

// The printer with its duplex unit, finisher and high-capacity feeder, so that only the rule a case names
// refuses.
void EquippedDriselItems() {
  DriselItems();
  // Has to follow DriselItems, which sets these three to 0. The hard disk 771 and the tray module
  // 805 stay at 0, so rows that depend on them add them.
  Given({{775, 1}, {773, 1}, {769, 1}});
}

// A row of these tests holds the job's settings text, the items changed from the equipped printer,
// the rule expected to refuse without its CSR_ prefix, and sometimes texts. An empty rule name
// means that the update passes. As the refusing rule is compared by name, the other items of a row
// must satisfy the rules that would otherwise refuse before it.
class DriselRules : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::DriselDriverName(), "2.5.0.0", EquippedDriselItems); }
  // User paper n of the printer, its sides in 0.1 mm.
  void AddUserPaper(int n, LONG width, LONG length) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    // The name is the fixed prefix with the plain number after it, without padding. It is kept in
    // a variable because the form holds only a pointer to it during AddFormW.
    std::u16string name = u"ユーザー定義" + plat::Utf8ToUtf16(std::to_string(n));
    // Forms are measured in thousandths of a millimetre, hence the factor 100: a width of 1500
    // becomes 150000, which is 150 mm. The printable area is the whole sheet.
    FORM_INFO_1W form{0, name.data(), {width * 100, length * 100}, {0, 0, width * 100, length * 100}};
    // An ASSERT in a helper returns from the helper only; the test that called it goes on, marked
    // as failed.
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }
};

// A stapled or punched set printed to an output size and delivered to the finisher.
const std::vector<Item> kStapled = {{262, 9}, {266, 12}};
// Has to stay below kStapled: objects at this level are initialised in the order they are written,
// and a copy made earlier would read a vector not yet constructed.
const std::vector<Item> kPunched = kStapled;

TEST_F(DriselRules, CopiesLayoutAndPrintTypes) {
  // Rows often come in pairs that differ in one value. 332 at 2 with 18 at 0 is refused for two
  // copies and passes for one. Paper 270 is refused until 262 names an output size. 334 at 1 is
  // refused for the empty user name even with the disk, while 334 at 4 passes once the disk and
  // the text 1033 are both there.
  RunRules({
      {"Copies:1", {{334, 2}, {771, 1}}, "PRINTTYPEtoCOPIES"},
      {"Copies:1", {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 9}}, ""},
      {"Copies:1", {{320, 2}, {321, 1}}, "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{341, 1}, {321, 2}, {16, 2}, {262, 9}}, "PAGECOMPOSETYPEtoPUNCHPOSITION"},
      {"Copies:1", {{341, 0}, {321, 2}, {16, 2}, {262, 9}}, ""},
      {"Copies:1", {{321, 2}, {16, 2}}, "PAGECOMPOSETYPEtoOUTPUTPAPERSIZE"},
      {"Copies:1", {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 1}}, "", {{1033, "u"}}},
      {"Copies:1", {{334, 3}, {771, 1}}, "HDD"},
      {"Copies:2", {{332, 2}, {18, 0}}, "COVERTYPEtoCOPIES"},
      {"Copies:1", {{332, 2}, {18, 0}}, ""},
      {"Copies:2", {{332, 1}, {18, 0}}, ""},
      {"Copies:1", {{805, 1}, {265, 2}}, ""},
      {"Copies:1", {{805, 1}, {265, 261}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 2}, {265, 257}}, "TRAYMODULEtoINPUTBIN"},
      {"Copies:1", {{805, 0}, {265, 1}}, ""},
      {"Copies:1", {{444, 1}, {773, 0}}, "FINISHERtoOUTPUTSELECTION"},
      {"Copies:1", {{444, 14}, {773, 1}}, ""},
  });
}

// Double staples on two-sided printing, by the edge the pages turn on; the corners always pass.
TEST_F(DriselRules, StaplesAgainstDuplexMarginsAndOutput) {
  // Turning the sheet and changing the pages per side cancel each other out. With 16 at 2, 320 at
  // 1 and 295 at 2, orientation 1 is refused; orientation 2 passes, and so does orientation 1 with
  // 295 at 4. The last rows show what a staple needs besides: 320 at 2 wants 18 not to be 0, an
  // output size in 262 and 266 at 12, whereas 320 at 9 wants 498 at 1 and no output size.
  RunRules({
      {"Copies:1", With(kStapled, {{16, 2}, {320, 1}, {295, 2}, {7, 1}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{16, 2}, {320, 1}, {295, 2}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{16, 2}, {320, 1}, {295, 4}, {7, 1}}), ""},
      {"Copies:1", With(kStapled, {{16, 3}, {320, 3}, {295, 1}, {7, 1}}), ""},
      {"Copies:1", With(kStapled, {{16, 3}, {320, 7}, {295, 16}, {7, 2}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{16, 2}, {320, 2}, {295, 2}, {7, 1}}), ""},
      {"Copies:1", {{267, 1}, {320, 9}, {266, 12}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 1}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{267, 1}, {320, 4}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 7}, {320, 7}, {7, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{320, 0}, {18, 0}}, ""},
      {"Copies:1", {{320, 1}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {262, 9}, {266, 12}}, "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{320, 9}, {266, 12}, {498, 1}}, ""},
      {"Copies:1", {{320, 2}, {262, 9}}, "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{320, 2}, {262, 9}, {266, 23}}, "OUTBINtoSTAPLEPOSITION"},
  });
}

// The large trays and the high-capacity feeder take double staples only along one edge of each sheet.
TEST_F(DriselRules, DoubleStaplesByPaperSource) {
  // The first three rows separate the source from the layout: 320 at 7 with orientation 1 is
  // refused from source 11 but passes from source 1, and source 11 passes with orientation 2. A
  // source that is unknown or absent is refused for a double staple. With the corner staple 2 this
  // rule lets the absent source through, and the tray module rule refuses it instead.
  RunRules({
      {"Copies:1", With(kStapled, {{320, 7}, {295, 1}, {7, 2}, {265, 11}}), ""},
      {"Copies:1", With(kStapled, {{320, 7}, {295, 1}, {7, 1}, {265, 11}}),
       "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 7}, {295, 1}, {7, 1}, {265, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {295, 1}, {7, 1}, {265, 261}, {805, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {295, 2}, {7, 1}, {265, 262}, {805, 2}}),
       "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {265, 5}}), "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, {265, kAbsent}}), "INPUTBIN_NUP_ORIENTATIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {265, kAbsent}}), "TRAYMODULEtoINPUTBIN"},
  });
}

// The fact answers 0 without a scratch rule and for a set without a paper source.
TEST_F(DriselRules, DoubleStapleFactWithoutScratchOrSource) {
  DriselItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmDrisel_40>();
  ASSERT_NE(model, nullptr);
  // An empty set, so the lookup of the paper source finds nothing.
  CAttrSet set(false);
  EXPECT_EQ(model->LO_CSR_INPUTBIN_NUP_ORIENTATION(&set, nullptr, 0, 0, 0), 0);
  // The scratch rule is handed over with the call, so each call needs one of its own.
  EXPECT_EQ(model->LO_CSR_INPUTBIN_NUP_ORIENTATION(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 0);
  EXPECT_EQ(model->LO_CSR_INPUTBIN_NUP_ORIENTATION(nullptr, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 0);
}

// The printed size against the nine trays in each paper-size group.
TEST_F(DriselRules, PrintedSizesAgainstTraysAndGroups) {
  // Joined to the rows for source 4, where the type of the paper is looked at as well as its size.
  const std::vector<Item> kThick = {{388, 1}};
  // The size tested is 262, or 8 while 262 is 267: paper 270 passes from source 1 because 262 at 8
  // takes its place. The group then decides, so size 12 passes in group 1 but not in 0 or 3, and
  // size 258 passes in group 2 but not in 1. The trays differ as well: size 43 from source 4
  // passes in group 1, size 20 in group 4. A group that is absent or 5, or a source of 5, matches
  // no row and is refused.
  RunRules({
      {"Copies:1", {{8, 9}, {265, 11}}, ""},
      {"Copies:1", {{8, 8}, {265, 1}}, ""},
      {"Copies:1", {{8, 8}, {265, 261}, {805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}, {265, 1}}, ""},
      {"Copies:1", {{8, 12}, {265, 1}, {804, 1}}, ""},
      {"Copies:1", {{8, 12}, {265, 1}, {804, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 12}, {265, 1}, {804, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 258}, {265, 1}, {804, 2}}, ""},
      {"Copies:1", {{262, 258}, {265, 1}, {804, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", With(kThick, {{8, 43}, {265, 4}, {804, 1}}), ""},
      {"Copies:1", With(kThick, {{8, 43}, {265, 4}, {804, 2}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", With(kThick, {{8, 20}, {265, 4}, {804, 4}}), ""},
      {"Copies:1", With(kThick, {{8, 20}, {265, 4}, {804, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 7}, {265, 11}, {804, 3}}, ""},
      {"Copies:1", {{8, 7}, {265, 1}, {804, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{262, 45}, {265, 4}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, kAbsent}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{804, 5}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{265, 5}}, "PAPERSOURCEtoPAPERSIZE"},
  });
}

// User papers in and out of the trays' window (1473 to 2972 by 2100 to 4320) and the duplex unit's (1397
// to 2972 by 1473 to 4320), and a user paper that is not defined.
TEST_F(DriselRules, UserPapersInAndOutOfTheWindows) {
  // The forms have to exist before the rules run, as the rules take the sides from them. Papers 3,
  // 4 and 5 are chosen below as 264, 265 and 266, but 6 and 7 as 287 and 288, so the ids do not
  // run on. 291 belongs to a paper that is not added.
  AddUserPaper(3, 1500, 2100);
  // One tenth of a millimetre below the trays' least width of 1473.
  AddUserPaper(4, 1472, 2100);
  // Exactly the smallest sheet for the duplex unit; the next one is 0.1 mm too narrow.
  AddUserPaper(5, 1397, 1473);
  AddUserPaper(6, 1396, 1473);
  AddUserPaper(7, 2100, 1500);  // sides given the other way round
  // Source 4 takes sheets that the trays refuse, even the undefined 291, so the duplex rows use it
  // to let the duplex rule be the one that answers. There an undefined paper is refused like one
  // that is too small, but only when 16 asks for two sides. Paper 7 passes from source 1 although
  // its sides are swapped: 2100 by 1500 is measured as 1500 by 2100.
  RunRules({
      {"Copies:1", {{8, 264}, {265, 1}}, ""},
      {"Copies:1", {{8, 264}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 264}, {265, 261}, {805, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, {265, 4}}, ""},
      {"Copies:1", {{262, 287}, {265, 7}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 288}, {265, 1}}, ""},
      {"Copies:1", {{8, 291}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 291}, {265, 4}}, ""},
      {"Copies:1", {{8, 266}, {265, 4}, {16, 2}}, ""},
      {"Copies:1", {{8, 287}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 291}, {265, 4}, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 291}, {265, 4}, {16, 1}}, ""},
  });
}

TEST_F(DriselRules, OutputDuplexAndPaperTypes) {
  // Which paper type counts depends on the source. 388 is looked at for source 4: the value 3 is
  // refused there at output 12, but passes from source 1. The rows with 4102 leave 265 at its
  // default 7, and for that source 4102 is the type that decides. On two sides 388 is refused at 9
  // and 22 but not at 11, and 4102 is refused at 22 but not at 28 or 48.
  RunRules({
      {"Copies:1", {{8, 11}, {266, 12}}, "OUTBINtoOUTPAPER"},
      {"Copies:1", {{8, 11}, {266, 1}}, ""},
      {"Copies:1", {{262, 281}, {265, 4}, {266, 12}}, ""},
      {"Copies:1", {{8, 70}, {265, 4}, {16, 2}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 11}, {16, 2}}, ""},
      {"Copies:1", {{8, 30}, {265, 4}, {388, 0}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{262, 279}, {265, 4}, {388, 17}}, "OUTPAPERtoPAPERTYPE"},
      {"Copies:1", {{8, 30}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{8, 30}, {265, 4}, {388, 2}}, ""},
      {"Copies:1", {{265, 4}, {388, 3}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 3}, {266, 12}}, ""},
      {"Copies:1", {{4102, 9}, {266, 12}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 48}, {266, 12}}, ""},
      {"Copies:1", {{388, 9}, {265, 4}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{388, 22}, {265, 4}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{388, 11}, {265, 4}, {16, 3}}, ""},
      {"Copies:1", {{388, 9}, {265, 1}, {16, 3}}, ""},
      {"Copies:1", {{4102, 22}, {16, 2}}, "DUPLEXtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 48}, {16, 2}}, ""},
      {"Copies:1", {{4102, 28}, {16, 2}}, ""},
  });
}

// Double staples and punches on the edges the printed size takes.
TEST_F(DriselRules, StaplesAndPunchesByPrintedSize) {
  // Size 8 is the one that moves the permitted edge; kStapled prints size 9 and would not show it.
  const std::vector<Item> a3ToFinisher = {{262, 8}, {266, 12}};
  // For size 8, staple 1 is refused in orientation 1 and passes in orientation 2 or with two pages
  // per side; staple 3 goes the other way. Paper 8 printed to output size 9 passes, so the output
  // size decides and not the sheet chosen. For a punch on two sides, 341 at 1 passes with 16 at 2
  // and is refused with 16 at 3. 341 at 2 with 16 at 3 and 295 at 2 passes only in orientation 2
  // of the two tried.
  RunRules({
      {"Copies:1", With(a3ToFinisher, {{320, 1}, {7, 1}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(a3ToFinisher, {{320, 1}, {7, 2}}), ""},
      {"Copies:1", With(a3ToFinisher, {{320, 1}, {7, 1}, {295, 2}}), ""},
      {"Copies:1", With(a3ToFinisher, {{320, 3}, {7, 1}}), ""},
      {"Copies:1", With(a3ToFinisher, {{320, 3}, {7, 2}}), "STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{262, 5}, {266, 12}, {320, 5}, {7, 2}}, ""},
      {"Copies:1", {{8, 8}, {262, 9}, {266, 12}, {320, 1}, {7, 1}}, ""},
      {"Copies:1", {{341, 1}, {262, 5}}, "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", {{341, 1}, {8, 8}}, "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 2}, {262, 8}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {16, 2}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {16, 3}}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 2}, {16, 3}, {295, 2}, {7, 1}}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", With(kPunched, {{341, 2}, {16, 3}, {295, 2}, {7, 2}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {267, 6}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {267, 1}}), "MARGINSIDEtoPUNCHPOSITION"},
  });
}

// Insert sheets and covers by their trays and the printed size; collation, mixed sizes.
TEST_F(DriselRules, InsertSheetsCoversAndMixedSizes) {
  // All three values are needed for the insert tray in 389 to be checked: the rows that put 265 at
  // 1 or 481 at 0 pass with the same sheet and tray that are refused here.
  const std::vector<Item> insertSheets = {{481, 1}, {265, 4}, {388, 3}};
  // Size 8 may be inserted from tray 1 but not from 11, while size 9 may come from 11. Covers are
  // checked in the same way through 333, and 332 at 0 switches that check off. Size 279 is refused
  // for a cover from tray 3 and passes from 4. In the mixed-size rows 498 has to be 1 for staple
  // 10 or punch 5, and even then the size must suit: punch 5 refuses 11 and takes 9.
  RunRules({
      {"Copies:1", With(insertSheets, {{8, 88}, {804, 1}, {389, 1}}), "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(insertSheets, {{8, 8}, {389, 1}}), ""},
      {"Copies:1", With(insertSheets, {{8, 8}, {389, 11}}), "PAPERSIZEtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(insertSheets, {{8, 9}, {389, 11}}), ""},
      {"Copies:1", {{481, 1}, {265, 1}, {8, 8}, {389, 11}}, ""},
      {"Copies:1", {{481, 0}, {265, 4}, {8, 8}, {389, 11}}, ""},
      {"Copies:1", {{332, 1}, {333, 262}, {8, 7}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{332, 1}, {333, 262}, {8, 13}}, ""},
      {"Copies:1", {{332, 1}, {333, 1}, {8, 7}}, ""},
      {"Copies:1", {{332, 2}, {333, 3}, {262, 279}, {265, 4}, {388, 1}}, "PAPERSIZEtoCOVERBIN"},
      {"Copies:1", {{332, 0}, {333, 262}, {8, 7}}, ""},
      {"Copies:1", {{332, 1}, {333, 4}, {262, 279}, {265, 4}, {388, 1}}, ""},
      {"Copies:1", {{18, 1}, {331, 2}}, "MARGINSIDEtoCOLLATE"},
      {"Copies:1", {{18, 1}, {331, 2}, {771, 1}}, ""},
      {"Copies:1", {{18, 1}, {331, 1}}, ""},
      {"Copies:1", {{320, 9}, {266, 12}, {8, 5}, {498, 1}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {8, 11}, {498, 1}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {8, 9}, {498, 1}, {266, 12}}, ""},
      {"Copies:1", {{320, 10}, {266, 12}, {498, 0}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", {{320, 10}, {266, 12}, {498, 1}}, ""},
      {"Copies:1", {{341, 5}, {498, 0}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
  });
}

// Mixed positions against page count, duplex, tray and each other; punches against output; insert sheets
// against finishing and layout; covers against booklet partition; settings against the options they need.
TEST_F(DriselRules, MixedPositionsInsertSheetsAndOptions) {
  // Not built on kStapled, because its output size would be refused: mixed positions need 262 left
  // at 267. Each of these sets must pass alone, so that a refusal comes from what a row adds.
  const std::vector<Item> mixStaple = {{320, 9}, {266, 12}, {498, 1}};
  const std::vector<Item> mixStaple2 = {{320, 10}, {266, 12}, {498, 1}};
  const std::vector<Item> mixPunch = {{341, 5}, {266, 12}, {498, 1}};
  // The two mixed staples differ on two-sided printing: with 16 at 3, 320 at 9 passes and 10 is
  // refused. A mixed staple goes with the mixed punch 5 but not with punch 1. Later rows supply
  // what another rule would miss: the collation row carries a user name, because 334 at 2 without
  // one has a refusal of its own. The overlay job passes as soon as text 340 holds a form name.
  RunRules({
      {"Copies:1", With(mixStaple, {{295, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", mixStaple, ""},
      {"Copies:1", With(mixStaple2, {{16, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(mixStaple2, {{16, 2}}), ""},
      {"Copies:1", With(mixStaple, {{16, 3}}), ""},
      {"Copies:1", With(mixPunch, {{8, 8}, {16, 2}}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(mixPunch, {{265, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(mixPunch, {{265, 4}}), ""},
      {"Copies:1", With(mixStaple, {{341, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Copies:1", With(mixStaple, {{341, 5}}), ""},
      {"Copies:1", With(mixPunch, {{320, 2}, {262, 267}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", {{341, 2}, {266, 12}}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Copies:1", With(mixPunch, {{262, 9}}), "PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER"},
      {"Copies:1", {{341, 4}, {262, 9}}, "PUNCHPOSITIONtoOUTPUTBIN"},
      {"Copies:1", With(kPunched, {{341, 4}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {320, 8}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {320, 1}}), ""},
      {"Copies:1", With(kPunched, {{341, 1}, {320, 4}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", {{321, 2}, {16, 2}, {262, 9}, {481, 1}, {265, 1}}, "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", With(kStapled, {{320, 2}, {481, 1}, {265, 1}}), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(kStapled, {{320, 2}, {481, 0}, {265, 1}}), ""},
      {"Copies:1", With(kPunched, {{341, 3}, {481, 1}, {265, 1}}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 1}, {266, 12}, {481, 1}, {265, 1}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 14}, {266, 23}, {481, 1}, {4102, 3}}, ""},
      {"Copies:1", {{444, 2}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{332, 2}, {321, 2}, {16, 2}, {262, 9}, {446, 2}}, "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", {{332, 2}, {446, 2}}, ""},
      {"Copies:1", {{332, 0}, {321, 2}, {16, 2}, {262, 9}, {446, 1}}, ""},
      {"Copies:1", {{775, 0}, {16, 2}}, "OPTIONDUPLEXtoDUPLEX"},
      {"Copies:1", {{775, 2}}, "OPTIONDUPLEXtoDUPLEX"},
      {"Copies:1", {{769, 0}, {265, 11}}, "OPTIONHCFtoINPUTBIN"},
      {"Copies:1", With(kStapled, {{773, 0}, {320, 2}}), "OPTIONSTAPLEtoSTAPLEPOSITION"},
      {"Copies:1", With(kPunched, {{773, 0}, {341, 2}}), "OPTIONSTAPLEtoPUNCHPOSITION"},
      {"Copies:2", {{334, 2}, {771, 1}, {18, 0}}, "PRINTTYPEtoCOLLATE", {{1033, "u"}}},
      {"Copies:1", With(kPunched, {{341, 3}, {265, 4}, {388, 2}}), "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", {{341, 0}, {265, 4}, {388, 2}}, ""},
      {"Copies:1", With(kPunched, {{341, 1}, {4102, 2}}), "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"FormMake:FormCreate,FormPath:C:\\f", {}, "FORMDIRECTORY_REGFORMNAME"},
      {"FormMake:OverlayPrint", {}, "FORMOVERLAYtoUSEFORMNAME"},
      {"FormMake:OverlayPrint", {}, "", {{340, "F"}}},
  });
}

// The edge facts answer the mask 0 without a scratch rule or a printed size.
TEST_F(DriselRules, EdgeFactsWithoutScratchOrSize) {
  DriselItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmDrisel_40>();
  ASSERT_NE(model, nullptr);
  using Slot = int (CQvDdmDrisel_40::*)(CAttrSet*, std::unique_ptr<CConstraintRule>, int, int, int);
  // The four facts share one signature, so one member pointer type can call them all.
  for (Slot slot : {&CQvDdmDrisel_40::LO_CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
                    &CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoSTAPLEPOSITION, &CQvDdmDrisel_40::LO_CSR_PAPERSIZEtoPUNCHPOSITION,
                    &CQvDdmDrisel_40::LO_CSR_PUNCHPOSHITIONtoPAPERSIZE_NUP_ORIENTATION}) {
    // A fresh empty set in each round, so nothing a fact may put into it reaches the next one.
    CAttrSet set(false);
    // First no scratch rule, then a rule with an empty set, then a rule with no set at all.
    EXPECT_EQ((model->*slot)(&set, nullptr, 0, 0, 0), 0);
    EXPECT_EQ((model->*slot)(&set, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 0);
    EXPECT_EQ((model->*slot)(nullptr, std::make_unique<CConstraintRule>(*model, ""), 0, 0, 0), 0);
  }
}

// The user-paper operations use neither the set nor the scratch rule.
TEST_F(DriselRules, UserPaperOperationsWithoutAScratchRule) {
  DriselItems();
  ASSERT_NE(Open(), nullptr);
  auto* model = ObjectAs<CQvDdmDrisel_40>();
  ASSERT_NE(model, nullptr);
  // Starts at zero so that a flag raised by either operation would show in the loop at the end.
  int flags[20] = {};
  EXPECT_EQ(model->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 20, 0), 1);
  EXPECT_EQ(model->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 20, 0), 1);
  // The duplex operation also has to bear a missing flag array while the count still says 20.
  EXPECT_EQ(model->LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, nullptr, 20, 0), 1);
  // This test adds no user paper, so there is nothing to flag; the answer is 1 all the same.
  for (int f : flags) EXPECT_EQ(f, 0);
}

}  // namespace

namespace {

// The punch against paper type rules read the punch position once; with a punch their rows hold the position
// read, so each row that gets that far reads it again.
TEST_F(DriselRules, PunchTypeRulesReadThePunchOnceBeforeRowsHoldingIt) {
  ASSERT_NE(Open(), nullptr);
  // In the first case 341 is read once, the first row gives up at 388, and the second row reads
  // 265, 388 and 341 and refuses. With 341 at 0 that single read settles it. With 265 at 1 each of
  // the three rows stops at its first test, hence 265 three times and answer 1. The other rule
  // gets to its third row before 4102 at 9 matches, and only then reads 341 again.
  RunReadsAfterInputs(*h->object, {
      {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 4}, {388, 3}, {341, 3}}, 0, {341, 265, 388, 265, 388, 341}},
      {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 4}, {388, 3}, {341, 0}}, 1, {341}},
      {"CSR_PUNCHPOSITIONtoPAPERTYPE", {{265, 1}, {388, 3}, {341, 3}}, 1, {341, 265, 265, 265}},
      {"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {341, 1}}, 0,
       {341, 265, 4102, 265, 4102, 265, 4102, 341}},
      {"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", {{265, 7}, {4102, 9}, {341, 0}}, 1, {341}},
  });
  Close();
}

}  // namespace

namespace {

// The tray rule looks its inputs up from the paper-size group on, and each row tests the group first: an "A3"
// sheet of group 0 from "Tray1" matches the first row.
TEST_F(DriselRules, TraySizeRuleAsksTheGroupFirst) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSOURCEtoPAPERSIZE");
  // The loop below calls through this pointer, so a rule missing from the list has to end the test
  // here.
  ASSERT_NE(rule, nullptr);
  // In the first case the four inputs are looked up and the first row then begins again with 804,
  // 262 and 8. With group 1 the first row fails at once and the second asks the group next, hence
  // 804 twice running. Without 804 the lookup ends before anything is read, and the answer is 0.
  for (const CallReadsCase& c : std::vector<CallReadsCase>{
           {.items = {{804, 0}, {262, 267}, {8, 8}, {265, 1}}, .answer = 1, .first = {{804, 262, 8, 265, 804, 262, 8}}},
           {.items = {{804, 1}, {262, 12}, {8, 9}, {265, 1}}, .answer = 1, .first = {{804, 262, 8, 265, 804, 804}}},
           {.items = {{262, 267}, {8, 8}, {265, 1}}, .answer = 0, .order = {{}}},
       })
    ExpectCallReads("CSR_PAPERSOURCEtoPAPERSIZE", [&](CAttrSet* set) { return rule->Check(set); }, {}, c);
  Close();
}

// The cover-tray rule, taken from the Palven line, reads the cover's tray, then the OHP insert sheets' tray, then
// the rows holding them.
TEST_F(DriselRules, CoverTrayRuleReadsItsTrayBeforeTheOhpTray) {
  ASSERT_NE(Open(), nullptr);
  // With 333 and 389 both at 3, the four inputs are read, then the two trays again, and the rows
  // follow: the first stops at 332, the second matches on all four and refuses. With 389 at 4 the
  // reads end after the second look at the two trays, and the answer is 1.
  RunRuleReads(*h->object, "CSR_COVERBINtoOHPINSERTSHEETBIN", {
      {{{332, 2}, {333, 3}, {481, 1}, {389, 3}}, 0, {332, 333, 481, 389, 333, 389, 332, 332, 333, 481, 389}},
      {{{332, 1}, {333, 3}, {481, 1}, {389, 4}}, 1, {332, 333, 481, 389, 333, 389}},
  });
  Close();
}

}  // namespace

namespace {

// The trays' user-paper operation clears one name buffer and the two edges once, before its first read; each
// later read is handed what the one before it left.
TEST(DriselUserPapers, TrayWindowReadsShareOneClearedBuffer) {
  // Built directly, without a fixture or an installed driver; FormNoting supplies the paper reads
  // and notes each of them in reads.
  modeltest::FormNoting<CQvDdmDrisel_40> model(0, "Model", "D", kKindPrinter, 120, 1054, 0x02050000, 46);
  int flags[20] = {};
  // The count is 4 although the array has 20 places, so a write past the count can be noticed.
  EXPECT_EQ(model.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 4, 0), 1);
  EXPECT_EQ(model.reads, modeltest::kOneBufferReads);
  // Five flags are compared for a count of four: the second paper is flagged, and the place just
  // after the count must still be 0.
  EXPECT_EQ(std::vector<int>(flags, flags + 5), (std::vector<int>{0, 1, 0, 0, 0}));
  // Without this the reads of the first call would still be there and the check for none would
  // fail.
  model.reads.clear();
  // A count of 0 still answers 1, without a single read.
  EXPECT_EQ(model.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION(nullptr, nullptr, flags, 0, 0), 1);
  EXPECT_TRUE(model.reads.empty());
}

}  // namespace
