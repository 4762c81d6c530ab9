// CQvDdmGrivoltIII: registrations, member lists, its setting converters, rules and device-option converters.
#include <set>
#include <string>
#include <vector>

#include "settingslib/models/grivolt3/grivolt3.h"
#include "settingslib/models/tests/grivolt3_items.h"
#include "settingslib/models/tests/rule_answers.h"

namespace {

using namespace modeltest;

// Tests the settings behaviour of one printer class through tables of rows that shared runners
// work through. Everything is expressed as items, pairs of a numeric id and a value. Setting
// converters turn text such as "Copies:12abc" into items, rules then allow (1) or refuse (0) a
// combination of items, and device converters correct stored items when the installed options
// change. Tests that reach into h->object call Open first, because the object's lists are what
// they examine. The later tests also pin the order in which converters look items up, so
// reordering conditions can fail them even when the results stay the same.
constexpr Item kBooklet{794, 1};
// Item 793 at 1 makes the Z-folds and three-part folds available, while 794 at 1 does so for the
// folio folds. They do not stand in for each other: "FoldingFolio" is refused with this item
// alone, and "Folding3Outside" with kBooklet alone.
constexpr Item kFoldedTray{793, 1};

// Adds nothing to the family's fixture; it gives these tests a suite name of their own while Open,
// the runners and h come from the base.
class GrivoltIIIPrinter : public GrivoltIIITest {};

// Each printer name selects the class from 2.7.0.4 on, up to the family's end.
TEST_F(GrivoltIIIPrinter, RegistrationsByNameAndVersion) {
  // Cases for all names are gathered first and run in one call, so the version boundaries are
  // checked for every name in the catalogue.
  std::vector<RegistrationCase> cases;
  for (int n = 0; n < catalogue::kGrivoltIIINames; ++n) {
    const std::string name = catalogue::GrivoltIIIDriverName(n);
    const LONG id = catalogue::GrivoltIIIModelId(n);
    cases.push_back({name, "2.7.0.3"});
    cases.push_back({name, "2.7.0.4", typeid(CQvDdmGrivoltIII), 167, id, kKindPrinter});
    cases.push_back({name, "2.7.2.4", typeid(CQvDdmGrivoltIII), 167, id});
    cases.push_back({name, "3.0.0.0"});
  }
  RunRegistrationCases(cases, GrivoltIIIItems);
}

TEST_F(GrivoltIIIPrinter, MemberListsAndIgnoredItems) {
  // ASSERT rather than EXPECT, because the lines below dereference h->object and must not run when
  // opening failed.
  ASSERT_NE(Open(), nullptr);
  const auto converters = Names(h->object->converters);
  const auto rules = Names(h->object->rules);
  // The totals cover inherited members as well as the class's own, so a change to a base class's
  // lists shows up here too. Of the 169 rules, the last 55 are the class's own, which leaves 114
  // ahead of them.
  EXPECT_EQ(converters.size(), 181u);
  EXPECT_EQ(rules.size(), 169u);
  EXPECT_EQ(Names(h->object->deviceConverters).size(), 15u);
  EXPECT_EQ(Names(h->object->deviceRules).size(), 6u);
  // A set drops repeated names, so equal sizes mean that no name occurs twice. A converter or rule
  // registered a second time would make the set smaller than the list.
  EXPECT_EQ(std::set<std::string>(converters.begin(), converters.end()).size(), converters.size());
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  // The class's own members close each list in construction order; the inherited rule without the suffix
  // stays beside the suffixed one.
  EXPECT_EQ(std::vector<std::string>(converters.end() - 3, converters.end()),
            (std::vector<std::string>{"AC_SpecifyScreen", "AC_SpecifyMailBoxBin", "AC_Res"}));
  // 169 - 55 = 114 is the index of the first rule in the class's own block. OwnRulesOnAnEmptySet
  // cuts out the same block with its own 55, so adding or removing a rule means changing both
  // places and the total above.
  EXPECT_EQ(rules[169 - 55], "CSR_NUPtoPAGECOMPOSETYPE");
  EXPECT_EQ(rules.back(), "CSR_OUTBINtoPAPERTYPEAPS_Grivolt3");
  EXPECT_NE(std::find(rules.begin(), rules.end(), "CSR_DUPLEXtoPAPERTYPE"), rules.end());
  const auto devices = Names(h->object->deviceConverters);
  // The order of these last four is checked as well as their presence. The converter with the
  // suffix does not replace the one without it: both must be in the list, as the next check shows.
  EXPECT_EQ(std::vector<std::string>(devices.end() - 4, devices.end()),
            (std::vector<std::string>{"DEVAC_FoldedPaperTray", "DEVAC_OptionHCFSelect_Grivolt3",
                                      "DEVAC_DeviceOption_SeparatorSheet", "DEVAC_MailBox"}));
  EXPECT_NE(std::find(devices.begin(), devices.end(), "DEVAC_OptionHCFSelect"), devices.end());
  EXPECT_EQ(h->object->GetMaxFaxAddressCount(), 200);
  // Item 19 is expected to read -1, the same value the rule tables use for an absent item.
  EXPECT_EQ(Working(19), -1);
}

TEST_F(GrivoltIIIPrinter, NumbersWordsAndScreens) {
  // Each row holds the setting text, the items set beforehand, the expected answer and the items
  // expected afterwards. The limits are tested on both sides, for example 254 against 255 for
  // NumberInSequence. 4294967297 is 2^32 + 1: cut down to 32 bits it would become 1, a valid
  // number of copies, so the row proves that the overflow is noticed. "units" and "cLEAR" show
  // that words match whatever their case.
  RunSettings({
      // Copies 1 to 9999, read as far as the digits go; past 32 bits refused.
      {"Copies:1", {}, 1, {{12, 1}}},
      {"Copies:9999", {}, 1, {{12, 9999}}},
      {"Copies:12abc", {}, 1, {{12, 12}}},
      {"Copies:10000", {}, 0},
      {"Copies:0", {}, 0},
      {"Copies:4294967297", {}, 0},
      // A text without digits reads 0.
      {"TabMarginShiftLength:abc", {{4117, 9}}, 1, {{4117, 0}}},
      {"TabMarginShiftLength:150", {}, 1, {{4117, 150}}},
      {"TabMarginShiftLength:151", {}, 0},
      {"SpecifyPages:65000", {}, 1, {{4124, 65000}}},
      {"SpecifyPages:1", {}, 0},
      {"SpecifyUnits:9999", {}, 1, {{4122, 9999}}},
      {"SpecifyUnits:10000", {}, 0},
      {"NumberInSequence:254", {}, 1, {{4119, 254}}},
      {"NumberInSequence:255", {}, 0},
      {"NumberInSequence:0", {}, 0},
      {"SpecifyOffsetUnit:Pages", {}, 1, {{4121, 1}}},
      {"SpecifyOffsetUnit:units", {}, 1, {{4121, 2}}},
      {"SpecifyOffsetUnit:Sets", {}, 0},
      // The colour codes do not follow the words' order.
      {"PaperColorAPS:cLEAR", {}, 1, {{4115, 18}}},
      {"PaperColorAPS:Ivory", {}, 1, {{4115, 5}}},
      {"PaperColorAPS:Auto", {}, 1, {{4115, 17}}},
      {"PaperColorAPS:Black", {}, 0},
      {"BarcodeMode:Yes", {}, 1, {{968, 1}}},
      {"ScreenAdjust:Depth", {}, 1, {{4118, 3}}},
      {"SpecifyScreen:Rop", {}, 1, {{4123, 1}}},
      {"SpecifyMailBoxBin:System", {}, 1, {{972, 1}}},
      {"SpecifyMailBoxBin:User", {}, 0},
  });
}

// Several words here depend on installed options held in items 810 and 807, so the same word can
// give different codes or be refused. A change to these codes also touches the device converters
// further down, which drop a stored code once its option is gone.
TEST_F(GrivoltIIIPrinter, TabsPaperTypesAndSeparatorSheets) {
  // Rows that expect 0 start from another value, such as "TabPrint:No" from 2, so that a stored 0
  // can be told from an item nobody touched. "Tray6" becomes 11 when 810 is 1 and 273 when it is
  // 3, and is refused at 0. Tray numbers and codes do not run in step: Tray2 is 3 and Tray3 is 2.
  // "Auto" always leaves 443 at 0, so the difference between 300 and 600 shows in items 20 and 21.
  RunSettings({
      {"TabPrint:Custom", {}, 1, {{4120, 3}}},
      {"TabPrint:letter", {{4120, 2}}, 1, {{4120, 1}}},
      {"TabPrint:No", {{4120, 2}}, 1, {{4120, 0}}},
      {"TabPrint:Yes", {}, 0},
      // Both paper types take "NormalThick", "RecycleThick" and label paper 68, neither "User4" nor "User5".
      {"PaperType:Label", {}, 1, {{388, 68}}},
      {"PaperType:Label1", {}, 1, {{388, 68}}},
      {"PaperType:NormalThick", {}, 1, {{388, 16}}},
      {"PaperType:Unsetup", {{388, 5}}, 1, {{388, 0}}},
      {"PaperType:Anything", {}, 0},
      {"PaperType:User4", {}, 0},
      {"PaperTypeForAPS:Anything", {{4102, 0}}, 1, {{4102, 48}}},
      {"PaperTypeForAPS:RecycleThick", {}, 1, {{4102, 17}}},
      {"PaperTypeForAPS:TackFilm", {{810, 3}}, 1, {{4102, 6}}},
      {"PaperTypeForAPS:TackFilm", {{810, 1}}, 0},
      {"PaperTypeForAPS:Label", {}, 0},
      {"PaperTypeForAPS:Unsetup", {}, 0},
      {"PaperTypeForAPS:User5", {}, 0},
      // Separator sheets by the paper source's tray codes.
      {"SeparatorSheet:Tray2", {}, 1, {{4116, 3}}},
      {"SeparatorSheet:Tray3", {}, 1, {{4116, 2}}},
      {"SeparatorSheet:msi", {}, 1, {{4116, 4}}},
      {"SeparatorSheet:Tray6", {{810, 1}}, 1, {{4116, 11}}},
      {"SeparatorSheet:Tray6", {{810, 3}}, 1, {{4116, 273}}},
      {"SeparatorSheet:Tray6", {{810, 0}}, 0},
      {"SeparatorSheet:Tray8", {{807, 4}}, 1, {{4116, 264}}},
      {"SeparatorSheet:Tray8", {{807, 3}}, 0},
      {"SeparatorSheet:Off", {{4116, 4}}, 1, {{4116, 0}}},
      // Resolution: 1200 dpi on the printer; "Auto" is 300 only in normal print mode without the document's
      // properties kept.
      {"Res:1200", {}, 1, {{20, 1200}, {21, 1200}, {443, 4}}},
      {"Res:Auto", {{443, 3}}, 1, {{20, 300}, {21, 300}, {443, 0}}},
      {"Res:Auto", {{440, 1}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:Auto", {{271, 776}}, 1, {{20, 600}, {21, 600}, {443, 0}}},
      {"Res:200", {}, 1, {{20, 200}, {21, 200}, {443, 2}}},
      {"Res:400", {}, 0},
      // The fax keywords are the fax drivers'.
      {"FaxRes:200X200", {}, 0},
      {"FaxToNumber:123[G3]", {}, 0},
      {"FaxTime:No", {}, 0},
  }, kWorkingOnly);
}

TEST_F(GrivoltIIIPrinter, FoldingAndZFolding) {
  // Items 4097 and 497 must agree: 497 is 1 together with fold 6 and 0 with the other folds.
  // "FoldingNone" looks at the old fold before clearing it. From 4097 at 5 it also resets 320 and
  // 326, while from 1 it leaves their 3 and 5 alone. "FoldingFolioMulti" sets 4112 to 1 when 320
  // is 0, but with 320 at 11 the existing 2 stays. "FoldingFolio" resets 4112 to 0 even from 2.
  RunSettings({
      // Z-folding on is the Z-fold of mixed sizes, with the folded-paper tray only.
      {"EnableZFolding:Yes", {kFoldedTray}, 1, {{497, 1}, {4097, 6}}},
      {"EnableZFolding:Yes", {}, 0, {{497, 0}, {4097, 0}}},
      {"EnableZFolding:No", {{497, 1}, {4097, 6}}, 1, {{497, 0}, {4097, 0}}},
      // Leaving multi-folding clears the staple; another fold keeps it.
      {"Folding:FoldingNone", {{4097, 5}, {4112, 2}, {320, 11}, {326, 2056}, {497, 1}}, 1,
       {{4097, 0}, {4112, 0}, {320, 0}, {326, 0}, {497, 0}}},
      {"Folding:FoldingNone", {{4097, 1}, {320, 3}, {326, 5}, {497, 1}}, 1,
       {{4097, 0}, {4112, 0}, {320, 3}, {326, 5}, {497, 0}}},
      // Multi-folding folds with the saddle stapler when nothing is stapled, else keeps its use.
      {"Folding:FoldingFolioMulti", {kBooklet}, 1, {{4097, 5}, {4112, 1}}},
      {"Folding:FoldingFolioMulti", {kBooklet, {320, 11}, {4112, 2}}, 1, {{4097, 5}, {4112, 2}, {320, 11}}},
      {"Folding:FoldingFolio", {kBooklet, {4112, 2}}, 1, {{4097, 4}, {4112, 0}}},
      {"Folding:FoldingFolio", {kFoldedTray}, 0},
      // Only the Z-fold of mixed sizes sets the half sheet.
      {"Folding:FoldingZMixSize", {kFoldedTray}, 1, {{4097, 6}, {497, 1}}},
      {"Folding:FoldingZ", {kFoldedTray, {497, 1}}, 1, {{4097, 1}, {497, 0}}},
      {"Folding:folding3inside", {kFoldedTray}, 1, {{4097, 3}}},
      {"Folding:Folding3Outside", {kBooklet}, 0},
  }, kWorkingOnly);
}

// Without an attribute set only the words without a condition are known.
TEST_F(GrivoltIIIPrinter, ConvertersWithoutASet) {
  ASSERT_NE(Open(), nullptr);
  // One lookup without an attribute set: the numeric keyword, the word, and the combined answer
  // expected from all converters.
  struct NoSetCase {
    LONG keyword;
    const char* value;
    int answer;
  };
  // Words whose rows all depend on an option, such as "Tray6" and "TackFilm", answer 0 because
  // there is no set to ask. "Auto" for 1007 still answers 1: its last row, the one for 600 dpi,
  // has no condition. Number limits need no set either, so 10000 is refused.
  const NoSetCase cases[] = {
      {1166, "Yes", 0},        {1166, "No", 1},        {1172, "FoldingNone", 1}, {1172, "FoldingFolio", 0},
      {1172, "FoldingZ", 0},   {1395, "Tray6", 0},     {1395, "Tray1", 1},       {1182, "TackFilm", 0},
      {1182, "Anything", 1},   {1007, "1200", 1},      {1007, "Auto", 1},        {1059, "10000", 0},
  };
  // Every converter's answer together: exactly 0 or 1.
  for (const NoSetCase& c : cases) {
    int answer = 0;
    // The answers are joined bit by bit instead of stopping at the first match. A converter that
    // returned something other than 0 or 1 would spoil the total: 1 | 2 gives 3, which matches
    // neither expected answer. The null set means that a converter can judge the word but has
    // nowhere to store a value.
    for (CAttrConverter* conv : h->object->converters) answer |= conv->Convert(c.keyword, c.value, nullptr);
    EXPECT_EQ(answer, c.answer) << c.keyword << " " << c.value;
  }
}

// Every rule of the class's own, on an empty set: the row rules refuse a missing input, the rules that read
// values directly read -1, the rules switched off allow.
TEST_F(GrivoltIIIPrinter, OwnRulesOnAnEmptySet) {
  ASSERT_NE(Open(), nullptr);
  // The six rules that answer 1 although none of their items exist. A new rule of the class that
  // tolerates missing input has to be added here, otherwise the loop below expects it to refuse.
  const std::set<std::string> allowed = {
      "CSR_STAPLEPOSITIONtoCOLLATE", "CSR_TABPRINTtoPAPERTYPE", "CSR_TABPRINTtoOUTBIN",
      "CSR_ZFOLDMIXtoOUTBIN",        "CSR_FOLDINGtoINPUTBIN",   "CSR_OUTPUTSELECTIONtoPAPERTYPE"};
  const auto rules = Names(h->object->rules);
  std::vector<RuleAnswerCase> cases;
  // Walks the class's own block at the end of the list, so the names come from the object itself
  // and a rule cannot be left out by mistake. Inherited rules are not judged here.
  for (size_t i = rules.size() - 55; i < rules.size(); ++i)
    cases.push_back({rules[i], {}, allowed.count(rules[i]) ? 1 : 0});
  RunRuleAnswers(*h->object, cases);
}

// Calls rules directly by name on small hand-made sets, without any setting text, so a failure
// points at one rule and not at the converter that produced the items.
TEST_F(GrivoltIIIPrinter, NupFoldingOffsetAndBarcodeRules) {
  ASSERT_NE(Open(), nullptr);
  // Some rows test values that are neither on nor off. With 968 at 2 the resolution rule refuses
  // 443 at 0, which it allows at 1, so an unknown mode does not count as off. A cover left out
  // refuses even when the other two are 0. For the fold direction the size decides which
  // orientation fails: with 4098 at 1, size 8 refuses 7 at 2, while size 9 allows both. With 4098
  // at 0, size 282 allows 7 at 2 and refuses 1.
  RunRuleAnswers(*h->object, {
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 4}, {321, 3}}, 1},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 4}, {321, 1}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 8}, {321, 2}}, 1},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 16}, {321, 2}}, 0},
      {"CSR_NUPtoPAGECOMPOSETYPE", {{295, 1}, {321, 1}}, 1},
      {"CSR_OUTPAPERtoFOLDING", {{262, 9}, {4097, 4}}, 1},
      {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {4097, 4}}, 0},
      {"CSR_OUTPAPERtoFOLDING", {{262, 267}, {4097, 6}}, 1},
      // The Z-fold of mixed sizes: ten sizes with "SameAsPaperSize"; 4097 itself is not needed.
      {"CSR_FOLDING_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 11}, {4097, 6}}, 0},
      {"CSR_FOLDING_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 282}, {4097, 6}}, 1},
      {"CSR_FOLDING_MIXSIZEtoPAPERSIZE", {{262, 9}, {8, 9}, {4097, 6}}, 0},
      {"CSR_FOLDING_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 11}, {4097, 1}}, 1},
      {"CSR_FOLDING_MIXSIZEtoPAPERSIZE", {{262, 267}, {8, 11}}, 1},
      {"CSR_FOLDING_MIXSIZEtoNUPNUMBER", {{4097, 6}, {295, 2}}, 0},
      {"CSR_FOLDING_MIXSIZEtoNUPNUMBER", {{4097, 1}, {295, 2}}, 1},
      {"CSR_FOLDING_MIXSIZEtoINPUTBIN", {{4097, 6}, {265, 1}}, 0},
      {"CSR_FOLDING_MIXSIZEtoINPUTBIN", {{4097, 6}, {265, 4}}, 1},
      {"CSR_PAGECOMPOSEtoZFOLDMIX", {{4097, 6}, {321, 2}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 1}, {481, 1}}, 0},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 0}, {481, 1}}, 1},
      {"CSR_FOLDINGtoOHPINSERTSHEET", {{4097, 4}, {481, 0}}, 1},
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 4}, {4116, 1}}, 0},
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 4}, {4116, 0}}, 1},
      {"CSR_FOLDINGtoSEPARATORSHEET", {{4097, 6}, {4116, 1}}, 1},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 1}, {4116, 3}}, 0},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 1}, {4116, 0}}, 1},
      {"CSR_OHPINSERTSHEETtoSEPARATORSHEET", {{481, 2}, {4116, 0}}, 0},
      {"CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT", {{4097, 1}, {498, 1}}, 0},
      {"CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT", {{4097, 6}, {498, 0}}, 0},
      {"CSR_FOLDING_MIXPOSITIONtoMIXSIZE_PRINT", {{4097, 6}, {498, 1}}, 1},
      {"CSR_FOLDINGtoCOLLATE", {{18, 0}, {4112, 2}}, 0},
      {"CSR_FOLDINGtoCOLLATE", {{18, 1}, {4112, 2}}, 1},
      // The offset unit.
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 1}, {4121, 2}}, 0},
      {"CSR_OFFSETUNITTtoCOLLATE", {{18, 1}, {4121, 1}}, 1},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 1}, {295, 2}}, 0},
      {"CSR_OFFSETUNITTtoNUP", {{4121, 2}, {295, 2}}, 1},
      {"CSR_OFFSETUNITTtoPAGECOMPOSE", {{4121, 1}, {321, 2}}, 0},
      {"CSR_OFFSETUNITtoOHPINSERTSHEET", {{4121, 1}, {481, 1}}, 0},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 1}, {404, 0}, {405, 0}, {406, 1}}, 0},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 2}, {404, 1}, {405, 1}, {406, 1}}, 1},
      {"CSR_OFFSETUNITtoCOVER", {{4121, 1}, {404, 0}, {405, 0}}, 0},
      {"CSR_PAGESAVEtoOFFSETUNIT", {{4121, 1}, {1032, 1}}, 0},
      // The barcode mode.
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 1}, {443, 3}}, 0},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 1}, {443, 0}}, 1},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 0}, {443, 4}}, 1},
      {"CSR_BARCODEMODEtoRESOLUTION", {{968, 2}, {443, 0}}, 0},
      {"CSR_BARCODEMODEtoTONERSAVE", {{968, 1}, {488, 1}}, 0},
      {"CSR_BARCODEMODEtoUSUZIMI", {{968, 1}, {486, 1}}, 0},
      {"CSR_BARCODEMODEtoUSUZIMI", {{968, 0}, {486, 1}}, 1},
      // The Z-fold direction by size and orientation.
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 1}, {7, 2}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 8}, {4098, 1}, {7, 1}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 1}, {7, 1}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 1}, {7, 2}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 283}, {4098, 0}, {7, 2}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 282}, {4098, 0}, {7, 2}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 282}, {4098, 0}, {7, 1}}, 0},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 6}, {8, 9}, {4098, 0}, {7, 3}}, 1},
      {"CSR_DIRECTION_OF_ZFOLDINGMIXtoMIXSTAPLE", {{4097, 1}, {8, 9}, {4098, 0}, {7, 1}}, 1},
  });
}

