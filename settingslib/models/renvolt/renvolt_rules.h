// The constraint rules of CQvDdmRenvolt, numbered as the class checks them.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/renvolt/renvolt.h"
#include "settingslib/models/selmont/selmont_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/words.h"

namespace renvolt {

using namespace rule_values;
using words::LinesOf;
using words::kSameAsPaperSize;
using words::kUserSizes;

inline constexpr const char* kOwner = "CQvDdmRenvolt";
using Model = CQvDdmRenvolt;

// A rule of another table with another default.
constexpr RuleSpec WithDefault(RuleSpec spec, int defaultResult) {
  spec.defaultResult = defaultResult;
  return spec;
}

// The portrait test of the sheet, from the pages per sheet and the orientation (flag preset by the orientation).
inline constexpr GroupTest kPortrait = PortraitTest<&Model::LO_CSR_IS_PAPER_IN_PORTRAIT>;
// Whether a cover or insert sheet is drawn from Tray5 (the test slot answers 0); otherwise the rule allows.
inline constexpr RuleHook kNoCoverFromTray5 = FactHook<&Model::LO_CSR_COVERBINtoCOVERTYPE, 0, A>;

// ---- copies, paper sizes, trays and duplex (1 to 13)

// 1. A sample print of a single copy.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = common::OwnedBy(selmont::CSR_PRINTTYPEtoCOPIES, kOwner);

// 2. OHP insert sheets need exactly one copy; any other value of 481 is prohibited.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwner, kOhpCopiesIn, {}, kOhpCopiesRows, P};

// 3. A1, A2 and 10X11 print only onto another output paper size.
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_OUTPUTPAPERSIZEtoPAPERSIZE, kOwner);

// Sizes that only Tray5 feeds, and sizes that print one-sided only.
inline constexpr LONG kTray5Sizes[] = {70, 88, 259, 280, 276, 281, 44, 260, 261, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr LONG kOneSidedSizes[] = {70, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
// Columns on the tray: Auto, Tray1, Tray2, Tray3, Tray4, Tray5.
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 4};
inline constexpr size_t kTrayStride = 8;
using TrayLine = std::array<Arg, kTrayStride>;
constexpr TrayLine TrayFlags(Arg output, Arg paper, int result) {
  return {output, paper, result, result, result, result, result, A};
}
// The custom paper's fit at flag 20, the user papers' at 0 to 19.
inline constexpr int kCustomFlag = 20;
// The sizes that only Tray5 feeds, as the paper with "SameAsPaperSize" and as the output size.
template <size_t N>
constexpr auto Tray5OnlyRows(const LONG (&sizes)[N]) {
  return words::Rows(LinesOf<kTrayStride>(sizes, [](LONG s) { return TrayFlags(kSameAsPaperSize, s, P); }),
                     LinesOf<kTrayStride>(sizes, [](LONG s) { return TrayFlags(s, X, P); }));
}
// The same, then the custom paper and the user papers by their fit, in the rows' order.
template <size_t N>
constexpr auto TraySizeRows(const LONG (&sizes)[N]) {
  const TrayLine custom = TrayFlags(kSameAsPaperSize, 256, Flag(kCustomFlag));
  const auto sameUser =
      LinesOf<kTrayStride>(kUserSizes, [](LONG c) { return TrayFlags(kSameAsPaperSize, c, UserFlag(c)); });
  const auto outputUser = LinesOf<kTrayStride>(kUserSizes, [](LONG c) { return TrayFlags(c, X, UserFlag(c)); });
  const auto samePaper = LinesOf<kTrayStride>(sizes, [](LONG s) { return TrayFlags(kSameAsPaperSize, s, P); });
  const auto output = LinesOf<kTrayStride>(sizes, [](LONG s) { return TrayFlags(s, X, P); });
  return words::Rows(words::Rows(words::Rows(words::Rows(samePaper, custom), sameUser), output), outputUser);
}
inline constexpr auto kSourceSizeRows = TraySizeRows(kTray5Sizes);
inline constexpr FlagProvider kSourceFlags =
    JoinFlags<SlotFlags<&Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<FactFlag<&Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERPAPER>, kCustomFlag>>;

// 4. The Tray5 sizes only from Tray5; user papers and the custom paper from the other trays within their range.
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols,
                                                     kSourceSizeRows, 1, nullptr, {}, kSourceFlags};

// 5. The same sizes for the OHP insert sheets' tray, unless they are off.
inline constexpr RuleInput kOhpBinSizeIn[] = {{262}, {8}, {389}};
inline constexpr auto kOhpBinSizeRows = Tray5OnlyRows(kTray5Sizes);
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner, kOhpBinSizeIn,
                                                           kTrayCols, kOhpBinSizeRows, 1, selmont::OhpInsertSheetsOff};

// 6. A user paper as the effective size must be registered and printable.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", kOwner, selmont::kUserSizeIn, {}, selmont::kUserSizeRows, 1, nullptr,
    {}, SlotFlags<&Model::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// 7. The one-sided sizes one-sided; user papers and the custom paper two-sided within the duplex range.
inline constexpr auto kDuplexSizeRows = selmont::DuplexSizeRows(kOneSidedSizes, kOneSidedSizes);
inline constexpr FlagProvider kDuplexFlags =
    JoinFlags<SlotFlags<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>,
              FlagsAt<FactFlag<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERPAPER>, selmont::kCustomDuplexFlag>>;
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, selmont::kDuplexSizeIn,
                                               selmont::kDuplexCols, kDuplexSizeRows, 1, nullptr, {}, kDuplexFlags};

