// The constraint rules of CQvDdmGrivoltMono_a, numbered by their place in the class's rule list, and the
// user-paper windows of its rule helpers.
#pragma once

#include <array>
#include <initializer_list>

#include "settingslib/models/grivolt/grivolt_mono.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/paper_size_group_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/words.h"

namespace grivolt {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kMonoOwner = "CQvDdmGrivoltMono_a";

// User papers (edges in 0.1 mm) that may be printed, fed from the trays, and printed on both sides.
inline constexpr PaperWindow kPrintableUserPaper{1000, 3300, 1480, 4880};
inline constexpr PaperWindow kTrayUserPaper{1397, 2972, 1820, 4320};
inline constexpr PaperWindow kDuplexUserPaper{1397, 3300, 1820, 4880};
// User papers that may be saddle-stitched, and that may be stapled at a corner or side.
inline constexpr PaperWindow kSaddleUserPaper{2100, 3300, 2794, 4572};
constexpr bool NotNarrowAndLong(LONG shortEdge, LONG longEdge) { return !(shortEdge < 2030 && longEdge > 2970); }
inline constexpr PaperWindow kStapleUserPaper{1820, 2970, 2030, 4320, NotNarrowAndLong};

// The effective output size's rows of the masks: each size's (SameAsPaperSize, s) row, then its (s, any) row.
inline constexpr SizeOrder kMonoSizesInTurn{SizeInputs::OutputThenPaper, SizeRuns::EachSizeInTurn};

// Staple masks by effective output size: bits 0 and 1 a position in portrait and landscape of the unturned
// page, bits 4 and 5 saddle stitching.
inline constexpr RuleInput kSizeFactIn[] = {{262}, {8}};
inline constexpr SizeAnswer<1> kStapleMasks[] = {
    {9, {35}},   {8, {34}},   {13, {1}},   {12, {34}},  {7, {1}},    {259, {3}},  {280, {34}},
    {1, {35}},   {14, {34}},  {5, {34}},   {276, {34}}, {3, {34}},   {281, {35}}, {44, {35}},
    {260, {32}}, {261, {32}}, {285, {32}}, {258, {1}},  {257, {34}}, {283, {1}},  {282, {34}},
};
inline constexpr auto kStapleMaskRows = EffectiveSizeRows(kMonoSizesInTurn, kStapleMasks);
// No size row matched: the user papers decide (a size input missing gives 0).
inline constexpr LONG kNoStapleMaskRow = -1;
inline constexpr FactSpec kStapleFact{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kSizeFactIn, {}, kStapleMaskRows, {},
                                      kNoStapleMaskRow};

// Punch masks by effective output size and the punch-hole setting (1058).
inline constexpr RuleInput kPunchFactIn[] = {{262}, {8}, {1058}};
inline constexpr Arg kHoleSettingCols[] = {0, 1};
inline constexpr SizeAnswer<2> kPunchMasks[] = {
    {9, {3, 1}},   {8, {2, 2}},   {13, {1, 1}},  {12, {2, 2}},  {7, {1, 1}},   {259, {3, 1}},
    {280, {2, 0}}, {1, {3, 1}},   {14, {2, 0}},  {5, {2, 0}},   {276, {2, 2}}, {3, {2, 2}},
    {258, {1, 1}}, {257, {2, 2}}, {283, {1, 1}}, {282, {2, 2}}, {281, {1, 1}}, {44, {1, 1}},
};
inline constexpr auto kPunchMaskRows = EffectiveSizeRows(kMonoSizesInTurn, kPunchMasks);
inline constexpr FactSpec kPunchFact{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchFactIn, kHoleSettingCols,
                                     kPunchMaskRows};

// The effective output size: rows (SameAsPaperSize, s) for each size, then (s, any) for the same sizes,
// with the results `results(s)` over the columns; `skipSecond` has no row of the second kind. The row count
// is checked.
template <size_t Cols, size_t Count, size_t N, class Results>
constexpr auto SizeRows(const LONG (&sizes)[N], Results results, LONG skipSecond = -1) {
  std::array<Arg, (2 + Cols) * Count> rows{};
  size_t at = 0;
  for (int block = 0; block < 2; ++block)
    for (LONG s : sizes) {
      if (block == 1 && s == skipSecond) continue;
      if (at + 2 + Cols > rows.size()) throw "more size rows than counted";
      rows[at++] = block == 0 ? Arg(kSameAsPaperSize) : Arg(s);
      rows[at++] = block == 0 ? Arg(s) : Arg(X);
      for (const Arg& r : results(s)) rows[at++] = r;
    }
  if (at != rows.size()) throw "fewer size rows than counted";
  return rows;
}

using value_tests::OneOf;

// ---- paper rules

// 1. A sample print needs more than one copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(common::CSR_PRINTTYPEtoCOPIES, kMonoOwner);

// 2. OHP insert sheets only with one copy.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kMonoOwner, kOhpCopiesIn, {}, kOhpCopiesRows,
                                               P};

