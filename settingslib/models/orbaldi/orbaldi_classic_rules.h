// The constraint rules of CQvDdmOrbaldi, numbered by their place in the class's rule list: paper size, source
// and user papers (1 to 13), page layout, binding side and output paper type (14 to 45), stapling, punching
// and folding (46 to 71), inserts, covers, print type and offset (72 to 112); and its device-option rules.
#pragma once

#include <array>
#include <span>

#include "settingslib/models/ketrov/ketrov_finishing_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/orbaldi/orbaldi_classic.h"
#include "settingslib/models/orbaldi/orbaldi_rules.h"
#include "settingslib/models/renvolt/renvolt_options.h"
#include "settingslib/models/renvolt/renvolt_rules.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/models/tembrol/tembrol_rules.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/yostra/yostra_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/portrait_flag_kit.h"
#include "settingslib/rules/shared_rows.h"

namespace orbaldi_classic {

using rule_values::A;
using rule_values::AnyFlag;
using rule_values::Flag;
using rule_values::P;
using rule_values::X;
using words::GeneratedRows;
using words::kSameAsPaperSize;
using words::kUserSizes;
using yostra::FedSizeRows;

inline constexpr const char* kOwner = "CQvDdmOrbaldi";
using C = CQvDdmOrbaldi;

// Whether the printed sheet is in portrait; the rules hand the operation an unset flag, and the orientation
// decides only where the pages per sheet leave it open.
inline constexpr GroupTest kInPortrait = PortraitWhereAnsweredTest<&C::LO_CSR_IS_PAPER_IN_PORTRAIT>;

// ---- 1 to 13: copies, paper size, source and user papers

// 1. A sample print needs two copies or more.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(tembrol::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. OHP insert sheets with one copy only; other values of the insert sheet are prohibited.
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES = common::OwnedBy(orbaldi::CSR_OHPPRINTtoCOPIES, kOwner);

// 3. "A1", "A2" and "10X11" print onto another output size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// 4. The trays (columns Auto, Tray1, Tray2, Tray3, Tray4, Tray5, Tray6) of each printed size, as the later
// line's, the sizes tried in the order of this class's tray table: the small and special sizes, the standard
// sizes, then "12X18" and "SRA3"; a user paper from "Tray1" by the helper's first table (flags 0 to 19), from
// the other trays by its second (20 to 39), the custom size by the custom helper's flags (41 and 61); always
// from "Tray5", never from "Tray6".
inline constexpr LONG kSourceSizes[] = {70, 88, 259, 280, 276, 281, 44,  43,  82,  278, 279, 73,  20,  37, 27,
                                        30, 28, 11,  8,   12,  6,   14,  5,   3,   258, 257, 283, 282, 260, 261};
constexpr std::array<Arg, 7> SourceResults(LONG s) {
  if (words::IsUserSize(s)) {
    const Arg a = UserFlag(s, 0), b = UserFlag(s, 20);
    return {b, a, b, b, b, A, P};
  }
  if (s == 256) return {Flag(61), Flag(41), Flag(61), Flag(61), Flag(61), A, P};
  const std::array<LONG, 7> r = orbaldi::SourceAnswers(s);
  return {r[0], r[1], r[2], r[3], r[4], r[5], r[6]};
}
inline constexpr auto kSourceSizeRows =
    FedSizeRows<9, 2 * std::size(kSourceSizes) + 1 + 2 * 20>(kSourceSizes, true, true, SourceResults);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, orbaldi::kSourceSizeIn, orbaldi::kSourceCols, kSourceSizeRows, A,
    nullptr, {},
    JoinFlags<TwoFlagArrays<C, &C::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<TwoFlagArrays<C, &C::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, 41>>};

// 5. The OHP insert-sheet tray by the same sizes in the same order, while OHP insert sheets are not off.
inline constexpr auto kOhpTraySizeRows =
    FedSizeRows<9, 2 * std::size(kSourceSizes)>(kSourceSizes, false, false, SourceResults);
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{
    "CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, orbaldi::kOhpTraySizeIn, orbaldi::kSourceCols, kOhpTraySizeRows, A,
    orbaldi::OhpSheetsOff};

// 6. A user paper as the printed size within the general window.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, yostra::kFedSizeIn, {}, yostra::kUserPaperRows, A, nullptr,
    {}, SlotFlags<&C::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 7. Postcards, envelopes and the small photo sizes one-sided only (columns None, LongEdge, ShortEdge); a user
// paper by the helper's flags (0 to 19), the custom size by the custom helper's (20).
constexpr std::array<Arg, 3> DuplexResults(LONG s) {
  const Arg b = words::IsUserSize(s) ? Arg(UserFlag(s)) : s == 256 ? Arg(Flag(20)) : Arg(P);
  return {A, b, b};
}
inline constexpr auto kDuplexSizeRows =
    FedSizeRows<5, 2 * std::size(tembrol::kSimplexSizes) + 1 + 2 * 20>(tembrol::kSimplexSizes, true, true,
                                                                       DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, tembrol::kDuplexOutIn, tembrol::kDuplexCols, kDuplexSizeRows, A, nullptr, {},
    JoinFlags<SlotFlags<&C::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&C::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, 20>>};

