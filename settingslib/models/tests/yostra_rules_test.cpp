// CQvDdmYostra, installed under its first driver name: its rules on paper sources, user papers and the custom
// size, duplex, staple positions and output bins, seen through the trace.
#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <utility>
#include <string>
#include <vector>

#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/yostra_rules_model.h"
#include "settingslib/models/yostra/yostra_rules.h"

namespace {

using namespace modeltest;

class YostraRules : public YostraRulesModel {};

TEST_F(YostraRules, MemberOrder) {
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 152u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[59], "CSR_PAPERSOURCEtoPAPERSIZE");
  EXPECT_EQ(rules[61], "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION");
  EXPECT_EQ(rules[80], "CSR_OUTBINtoSTAPLEPOSITION");
  EXPECT_EQ(rules[81], "CSR_STAPLE_MIXSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[104], "CSR_MAILBOX");
}

// Paper sources by the fed size: the output size, or the paper size with "SameAsPaperSize"; user papers by
// their own stored sizes, the custom size by its edges, against the tray window.
TEST_F(YostraRules, PaperSourcesByFedSize) {
  AddUserPaper(10, 1000, 1480);
  AddUserPaper(11, 2100, 2970);
  AddUserPaper(1, 1397, 1820);
  AddUserPaper(2, 1396, 1820);
  AddUserPaper(3, 2970, 4320);
  AddUserPaper(5, 2100, 4321);
  RunRules({
      {"Copies:1", {{8, 70}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, kTray5}, ""},
      {"Copies:1", {{8, 70}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {265, 261}}, ""},
      {"Copies:1", {{8, 8}, {265, 257}}, ""},
      {"Copies:1", {{8, 8}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 9}, {265, 11}}, ""},
      {"Copies:1", {{8, 9}, {262, 70}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 70}, {262, 9}, {265, 1}}, ""},
      {"Copies:1", {{8, 291}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 291}, kTray5}, ""},
      {"Copies:1", {{8, 292}, {265, 1}}, ""},
      {"Copies:1", {{8, 9}, {262, 292}, {265, 3}}, ""},
      {"Copies:1", {{8, 9}, {262, 291}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {265, 2}}, ""},
      {"Copies:1", {{8, 263}, {265, 2}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 264}}, ""},
      {"Copies:1", {{8, 266}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 266}, {265, 11}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1000, 1480, {{265, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(1000, 1480, {kTray5}), ""},
      {"Copies:1", Custom(2100, 2970, {{265, 1}}), ""},
      {"Copies:1", Custom(1397, 1820, {{265, 1}}), ""},
      {"Copies:1", Custom(1396, 1820), "PAPERSOURCEtoPAPERSIZE"},
  });
}

// The OHP insert-sheet tray takes the listed sizes while OHP insert sheets are on.
TEST_F(YostraRules, OhpInsertSheetTray) {
  RunRules({
      {"Copies:1", OhpSheets({{389, 11}}), ""},
      {"Copies:1", OhpSheets({{389, 11}, {8, 8}}), "OHPPRINTtoPAPERSIZE"},
      {"Copies:1", OhpSheets({{389, 1}, {8, 70}, kTray5, {388, 3}}), "OHPPRINTtoPAPERSIZE"},
      {"Copies:1", {kOhpSheets, {389, 4}, {8, 70}, {265, 261}}, ""},
      {"Copies:1", {{389, 11}, {8, 8}, {265, 257}}, ""},
  });
}

// A user paper as the fed size needs a stored size inside the general window, whatever the tray; the custom
// size is not a user paper here; its short side must not pass its long side.
TEST_F(YostraRules, UserPaperDefinitions) {
  AddUserPaper(1, 889, 984);
  AddUserPaper(2, 888, 984);
  AddUserPaper(3, 2970, 4321);
  RunRules({
      {"Copies:1", {{8, 262}, kTray5}, ""},
      {"Copies:1", {{8, 263}, kTray5}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 264}, kTray5}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 301}, kTray5}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", {{8, 9}, {262, 301}, kTray5}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", Custom(500, 600, {kTray5}), ""},
      {"Copies:1", Custom(2970, 2100), "DMPAPERUSERtoLONGEGGE_SHORTEDGE"},
      {"Copies:1", Custom(2970, 2970), ""},
  });
}

