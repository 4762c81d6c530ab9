// CQvDdmGrivoltII, installed under a driver name no registration names: its rules on paper sources, the
// trays of saddle stitching, folding, stapling and punching, and output bins, seen through the trace.
#include <memory>
#include <string>
#include <vector>

#include "platform/spool/winspool.h"
#include "settingslib/catalogue/driver_catalogue.h"
#include "settingslib/models/grivolt/grivoltii.h"
#include "settingslib/models/tests/grivolt_ii_items.h"

namespace {

using namespace modeltest;

constexpr Item kManualFeed{265, 4};
constexpr Item kLargeFeeder{810, 3};
constexpr Item kCollated{18, 1};

std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}
// The custom size's edges, short and long, as the paper size.
std::vector<Item> Custom(LONG shortEdge, LONG longEdge, const std::vector<Item>& more = {}) {
  return With({{8, 256}, {555, shortEdge}, {556, longEdge}, {10, shortEdge}, {9, longEdge}}, more);
}

const std::vector<Item> kStapled = {kCollated, {262, 9}, {266, 12}};
const std::vector<Item> kSaddleStitched = {{320, 11}, {794, 1}, {262, 9}, {266, 21}, kCollated};

class GrivoltIIRules : public ModelTest {
 protected:
  void SetUp() override {
    model_ = std::make_unique<InstallUnregistered<CQvDdmGrivoltII>>(
        machine, std::string(catalogue::kFixtel3300Pcl.name), "2.6.0.4", kKindPrinter, 145, 1147);
    startItems = GrivoltIIItems;
  }
  void TearDown() override {
    ModelTest::TearDown();
    model_.reset();
  }

  // User paper `n` of the printer, its edges in 0.1 mm.
  static void AddUserPaper(int n, LONG shortEdge, LONG longEdge) {
    HANDLE printer = nullptr;
    PRINTER_DEFAULTSW all{nullptr, nullptr, PRINTER_ALL_ACCESS};
    ASSERT_TRUE(OpenPrinterW(u"Model", &printer, &all));
    std::u16string name = u"ユーザー定義" + std::u16string(1, static_cast<char16_t>(u'0' + n));
    DeleteFormW(printer, name.c_str());
    FORM_INFO_1W form{0, name.data(), {shortEdge * 100, longEdge * 100}, {0, 0, shortEdge * 100, longEdge * 100}};
    ASSERT_TRUE(AddFormW(printer, 1, reinterpret_cast<LPBYTE>(&form)));
    ClosePrinter(printer);
  }

 private:
  std::unique_ptr<InstallUnregistered<CQvDdmGrivoltII>> model_;
};

TEST_F(GrivoltIIRules, MemberOrder) {
  GrivoltIIItems();
  ASSERT_NE(Open(), nullptr);
  const auto rules = Names(h->object->rules);
  ASSERT_GE(rules.size(), 84u + 16u);
  EXPECT_EQ(rules[rules.size() - 16], "CSR_OUTPUTPAPERSIZEtoPAPERSIZE");
  EXPECT_EQ(rules.back(), "CSR_OUTPAPERtoFOLDING");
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
