// The finishing constraint rules of CQvDdmGrivoltMono_a, seen through their refusals in the trace.
#include <cstdint>
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/tests/grivolt_mono_items.h"
#include "settingslib/models/tests/rule_answers.h"
#include "settingslib/models/tests/item_lists.h"

extern "C" uintptr_t qvPAPI_SetApplication(uintptr_t);

namespace {

using namespace modeltest;

constexpr Item kLongEdge{16, 2};
constexpr Item kShortEdge{16, 3};
constexpr Item kLand{7, 2};
constexpr Item kTwoUp{295, 2};
constexpr Item kOutA4{262, 9};

// A4 stapled at an edge or corner: collated, into the finisher, with an explicit output size.
const std::vector<Item> kStapled = {{18, 1}, kOutA4, {266, 12}};
// Saddle stitching of A4: collated, into the booklet tray.
const std::vector<Item> kSaddleStitched = {{320, 11}, {18, 1}, kOutA4, {266, 21}};
// A booklet of A4 on the saddle stapler, into the booklet tray.
const std::vector<Item> kSaddleBooklet = {{321, 2}, kLongEdge, kOutA4, {496, 1}, {794, 1}, {266, 21}};
// The front cover from the manual feed; paper from the manual feed.
const std::vector<Item> kFrontCoverManual = {{404, 1}, {407, 4}};
constexpr Item kManualFeed{265, 4};
// A mixed-size staple position: collated, into the finisher, mixed-size printing, "SameAsPaperSize" with A4.
const std::vector<Item> kMixStapled = {{18, 1}, {266, 12}, {498, 1}};

class GrivoltMonoFinishing : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(0), "2.5.27.2", GrivoltMonoItems); }
  void TearDown() override {
    qvPAPI_SetApplication(0);
    ModelTest::TearDown();
  }
};

// The binding-margin side against page composition, staples, punching, mixed sizes and print position.
TEST_F(GrivoltMonoFinishing, BindingMargin) {
  RunRules({
      {"Copies:1", {{267, 1}}, ""},
      {"Copies:1", {{267, 1}, {321, 1}}, "PAGECOMPOSETYPEtoMARGINSIDE"},
      {"Copies:1", {{267, 6}, {295, 4}}, ""},
      // Staples on the margin's edge; a corner counts for both of its edges.
      {"Copies:1", With(kStapled, {{267, 4}, kLand, {320, 8}}), ""},
      {"Copies:1", With(kStapled, {{267, 4}, kLand, {320, 1}}), ""},
      {"Copies:1", With(kStapled, {{267, 4}, kLand, {320, 6}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 6}, {320, 3}}), ""},
      {"Copies:1", With(kStapled, {{267, 6}, {320, 8}}), "MARGINSIDEtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{267, 1}, {320, 11}, {266, 21}}), ""},
      {"Copies:1", With(kStapled, {{267, 1}, {320, 9}}), "MARGINSIDEtoSTAPLEPOSITION"},
      // Punching on the margin's edge.
      {"Copies:1", {{267, 4}, kLand, {341, 1}, kOutA4}, ""},
      {"Copies:1", {{267, 5}, kLand, {341, 1}, kOutA4}, "MARGINSIDEtoPUNCHPOSITION"},
      {"Copies:1", {{267, 8}, {341, 4}, kOutA4}, ""},
      {"Copies:1", {{267, 8}, {341, 2}, kOutA4}, "MARGINSIDEtoPUNCHPOSITION"},
      // Mixed-size printing and print-position adjustment.
      {"Copies:1", {{498, 1}}, ""},
      {"Copies:1", {{267, 1}, {498, 1}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{498, kAbsent}}, "MARGINSIDEtoMIXSIZEPRINT"},
      {"Copies:1", {{4106, 1}}, ""},
      {"Copies:1", {{267, 2}, {4106, 1}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{4106, kAbsent}}, "MARGINSIDEtoPRINTPOSITION"},
      {"Copies:1", {{321, 1}, {4106, 1}}, "MARGINSIDEtoPAGECOMPOSETYPE"},
  });
}