// 3. A user paper printed (as the output size, or as the paper size at its own size) must be one the helper
// marks.
inline constexpr auto kUserPaperRows = GeneratedRows<3, 40>([](auto line) {
  for (LONG code : kUserSizes) line({kSameAsPaperSize, code, UserFlag(code)});
  for (LONG code : kUserSizes) line({code, X, UserFlag(code)});
});
inline constexpr RuleInput kUserPaperIn[] = {{262}, {8}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kMonoOwner, kUserPaperIn, {}, kUserPaperRows, A, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, 0>};

// 4. The trays each effective output size may be fed from (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray6,
// Tray5); a size not listed from none.
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 11, 4};
inline constexpr LONG kTraySizes[] = {270, 66,  8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257, 283,
                                      282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  277, 276, 3,   260,
                                      284, 285, 286, 281, 82,  30,  28,  262, 263, 264, 265, 266, 287, 288, 289,
                                      290, 291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
constexpr std::array<Arg, 7> TrayResults(LONG s) {
  if (words::IsUserSize(s)) {
    const int fit = UserFlag(s);
    return {fit, fit, fit, P, P, P, A};
  }
  if (OneOf(s, {270, 66, 277})) return {P, P, P, P, P, P, P};
  if (OneOf(s, {9, 13, 1, 7})) return {A, A, A, A, A, A, A};
  if (OneOf(s, {8, 12, 11, 258, 257, 283, 282, 5, 6, 259, 14, 3})) return {A, A, A, P, P, P, A};
  return {P, P, P, P, P, P, A};
}
inline constexpr auto kTraySizeRows = SizeRows<7, 113>(kTraySizes, TrayResults, 277);
inline constexpr RuleInput kTrayIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kMonoOwner, kTrayIn, kTrayCols, kTraySizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 0>};

// 5. The same for the OHP insert-sheet tray, only while OHP insert sheets are on.
inline constexpr FlagProvider kTrayUserPaperFlags =
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION, 0>;
// Without OHP insert sheets (481 is 0) any size and tray; the tray flags are asked before, on every check.
int OhpInsertSheetsOff(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpTrayIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{
    "CSR_OHPINSERTSHEETBINtoPAPERSIZE", kMonoOwner, kOhpTrayIn, kTrayCols, kTraySizeRows, P, OhpInsertSheetsOff, {},
    kTrayUserPaperFlags, FlagCall::BeforeHook};

// 6. The effective output sizes that may be printed without duplex and on both sides (columns None,
// LongEdge, ShortEdge); any other size is refused.
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr LONG kDuplexSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  30,  28,  261, 258, 257, 283,
                                        282, 1,   5,   278, 279, 6,   7,   259, 280, 14,  44,  276, 3,   260, 284,
                                        274, 285, 286, 281, 82,  262, 263, 264, 265, 266, 287, 288, 289, 290, 291,
                                        292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
constexpr std::array<Arg, 3> DuplexResults(LONG s) {
  if (words::IsUserSize(s)) return {A, UserFlag(s), UserFlag(s)};
  if (OneOf(s, {88, 70, 43, 73, 30, 28, 278, 279, 82})) return {A, P, P};
  return {A, A, A};
}
inline constexpr auto kDuplexOutRows = SizeRows<3, 110>(kDuplexSizes, DuplexResults);
inline constexpr RuleInput kDuplexOutIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kMonoOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>};

// ---- finishing rules

// Pages per sheet; at 2, 8 and 32 the page is turned on the sheet.
inline constexpr LONG kNups[] = {1, 2, 4, 8, 16, 32};
constexpr bool Upright(LONG nup) { return nup == 1 || nup == 4 || nup == 16; }
inline constexpr Arg kOrientationCols[] = {1, 2};

