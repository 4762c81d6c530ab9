// The constraint rules of CQvDdmGrivolt_a, numbered by their place in the class's rule list (38 to 113), its
// device-option rules, and the user-paper windows and facts of its rule helpers. Row tables it shares with the
// monochrome printers come from grivolt_mono_rules.h.
#pragma once

#include <array>

#include "settingslib/models/grivolt/grivolt_a.h"
#include "settingslib/models/grivolt/grivolt_mono_finishing_rules.h"
#include "settingslib/models/grivolt/grivolt_mono_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace grivolt::production {

using rule_values::A;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

using grivolt::kDuplexUserPaper;
using grivolt::kPunchFact;
using grivolt::kSaddleUserPaper;
using grivolt::OneOf;

inline constexpr const char* kOwner = "CQvDdmGrivolt_a";

// User papers (edges in 0.1 mm) of the two tray windows; those that may be printed on both sides come from
// grivolt_mono_rules.h (kDuplexUserPaper).
inline constexpr PaperWindow kFirstTrayUserPaper{1397, 2972, 1820, 4320};
inline constexpr PaperWindow kSecondTrayUserPaper{2100, 2413, 2970, 3300};
// User papers that take both double-staple edges (code 3), unless narrow and long; those that take none
// (code 48, kSaddleUserPaper) win over them.
constexpr bool NotNarrowAndLong(LONG shortEdge, LONG longEdge) { return !(shortEdge < 2030 && longEdge >= 2970); }
inline constexpr PaperWindow kDoubleStapleUserPaper{1820, 2970, 2030, 4320, NotNarrowAndLong};

// Double-staple codes by effective output size: bit 0 the long edge, bit 1 the short edge.
inline constexpr SizeAnswer<1> kStapleCodes[] = {
    {13, {1}},   {1, {35}},   {9, {35}},   {14, {34}},  {5, {34}},   {12, {34}},  {3, {34}},
    {8, {34}},   {7, {1}},    {259, {3}},  {280, {34}}, {276, {34}}, {281, {35}}, {44, {35}},
    {260, {32}}, {261, {32}}, {285, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
// Each size's two rows together: "SameAsPaperSize" with that paper size, then that output size with any paper
// size, before the next size's.
inline constexpr auto kStapleCodeRows = EffectiveSizeRows(kEachSizeInTurn, kStapleCodes);
// No size row matched: the user papers decide (a size input missing gives 0).
inline constexpr LONG kNoStapleCodeRow = -1;
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleCodeRows, {},
                                      kNoStapleCodeRow};
// Punch codes by the same sizes of the family and the punch-hole setting, each size's two rows together.
inline constexpr auto kPunchCodeRows = EffectiveSizeRows(kEachSizeInTurn, grivolt::kPunchMasks);
inline constexpr FactSpec kPunchCodeFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", grivolt::kPunchFactIn,
                                         grivolt::kHoleSettingCols, kPunchCodeRows};

// Pages per sheet at which the page stands upright on the sheet (1, 4, 16) or turns (2, 8, 32).
constexpr bool UprightCount(LONG nup) { return nup == 1 || nup == 4 || nup == 16; }

// ---- rules I: colour, copies, paper source and paper size

// 38. Black and white allows only the colour adjustment "Offer".
inline constexpr RuleInput kColorIcmIn[] = {{270}, {293}};
inline constexpr Arg kColorIcmRows[] = {
    1, 3, P,
    1, 1, P,
    1, 4, P,
};
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwner, kColorIcmIn, {}, kColorIcmRows, A};

// 39, 40. A sample print needs more than one copy; OHP interleaf sheets only one.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kOwner);
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, P};

// 41. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray6,
// Tray5); a user paper by the helper's windows: both for "Auto", the first for Tray1 and Tray2, the second for
// Tray6.
constexpr std::array<Arg, 7> TrayResults(LONG s) {
  if (!words::IsUserSize(s)) return grivolt::TrayResults(s);
  return {UserFlag(s, 40), UserFlag(s, 0), UserFlag(s, 0), P, P, UserFlag(s, 20), A};
}
inline constexpr auto kTraySizeRows = SizeRows<7, 113>(kTraySizes, TrayResults, 277);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kTrayIn, kTrayCols, kTraySizeRows, P, nullptr, {},
    ThreeFlagArrays<CQvDdmGrivolt_a, &CQvDdmGrivolt_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// 42. The effective output sizes that may be printed without duplex and on both sides.
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivolt_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>};