// Item 4120 holds the tab choice, with 1 to 3 as the tab kinds and 0 as off. The value 4 in the
// insert-sheet row belongs to neither and is allowed, so that rule matches the known kinds instead
// of testing for anything but 0.
TEST_F(GrivoltIIIPrinter, TabPrintRules) {
  ASSERT_NE(Open(), nullptr);
  // The paper type rows put a tempting value in the item that should be ignored. With 265 at 7 and
  // 4102 at 48, the index type 54 in 388 must not help, so the answer is 0; with 265 at 4 the
  // roles are swapped. The input rows use the two codes of Tray6: 273, which goes with 810 at 3,
  // passes and 11 does not. The orientation in 438 matters when 265 is 4, not when it is 1.
  RunRuleAnswers(*h->object, {
      {"CSR_TABPRINTtoPAPERSIZE", {{4120, 3}, {262, 267}, {8, 9}}, 1},
      {"CSR_TABPRINTtoPAPERSIZE", {{4120, 3}, {262, 267}, {8, 1}}, 1},
      {"CSR_TABPRINTtoPAPERSIZE", {{4120, 3}, {262, 267}, {8, 8}}, 0},
      {"CSR_TABPRINTtoPAPERSIZE", {{4120, 1}, {262, 9}, {8, 8}}, 1},
      {"CSR_TABPRINTtoPAPERSIZE", {{4120, 0}, {262, 8}}, 1},
      // Tabs off: a row rule still needs its inputs, a rule reading values does not.
      {"CSR_TABPRINTtoSHINTENBOX", {{4120, 0}}, 0},
      {"CSR_TABPRINTtoSHINTENBOX", {{4120, 0}, {334, 3}}, 1},
      {"CSR_TABPRINTtoSHINTENBOX", {{4120, 2}, {334, 3}}, 0},
      {"CSR_TABPRINTtoINPUTBIN", {{4120, 0}}, 1},
      {"CSR_TABPRINTtoINPUTBIN", {{4120, 2}, {265, 273}}, 1},
      {"CSR_TABPRINTtoINPUTBIN", {{4120, 2}, {265, 11}}, 0},
      {"CSR_TABPRINTtoINPUTBIN", {{4120, 2}, {265, 4}}, 1},
      // Index paper from "Auto" by the selection's type, from the manual feed by the paper type.
      {"CSR_TABPRINTtoPAPERTYPE", {{4120, 2}, {265, 7}, {4102, 55}}, 1},
      {"CSR_TABPRINTtoPAPERTYPE", {{4120, 2}, {265, 7}, {4102, 48}, {388, 54}}, 0},
      {"CSR_TABPRINTtoPAPERTYPE", {{4120, 2}, {265, 1}, {4102, 48}}, 1},
      {"CSR_TABPRINTtoPAPERTYPE", {{4120, 2}, {265, 4}, {388, 54}, {4102, 0}}, 1},
      {"CSR_TABPRINTtoPAPERTYPE", {{4120, 2}, {265, 4}, {388, 0}, {4102, 54}}, 0},
      {"CSR_TABPRINTtoNUP", {{4120, 1}, {295, 2}}, 0},
      {"CSR_TABPRINTtoNUP", {{4120, 0}, {295, 2}}, 1},
      {"CSR_TABPRINTtoDUPLEX", {{4120, 1}, {16, 2}}, 0},
      {"CSR_TABPRINTtoDUPLEX", {{4120, 1}, {16, 1}}, 1},
      {"CSR_TABPRINTtoCOLLATE", {{4120, 3}, {18, 0}}, 0},
      {"CSR_TABPRINTtoPAGECOMPOSE", {{4120, 1}, {321, 2}}, 1},
      {"CSR_TABPRINTtoPAGECOMPOSE", {{4120, 1}, {321, 1}}, 0},
      {"CSR_TABPRINTtoMSIORIENT", {{4120, 1}, {265, 1}, {438, 2}}, 1},
      {"CSR_TABPRINTtoMSIORIENT", {{4120, 1}, {265, 4}, {438, 2}}, 0},
      {"CSR_TABPRINTtoMSIORIENT", {{4120, 0}, {265, 4}, {438, 2}}, 1},
      // Covers in order; an absent one reads -1.
      {"CSR_TABPRINTtoCOVER", {{4120, 1}, {404, 0}, {405, 1}, {406, 0}}, 0},
      {"CSR_TABPRINTtoCOVER", {{4120, 1}, {404, 0}, {405, 0}, {406, 0}}, 1},
      {"CSR_TABPRINTtoCOVER", {{4120, 1}, {404, 0}, {405, 0}}, 0},
      {"CSR_TABPRINTtoCOVER", {{4120, 0}}, 1},
      {"CSR_TABPRINTtoOHPINSERTSHEET", {{4120, 3}, {481, 1}}, 0},
      {"CSR_TABPRINTtoOHPINSERTSHEET", {{4120, 4}, {481, 1}}, 1},
      {"CSR_TABPRINTtoSTAPLE", {{4120, 1}, {320, 3}}, 0},
      {"CSR_TABPRINTtoPUNCH", {{4120, 1}, {341, 0}}, 1},
      {"CSR_TABPRINTtoFOLDING", {{4120, 1}, {4097, 1}}, 0},
  });
}

