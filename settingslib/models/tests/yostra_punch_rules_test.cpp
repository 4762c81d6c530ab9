// CQvDdmYostra, installed under its first driver name: its rules on mixed sizes, punching, the offset unit,
// "Tray6", the barcode mode, OHP insert sheets, offset per set and the mailbox, seen through the trace.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/yostra_rules_model.h"
#include "settingslib/models/yostra/yostra_rules.h"

namespace {

using namespace modeltest;

class YostraPunchRules : public YostraRulesModel {};

constexpr Item kTray6{265, 11};
constexpr Item kInsertPage{415, 2};

// Punch position `position` on A4 output to the finisher bin with the finisher fitted, then `more`.
std::vector<Item> Punched(LONG position, const std::vector<Item>& more = {}) {
  return With({{341, position}, {262, 9}, {266, 12}, {807, 3}}, more);
}

// Mixed-size stapling and punching need "SameAsPaperSize" with one of ten paper sizes, and not Tray1 to
// Tray4 or Tray6; mixed-size punching never to a mailbox bin.
TEST_F(YostraPunchRules, MixedSizes) {
  RunRules({
      {"Copies:1", Stapled(9, {{262, 267}, kMixedSizes}), ""},
      {"Copies:1", Stapled(9, {{262, 267}, kMixedSizes, {8, 5}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", Stapled(10, {{262, 267}, kMixedSizes, {8, 3}}), ""},
      {"Copies:1", Stapled(9, {{262, 267}, kMixedSizes, {265, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", Stapled(10, {{262, 267}, kMixedSizes, {265, 257}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", Stapled(9, {{262, 267}, kMixedSizes, kTray5}), ""},
      {"Copies:1", Punched(5, {{262, 267}, kMixedSizes}), ""},
      {"Copies:1", Punched(5, {{262, 267}, kMixedSizes, {8, 5}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", Punched(5, {{262, 267}, kMixedSizes, kTray6}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", Punched(5, {{262, 267}, kMixedSizes, {444, 5}, {266, 1}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(5, {{262, 267}, kMixedSizes, {444, 14}, {266, 1}}), ""},
  });
}

// Punch positions by the punch-edge mask of the output size (from the mailbox table with a mailbox output)
// and the sheet's direction; two punch holes only; no punching always.
TEST_F(YostraPunchRules, PunchPositionsBySizeAndOutput) {
  RunRules({
      {"Copies:1", Punched(1, {{262, 13}}), ""},
      {"Copies:1", Punched(3, {{262, 13}}), ""},
      {"Copies:1", Punched(2, {{262, 13}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(4, {{262, 13}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(2, {{262, 13}, kLandscape}), ""},
      {"Copies:1", Punched(1, {{262, 13}, kLandscape}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {{262, 13}, {295, 2}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(2, {{262, 8}}), ""},
      {"Copies:1", Punched(3, {{262, 8}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {{262, 1}, kMailBox1, {266, 1}}), ""},
      {"Copies:1", Punched(2, {{262, 1}, kMailBox1, {266, 1}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(2, {{262, 1}, {444, 1}, {266, 1}}), ""},
      {"Copies:1", Punched(2, {kMailBox1, {266, 1}}), ""},
      {"Copies:1", Punched(2, {{262, 259}, kTray5}), ""},
      {"Copies:1", Punched(2, {{262, 259}, kTray5, kMailBox1, {266, 1}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {{262, 259}, kTray5, kMailBox1, {266, 1}}), ""},
      {"Copies:1", Punched(1, {{262, 8}, kMailBox1, {266, 1}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {{445, 1}}), "PAPERSIZEtoPUNCHPOSITION"},
      {"Copies:1", Punched(0, {{445, 1}}), ""},
  });
  std::vector<RuleCase> a4;
  for (LONG p = 1; p <= 4; ++p) a4.push_back({"Copies:1", Punched(p), ""});
  RunRules(a4);
}

// A punch edge only on the duplex binding edge, by the sheet's direction; punching on other paper types or
// sources passes the paper-type rules.
TEST_F(YostraPunchRules, PunchByDuplexAndPaperType) {
  RunRules({
      {"Copies:1", Punched(2, {kLongEdge}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {kLongEdge}), ""},
      {"Copies:1", Punched(1, {{16, 3}}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {kLongEdge, kLandscape}), "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", Punched(4, {kLongEdge, kLandscape}), ""},
      {"Copies:1", Punched(5, {{262, 267}, kMixedSizes, kLongEdge}), ""},
      {"Copies:1", Punched(0, {kTray5, {388, 2}}), ""},
      {"Copies:1", Punched(1, {kTray5, {388, 1}}), ""},
      {"Copies:1", Punched(1, {{265, 1}, {4102, 9}}), ""},
  });
}

// The offset unit: by "Units" no collating, booklets or OHP insert sheets; by "Pages" only 1-up, no booklets,
// OHP insert sheets, covers, insert sheets or page save.
TEST_F(YostraPunchRules, OffsetUnit) {
  RunRules({
      {"Copies:1", {{4121, 2}, {18, 1}}, "OFFSETUNITTtoCOLLATE"},
      {"Copies:1", {{4121, 1}, {18, 1}}, ""},
      {"Copies:1", {{4121, 1}, {295, 2}}, "OFFSETUNITTtoNUP"},
      {"Copies:1", {{4121, 2}, {295, 2}}, ""},
      {"Copies:1", {{4121, 2}, {321, 2}, kLongEdge, {262, 9}}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"Copies:1", {{4121, 1}, {321, 2}, kLongEdge, {262, 9}}, "OFFSETUNITTtoPAGECOMPOSE"},
      {"Copies:1", OhpSheets({{4121, 2}}), "OFFSETUNITtoOHPINSERTSHEET"},
      {"Copies:1", OhpSheets({{4121, 1}}), "OFFSETUNITtoOHPINSERTSHEET"},
      {"Copies:1", {{4121, 1}, {405, 1}}, "OFFSETUNITtoCOVER"},
      {"Copies:1", {{4121, 1}, {406, 1}, kInsertPage}, "OFFSETUNITtoCOVER"},
      {"Copies:1", {{4121, 2}, {404, 1}}, ""},
      {"Copies:1", {{4121, 1}, {1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"Copies:1", {{4121, 2}, {1032, 1}}, ""},
  });
}

// Paper, a cover or insert sheets from "Tray6" take only the staple and punch positions the sheet's layout
// allows; from any other tray the helper's answer does not count.
TEST_F(YostraPunchRules, Tray6StapleAndPunchPositions) {
  RunRules({
      {"Copies:1", Stapled(3, {kTray6}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(7, {kTray6}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(1, {kTray6}), ""},
      {"Copies:1", Stapled(2, {kTray6}), ""},
      {"Copies:1", Stapled(1, {kTray6, {295, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(3, {kTray6, {295, 2}}), ""},
      {"Copies:1", Stapled(5, {kTray6, kLandscape}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(3, {{265, 1}}), ""},
      {"Copies:1", Stapled(3, {{404, 1}, {407, 11}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(3, {{404, 0}, {407, 11}}), ""},
      {"Copies:1", Stapled(7, {{405, 1}, {408, 11}}), "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(3, {{406, 1}, {409, 11}, kInsertPage}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(1, {{406, 1}, {409, 11}, kInsertPage}), ""},
      {"Copies:1", Punched(2, {kTray6}), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", Punched(4, {kTray6}), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", Punched(1, {kTray6}), ""},
      {"Copies:1", Punched(1, {kTray6, {295, 2}}), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", Punched(3, {kTray6, kLandscape}), "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", Punched(2, {{265, 3}}), ""},
  });
}

// The barcode mode needs resolution "Auto" and refuses toner save and pale-ink printing.
TEST_F(YostraPunchRules, BarcodeMode) {
  RunRules({
      {"Copies:1", {{968, 1}}, ""},
      {"Copies:1", {{968, 1}, {443, 3}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 0}, {443, 3}}, ""},
      {"Copies:1", {{968, 2}}, "BARCODEMODEtoRESOLUTION"},
      {"Copies:1", {{968, 1}, {488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"Copies:1", {{968, 1}, {486, 1}}, "BARCODEMODEtoUSUZIMI"},
      {"Copies:1", {{968, 0}, {488, 1}, {486, 1}}, ""},
  });
}

// OHP insert sheets need staple "None" and output "NotSpecified"; offset per set with collating needs the
// hard disk where the memory selection is 1; mailbox bins chosen by the system need the mailbox sorter.
TEST_F(YostraPunchRules, OhpSheetsOffsetPerSetAndMailBox) {
  const Item fromTray1{265, 1};
  RunRules({
      {"Copies:1", Stapled(2, {kOhpSheets, fromTray1}), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", Stapled(0, {kOhpSheets, fromTray1}), ""},
      {"Copies:1", {kOhpSheets, fromTray1, {444, 4}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {kOhpSheets, fromTray1, {444, 14}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 4}}, ""},
      {"Copies:1", {{444, 2}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{444, 13}}, "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      {"Copies:1", {{18, 1}, {803, 1}, {770, 1}, {331, 2}}, "OFFSETCATCHtoCOLLATE"},
      {"Copies:1", {{18, 1}, {803, 1}, {770, 1}, {331, 2}, {771, 1}}, ""},
      {"Copies:1", {{18, 1}, {770, 1}, {331, 2}}, ""},
      {"Copies:1", {{18, 0}, {803, 1}, {770, 1}, {331, 2}}, ""},
      {"Copies:1", {{18, 1}, {803, 1}, {770, 1}, {331, 1}}, ""},
      {"Copies:1", {{972, 1}}, "MAILBOX"},
      {"Copies:1", {{972, 1}, {772, 1}}, ""},
      {"Copies:1", {{972, 0}, {772, 1}}, ""},
      {"Copies:1", {{972, 0}, {772, 2}}, "MAILBOX"},
  });
}

// Checked alone, since the inherited punch-position rules refuse the same papers first: no punching on
// super-thick, label or OHP paper from "Tray5" or chosen by "Auto"; no punching always passes.
TEST_F(YostraPunchRules, PunchPaperTypesAlone) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  CTableRule byType(model, yostra::CSR_PUNCHtoPAPERTYPE);
  CTableRule byApsType(model, yostra::CSR_PUNCHtoAPSPAPERTYPE);
  for (LONG type : {1, 2, 3, 9})
    for (LONG punch : {0, 1, 5}) {
      const int want = punch == 0 || type == 1 ? 1 : 0;
      CAttrSet tray5(true), automatic(true), tray1(true);
      for (auto [id, v] : {std::pair<DWORD, LONG>{265, 4}, {388, type}, {341, punch}})
        tray5.Add(id, std::make_unique<CAttrIntValue>(v));
      for (auto [id, v] : {std::pair<DWORD, LONG>{265, 7}, {4102, type}, {341, punch}})
        automatic.Add(id, std::make_unique<CAttrIntValue>(v));
      for (auto [id, v] : {std::pair<DWORD, LONG>{265, 1}, {388, type}, {4102, type}, {341, punch}})
        tray1.Add(id, std::make_unique<CAttrIntValue>(v));
      EXPECT_EQ(byType.Check(&tray5), want) << type << " " << punch;
      EXPECT_EQ(byApsType.Check(&automatic), want) << type << " " << punch;
      EXPECT_EQ(byType.Check(&tray1), 1) << type << " " << punch;
      EXPECT_EQ(byApsType.Check(&tray1), 1) << type << " " << punch;
    }
}

// The punch rule asks the output once for the mask and its mixed-size flag, and "MixSize" by its one row; a
// punch edge then by the sheet's orientation (its flag started from item 7) and the edge rows.
TEST_F(YostraPunchRules, PunchPositionRuleAsksTheOutputAndEachRowOnce) {
  ASSERT_NE(Open(), nullptr);
  CConstraintRule* rule = RuleNamed(*h->object, "CSR_PAPERSIZEtoPUNCHPOSITION");
  ASSERT_NE(rule, nullptr);
  const auto check = [&](CAttrSet* set) { return rule->Check(set); };
  const std::vector<Item> a4 = {{262, 9}, {445, 0}, {7, 1}, {295, 1}};
  const std::vector<CallReadsCase> cases = {
      {With({{341, 1}, {444, 3}}, a4), 1, {}, {{341, 341, 444, 262, 445, 262, 445, 341, 295, 7, 341}}},
      {With({{341, 2}, {444, 14}}, a4), 1, {}, {{341, 341, 444, 262, 445, 262, 445, 341, 295, 7, 341, 341}}},
      {With({{341, 5}, {444, 3}}, a4), 0, {}, {{341, 341, 444, 262, 445, 262, 445, 341}}},
      {With({{341, 5}, {444, 14}}, a4), 1, {}, {{341, 341, 444, 262, 445, 262, 445, 341}}},
      {With({{341, 0}, {444, 3}}, a4), 1, {}, {{341, 341}}},
  };
  for (const CallReadsCase& c : cases) ExpectCallReads("CSR_PAPERSIZEtoPUNCHPOSITION", check, {}, c);
}

// The row-based helpers answer from their rows on the scratch rule they are given, and 0 without one.
TEST_F(YostraPunchRules, RowHelpersNeedAScratchRule) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  CAttrSet set(true);
  for (auto [id, v] : {std::pair<DWORD, LONG>{262, 259}, {445, 0}, {320, 2}, {807, 3}})
    set.Add(id, std::make_unique<CAttrIntValue>(v));
  auto scratch = [&] { return std::make_unique<CConstraintRule>(model, ""); };
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, scratch(), 0, 0, 0), 2);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(&set, scratch(), 0, 0, 0), 1);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, scratch(), 0, 0, 0), 3);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(&set, nullptr, 0, 0, 0), 0);
  EXPECT_EQ(model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(&set, nullptr, 0, 0, 0), 0);
}

// The mailbox punch mask tries only the sizes with a punch edge, in its table's order (A4, B5, 7.25X10.5, 8X10,
// 8.5X11, A4Cover, 9X11, 16KAI, 16KAIW): a size's row is reached after the rows before it, each reading the
// output size once more, and a size without an edge tries all nine.
TEST_F(YostraPunchRules, MailBoxPunchMaskTriesItsNineSizesInTurn) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  const auto mask = [&](CAttrSet* set) {
    return model.LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX(set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
  const std::vector<CallReadsCase> cases = {
      {{{262, 8}, {445, 0}}, 0, {10}},
      {{{262, 1}, {445, 0}}, 1, {6}},
      {{{262, 283}, {445, 0}}, 1, {10}},
      {{{262, 283}, {445, 2}}, 0, {10}},
      {{{262, 282}, {445, 0}}, 0, {10}},
      {{{262, 4}, {445, 0}}, 0, {10}},
  };
  for (const CallReadsCase& c : cases)
    ExpectCallReads("LO_CSR_PAPERSIZEtoPUNCHPOSITION_MAILBOX", mask, {{"output size", {262}}}, c);
}

// The staple class past its rows reads the output size and the staple position; without the output size it is
// 0 before the rows, the staple position unread.
TEST_F(YostraPunchRules, StapleClassWithoutTheOutputSizeReadsNothingMore) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  const auto staple = [&](CAttrSet* set) {
    return model.LO_CSR_PAPERSIZEtoSTAPLEPOSITION(set, std::make_unique<CConstraintRule>(model, ""), 0, 0, 0);
  };
  ExpectCallReads("staple class, A5", staple, {}, {{{262, 11}, {320, 2}, {807, 3}}, 0, {}, {{262, 320}}, {}, 19});
  ExpectCallReads("staple class, no output size", staple, {}, {{{320, 2}, {807, 3}}, 0, {}, {{}}});
}

}  // namespace

namespace {

// The class with its punch-edge and sheet-orientation operations counted.
class CCountedYostra : public CQvDdmYostra {
 public:
  using CQvDdmYostra::CQvDdmYostra;
  int LO_CSR_PAPERSIZEtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a, int b,
                                      int c) override {
    ++masks;
    return CQvDdmYostra::LO_CSR_PAPERSIZEtoPUNCHPOSITION(set, std::move(scratch), a, b, c);
  }
  int LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* portrait, int a,
                                  int b) override {
    ++sheets;
    return CQvDdmYostra::LO_CSR_IS_PAPER_IN_PORTRAIT(set, std::move(scratch), portrait, a, b);
  }
  int masks = 0, sheets = 0;
};

class YostraPunchCalls : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CCountedYostra>>(
        machine, std::string(catalogue::kFixtel7100Pcl.name), "2.7.0.5", kKindPrinter, 163, 1207);
    startItems = YostraItems;
    StartItems();
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

 private:
  std::unique_ptr<InstallUnregistered<CCountedYostra>> model_;
};

// No punching asks for nothing; "MixSize" for the punch edges only; a punch position for the edges, then the
// sheet's orientation.
TEST_F(YostraPunchCalls, PunchRuleAsksOnlyWhatItsStepsNeed) {
  struct Case {
    LONG punch;
    int answer, masks, sheets;
  };
  const Case cases[] = {{0, 1, 0, 0}, {5, 1, 1, 0}, {1, 0, 1, 1}};
  ASSERT_NE(Open(), nullptr);
  CCountedYostra* o = ObjectAs<CCountedYostra>();
  ASSERT_NE(o, nullptr);
  for (const Case& c : cases) {
    o->masks = o->sheets = 0;
    RunRuleAnswers(*o, {{"CSR_PAPERSIZEtoPUNCHPOSITION", {{341, c.punch}, {7, 1}, {295, 1}}, c.answer}});
    EXPECT_EQ(o->masks, c.masks) << c.punch;
    EXPECT_EQ(o->sheets, c.sheets) << c.punch;
  }
}

}  // namespace