// ---- rules II: stapling, saddle stitching, punching, folding and paper type

// 43, 74. Double staples by the staple code of the effective output size (flag k = bit k): on the side by the
// sheet's long-edge bit, on the top or bottom by the other one; no staple, corners, mixed sizes and saddle
// stitching always.
inline constexpr auto kStaplePositionRows = GeneratedRows<4, 32>([](auto line) {
  for (LONG s : {0, 9, 10, 2, 4, 8, 6, 11}) line({s, X, A, A});
  for (LONG s : {1, 5, 3, 7}) {
    const bool side = s == 1 || s == 5;
    for (LONG nup : kNups)
      if (side == UprightCount(nup))
        line({s, nup, Flag(0), Flag(1)});
      else
        line({s, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows, P, nullptr,
    {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 44. A booklet on the saddle stapler needs one of the listed output sizes or a user paper.
inline constexpr auto kSaddleRows = GeneratedRows<5, 75>([](auto line) {
  line({X, X, X, 0, A});
  line({X, X, 0, 1, A});
  line({X, X, 1, 1, A});
  for (LONG s : {9, 8, 12, 280, 1, 14, 5, 276, 3, 281, 44, 260, 261, 285, 257, 282})
    line({kSameAsPaperSize, s, 2, 1, A});
  for (LONG s : {1, 9, 14, 5, 12, 3, 8, 280, 276, 281, 44, 260, 261, 285, 257, 282}) line({s, X, 2, 1, A});
  for (LONG u : kUserSizes) line({kSameAsPaperSize, u, 2, 1, A});
  for (LONG u : kUserSizes) line({u, X, 2, 1, A});
});
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, kSaddleIn, {}, kSaddleRows, P};

// 45, 81. Punch positions by the punch code (flag k = bit k).
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchPositionIn, kOrientationCols, kPunchPositionRows, P, nullptr, {},
    MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 46. Folio folding only for the listed explicit output sizes, some of them not with mixed sizes (columns
// FoldingNone, FoldingFolio).
inline constexpr RuleInput kFoldingIn[] = {{262}, {8}, {498}, {4097}};
inline constexpr auto kFoldingRows = GeneratedRows<5, 17>([](auto line) {
  for (LONG s : {9, 13, 3, 258, 283}) line({s, X, 1, A, P});
  for (LONG s : {8, 12, 9, 1, 14, 5, 276, 3, 257, 282, 281}) line({s, X, X, A, A});
  line({X, X, X, A, P});
});
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kFoldingIn, kFoldingCols,
                                                kFoldingRows, P};

// 47. The device's 8K/16K setting (806) names which of the two kinds of these sizes is missing.
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kOwner, k8K16KIn, {}, k8K16KRows, A};

// 48. Envelopes, postcards and small cards need thick paper, index paper needs A4 or 8.5X11, and OHP film no
// user paper; the paper type is the tray's for the manual feed, else the one for automatic selection.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, PaperTypeBySize};

// ---- rules III: N-up, page composition, forms, booklets and paper type

// 49 to 54, 56, 58 to 60. Page composition against N-up, forms, origin, duplex, staples, punching, output size,
// the booklet tray and covers.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE =
    common::OwnedBy(common::WithDefault(common::CSR_NUPtoPAGECOMPOSETYPE, P), kOwner);
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kOwner, kNupFormIn, {}, kNupFormRows, A};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kOriginIn, kComposeCols,
                                                      kOriginRows, P};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, P};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{
    "CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner, kComposeStapleIn, kComposeCols, kComposeStapleRows, P};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM{"CSR_PAGECOMPOSETYPEtoFORM", kOwner, kComposeFormIn, {},
                                                    kComposeFormRows, A};
// 55. No poster, whenever the rule runs.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, A};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{
    "CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner, kComposePunchIn, kComposeCols, kComposePunchRows, P};

// 57. Paper types from the manual feed that cannot be printed on both sides (columns None, LongEdge,
// ShortEdge).
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = GeneratedRows<5, 16>([](auto line) {
  for (LONG t : {0, 11, 13, 14, 15, 16, 17, 1}) line({t, 4, A, A, A});
  for (LONG t : {2, 3}) line({t, 4, A, P, P});
  line({12, 4, A, A, A});
  line({22, 4, A, P, P});
  line({56, 4, A, A, A});
  for (LONG t : {9, 54, 55}) line({t, 4, A, P, P});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, A};

inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{
    "CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", kOwner, kComposeOutIn, kComposeCols, kComposeOutRows, A};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kOwner, kBookletTrayIn, {}, kBookletTrayRows, A};
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET{"CSR_BOOKLETtoCOVERSHEET", kOwner, kBookletCoverIn, {},
                                                  kBookletCoverRows, A};

// The paper types that take no saddle-stitched booklet, no cover with a staple or punch, and so on.
inline constexpr LONG kSpecialTypes[] = {22, 7, 8, 3, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6};

// 61. A saddle-stitched booklet on those types, from the manual feed by its type, from "Auto" by the type for
// automatic selection.
inline constexpr RuleInput kBinSaddleIn[] = {{388}, {4102}, {265}, {321}, {496}};
inline constexpr auto kBinSaddleRows = GeneratedRows<6, 28>([](auto line) {
  for (LONG t : kSpecialTypes) line({t, X, 4, 2, 1, P});
  for (LONG t : kSpecialTypes) line({X, t, 7, 2, 1, P});
});
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING{
    "CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING", kOwner, kBinSaddleIn, {}, kBinSaddleRows, A};

// 62. On the saddle stapler a booklet has at most the device's number of sheets.
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET = common::OwnedBy(grivolt::CSR_BOOKLETNUMtoMAXBOKLET, kOwner);

// ---- rules IV: binding margin side, duplex, stapling, punching and collation

// 63. Binding-margin sides by duplex and the sheet's orientation.
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, kMarginSideIn, kOrientationCols, kMarginSideRows, P};