// The rules with the suffix judge label paper, type 68, and mostly need to know first which item
// holds the type in use: 388 when 265 is 4, 4102 when it is 7. From other sources a 68 left in
// either item does not count, as the duplex row with 265 at 1 shows.
TEST_F(GrivoltIIIPrinter, FoldingOutputAndLabelPaperRules) {
  ASSERT_NE(Open(), nullptr);
  // Covers work in pairs: 404 with source 407, 405 with 408 and 406 with 409. With 405 at 1 and
  // 408 at 4 the label paper is really used, so the rule refuses. With 408 at 1 it allows,
  // although 407 and 409 are 4, because those two covers are off. The two output bin rules accept
  // different bins: 20 passes for the automatic selection but is refused for the manual feed.
  RunRuleAnswers(*h->object, {
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 6}, {266, 20}}, 0},
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 6}, {266, 12}}, 1},
      {"CSR_ZFOLDMIXtoOUTBIN", {{4097, 1}, {266, 20}}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 2}, {265, 273}}, 1},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 2}, {265, 11}}, 0},
      {"CSR_FOLDINGtoINPUTBIN", {{4097, 0}, {265, 11}}, 1},
      // Punched paper only with Z-folds and tri-folds; the manual feed by 388, "Auto" by 4102.
      {"CSR_PAPERTYPEtoFOLDING", {{265, 4}, {388, 56}, {4097, 4}}, 0},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 4}, {388, 56}, {4097, 1}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 7}, {388, 1}, {4102, 48}, {4097, 5}}, 1},
      {"CSR_PAPERTYPEtoFOLDING", {{265, 7}, {4102, 1}, {4097, 2}}, 0},
      {"CSR_OUTPUTSELECTIONtoPAPERTYPE", {{444, 3}, {265, 7}, {4102, 56}}, 1},
      {"CSR_OUTPUTSELECTIONtoPAPERTYPE", {{444, 3}, {265, 7}, {4102, 24}}, 0},
      {"CSR_OUTPUTSELECTIONtoPAPERTYPE", {{444, 12}, {265, 4}, {388, 68}}, 0},
      {"CSR_OUTPUTSELECTIONtoPAPERTYPE", {{444, 1}, {265, 7}, {4102, 24}}, 1},
      // Label paper.
      {"CSR_PAPERTYPEtoFOLDING_Grivolt3", {{388, 68}, {4102, 0}, {265, 4}, {4097, 6}}, 1},
      {"CSR_PAPERTYPEtoFOLDING_Grivolt3", {{388, 68}, {4102, 0}, {265, 4}, {4097, 5}}, 0},
      {"CSR_OUTBINtoPAPERTYPEAPS_Grivolt3", {{265, 7}, {4102, 68}, {266, 20}}, 1},
      {"CSR_OUTBINtoPAPERTYPEAPS_Grivolt3", {{265, 7}, {4102, 68}, {266, 21}}, 0},
      {"CSR_OUTBINtoPAPERTYPE_Grivolt3", {{265, 4}, {388, 68}, {266, 20}}, 0},
      {"CSR_OUTBINtoPAPERTYPE_Grivolt3", {{265, 4}, {388, 68}, {266, 23}}, 1},
      {"CSR_DUPLEXtoPAPERTYPE_Grivolt3", {{388, 68}, {4102, 0}, {265, 1}, {16, 2}}, 1},
      {"CSR_DUPLEXtoPAPERTYPE_Grivolt3", {{388, 0}, {4102, 68}, {265, 7}, {16, 2}}, 0},
      {"CSR_DUPLEXtoPAPERTYPE_Grivolt3", {{388, 68}, {4102, 0}, {265, 4}, {16, 1}}, 1},
      {"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING_Grivolt3", {{388, 68}, {4102, 0}, {265, 4}, {4112, 2}}, 0},
      {"CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING_Grivolt3", {{388, 68}, {4102, 0}, {265, 4}, {4112, 1}}, 1},
      {"CSR_INPUTBINtoFINISHINGFOLD_Grivolt3", {{388, 0}, {4102, 68}, {265, 7}, {4112, 1}}, 0},
      {"CSR_STAPLEtoPAPERTYPE_Grivolt3", {{265, 4}, {388, 68}, {320, 11}}, 0},
      {"CSR_STAPLEtoPAPERTYPE_Grivolt3", {{265, 4}, {388, 68}, {320, 0}}, 1},
      {"CSR_STAPLEtoPAPERTYPEAPS_Grivolt3", {{265, 7}, {4102, 68}, {320, 3}}, 0},
      {"CSR_STAPLEtoPAPERTYPEAPS_Grivolt3", {{265, 4}, {4102, 68}, {320, 3}}, 1},
      {"CSR_PUNCHPOSITIONtoPAPERTYPE_Grivolt3", {{265, 4}, {388, 68}, {341, 5}}, 0},
      {"CSR_PUNCHPOSITIONtoPAPERTYPEAPS_Grivolt3", {{265, 7}, {4102, 68}, {341, 6}}, 1},
      // The cover rules only when a cover that is on comes from the manual feed.
      {"CSR_COVERBINtoUSE_SADDLESTAPLER_Grivolt3",
       {{388, 68}, {4112, 2}, {404, 0}, {405, 1}, {406, 0}, {407, 1}, {408, 4}, {409, 1}}, 0},
      {"CSR_COVERBINtoUSE_SADDLESTAPLER_Grivolt3",
       {{388, 68}, {4112, 2}, {404, 0}, {405, 1}, {406, 0}, {407, 4}, {408, 1}, {409, 4}}, 1},
      {"CSR_COVERBINtoUSE_SADDLESTAPLER_Grivolt3",
       {{388, 68}, {4112, 2}, {404, 0}, {405, 0}, {406, 0}, {407, 4}, {408, 4}, {409, 4}}, 1},
      {"CSR_COVERBINtoFINISHINGFOLD_Grivolt3",
       {{388, 68}, {4112, 1}, {404, 1}, {405, 0}, {406, 0}, {407, 4}, {408, 1}, {409, 1}}, 0},
      {"CSR_COVERBINtoPAPERTYPE_Grivolt3",
       {{388, 68}, {320, 5}, {404, 1}, {405, 0}, {406, 0}, {407, 4}, {408, 1}, {409, 1}}, 0},
      {"CSR_COVERBINtoPAPERTYPE_Grivolt3",
       {{388, 0}, {320, 5}, {404, 1}, {405, 0}, {406, 0}, {407, 4}, {408, 1}, {409, 1}}, 1},
      {"CSR_COVERBINtoPUNCHPOSITION_Grivolt3",
       {{388, 68}, {341, 2}, {404, 0}, {405, 0}, {406, 1}, {407, 1}, {408, 1}, {409, 4}}, 0},
  });
}