// 8. Staple positions by the output paper size's mask (flags 0 to 31): corners by bit 0 or 1, the saddle stitch
// by bit 4 or 5, the double positions by the bit of the edge the sheet's orientation puts them on.
void StapleMaskFlags(CMemberLists& owner, CAttrSet& set, std::span<int> flags);
inline constexpr Arg kStapleHeadRows[] = {
    0,  A,
    9,  A,
    10, A,
    2,  AnyFlag(0, 1),
    4,  AnyFlag(0, 1),
    8,  AnyFlag(0, 1),
    6,  AnyFlag(0, 1),
    11, AnyFlag(4, 5),
};
inline constexpr Arg kDoubleStaplePortraitRows[] = {
    1, Flag(0),
    5, Flag(0),
    3, Flag(1),
    7, Flag(1),
};
inline constexpr Arg kDoubleStapleLandscapeRows[] = {
    1, Flag(1),
    5, Flag(1),
    3, Flag(0),
    7, Flag(0),
};
// The double rows by the sheet's turn (portrait first), asked once none of the other rows matched.
int SheetTurnGroup(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kStapleTurnGroups[] = {{0, 0, kDoubleStaplePortraitRows}, {0, 0, kDoubleStapleLandscapeRows}};
inline constexpr RuleInput kStapleSizeIn[] = {{320}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleSizeIn, {},
                                                        kStapleHeadRows, P, nullptr, kStapleTurnGroups, StapleMaskFlags,
                                                        FlagCall::AtFirstFlagRow, SheetTurnGroup,
                                                        GroupCall::AfterOwnRows};

// 9. Output bins 23 and 12 by the effective size: SRA3 never, user papers and the custom paper by their fit
// (flags B at 20 to 39 for bin 23, A at 0 to 19 for bin 12; the custom paper's a at 41 and b at 61); then, each
// finisher asked as its rows are reached, 12X18 not on finishers 10 and 7, the small sizes not on finishers 7 and 3.
inline constexpr Arg kOutBinCols[] = {23, 12};
inline constexpr int kCustomFinisherFlag = 41, kCustomTrayFlag = 61;
inline constexpr auto kUserSameOutBinRows = LinesOf<4>(
    kUserSizes, [](LONG c) { return std::array<Arg, 4>{kSameAsPaperSize, c, UserFlag(c, 20), UserFlag(c)}; });
inline constexpr auto kUserOutputOutBinRows =
    LinesOf<4>(kUserSizes, [](LONG c) { return std::array<Arg, 4>{c, X, UserFlag(c, 20), UserFlag(c)}; });
inline constexpr Arg kSra3SameRows[] = {267, 261, P, P};
inline constexpr Arg kCustomOutBinRows[] = {267, 256, Flag(kCustomTrayFlag), Flag(kCustomFinisherFlag)};
inline constexpr Arg kSra3OutputRows[] = {261, X, P, P};
inline constexpr auto kOutBinSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(kSra3SameRows, kCustomOutBinRows), kUserSameOutBinRows), kSra3OutputRows),
    kUserOutputOutBinRows);
inline constexpr Arg k12X18OutBinRows[] = {
    267, 260, P, P,
    260, X,   P, P,
};
inline constexpr LONG kFinisherSmallSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 73, 20, 37, 27, 30, 28};
inline constexpr auto kSmallOutBinRows = words::Rows(
    LinesOf<4>(kFinisherSmallSizes, [](LONG s) { return std::array<Arg, 4>{kSameAsPaperSize, s, P, P}; }),
    LinesOf<4>(kFinisherSmallSizes, [](LONG s) { return std::array<Arg, 4>{s, X, P, P}; }));
bool Finisher10Or7(CMemberLists& owner, CAttrSet& set);
bool Finisher7Or3(CMemberLists& owner, CAttrSet& set);
inline constexpr RuleGroup kOutBinSizeGroups[] = {{0, 0, k12X18OutBinRows, Finisher10Or7},
                                                  {0, 0, kSmallOutBinRows, Finisher7Or3}};
inline constexpr FlagProvider kOutBinSizeFlags =
    JoinFlags<TwoFlagArrays<Model, &Model::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>,
              FlagsAt<TwoFlagArrays<Model, &Model::LO_CSR_OUTBINtoPAPERSIZE_USERPAPER>, kCustomFinisherFlag>>;
