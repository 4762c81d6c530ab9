// The constraint rules of the Teskar III printer class and the operations they call, seen through
// committing settings and through the operations themselves.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/teskar3_items.h"

namespace {

using namespace modeltest;

using TeskarIIIRules = TeskarIIITest;

// A second fold on the booklet tray; staples to the stacker bin; punched sheets to the output tray.
const std::vector<Item> kFolded = {{807, 3}, {794, 1}, {771, 1}, {266, 21}, {262, 9}, {4097, 5}};
const std::vector<Item> kStapled = {{266, 12}, {18, 1}, {262, 9}};
const std::vector<Item> kPunched = {{807, 3}, {266, 23}, {262, 8}, {341, 1}, {344, 0x0303}};
const std::vector<Item> kMixStapled = {{807, 10}, {266, 12}, {18, 1}, {498, 1}, {320, 9}, {326, 0x0606}, {342, 1}};

TEST_F(TeskarIIIRules, BarcodeSeparatorSheetsAndOffsetStacking) {
  RunRules({
      {"Copies:1", {{968, 1}, {443, 3}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {443, 0}}, ""},
      {"Copies:1", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {443, 0}, {488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"Copies:1", {{968, 1}, {443, 0}, {486, 1}}, "BARCODEMODEtoUSUZIMI"},
      {"Copies:1", {{968, 1}, {443, 0}, {334, 3}, {771, 1}, {18, 1}}, "BARCODEMODEtoSHINTENBOX"},
      {"Copies:1", With(kFolded, {{4116, 1}}), "FOLDINGtoSEPARATORSHEET"},
      {"Copies:1", {{4116, 1}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {4116, 1}}, "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"Copies:1", With(kFolded, {{4112, 1}, {18, 0}}), "FOLDINGtoCOLLATE"},
      {"Copies:1", With(kFolded, {{4112, 1}, {18, 1}}), ""},
      {"Copies:1", {{4121, 2}, {18, 1}}, "OFFSETUNITTtoCOLLATE"},
      {"Copies:1", {{4121, 1}, {18, 1}}, ""},
      {"Copies:1", {{4121, 1}, {295, 2}}, "OFFSETUNITTtoNUP"},
      {"Copies:1", {{4121, 2}, {295, 2}}, ""},
      {"Copies:1", {{4121, 2}, {321, 2}, {16, 2}, {262, 9}}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"Copies:1", {{4121, 2}, {321, 1}}, ""},
      {"Copies:1", {{4121, 1}, {321, 1}}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"Copies:1", {{4121, 2}, {481, 1}, {4102, 3}}, "OFFSETUNITtoOHPINSERTSHEET"},
      {"Copies:1", {{4121, 1}, {404, 1}}, "OFFSETUNITtoCOVER"},
      {"Copies:1", {{4121, 2}, {404, 1}}, ""},
      {"Copies:1", {{4121, 1}, {1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"Copies:1", {{4121, kAbsent}}, "OFFSETUNITTtoCOLLATE"},
  });
}

TEST_F(TeskarIIIRules, MixedStaplesCoverTraysAndPositions) {
  RunRules({
      {"Copies:1", With(kMixStapled, {{8, 8}}), "FINISHERtoMIXSTAPLE"},
      {"Copies:1", With(kMixStapled, {{8, 8}, {7, 2}}), ""},
      {"Copies:1", With(kMixStapled, {{8, 9}}), ""},
      {"Copies:1", With(kMixStapled, {{8, 9}, {7, 2}}), "FINISHERtoMIXSTAPLE"},
      {"Copies:1", With(kMixStapled, {{8, 8}, {807, 7}}), ""},
      {"Copies:1", With(kFolded, {{404, 1}, {407, 11}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kFolded, {{404, 1}, {407, 11}, {810, 1}}), ""},
      {"Copies:1", With(kFolded, {{404, 1}, {407, 4}}), ""},
      {"Copies:1", With(kFolded, {{404, 1}, {407, 11}, {4097, 4}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(kFolded, {{405, 1}, {408, 11}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(kFolded, {{406, 1}, {409, 11}, {415, 2}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      // The family base's punch rule, on this class's punch classes, refuses first where the page count
      // keeps the page upright.
      {"Copies:1", kPunched, "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(kPunched, {{7, 2}}), ""},
      {"Copies:1", With(kPunched, {{341, 2}, {344, 0x0101}}), ""},
      {"Copies:1", With(kPunched, {{262, 9}}), ""},
      {"Copies:1", With(kPunched, {{262, 267}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(kPunched, {{262, 13}, {445, 1}}), "PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION"},
      {"Copies:1", With(kStapled, {{807, 7}, {320, 2}, {262, 14}}), ""},
      {"Copies:1", With(kStapled, {{807, 3}, {320, 2}, {262, 256}, {555, 2100}, {556, 2970}}),
       "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{807, 3}, {320, 0}, {262, 256}, {555, 2100}, {556, 2970}}), ""},
      {"Copies:1", With(kStapled, {{807, 3}, {320, 2}, {262, 259}, {265, 4}}), ""},
      {"Copies:1", With(kStapled, {{807, 7}, {320, 1}, {7, 2}}), ""},
  });
}

// The staple, punch and portrait operations read directly.
class TeskarIIIHelpers : public TeskarIIITest {
 protected:
  std::unique_ptr<CConstraintRule> Scratch() { return std::make_unique<CConstraintRule>(*h->object, ""); }
  std::unique_ptr<CAttrSet> Set(const std::vector<Item>& items) {
    auto set = std::make_unique<CAttrSet>(true);
    for (const Item& i : items) set->Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    return set;
  }
};

TEST_F(TeskarIIIHelpers, ClassesOfTheOutputSize) {
  ASSERT_NE(Open(), nullptr);
  auto* model = Model();
  ASSERT_NE(model, nullptr);
  struct Case {
    std::vector<Item> given;
    int staplesB, staplesC, punches;
  };
  const Case cases[] = {
      {{{262, 9}, {8, 9}, {445, 0}, {807, 3}}, 3, 3, 3},    {{{262, 9}, {8, 9}, {445, 2}, {807, 3}}, 3, 3, 1},
      {{{262, 267}, {8, 259}, {445, 0}, {807, 3}}, 1, 3, 0}, {{{262, 259}, {8, 9}, {445, 0}, {807, 3}}, 1, 3, 3},
      {{{262, 259}, {8, 9}, {445, 0}, {807, 7}}, 1, 3, 1},   {{{262, 13}, {8, 9}, {445, 1}, {807, 3}}, 1, 1, 0},
      {{{262, 280}, {8, 9}, {445, 2}, {807, 3}}, 2, 2, 0},   {{{262, 11}, {8, 9}, {445, 0}, {807, 3}}, 0, 0, 0},
      {{{8, 9}, {445, 0}}, 0, 0, 0},                         {{{262, 9}, {8, 9}}, 3, 3, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.given.front().value << " " << c.given[1].value);
    auto set = Set(c.given);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set.get(), Scratch(), 0, 0, 0), c.staplesB);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set.get(), Scratch(), 0, 0, 0), c.staplesC);
    EXPECT_EQ(model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set.get(), Scratch(), 0, 0, 0), c.punches);
  }
}

TEST_F(TeskarIIIHelpers, PageUprightOnTheSheet) {
  ASSERT_NE(Open(), nullptr);
  // -2 stands for "left as it was".
  RunHookFlags(
      {
          {{{7, 1}, {295, 1}}, 1},  {{{7, 1}, {295, 2}}, 0},  {{{7, 1}, {295, 16}}, 1},      {{{7, 2}, {295, 4}}, 0},
          {{{7, 2}, {295, 32}}, 1}, {{{7, 2}, {295, 3}}, -2}, {{{7, kAbsent}, {295, 8}}, 1},
      },
      [&](CAttrSet* set, int* flag) { return Model()->LO_CSR_IS_PAPER_IN_PORTRAIT(set, Scratch(), flag, 0, 0); }, -2);
}

// The staple-position rule tries the free positions first; then the other finisher kinds' step and the third
// kind's step each read the kind, the step that applies asking its size-class operation before its rows.
TEST_F(TeskarIIIRules, StapleRuleReadsTheFinisherKindInEachStep) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG staple, LONG kind) {
    return std::vector<Item>{{320, staple}, {295, 1}, {7, 1}, {807, kind}, {262, 267}, {8, 9}};
  };
  const std::vector<DWORD> free = {320, 295, 7, 320, 320, 320, 320, 320, 320};  // the inputs, then 0, 9, 10
  const auto then = [&](std::vector<DWORD> more) {
    std::vector<DWORD> all = free;
    all.insert(all.end(), more.begin(), more.end());
    return all;
  };
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoSTAPLEPOSITION", {
      {items(0, 2), 1, {320, 295, 7, 320, 7}},
      {items(2, 2), 1, then({807, 262, 8, 262, 8, 320, 7})},
      {items(11, 3), 1, then({807, 807, 262, 8, 262, 8, 320, 7})},
  });
  Close();
}

// The punch rule tries the free positions first; only then does it ask the output size's punch class and then
// whether the page stands upright on the sheet.
TEST_F(TeskarIIIRules, PunchRuleAsksTheClassThenTheTurnAfterItsFreeRows) {
  ASSERT_NE(Open(), nullptr);
  const auto items = [](LONG punch) {
    return std::vector<Item>{{341, punch}, {295, 1}, {7, 1}, {262, 8}, {445, 0}, {807, 3}};
  };
  // The class of A3 with two holes: the size, the holes, then the rows up to A3's.
  const std::vector<DWORD> classOfA3 = {262, 445, 262, 262, 262, 262, 445};
  const std::vector<DWORD> turn = {295, 7};
  const auto reads = [&](std::vector<DWORD> rowsBefore, std::vector<DWORD> after) {
    std::vector<DWORD> all = {341};
    all.insert(all.end(), rowsBefore.begin(), rowsBefore.end());
    all.insert(all.end(), classOfA3.begin(), classOfA3.end());
    all.insert(all.end(), turn.begin(), turn.end());
    all.insert(all.end(), after.begin(), after.end());
    return all;
  };
  RunRuleReads(*h->object, "CSR_PAPERSIZEtoPUNCHPOSITION", {
      {items(0), 1, {341, 341}},
      {items(5), 1, {341, 341, 341}},
      {items(1), 0, reads({341, 341}, {341})},
      {items(7), 0, reads({341, 341}, {341, 341, 341, 341})},
  });
  Close();
}

// The punch classes read the finisher kind only when they reach the "8X10" row, the last, whose two-hole class
// it decides; an absent size or hole count answers 0 before any other read.
TEST_F(TeskarIIIHelpers, PunchClassesReadTheFinisherKindAtTheLetterSmallRow) {
  ASSERT_NE(Open(), nullptr);
  auto* model = Model();
  ASSERT_NE(model, nullptr);
  const auto call = [&](CAttrSet* set) { return model->LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, Scratch(), 0, 0, 0); };
  // The inputs, then each of the seventeen rows before "8X10" tested on its three hole columns.
  std::vector<DWORD> beforeLetterSmall = {262, 445};
  for (int k = 0; k < 17 * 3; ++k) beforeLetterSmall.push_back(262);
  RunCallReads(call, {}, {
      {"A3 two holes", {{{262, 8}, {445, 0}, {807, 3}}, 2, {}, std::vector<DWORD>{262, 445, 262, 262, 262, 262, 445}}},
      {"no output size", {{{445, 0}, {807, 3}}, 0, {}, std::vector<DWORD>{}}},
      {"no hole count", {{{262, 259}, {807, 3}}, 0, {}, std::vector<DWORD>{262}}},
      {"8X10 two holes, third kind", {{{262, 259}, {445, 0}, {807, 3}}, 3, {},
       Then(beforeLetterSmall, {807, 262, 445})}},
      {"8X10 two holes, other kind", {{{262, 259}, {445, 0}, {807, 7}}, 1, {},
       Then(beforeLetterSmall, {807, 262, 445})}},
      {"8X10 four holes", {{{262, 259}, {445, 1}, {807, 3}}, 0, {},
       Then(beforeLetterSmall, {807, 262, 445, 262, 445, 262, 445})}},
      {"no class", {{{262, 267}, {445, 0}, {807, 3}}, 0, {}, Then(beforeLetterSmall, {807, 262, 262, 262})}},
  });
  Close();
}

// The staple orientations try each size in turn: its "SameAsPaperSize" row, then its output-size row.
TEST_F(TeskarIIIHelpers, StapleOrientationsTryEachSizeInTurn) {
  ASSERT_NE(Open(), nullptr);
  auto* model = Model();
  ASSERT_NE(model, nullptr);
  using Call = std::function<int(CAttrSet*)>;
  const Call classB = [&](CAttrSet* set) { return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_B(set, Scratch(), 0, 0, 0); };
  const Call classC = [&](CAttrSet* set) { return model->LO_CSR_PAPERSIZEtoSTAPLEPOSITION_C(set, Scratch(), 0, 0, 0); };
  std::vector<DWORD> toTenInch = {262, 8};
  for (int k = 0; k < 12; ++k) toTenInch.push_back(262);
  for (const auto& [what, call] : {std::pair{"B", classB}, std::pair{"C", classC}}) {
    ExpectCallReads(std::string(what) + " output A3", call, {},
                    {{{262, 8}, {8, 9}}, 2, {}, {{262, 8, 262, 262, 262, 262}}});
    ExpectCallReads(std::string(what) + " A3 as printed", call, {},
                    {{{262, 267}, {8, 8}}, 2, {}, {{262, 8, 262, 8, 262, 262, 8}}});
  }
  ExpectCallReads("B output 8X10", classB, {}, {{{262, 259}, {8, 9}}, 1, {}, toTenInch});
  ExpectCallReads("C output 8X10", classC, {}, {{{262, 259}, {8, 9}}, 3, {}, toTenInch});
  Close();
}

}  // namespace