// 64. Posters and booklets take no binding margin.
inline constexpr RuleInput kComposeMarginIn[] = {{267}, {321}};
inline constexpr auto kComposeMarginRows = GeneratedRows<4, 9>([](auto line) {
  line({0, A, A, A});
  for (LONG m : {6, 8, 4, 5, 3, 7, 1, 2}) line({m, A, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner, kComposeMarginIn,
                                                          kComposeCols, kComposeMarginRows, P};

// 65. Double staples on the edge that duplex binds along, by the sheet's orientation.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr auto kDuplexStapleRows = GeneratedRows<5, 57>([](auto line) {
  line({1, X, X, A, A});
  for (LONG s : {0, 9, 10, 2, 4, 8, 6, 11}) line({X, s, X, A, A});
  for (LONG duplex : {2, 3})
    for (LONG s : {1, 5, 3, 7}) {
      const bool side = s == 1 || s == 5;
      const bool portAllowed = side == (duplex == 2);
      for (LONG nup : kNups) {
        const bool port = UprightCount(nup) ? portAllowed : !portAllowed;
        line({duplex, s, nup, port ? A : P, port ? P : A});
      }
    }
});
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};

// 66. Staples on the binding side; the mixed-size staples need no binding margin.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(grivolt::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 67. The binding side by the sheet's orientation.
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr auto kMarginNupRows = GeneratedRows<4, 48>([](auto line) {
  for (LONG m : {6, 8, 4, 5, 3, 7, 1, 2}) {
    const int port = m == 6 || m == 8 || m == 1 || m == 2 ? A : P, land = port == A ? P : A;
    for (LONG nup : kNups) line({m, nup, UprightCount(nup) ? port : land, UprightCount(nup) ? land : port});
  }
});
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          kOrientationCols, kMarginNupRows, A};

// 68, 71. Mixed-size printing and print-position adjustment need no binding margin (columns on, off).
inline constexpr Arg kOnOffCols[] = {1, 0};
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(grivolt::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// 69. Punching on the edge that duplex binds along.
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {295}, {16}, {7}};
inline constexpr auto kDuplexPunchRows = GeneratedRows<5, 108>([](auto line) {
  for (LONG p : {0, 1, 2, 3, 4, 5})
    for (LONG nup : kNups)
      for (LONG duplex : {1, 2, 3}) {
        if (p == 0 || p == 5 || duplex == 1) {
          line({p, nup, duplex, A, A});
          continue;
        }
        const bool side = p == 1 || p == 3;
        const bool portAllowed = side == (duplex == 2);
        const bool port = UprightCount(nup) ? portAllowed : !portAllowed;
        line({p, nup, duplex, port ? A : P, port ? P : A});
      }
});
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, kOrientationCols, kDuplexPunchRows, P};