// Duplex by the fed size: never the small sizes and envelopes, user papers and the custom size by the duplex
// window; "None" always.
TEST_F(YostraRules, DuplexByFedSize) {
  AddUserPaper(1, 1000, 1270);
  AddUserPaper(2, 1000, 1269);
  RunRules({
      {"Copies:1", {{8, 70}, kTray5, kLongEdge}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 70}, kTray5, {16, 3}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 70}, kTray5}, ""},
      {"Copies:1", {{8, 20}, kTray5, kLongEdge, {388, 1}}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 11}, kLongEdge}, ""},
      {"Copies:1", {{8, 9}, {262, 70}, kTray5, kLongEdge}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 262}, kTray5, kLongEdge}, ""},
      {"Copies:1", {{8, 263}, kTray5, kLongEdge}, "DUPLEXtoOUTPAPER"},
      {"Copies:1", {{8, 263}, kTray5}, ""},
      {"Copies:1", Custom(1000, 1480, {kTray5, kLongEdge}), ""},
      {"Copies:1", Custom(1000, 1269, {kTray5, {16, 3}}), "DUPLEXtoOUTPAPER"},
      {"Copies:1", Custom(1000, 1269, {kTray5}), ""},
  });
}

// Fed sizes and paper types: envelopes, postcards and the small photo sizes only on thick paper (the type of
// "Tray5", else the automatic selection's); no OHP on user papers or the custom size; no duplex on special
// paper from "Tray5" or chosen by "Auto".
TEST_F(YostraRules, PaperTypesBySizeAndDuplex) {
  AddUserPaper(1, 2100, 2970);
  RunRules({
      {"Copies:1", {{8, 20}, kTray5}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 20}, kTray5, {388, 1}}, ""},
      {"Copies:1", {{8, 20}, kTray5, {388, 2}}, ""},
      {"Copies:1", {{8, 20}, {265, 261}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {{8, 20}, {265, 261}, {4102, 2}}, ""},
      {"Copies:1", {{8, 9}, {262, 43}, kTray5, {388, 1}}, ""},
      {"Copies:1", {{8, 262}, kTray5, {388, 3}}, "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", Custom(2100, 2970, {kTray5, {388, 3}}), "PAPERSIZEtoPAPETYPE"},
      {"Copies:1", {kTray5, {388, 3}}, ""},
      {"Copies:1", {kTray5, {388, 3}, kLongEdge}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {kTray5, {388, 22}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 9}, kLongEdge}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{4102, 1}, kLongEdge}, "DUPLEXtoPAPERTYPE"},
      {"Copies:1", {{265, 1}, {388, 3}, kLongEdge}, ""},
      {"Copies:1", {{265, 1}, {4102, 3}, kLongEdge}, ""},
  });
}