inline constexpr RuleInput kOutBinSizeIn[] = {{262}, {8}, {266}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner, kOutBinSizeIn, kOutBinCols,
                                                kOutBinSizeRows, 1, nullptr, kOutBinSizeGroups, kOutBinSizeFlags,
                                                FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 10. Punch edges by the output paper size's mask (flags 0 and 1), on the edge the sheet's orientation gives.
inline constexpr Arg kPunchHeadRows[] = {
    0, A,
    5, A,
};
inline constexpr Arg kPunchPortraitRows[] = {
    1, Flag(0),
    2, Flag(1),
    3, Flag(0),
    4, Flag(1),
};
inline constexpr Arg kPunchLandscapeRows[] = {
    1, Flag(1),
    2, Flag(0),
    3, Flag(1),
    4, Flag(0),
};
inline constexpr RuleGroup kPunchTurnGroups[] = {{0, 0, kPunchPortraitRows}, {0, 0, kPunchLandscapeRows}};
inline constexpr RuleInput kPunchSizeIn[] = {{341}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchSizeIn, {},
                                                       kPunchHeadRows, P, nullptr, kPunchTurnGroups,
                                                       MaskFlags<&Model::LO_CSR_PAPERSIZEtoPUNCHPOSITION>,
                                                       FlagCall::AfterOwnRows, SheetTurnGroup, GroupCall::AfterOwnRows};

// The staple masks of the output paper size (115, and 116 on finisher 10) and its punch masks by the number of
// holes (119, columns 445 = 0, 2, 1).
inline constexpr RuleInput kOutputSizeIn[] = {{262}};
inline constexpr Arg kStapleMaskRows[] = {
    9,   35,
    8,   34,
    13,  1,
    12,  34,
    7,   1,
    1,   35,
    280, 34,
    14,  34,
    5,   34,
    276, 34,
    3,   34,
    281, 1,
    44,  1,
    258, 1,
    257, 34,
    283, 1,
    282, 34,
};
inline constexpr Arg kStapleMaskARows[] = {
    9,   3,
    8,   2,
    13,  1,
    12,  2,
    7,   1,
    1,   3,
    14,  2,
    5,   2,
    3,   2,
    258, 1,
    257, 2,
    283, 1,
    282, 2,
};
// The window a user paper must lie within for the saddle stitch (`saddle`) or for the other staples.
using StapleWindowOf = const PaperWindow& (*)(const CAttrSet* set, bool saddle);
// With no row for the output size: a user paper's mask, 48 within the saddle window for the saddle stitch,
// else 3 within the staple window; any other size, or a paper GetForm does not give, 0. The size, its form and
// the staple position are read before `windowOf` picks the window.
LONG UserPaperStapleMask(CDrvQvBase& object, CAttrSet* set, StapleWindowOf windowOf);
inline constexpr RuleInput kPunchMaskIn[] = {{262}, {445}};
inline constexpr Arg kPunchMaskCols[] = {0, 2, 1};
inline constexpr Arg kPunchMaskRows[] = {
    9,   3, 1, 1,
    8,   2, 2, 2,
    13,  1, 1, 0,
    12,  2, 2, 0,
    7,   1, 1, 1,
    1,   3, 1, 1,
    280, 2, 0, 0,
    14,  2, 0, 0,
    5,   2, 0, 0,
    276, 2, 2, 2,
    3,   2, 2, 2,
    281, 1, 1, 1,
    44,  1, 1, 1,
    258, 1, 1, 1,
    257, 2, 2, 2,
    283, 1, 1, 1,
    282, 2, 2, 2,
};

// 11. The custom paper's short edge is not longer than its long edge: the short edge read first for the test.
int CustomEdgesShortFirst(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kCustomEdgesIn[] = {{555}, {556}};
inline constexpr RuleSpec CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE{"CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE", kOwner,
                                                              kCustomEdgesIn, {}, {}, A, CustomEdgesShortFirst};

// 12. Folding needs an output size that folds (12X18 on finisher 3 only) or a user paper that folds; without
// folding any size; the user papers that fold are asked first, in every case.
inline constexpr RuleHook NoFolding = rule_hooks::AllowedWhenOff<4097>;
inline constexpr LONG kFoldingSizes[] = {9, 8, 12, 1, 280, 14, 5, 276, 3, 257, 282};
inline constexpr Arg kFoldSameRows[] = {267, X, P};
inline constexpr auto kFoldSizeRows = words::Rows(
    words::Rows(kFoldSameRows, LinesOf<3>(kFoldingSizes, [](LONG s) { return std::array<Arg, 3>{s, X, A}; })),
    LinesOf<3>(kUserSizes, [](LONG c) { return std::array<Arg, 3>{c, X, UserFlag(c)}; }));
inline constexpr Arg kFold12X18Rows[] = {260, X, A};
inline constexpr RuleGroup kFoldSizeGroups[] = {{807, 3, kFold12X18Rows}};
inline constexpr RuleInput kFoldingSizeIn[] = {{262}, {8}};
inline constexpr RuleSpec CSR_FOLDINGtoPAPERSIZE{"CSR_FOLDINGtoPAPERSIZE", kOwner, kFoldingSizeIn, {}, kFoldSizeRows, P,
                                                 NoFolding, kFoldSizeGroups,
                                                 SlotFlags<&Model::LO_CSR_FOLDINGtoPAPERSIZE_USERDEFINITION>,
                                                 FlagCall::BeforeHook, nullptr, GroupCall::AfterOwnRows};

// 13. Postcards, envelopes, 4X6 and 5X7 only on thick paper; OHP film not on a custom or user paper.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  selmont::OutPaperToPaperType};

// ---- N-up, page composition, booklets and the binding margin (14 to 36)

// 14. Several pages per sheet exclude both form items.
inline constexpr RuleSpec CSR_NUPtoFORM = common::OwnedBy(lorvan::CSR_NUPtoFORM, kOwner);

// 15. N-up never with a poster; 16 or 32 pages per sheet not with a booklet.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = common::OwnedBy(selmont::CSR_NUPtoPAGECOMPOSETYPE, kOwner);

// 16. A poster is printed from the upper left.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = common::OwnedBy(selmont::CSR_PAGECOMPOSETYPEtoORIGIN, kOwner);

// 17. A booklet needs long-edge duplex, a poster is one-sided; other values are prohibited.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE =
    WithDefault(common::OwnedBy(common::CSR_DUPLEXtoPAGECOMPOSETYPE, kOwner), P);

// 18. Stapling needs page composition "None"; the saddle stitch also allows "Booklet".
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr Arg kComposeStapleRows[] = {
    1,  A, P, P,
    2,  A, P, P,
    3,  A, P, P,
    4,  A, P, P,
    5,  A, P, P,
    6,  A, P, P,
    7,  A, P, P,
    8,  A, P, P,
    9,  A, P, P,
    10, A, P, P,
    11, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, common::kComposeCols,
                                                              kComposeStapleRows};

// 19. Posters and booklets exclude both form items.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);

// 20. A poster carries no stamp; the row applies only while a stamp text is given.
int NoStampText(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kComposeStampIn[] = {{321}};
inline constexpr Arg kComposeStampRows[] = {
    1, P,
};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP{"CSR_PAGECOMPOSETYPEtoSTAMP", kOwner, kComposeStampIn, {},
                                                     kComposeStampRows, 1, NoStampText};

// 21. Punching needs page composition "None"; other values are prohibited.
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
using common::kComposePunchRows;
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, common::kComposeCols, kComposePunchRows,
                                                             P};

// 22. A booklet needs an output paper size.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);

// 23. A booklet takes no back cover and no insert-sheet cover.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = common::OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);

// 24. A saddle-stitched booklet of given partition: no more sheets than the machine's largest booklet.
int BookletWithinMaximum(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, 1,
                                                    BookletWithinMaximum};

// 25. No automatic booklet partition with the saddle stapler's fold.
inline constexpr RuleInput kPartitionFoldIn[] = {{446}, {4112}};
inline constexpr RuleSpec CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD{"CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD",
                                                                   kOwner, kPartitionFoldIn, {}, selmont::kBothOnRows};

// 26. Paper types that print one-sided only, from Tray5 and by automatic selection.
inline constexpr LONG kOneSidedTray5Types[] = {22, 7, 2, 8, 12, 3, 9, 25, 29, 30};
inline constexpr LONG kOneSidedApsTypes[] = {22, 7,  2,  8,  3,  9,  25, 29, 30, 36, 37, 38, 39, 40,
                                             41, 42, 43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kDuplexTypeRows = selmont::OneSidedTypeRows(kOneSidedTray5Types, kOneSidedApsTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, selmont::kDuplexTypeIn,
                                                selmont::kDuplexCols, kDuplexTypeRows};

// 27. The binding margin side against duplex, by whether the printed sheet stands upright.
inline constexpr RuleGroup kMarginDuplexGroups[] = {
    {0, 0, selmont::kMarginDuplexPortraitRows, kPortrait},
    {0, 0, selmont::kMarginDuplexLandscapeRows},
};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE", kOwner, selmont::kMarginDuplexIn, selmont::kDuplexCols, {}, 1,
    nullptr, kMarginDuplexGroups};

// 28. A binding margin excludes posters and booklets.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE =
    common::OwnedBy(common::CSR_PAGECOMPOSETYPEtoMARGINSIDE, kOwner);

// 29. A double staple lies on the edge the duplex flip binds.
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}};
inline constexpr Arg kDuplexStaplePortraitRows[] = {
    2, 3, P,
    2, 7, P,
    3, 1, P,
    3, 5, P,
};
inline constexpr Arg kDuplexStapleLandscapeRows[] = {
    2, 1, P,
    2, 5, P,
    3, 3, P,
    3, 7, P,
};
inline constexpr RuleGroup kDuplexStapleGroups[] = {
    {0, 0, kDuplexStaplePortraitRows, kPortrait}, {0, 0, kDuplexStapleLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn, {}, {}, 1,
                                                     nullptr, kDuplexStapleGroups};

// 30. A binding margin goes with the staples on its own side.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);

// 31. The binding margin sides that the sheet's orientation offers.
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION =
    common::OwnedBy(common::MarginSideNupOrientation<kPortrait>, kOwner);

// 32. A binding margin excludes mixed-size printing; other values are allowed.
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT =
    WithDefault(common::OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner), A);

// 33. A punch edge lies on the edge the duplex flip binds.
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
inline constexpr RuleGroup kDuplexPunchGroups[] = {
    {0, 0, kDuplexPunchPortraitRows, kPortrait}, {0, 0, kDuplexPunchLandscapeRows}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, {}, {}, 1, nullptr, kDuplexPunchGroups};

// 34. A punch edge goes with no binding margin or one on its own side.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);

