// CQvDdmGrivoltII, installed under a driver name no registration names: its rules on paper sources, the
// trays of saddle stitching, folding, stapling and punching, and output bins, seen through the trace.
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "settingslib/models/tests/grivolt_ii_model.h"

namespace {

using namespace modeltest;

constexpr Item kManualFeed{265, 4};
constexpr Item kLargeFeeder{810, 3};
constexpr Item kCollated{18, 1};

const std::vector<Item> kStapled = {kCollated, {262, 9}, {266, 12}};
const std::vector<Item> kSaddleStitched = {{320, 11}, {794, 1}, {262, 9}, {266, 21}, kCollated};

class GrivoltIIRules : public GrivoltIIModel {};

TEST_F(GrivoltIIRules, MemberOrder) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  ASSERT_EQ(rules.size(), 136u);
  EXPECT_EQ(std::set<std::string>(rules.begin(), rules.end()).size(), rules.size());
  EXPECT_EQ(rules[83], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules[98], "CSR_OUTPAPERtoFOLDING");
  EXPECT_EQ(rules[99], "CSR_OUTPAPERtoOUTPUTSELECTION");
  EXPECT_EQ(rules[114], "CSR_TABPRINTtoSADDLESTAPLER_FRONT");
  EXPECT_EQ(rules[119], "CSR_TABPRINTtoINPUTBIN");
  EXPECT_EQ(rules[133], "CSR_TABPRINTtoMSIORIENT");
  EXPECT_EQ(rules.back(), "CSR_RESOLUTIONtoPAPERSIZE");
}

// The custom-size helpers read each side once, whatever the number of windows they test; an absent side is
// not there to read.
TEST_F(GrivoltIIRules, CustomSizeHelpersReadEachSideOnce) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  auto* o = ObjectAs<CQvDdmGrivoltII>();
  ASSERT_NE(o, nullptr);
  int a = 0, b = 0, c = 0;
  const std::pair<const char*, std::function<int(CAttrSet*)>> helpers[] = {
      {"LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return o->LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER(set, nullptr, &a, &b, &c); }},
      {"LO_CSR_OUTBINtoPAPERSIZE_USERPAPER",
       [&](CAttrSet* set) { return o->LO_CSR_OUTBINtoPAPERSIZE_USERPAPER(set, nullptr, &a, &b, &c); }},
      {"LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE",
       [&](CAttrSet* set) { return o->LO_CSR_DUPLEXtoPAPERSIZE_USERSIZE(set, nullptr, 0, 0, 0); }},
  };
  const std::vector<CallReadsCase> cases = {
      {{{555, 2100}, {556, 2970}}, std::nullopt, {2}, std::vector<DWORD>{555, 556}},
      {{{555, 2970}, {556, 2100}}, std::nullopt, {2}, std::vector<DWORD>{555, 556}},
      {{{556, 2970}}, std::nullopt, {1}, std::vector<DWORD>{556}},
  };
  for (const auto& [name, call] : helpers)
    for (const CallReadsCase& k : cases) ExpectCallReads(name, call, {{"custom sides", {555, 556}}}, k);
  Close();
}

