// The constraint rules of CQvDdmGrivoltMono_a that follow its paper, size and layout rules: binding margin,
// staple and punch positions, paper types and covers, saddle stitching, output trays, folding, print types,
// offset output and OHP insert sheets; numbered by their place in the class's rule list.
#pragma once

#include "settingslib/models/grivolt/grivolt_mono_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace grivolt {

// Binding-margin sides (267): on a short edge and on a long edge, and all of them.
inline constexpr LONG kMarginSidesInOrder[] = {6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr LONG kEveryMarginSide[] = {1, 2, 3, 7, 4, 5, 6, 8};
// The sides whose margin lies along the upright sheet's left or right edge, or its top or bottom one.
constexpr bool UprightSide(LONG side) { return OneOf(side, {6, 8, 1, 2}); }

// Results (Port, Land): portrait only, or landscape only.
constexpr std::array<int, 2> ByUpright(bool upright) {
  return upright ? std::array<int, 2>{A, P} : std::array<int, 2>{P, A};
}

// 28. A binding margin only without page composition.
inline constexpr RuleInput kComposeMarginIn[] = {{267}, {321}};
inline constexpr auto kComposeMarginRows = GeneratedRows<4, 9>([](auto line) {
  line({0, A, A, A});
  for (LONG side : kMarginSidesInOrder) line({side, A, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{
    "CSR_PAGECOMPOSETYPEtoMARGINSIDE", kMonoOwner, kComposeMarginIn, kComposeCols, kComposeMarginRows, P};

// 29. Double stapling along an edge by the duplex edge and the sheet's orientation; corners, mixed sizes and
// saddle stitching with any duplex.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr auto kDuplexStapleRows = GeneratedRows<5, 57>([](auto line) {
  line({1, X, X, A, A});
  for (LONG s : {0, 9, 10, 2, 4, 8, 6, 11}) line({X, s, X, A, A});
  for (LONG duplex : {2, 3})
    for (LONG s : {1, 5, 3, 7})
      for (LONG nup : kNups) {
        const bool alongSide = s == 1 || s == 5;
        const std::array<int, 2> r = ByUpright((alongSide == (duplex == 2)) == Upright(nup));
        line({duplex, s, nup, r[0], r[1]});
      }
});
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kMonoOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// 30. With a binding margin the staples lie on its edge (a corner counts for both of its edges).
inline constexpr RuleInput kMarginStapleIn[] = {{267}, {320}};
struct SideStaples {
  LONG side;
  std::array<LONG, 3> staples;
};
inline constexpr SideStaples kSideStaples[] = {
    {4, {2, 1, 8}}, {1, {2, 1, 8}}, {5, {4, 5, 6}}, {2, {4, 5, 6}},
    {6, {2, 3, 4}}, {3, {2, 3, 4}}, {8, {8, 7, 6}}, {7, {8, 7, 6}},
};
inline constexpr auto kMarginStapleRows = GeneratedRows<3, 27>([](auto line) {
  line({0, X, A});
  line({X, 0, A});
  line({X, 11, A});
  for (const SideStaples& m : kSideStaples)
    for (LONG s : m.staples) line({m.side, s, A});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION{"CSR_MARGINSIDEtoSTAPLEPOSITION", kMonoOwner,
                                                         kMarginStapleIn, {}, kMarginStapleRows, P};

// 31. The binding-margin side by the sheet's orientation; no margin, and values no row lists, allowed.
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr auto kMarginNupRows = GeneratedRows<4, 48>([](auto line) {
  for (LONG side : kMarginSidesInOrder)
    for (LONG nup : kNups) {
      const std::array<int, 2> r = ByUpright(UprightSide(side) == Upright(nup));
      line({side, nup, r[0], r[1]});
    }
});
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kMonoOwner,
                                                          kMarginNupIn, kOrientationCols, kMarginNupRows, A};

// Columns Yes, No of a yes/no setting; None, Position of the print-position adjustment.
inline constexpr Arg kYesNoCols[] = {1, 0};
inline constexpr Arg kAdjustPositionCols[] = {0, 1};

// 32. No mixed-size printing with a binding margin.
inline constexpr RuleInput kMarginMixIn[] = {{267}, {498}};
inline constexpr auto kMarginMixRows = GeneratedRows<3, 9>([](auto line) {
  line({0, A, A});
  for (LONG side : kEveryMarginSide) line({side, P, A});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT{"CSR_MARGINSIDEtoMIXSIZEPRINT", kMonoOwner, kMarginMixIn,
                                                       kYesNoCols, kMarginMixRows, P};

// 33. Punch positions by the duplex edge and the sheet's orientation, over every listed position, page count
// and duplex value.
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {295}, {16}, {7}};
inline constexpr auto kDuplexPunchRows = GeneratedRows<5, 108>([](auto line) {
  for (LONG p = 0; p <= 5; ++p)
    for (LONG nup : kNups)
      for (LONG duplex = 1; duplex <= 3; ++duplex) {
        if (p == 0 || p == 5 || duplex == 1) {
          line({p, nup, duplex, A, A});
          continue;
        }
        const bool alongSide = p == 1 || p == 3;
        const std::array<int, 2> r = ByUpright((alongSide == (duplex == 2)) == Upright(nup));
        line({p, nup, duplex, r[0], r[1]});
      }
});
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kMonoOwner, kDuplexPunchIn, kOrientationCols,
    kDuplexPunchRows, P};

// 34. A punch position with a binding margin only on the margin's edge.
inline constexpr RuleInput kMarginPunchIn[] = {{341}, {267}};
inline constexpr auto kMarginPunchRows = GeneratedRows<3, 24>([](auto line) {
  for (LONG side : {2, 3, 7, 5, 6, 8}) line({1, side, P});
  for (LONG side : {1, 2, 7, 4, 5, 8}) line({2, side, P});
  for (LONG side : {1, 3, 7, 4, 6, 8}) line({3, side, P});
  for (LONG side : {1, 2, 3, 4, 5, 6}) line({4, side, P});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kMonoOwner, kMarginPunchIn,
                                                        {}, kMarginPunchRows, A};

// 35. No print-position adjustment with a binding margin.
inline constexpr RuleInput kMarginPositionIn[] = {{267}, {4106}};
inline constexpr auto kMarginPositionRows = GeneratedRows<3, 9>([](auto line) {
  line({0, A, A});
  for (LONG side : kEveryMarginSide) line({side, A, P});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kMonoOwner,
                                                        kMarginPositionIn, kAdjustPositionCols, kMarginPositionRows, P};

// 36. No print-position adjustment on a poster or booklet.
inline constexpr RuleInput kComposePositionIn[] = {{321}, {4106}};
inline constexpr Arg kComposePositionRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kMonoOwner,
                                                          kComposePositionIn, kAdjustPositionCols,
                                                          kComposePositionRows, P};

// The ordinary paper types, which every output selection takes.
inline constexpr LONG kPlainPaperTypes[] = {0, 11, 13, 14, 15, 16, 17, 12, 1};

// 37. Paper types from the manual feed by the output selection (columns NotSpecified, HighCapacityStacker).
inline constexpr RuleInput kOutbinTypeIn[] = {{265}, {388}, {444}};
inline constexpr auto kOutbinTypeRows = GeneratedRows<4, 18>([](auto line) {
  for (LONG t : kPlainPaperTypes) line({4, t, A, A});
  for (LONG t : {2, 3}) line({4, t, A, P});
  for (LONG t : {22, 56}) line({4, t, A, A});
  for (LONG t : {9, 58}) line({4, t, A, P});
  line({4, 54, A, A});
  line({4, 55, A, P});
  line({X, X, A, A});
});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kMonoOwner, kOutbinTypeIn, kStackerCols,
                                                kOutbinTypeRows, P};

// 38. The same for the paper type of automatic selection from "Auto".
inline constexpr RuleInput kOutbinApsIn[] = {{265}, {4102}, {444}};
inline constexpr auto kOutbinApsRows = GeneratedRows<4, 13>([](auto line) {
  for (LONG t : kPlainPaperTypes) line({7, t, A, A});
  line({7, 3, A, P});
  for (LONG t : {22, 56}) line({7, t, A, A});
  line({X, X, A, A});
});
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kMonoOwner, kOutbinApsIn, kStackerCols,
                                                   kOutbinApsRows, P};

// 39. Stapling needs collation.
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kMonoOwner, kStapleCollateIn,
                                                      kYesNoCols, kStapleCollateRows, P};

// 40. Double stapling along an edge by the staple mask of the effective output size (flag k = bit k), turned
// with the sheet; corners, mixed sizes and saddle stitching without the mask.
inline constexpr RuleInput kStapleSheetIn[] = {{320}, {295}, {7}};
inline constexpr auto kStapleSheetRows = GeneratedRows<4, 32>([](auto line) {
  for (LONG s : {0, 9, 10, 2, 4, 8, 6, 11}) line({s, X, A, A});
  for (LONG s : {1, 5, 3, 7}) {
    const bool alongSide = s == 1 || s == 5;
    for (LONG nup : kNups)
      if (alongSide == Upright(nup))
        line({s, nup, Flag(0), Flag(1)});
      else
        line({s, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kMonoOwner, kStapleSheetIn, kOrientationCols, kStapleSheetRows,
    P, nullptr, {}, MaskFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 41. Stapling and saddle stitching need an explicit output size, the mixed-size positions "SameAsPaperSize".
inline constexpr RuleInput kStapleOutIn[] = {{320}, {262}};
inline constexpr auto kStapleOutRows = GeneratedRows<3, 24>([](auto line) {
  for (LONG s : {0, 11, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {
    const bool mixed = s == 9 || s == 10;
    line({s, kSameAsPaperSize, s == 0 || mixed ? A : P});
    line({s, X, mixed ? P : A});
  }
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kMonoOwner,
                                                           kStapleOutIn, {}, kStapleOutRows, A};

// Staple positions 0 to 11 and punch positions 0 to 5 as columns.
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};

// 42. With a cover or insert sheet from the manual feed, the staple positions each paper type allows (columns
// staple positions 0 to 11); the rule applies only then.
inline constexpr RuleInput kCoverTypeStapleIn[] = {{388}, {320}};
inline constexpr Arg kCoverTypeStapleRows[] = {
    2,  A, P, P, P, P, P, P, P, P, P, P, A,
    3,  A, P, P, P, P, P, P, P, P, P, P, P,
    22, A, A, A, A, A, A, A, A, A, A, A, P,
    56, A, A, A, A, A, A, A, A, A, A, A, P,
    9,  A, P, P, P, P, P, P, P, P, P, P, P,
    58, A, P, P, P, P, P, P, P, P, P, P, P,
    54, A, A, A, A, A, A, A, A, A, A, A, P,
    55, A, P, P, P, P, P, P, P, P, P, P, P,
};
inline constexpr auto NoCoverFromManualFeed = FactHook<&CQvDdmGrivoltMono_a::LO_CSR_COVERBINtoCOVERTYPE>;
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kMonoOwner, kCoverTypeStapleIn,
                                                  kStapleCols, kCoverTypeStapleRows, A, NoCoverFromManualFeed};

// 43. With a cover or insert sheet from the manual feed, no booklet on the saddle stapler on special paper.
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {321}, {496}};
inline constexpr auto kCoverSaddleRows = GeneratedRows<4, 7>([](auto line) {
  for (LONG t : {3, 22, 56, 9, 58, 54, 55}) line({t, 2, 1, P});
});
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kMonoOwner,
                                                          kCoverSaddleIn, {}, kCoverSaddleRows, A,
                                                          NoCoverFromManualFeed};

// Paper types that cannot be punched when they come from the manual feed.
inline constexpr LONG kUnpunchedTypes[] = {2, 3, 56, 9, 58, 55};

// 44. With a cover or insert sheet from the manual feed, no punching on those paper types.
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr auto kCoverPunchRows = GeneratedRows<7, 6>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kMonoOwner, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, A, NoCoverFromManualFeed};

// 45. The staple positions each paper type from the manual feed allows; any other paper, every position.
inline constexpr RuleInput kTypeStapleIn[] = {{265}, {388}, {320}};
inline constexpr Arg kTypeStapleRows[] = {
    4, 2,  A, P, P, P, P, P, P, P, P, P, P, A,
    4, 3,  A, P, P, P, P, P, P, P, P, P, P, P,
    4, 22, A, A, A, A, A, A, A, A, A, A, A, P,
    4, 56, A, A, A, A, A, A, A, A, A, A, A, P,
    4, 9,  A, P, P, P, P, P, P, P, P, P, P, P,
    4, 58, A, P, P, P, P, P, P, P, P, P, P, P,
    4, 54, A, A, A, A, A, A, A, A, A, A, A, P,
    4, 55, A, P, P, P, P, P, P, P, P, P, P, P,
    X, X,  A, A, A, A, A, A, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kMonoOwner, kTypeStapleIn,
                                                        kStapleCols, kTypeStapleRows, P};

// 46. No punching on those paper types from the manual feed.
inline constexpr RuleInput kTypePunchIn[] = {{265}, {388}, {341}};
inline constexpr auto kTypePunchRows = GeneratedRows<8, 7>([](auto line) {
  for (LONG t : kUnpunchedTypes) line({4, t, A, P, P, P, P, P});
  line({X, X, A, A, A, A, A, A});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPE{"CSR_PUNCHPOSITIONtoPAPERTYPE", kMonoOwner, kTypePunchIn,
                                                       kPunchCols, kTypePunchRows, P};

// 47. The staple positions the paper type of automatic selection allows from "Auto".
inline constexpr RuleInput kApsStapleIn[] = {{265}, {4102}, {320}};
inline constexpr Arg kApsStapleRows[] = {
    7, 3,  A, P, P, P, P, P, P, P, P, P, P, P,
    7, 22, A, A, A, A, A, A, A, A, A, A, A, P,
    7, 56, A, A, A, A, A, A, A, A, A, A, A, P,
    X, X,  A, A, A, A, A, A, A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPEAPS{"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", kMonoOwner,
                                                           kApsStapleIn, kStapleCols, kApsStapleRows, P};

// 48. No punching on OHP film or punched paper of automatic selection from "Auto".
inline constexpr RuleInput kApsPunchIn[] = {{265}, {4102}, {341}};
inline constexpr Arg kApsPunchRows[] = {
    7, 3,  A, P, P, P, P, P,
    7, 56, A, P, P, P, P, P,
    X, X,  A, A, A, A, A, A,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERTYPEAPS{"CSR_PUNCHPOSITIONtoPAPERTYPEAPS", kMonoOwner, kApsPunchIn,
                                                          kPunchCols, kApsPunchRows, P};

// 49. Punch positions by the punch mask of the effective output size (flag k = bit k), turned with the sheet.
inline constexpr RuleInput kPunchSheetIn[] = {{341}, {295}, {7}};
inline constexpr auto kPunchSheetRows = GeneratedRows<4, 26>([](auto line) {
  for (LONG p : {0, 5}) line({p, X, A, A});
  for (LONG p : {1, 2, 3, 4}) {
    const bool alongSide = p == 1 || p == 3;
    for (LONG nup : kNups)
      if (alongSide == Upright(nup))
        line({p, nup, Flag(0), Flag(1)});
      else
        line({p, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kMonoOwner, kPunchSheetIn, kOrientationCols, kPunchSheetRows, P,
    nullptr, {}, MaskFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// ---- saddle stitching and output trays: staple position 11, or a booklet (321 = 2) on the saddle stapler

// Trays as columns, and the trays saddle stitching cannot take paper, covers or insert sheets from.
inline constexpr Arg kSaddleTrayCols[] = {7, 1, 3, 2, 257, 4, 11};
inline constexpr LONG kNoSaddleTrays[] = {2, 257, 11};
// Output trays as columns: the main tray by its two codes, the finisher, the booklet tray.
inline constexpr Arg kOutBinCols[] = {1, 23, 12, 21};

// 50. The paper trays of saddle stitching (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray5, Tray6).
inline constexpr RuleInput kSaddleTrayIn[] = {{320}, {321}, {496}, {265}};
inline constexpr Arg kSaddleTrayRows[] = {
    11, X, X, A, A, A, P, P, A, P,
    0,  2, 1, A, A, A, P, P, A, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kMonoOwner,
                                                                kSaddleTrayIn, kSaddleTrayCols, kSaddleTrayRows, A};

// 51. The front-cover trays of saddle stitching.
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {321}, {496}, {404}, {407}};
inline constexpr auto kSaddleFrontRows = GeneratedRows<6, 6>([](auto line) {
  for (LONG tray : kNoSaddleTrays) line({11, X, X, 1, tray, P});
  for (LONG tray : kNoSaddleTrays) line({0, 2, 1, 1, tray, P});
});
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kMonoOwner, kSaddleFrontIn, {}, kSaddleFrontRows, A};

// 52, 53. The back-cover and insert-sheet trays of saddle stitching by staple position 11 only.
inline constexpr auto kSaddleSheetRows = GeneratedRows<4, 3>([](auto line) {
  for (LONG tray : kNoSaddleTrays) line({11, 1, tray, P});
});
inline constexpr RuleInput kSaddleBackIn[] = {{320}, {405}, {408}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kMonoOwner, kSaddleBackIn, {}, kSaddleSheetRows, A};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kMonoOwner, kSaddleInsertIn, {}, kSaddleSheetRows, A};

// 54. A booklet on the saddle stapler goes to the booklet tray.
inline constexpr RuleInput kSaddleBinIn[] = {{321}, {496}, {266}};
inline constexpr Arg kSaddleBinRows[] = {
    2, 1, P, P, P, A,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kMonoOwner, kSaddleBinIn,
                                                        kOutBinCols, kSaddleBinRows, A};

// 55. No saddle stitching into the stacker.
inline constexpr RuleInput kSelectionStapleIn[] = {{320}, {444}};
inline constexpr auto kSelectionStapleRows = GeneratedRows<3, 12>([](auto line) {
  for (LONG s = 0; s <= 10; ++s) line({s, A, A});
  line({11, A, P});
});
inline constexpr RuleSpec CSR_OUTBINSELECTIONtoSTAPLEPOSITION{"CSR_OUTBINSELECTIONtoSTAPLEPOSITION", kMonoOwner,
                                                              kSelectionStapleIn, kStackerCols, kSelectionStapleRows,
                                                              A};

// 56. Stapled output goes to the finisher, saddle-stitched output to the booklet tray.
inline constexpr RuleInput kBinStapleIn[] = {{320}, {266}};
inline constexpr auto kBinStapleRows = GeneratedRows<5, 12>([](auto line) {
  line({0, A, A, A, A});
  for (LONG s = 1; s <= 10; ++s) line({s, P, P, A, P});
  line({11, P, P, P, A});
});
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kMonoOwner, kBinStapleIn,
                                                     kOutBinCols, kBinStapleRows, A};

// ---- mixed-size positions

// Sizes the mixed-size positions take, and the larger and smaller of them.
inline constexpr LONG kMixSizes[] = {8, 9, 12, 13, 3, 1, 258, 257, 283, 282};
constexpr bool LargeMixSize(LONG s) { return OneOf(s, {8, 12, 257, 282, 3}); }

// 57. A mixed-size position needs "SameAsPaperSize" with a listed paper size; the rule applies only to a
// mixed-size staple or punch position.
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_STAPLE_MIXSIZEtoPAPERSIZE, kMonoOwner);

// 58. The mixed-size positions need mixed-size printing.
inline constexpr RuleInput kMixPrintIn[] = {{320}, {341}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    9,  X, 0, P,
    10, X, 0, P,
    X,  5, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{
    "CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT", kMonoOwner, kMixPrintIn, {}, kMixPrintRows, A};

// 59. The mixed-size positions need one page per sheet.
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {295}};
inline constexpr auto kMixNupRows = GeneratedRows<4, 15>([](auto line) {
  for (LONG s : {9, 10})
    for (LONG nup : {2, 4, 8, 16, 32}) line({s, X, nup, P});
  for (LONG nup : {2, 4, 8, 16, 32}) line({X, 5, nup, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER",
                                                                 kMonoOwner, kMixNupIn, {}, kMixNupRows, A};

// 60. The second mixed-size staple position and the mixed-size punch position refuse long-edge duplex on the
// larger sizes and short-edge duplex on the smaller ones.
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr LONG kMixDuplexSizes[] = {8, 12, 9, 13, 258, 257, 283, 282, 1, 3};
inline constexpr auto kMixDuplexRows = GeneratedRows<6, 20>([](auto line) {
  for (LONG s : kMixDuplexSizes) line({10, X, kSameAsPaperSize, s, LargeMixSize(s) ? 2 : 3, P});
  for (LONG s : kMixDuplexSizes) line({X, 5, kSameAsPaperSize, s, LargeMixSize(s) ? 2 : 3, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kMonoOwner,
                                                               kMixDuplexIn, {}, kMixDuplexRows, A};

// 61. The mixed-size positions only from "Auto" or the manual feed.
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {265}};
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257, 11};
inline constexpr auto kMixTrayRows = GeneratedRows<4, 15>([](auto line) {
  for (LONG tray : kFixedTrays) line({9, X, tray, P});
  for (LONG tray : kFixedTrays) line({10, X, tray, P});
  for (LONG tray : kFixedTrays) line({X, 5, tray, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kMonoOwner,
                                                                 kMixTrayIn, {}, kMixTrayRows, A};

// 62. A mixed-size staple position with no ordinary punch position, the mixed-size punch position with no
// ordinary staple position.
inline constexpr RuleInput kMixStaplePunchIn[] = {{320}, {341}};
inline constexpr auto kMixStaplePunchRows = GeneratedRows<3, 16>([](auto line) {
  for (LONG s : {9, 10})
    for (LONG p = 1; p <= 4; ++p) line({s, p, P});
  for (LONG s = 1; s <= 8; ++s) line({s, 5, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kMonoOwner, kMixStaplePunchIn, {},
                                                                     kMixStaplePunchRows, A};

// 63. Punching at an edge needs an explicit output size.
inline constexpr RuleInput kPunchOutIn[] = {{341}, {262}};
inline constexpr Arg kPunchOutRows[] = {
    1, kSameAsPaperSize, P,
    2, kSameAsPaperSize, P,
    3, kSameAsPaperSize, P,
    4, kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER{"CSR_PUNCHPOSITIONtoOUTPAPER", kMonoOwner, kPunchOutIn, {},
                                                      kPunchOutRows, A};

// 64. The mixed-size punch position needs "SameAsPaperSize".
inline constexpr Arg kMixPunchOutRows[] = {
    5, kSameAsPaperSize, A,
    5, X,                P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER{
    "CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", kMonoOwner, kPunchOutIn, {}, kMixPunchOutRows, A};

// 65. The staple positions away from each punched edge, and no saddle stitching with punching at an edge.
struct PunchStaples {
  LONG punch;
  std::array<LONG, 6> staples;
};
inline constexpr PunchStaples kPunchStaples[] = {
    {1, {3, 4, 5, 6, 7, 11}},
    {2, {1, 5, 6, 7, 8, 11}},
    {3, {1, 2, 3, 7, 8, 11}},
    {4, {1, 2, 3, 4, 5, 11}},
};
inline constexpr RuleInput kPunchStapleIn[] = {{341}, {320}};
inline constexpr auto kPunchStapleRows = GeneratedRows<3, 24>([](auto line) {
  for (const PunchStaples& m : kPunchStaples)
    for (LONG s : m.staples) line({m.punch, s, P});
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kMonoOwner,
                                                            kPunchStapleIn, {}, kPunchStapleRows, A};

// ---- folding (columns FoldingNone, FoldingFolio where there are two)

inline constexpr Arg kFolioCol[] = {4};

// 66. The trays folded paper may come from; any other tray is refused.
inline constexpr RuleInput kFoldTrayIn[] = {{265}, {4097}};
inline constexpr Arg kFoldTrayRows[] = {
    7,   A, A,
    1,   A, A,
    3,   A, A,
    2,   A, P,
    257, A, P,
    4,   A, A,
    11,  A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kMonoOwner, kFoldTrayIn, kFoldingCols,
                                                kFoldTrayRows, P};

// 67. No folding into the stacker (columns NotSpecified, HighCapacityStacker).
inline constexpr RuleInput kFoldSelectionIn[] = {{4097}, {444}};
inline constexpr Arg kFoldSelectionRows[] = {
    0, A, A,
    4, A, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBINSELECTION{"CSR_FOLDINGtoOUTBINSELECTION", kMonoOwner, kFoldSelectionIn,
                                                       kStackerCols, kFoldSelectionRows, A};

// 68. Folded output only into the booklet tray.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A, A,
    4, P, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kMonoOwner, kFoldBinIn, kOutBinCols,
                                              kFoldBinRows, A};

// 69. No stapling of folded output.
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr auto kFoldStapleRows = GeneratedRows<2, 11>([](auto line) {
  for (LONG s = 1; s <= 11; ++s) line({s, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kMonoOwner, kFoldStapleIn, kFolioCol,
                                              kFoldStapleRows, A};

// 70. No punching of folded output.
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr auto kFoldPunchRows = GeneratedRows<2, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({p, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kMonoOwner, kFoldPunchIn, kFolioCol,
                                             kFoldPunchRows, A};

// 71. No cover or insert sheet with folding.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
using common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kMonoOwner, kFoldCoverIn, {}, kFoldCoverRows, A};

// 72. No folding of special paper from the manual feed, nor of thick, OHP or punched paper of automatic
// selection from "Auto".
inline constexpr RuleInput kTrayFoldIn[] = {{388}, {4102}, {265}, {4097}};
inline constexpr auto kTrayFoldRows = GeneratedRows<5, 11>([](auto line) {
  for (LONG t : {1, 2, 3, 56, 9, 58, 54, 55}) line({t, X, 4, 4, P});
  for (LONG t : {1, 3, 56}) line({X, t, 7, 4, P});
});
inline constexpr RuleSpec CSR_INPUTBINtoFOLDING{"CSR_INPUTBINtoFOLDING", kMonoOwner, kTrayFoldIn, {}, kTrayFoldRows,
                                                A};

// 73. No folding of a poster or booklet.
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    4, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kMonoOwner, kComposeFoldIn,
                                                   kComposeCols, kComposeFoldRows, A};

// ---- staple and punch positions by the sheet's direction

// 74. Beside a three-hole punch (1058 = 1), the corner staples on the punched edge, by output size; the
// first row group for an upright sheet, read from the page count and orientation as this rule reads them.
bool UprightForThreeHoles(CMemberLists& owner, CAttrSet& set);
// Sizes whose punched edge runs along the upright sheet's sides, and those whose punched edge is its top.
constexpr bool SidePunchedSize(LONG s) { return OneOf(s, {13, 258, 283, 7, 259}); }
// The rows of one size: its side punches (Left, Right) or its top and bottom punches (Upper, Bottom) with the
// corners on that edge.
template <class Line>
constexpr void ThreeHoleRows(Line& line, LONG size, bool sides) {
  if (sides) {
    for (LONG s : {2, 8}) line({size, 1, 1, s, P});
    for (LONG s : {4, 6}) line({size, 1, 3, s, P});
  } else {
    for (LONG s : {2, 4}) line({size, 1, 2, s, P});
    for (LONG s : {8, 6}) line({size, 1, 4, s, P});
  }
}
inline constexpr auto kThreeHoleUprightRows = GeneratedRows<5, 32>([](auto line) {
  for (LONG size : {13, 12, 258, 257, 283, 282, 7, 259}) ThreeHoleRows(line, size, SidePunchedSize(size));
});
inline constexpr auto kThreeHoleTurnedRows = GeneratedRows<5, 24>([](auto line) {
  for (LONG size : {13, 12, 258, 257, 282, 283}) ThreeHoleRows(line, size, !SidePunchedSize(size));
});
inline constexpr RuleGroup kThreeHoleGroups[] = {{0, 0, kThreeHoleUprightRows, UprightForThreeHoles}};
inline constexpr RuleInput kThreeHoleIn[] = {{262}, {1058}, {341}, {320}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kMonoOwner, kThreeHoleIn, {},
                                             kThreeHoleTurnedRows, A, nullptr, kThreeHoleGroups};

// 75 to 78. From Tray3, Tray4 or Tray6 (the paper, or a cover or insert sheet that is on) the helper decides
// whether the double staples fit the sheet's direction.
inline constexpr auto kTrayFits = Flag(0);
inline constexpr RuleInput kInputTrayIn[] = {{265}};
inline constexpr Arg kInputTrayRows[] = {
    2,   kTrayFits,
    257, kTrayFits,
    11,  kTrayFits,
};
inline constexpr auto StapleFitsTray = FactFlag<&CQvDdmGrivoltMono_a::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kMonoOwner, kInputTrayIn, {},
                                                       kInputTrayRows, A, nullptr, {}, StapleFitsTray};
inline constexpr Arg kSheetTrayRows[] = {
    1, 2,   kTrayFits,
    1, 257, kTrayFits,
    1, 11,  kTrayFits,
};
inline constexpr RuleInput kFrontTrayIn[] = {{404}, {407}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kMonoOwner,
                                                             kFrontTrayIn, {}, kSheetTrayRows, A, nullptr, {},
                                                             StapleFitsTray};
inline constexpr RuleInput kBackTrayIn[] = {{405}, {408}};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kMonoOwner,
                                                            kBackTrayIn, {}, kSheetTrayRows, A, nullptr, {},
                                                            StapleFitsTray};
inline constexpr RuleInput kInsertTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kMonoOwner,
                                                              kInsertTrayIn, {}, kSheetTrayRows, A, nullptr, {},
                                                              StapleFitsTray};

// 79. The same for the punch positions and the paper's tray.
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{
    "CSR_INPUTBINtoPUNCHPOSITION", kMonoOwner, kInputTrayIn, {}, kInputTrayRows, A, nullptr, {},
    FactFlag<&CQvDdmGrivoltMono_a::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>};

// ---- print types, offset output and OHP insert sheets

// 80. The stacker needs a finisher.
inline constexpr RuleInput kFinisherStackerIn[] = {{807}, {444}};
inline constexpr Arg kFinisherStackerRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECT{"CSR_FINISHERtoOUTPUTSELECT", kMonoOwner, kFinisherStackerIn, {},
                                                     kFinisherStackerRows, A};

// 81, 82. A sample print, and a print into a box, need collation.
inline constexpr RuleInput kPrintTypeCollateIn[] = {{334}, {18}};
inline constexpr Arg kSampleCollateRows[] = {
    2, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kMonoOwner, kPrintTypeCollateIn, {},
                                                 kSampleCollateRows, A};
inline constexpr Arg kBoxCollateRows[] = {
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE{"CSR_PRINTTYPEtoPRIVATECOLLATE", kMonoOwner,
                                                        kPrintTypeCollateIn, {}, kBoxCollateRows, A};

// 83. A stored print and a sample print need a user name (1033), unless the application value is 2.
int ApplicationAsksNoUserName(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kPrintTypeUserIn[] = {{334}, {1033}};
inline constexpr Arg kUserNameGivenRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kUserNameMissingRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kUserNameGivenRows, UserNameGiven}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kMonoOwner, kPrintTypeUserIn, {},
                                                  kUserNameMissingRows, A, ApplicationAsksNoUserName,
                                                  kUserNameGroups};

// 84. Every print type but a plain print needs the hard disk (columns installed, not installed).
inline constexpr RuleInput kHddIn[] = {{334}, {771}};
inline constexpr Arg kInstalledCols[] = {1, 0};
inline constexpr Arg kHddRows[] = {
    0, A, A,
    1, A, P,
    2, A, P,
    3, A, P,
    4, A, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kMonoOwner, kHddIn, kInstalledCols, kHddRows, P};

// 85. Offset output needs the offset tray or a finisher (columns None, Job, Set).
inline constexpr RuleInput kOffsetIn[] = {{770}, {807}, {331}};
inline constexpr Arg kOffsetCols[] = {0, 1, 2};
inline constexpr Arg kOffsetRows[] = {
    0, 0, A, P, P,
};
inline constexpr RuleSpec CSR_OFFSETTRAYtoOFFSETOUT{"CSR_OFFSETTRAYtoOFFSETOUT", kMonoOwner, kOffsetIn, kOffsetCols,
                                                    kOffsetRows, A};

// 86. No OHP insert sheets with paper from Tray6.
inline constexpr RuleInput kTrayOhpIn[] = {{265}, {481}};
inline constexpr Arg kTrayOhpRows[] = {
    11, 1, P,
};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEET{"CSR_INPUTBINtoOHPINSERTSHEET", kMonoOwner, kTrayOhpIn, {},
                                                       kTrayOhpRows, A};

// 87. With OHP insert sheets, "Auto" needs OHP film as the paper type of automatic selection, and the manual
// feed OHP film as its paper type; each row applies only while its paper type is another one (both types
// read first, the paper's, then automatic selection's; then the rows built from them are tested item by item).
int OhpPaperTypeRows(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kTypeOhpIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kMonoOwner, kTypeOhpIn, {},
                                                        {}, A, OhpPaperTypeRows};

// 88. OHP insert sheets from the manual feed refuse OHP film as its paper type.
inline constexpr RuleInput kOhpTrayTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kMonoOwner,
                                                           kOhpTrayTypeIn, {}, kOhpTrayTypeRows, A};

// 89. No OHP insert sheets with duplex (columns Yes, No).
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kDuplexOhpRows[] = {
    1, A, A,
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kMonoOwner, kDuplexOhpIn,
                                                     kYesNoCols, kDuplexOhpRows, P};

// 90. OHP insert sheets not from the paper's own tray, unless that is "Auto": both trays are read first, then
// the row built from them is tested.
int OhpSheetsFromPaperTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpSameTrayIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kMonoOwner,
                                                          kOhpSameTrayIn, {}, {}, A, OhpSheetsFromPaperTray};

// 91 to 94. With OHP insert sheets no stapling, punching, folding or stacker (columns Yes, No).
inline constexpr RuleInput kStapleOhpIn[] = {{320}, {481}};
inline constexpr auto kStapleOhpRows = GeneratedRows<3, 12>([](auto line) {
  line({0, A, A});
  for (LONG s : {1, 2, 3, 4, 5, 6, 7, 8, 10, 9, 11}) line({s, P, A});
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kMonoOwner,
                                                             kStapleOhpIn, kYesNoCols, kStapleOhpRows, P};
inline constexpr RuleInput kPunchOhpIn[] = {{341}, {481}};
inline constexpr auto kPunchOhpRows = GeneratedRows<3, 6>([](auto line) {
  line({0, A, A});
  for (LONG p : {4, 2, 3, 1, 5}) line({p, P, A});
});
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kMonoOwner,
                                                            kPunchOhpIn, kYesNoCols, kPunchOhpRows, P};
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr Arg kFoldOhpRows[] = {
    0, A, A,
    4, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kMonoOwner, kFoldOhpIn,
                                                      kYesNoCols, kFoldOhpRows, P};
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kSelectionOhpRows[] = {
    0, A, A,
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kMonoOwner,
                                                              kSelectionOhpIn, kYesNoCols, kSelectionOhpRows, P};

// 95. No booklet partition with a front cover.
inline constexpr RuleInput kCoverPartitionIn[] = {{404}, {321}, {446}};
inline constexpr Arg kCoverPartitionRows[] = {
    1, 2, 1, P,
    1, 2, 2, P,
};
inline constexpr RuleSpec CSR_COVERTYPEtoBOOKLETPARTITION{"CSR_COVERTYPEtoBOOKLETPARTITION", kMonoOwner,
                                                          kCoverPartitionIn, {}, kCoverPartitionRows, A};

// 96 to 98. A cover or insert sheet that is on not from the OHP insert sheets' tray (389); the row applies only
// while the two trays, read as integers, are equal.
template <DWORD TrayId>
bool SameTrayAsOhpSheets(CMemberLists&, CAttrSet& set) {
  // The sheet's tray first, then the insert sheets' tray.
  return rule_hooks::SameValuesInTurn(set, TrayId, 389);
}
inline constexpr Arg kSheetOhpTrayRows[] = {
    1, 1, P,
};
inline constexpr RuleGroup kFrontOhpTrayGroups[] = {{0, 0, kSheetOhpTrayRows, SameTrayAsOhpSheets<407>}};
inline constexpr RuleGroup kBackOhpTrayGroups[] = {{0, 0, kSheetOhpTrayRows, SameTrayAsOhpSheets<408>}};
inline constexpr RuleGroup kInsertOhpTrayGroups[] = {{0, 0, kSheetOhpTrayRows, SameTrayAsOhpSheets<409>}};
inline constexpr RuleInput kFrontOhpIn[] = {{404}, {481}};
inline constexpr RuleInput kBackOhpIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertOhpIn[] = {{406}, {481}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kMonoOwner,
                                                               kFrontOhpIn, {}, {}, A, nullptr, kFrontOhpTrayGroups};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kMonoOwner,
                                                              kBackOhpIn, {}, {}, A, nullptr, kBackOhpTrayGroups};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kMonoOwner,
                                                             kInsertOhpIn, {}, {}, A, nullptr, kInsertOhpTrayGroups};

}  // namespace grivolt