// 35. A binding margin excludes the print-position adjustment; a side outside 0 to 8 is prohibited.
inline constexpr Arg kNoMarginRows[] = {0, A, A};
inline constexpr auto kMarginPositionRows = words::Rows(kNoMarginRows, selmont::kMarginPositionRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner,
                                                        selmont::kMarginPositionIn, selmont::kPositionCols,
                                                        kMarginPositionRows, P};

// 36. Posters and booklets exclude the print-position adjustment; other compositions are prohibited.
inline constexpr auto kComposePositionRows = words::Rows(kNoMarginRows, selmont::kComposePositionRows);
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          selmont::kComposePositionIn, selmont::kPositionCols,
                                                          kComposePositionRows, P};

// ---- collation, covers, output bins, staples, punching and folding (37 to 72)

// 37. Offset stacking per set with collation needs the hard disk.
inline constexpr RuleInput kOffsetCollateIn[] = {{18}, {771}, {331}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 0, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};

// 38. Folding and a separator sheet exclude each other.
inline constexpr Arg kEitherOffRows[] = {
    0, X, A,
    X, 0, A,
};
inline constexpr RuleInput kFoldSeparatorIn[] = {{4097}, {4116}};
inline constexpr RuleSpec CSR_FOLDINGtoSEPARATORSHEET{"CSR_FOLDINGtoSEPARATORSHEET", kOwner, kFoldSeparatorIn, {},
                                                      kEitherOffRows, P};

// 39. OHP insert sheets and a separator sheet exclude each other.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    0, X, A,
    1, 0, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwner,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, P};

// Columns on the output selection: NotSpecified, FaceUpTray, CenterTray, OutputTray, HighCapacityStacker.
inline constexpr Arg kSelectionCols[] = {0, 2, 13, 14, 1};