// The rules in the setting flow: the settings taken, the commit refused by the named rule.
TEST_F(GrivoltIIIPrinter, RulesInTheSettingFlow) {
  // A starting set that meets every tab rule: the tray kind, collating on and index paper for the
  // selection. The rows below add or change one item at a time, so the named rule is the one that
  // the change breaks.
  const std::vector<Item> indexTabs = {{810, 3}, {18, 1}, {4102, 54}};
  // Rule names are given here without their "CSR_" prefix. A text may carry several settings
  // separated by commas, and the rules see their joint result: "Res:600" stores 443 as 3, which
  // the barcode rule refuses once 968 is 1. "SpecifyOffsetUnit:Units" stores 4121 as 2, which
  // clashes with 18 at 1.
  RunRules({
      {"TabPrint:A4", indexTabs, ""},
      {"TabPrint:A4", Plus(indexTabs, {{295, 2}}), "TABPRINTtoNUP"},
      {"TabPrint:A4", {{18, 1}}, "TABPRINTtoPAPERTYPE"},
      {"TabPrint:A4", Plus(indexTabs, {{18, 0}}), "TABPRINTtoCOLLATE"},
      {"BarcodeMode:Yes,Res:600", {}, "BARCODEMODEtoRESOLUTION"},
      {"BarcodeMode:Yes", {{488, 1}}, "BARCODEMODEtoTONERSAVE"},
      {"BarcodeMode:Yes", {}, ""},
      {"SpecifyOffsetUnit:Units", {{18, 1}}, "OFFSETUNITTtoCOLLATE"},
      {"SpecifyOffsetUnit:Pages", {{1032, 1}}, "PAGESAVEtoOFFSETUNIT"},
      {"SpecifyOffsetUnit:Pages", {}, ""},
      {"SeparatorSheet:Tray1", {}, ""},
  });
}