// Staple positions by the staple class of the output size and the sheet's direction (orientation and pages
// per sheet).
TEST_F(YostraRules, StaplePositionsBySizeAndDirection) {
  RunRules({
      {"Copies:1", Stapled(2, {{262, 267}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(2), ""},
      {"Copies:1", Stapled(9, {kMixedSizes}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", Stapled(9, {{262, 267}, kMixedSizes}), ""},
      {"Copies:1", Stapled(10, {{262, 13}, kMixedSizes}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", Stapled(3, {{262, 8}}), ""},
      {"Copies:1", Stapled(1, {{262, 8}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(3, {{262, 8}, {295, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(1, {{262, 8}, {295, 2}}), ""},
      {"Copies:1", Stapled(3, {{262, 8}, kLandscape}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(1, {{262, 8}, kLandscape}), ""},
      {"Copies:1", Stapled(5, {{262, 8}, kLandscape, {295, 2}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(7, {{262, 8}, kLandscape, {295, 2}}), ""},
      {"Copies:1", Stapled(1, {{262, 13}}), ""},
      {"Copies:1", Stapled(3, {{262, 13}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(4, {{262, 13}}), ""},
      {"Copies:1", Stapled(11), "PAPERSIZEtoSTAPLEPOSITION"},
  });
  std::vector<RuleCase> a4;
  for (LONG s = 1; s <= 8; ++s) a4.push_back({"Copies:1", Stapled(s), ""});
  RunRules(a4);
}

// A user paper as the output size is stapled when it is stored inside the staple window and the finisher is
// fitted.
TEST_F(YostraRules, StaplingUserPapers) {
  AddUserPaper(3, 2100, 2970);
  AddUserPaper(4, 2029, 2970);
  AddUserPaper(5, 2030, 2970);
  AddUserPaper(6, 2029, 2969);
  AddUserPaper(7, 1820, 2029);
  RunRules({
      {"Copies:1", Stapled(2, {{262, 264}}), ""},
      {"Copies:1", Stapled(1, {{262, 264}}), ""},
      {"Copies:1", Stapled(2, {{262, 264}, {807, 0}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(2, {{262, 265}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(2, {{262, 266}}), ""},
      {"Copies:1", Stapled(2, {{262, 287}}), ""},
      {"Copies:1", Stapled(2, {{262, 288}}), "PAPERSIZEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(2, {{262, 256}}), "PAPERSIZEtoSTAPLEPOSITION"},
  });
}

// Staple and binding-margin sides against the duplex edge and each other, by the sheet's direction; booklets
// refuse stapling; every staple needs the finisher bin.
TEST_F(YostraRules, StaplesMarginsAndDuplex) {
  RunRules({
      {"Copies:1", Stapled(1, {{16, 3}}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(1, {kLongEdge}), ""},
      {"Copies:1", Stapled(3, {kLongEdge}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(3, {kLongEdge, kLandscape}), ""},
      {"Copies:1", Stapled(2, {{16, 3}}), ""},
      {"Copies:1", Stapled(9, {{262, 267}, {16, 3}, kMixedSizes}), ""},
      {"Copies:1", {{267, 1}}, ""},
      {"Copies:1", {{267, 1}, kLongEdge}, ""},
      {"Copies:1", {{267, 1}, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},

      {"Copies:1", {{267, 6}, {16, 3}}, ""},
      {"Copies:1", {{267, 6}, kLongEdge}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, kLandscape, kLongEdge}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 4}, kLandscape, {16, 3}}, ""},
      {"Copies:1", {{267, 7}, kLandscape, {16, 3}}, "DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE"},
      {"Copies:1", {{267, 7}, kLandscape, kLongEdge}, ""},
      {"Copies:1", {{267, 3}, {295, 2}, kLongEdge}, ""},
      {"Copies:1", Stapled(8, {{267, 4}, kLandscape}), ""},
      {"Copies:1", Stapled(4, {{267, 4}, kLandscape}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(4, {{267, 2}}), ""},
      {"Copies:1", Stapled(7, {{267, 7}, {295, 2}}), ""},
      {"Copies:1", {{267, 4}, kLandscape, {320, 0}}, ""},
      {"Copies:1", Stapled(2, {{321, 2}, kLongEdge}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(7, {{321, 2}, kLongEdge}), "PAGECOMPOSETYPEtoSTAPLEPOSITION"},
      {"Copies:1", {{321, 2}, kLongEdge, {262, 9}}, ""},
      {"Copies:1", Stapled(2, {{266, 23}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", Stapled(2, {{266, 1}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{266, 23}}, ""},
  });
}

// The output tray and the finisher by the fed size: no small sizes or envelopes; user papers and the custom
// size by the output-tray and finisher windows.
TEST_F(YostraRules, OutputBinsByFedSize) {
  AddUserPaper(1, 2000, 2980);
  AddUserPaper(2, 2040, 2980);
  AddUserPaper(3, 2032, 4320);
  RunRules({
      {"Copies:1", {{8, 11}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{8, 11}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{8, 11}}, ""},
      {"Copies:1", {{8, 8}, {266, 12}}, ""},
      {"Copies:1", {{8, 262}, {266, 23}}, ""},
      {"Copies:1", {{8, 262}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {"Copies:1", {{8, 263}, {266, 12}}, ""},
      {"Copies:1", {{8, 264}, {266, 12}}, ""},
      {"Copies:1", {{8, 265}, {266, 23}, kTray5}, "PAPERSIZEtoPAPERSIZE_USERDEFINITION"},
      {"Copies:1", Custom(2000, 2980, {{266, 23}}), ""},
      {"Copies:1", Custom(2000, 2980, {{266, 12}}), "PAPERSIZEtoOUTBIN"},
      {"Copies:1", Custom(2040, 2980, {{266, 12}}), ""},
      {"Copies:1", Custom(1820, 2031, {{266, 23}, kTray5}), "PAPERSIZEtoOUTBIN"},
  });
}

// A mailbox bin takes only the listed fed sizes and no thick, OHP or label paper from "Tray5" or chosen by
// "Auto".
TEST_F(YostraRules, MailBoxBins) {
  AddUserPaper(1, 2100, 2970);
  RunRules({
      {"Copies:1", {kMailBox1}, ""},
      {"Copies:1", {kMailBox1, {8, 11}}, "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", {kMailBox1, {8, 9}, {262, 70}, kTray5}, "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", {kMailBox1, {8, 262}}, "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", With(Custom(2100, 2970), {kMailBox1}), "OUTPAPERtoOUTPUTSELECTION"},
      {"Copies:1", {{444, 12}, {8, 280}, kTray5}, ""},
      {"Copies:1", {{444, 14}, {8, 11}}, ""},
      {"Copies:1", {kMailBox1, kTray5, {388, 1}}, "OUTPUTSELECTIONtoPAPERTYPE"},
      {"Copies:1", {kMailBox1, kTray5, {388, 22}}, ""},
      {"Copies:1", {kMailBox1, {265, 1}, {388, 1}}, ""},
      {"Copies:1", {kMailBox1, {4102, 9}}, "OUTPUTSELECTIONtoPAPERTYPE"},
      {"Copies:1", {kMailBox1, {265, 1}, {4102, 9}}, ""},
  });
}

// OHP and label paper from "Tray5" or chosen by "Auto" is never stapled and goes to neither the output tray
// nor the finisher; OHP insert sheets exclude separator sheets.
TEST_F(YostraRules, SpecialPaperAndSeparatorSheets) {
  RunRules({
      {"Copies:1", {kTray5, {388, 3}}, ""},
      {"Copies:1", Stapled(2, {kTray5, {388, 3}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", Stapled(2, {kTray5, {388, 9}}), "STAPLEtoPAPERTYPE"},
      {"Copies:1", Stapled(2, {{265, 1}, {388, 3}}), ""},
      {"Copies:1", Stapled(2, {{4102, 3}}), "STAPLEtoPAPERTYPEAPS"},
      {"Copies:1", {kTray5, {388, 9}, {266, 23}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {kTray5, {388, 3}, {266, 12}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", {{4102, 9}, {266, 12}}, "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", {{265, 1}, {4102, 9}, {266, 12}}, ""},
      {"Copies:1", OhpSheets(), ""},
      {"Copies:1", OhpSheets({{4116, 1}}), "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", OhpSheets({{4116, 11}}), "OHPINSERTSHEETtoSEPARATORSHEET"},
      {"Copies:1", {{4116, 1}}, ""},
  });
}

// Checked alone, since inherited rules refuse a missing page count or OHP setting first: a page count the
// portrait helper leaves open (absent, or 9) keeps the orientation's direction for the staple and punch
// edges, and an OHP setting read as -1 counts as on for the OHP tray.
TEST_F(YostraRules, OpenPageCountAndUnreadOhpSetting) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  CTableRule staple(model, yostra::CSR_PAPERSIZEtoSTAPLEPOSITION);
  CTableRule punch(model, yostra::CSR_PAPERSIZEtoPUNCHPOSITION);
  for (LONG orientation : {1, 2})
    for (LONG pages : {kAbsent, LONG{9}}) {
      CAttrSet set(true);
      set.Add(320, std::make_unique<CAttrIntValue>(1));  // "LeftDouble" on "A3": a short-edge class
      set.Add(341, std::make_unique<CAttrIntValue>(1));  // "Left" on "B5": a long-edge mask
      set.Add(7, std::make_unique<CAttrIntValue>(orientation));
      if (pages != kAbsent) set.Add(295, std::make_unique<CAttrIntValue>(pages));
      set.Add(262, std::make_unique<CAttrIntValue>(8));
      CAttrSet punchSet(true);
      for (auto [id, v] : {std::pair<DWORD, LONG>{341, 1}, {262, 13}, {445, 0}, {444, 0}, {7, orientation}})
        punchSet.Add(id, std::make_unique<CAttrIntValue>(v));
      if (pages != kAbsent) punchSet.Add(295, std::make_unique<CAttrIntValue>(pages));
      EXPECT_EQ(staple.Check(&set), orientation == 1 ? 0 : 1) << orientation << " " << pages;
      EXPECT_EQ(punch.Check(&punchSet), orientation == 1 ? 1 : 0) << orientation << " " << pages;
    }
  CTableRule ohp(model, yostra::CSR_OHPPRINTtoPAPERSIZE);
  for (LONG sheets : {kAbsent, LONG{0}, LONG{1}}) {
    CAttrSet set(true);
    for (auto [id, v] : {std::pair<DWORD, LONG>{262, 267}, {8, 8}, {389, 11}})
      set.Add(id, std::make_unique<CAttrIntValue>(v));
    if (sheets != kAbsent) set.Add(481, std::make_unique<CAttrIntValue>(sheets));
    EXPECT_EQ(ohp.Check(&set), sheets == 0 ? 1 : 0) << sheets;
  }
}

// The staple rule asks the sheet's turn (the orientation, 7) only when none of its common rows matched.
TEST_F(YostraRules, StapleRuleAsksTheTurnAfterTheCommonRows) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  CTableRule staple(model, yostra::CSR_PAPERSIZEtoSTAPLEPOSITION);
  const struct {
    LONG position;
    int answer, turnReads;
  } cases[] = {{0, 1, 0}, {2, 1, 0}, {1, 0, 1}};
  for (const auto& c : cases)
    ExpectCallReads("CSR_PAPERSIZEtoSTAPLEPOSITION", [&](CAttrSet* set) { return staple.Check(set); }, {{"7", {7}}},
                    {{{320, c.position}, {7, 1}, {295, 1}, {262, 8}}, c.answer, {c.turnReads}});
}

// The custom-size helpers read each side once, whatever the number of windows they test; an absent side is
// not there to read.
TEST_F(YostraRules, CustomSizeHelpersReadEachSideOnce) {
  CQvDdmYostra model(0, "P", "D", kKindPrinter, 163, kYostraModelId, catalogue::kYostraMinVersion, 41);
  int finisher = 0, outputTray = 0;
  const std::pair<const char*, std::function<int(CAttrSet*)>> helpers[] = {
      {"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return model.LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(set, nullptr, nullptr, nullptr, nullptr); }},
      {"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return model.LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(set, nullptr, &finisher, &outputTray, nullptr); }},
      {"LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return model.LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER(set, nullptr, 0, 0, 0); }},
  };
  const std::vector<CallReadsCase> cases = {
      {{{555, 2100}, {556, 2970}}, std::nullopt, {2}, std::vector<DWORD>{555, 556}},
      {{{555, 2970}, {556, 2100}}, std::nullopt, {2}, std::vector<DWORD>{555, 556}},
      {{{556, 2970}}, std::nullopt, {1}, std::vector<DWORD>{556}},
  };
  for (const auto& [name, call] : helpers)
    for (const CallReadsCase& c : cases) ExpectCallReads(name, call, {{"custom sides", {555, 556}}}, c);
}

// The "Tray6" staple and punch rules hand their operation a plain flag: after the inputs the operation reads
// the pages per sheet, the position and the orientation, then the row reads its tray.
TEST_F(YostraRules, TrayRulesReadNothingBeforeTheirOperation) {
  YostraItems();
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 11}, {295, 1}, {320, 3}, {7, 1}}, 0, {265}},
      {"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", {{405, 1}, {408, 11}, {295, 1}, {320, 1}, {7, 1}}, 1, {405, 408}},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {295, 1}, {341, 2}, {7, 1}}, 0, {265}},
  });
  Close();
}

}  // namespace