// Double stapling and punching along an edge by the duplex edge and the sheet's orientation.
TEST_F(GrivoltMonoFinishing, PositionsByDuplex) {
  RunRules({
      {"Copies:1", With(kStapled, {{320, 1}, kLongEdge}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, kLongEdge, kLand}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, kLongEdge, kTwoUp}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 1}, kLongEdge, kTwoUp, kLand}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, kShortEdge}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 3}, kShortEdge, {295, 4}}), ""},
      {"Copies:1", With(kStapled, {{320, 7}, kLongEdge}), "DUPLEXtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, kLongEdge, kLand}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, kLand}), ""},  // one-sided: every position
      // Punching.
      {"Copies:1", {{341, 1}, kOutA4, kLongEdge}, ""},
      {"Copies:1", {{341, 1}, kOutA4, kLongEdge, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{341, 3}, kOutA4, kShortEdge}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{341, 2}, kOutA4, kShortEdge}, ""},
      {"Copies:1", {{341, 4}, kOutA4, kShortEdge, kLand}, "DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION"},
      {"Copies:1", {{341, 4}, kOutA4, kShortEdge, {295, 8}, kLand}, ""},
  });
}

// Collation, the output size, and the mixed-size positions' paper, printing, page count and duplex.
TEST_F(GrivoltMonoFinishing, CollationOutputSizeAndMixedPositions) {
  RunRules({
      {"Copies:1", With(kStapled, {{320, 2}, {18, 0}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", With(kStapled, {{320, 11}, {18, 0}, {266, 21}}), "STAPLEPOSITIONtoCOLLATE"},
      {"Copies:1", {{18, kAbsent}}, "STAPLEPOSITIONtoCOLLATE"},
      // Stapling needs an explicit output size, the mixed-size positions "SameAsPaperSize".
      {"Copies:1", With(kStapled, {{320, 2}, {262, 267}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", With(kMixStapled, {{320, 9}}), ""},
      {"Copies:1", With(kMixStapled, {{320, 10}}), ""},
      {"Copies:1", With(kMixStapled, {{320, 9}, kOutA4}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      {"Copies:1", With(kMixStapled, {{320, 10}, {262, 8}}), "STAPLEPOSITIONtoDMPAPER_NONE"},
      // A listed paper size.
      {"Copies:1", With(kMixStapled, {{320, 9}, {8, 5}}), "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", With(kMixStapled, {{320, 9}, {8, 258}}), ""},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 5}}, "STAPLE_MIXSIZEtoPAPERSIZE"},
      {"Copies:1", {{341, 5}, {498, 1}}, ""},
      {"Copies:1", {{8, 5}}, ""},  // no mixed-size position: any paper size
      // Mixed-size printing and one page per sheet.
      {"Copies:1", With(kMixStapled, {{320, 9}, {498, 0}}), "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", {{341, 5}}, "STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT"},
      {"Copies:1", With(kMixStapled, {{320, 10}, kTwoUp}), "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      {"Copies:1", {{341, 5}, {498, 1}, {295, 16}}, "STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER"},
      // Duplex by the larger and smaller sizes.
      {"Copies:1", With(kMixStapled, {{320, 10}, {8, 8}, kLongEdge}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", With(kMixStapled, {{320, 10}, {8, 8}, kShortEdge}), ""},
      {"Copies:1", With(kMixStapled, {{320, 9}, {8, 8}, kLongEdge}), ""},
      {"Copies:1", With(kMixStapled, {{320, 10}, kShortEdge}), "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{341, 5}, {498, 1}, kShortEdge}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
      {"Copies:1", {{341, 5}, {498, 1}, kLongEdge}, ""},
      {"Copies:1", {{341, 5}, {498, 1}, {8, 3}, kLongEdge}, "STAPLE_PUNCH_MIXPOSITIONtoDUPLEX"},
  });
}

// Paper types against the output selection, and against finishing when the paper, a cover or an insert sheet
// comes from the manual feed, or the type is the one of automatic selection.
TEST_F(GrivoltMonoFinishing, FinishingByPaperType) {
  const std::vector<Item> stacker = {{444, 1}, {807, 3}};
  RunRules({
      {"Copies:1", With(stacker, {kManualFeed, {388, 9}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", {kManualFeed, {388, 9}}, ""},
      {"Copies:1", With(stacker, {kManualFeed, {388, 54}}), ""},
      {"Copies:1", With(stacker, {kManualFeed, {388, 55}}), "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(stacker, {{265, 1}, {388, 9}}), ""},
      {"Copies:1", {{444, 2}}, "OUTBINtoPAPERTYPE"},
      {"Copies:1", With(stacker, {{4102, 3}}), "OUTBINtoPAPERTYPEAPS"},
      {"Copies:1", With(stacker, {{4102, 56}}), ""},
      // Staple and punch positions by the paper type from the manual feed.
      {"Copies:1", With(kStapled, {kManualFeed, {388, 3}, {320, 2}}), "STAPLEPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {kManualFeed, {388, 22}, {320, 2}}), ""},
      {"Copies:1", With(kSaddleStitched, {kManualFeed, {388, 2}}), ""},
      {"Copies:1", With(kSaddleStitched, {kManualFeed, {388, 54}}), "STAPLEPOSITIONtoPAPERTYPE"},
      {"Copies:1", With(kSaddleStitched, {{265, 1}, {388, 54}}), ""},
      {"Copies:1", {kManualFeed, {388, 56}, {341, 1}, kOutA4}, "PUNCHPOSITIONtoPAPERTYPE"},
      {"Copies:1", {kManualFeed, {388, 54}, {341, 1}, kOutA4}, ""},
      // The same by the paper type of automatic selection.
      {"Copies:1", With(kStapled, {{4102, 3}, {320, 2}}), "STAPLEPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", With(kStapled, {{4102, 22}, {320, 2}}), ""},
      {"Copies:1", With(kSaddleStitched, {{4102, 56}}), "STAPLEPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 56}, {341, 1}, kOutA4}, "PUNCHPOSITIONtoPAPERTYPEAPS"},
      {"Copies:1", {{4102, 1}, {341, 1}, kOutA4}, ""},
      {"Copies:1", With(kStapled, {{4102, 3}, {265, 1}, {320, 2}}), ""},
  });
}

// Covers and insert sheets from the manual feed restrict finishing on special paper; a cover that is off, or
// from another tray, does not.
TEST_F(GrivoltMonoFinishing, CoversFromTheManualFeed) {
  RunRules({
      {"Copies:1", With(kStapled, {{388, 3}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, With(kFrontCoverManual, {{388, 3}, {320, 2}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kFrontCoverManual, {{388, 3}}), ""},
      {"Copies:1", With(kStapled, {{404, 0}, {407, 4}, {388, 3}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{405, 1}, {408, 1}, {388, 3}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{405, 1}, {408, 4}, {388, 3}, {320, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{406, 1}, {409, 4}, {388, 9}, {320, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, {{404, kAbsent}, {407, 4}, {388, 3}, {320, 2}}), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, With(kFrontCoverManual, {{388, 54}, {320, 2}})), ""},
      {"Copies:1", With(kSaddleStitched, With(kFrontCoverManual, {{388, 54}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kSaddleStitched, With(kFrontCoverManual, {{388, 2}})), ""},
      {"Copies:1", With(kStapled, With(kFrontCoverManual, {{388, 2}, {320, 2}})), "COVERBINtoPAPERTYPE"},
      {"Copies:1", With(kStapled, With(kFrontCoverManual, {{388, 0}, {320, 2}})), ""},
      // A booklet on the saddle stapler.
      {"Copies:1", With(kSaddleBooklet, With(kFrontCoverManual, {{388, 54}})), "COVERBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kSaddleBooklet, {{388, 54}}), ""},
      {"Copies:1", With(kSaddleBooklet, With(kFrontCoverManual, {{388, 2}})), ""},
      // Punching.
      {"Copies:1", With(kFrontCoverManual, {{388, 3}, {341, 1}, kOutA4}), "COVERBINtoPUNCHPOSITION"},
      {"Copies:1", With(kFrontCoverManual, {{388, 54}, {341, 1}, kOutA4}), ""},
      {"Copies:1", {{404, 1}, {407, 3}, {388, 3}, {341, 1}, kOutA4}, ""},
  });
}

// The trays of saddle stitching, and the output trays and selection of stapled output.
TEST_F(GrivoltMonoFinishing, SaddleStitchingAndOutputTrays) {
  RunRules({
      {"Copies:1", kSaddleStitched, ""},
      {"Copies:1", With(kSaddleStitched, {{265, 3}}), ""},
      {"Copies:1", With(kSaddleStitched, {{265, 2}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleStitched, {{265, 11}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleBooklet, {{265, 257}}), "STAPLE_SADDLE_STITCHINGtoINPUTBIN"},
      {"Copies:1", With(kSaddleBooklet, {{265, 257}, {496, 0}}), ""},
      // Covers and insert sheets.
      {"Copies:1", With(kSaddleStitched, {{404, 1}, {407, 11}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{404, 0}, {407, 11}}), ""},
      {"Copies:1", With(kSaddleBooklet, {{404, 1}, {407, 2}}), "STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY"},
      {"Copies:1", With(kSaddleBooklet, {{404, 1}, {407, 3}}), ""},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 2}}), "STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY"},
      {"Copies:1", With(kSaddleStitched, {{405, 1}, {408, 4}}), ""},
      {"Copies:1", With(kSaddleStitched, {{406, 1}, {409, 257}}), "STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY"},
      {"Copies:1", With(kSaddleStitched, {{406, 0}, {409, 257}}), ""},
      // Output trays and selection.
      {"Copies:1", With(kSaddleBooklet, {{266, 12}}), "OUTBINtoUSE_SADDLESTAPLER"},
      {"Copies:1", With(kSaddleBooklet, {{266, 5}}), ""},
      {"Copies:1", With(kSaddleStitched, {{444, 1}, {807, 3}}), "OUTBINSELECTIONtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 2}, {444, 1}, {807, 3}}), ""},
      {"Copies:1", With(kStapled, {{320, 2}, {266, 1}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{320, 9}, {266, 23}, {262, 267}, {498, 1}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kSaddleStitched, {{266, 12}}), "OUTBINtoSTAPLEPOSITION"},
      {"Copies:1", {{266, 21}}, ""},
  });
}

// The mixed-size positions' trays, staple against punch positions, and the output size of punching.
TEST_F(GrivoltMonoFinishing, MixedPositionsAndPunching) {
  const std::vector<Item> mixPunched = {{341, 5}, {498, 1}};
  RunRules({
      {"Copies:1", With(kMixStapled, {{320, 9}, {265, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kMixStapled, {{320, 10}, {265, 11}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(kMixStapled, {{320, 9}, kManualFeed}), ""},
      {"Copies:1", With(mixPunched, {{265, 3}}), "STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN"},
      {"Copies:1", With(mixPunched, {kManualFeed}), ""},
      // Staple against punch positions.
      {"Copies:1", With(kMixStapled, With(mixPunched, {{320, 9}})), ""},
      {"Copies:1", With(kMixStapled, {{320, 9}, {341, 1}}), "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Copies:1", With(kMixStapled, {{320, 10}, {341, 4}}), "STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH"},
      {"Copies:1", With(kStapled, {{320, 2}, {341, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 8}, {341, 1}}), ""},
      {"Copies:1", With(kStapled, {{320, 4}, {341, 1}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(kStapled, {{320, 6}, {341, 4}}), ""},
      {"Copies:1", With(kStapled, {{320, 1}, {341, 3}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      {"Copies:1", With(kSaddleStitched, {{341, 2}}), "STAPLEPOSITIONtoPUNCHPOSITION"},
      // Punching at an edge needs an explicit output size.
      {"Copies:1", {{341, 1}}, "PUNCHPOSITIONtoOUTPAPER"},
      {"Copies:1", {{341, 4}, {262, 267}}, "PUNCHPOSITIONtoOUTPAPER"},
  });
}

// Folding: the trays, output tray and selection, and no finishing, covers, special paper or page composition.
TEST_F(GrivoltMonoFinishing, Folding) {
  const std::vector<Item> folded = {{4097, 4}, kOutA4, {266, 21}};
  RunRules({
      {"Copies:1", folded, ""},
      {"Copies:1", With(folded, {{265, 3}}), ""},
      {"Copies:1", With(folded, {{265, 2}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(folded, {{265, 257}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", With(folded, {{265, 11}}), "FOLDINGtoINPUTBIN"},
      {"Copies:1", {{265, 2}}, ""},
      {"Copies:1", With(folded, {{444, 1}, {807, 3}}), "FOLDINGtoOUTBINSELECTION"},
      {"Copies:1", With(folded, {{266, 12}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{266, 23}}), "FOLDINGtoOUTBIN"},
      {"Copies:1", With(folded, {{266, 5}}), ""},
      {"Copies:1", With(kSaddleStitched, {{4097, 4}}), "FOLDINGtoSTAPLE"},
      {"Copies:1", With(folded, {{341, 1}}), "FOLDINGtoPUNCH"},
      {"Copies:1", With(folded, {{404, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{405, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{406, 1}}), "FOLDINGtoCOVER"},
      {"Copies:1", With(folded, {{404, 0}, {405, 0}, {406, 0}}), ""},
      // Special paper from the manual feed, or of automatic selection from "Auto".
      {"Copies:1", With(folded, {kManualFeed, {388, 1}}), "INPUTBINtoFOLDING"},
      {"Copies:1", With(folded, {kManualFeed, {388, 0}}), ""},
      {"Copies:1", With(folded, {{4102, 3}}), "INPUTBINtoFOLDING"},
      {"Copies:1", With(folded, {{4102, 0}, {388, 1}}), ""},
      {"Copies:1", With(folded, With(kSaddleBooklet, {{496, 0}})), "PAGECOMPOSEtoFOLDING"},
  });
}

// The double staples and punch positions that fit the sheet's direction from Tray3, Tray4 and Tray6, and the
// corner staples beside a three-hole punch.
TEST_F(GrivoltMonoFinishing, PositionsBySheetDirection) {
  RunRules({
      {"Copies:1", With(kStapled, {{265, 2}, {320, 3}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 7}}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 1}}), ""},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 5}, kTwoUp}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 2}, {320, 3}, kTwoUp}), ""},
      {"Copies:1", With(kStapled, {{265, 257}, {320, 1}, kLand}), "INPUTBINtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{265, 257}, {320, 3}, kLand}), ""},
      {"Copies:1", With(kStapled, {{265, 1}, {320, 3}}), ""},
      {"Copies:1", With(kStapled, {{265, 3}, {320, 7}}), ""},
      // Covers and insert sheets, only while they are on.
      {"Copies:1", With(kStapled, {{404, 1}, {407, 257}, {320, 3}}), "FRONTCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{404, 0}, {407, 257}, {320, 3}}), ""},
      {"Copies:1", With(kStapled, {{404, 1}, {407, 257}, {320, 1}}), ""},
      {"Copies:1", With(kStapled, {{405, 1}, {408, 11}, {320, 7}}), "BACKCOVERTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{406, 1}, {409, 2}, {320, 3}}), "INSERTSHEETTRAYtoSTAPLEPOSITION"},
      {"Copies:1", With(kStapled, {{406, 1}, {409, 3}, {320, 3}}), ""},
      // Punch positions.
      {"Copies:1", {{265, 11}, {341, 2}, kOutA4}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{265, 11}, {341, 1}, kOutA4}, ""},
      {"Copies:1", {{265, 11}, {341, 3}, kOutA4, kTwoUp}, "INPUTBINtoPUNCHPOSITION"},
      {"Copies:1", {{265, 2}, {341, 4}, kOutA4, kLand}, ""},
      // Corner staples beside a three-hole punch, by the output size and the sheet's direction.
      {"Copies:1", With(kStapled, {{262, 13}, {1058, 1}, {341, 1}, {320, 2}}), "STAPLEto3PUNCH"},
      {"Copies:1", With(kStapled, {{262, 13}, {1058, 0}, {341, 1}, {320, 2}}), ""},
      {"Copies:1", With(kStapled, {{262, 13}, {1058, 1}, {341, 1}, {320, 1}}), ""},
      {"Copies:1", With(kStapled, {{262, 13}, {1058, 1}, {341, 2}, {320, 2}, kTwoUp}), "STAPLEto3PUNCH"},
      {"Copies:1", With(kStapled, {{262, 7}, {1058, 1}, {341, 2}, {320, 2}, kTwoUp}), ""},
      {"Copies:1", With(kStapled, {{262, 12}, {1058, 1}, {341, 2}, {320, 4}}), "STAPLEto3PUNCH"},
      {"Copies:1", With(kStapled, {{262, 12}, {1058, 1}, {341, 4}, {320, 6}}), "STAPLEto3PUNCH"},
      {"Copies:1", With(kStapled, {{262, 12}, {1058, 1}, {341, 2}, {320, 2}, kTwoUp, kLand}), "STAPLEto3PUNCH"},
  });
}

// The stacker needs a finisher; the print types need collation, a user name and the hard disk; offset output
// needs the offset tray or a finisher.
TEST_F(GrivoltMonoFinishing, PrintTypesAndOffset) {
  const std::vector<TextItem> named = {{1033, "Owner"}};
  RunRules({
      {"Copies:1", {{444, 1}}, "FINISHERtoOUTPUTSELECT"},
      {"Copies:1", {{444, 1}, {807, 1}}, ""},
      {"Copies:2", {{334, 2}}, "PRINTTYPEtoCOLLATE"},
      {"Copies:2", {{334, 2}, {18, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:2", {{334, 2}, {18, 1}}, "HDD", named},
      {"Copies:2", {{334, 2}, {18, 1}, {771, 1}}, "", named},
      {"Copies:1", {{334, 3}}, "PRINTTYPEtoPRIVATECOLLATE"},
      {"Copies:1", {{334, 3}, {18, 1}}, "HDD"},
      {"Copies:1", {{334, 3}, {18, 1}, {771, 1}}, ""},
      {"Copies:1", {{334, 4}}, "HDD"},
      {"Copies:1", {{334, 4}, {771, 1}}, ""},
      {"Copies:1", {{334, 1}, {771, 1}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 1}, {771, 1}}, "", named},
      {"Copies:1", {{334, 1}, {1033, kAbsent}}, "PRINTTYPEtoUSERNAME"},
      {"Copies:1", {{334, 5}, {771, 1}}, "HDD"},
      // Offset output.
      {"Copies:1", {{331, 1}}, "OFFSETTRAYtoOFFSETOUT"},
      {"Copies:1", {{331, 2}}, "OFFSETTRAYtoOFFSETOUT"},
      {"Copies:1", {{331, 2}, {807, 1}}, ""},
      {"Copies:1", {{331, 1}, {770, 1}}, ""},
  });
  // Under application value 2 no user name is needed.
  qvPAPI_SetApplication(2);
  RunRules({{"Copies:1", {{334, 1}, {771, 1}}, ""}});
}

// OHP insert sheets: the paper's tray and type, one side, no finishing, and trays of their own.
TEST_F(GrivoltMonoFinishing, OhpInsertSheets) {
  const std::vector<Item> ohp = {{481, 1}, {265, 1}};
  RunRules({
      {"Copies:1", ohp, ""},
      {"Copies:1", {{481, 1}, {265, 11}, {4102, 3}}, "INPUTBINtoOHPINSERTSHEET"},
      // The paper type for "Auto" and the manual feed.
      {"Copies:1", {{481, 1}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, {4102, 3}}, ""},
      {"Copies:1", {{481, 1}, kManualFeed, {388, 0}}, "PAPERTYPEtoOHPINSERTSHEET"},
      {"Copies:1", {{481, 1}, kManualFeed, {388, 3}}, ""},
      {"Copies:1", {kManualFeed, {388, 0}}, ""},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 4}, {388, 3}}, "OHPINSERTSHEETBINtoPAPERTYPE"},
      {"Copies:1", {{481, 1}, {4102, 3}, {389, 4}, {388, 0}}, ""},
      // One side and no finishing.
      {"Copies:1", With(ohp, {kLongEdge}), "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", With(ohp, {kShortEdge}), "DUPLEXtoOHPINSERTSHEET"},
      {"Copies:1", {kLongEdge}, ""},
      {"Copies:1", With(ohp, With(kStapled, {{320, 2}})), "STAPLEPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(ohp, {{341, 1}, kOutA4}), "PUNCHPOSITIONtoOHPINSERTSHEET"},
      {"Copies:1", With(ohp, {{4097, 4}, kOutA4, {266, 21}}), "FOLDINGtoOHPINSERTSHEET"},
      {"Copies:1", With(ohp, {{444, 1}, {807, 3}}), "OUTPUTSELECTIONtoOHPINSERTSHEET"},
      // Not from the paper's tray, nor from the tray of a cover or insert sheet that is on.
      {"Copies:1", With(ohp, {{389, 1}}), "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 1}, {265, 3}, {389, 3}}, "INPUTBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{481, 0}, {265, 3}, {389, 3}}, ""},
      {"Copies:1", With(ohp, {{389, 3}, {404, 1}, {407, 3}}), "FRONTCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(ohp, {{389, 3}, {404, 0}, {407, 3}}), ""},
      {"Copies:1", With(ohp, {{389, 3}, {404, 1}, {407, 2}}), ""},
      {"Copies:1", With(ohp, {{389, 3}, {405, 1}, {408, 3}}), "BACKCOVERBINtoOHPINSERTSHEETBIN"},
      {"Copies:1", With(ohp, {{389, 3}, {406, 1}, {409, 3}}), "INSERTSHEETtoOHPINSERTSHEETBIN"},
      {"Copies:1", {{389, 3}, {406, 1}, {409, 3}}, ""},
  });
}

// A front cover excludes a booklet partition.
TEST_F(GrivoltMonoFinishing, BookletPartition) {
  const std::vector<Item> booklet = {{321, 2}, kLongEdge, kOutA4, {404, 1}};
  RunRules({
      {"Copies:1", With(booklet, {{446, 0}}), ""},
      {"Copies:1", With(booklet, {{446, 1}}), "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", With(booklet, {{446, 2}}), "COVERTYPEtoBOOKLETPARTITION"},
      {"Copies:1", With(booklet, {{404, 0}, {446, 2}}), ""},
      {"Copies:1", {{404, 1}, {446, 2}}, ""},
  });
}

// The OHP-paper and insert-tray rules read their two values first, then test each row built from them item by
// item.
// The tray rules of the staple and punch positions hand the operation a plain local for its answer: nothing
// is read between the inputs and the operation's own reads (pages, position, orientation).
TEST_F(GrivoltMonoFinishing, TrayRulesReadNothingBeforeTheirOperation) {
  ASSERT_NE(Open(), nullptr);
  const std::vector<NamedRuleReadsCase> cases = {
      {"CSR_INPUTBINtoSTAPLEPOSITION", {{265, 2}, {295, 1}, {320, 3}, {7, 1}}, 0, {265, 295, 320, 7, 265}},
      {"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", {{404, 1}, {407, 257}, {295, 1}, {320, 3}, {7, 1}}, 0,
       {404, 407, 295, 320, 7, 404, 407, 404, 407}},
      {"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", {{405, 0}, {408, 2}, {295, 1}, {320, 3}, {7, 1}}, 1,
       {405, 408, 295, 320, 7, 405, 405, 405}},
      {"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", {{406, 1}, {409, 11}, {295, 2}, {320, 1}, {7, 1}}, 0,
       {406, 409, 295, 320, 7, 406, 409, 406, 409, 406, 409}},
      {"CSR_INPUTBINtoPUNCHPOSITION", {{265, 11}, {295, 1}, {341, 2}, {7, 1}}, 0, {265, 295, 341, 7, 265, 265, 265}},
  };
  RunRuleReads(*h->object, cases);
  Close();
}

TEST_F(GrivoltMonoFinishing, OhpRulesReadTheirValuesBeforeTheBuiltRows) {
  ASSERT_NE(Open(), nullptr);
  RunReadsAfterInputs(*h->object, {
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 7}, {388, 0}, {4102, 0}, {481, 1}}, 0, {388, 4102, 265, 4102, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 4}, {388, 0}, {4102, 3}, {481, 1}}, 0, {388, 4102, 265, 388, 481}},
      {"CSR_PAPERTYPEtoOHPINSERTSHEET", {{265, 1}, {388, 0}, {4102, 0}, {481, 1}}, 1, {388, 4102, 265, 265}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 3}, {389, 3}, {481, 1}}, 0, {265, 389, 265, 389, 481}},
      {"CSR_INPUTBINtoOHPINSERTSHEETBIN", {{265, 7}, {389, 7}, {481, 1}}, 1, {265, 389}},
  });
  Close();
}

}  // namespace