// A device-option converter of the open object over a set of only the given items: it answers 1 and leaves
// the items as listed.
struct DeviceAnswerCase {
  const char* converter;
  // The complete contents of the set before the call. Leaving an item out is a test of its own,
  // since several converters do nothing when one of their targets is missing.
  std::vector<Item> items;
  // Only the items listed here are compared, so a change to another item goes unnoticed unless the
  // row names it.
  std::vector<Item> after;
};
// Runs one converter by itself, without the rest of the device list, so that no other converter
// can alter the result.
void RunDeviceAnswers(CDrvQvBase& object, const std::vector<DeviceAnswerCase>& cases) {
  for (const DeviceAnswerCase& c : cases) {
    CAttrConverter* conv = ConverterNamed(object.deviceConverters, c.converter);
    ASSERT_NE(conv, nullptr) << c.converter;
    // A new set for every row keeps values from one case out of the next.
    CAttrSet set(true);
    // An item given as kAbsent is skipped, so the converter finds it missing instead of finding a
    // stored marker value.
    for (const Item& i : c.items)
      if (i.value != kAbsent) set.Add(i.id, std::make_unique<CAttrIntValue>(i.value));
    // Device converters work from the set alone, so the keyword and word are passed as 0 and null.
    // The answer must be 1 even in rows where nothing changes; it does not tell whether anything
    // was written.
    EXPECT_EQ(conv->Convert(0, nullptr, &set), 1) << c.converter;
    for (const Item& w : c.after) EXPECT_EQ(GetAttrInt(&set, w.id), w.value) << c.converter << " " << w.id;
  }
}