// 40. On finishers 7 and 3, labels from Tray5 neither to the output tray nor to the stacker.
inline constexpr RuleInput kSelectionTypeIn[] = {{265}, {388}, {444}};
inline constexpr Arg kTray5LabelRows[] = {
    4, 9, A, A, A, P, P,
};
inline constexpr RuleGroup kFinisher73LabelGroups[] = {{807, 7, kTray5LabelRows}, {807, 3, kTray5LabelRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner, kSelectionTypeIn,
                                                      kSelectionCols, {}, 1, nullptr, kFinisher73LabelGroups};

// 41. The same for the types of automatic selection: labels on finisher 3, labels and thick types on 7.
inline constexpr RuleInput kSelectionApsIn[] = {{265}, {4102}, {444}};
inline constexpr Arg kAutoLabelRows[] = {
    7, 9, A, A, A, P, P,
};
inline constexpr LONG kThickApsTypes[] = {9, 36, 37, 38, 39, 40, 41, 42, 43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr auto kAutoThickRows =
    LinesOf<7>(kThickApsTypes, [](LONG t) { return std::array<Arg, 7>{7, t, A, A, A, P, P}; });
inline constexpr RuleGroup kSelectionApsGroups[] = {{807, 3, kAutoLabelRows}, {807, 7, kAutoThickRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner, kSelectionApsIn,
                                                         kSelectionCols, {}, 1, nullptr, kSelectionApsGroups};

// 42. With a cover from Tray5 on finishers 7 and 3, labels neither to the output tray nor to the stacker.
inline constexpr RuleInput kCoverSelectionIn[] = {{388}, {444}};
inline constexpr Arg kLabelRows[] = {
    9, A, A, A, P, P,
};
inline constexpr RuleGroup kCoverSelectionGroups[] = {{807, 7, kLabelRows}, {807, 3, kLabelRows}};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{"CSR_COVERtoOUTBINtoPAPERTYPE", kOwner, kCoverSelectionIn,
                                                       kSelectionCols, {}, 1, kNoCoverFromTray5, kCoverSelectionGroups};

// 43. Stapling needs collation.
inline constexpr RuleInput kStapleCollateIn[] = {{320}, {18}};
inline constexpr Arg kStapleCollateRows[] = {
    0, A, A,
    X, A, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, kStapleCollateIn,
                                                      selmont::kYesNoCols, kStapleCollateRows, P};

// 44. Fixed staple positions and the saddle stitch need an output paper size; the mixed-size positions need
// "SameAsPaperSize".
inline constexpr RuleInput kStapleOutPaperIn[] = {{320}, {262}};
inline constexpr Arg kStapleOutPaperRows[] = {
    11, 267, P,
    1,  267, P,
    2,  267, P,
    3,  267, P,
    4,  267, P,
    5,  267, P,
    6,  267, P,
    7,  267, P,
    8,  267, P,
    9,  267, A,
    9,  X,   P,
    10, 267, A,
    10, X,   P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE{"CSR_STAPLEPOSITIONtoDMPAPER_NONE", kOwner,
                                                           kStapleOutPaperIn, {}, kStapleOutPaperRows};

// Paper types refused with the saddle stitch (list T), from Tray5.
inline constexpr LONG kSaddleRefusedTypes[] = {22, 12, 7, 8, 9, 3, 24, 25, 29, 30};
inline constexpr LONG kSaddleRefusedApsTypes[] = {22, 7, 8, 9, 3, 24, 25, 29, 30, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr LONG kStapleRefusedTypes[] = {9, 3};
inline constexpr LONG kCoatedTypes[] = {24, 25, 29, 30};
// Rows {source, type, P} (or {type, P} without a source) of a list of types.
template <size_t N>
constexpr auto SourceTypeRows(LONG source, const LONG (&types)[N]) {
  return LinesOf<3>(types, [source](LONG t) { return std::array<Arg, 3>{source, t, P}; });
}
template <size_t N>
constexpr auto TypeRows(const LONG (&types)[N]) {
  return LinesOf<2>(types, [](LONG t) { return std::array<Arg, 2>{t, P}; });
}
// The staple groups of rules 45 to 47, tried in turn, each condition asked as it is reached: a saddle stitch
// (320 = 11) refuses its list, any staple (320 not 0) labels and film, and on finisher 10 (asked first) any
// staple the coated types.
bool Saddle(CMemberLists& owner, CAttrSet& set);
bool Stapled(CMemberLists& owner, CAttrSet& set);
bool Finisher10Stapled(CMemberLists& owner, CAttrSet& set);
template <class Saddles, class Staples, class Coated>
struct StapleTypeRows {
  static constexpr RuleGroup groups[] = {
      {0, 0, Saddles::rows, Saddle},
      {0, 0, Staples::rows, Stapled},
      {0, 0, Coated::rows, Finisher10Stapled},
  };
};
struct Tray5SaddleTypes {
  static constexpr auto rows = SourceTypeRows(words::kTray5, kSaddleRefusedTypes);
};
struct Tray5StapleTypes {
  static constexpr auto rows = SourceTypeRows(words::kTray5, kStapleRefusedTypes);
};
struct Tray5CoatedTypes {
  static constexpr auto rows = SourceTypeRows(words::kTray5, kCoatedTypes);
};
struct AutoSaddleTypes {
  static constexpr auto rows = SourceTypeRows(words::kAutoTray, kSaddleRefusedApsTypes);
};
struct AutoStapleTypes {
  static constexpr auto rows = SourceTypeRows(words::kAutoTray, kStapleRefusedTypes);
};
struct AutoCoatedTypes {
  static constexpr auto rows = SourceTypeRows(words::kAutoTray, kCoatedTypes);
};
struct CoverSaddleTypes {
  static constexpr auto rows = TypeRows(kSaddleRefusedTypes);
};
struct CoverStapleTypes {
  static constexpr auto rows = TypeRows(kStapleRefusedTypes);
};
struct CoverCoatedTypes {
  static constexpr auto rows = TypeRows(kCoatedTypes);
};
using Tray5TypeGroups = StapleTypeRows<Tray5SaddleTypes, Tray5StapleTypes, Tray5CoatedTypes>;
using AutoTypeGroups = StapleTypeRows<AutoSaddleTypes, AutoStapleTypes, AutoCoatedTypes>;
using CoverTypeGroups = StapleTypeRows<CoverSaddleTypes, CoverStapleTypes, CoverCoatedTypes>;

// 45. Paper types from Tray5 that staples refuse.
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, {}, {}, 1, nullptr,
                                                Tray5TypeGroups::groups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};

// 46. The same for the types of automatic selection.
inline constexpr RuleInput kOutBinApsIn[] = {{265}, {4102}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner, kOutBinApsIn, {}, {}, 1, nullptr,
                                                   AutoTypeGroups::groups, nullptr, FlagCall::BeforeRows, nullptr,
                                                   GroupCall::EachAfterOwnRows};

// 47. The same for a cover from Tray5.
inline constexpr RuleInput kCoverTypeIn[] = {{388}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverTypeIn, {}, {}, 1,
                                                  kNoCoverFromTray5, CoverTypeGroups::groups, nullptr,
                                                  FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 48. Stapling needs the output tray "Finisher"; the saddle stitch "Finisher" on finisher 7, else "BookletTray".
// No staple allows unless a row refuses (the default read first); finisher 7 is asked after the staple rows.
int NoStapleAllows(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOutBinStapleIn[] = {{320}, {266}};
inline constexpr Arg kStapleFinisherRows[] = {
    1,  12, A,
    2,  12, A,
    3,  12, A,
    4,  12, A,
    5,  12, A,
    6,  12, A,
    7,  12, A,
    8,  12, A,
    9,  12, A,
    10, 12, A,
};
inline constexpr Arg kSaddleFinisherRows[] = {11, 12, A};
inline constexpr Arg kSaddleBookletRows[] = {11, 21, A};
inline constexpr RuleGroup kOutBinStapleGroups[] = {{807, 7, kSaddleFinisherRows}, {0, 0, kSaddleBookletRows}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kOutBinStapleIn, {},
                                                     kStapleFinisherRows, P, NoStapleAllows, kOutBinStapleGroups,
                                                     nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// 49. The mixed-size positions only with "SameAsPaperSize" on the sizes of list M.
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE =
    common::OwnedBy(common::CSR_STAPLE_MIXSIZEtoPAPERSIZE, kOwner);

// 50. A mixed-size position needs mixed-size printing.
inline constexpr RuleInput kMixPrintIn[] = {{320}, {341}, {498}};
inline constexpr Arg kMixPrintRows[] = {
    9,  X, 0, P,
    10, X, 0, P,
    X,  5, 0, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT{"CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT",
                                                                     kOwner, kMixPrintIn, {}, kMixPrintRows};

// 51. A mixed-size position needs one page per sheet.
inline constexpr RuleInput kMixNupIn[] = {{320}, {341}, {295}};
inline constexpr Arg kMixNupRows[] = {
    9,  X, 1, A,
    9,  X, X, P,
    10, X, 1, A,
    10, X, X, P,
    X,  5, 1, A,
    X,  5, X, P,
};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER{"CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER", kOwner,
                                                                 kMixNupIn, {}, kMixNupRows};

// 52. The second mixed-size staple and the mixed-size punch not with the duplex flip across the size's edge.
struct SizeDuplex {
  LONG size, duplex;
};
inline constexpr SizeDuplex kMixDuplexPairs[] = {{8, 2},   {12, 2},  {9, 3},   {13, 3}, {258, 3},
                                                 {257, 2}, {283, 3}, {282, 2}, {1, 3},  {3, 2}};
template <size_t N>
constexpr auto MixDuplexRows(const SizeDuplex (&pairs)[N], Arg staple, Arg punch) {
  std::array<Arg, 6 * N> rows{};
  for (size_t i = 0; i < N; ++i) {
    const Arg line[] = {staple, punch, kSameAsPaperSize, pairs[i].size, pairs[i].duplex, P};
    for (size_t j = 0; j < 6; ++j) rows[6 * i + j] = line[j];
  }
  return rows;
}
inline constexpr auto kMixDuplexRows =
    words::Rows(MixDuplexRows(kMixDuplexPairs, 10, X), MixDuplexRows(kMixDuplexPairs, X, 5));
inline constexpr RuleInput kMixDuplexIn[] = {{320}, {341}, {262}, {8}, {16}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX{"CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX", kOwner,
                                                              kMixDuplexIn, {}, kMixDuplexRows};

// 53. A mixed-size position refuses Tray1 to Tray4.
inline constexpr LONG kFixedTrays[] = {1, 3, 2, 257};
inline constexpr auto kMixTrayRows = words::Rows(
    words::Rows(LinesOf<4>(kFixedTrays, [](LONG t) { return std::array<Arg, 4>{9, X, t, P}; }),
                LinesOf<4>(kFixedTrays, [](LONG t) { return std::array<Arg, 4>{10, X, t, P}; })),
    LinesOf<4>(kFixedTrays, [](LONG t) { return std::array<Arg, 4>{X, 5, t, P}; }));
inline constexpr RuleInput kMixTrayIn[] = {{320}, {341}, {265}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN{"CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN", kOwner,
                                                                kMixTrayIn, {}, kMixTrayRows};

// 54. A mixed-size staple excludes the fixed punch edges, the mixed-size punch the fixed staple positions.
inline constexpr LONG kPunchEdgeCodes[] = {1, 2, 3, 4};
inline constexpr LONG kFixedStaples[] = {1, 2, 3, 4, 5, 6, 7, 8};
inline constexpr auto kMixStaplePunchRows = words::Rows(
    words::Rows(LinesOf<3>(kPunchEdgeCodes, [](LONG p) { return std::array<Arg, 3>{9, p, P}; }),
                LinesOf<3>(kPunchEdgeCodes, [](LONG p) { return std::array<Arg, 3>{10, p, P}; })),
    LinesOf<3>(kFixedStaples, [](LONG s) { return std::array<Arg, 3>{s, 5, P}; }));
inline constexpr RuleInput kMixStaplePunchIn[] = {{320}, {341}};
inline constexpr RuleSpec CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH{"CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH",
                                                                    kOwner, kMixStaplePunchIn, {}, kMixStaplePunchRows};

// 55. Punch edges need an output paper size.
inline constexpr RuleInput kPunchOutPaperIn[] = {{341}, {262}};
inline constexpr Arg kPunchOutPaperRows[] = {
    1, 267, P,
    2, 267, P,
    3, 267, P,
    4, 267, P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOUTPAPER{"CSR_PUNCHPOSITIONtoOUTPAPER", kOwner, kPunchOutPaperIn, {},
                                                      kPunchOutPaperRows};

// 56. The mixed-size punch needs "SameAsPaperSize".
inline constexpr Arg kMixPunchOutPaperRows[] = {
    5, 267, A,
    5, X,   P,
};
inline constexpr RuleSpec CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER{"CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER", kOwner,
                                                                   kPunchOutPaperIn, {}, kMixPunchOutPaperRows};

// 57. A punch edge takes only the staples on its own edge.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPUNCHPOSITION =
    common::OwnedBy(common::CSR_STAPLEPOSITIONtoPUNCHPOSITION, kOwner);

// 58. No punching with the saddle stitch.
inline constexpr RuleInput kSaddlePunchIn[] = {{320}, {341}};
inline constexpr Arg kSaddlePunchRows[] = {
    11, 0, A,
    11, X, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION{"CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION",
                                                                    kOwner, kSaddlePunchIn, {}, kSaddlePunchRows};

// 59. Folding needs the output tray "Finisher" on finisher 7, else "BookletTray"; the finisher is asked after
// "FoldingNone".
inline constexpr RuleInput kFoldOutBinIn[] = {{4097}, {266}};
inline constexpr Arg kNoFoldingRows[] = {
    0, X, A,
};
inline constexpr Arg kFoldFinisherRows[] = {
    4, 12, A,
    5, 12, A,
};
inline constexpr Arg kFoldBookletRows[] = {
    4, 21, A,
    5, 21, A,
};
inline constexpr RuleGroup kFoldOutBinGroups[] = {{807, 7, kFoldFinisherRows}, {0, 0, kFoldBookletRows}};
inline constexpr RuleSpec CSR_FOLDINGtoOUTBIN{"CSR_FOLDINGtoOUTBIN", kOwner, kFoldOutBinIn, {}, kNoFoldingRows, P,
                                              nullptr, kFoldOutBinGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                              GroupCall::AfterOwnRows};

// 60. "FoldingFolio" excludes every staple position; "FoldingFolioMulti" allows the saddle stitch only.
inline constexpr Arg kFoldCols[] = {4, 5};
inline constexpr RuleInput kFoldStapleIn[] = {{320}, {4097}};
inline constexpr Arg kFoldStapleRows[] = {
    1,  P, P,
    2,  P, P,
    3,  P, P,
    4,  P, P,
    5,  P, P,
    6,  P, P,
    7,  P, P,
    8,  P, P,
    9,  P, P,
    10, P, P,
    11, P, A,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwner, kFoldStapleIn, kFoldCols,
                                              kFoldStapleRows};

// 61. Folding excludes punching.
inline constexpr RuleInput kFoldPunchIn[] = {{341}, {4097}};
inline constexpr Arg kFoldPunchRows[] = {
    1, P, P,
    2, P, P,
    3, P, P,
    4, P, P,
    5, P, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwner, kFoldPunchIn, kFoldCols, kFoldPunchRows};

// 62. "FoldingFolio" takes no cover and no insert sheet.
inline constexpr RuleInput kFoldCoverIn[] = {{4097}, {404}, {405}, {406}};
using common::kFoldCoverRows;
inline constexpr RuleSpec CSR_FOLDINGtoCOVER{"CSR_FOLDINGtoCOVER", kOwner, kFoldCoverIn, {}, kFoldCoverRows};

// Paper types refused for folding (list F).
inline constexpr LONG kFoldRefusedTypes[] = {12, 7, 8, 24, 25, 29, 30, 9, 3};
inline constexpr LONG kFoldRefusedApsTypes[] = {7, 8, 24, 25, 29, 30, 9, 3, 73, 74, 75, 76, 77, 78, 79, 80, 81};

// 63. Paper types from Tray5 that do not fold.
inline constexpr RuleInput kFoldTypeIn[] = {{265}, {388}, {4097}};
inline constexpr Arg kTray5NoFoldRows[] = {4, X, 0, A};
inline constexpr auto kFoldTypeRows = words::Rows(
    kTray5NoFoldRows, LinesOf<4>(kFoldRefusedTypes, [](LONG t) { return std::array<Arg, 4>{4, t, X, P}; }));
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner, kFoldTypeIn, {}, kFoldTypeRows};

// 64. The same for the types of automatic selection.
inline constexpr RuleInput kFoldApsIn[] = {{265}, {4102}, {4097}};
inline constexpr Arg kAutoNoFoldRows[] = {7, X, 0, A};
inline constexpr auto kFoldApsRows = words::Rows(
    kAutoNoFoldRows, LinesOf<4>(kFoldRefusedApsTypes, [](LONG t) { return std::array<Arg, 4>{7, t, X, P}; }));
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner, kFoldApsIn, {}, kFoldApsRows};

// 65. With a cover from Tray5, the fold types not with "FoldingFolioMulti".
inline constexpr RuleInput kCoverFoldIn[] = {{388}, {4097}};
inline constexpr auto kCoverFoldRows =
    LinesOf<3>(kFoldRefusedTypes, [](LONG t) { return std::array<Arg, 3>{t, 5, P}; });
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner, kCoverFoldIn, {}, kCoverFoldRows, 1,
                                                kNoCoverFromTray5};

// 66. Folding needs page composition "None"; "FoldingFolioMulti" also allows "Booklet".
inline constexpr RuleInput kComposeFoldIn[] = {{4097}, {321}};
inline constexpr Arg kComposeFoldRows[] = {
    4, A, P, P,
    5, A, P, A,
};
inline constexpr RuleSpec CSR_PAGECOMPOSEtoFOLDING{"CSR_PAGECOMPOSEtoFOLDING", kOwner, kComposeFoldIn,
                                                   common::kComposeCols, kComposeFoldRows};

// 67. With three or four holes, a punch edge and a corner staple on it by the output paper size and the
// sheet's orientation.
// The sheet's turn asked once, then the number of holes (445): 2 the three-hole rows, 1 the four-hole rows, any
// other none.
int SheetAndHoles(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kPortrait3Rows[] = {
    13,  1, 2, P,
    13,  1, 8, P,
    13,  3, 4, P,
    13,  3, 6, P,
    12,  2, 2, P,
    12,  2, 4, P,
    12,  4, 8, P,
    12,  4, 6, P,
    258, 1, 8, P,
    258, 3, 4, P,
    283, 1, 8, P,
    283, 3, 4, P,
    257, 2, 2, P,
    257, 4, 6, P,
    282, 2, 2, P,
    282, 4, 6, P,
    259, 1, 2, P,
    259, 1, 8, P,
    259, 3, 4, P,
    259, 3, 6, P,
    7,   1, 8, P,
    7,   3, 4, P,
};
inline constexpr Arg kPortrait4Rows[] = {
    7,   1, 2, P,
    7,   1, 8, P,
    7,   3, 4, P,
    7,   3, 6, P,
    3,   2, 2, P,
    3,   4, 6, P,
    276, 2, 2, P,
    276, 4, 6, P,
    1,   1, 8, P,
    1,   3, 4, P,
    44,  1, 8, P,
    44,  3, 4, P,
    258, 1, 2, P,
    258, 1, 8, P,
    258, 3, 4, P,
    258, 3, 6, P,
    283, 1, 2, P,
    283, 1, 8, P,
    283, 3, 4, P,
    283, 3, 6, P,
    257, 2, 2, P,
    257, 2, 4, P,
    257, 4, 8, P,
    257, 4, 6, P,
    282, 2, 2, P,
    282, 2, 4, P,
    282, 4, 8, P,
    282, 4, 6, P,
};
inline constexpr Arg kLandscape3Rows[] = {
    12,  1, 2, P,
    12,  1, 8, P,
    12,  3, 4, P,
    12,  3, 6, P,
    13,  2, 2, P,
    13,  2, 4, P,
    13,  4, 8, P,
    13,  4, 6, P,
    259, 2, 2, P,
    259, 2, 4, P,
    259, 4, 8, P,
    259, 4, 6, P,
    7,   2, 2, P,
    7,   4, 6, P,
    257, 1, 8, P,
    257, 3, 4, P,
    282, 1, 8, P,
    282, 3, 4, P,
    258, 2, 2, P,
    258, 4, 6, P,
    283, 2, 2, P,
    283, 4, 6, P,
};
inline constexpr Arg kLandscape4Rows[] = {
    7,   2, 2, P,
    7,   2, 4, P,
    7,   4, 8, P,
    7,   4, 6, P,
    3,   1, 8, P,
    3,   3, 4, P,
    276, 1, 8, P,
    276, 3, 4, P,
    1,   2, 2, P,
    1,   4, 6, P,
    44,  2, 2, P,
    44,  4, 6, P,
    258, 2, 2, P,
    258, 2, 4, P,
    258, 4, 8, P,
    258, 4, 6, P,
    283, 2, 2, P,
    283, 2, 4, P,
    283, 4, 8, P,
    283, 4, 6, P,
    257, 1, 2, P,
    257, 1, 8, P,
    257, 3, 4, P,
    257, 3, 6, P,
    282, 1, 2, P,
    282, 1, 8, P,
    282, 3, 4, P,
    282, 3, 6, P,
};
static_assert(std::size(kPortrait3Rows) / 4 + std::size(kPortrait4Rows) / 4 + std::size(kLandscape3Rows) / 4 +
                  std::size(kLandscape4Rows) / 4 ==
              100);
inline constexpr RuleGroup kStaplePunchGroups[] = {
    {0, 0, kPortrait3Rows},
    {0, 0, kPortrait4Rows},
    {0, 0, kLandscape3Rows},
    {0, 0, kLandscape4Rows},
};
inline constexpr RuleInput kStaplePunchIn[] = {{262}, {341}, {320}};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner, kStaplePunchIn, {}, {}, 1, nullptr,
                                             kStaplePunchGroups, nullptr, FlagCall::BeforeRows, SheetAndHoles};

// Columns on the punch position: none, Left, Upper, Right, Bottom, MixSize.
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr LONG kNoPunchTypes[] = {29, 30, 9, 3};

// 68. Coated paper 2, labels and film from Tray5 are not punched.
inline constexpr RuleInput kPunchTypeIn[] = {{265}, {388}, {341}};
inline constexpr auto kPunchTypeRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{4, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};

// 69. The same for the types of automatic selection.
inline constexpr RuleInput kPunchApsIn[] = {{265}, {4102}, {341}};
inline constexpr auto kPunchApsRows =
    LinesOf<8>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 8>{7, t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner, kPunchApsIn, kPunchCols,
                                                  kPunchApsRows};

// 70. The same with a cover from Tray5.
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr auto kCoverPunchRows =
    LinesOf<7>(kNoPunchTypes, [](LONG t) { return std::array<Arg, 7>{t, A, P, P, P, P, P}; });
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1, kNoCoverFromTray5};

// 71. Punching needs the output tray "OutputTray" or "Finisher".
inline constexpr RuleInput kOutBinPunchIn[] = {{341}, {266}};
inline constexpr Arg kOutBinPunchRows[] = {
    0, X,  A,
    X, 23, A,
    X, 12, A,
};
inline constexpr RuleSpec CSR_OUTBINtoPUNCHPOSITION{"CSR_OUTBINtoPUNCHPOSITION", kOwner, kOutBinPunchIn, {},
                                                    kOutBinPunchRows, P};

// 72. On finisher 10 the mixed-size staple by the paper size and the orientation (columns Port, Land).
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr RuleInput kFinisherMixIn[] = {{262}, {8}, {320}, {7}};
inline constexpr Arg kFinisherMixRows[] = {
    267, 8,   9, P, A,
    267, 9,   9, A, P,
    267, 12,  9, P, A,
    267, 13,  9, A, P,
    267, 3,   9, P, A,
    267, 1,   9, A, P,
    267, 258, 9, A, P,
    267, 257, 9, P, A,
    267, 283, 9, A, P,
    267, 282, 9, P, A,
};
inline constexpr RuleGroup kFinisherMixGroups[] = {{807, 10, kFinisherMixRows}};
inline constexpr RuleSpec CSR_FINISHERtoMIXSTAPLE{"CSR_FINISHERtoMIXSTAPLE", kOwner, kFinisherMixIn,
                                                  kOrientationCols, {}, 1, nullptr, kFinisherMixGroups};

// ---- OHP and insert sheets, covers, quality, forms and print types (73 to 99)

// 73. With OHP insert sheets, automatic selection needs the APS type OHP and Tray5 the paper type OHP.
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET =
    common::OwnedBy(selmont::kPaperTypeFirstOhpInsertSheetRule, kOwner);
// 74. OHP insert sheets not from Tray5 while it holds OHP film.
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE =
    common::OwnedBy(selmont::CSR_OHPINSERTSHEETBINtoPAPERTYPE, kOwner);
// 75. OHP insert sheets print one-sided.
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET = common::OwnedBy(selmont::CSR_DUPLEXtoOHPINSERTSHEET, kOwner);
// 76. The insert sheets not from the tray that feeds the print, unless that is Auto.
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN =
    common::OwnedBy(selmont::CSR_INPUTBINtoOHPINSERTSHEETBIN, kOwner);
// 77 to 79. A cover or insert sheet not from the tray of the OHP insert sheets: the sheet's tray is read, then
// the insert sheets' tray (389).
template <DWORD SheetTray>
int SheetTrayOtherThanOhpTray(CMemberLists&, CAttrSet& set, int* result) {
  if (rule_hooks::SameValuesInTurn(set, SheetTray, 389)) return 0;
  *result = A;
  return 1;
}
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                               selmont::kFrontCoverOhpIn, {}, selmont::kBothOnRows, A,
                                                               SheetTrayOtherThanOhpTray<407>};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwner,
                                                              selmont::kBackCoverOhpIn, {}, selmont::kBothOnRows, A,
                                                              SheetTrayOtherThanOhpTray<408>};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwner,
                                                             selmont::kInsertSheetOhpIn, {}, selmont::kBothOnRows, A,
                                                             SheetTrayOtherThanOhpTray<409>};

// 80. No offset stacking with OHP insert sheets.
inline constexpr RuleInput kOffsetOhpIn[] = {{331}, {481}};
inline constexpr Arg kOffsetOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwner, kOffsetOhpIn, {},
                                                          kOffsetOhpRows};

// 81 to 83. No staples, punching or folding with OHP insert sheets.
inline constexpr Arg kNoneOrNoOhpRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleInput kStapleOhpIn[] = {{320}, {481}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwner,
                                                             kStapleOhpIn, {}, kNoneOrNoOhpRows};
inline constexpr RuleInput kPunchOhpIn[] = {{341}, {481}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwner, kPunchOhpIn,
                                                            {}, kNoneOrNoOhpRows};
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwner, kFoldOhpIn, {},
                                                      kNoneOrNoOhpRows};

// 84. A partitioned booklet takes no front cover.
inline constexpr RuleSpec CSR_BOOKLETtoFRONTCOVERSHEET{"CSR_BOOKLETtoFRONTCOVERSHEET", kOwner,
                                                       selmont::kBookletPartitionIn, {},
                                                       selmont::kBookletPartitionRows};
// 85. Insert sheets need a position.
inline constexpr RuleSpec CSR_INSERTSHEETtoINSERTSHEETPOS =
    common::OwnedBy(selmont::CSR_INSERTSHEETtoINSERTSHEETPOS, kOwner);
// 86. A poster takes no cover and no insert sheet.
inline constexpr RuleSpec CSR_PAGECOMPOSEtoCOVERSHEET = common::OwnedBy(common::CSR_PAGECOMPOSEtoCOVERSHEET, kOwner);
// 87. 1200 dpi not in the print modes Normal and HighQuality.
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION = common::OwnedBy(selmont::CSR_PRINTMODEtoRESOLUTION, kOwner);

// 88. The barcode mode needs the resolution "Auto"; a barcode value other than 0 and 1 is prohibited.
inline constexpr RuleInput kBarcodeResIn[] = {{968}, {443}};
inline constexpr Arg kBarcodeResRows[] = {
    0, X, A,
    1, 0, A,
    1, X, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoRESOLUTION{"CSR_BARCODEMODEtoRESOLUTION", kOwner, kBarcodeResIn, {},
                                                      kBarcodeResRows, P};
// 89, 90. The barcode mode without toner saving and without light ink.
inline constexpr RuleInput kBarcodeTonerIn[] = {{968}, {488}};
inline constexpr RuleSpec CSR_BARCODEMODEtoTONERSAVE{"CSR_BARCODEMODEtoTONERSAVE", kOwner, kBarcodeTonerIn, {},
                                                     selmont::kBothOnRows};
inline constexpr RuleInput kBarcodeLightInkIn[] = {{968}, {486}};
inline constexpr RuleSpec CSR_BARCODEMODEtoUSUZIMI{"CSR_BARCODEMODEtoUSUZIMI", kOwner, kBarcodeLightInkIn, {},
                                                   selmont::kBothOnRows};
// 91. Black-and-white printing allows only the colour adjustment "Offer".
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE = common::OwnedBy(common::CSR_COLORMODEtoICMMODE, kOwner);

// 92. No 1200 dpi on A1 and A2.
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwner);
// 93. Creating a form needs a directory and a name.
inline constexpr RuleSpec CSR_FORMDIRECTORY_REGFORMNAME =
    common::OwnedBy(selmont::CSR_FORMDIRECTORY_REGFORMNAME, kOwner);

// 94. Sample and mailbox printing need collation.
inline constexpr Arg kMailboxCollateRows[] = {3, 0, P};
inline constexpr auto kPrintTypeCollateRows = words::Rows(selmont::kPrintTypeCollateRows, kMailboxCollateRows);
inline constexpr RuleSpec CSR_PRINTTYPEtoCOLLATE{"CSR_PRINTTYPEtoCOLLATE", kOwner, selmont::kPrintTypeCollateIn, {},
                                                 kPrintTypeCollateRows};

// 95. Mailbox printing needs a box number; the row applies only while it is empty.
int BoxNumberGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPrintTypeBoxIn[] = {{334}, {435}};
inline constexpr Arg kMailboxRows[] = {
    3, X, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoBOXNUMBER{"CSR_PRINTTYPEtoBOXNUMBER", kOwner, kPrintTypeBoxIn, {},
                                                   kMailboxRows, 1, BoxNumberGiven};

// 96. Mailbox printing with the document-name kind "Set" needs a document name; the row applies only while it
// is empty.
int DocumentNameGiven(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kPrintTypeNameIn[] = {{334}, {335}};
inline constexpr Arg kMailboxSetNameRows[] = {
    3, 0, P,
};
inline constexpr RuleSpec CSR_PRINTTYPEtoDOCUMENTNAME{"CSR_PRINTTYPEtoDOCUMENTNAME", kOwner, kPrintTypeNameIn, {},
                                                      kMailboxSetNameRows, 1, DocumentNameGiven};

// 97. Secure and sample printing need a user name, unless the application value is 2.
inline constexpr RuleSpec CSR_PRINTTYPEtoUSERNAME = common::OwnedBy(selmont::CSR_PRINTTYPEtoUSERNAME, kOwner);

// 98. No barcode mode with mailbox printing.
inline constexpr RuleInput kBarcodeMailboxIn[] = {{968}, {334}};
inline constexpr Arg kBarcodeMailboxRows[] = {
    1, 3, P,
};
inline constexpr RuleSpec CSR_BARCODEMODEtoSHINTENBOX{"CSR_BARCODEMODEtoSHINTENBOX", kOwner, kBarcodeMailboxIn, {},
                                                      kBarcodeMailboxRows};
// 99. Every print type but "No" needs the hard disk; any other value of 771 is prohibited.
inline constexpr RuleSpec CSR_HDD = common::OwnedBy(selmont::CSR_HDD, kOwner);

}  // namespace renvolt