// 7. Staple positions by the staple mask of the effective output size (flag k = bit k): corners when either
// orientation bit is set, saddle stitching by bits 4 and 5, double stapling on the side by the sheet's
// orientation bit, on the top or bottom by the other one.
inline constexpr auto kStaplePositionRows = GeneratedRows<4, 32>([](auto line) {
  for (LONG s : {0, 9, 10}) line({s, X, A, A});
  for (LONG s : {2, 4, 8, 6}) line({s, X, AnyFlag(0, 1), AnyFlag(0, 1)});
  line({11, X, AnyFlag(4, 5), AnyFlag(4, 5)});
  for (LONG s : {1, 5, 3, 7}) {
    const bool side = s == 1 || s == 5;
    for (LONG nup : kNups)
      if (side == Upright(nup))
        line({s, nup, Flag(0), Flag(1)});
      else
        line({s, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleInput kStaplePositionIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kMonoOwner, kStaplePositionIn, kOrientationCols, kStaplePositionRows, P,
    nullptr, {}, MaskFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 8. The high-capacity stacker by the output size only (columns NotSpecified, HighCapacityStacker).
inline constexpr RuleInput kStackerIn[] = {{262}, {8}, {444}};
inline constexpr Arg kStackerCols[] = {0, 1};
inline constexpr auto kStackerRows = GeneratedRows<4, 54>([](auto line) {
  for (LONG s : {8, 12, 9, 13, 11, 88, 70, 43, 73, 261, 258, 257, 283, 282, 1, 5, 278,
                 279, 6, 7, 259, 280, 14, 44, 276, 3, 260, 284, 285, 286, 281, 82, 30, 28})
    line({s, X, A, OneOf(s, {11, 88, 70, 43, 73, 278, 279, 6, 82, 30, 28}) ? P : A});
  for (LONG s : kUserSizes) line({s, X, A, P});
});
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECT{"CSR_OUTPAPERtoOUTPUTSELECT", kMonoOwner, kStackerIn, kStackerCols,
                                                     kStackerRows, A};

// 9. A booklet on the saddle stapler needs one of the listed output sizes or a user paper the helper marks.
inline constexpr RuleInput kSaddleIn[] = {{262}, {8}, {321}, {496}};
inline constexpr auto kSaddleRows = GeneratedRows<5, 40>([](auto line) {
  line({X, X, X, 0, A});
  line({X, X, 0, 1, A});
  line({X, X, 1, 1, A});
  for (LONG s : {267, 1, 9, 14, 5, 12, 3, 8, 280, 276, 281, 44, 260, 261, 285, 257, 282}) line({s, X, 2, 1, A});
  for (LONG code : kUserSizes) line({code, X, 2, 1, UserFlag(code)});
});
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{
    "CSR_OUTPAPERtoSADDLESTICH", kMonoOwner, kSaddleIn, {}, kSaddleRows, P, nullptr, {},
    SlotFlags<&CQvDdmGrivoltMono_a::LO_CSR_OUTPAPERtoSADDLESTICH, 20>};

// 10. Punch positions by the punch mask (flag k = bit k): left and right by the sheet's orientation bit,
// upper and bottom by the other one.
inline constexpr auto kPunchPositionRows = GeneratedRows<4, 26>([](auto line) {
  for (LONG s : {0, 5}) line({s, X, A, A});
  for (LONG s : {1, 2, 3, 4}) {
    const bool side = s == 1 || s == 3;
    for (LONG nup : kNups)
      if (side == Upright(nup))
        line({s, nup, Flag(0), Flag(1)});
      else
        line({s, nup, Flag(1), Flag(0)});
  }
});
inline constexpr RuleInput kPunchPositionIn[] = {{341}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kMonoOwner, kPunchPositionIn, kOrientationCols, kPunchPositionRows, P, nullptr,
    {}, MaskFlags<&CQvDdmGrivoltMono_a::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 11. Folio folding refused for the listed output sizes, "SameAsPaperSize" and the user papers (columns
// FoldingNone, FoldingFolio).
inline constexpr RuleInput kFoldingIn[] = {{262}, {8}, {4097}};
inline constexpr Arg kFoldingCols[] = {0, 4};
inline constexpr auto kFolioSizeRows = GeneratedRows<4, 46>([](auto line) {
  for (LONG s : {267, 13, 11, 88, 70, 43, 73, 30, 28, 261, 258, 283, 278, 279, 6, 7, 259, 280, 44, 260, 284, 274, 285,
                 286, 281, 82})
    line({s, X, A, P});
  for (LONG s : kUserSizes) line({s, X, A, P});
});
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kMonoOwner, kFoldingIn, kFoldingCols,
                                                kFolioSizeRows, A};

// 12. The device's 8K/16K setting (806) names which of the two kinds of these sizes is missing.
inline constexpr RuleInput k8K16KIn[] = {{262}, {8}, {806}};
inline constexpr Arg k8K16KRows[] = {
    X,   257, 1, P,
    X,   258, 1, P,
    X,   282, 0, P,
    X,   283, 0, P,
    257, X,   1, P,
    258, X,   1, P,
    282, X,   0, P,
    283, X,   0, P,
};
inline constexpr RuleSpec CSR_8K16K_PAPERSIZE{"CSR_8K16K_PAPERSIZE", kMonoOwner, k8K16KIn, {}, k8K16KRows, A};

// 13. Envelopes, postcards and small cards need thick paper, index paper needs A4 or 8.5X11, and OHP film
// no user paper; the paper type is the tray's for the manual feed, else the one for automatic selection.
int PaperTypeBySize(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kMonoOwner, {}, {}, {}, A,
                                                  PaperTypeBySize};

// ---- page-layout rules

// 14. Posters and booklets need one page per sheet (columns None, Poster, Booklet).
inline constexpr Arg kComposeCols[] = {0, 1, 2};
using common::kNupComposeRows;
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE =
    common::OwnedBy(common::WithDefault(common::CSR_NUPtoPAGECOMPOSETYPE, P), kMonoOwner);

// 15. Form creation and overlay printing need one page per sheet.
inline constexpr RuleInput kNupFormIn[] = {{295}, {336}, {339}};
inline constexpr auto kNupFormRows = GeneratedRows<4, 12>([](auto line) {
  line({1, 1, X, A});
  for (LONG nup : {2, 4, 8, 16, 32}) line({nup, 1, X, P});
  line({1, X, 1, A});
  for (LONG nup : {2, 4, 8, 16, 32}) line({nup, X, 1, P});
});
inline constexpr RuleSpec CSR_NUPtoFORM{"CSR_NUPtoFORM", kMonoOwner, kNupFormIn, {}, kNupFormRows, A};

// 16. A poster needs the origin at the upper left.
inline constexpr RuleInput kOriginIn[] = {{382}, {321}};
inline constexpr const auto& kOriginRows = common::kComposeOriginRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kMonoOwner, kOriginIn,
                                                      kComposeCols, kOriginRows, P};

// 17. A poster on one side only, a booklet on both along the long edge.
inline constexpr RuleInput kDuplexComposeIn[] = {{16}, {321}};
inline constexpr Arg kDuplexComposeRows[] = {
    1, A, A, P,
    2, A, P, A,
    3, A, P, P,
};
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kMonoOwner, kDuplexComposeIn,
                                                      kComposeCols, kDuplexComposeRows, P};

// 18. No staple position on a poster or booklet.
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr auto kComposeStapleRows = GeneratedRows<4, 12>([](auto line) {
  line({0, A, A, A});
  for (LONG s = 1; s <= 11; ++s) line({s, A, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{
    "CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kMonoOwner, kComposeStapleIn, kComposeCols, kComposeStapleRows, P};

// 19. No form creation or overlay on a poster or booklet.
inline constexpr RuleInput kComposeFormIn[] = {{321}, {336}, {339}};
inline constexpr Arg kComposeFormRows[] = {
    1, 1, X, P,
    1, X, 1, P,
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM{"CSR_PAGECOMPOSETYPEtoFORM", kMonoOwner, kComposeFormIn, {},
                                                    kComposeFormRows, A};

// 20. No stamp on a poster; the row applies only while a stamp name (297) is given.
int StampNameEmpty(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kMonoOwner, kComposeStampIn, {},
                                                     kComposeStampRows, A, StampNameEmpty};

// 21. No punch position on a poster or booklet.
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
inline constexpr auto kComposePunchRows = GeneratedRows<4, 6>([](auto line) {
  line({0, A, A, A});
  for (LONG p = 1; p <= 5; ++p) line({p, A, P, P});
});
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{
    "CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kMonoOwner, kComposePunchIn, kComposeCols, kComposePunchRows, P};

// 22. Paper types that cannot be printed on both sides (columns None, LongEdge, ShortEdge): by the paper
// type from the manual feed (Tray5), by the type for automatic selection from "Auto".
inline constexpr RuleInput kDuplexTypeIn[] = {{388}, {4102}, {265}, {16}};
inline constexpr auto kDuplexTypeRows = GeneratedRows<6, 29>([](auto line) {
  for (LONG t : {0, 11, 13, 14, 15, 16, 17, 12, 1}) line({t, X, 4, A, A, A});
  for (LONG t : {2, 3, 22}) line({t, X, 4, A, P, P});
  line({56, X, 4, A, A, A});
  for (LONG t : {9, 58, 54, 55}) line({t, X, 4, A, P, P});
  for (LONG t : {0, 11, 13, 14, 15, 16, 17, 12, 1}) line({X, t, 7, A, A, A});
  for (LONG t : {3, 22}) line({X, t, 7, A, P, P});
  line({X, 56, 7, A, A, A});
});
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kMonoOwner, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows, A};

// 23. A booklet needs an explicit output size.
inline constexpr RuleInput kComposeOutIn[] = {{262}, {321}};
inline constexpr Arg kComposeOutRows[] = {
    267, A, A, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE{
    "CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE", kMonoOwner, kComposeOutIn, kComposeCols, kComposeOutRows, A};

// 24. Saddle stitching on the saddle stapler needs the booklet tray.
inline constexpr RuleInput kBookletTrayIn[] = {{794}, {320}, {496}};
inline constexpr Arg kBookletTrayRows[] = {
    1, 11, 1, A,
    0, 11, 1, P,
};
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING{
    "CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING", kMonoOwner, kBookletTrayIn, {}, kBookletTrayRows, A};

// ---- device-option converters: each resets the settings a missing option makes impossible, and answers 1

// Without a finisher (807 = 0): the finisher bin and the stacker back to the main tray, and stapling,
// punching, saddle stapler and folding off.
class DEVAC_Finisher : public CAttrConverter {
 public:
  explicit DEVAC_Finisher(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_Finisher") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the booklet tray (794 = 0): saddle stitching, the saddle stapler and folio folding off, to the main
// tray.
class DEVAC_BookletTray : public CAttrConverter {
 public:
  explicit DEVAC_BookletTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_BookletTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Without the large tray (769 = 0): "Tray6" becomes "Auto" as paper source and OHP insert-sheet tray, "Tray1"
// as cover and insert-sheet tray.
class DEVAC_LargeTray : public CAttrConverter {
 public:
  explicit DEVAC_LargeTray(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_LargeTray") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// The number of punch holes of the fitted unit: three unless the two-hole unit (1058 = 0) is fitted.
class DEVAC_PunchHoleStatusToPunchHole : public CAttrConverter {
 public:
  explicit DEVAC_PunchHoleStatusToPunchHole(CMemberLists& owner)
      : CAttrConverter(owner, "DEVAC_PunchHoleStatusToPunchHole") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Sizes the paper-size group (804) does not offer: the paper size becomes A4, the output size
// "SameAsPaperSize".
inline constexpr LONG kSizeGroup1Lacks[] = {257, 258, 282, 283, 278, 6, 7, 259, 280, kListEnd};
inline constexpr LONG kSizeGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kSizeGroup034Lacks[] = {12, 43, 73, 257, 258, 282, 283, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    "DEVAC_PaperSizeGroup", size_groups::kLacking<kSizeGroup1Lacks, kSizeGroup2Lacks, kSizeGroup034Lacks>};

// The 8K/16K sizes of the kind the device does not have (806): as for the size group, with mixed-size
// stapling and rotation reset.
class DEVAC_8K16K : public CAttrConverter {
 public:
  explicit DEVAC_8K16K(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_8K16K") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// A stored print or sample print without a user name (1033 empty) becomes a plain print.
class DEVAC_CONFIDENTIALUSERNAME : public CAttrConverter {
 public:
  explicit DEVAC_CONFIDENTIALUSERNAME(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_CONFIDENTIALUSERNAME") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// ---- device-option rules

// 1. A job owner mode 6 is refused on the Windows 9x family.
int NotOn9xFamily(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOsJobOwnerIn[] = {{1031}};
inline constexpr Arg kOsJobOwnerRows[] = {
    6, P,
};
inline constexpr RuleSpec DEVCSR_OStoJobOwner{"DEVCSR_OStoJobOwner", kMonoOwner, kOsJobOwnerIn, {}, kOsJobOwnerRows,
                                              A, NotOn9xFamily};

// 2. A job-end mail (1050) needs an address (1051); the row applies only to an empty address.
int MailAddressGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobEndMailIn[] = {{1050}, {1051}};
inline constexpr Arg kJobEndMailRows[] = {
    1, X, P,
};
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS{
    "DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS", kMonoOwner, kJobEndMailIn, {}, kJobEndMailRows, A, MailAddressGiven};

// 3. A job owner given by name (7) without the pop-up needs the name of its side: the administrator's (1025)
// for the first row, the user's (1054) for the second; a row applies only while its name is empty.
int OwnerNamesGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kJobOwnerIn[] = {{1068}, {1031}, {1069}, {1082}};
inline constexpr RuleSpec DEVCSR_JobOwnerName{"DEVCSR_JobOwnerName", kMonoOwner, kJobOwnerIn, {}, {}, A,
                                              OwnerNamesGiven};

// 4. The booklet tray needs finisher kind 3.
inline constexpr RuleInput kBookletFinisherIn[] = {{807}, {794}};
inline constexpr Arg kBookletFinisherRows[] = {
    3, 1, A,
    0, 1, P,
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY{
    "DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY", kMonoOwner, kBookletFinisherIn, {}, kBookletFinisherRows, A};

// 25. A booklet has no back cover and no insert-sheet cover.
inline constexpr RuleInput kBookletCoverIn[] = {{321}, {405}, {406}};
inline constexpr Arg kBookletCoverRows[] = {
    2, 1, X, P,
    2, X, 1, P,
};
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET{"CSR_BOOKLETtoCOVERSHEET", kMonoOwner, kBookletCoverIn, {},
                                                  kBookletCoverRows, A};

// 26. On the saddle stapler a booklet has at most the device's number of sheets (1062); absent attributes
// read as -1.
int BookletSheetsWithinDevice(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kMonoOwner, {}, {}, {}, A,
                                                    BookletSheetsWithinDevice};

// 27. Binding-margin sides by duplex and the sheet's orientation (columns Port, Land), the pair exchanged
// where the page is turned; a side, page count or duplex value not listed is refused.
struct MarginSides {
  LONG side;
  std::array<std::array<int, 2>, 3> byDuplex;  // duplex None, LongEdge, ShortEdge
};
inline constexpr MarginSides kMarginSides[] = {
    {0, {{{A, A}, {A, A}, {A, A}}}}, {6, {{{A, P}, {P, P}, {A, P}}}}, {8, {{{A, P}, {P, P}, {A, P}}}},
    {4, {{{P, A}, {P, P}, {P, A}}}}, {5, {{{P, A}, {P, P}, {P, A}}}}, {3, {{{P, A}, {P, A}, {P, P}}}},
    {7, {{{P, A}, {P, A}, {P, P}}}}, {1, {{{A, P}, {A, P}, {P, P}}}}, {2, {{{A, P}, {A, P}, {P, P}}}},
};
inline constexpr auto kMarginSideRows = GeneratedRows<5, 162>([](auto line) {
  for (const MarginSides& m : kMarginSides)
    for (LONG nup : kNups)
      for (LONG duplex = 1; duplex <= 3; ++duplex) {
        const std::array<int, 2> r = m.byDuplex[static_cast<size_t>(duplex - 1)];
        if (Upright(nup))
          line({m.side, nup, duplex, r[0], r[1]});
        else
          line({m.side, nup, duplex, r[1], r[0]});
      }
});
inline constexpr RuleInput kMarginSideIn[] = {{267}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kMonoOwner, kMarginSideIn, kOrientationCols, kMarginSideRows, P};

}  // namespace grivolt