TEST_F(GrivoltIIIPrinter, DeviceOptionConverters) {
  ASSERT_NE(Open(), nullptr);
  // The items that DEVAC_OptionHCFSelect_Grivolt3 needs before it acts. The row that writes the
  // list out by hand leaves out 389, and then 4102 stays 68 although 810 is 0; with the full list
  // it falls back to 48.
  const std::vector<Item> hcfTargets = {{265, 7}, {481, 0}, {389, 7}, {407, 1}, {408, 1}, {409, 1}, {262, 267}};
  // With 793 at 0, a fold that needs the tray is removed and output bin 12 moves to 23 when 807 is
  // 3, or to 1 when it is 4. Fold 4 does not need the tray and keeps its bin, and a missing 793 or
  // 497 stops the converter. Separator codes survive only beside their own option: 11 with 810 at
  // 1, 273 with 3, and 264 with 807 at 4. The mailbox converter writes nothing when 972 is
  // missing, even though 444 and 266 are there.
  RunDeviceAnswers(*h->object, {
      {"DEVAC_FoldedPaperTray", {{807, 3}, {4097, 2}, {266, 12}, {497, 1}}, {{266, 12}, {4097, 2}, {497, 1}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 2}, {266, 12}, {497, 1}}, {{266, 23}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 4}, {4097, 6}, {266, 12}, {497, 1}}, {{266, 1}, {4097, 0}, {497, 0}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 4}, {266, 12}, {497, 0}}, {{266, 12}, {4097, 4}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 1}, {4097, 1}, {266, 12}, {497, 0}}, {{266, 12}, {4097, 1}}},
      {"DEVAC_FoldedPaperTray", {{793, 0}, {807, 3}, {4097, 2}, {266, 12}}, {{266, 12}, {4097, 2}}},
      {"DEVAC_OptionHCFSelect_Grivolt3", Plus(hcfTargets, {{810, 3}, {4102, 68}}), {{4102, 68}}},
      {"DEVAC_OptionHCFSelect_Grivolt3", Plus(hcfTargets, {{810, 1}, {4102, 68}}), {{4102, 48}, {265, 7}, {262, 267}}},
      {"DEVAC_OptionHCFSelect_Grivolt3", Plus(hcfTargets, {{810, 0}, {4102, 68}}), {{4102, 48}}},
      {"DEVAC_OptionHCFSelect_Grivolt3",
       {{265, 7}, {481, 0}, {407, 1}, {408, 1}, {409, 1}, {262, 267}, {810, 0}, {4102, 68}}, {{4102, 68}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 1}, {807, 4}, {4116, 11}}, {{4116, 11}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 1}, {807, 4}, {4116, 273}}, {{4116, 0}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 3}, {807, 4}, {4116, 273}}, {{4116, 273}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 3}, {807, 4}, {4116, 11}}, {{4116, 0}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 0}, {807, 4}, {4116, 273}}, {{4116, 0}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 0}, {4116, 264}}, {{4116, 0}}},
      {"DEVAC_DeviceOption_SeparatorSheet", {{810, 0}, {807, 4}, {4116, 264}}, {{4116, 264}}},
      {"DEVAC_MailBox", {{772, 0}, {444, 5}, {266, 4}, {972, 1}}, {{444, 0}, {266, 23}, {972, 0}}},
      {"DEVAC_MailBox", {{772, 1}, {444, 5}, {266, 4}, {972, 1}}, {{444, 5}, {266, 4}, {972, 1}}},
      {"DEVAC_MailBox", {{772, 0}, {444, 0}, {266, 12}, {972, 1}}, {{444, 0}, {266, 12}, {972, 0}}},
      {"DEVAC_MailBox", {{772, 0}, {444, 5}, {266, 4}}, {{444, 5}, {266, 4}}},
  });
}