// 70. Punching on the binding side.
inline constexpr RuleInput kMarginPunchIn[] = {{341}, {267}};
inline constexpr auto kMarginPunchRows = GeneratedRows<3, 24>([](auto line) {
  struct Edge {
    LONG punch, sides[6];
  };
  for (const Edge& e : {Edge{1, {2, 3, 7, 5, 6, 8}}, Edge{2, {1, 2, 7, 4, 5, 8}}, Edge{3, {1, 3, 7, 4, 6, 8}},
                        Edge{4, {1, 2, 3, 4, 5, 6}}})
    for (LONG m : e.sides) line({e.punch, m, P});
});
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION{"CSR_MARGINSIDEtoPUNCHPOSITION", kOwner, kMarginPunchIn, {},
                                                        kMarginPunchRows, A};

inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION =
    common::OwnedBy(grivolt::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);

// 72. Posters and booklets take no print-position adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(grivolt::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// 73. Every staple position needs collation (columns collated, not collated).
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = common::OwnedBy(grivolt::CSR_STAPLEPOSITIONtoCOLLATE, kOwner);

inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows,
    P, nullptr, {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// ---- rules V: staple and output size, covers, output bins and saddle stitching

// 75. A fixed staple position or saddle stitching needs an explicit output size, the mixed-size staples
// "SameAsPaperSize".
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE =
    common::OwnedBy(grivolt::CSR_STAPLEPOSITIONtoDMPAPER_NONE, kOwner);

// 76 to 78. With a cover or the insert sheets from the manual feed, its paper type (388) limits stapling,
// saddle stitching and punching; otherwise the helper decides the rule.
inline constexpr auto kCoverHook = FactHook<&CQvDdmGrivolt_a::LO_CSR_COVERBINtoCOVERTYPE, 0, A>;
inline constexpr RuleInput kCoverStapleIn[] = {{388}, {320}};
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
// One row per paper type: whether the staple positions 1 to 10 and saddle stitching are allowed.
struct CoverStaple {
  LONG type;
  int positions, saddle;
};
inline constexpr CoverStaple kCoverStaples[] = {
    {7, A, P},  {2, P, A},  {8, P, P},  {3, P, P},  {22, A, P}, {56, A, P}, {9, P, P},  {58, P, P},
    {54, A, P}, {55, P, P}, {24, A, P}, {25, A, P}, {29, P, P}, {30, P, P}, {6, P, P},
};
inline constexpr auto kCoverStapleRows = GeneratedRows<13, 15>([](auto line) {
  for (const CoverStaple& c : kCoverStaples) {
    const int p = c.positions, s = c.saddle;
    line({c.type, A, p, p, p, p, p, p, p, p, p, p, s});
  }
});
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleIn, kStapleCols,
                                                  kCoverStapleRows, A, kCoverHook};

inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {321}, {496}};
inline constexpr auto kCoverSaddleRows = GeneratedRows<4, 14>([](auto line) {
  for (LONG t : {7, 8, 3, 22, 56, 9, 58, 54, 55, 24, 25, 29, 30, 6}) line({t, 2, 1, P});
});
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn,
                                                          {}, kCoverSaddleRows, A, kCoverHook};

inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr auto kCoverPunchRows = GeneratedRows<7, 10>([](auto line) {
  for (LONG t : {2, 8, 3, 56, 9, 58, 55, 29, 30, 6}) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, A, kCoverHook};

// 79, 80. The finisher and booklet-tray bins by the paper type from the manual feed (388) or from "Auto"
// (4102); columns MainTray, 23, Finisher, BookletTray; any other bin is refused.
inline constexpr Arg kOutBinCols[] = {1, 23, 12, 21};
struct BinTypes {
  LONG type;
  int finisher, booklet;
};
inline constexpr BinTypes kBinTypes[] = {
    {0, A, A},  {11, A, A}, {13, A, A}, {14, A, A}, {15, A, A}, {16, A, A}, {17, A, A}, {1, A, A},
    {7, A, P},  {2, P, A},  {8, P, P},  {3, P, P},  {22, A, A}, {56, A, P}, {9, P, P},  {58, P, P},
    {54, A, P}, {55, P, P}, {24, A, P}, {25, A, P}, {29, P, P}, {30, P, P}, {6, P, P},
};
template <LONG Tray>
inline constexpr auto kBinTypeRows = GeneratedRows<6, 24>([](auto line) {
  for (const BinTypes& b : kBinTypes) line({Tray, b.type, A, A, b.finisher, b.booklet});
  line({X, X, A, A, A, A});
});
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr RuleInput kOutBinTypeApsIn[] = {{265}, {4102}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, kOutBinCols,
                                                kBinTypeRows<4>, P};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinTypeApsIn, kOutBinCols,
                                                   kBinTypeRows<7>, P};

inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchPositionIn, kOrientationCols, kPunchPositionRows, P,
    nullptr, {}, MaskFlags<&CQvDdmGrivolt_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 82. Saddle stitching, and a saddle-stitched booklet, not from Tray3, Tray4 or Tray6 (columns Auto, Tray1,
// Tray2, Tray3, Tray4, Tray5, Tray6).
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN =
    common::OwnedBy(grivolt::CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN, kOwner);

// 83 to 85. Nor the covers or the insert sheets from those trays.
inline constexpr LONG kNoSaddleTrays[] = {2, 257, 11};
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {321}, {496}, {404}, {407}};
inline constexpr auto kSaddleFrontRows = GeneratedRows<6, 6>([](auto line) {
  for (LONG t : kNoSaddleTrays) line({11, X, X, 1, t, P});
  for (LONG t : kNoSaddleTrays) line({0, 2, 1, 1, t, P});
});
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, {}, kSaddleFrontRows, A};
inline constexpr auto kSaddleCoverRows = GeneratedRows<4, 3>([](auto line) {
  for (LONG t : kNoSaddleTrays) line({11, 1, t, P});
});
inline constexpr RuleInput kSaddleBackIn[] = {{320}, {405}, {408}};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner, kSaddleBackIn, {}, kSaddleCoverRows, A};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, {}, kSaddleCoverRows, A};

// 86. Stapled output only to the finisher bin, saddle-stitched output only to the booklet tray.
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION = common::OwnedBy(grivolt::CSR_OUTBINtoSTAPLEPOSITION, kOwner);

// ---- rules VI: mixed-size stapling and punching, punch positions

// 87. A mixed-size staple or punch only with "SameAsPaperSize" and one of the listed paper sizes; without one
// the rule allows.
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_STAPLE_MIXSIZEtoPAPERSIZE, kOwner);

// 88. A mixed-size position needs mixed-size printing; 89. only at one page per sheet.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    common::OwnedBy(grivolt::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER =
    common::OwnedBy(grivolt::CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER, kOwner);

// 90. The second mixed-size staple and mixed-size punching not bound along the paper's other edge.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX =
    common::OwnedBy(grivolt::CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX, kOwner);

// 91. Allows every set that holds its inputs.
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {265}};
inline constexpr Arg kMixTrayRows[] = {
    9,  X, 7, A,
    10, X, 7, A,
    X,  5, 7, A,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixTrayIn, {}, kMixTrayRows, A};

// 92. A mixed-size staple with no punch at an edge, mixed-size punching with no staple at a position.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH =
    common::OwnedBy(grivolt::CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH, kOwner);

// 93, 94. Punching at an edge needs an explicit output size, mixed-size punching "SameAsPaperSize".
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER = common::OwnedBy(grivolt::CSR_PUNCHPOSITIONtoOUTPAPER, kOwner);
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER =
    common::OwnedBy(grivolt::CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER, kOwner);

// 95. Staples on the punched edge.
inline constexpr RuleInput kPunchStapleIn[] = {{341}, {320}};
inline constexpr auto kPunchStapleRows = GeneratedRows<3, 20>([](auto line) {
  struct Edge {
    LONG punch, staples[5];
  };
  for (const Edge& e : {Edge{1, {3, 4, 5, 6, 7}}, Edge{2, {1, 5, 6, 7, 8}}, Edge{3, {1, 2, 3, 7, 8}},
                        Edge{4, {1, 2, 3, 4, 5}}})
    for (LONG s : e.staples) line({e.punch, s, P});
});
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION{"CSR_STAPLEPOSITIONtoPUNCHPOSITION", kOwner,
                                                            kPunchStapleIn, {}, kPunchStapleRows, A};

