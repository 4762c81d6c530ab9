// The finishing constraint rules of CQvDdmGrivoltMono_a, seen through their refusals in the trace.
#include <string>
#include <vector>

#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/models/tests/grivolt_mono_items.h"

namespace {

using namespace modeltest;

constexpr Item kLongEdge{16, 2};
constexpr Item kShortEdge{16, 3};
constexpr Item kLand{7, 2};
constexpr Item kTwoUp{295, 2};
constexpr Item kOutA4{262, 9};

std::vector<Item> With(std::vector<Item> a, const std::vector<Item>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// A4 stapled at an edge or corner: collated, into the finisher, with an explicit output size.
const std::vector<Item> kStapled = {{18, 1}, kOutA4, {266, 12}};
// A mixed-size staple position: collated, into the finisher, mixed-size printing, "SameAsPaperSize" with A4.
const std::vector<Item> kMixStapled = {{18, 1}, {266, 12}, {498, 1}};

class GrivoltMonoFinishing : public ModelTest {
 protected:
  void SetUp() override { Install(catalogue::GrivoltMonoDriverName(0), "2.5.27.2", GrivoltMonoItems); }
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

}  // namespace