// Paper sources by the effective output size; user papers (1 and 2 defined, 4 not) and the custom size by
// the windows of "Auto" with the large feeder, the first trays and the large Tray6.
TEST_F(GrivoltIIRules, PaperSourcesByPaper) {
  AddUserPaper(1, 3000, 4500);
  AddUserPaper(2, 1396, 2000);
  RunRules({
      {"Copies:1", {{8, 270}, kManualFeed}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {"Copies:1", {{8, 270}, {262, 8}}, ""},
      {"Copies:1", {{8, 261}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 261}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 261}, {265, 273}}, ""},
      {"Copies:1", {{8, 261}, {265, 1}, kLargeFeeder}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 11}, {810, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 8}, {265, 273}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 262}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 262}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 262}, {265, 273}, kLargeFeeder}, ""},
      {"Copies:1", {{8, 263}, kManualFeed}, ""},
      {"Copies:1", {{8, 263}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", {{8, 265}, {265, 3}}, "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(2100, 4400, {kLargeFeeder}), ""},
      {"Copies:1", Custom(2100, 4400), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(2100, 4400, {{265, 1}}), "PAPERSOURCEtoPAPERSIZE"},
      {"Copies:1", Custom(2100, 4400, {{265, 273}, kLargeFeeder}), ""},
      {"Copies:1", Custom(2100, 2970, {{265, 3}}), ""},
      {"Copies:1", {{481, 0}, {389, 2}, {8, 8}}, ""},
      {"Copies:1", {{481, 1}, {389, 2}, {8, 8}, {4102, 3}}, "OHPPRINTtoPAPERSIZE"},
  });
}

// The trays of saddle stitching and folding, and the double-staple and punch edges of the lower trays.
TEST_F(GrivoltIIRules, TraysOfFinishing) {
  const std::vector<Item> triFold = {{4097, 3}, {262, 9}, {266, 20}, {807, 4}, {793, 1}};
  RunRules({
      {"Copies:1", With(kSaddleStitched, {{265, 2}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{265, 11}, {810, 1}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{265, 273}, kLargeFeeder}), ""},
      {"Copies:1", With(kSaddleStitched, {kManualFeed}), ""},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 264}, {807, 4}}), ""},
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 11}, {810, 1}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 273}, kLargeFeeder}), ""},
      {"Copies:1", With(kStapled, {{320, 9}, {498, 1}, {262, 267}, {265, 273}, kLargeFeeder}),
       "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kStapled, {{320, 9}, {498, 1}, {262, 267}, kManualFeed}), ""},
      {"Copies:1", triFold, ""},
      {"Copies:1", With(triFold, {{265, 257}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(triFold, {{265, 11}, {810, 1}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(triFold, {{265, 273}, kLargeFeeder}), ""},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 2}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 2}, {295, 2}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {265, 257}, {7, 2}, {295, 4}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, {265, 273}, kLargeFeeder}), ""},
      {"Copies:1", With(kStapled, {{320, 3}, {404, 1}, {407, 11}, {810, 1}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", {{341, 2}, {445, 0}, {807, 4}, {262, 9}, {265, 2}}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{341, 1}, {445, 0}, {807, 4}, {262, 9}, {265, 2}}, ""},
  });
}

// Output bins by the effective output size; user papers (3 defined, 4 not) to the finisher by the finisher
// kind's window and to the booklet tray by the saddle window; folding by the output size.
TEST_F(GrivoltIIRules, OutputBinsBySize) {
  AddUserPaper(3, 2100, 2970);
  AddUserPaper(5, 1900, 4500);
  RunRules({
      {"Copies:1", {{262, 13}, {266, 21}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 9}, {266, 20}, {807, 4}}, ""},
      {"Copies:1", {{262, 8}, {266, 20}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{262, 70}, {266, 12}, kManualFeed}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{8, 264}, {266, 21}}, ""},
      {"Copies:1", {{8, 264}, {266, 12}, {807, 3}}, ""},
      {"Copies:1", {{8, 265}, kManualFeed, {266, 12}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{8, 266}, kManualFeed, {266, 12}, {807, 3}}, "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{8, 266}, kManualFeed, {266, 12}, {807, 4}}, ""},
      {"Copies:1", Custom(2100, 2970, {{266, 21}}), ""},
      {"Copies:1", Custom(2000, 2970, {{266, 21}}), "OUTPAPERtoSADDLESTICH"},
      {"Copies:1", {{4097, 2}, {266, 20}, {807, 4}, {793, 1}}, "OUTPAPERtoFOLDING"},
      {"Copies:1", {{4097, 2}, {266, 20}, {807, 4}, {793, 1}, {262, 9}}, ""},
  });
}

}  // namespace