// ---- rules VII: folding, three-hole punching and cover trays

// 96. Folio folding not from Tray3, Tray4 or Tray6 (columns FoldingNone, FoldingFolio).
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
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN{"CSR_FOLDINGtoINPUTBIN", kOwner, kFoldTrayIn, kFoldingCols,
                                                kFoldTrayRows, P};

// 97. Folio folding only to the booklet tray among the main tray, the finisher and the booklet tray.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
inline constexpr Arg kFoldBinCols[] = {1, 12, 21};
inline constexpr Arg kFoldBinRows[] = {
    0, A, A, A,
    4, P, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, kFoldBinCols, kFoldBinRows,
                                              A};

// 98, 99. Folding with no staple and no punch.
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr auto kFoldStapleRows = GeneratedRows<2, 11>([](auto line) {
  for (LONG s = 1; s <= 11; ++s) line({s, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE = common::OwnedBy(grivolt::CSR_FOLDINGtoSTAPLE, kOwner);
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr auto kFoldPunchRows = GeneratedRows<2, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({p, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH = common::OwnedBy(grivolt::CSR_FOLDINGtoPUNCH, kOwner);

// 100. Folding with no cover and no insert sheets.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
using common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER = common::OwnedBy(grivolt::CSR_FOLDINGtoCOVER, kOwner);

// 101. Folding needs page composition "None".
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    4, A, P, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn, kComposeCols,
                                                   kComposeFoldRows, A};

// 102. With the three-hole unit, no corner staple on the punched edge of the listed output sizes: table A
// while the page stands as the sheet does (portrait at 1, 4 or 16 pages per sheet, else at 2, 8 or 32),
// else table B.
bool PageAlongSheet(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kThreeHoleIn[] = {{262}, {1058}, {341}, {320}};
enum class Corners { SideEdges, TopEdges };
constexpr void CornerLines(auto& line, LONG size, Corners c) {
  if (c == Corners::SideEdges) {
    line({size, 1, 1, 2, P});
    line({size, 1, 1, 8, P});
    line({size, 1, 3, 4, P});
    line({size, 1, 3, 6, P});
  } else {
    line({size, 1, 2, 2, P});
    line({size, 1, 2, 4, P});
    line({size, 1, 4, 8, P});
    line({size, 1, 4, 6, P});
  }
}
struct SizeCorners {
  LONG size;
  Corners corners;
};
inline constexpr SizeCorners kThreeHoleSizesA[] = {
    {13, Corners::SideEdges},  {12, Corners::TopEdges},  {258, Corners::SideEdges}, {257, Corners::TopEdges},
    {283, Corners::SideEdges}, {282, Corners::TopEdges}, {7, Corners::SideEdges},   {259, Corners::SideEdges},
};
inline constexpr SizeCorners kThreeHoleSizesB[] = {
    {13, Corners::TopEdges},   {12, Corners::SideEdges}, {258, Corners::TopEdges},
    {257, Corners::SideEdges}, {282, Corners::SideEdges}, {283, Corners::TopEdges},
};
inline constexpr auto kThreeHoleRowsA = GeneratedRows<5, 32>([](auto line) {
  for (const SizeCorners& s : kThreeHoleSizesA) CornerLines(line, s.size, s.corners);
});
inline constexpr auto kThreeHoleRowsB = GeneratedRows<5, 24>([](auto line) {
  for (const SizeCorners& s : kThreeHoleSizesB) CornerLines(line, s.size, s.corners);
});
inline constexpr RuleGroup kThreeHoleGroups[] = {{0, 0, kThreeHoleRowsA, PageAlongSheet}, {0, 0, kThreeHoleRowsB}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kThreeHoleIn, {}, {}, A, nullptr,
                                             kThreeHoleGroups};

// 103 to 105. A cover or the insert sheets from Tray3, Tray4 or Tray6 exclude a pair of double staples, as the
// helper answers.
inline constexpr auto kCoverTrayFlag = FactFlag<&CQvDdmGrivolt_a::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr Arg kCoverTrayRows[] = {
    1, 2,   Flag(0),
    1, 257, Flag(0),
    1, 11,  Flag(0),
};
inline constexpr RuleInput kFrontTrayIn[] = {{404}, {407}};
inline constexpr RuleInput kBackTrayIn[] = {{405}, {408}};
inline constexpr RuleInput kInsertTrayIn[] = {{406}, {409}};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             kFrontTrayIn, {}, kCoverTrayRows, A, nullptr, {},
                                                             kCoverTrayFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner, kBackTrayIn,
                                                            {}, kCoverTrayRows, A, nullptr, {}, kCoverTrayFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              kInsertTrayIn, {}, kCoverTrayRows, A, nullptr, {},
                                                              kCoverTrayFlag};

// ---- rules VIII: output selection, print types, hard disk, polish, offset and booklet tray

// 106. The high-capacity stacker needs a finisher.
inline constexpr RuleSpec CSR_FINISHERtoOUTPUTSELECT = common::OwnedBy(grivolt::CSR_FINISHERtoOUTPUTSELECT, kOwner);

// 107, 108. A sample print and a print to the box need collation.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(grivolt::CSR_PRINTTYPEtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoPRIVATECOLLATE =
    common::OwnedBy(grivolt::CSR_PRINTTYPEtoPRIVATECOLLATE, kOwner);

// 109. Confidential and sample printing need a user name (1033), unless the application value is 2.
int ApplicationTwo(CMemberLists& owner, CAttrSet& set, int* result);
bool UserNameGiven(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleInput kUserNameIn[] = {{334}, {1033}};
inline constexpr Arg kWithUserNameRows[] = {
    1, X, A,
    2, X, A,
};
inline constexpr Arg kWithoutUserNameRows[] = {
    1, X, P,
    2, X, P,
};
inline constexpr RuleGroup kUserNameGroups[] = {{0, 0, kWithUserNameRows, UserNameGiven},
                                                {0, 0, kWithoutUserNameRows}};
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME{"CSR_PRINTTYPEtoUSERNAME", kOwner, kUserNameIn, {}, {}, A,
                                                  ApplicationTwo, kUserNameGroups};

// 110. Every print type but "No" needs the hard disk (columns fitted, not fitted).
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(grivolt::CSR_HDD, kOwner);

// 111. Print mode "Polish" needs the device options 799 and 803.
inline constexpr RuleInput kPolishIn[] = {{271}, {799}, {803}};
inline constexpr Arg kPolishRows[] = {
    1288, 0, X, P,
    1288, X, 1, P,
    1288, X, 2, P,
};
inline constexpr RuleSpec CSR_POLISH{"CSR_POLISH", kOwner, kPolishIn, {}, kPolishRows, A};

// 112. Offset output needs an offset tray or a finisher (columns None, Job, Set).
inline constexpr RuleSpec CSR_OFFSETTRAYtoOFFSETOUT = common::OwnedBy(grivolt::CSR_OFFSETTRAYtoOFFSETOUT, kOwner);

// 113. A saddle-stitched booklet goes to the booklet tray.
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER =
    common::OwnedBy(grivolt::CSR_OUTBINtoUSE_SADDLESTAPLER, kOwner);

// ---- device-option converters: each corrects the settings the device cannot carry out, and answers 1

// The 8K/16K sizes of the kind the device does not have (806): the targets looked up first, each size step
// writing before it tests what follows it.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};
using grivolt::DEVAC_PunchHoleStatusToPunchHole;

// Sizes the paper-size group (804) does not offer: the paper size becomes A4, the output size
// "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, 20, 27, 37, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 269, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 88, 43, 269, 257, 258, 282, 283, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};

// A confidential or sample print without a user name (1033 an empty text) becomes a plain print.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Print mode "Polish" becomes "Normal" unless the device has both options for it (799 = 1, 803 = 3).
class DEVAC_POLISH : public CAttrConverter {
 public:
  explicit DEVAC_POLISH(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_POLISH") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules

// 1. A job owner mode 6 is refused on the Windows 9x family.
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kOwner, kOsJobOwnerIn, {}, kOsJobOwnerRows, A,
                                              NotOn9xFamily};
// 2. A job-end mail needs an address.
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kOwner, kJobEndMailIn, {}, kJobEndMailRows, A, MailAddressGiven};
// 3. A job owner given by name without the pop-up needs the name of its side.
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kOwner, kJobOwnerIn, {}, {}, A, OwnerNamesGiven};

}  // namespace grivolt::production