// 8. Staple positions by the output size's staple mask (flag k = bit k, the finisher of kind 10 its own
// mask): no staple and the mixed sizes always, the corners by either edge bit, saddle stitching by bit 4 or
// 5, the double staples by the edge along the sheet's long or short side.
void StapleMaskByFinisher(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr RuleInput kStapleIn[] = {{320}};
inline constexpr Arg kStapleCommonRows[] = {
    0,  A,
    9,  A,
    10, A,
    2,  AnyFlag(0, 1),
    4,  AnyFlag(0, 1),
    8,  AnyFlag(0, 1),
    6,  AnyFlag(0, 1),
    11, AnyFlag(4, 5),
};
// The sheet's turn is asked only when none of the common rows matched.
inline constexpr RuleGroup kStapleGroups[] = {{0, 0, yostra::kStaplePortraitSides, kInPortrait},
                                              {0, 0, yostra::kStapleLandscapeSides}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{
    "CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleIn, {}, kStapleCommonRows, P, nullptr, kStapleGroups,
    StapleMaskByFinisher, FlagCall::AtFirstFlagRow, nullptr, GroupCall::AfterOwnRows};

// 9. The output tray and the finisher bin by the printed size (columns OutputTray, Finisher): a user paper by
// the helper's tables (finisher 0 to 19, output tray 20 to 39), the custom size by its flags (finisher 41,
// output tray 61); never the oversize papers (finishers of kind 10 and 7) nor the small sizes (7 and 3).
constexpr std::array<Arg, 2> OutBinResults(LONG s) {
  if (words::IsUserSize(s)) return {UserFlag(s, 20), UserFlag(s, 0)};
  if (s == 256) return {Flag(61), Flag(41)};
  return {P, P};
}
inline constexpr auto kUserBinRows = FedSizeRows<4, 1 + 2 * 20>({}, true, true, OutBinResults);
inline constexpr auto kOversizeBinRows =
    FedSizeRows<4, 2 * std::size(orbaldi::kOversizeSizes)>(orbaldi::kOversizeSizes, false, false, OutBinResults);
inline constexpr auto kSmallBinRows =
    FedSizeRows<4, 2 * std::size(orbaldi::kSmallSizes)>(orbaldi::kSmallSizes, false, false, OutBinResults);
// The user papers first, then the finisher kind read before each list.
inline constexpr RuleGroup kOutBinSizeGroups[] = {{0, 0, kOversizeBinRows, orbaldi::Finisher10or7},
                                                  {0, 0, kSmallBinRows, orbaldi::Finisher7or3}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{
    "CSR_PAPERSIZEtoOUTBIN", kOwner, tembrol::kOutBinSizeIn, orbaldi::kFinisherBinCols, kUserBinRows, A, nullptr,
    kOutBinSizeGroups,
    JoinFlags<TwoFlagArrays<C, &C::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<TwoFlagArrays<C, &C::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, 41>>,
    FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 10. Punch positions by the output size's punch mask: no punch and the mixed sizes always, each edge by the
// bit of the sheet side it lies along; the mask, then the sheet's turn, asked only after those two rows.
inline constexpr RuleInput kPunchIn[] = {{341}};
inline constexpr Arg kPunchAlwaysRows[] = {
    0, A,
    5, A,
};
inline constexpr Arg kPunchPortraitRows[] = {
    1, Flag(0),
    3, Flag(0),
    2, Flag(1),
    4, Flag(1),
};
inline constexpr Arg kPunchLandscapeRows[] = {
    1, Flag(1),
    3, Flag(1),
    2, Flag(0),
    4, Flag(0),
};
inline constexpr RuleGroup kPunchGroups[] = {{0, 0, kPunchPortraitRows, kInPortrait}, {0, 0, kPunchLandscapeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{
    "CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchIn, {}, kPunchAlwaysRows, P, nullptr, kPunchGroups,
    MaskFlags<&C::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AfterOwnRows, nullptr, GroupCall::AfterOwnRows};

// 11. The custom short side not longer than the long side: the long side read first.
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE =
    common::OwnedBy(tembrol::fax::CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE, kOwner);

// 12. While folding is set, only these output sizes fold, a user paper by the helper's flags, "12X18" with the
// finisher of kind 3; "SameAsPaperSize" and the others are prohibited.
inline constexpr auto kFoldingSizeRows = GeneratedRows<3, 1 + std::size(tembrol::kFoldingSizes) + 20>([](auto line) {
  line({kSameAsPaperSize, X, P});
  for (LONG s : tembrol::kFoldingSizes) line({s, X, A});
  for (LONG u : kUserSizes) line({u, X, UserFlag(u)});
});
inline constexpr Arg k12X18FoldRow[] = {
    260, X, A,
};
// The helper fills its table before the folding setting is asked; the finisher kind is read only when none of
// the rows matched.
inline constexpr RuleGroup kFoldingSizeGroups[] = {{807, 3, k12X18FoldRow}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{
    "CSR_FOLDINGtoPAPERSIZE", kOwner, tembrol::kFoldingSizeIn, {}, kFoldingSizeRows, P, tembrol::FoldingOff,
    kFoldingSizeGroups, SlotFlags<&C::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION>, FlagCall::BeforeHook, nullptr,
    GroupCall::AfterOwnRows};

// 13. Postcards, envelopes and the small photo sizes only on thick paper; no OHP on a user paper or the custom
// size (the paper type of "Tray5", or of the automatic selection from the other trays).
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperSizeToPaperType};

// ---- 14 to 45: page layout, binding side and output paper type

// 14. Forms refused at several pages per sheet; one page per sheet matches no row.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(lorvan::CSR_NUPtoFORM, kOwner);

// 15, 16. Posters one page per sheet, from the upper left origin only; booklets up to eight pages per sheet.
// (columns None, Poster, Booklet; one page per sheet matches no row), and the origins other than the upper
// left each a row of its own against the poster.
inline constexpr RuleInput kNupComposeIn[] = {{295}, {321}};
inline constexpr Arg kNupComposeRows[] = {
    2,  A, P, A,
    4,  A, P, A,
    8,  A, P, A,
    16, A, P, P,
    32, A, P, P,
};
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE{"CSR_NUPtoPAGECOMPOSETYPE", kOwner, kNupComposeIn,
                                                   common::kComposeCols, kNupComposeRows};
inline constexpr RuleInput kComposeOriginIn[] = {{382}, {321}};
inline constexpr Arg kComposeOriginRows[] = {
    3, 1, P,
    1, 1, P,
    2, 1, P,
    4, 1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN{"CSR_PAGECOMPOSETYPEtoORIGIN", kOwner, kComposeOriginIn, {},
                                                      kComposeOriginRows};

// 17. A booklet needs "LongEdge", a poster one-sided printing; other values are prohibited.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE = common::OwnedBy(tembrol::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner);

// 18. No staple on a poster, only saddle stitching on a booklet.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION =
    common::OwnedBy(renvolt::CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION, kOwner);

// 19, 20. No forms on posters or booklets; no stamp text on a poster.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP = common::OwnedBy(tembrol::CSR_PAGECOMPOSETYPEtoSTAMP, kOwner);

// 21. No punch on a poster or a booklet; other punch and page-compose values are prohibited.
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
using common::kComposePunchRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, common::kComposeCols, kComposePunchRows,
                                                             P};

// 22 to 25. A booklet needs an output size, takes no back cover or insert sheets, holds at most the booklet
// tray's number when stapled in specified parts; automatic parts are not folded only.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(tembrol::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);
// 24: the booklet number against the booklet tray's maximum only once the booklet is asked for.
int BookletNumberOnceAsked(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletNumberOnceAsked};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD =
    common::OwnedBy(tembrol::CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD, kOwner);

// 26. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE = common::OwnedBy(orbaldi::CSR_DUPLEXtoPAPERTYPE, kOwner);

// 27. The binding side against duplex, on a portrait or a landscape sheet.
inline constexpr RuleGroup kMarginDuplexGroups[] = {{0, 0, tembrol::kMarginDuplexPortraitRows, kInPortrait},
                                                    {0, 0, tembrol::kMarginDuplexLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, tembrol::kMarginDuplexIn, tembrol::kDuplexCols, {}, A,
    nullptr, kMarginDuplexGroups};

// 28. A binding side excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 29. A double staple on the duplex binding edge, by the sheet's direction.
inline constexpr RuleGroup kDuplexStapleGroups[] = {{0, 0, yostra::kDuplexStaplePortraitRows, kInPortrait},
                                                    {0, 0, yostra::kDuplexStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, yostra::kDuplexStapleIn,
                                                     {}, {}, A, nullptr, kDuplexStapleGroups};

// 30. The staple on the binding side.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 31. Only the binding sides the sheet's direction has.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<kInPortrait>, kOwner);

// 32. A binding side excludes mixed-size printing.
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = common::OwnedBy(tembrol::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);

// 33. A punch on the duplex binding edge, by the sheet's direction.
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {16}};
inline constexpr Arg kDuplexPunchPortraitRows[] = {
    2, 2, P,
    4, 2, P,
    1, 3, P,
    3, 3, P,
};
inline constexpr Arg kDuplexPunchLandscapeRows[] = {
    1, 2, P,
    3, 2, P,
    2, 3, P,
    4, 3, P,
};
inline constexpr RuleGroup kDuplexPunchGroups[] = {{0, 0, kDuplexPunchPortraitRows, kInPortrait},
                                                   {0, 0, kDuplexPunchLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, {}, {}, A, nullptr,
    kDuplexPunchGroups};

// 34 to 36. The punch on the binding side; a binding side, a poster or a booklet exclude the print-position
// adjustment.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION =
    common::OwnedBy(tembrol::CSR_MARGINSIDEtoPRINTPOSITION, kOwner);
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE =
    common::OwnedBy(tembrol::CSR_MARGINSIDEtoPAGECOMPOSETYPE, kOwner);

// 37, 38. Folding and OHP insert sheets each exclude separator sheets.
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET = common::OwnedBy(tembrol::CSR_FOLDINGtoSEPARATORSHEET, kOwner);
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET =
    common::OwnedBy(orbaldi::CSR_OHPINSERTSHEETtoSEPARATORSHEET, kOwner);

// 39 to 41. The heaviest paper and labels by the output selection and the finisher, from "Tray5", asked for
// by automatic selection, or as a cover or insert sheet from "Tray5".
// The finisher kind tested in turn, 10, 7, then 3, one read per test: the groups of 10 (0) and of 7 or 3 (1);
// the automatic selection's groups of 3 (0) and of 7 (1), none for 10.
int FinisherKindTestedInTurn(CMemberLists& owner, CAttrSet& set);
int ApsFinisherKindTestedInTurn(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{
    "CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, orbaldi::kSelectTypeIn, orbaldi::kOutputSelectCols, {}, A, nullptr,
    orbaldi::kSelectTypeGroups, nullptr, FlagCall::BeforeRows, FinisherKindTestedInTurn};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{
    "CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, orbaldi::kSelectApsTypeIn, orbaldi::kOutputSelectCols, {}, A, nullptr,
    orbaldi::kSelectApsTypeGroups, nullptr, FlagCall::BeforeRows, ApsFinisherKindTestedInTurn};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, orbaldi::kCoverSelectTypeIn, orbaldi::kOutputSelectCols, {}, A,
    FactHook<&C::LO_CSR_COVERBINtoCOVERTYPE>, orbaldi::kCoverSelectTypeGroups, nullptr, FlagCall::BeforeRows,
    FinisherKindTestedInTurn};

// 42. The positional staples and saddle stitching need an output size, the mixed-size staples
// "SameAsPaperSize".
inline constexpr Arg kSaddleOutputRow[] = {
    11, kSameAsPaperSize, P,
};
inline constexpr auto kStapleOutputRows = words::Rows(kSaddleOutputRow, yostra::kStapleOutputRows);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           yostra::kStapleOutputIn, {}, kStapleOutputRows};

// 43 to 45. With a staple (an absent staple position counts as one) labels and OHP, from "Tray5" also the
// heaviest paper, are refused; with the finisher of kind 10 the coated papers too; saddle stitching refuses the
// reverse-side, thin and coated papers as well. From "Tray5", by automatic selection, and on a cover or insert
// sheet from "Tray5". Each list's condition is asked as the rows reach it: the saddle list, the staple list,
// then the coated list.
bool SaddleStitching(CMemberLists& owner, CAttrSet& set);
bool StaplingOnFinisher10(CMemberLists& owner, CAttrSet& set);
bool Stapling(CMemberLists& owner, CAttrSet& set);
inline constexpr LONG kSaddleTypes[] = {22, 12, 7, 8, 84, 85, 9, 3, 24, 25, 29, 30};
inline constexpr LONG kStapleTypes[] = {9, 3, 84, 85};
inline constexpr LONG kCoatedTypes[] = {24, 25, 29, 30};
inline constexpr LONG kSaddleApsTypes[] = {22, 7, 8, 12, 9, 3, 24, 25, 29, 30, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr LONG kStapleApsTypes[] = {9, 3};
// Rows (source, type) → P, or (type) → P without a source.
template <const auto& Types, LONG Source>
inline constexpr auto kSourceTypeRows = GeneratedRows<3, std::size(Types)>([](auto line) {
  for (LONG t : Types) line({Source, t, P});
});
template <const auto& Types>
inline constexpr auto kTypeRows = GeneratedRows<2, std::size(Types)>([](auto line) {
  for (LONG t : Types) line({t, P});
});
inline constexpr RuleGroup kTray5StapleGroups[] = {
    {0, 0, kSourceTypeRows<kSaddleTypes, 4>, SaddleStitching},
    {0, 0, kSourceTypeRows<kStapleTypes, 4>, Stapling},
    {0, 0, kSourceTypeRows<kCoatedTypes, 4>, StaplingOnFinisher10},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, tembrol::kBinTypeIn, {}, {}, A,
                                                nullptr, kTray5StapleGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};
inline constexpr RuleGroup kAutoStapleGroups[] = {
    {0, 0, kSourceTypeRows<kSaddleApsTypes, 7>, SaddleStitching},
    {0, 0, kSourceTypeRows<kStapleApsTypes, 7>, Stapling},
    {0, 0, kSourceTypeRows<kCoatedTypes, 7>, StaplingOnFinisher10},
};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, tembrol::kBinApsTypeIn, {}, {},
                                                   A, nullptr, kAutoStapleGroups, nullptr, FlagCall::BeforeRows,
                                                   nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleGroup kCoverStapleGroups[] = {
    {0, 0, kTypeRows<kSaddleTypes>, SaddleStitching},
    {0, 0, kTypeRows<kStapleTypes>, Stapling},
    {0, 0, kTypeRows<kCoatedTypes>, StaplingOnFinisher10},
};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, tembrol::kCoverBinTypeIn, {},
                                                  {}, A, FactHook<&C::LO_CSR_COVERBINtoCOVERTYPE>,
                                                  kCoverStapleGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                  GroupCall::EachAfterOwnRows};

// ---- 46 to 71: stapling, punching and folding

// 46. A staple needs the finisher bin; saddle stitching the booklet tray, or the finisher bin with the
// finisher of kind 7. Without a staple the rule starts allowed and still tries its rows.
int AllowedWithoutStaplePosition(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kBinStapleIn[] = {{320}, {266}};
inline constexpr auto kBinStapleRows = GeneratedRows<3, 10>([](auto line) {
  for (LONG s = 1; s <= 10; ++s) line({s, 12, A});
});
inline constexpr Arg kSaddleFinisherBinRow[] = {
    11, 12, A,
};
inline constexpr Arg kSaddleBookletBinRow[] = {
    11, 21, A,
};
// The finisher kind is read once, after the first rows.
inline constexpr RuleGroup kBinStapleGroups[] = {{807, 7, kSaddleFinisherBinRow}, {0, 0, kSaddleBookletBinRow}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{
    "CSR_OUTBINtoSTAPLEPOSITION", kOwner, kBinStapleIn, {}, kBinStapleRows, P, AllowedWithoutStaplePosition,
    kBinStapleGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 47. Mixed-size stapling or punching only at the paper's own size, for these sizes; the rows apply while a
// mixed-size position is set.
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_STAPLE_MIXSIZEtoPAPERSIZE, kOwner);

// 48, 49. Mixed-size positions need mixed-size printing and one page per sheet.
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT =
    common::OwnedBy(renvolt::CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT, kOwner);
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER =
    common::OwnedBy(renvolt::CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER, kOwner);

// 50. Mixed-size finishing of these sizes on this duplex edge is not possible.
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr Arg kMixDuplexPairs[][2] = {{8, 2},   {12, 2},  {9, 3},   {13, 3}, {258, 3},
                                             {257, 2}, {283, 3}, {282, 2}, {1, 3},  {3, 2}};
inline constexpr auto kMixDuplexRows = GeneratedRows<6, 2 * std::size(kMixDuplexPairs)>([](auto line) {
  for (const auto& p : kMixDuplexPairs) line({10, X, kSameAsPaperSize, p[0], p[1], P});
  for (const auto& p : kMixDuplexPairs) line({X, 5, kSameAsPaperSize, p[0], p[1], P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                               kMixDuplexIn, {}, kMixDuplexRows};

// 51. Mixed-size finishing takes paper from "Auto" or "Tray5" only.
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {265}};
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257, 11};
inline constexpr auto kMixTrayRows = GeneratedRows<4, 3 * std::size(kFixedTrays)>([](auto line) {
  for (LONG t : kFixedTrays) line({9, X, t, P});
  for (LONG t : kFixedTrays) line({10, X, t, P});
  for (LONG t : kFixedTrays) line({X, 5, t, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                 kMixTrayIn, {}, kMixTrayRows};

// 52. Mixed-size positions exclude the ordinary positions of the other finishing.
inline constexpr RuleInput kMixPositionIn[] = {{320}, {341}};
inline constexpr auto kMixPositionRows = GeneratedRows<3, 2 * 4 + 8>([](auto line) {
  for (LONG s : {9, 10})
    for (LONG p = 1; p <= 4; ++p) line({s, p, P});
  for (LONG s = 1; s <= 8; ++s) line({s, 5, P});
});
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                     kOwner, kMixPositionIn, {}, kMixPositionRows};

// 53, 54. An edge punch needs an output size; the mixed-size punch "SameAsPaperSize".
inline constexpr RuleInput kPunchOutputIn[] = {{341}, {262}};
inline constexpr Arg kPunchOutputRows[] = {
    1, kSameAsPaperSize, P,
    2, kSameAsPaperSize, P,
    3, kSameAsPaperSize, P,
    4, kSameAsPaperSize, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER{"CSR_PUNCHPOSITIONtoOUTPAPER", kOwner, kPunchOutputIn, {},
                                                      kPunchOutputRows};
inline constexpr Arg kMixPunchOutputRows[] = {
    5, kSameAsPaperSize, A,
    5, X,                P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER{"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", kOwner,
                                                                    kPunchOutputIn, {}, kMixPunchOutputRows};

// 55, 56. A punch edge takes only the staples on its own edge; saddle stitching no punch.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION =
    common::OwnedBy(renvolt::CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION, kOwner);

// 57. No folding of paper from "Tray6".
inline constexpr RuleSpec CSR_FOLDINGtoINPUTBIN = common::OwnedBy(orbaldi::CSR_FOLDINGtoINPUTBIN, kOwner);

// 58. Folding needs the booklet tray, or the finisher bin with the finisher of kind 7.
inline constexpr RuleInput kFoldBinIn[] = {{4097}, {266}};
// No folding first; then the finisher kind, read once, chooses the bin.
inline constexpr Arg kNoFoldRows[] = {0, X, A};
constexpr std::array<Arg, 6> FoldBinRows(LONG bin) { return {4, bin, A, 5, bin, A}; }
inline constexpr auto kFoldBinFinisher7Rows = FoldBinRows(12);
inline constexpr auto kFoldBinBookletRows = FoldBinRows(21);
inline constexpr RuleGroup kFoldBinGroups[] = {{807, 7, kFoldBinFinisher7Rows}, {0, 0, kFoldBinBookletRows}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldBinIn, {}, kNoFoldRows, P, nullptr,
                                              kFoldBinGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                              GroupCall::AfterOwnRows};

// 59, 60. Folding (columns Folio, FolioMulti) excludes staples and punches; the booklet fold takes saddle
// stitching.
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr auto kFoldStapleRows = GeneratedRows<3, 11>([](auto line) {
  for (LONG s = 1; s <= 10; ++s) line({s, P, P});
  line({11, P, A});
});
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, tembrol::kFoldCols,
                                              kFoldStapleRows};
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr auto kFoldPunchRows = GeneratedRows<3, 5>([](auto line) {
  for (LONG p = 1; p <= 5; ++p) line({p, P, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, tembrol::kFoldCols,
                                             kFoldPunchRows};

// 61. A folio fold excludes covers and insert sheets.
inline constexpr RuleSpec CSR_FOLDINGtoCOVER = common::OwnedBy(tembrol::CSR_FOLDINGtoCOVER, kOwner);

// 62 to 64. Thin, reverse-side, heavy, coated, label and OHP paper are not folded: from "Tray5", asked for by
// automatic selection, or, for the booklet fold, as a cover or insert sheet from "Tray5".
inline constexpr LONG kNoFoldTypes[] = {12, 7, 8, 84, 85, 24, 25, 29, 30, 9, 3};
inline constexpr LONG kNoFoldApsTypes[] = {12, 7, 8, 24, 25, 29, 30, 9, 3, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kFoldTypeRows = GeneratedRows<4, 1 + std::size(kNoFoldTypes)>([](auto line) {
  line({4, X, 0, A});
  for (LONG t : kNoFoldTypes) line({4, t, X, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, tembrol::kFoldTypeIn, {},
                                                 kFoldTypeRows};
inline constexpr auto kFoldApsTypeRows = GeneratedRows<4, 1 + std::size(kNoFoldApsTypes)>([](auto line) {
  line({7, X, 0, A});
  for (LONG t : kNoFoldApsTypes) line({7, t, X, P});
});
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, tembrol::kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows};
inline constexpr auto kCoverFoldRows = GeneratedRows<3, std::size(kNoFoldTypes)>([](auto line) {
  for (LONG t : kNoFoldTypes) line({t, 5, P});
});
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, tembrol::kCoverFoldIn, {},
                                                kCoverFoldRows, A, FactHook<&C::LO_CSR_COVERBINtoCOVERTYPE>};

// 65. Folding excludes posters; the folio fold also booklets (columns None, Poster, Booklet).
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING = common::OwnedBy(renvolt::CSR_PAGECOMPOSEtoFOLDING, kOwner);

// 66. A three- or four-hole punch against the staples it would cross, by output size and the sheet's
// direction.
// The sheet's turn asked once, then the number of holes (445) read once: 2 the three-hole rows, 1 the four-hole
// rows, any other none.
int SheetThenHoles(CMemberLists& owner, CAttrSet& set);
// The crossing pairs (punch, staple) of one size in the four sets: portrait three holes, portrait four,
// landscape three, landscape four.
struct CrossingPairs {
  LONG size;
  std::span<const std::array<LONG, 2>> sets[4];
};
inline constexpr std::array<LONG, 2> kEdgeCorners[] = {{1, 2}, {1, 8}, {3, 4}, {3, 6}};
inline constexpr std::array<LONG, 2> kTopBottomCorners[] = {{2, 2}, {2, 4}, {4, 8}, {4, 6}};
inline constexpr std::array<LONG, 2> kEdgeInnerCorners[] = {{1, 8}, {3, 4}};
inline constexpr std::array<LONG, 2> kTopBottomInnerCorners[] = {{2, 2}, {4, 6}};
inline constexpr CrossingPairs kCrossings[] = {
    {13,  {kEdgeCorners, {}, kTopBottomCorners, {}}},
    {12,  {kTopBottomCorners, {}, kEdgeCorners, {}}},
    {259, {kEdgeCorners, {}, kTopBottomCorners, {}}},
    {7,   {kEdgeInnerCorners, kEdgeCorners, kTopBottomInnerCorners, kTopBottomCorners}},
    {258, {kEdgeInnerCorners, kEdgeCorners, kTopBottomInnerCorners, kTopBottomCorners}},
    {283, {kEdgeInnerCorners, kEdgeCorners, kTopBottomInnerCorners, kTopBottomCorners}},
    {257, {kTopBottomInnerCorners, kTopBottomCorners, kEdgeInnerCorners, kEdgeCorners}},
    {282, {kTopBottomInnerCorners, kTopBottomCorners, kEdgeInnerCorners, kEdgeCorners}},
    {3,   {{}, kTopBottomInnerCorners, {}, kEdgeInnerCorners}},
    {276, {{}, kTopBottomInnerCorners, {}, kEdgeInnerCorners}},
    {1,   {{}, kEdgeInnerCorners, {}, kTopBottomInnerCorners}},
    {44,  {{}, kEdgeInnerCorners, {}, kTopBottomInnerCorners}},
};
template <int Set, size_t Count>
constexpr auto CrossingRows() {
  return GeneratedRows<4, Count>([](auto line) {
    for (const CrossingPairs& c : kCrossings)
      for (const auto& pair : c.sets[Set]) line({c.size, pair[0], pair[1], P});
  });
}
inline constexpr auto kPortrait3Rows = CrossingRows<0, 22>();
inline constexpr auto kPortrait4Rows = CrossingRows<1, 28>();
inline constexpr auto kLandscape3Rows = CrossingRows<2, 22>();
inline constexpr auto kLandscape4Rows = CrossingRows<3, 28>();
inline constexpr RuleInput kStaplePunchIn[] = {{262}, {341}, {320}};
inline constexpr RuleGroup kStaplePunchGroups[] = {
    {0, 0, kPortrait3Rows},
    {0, 0, kPortrait4Rows},
    {0, 0, kLandscape3Rows},
    {0, 0, kLandscape4Rows},
};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchIn, {}, {}, A, nullptr,
                                             kStaplePunchGroups, nullptr, FlagCall::BeforeRows, SheetThenHoles};

// 67 to 69. Label, OHP, coated 2 and the heaviest paper are not punched (columns by the punch position): from
// "Tray5", asked for by automatic selection, or as a cover or insert sheet from "Tray5".
inline constexpr Arg kPunchPositionCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr LONG kNoPunchTypes[] = {84, 85, 29, 30, 9, 3};
inline constexpr LONG kNoPunchApsTypes[] = {29, 30, 9, 3};
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr auto kPunchTypeRows = GeneratedRows<8, std::size(kNoPunchTypes)>([](auto line) {
  for (LONG t : kNoPunchTypes) line({4, t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchPositionCols,
                                               kPunchTypeRows};
inline constexpr RuleInput kPunchApsTypeIn[] = {{265}, {4102}, {341}};
inline constexpr auto kPunchApsTypeRows = GeneratedRows<8, std::size(kNoPunchApsTypes)>([](auto line) {
  for (LONG t : kNoPunchApsTypes) line({7, t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsTypeIn,
                                                  kPunchPositionCols, kPunchApsTypeRows};
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr auto kCoverPunchRows = GeneratedRows<7, std::size(kNoPunchTypes)>([](auto line) {
  for (LONG t : kNoPunchTypes) line({t, A, P, P, P, P, P});
});
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn,
                                                      kPunchPositionCols, kCoverPunchRows, A,
                                                      FactHook<&C::LO_CSR_COVERBINtoCOVERTYPE>};

// 70. A punch needs the output tray or the finisher bin.
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION = common::OwnedBy(renvolt::CSR_OUTBINtoPUNCHPOSITION, kOwner);

// 71. The finisher of kind 10 staples mixed sizes of the large papers in landscape and the small ones in
// portrait (columns Port, Land).
inline constexpr RuleInput kMixStapleIn[] = {{262}, {8}, {320}, {7}};
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr Arg kMixStapleRows[] = {
    kSameAsPaperSize, 8,   9, P, A,
    kSameAsPaperSize, 9,   9, A, P,
    kSameAsPaperSize, 12,  9, P, A,
    kSameAsPaperSize, 13,  9, A, P,
    kSameAsPaperSize, 3,   9, P, A,
    kSameAsPaperSize, 1,   9, A, P,
    kSameAsPaperSize, 258, 9, A, P,
    kSameAsPaperSize, 257, 9, P, A,
    kSameAsPaperSize, 283, 9, A, P,
    kSameAsPaperSize, 282, 9, P, A,
};
inline constexpr RuleGroup kMixStapleGroups[] = {{807, 10, kMixStapleRows}};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, kMixStapleIn, kOrientationCols,
                                                  {}, A, nullptr, kMixStapleGroups};

// ---- 72 to 112: inserts, covers, print type and offset

// 72, 73. OHP insert sheets need the OHP paper type of the source in use (of the automatic selection from
// "Auto", of the paper from "Tray5"), and not OHP paper in "Tray5" when they come from there.
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET =
    common::OwnedBy(selmont::kPaperTypeFirstOhpInsertSheetRule, kOwner);
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(selmont::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kOwner);

// 74. No OHP insert sheets with duplex printing.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = common::OwnedBy(orbaldi::CSR_DUPLEXtoOHPINSERTSHEET, kOwner);

// 75 to 78. The OHP insert sheets from another tray than the paper (but "Auto"), the covers and the insert
// sheets.
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN =
    common::OwnedBy(selmont::CSR_INPUTBINtoOHPINSERTSHEETBIN, kOwner);
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN =
    common::OwnedBy(orbaldi::CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN, kOwner);
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN =
    common::OwnedBy(orbaldi::CSR_BACKCOVERBINtoOHPINSERTSHEETBIN, kOwner);
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN =
    common::OwnedBy(orbaldi::CSR_INSERTSHEETtoOHPINSERTSHEETBIN, kOwner);

// 79 to 82. No OHP insert sheets with an offset, a staple, a punch or a fold.
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET =
    common::OwnedBy(renvolt::CSR_OFFSETCATCHtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET =
    common::OwnedBy(renvolt::CSR_STAPLEPOSITIONtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET =
    common::OwnedBy(renvolt::CSR_PUNCHPOSITIONtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET = common::OwnedBy(orbaldi::CSR_FOLDINGtoOHPINSERTSHEET, kOwner);

// 83 to 85. A booklet in parts has no front cover; insert sheets need a page position; a poster has no covers
// or insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET =
    common::OwnedBy(tembrol::CSR_BOOKLETtoFRONTCOVERSHEET, kOwner);
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    common::OwnedBy(tembrol::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);

// 86 to 91. Print mode, bar codes, colour adjustment and resolution.
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION = common::OwnedBy(orbaldi::CSR_PRINTMODEtoRESOLUTION, kOwner);
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION = common::OwnedBy(tembrol::CSR_BARCODEMODEtoRESOLUTION, kOwner);
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE = common::OwnedBy(yostra::CSR_BARCODEMODEtoTONERSAVE, kOwner);
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI = common::OwnedBy(yostra::CSR_BARCODEMODEtoUSUZIMI, kOwner);
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(orbaldi::CSR_RESOLUTIONtoPAPERSIZE, kOwner);

// 92 to 96. Paper, covers and insert sheets from "Tray6" only with the staple and punch positions its fact
// allows.
inline constexpr FlagProvider kTrayStapleFlag = FactFlag<&C::LO_CSR_INPUTBINtoSTAPLEPOSITION, 0>;
inline constexpr RuleSpec CSR_INPUTBINtoSTAPLEPOSITION{"CSR_INPUTBINtoSTAPLEPOSITION", kOwner, orbaldi::kSourceIn, {},
                                                       orbaldi::kTray6Rows, A, nullptr, {}, kTrayStapleFlag};
inline constexpr RuleSpec CSR_FRONTCOVERTRAYtoSTAPLEPOSITION{"CSR_FRONTCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                             orbaldi::kFrontCoverTrayIn, {}, orbaldi::kCoverTray6Rows,
                                                             A, nullptr, {}, kTrayStapleFlag};
inline constexpr RuleSpec CSR_BACKCOVERTRAYtoSTAPLEPOSITION{"CSR_BACKCOVERTRAYtoSTAPLEPOSITION", kOwner,
                                                            orbaldi::kBackCoverTrayIn, {}, orbaldi::kCoverTray6Rows,
                                                            A, nullptr, {}, kTrayStapleFlag};
inline constexpr RuleSpec CSR_INSERTSHEETTRAYtoSTAPLEPOSITION{"CSR_INSERTSHEETTRAYtoSTAPLEPOSITION", kOwner,
                                                              orbaldi::kInsertSheetTrayIn, {},
                                                              orbaldi::kCoverTray6Rows, A, nullptr, {},
                                                              kTrayStapleFlag};
inline constexpr RuleSpec CSR_INPUTBINtoPUNCHPOSITION{"CSR_INPUTBINtoPUNCHPOSITION", kOwner, orbaldi::kSourceIn, {},
                                                      orbaldi::kTray6Rows, A, nullptr, {},
                                                      FactFlag<&C::LO_CSR_INPUTBINtoPUNCHPOSITION, 0>};

// 97 to 102. Forms need their path and name; sample prints and the confidential box collate; the box needs its
// number and, when set, the document name; stored prints need a user name; no bar codes into the box.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME =
    common::OwnedBy(tembrol::CSR_FORMDIRECTORY_REGFORMNAME, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE = common::OwnedBy(tembrol::CSR_PRINTTYPEtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER = common::OwnedBy(renvolt::CSR_PRINTTYPEtoBOXNUMBER, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME = common::OwnedBy(tembrol::CSR_PRINTTYPEtoDOCUMENTNAME, kOwner);
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = common::OwnedBy(tembrol::CSR_PRINTTYPEtoUSERNAME, kOwner);
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX = common::OwnedBy(tembrol::CSR_BARCODEMODEtoSHINTENBOX, kOwner);

// 103 to 109. Folds need collating; offsets by pages or units against collating, N-up, posters and booklets,
// OHP insert sheets, covers and page saving.
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE = common::OwnedBy(tembrol::CSR_FOLDINGtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE = common::OwnedBy(tembrol::CSR_OFFSETUNITTtoCOLLATE, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP = common::OwnedBy(tembrol::CSR_OFFSETUNITTtoNUP, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE = common::OwnedBy(tembrol::CSR_OFFSETUNITTtoPAGECOMPOSE, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET =
    common::OwnedBy(yostra::CSR_OFFSETUNITtoOHPINSERTSHEET, kOwner);
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER = common::OwnedBy(tembrol::CSR_OFFSETUNITtoCOVER, kOwner);
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT = common::OwnedBy(tembrol::CSR_PAGESAVEtoOFFSETUNIT, kOwner);

// 110 to 112. With saddle stitching a cover or insert sheet does not come from "Tray6".
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY =
    common::OwnedBy(orbaldi::CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY, kOwner);
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY =
    common::OwnedBy(orbaldi::CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY, kOwner);
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY =
    common::OwnedBy(orbaldi::CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY, kOwner);

// ---- device-option rules

inline constexpr RuleSpec DEVCSR_JobOwnerName = common::OwnedBy(tembrol::DEVCSR_JobOwnerName, kOwner);
inline constexpr RuleSpec DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS =
    common::OwnedBy(tembrol::DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS, kOwner);
// The exit 2 tray takes no finisher; the punch units each finisher takes (every other pair is prohibited).
inline constexpr RuleSpec DEVCSR_EXIT2toFINISHER = common::OwnedBy(renvolt::DEVCSR_EXIT2toFINISHER, kOwner);
inline constexpr RuleSpec DEVCSR_FINISHERtoPUNCHHOLE = common::OwnedBy(renvolt::DEVCSR_FINISHERtoPUNCHHOLE, kOwner);
inline constexpr RuleSpec DEVCSR_FINISHERtoBOOKLETTRAY = common::OwnedBy(tembrol::DEVCSR_FINISHERtoBOOKLETTRAY, kOwner);

}  // namespace orbaldi_classic