// The device update stores what the converters change.
TEST_F(GrivoltIIIPrinter, DeviceUpdateStores) {
  // The same corrections as in the table above, this time through the whole device update, which
  // shows that the converters are reached and their results kept. Each row starts with a
  // description for the failure message.
  RunOptionCases({
      {"separator Tray6 of kind 3 on kind 1", {{810, 1}, {4116, 273}}, 1, {{4116, 0}}},
      {"separator Tray6 of kind 1 on kind 3", {{810, 3}, {4116, 11}}, 1, {{4116, 0}}},
      {"label for selection, tray kind 1", {{810, 1}, {4102, 68}}, 1, {{4102, 48}}},
      {"label for selection, tray kind 3", {{810, 3}, {4102, 68}}, 1, {{4102, 68}}},
  });
}

// The folding rows are tried in order after the targets, each row asking its own conditions when its word is
// the value: the booklet tray is asked once for both multi-sheet rows, the first of them then asks the staple
// position.
TEST_F(GrivoltIIIPrinter, FoldingRowsAskTheirConditionsRowByRow) {
  // The tests that record look-ups call StartItems before they open the object and Close once the
  // rows are done.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // These are the five targets in the order they are looked up. The expected reads are sequences,
  // so the order in this list matters as much as its contents.
  const std::vector<DWORD> folding = {4097, 4112, 320, 326, 497};
  // Builds a starting set from the four values that steer the rows, with the remaining targets at
  // 0. The parameter named folder goes into 793 and booklet into 794.
  const auto set = [&](LONG was, LONG booklet, LONG staple, LONG folder) {
    return AtZero(folding, {{4097, was}, {794, booklet}, {320, staple}, {793, folder}});
  };
  // A refused row ends at the condition that failed: with 794 at 0 the list stops after 794, and
  // the staple position 320 is never asked, whatever its value. "FoldingNone" reads 4097 a second
  // time, because the old fold decides whether the staple items are cleared too.
  RunConverterReads(*h->object, {
      {"AC_Folding", 1172, "FoldingFolioMulti", set(0, 1, 0, 1), 1, Written(Then(folding, {794, 320}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", set(0, 1, 11, 1), 1,
       Written(Then(folding, {794, 320}), folding)},
      {"AC_Folding", 1172, "FoldingFolioMulti", set(0, 0, 0, 1), 0, Then(folding, {794})},
      {"AC_Folding", 1172, "FoldingFolioMulti", set(0, 0, 11, 1), 0, Then(folding, {794})},
      {"AC_Folding", 1172, "FoldingFolio", set(0, 0, 0, 1), 0, Then(folding, {794})},
      {"AC_Folding", 1172, "FoldingNone", set(4, 1, 3, 1), 1, Written(Then(folding, {4097}), folding)},
      {"AC_Folding", 1172, "FoldingZMixSize", set(0, 1, 0, 0), 0, Then(folding, {793})},
  });
  Close();
}

// The choices look their targets up; a word they do not know asks no condition.
TEST_F(GrivoltIIIPrinter, ChoicesLookTheirTargetsUpBeforeTheirConditions) {
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The expected list for each converter is its targets and nothing more. An additional id would
  // mean that a condition was asked before the word had been recognised.
  ExpectRefusedWordReads(*h->object, {
      {"AC_Folding", 1172, {4097, 4112, 320, 326, 497}},
      {"AC_SeparatorSheet", 1395, {4116}},
      {"AC_Res", 1007, {20, 21, 443}},
  });
  Close();
}

// The separator sheet and the resolution try their rows in order after the targets, each word asking its
// conditions with it: each "Tray6" row the large-capacity tray's kind, "Tray8" the finisher, "Auto" the print
// mode and then the kept document properties; the other words ask nothing.
TEST_F(GrivoltIIIPrinter, SeparatorAndResolutionAskEachConditionAtItsWord) {
  // The target starts at 5, which no row here stores, so the refused rows can prove that it was
  // left alone. The options match the words that need them, and single rows override one of them.
  const std::vector<Item> sheet = {{4116, 5}, {810, 3}, {807, 4}};
  // Items 271 at 264 and 440 at 0 are the pair that lets "Auto" choose 300 dpi. The targets start
  // at 0, 0 and 9, so that any write to them is visible.
  const std::vector<Item> res = {{20, 0}, {21, 0}, {443, 9}, {271, 264}, {440, 0}};
  const std::vector<DWORD> s = {4116}, r = {20, 21, 443};
  // Builds the expected sequence: the targets, the conditions asked, and then the targets twice
  // more when values are stored. For "Tray6" with 810 at 3 that is 4116, 810, 810, 4116, 4116;
  // when the word is refused it ends after the second 810.
  const auto reads = [](const std::vector<DWORD>& targets, std::vector<DWORD> asked, bool assigned) {
    std::vector<DWORD> all = targets;
    all.insert(all.end(), asked.begin(), asked.end());
    // The flag is part of the loop condition, so a refused word adds no further targets.
    for (int i = 0; assigned && i < 2; ++i) all.insert(all.end(), targets.begin(), targets.end());
    return all;
  };
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The number of condition reads shows which row matched. With 810 at 1 the first "Tray6" row
  // fits after one read; at 3 the second row has to ask again; at 0 both ask and the word is
  // refused. For "Auto", 271 at 1 already rules out 300 dpi, so 440 is not read and the
  // unconditional 600 row is taken.
  RunConverterCallReads(*h->object, {}, {
      {"AC_SeparatorSheet", 1395, "Off", {sheet, 1, {}, reads(s, {}, true), {}, 0, {{4116, 0}, {810, 3}}}},
      {"AC_SeparatorSheet", 1395, "Tray4", {sheet, 1, {}, reads(s, {}, true), {}, 0, {{4116, 257}}}},
      {"AC_SeparatorSheet", 1395, "Tray6", {sheet, 1, {}, reads(s, {810, 810}, true), {}, 0, {{4116, 273}}}},
      {"AC_SeparatorSheet", 1395, "Tray6",
       {ItemsWithValues(sheet, {{810, 1}}), 1, {}, reads(s, {810}, true), {}, 0, {{4116, 11}}}},
      {"AC_SeparatorSheet", 1395, "Tray6",
       {ItemsWithValues(sheet, {{810, 0}}), 0, {}, reads(s, {810, 810}, false), {}, 0, {{4116, 5}}}},
      {"AC_SeparatorSheet", 1395, "Tray8", {sheet, 1, {}, reads(s, {807}, true), {}, 0, {{4116, 264}}}},
      {"AC_SeparatorSheet", 1395, "Tray8",
       {ItemsWithValues(sheet, {{807, 0}}), 0, {}, reads(s, {807}, false), {}, 0, {{4116, 5}}}},
      {"AC_Res", 1007, "600", {res, 1, {}, reads(r, {}, true), {}, 0, {{20, 600}, {21, 600}, {443, 3}}}},
      {"AC_Res", 1007, "1200", {res, 1, {}, reads(r, {}, true), {}, 0, {{20, 1200}, {21, 1200}, {443, 4}}}},
      {"AC_Res", 1007, "Auto", {res, 1, {}, reads(r, {271, 440}, true), {}, 0, {{20, 300}, {21, 300}, {443, 0}}}},
      {"AC_Res", 1007, "Auto",
       {ItemsWithValues(res, {{440, 1}}), 1, {}, reads(r, {271, 440}, true), {}, 0, {{20, 600}, {443, 0}}}},
      {"AC_Res", 1007, "Auto",
       {ItemsWithValues(res, {{271, 1}}), 1, {}, reads(r, {271}, true), {}, 0, {{20, 600}, {443, 0}}}},
  });
  // The printer object is closed before the fax driver is installed, so that the next Open creates
  // the fax class.
  Close();
  // The fax class refuses 1200 dpi without asking a condition.
  InstallFax();
  // Recording has to be started again for the second object, in the same order as before:
  // StartItems, then Open.
  StartItems();
  ASSERT_NE(Open(), nullptr);
  // The targets are still looked up for the refused 1200, but 20 stays 0 and 443 stays 9, where
  // the printer stored 1200 and 4. "Auto" reads the same items as on the printer and gives the
  // same 300, so the classes differ here in the 1200 row alone.
  RunConverterCallReads(*h->object, {}, {
      {"AC_Res", 1007, "1200", {res, 0, {}, reads(r, {}, false), {}, 0, {{20, 0}, {443, 9}}}},
      {"AC_Res", 1007, "Auto", {res, 1, {}, reads(r, {271, 440}, true), {}, 0, {{20, 300}, {443, 0}}}},
  });
  Close();
}

}  // namespace
