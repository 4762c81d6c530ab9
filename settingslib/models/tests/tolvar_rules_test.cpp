#include <string>
#include <vector>

#include "settingslib/models/tests/tolvar_items.h"

namespace {

using namespace modeltest;

using TolvarRules = TolvarTest;

// The settings of every case are taken; the items give the conflict.
constexpr const char* kTake = "Copies=1;";

// OHP interleaf rules off; paper types against the stacker, covers from the bypass tray, Z-folding, duplex and
// folding.
TEST_F(TolvarRules, PaperTypesAndCovers) {
  RunRules({
      {kTake, {{807, 7}, {265, 4}, {388, 84}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {kTake, {{807, 7}, {265, 4}, {388, 84}, {444, 14}}, ""},
      {kTake, {{807, 16}, {265, 4}, {388, 84}, {444, 1}}, ""},
      {kTake, {{807, 16}, {265, 4}, {388, 9}, {444, 1}}, "OUTPUTSELECTtoPAPERTYPE"},
      {kTake, {{444, kAbsent}}, "OUTPUTSELECTtoPAPERTYPE"},
      {kTake, {{807, 7}, {265, 7}, {4102, 9}, {444, 14}}, "OUTPUTSELECTtoPAPERTYPEAPS"},
      {kTake, {{807, 16}, {265, 7}, {4102, 9}, {444, 14}}, ""},
      {kTake, {{807, 7}, {404, 1}, {407, 4}, {388, 26}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {kTake, {{807, 7}, {404, 0}, {407, 4}, {388, 26}, {444, 1}}, ""},
      {kTake, {{807, 16}, {406, 1}, {409, 4}, {388, 9}, {444, 1}}, "COVERtoOUTBINtoPAPERTYPE"},
      {kTake, {{265, 4}, {388, 9}, {16, 2}}, "DUPLEXtoPAPERTYPE"},
      {kTake, {{265, 4}, {388, 9}, {16, 1}}, ""},
      {kTake, {{265, 7}, {4102, 125}, {16, 3}}, "DUPLEXtoPAPERTYPE"},
      {kTake, {{265, 1}, {388, 9}, {16, 2}}, ""},
      // The OHP interleaf is no longer checked: sheets with several copies pass.
      {"Copies=3;", {{481, 1}}, ""},
  });
}

TEST_F(TolvarRules, ZFoldingAndFoldingByPaperType) {
  RunRules({
      {kTake, {{793, 1}, {497, 1}, {265, 4}, {388, 12}}, "Z_FOLDINGtoPAPERTYPE"},
      {kTake, {{793, 1}, {497, 1}, {265, 1}, {388, 12}}, ""},
      {kTake, {{793, 1}, {497, 1}, {265, 7}, {4102, 18}}, "Z_FOLDINGtoAPSPAPERTYPE"},
      {kTake, {{793, 1}, {497, 1}, {265, 7}, {4102, 0}}, ""},
      {kTake, {{794, 1}, {793, 1}, {265, 7}, {4102, 56}, {4097, 2}}, ""},
      {kTake, {{794, 1}, {793, 1}, {265, 7}, {4102, 56}, {4097, 4}}, "FOLDINGtoAPSPAPERTYPE"},
      {kTake, {{794, 1}, {793, 1}, {265, 7}, {4102, 38}, {4097, 4}}, ""},
      {kTake, {{794, 1}, {793, 1}, {265, 7}, {4102, 120}, {4097, 3}}, "FOLDINGtoAPSPAPERTYPE"},
  });
}

// Staple positions by the effective size's mask (the finisher type choosing the helper), the duplex side, the
// binding margin side, the output bin and the mixed-size staple of finisher type 11.
TEST_F(TolvarRules, StaplePositions) {
  const Item bin{266, 12};
  RunRules({
      {kTake, {bin, {8, 8}, {326, 257}}, ""},
      {kTake, {bin, {8, 8}, {326, 771}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kTake, {bin, {8, 8}, {326, 259}}, ""},
      {kTake, {bin, {807, 11}, {8, 8}, {326, 771}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kTake, {bin, {807, 11}, {8, 280}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kTake, {bin, {807, 11}, {8, 280}, {326, 0}}, ""},
      {kTake, {bin, {8, 262}, {326, 771}}, ""},
      {kTake, {bin, {8, 262}, {262, 13}, {326, 257}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kTake, {bin, {8, 260}, {326, 259}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kTake, {bin, {8, 259}, {326, 257}}, ""},
      {kTake, {bin, {807, 7}, {8, 259}, {326, 257}}, "PAPERSIZEtoSTAPLEPOSITION"},
      {kTake, {bin, {326, 1799}}, ""},
      {kTake, {bin, {16, 2}, {326, 259}}, ""},
      {kTake, {bin, {16, 2}, {326, 514}}, "DUPLEXtoSTAPLEPOSITION"},
      {kTake, {bin, {267, 6}, {326, 1028}}, "MARGINSIDEtoSTAPLEPOSITION"},
      {kTake, {bin, {267, 2}, {326, 1028}}, ""},
      {kTake, {{266, 23}, {326, 259}}, "OUTBINtoSTAPLEPOSITION"},
      {kTake, {{266, 23}, {326, 0}}, ""},
      {kTake, {bin, {807, 11}, {326, 1542}, {7, 2}}, "FINISHERtoMIXSTAPLE"},
      {kTake, {bin, {807, 11}, {326, 1542}, {7, 1}}, ""},
      {kTake, {bin, {807, 11}, {262, 9}, {326, 1542}, {7, 2}}, ""},
  });
}

// Staples against three and four punched holes by the page's place on the sheet, and against the punched
// edge; Z-fold directions with staples.
TEST_F(TolvarRules, StaplesWithPunchingAndZFolding) {
  const Item bin{266, 12};
  RunRules({
      {kTake, {bin, {1058, 4}, {445, 2}, {8, 12}, {344, 257}, {326, 259}}, "STAPLEto3PUNCH"},
      {kTake, {bin, {1058, 4}, {445, 2}, {8, 12}, {262, 9}, {344, 257}, {326, 259}}, ""},
      {kTake, {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 1}, {295, 1}}, "STAPLEto3PUNCH"},
      {kTake, {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 2}, {295, 1}}, ""},
      {kTake, {bin, {445, 1}, {8, 8}, {344, 257}, {326, 774}, {7, 2}, {295, 1}}, "STAPLEto3PUNCH"},
      {kTake, {bin, {445, 1}, {8, 8}, {344, 257}, {326, 774}, {7, 1}, {295, 2}}, "STAPLEto3PUNCH"},
      {kTake, {bin, {445, 1}, {8, 8}, {344, 257}, {326, 774}, {7, 1}, {295, 1}}, ""},
      {kTake, {bin, {445, 0}, {344, 1028}, {326, 16}}, "STAPLEPOSITIONtoPUNCHPOSITION"},
      {kTake, {bin, {344, 771}, {326, 259}}, ""},
      {kTake, {bin, {793, 1}, {497, 1}, {7, 1}, {295, 1}, {326, 259}, {4098, 1}}, ""},
      {kTake, {bin, {793, 1}, {497, 1}, {7, 1}, {295, 1}, {326, 259}, {4098, 0}}, "DIRECTION_OF_ZFOLDINGtoSTAPLE"},
      {kTake, {bin, {793, 1}, {497, 1}, {7, 2}, {295, 1}, {326, 774}, {4098, 0}}, ""},
      {kTake, {bin, {793, 1}, {497, 1}, {7, 1}, {295, 1}, {326, 771}, {4098, 0}}, ""},
      {kTake, {bin, {497, 0}, {326, 16}, {4098, 0}}, ""},
  });
}

// A page count the portrait helper leaves open keeps the page's own orientation.
TEST_F(TolvarRules, OpenPageCountKeepsTheOrientation) {
  const Item bin{266, 12};
  RunRules({
      {kTake, {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 1}, {295, kAbsent}}, "STAPLEto3PUNCH"},
      {kTake, {bin, {445, 1}, {8, 8}, {344, 514}, {326, 774}, {7, 2}, {295, kAbsent}}, ""},
  });
}

// Paper sizes that need another output size or the oversize display, output bins by size and finisher, paper
// types of postcard, envelope and long sizes, and paper sources by size.
TEST_F(TolvarRules, PaperSizesSourcesAndBins) {
  const std::vector<Item> longFromBypass = {{8, 427}, {265, 4}, {388, 1}, {8194, 1}};
  auto with = [](std::vector<Item> a, std::vector<Item> b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  RunRules({
      {kTake, {{8, 270}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {kTake, {{8, 270}, {262, 9}, {8194, 1}}, ""},
      {kTake, with(longFromBypass, {{807, 0}, {266, 15}}), "PAPERSIZEtoOUTBIN"},
      {kTake, with(longFromBypass, {{807, 0}, {266, 1}}), ""},
      {kTake, with(longFromBypass, {{807, 16}}), "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {kTake, with(longFromBypass, {{807, kAbsent}}), "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {kTake, {{807, 11}, {780, 1}, {8, 261}}, ""},
      {kTake, {{807, 11}, {780, 0}, {8, 261}}, "OUTPUTPAPERSIZEtoPAPERSIZE"},
      {kTake, {{807, 11}, {780, 0}, {8, 261}, {262, 9}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {kTake, {{8, 66}, {262, 9}, {8194, 0}}, "PAPERSIZEtoDISPLAYOVERSIZE"},
      {kTake, {{8, 66}, {262, 9}, {8194, 1}}, ""},
      {kTake, {{807, 16}, {262, 43}, {265, 4}, {388, 18}, {266, 23}}, "PAPERSIZEtoOUTBIN"},
      {kTake, {{807, 16}, {262, 43}, {265, 4}, {388, 18}, {266, 24}}, ""},
      {kTake, {{807, 11}, {262, 43}, {265, 4}, {388, 18}, {266, 23}}, ""},
      {kTake, {{807, 11}, {262, 271}, {265, 4}, {388, 26}, {266, 12}}, "PAPERSIZEtoOUTBIN"},
      {kTake, {{8, 20}, {265, 4}, {388, 26}}, ""},
      {kTake, {{8, 20}, {265, 4}, {388, 1}}, "PAPERSIZEtoPAPETYPE"},
      {kTake, {{8, 20}, {265, 7}, {4102, 26}, {388, 1}, {9473, 1}}, ""},
      {kTake, {{8, 278}, {265, 4}, {388, 18}}, ""},
      {kTake, {{8, 278}, {265, 4}, {388, 26}}, "PAPERSIZEtoPAPETYPE"},
      {kTake, {{8, 8}, {265, 261}}, "PAPERSOURCEtoPAPERSIZE"},
      {kTake, {{8, 8}, {265, 257}}, ""},
      {kTake, {{8, 9}, {265, 11}}, ""},
      {kTake, {{8, 260}, {262, 9}, {265, 1}, {8194, 1}}, ""},
      {kTake, {{262, 260}, {265, 1}}, "PAPERSOURCEtoPAPERSIZE"},
      {kTake, {{8, 27}, {265, 1}, {4102, 26}, {9473, 1}}, ""},
      {kTake, {{8, 27}, {265, 1}, {4102, 26}, {9473, 0}}, "PAPERSOURCEtoPAPERSIZE"},
      {kTake, {{8, 27}, {265, 4}, {388, 26}, {9473, 0}}, ""},
  });
}

}  // namespace
