// The finishing constraint rules of CQvDdmGrivoltMono_a that follow its paper, size and layout rules: binding
// margin, staple and punch positions by duplex, sheet and size, and the mixed-size positions; numbered by their
// place in the class's rule list.
#pragma once

#include "settingslib/models/grivolt/grivolt_mono_rules.h"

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
    P, nullptr, {}, MaskFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>};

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
    nullptr, {}, MaskFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>};

// Sizes the mixed-size positions take, and the larger and smaller of them.
inline constexpr LONG kMixSizes[] = {8, 9, 12, 13, 3, 1, 258, 257, 283, 282};
constexpr bool LargeMixSize(LONG s) { return OneOf(s, {8, 12, 257, 282, 3}); }

// 57. A mixed-size position needs "SameAsPaperSize" with a listed paper size; the rule applies only to a
// mixed-size staple or punch position.
int NoMixedPosition(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kMixSizeIn[] = {{262}, {8}, {320}, {341}};
inline constexpr auto kMixSizeRows = GeneratedRows<5, 30>([](auto line) {
  for (LONG s : kMixSizes) line({kSameAsPaperSize, s, 9, X, A});
  for (LONG s : kMixSizes) line({kSameAsPaperSize, s, 10, X, A});
  for (LONG s : kMixSizes) line({kSameAsPaperSize, s, X, 5, A});
});
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kMonoOwner, kMixSizeIn, {},
                                                        kMixSizeRows, P, NoMixedPosition};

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

}  // namespace grivolt
