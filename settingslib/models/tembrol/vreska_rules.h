// The constraint and device-option rules of CQvDdmVreska and CQvDdmPrazel: paper sizes against trays, duplex,
// paper types and the finisher bin; paper types against output selection, punching, folding and stapling; the
// finishing options against each other; the OHP interleaf sheets; print mode, resolution and the hard disk.
#pragma once

#include "settingslib/models/tembrol/tembrol2_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/shared_rows.h"
#include "settingslib/rules/turn_blocks_kit.h"

namespace tembrol::vreska {

using print2::TypeRows;

inline constexpr const char* kOwnerV = "CQvDdmVreska";

// Sizes fed only from "Tray5", printed one-sided only, and kept from the finisher bin.
inline constexpr LONG kTray5Sizes[] = {70, 88, 259, 280, 276, 281, 44, 43, 82, 278, 279, 73, 71, 20, 37, 27, 28};
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 279, 73, 71, 20, 37, 27, 28};
inline constexpr LONG kNotToFinisherSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 73, 71, 20, 37, 27, 28};

// Paper types that are not punched, folded or stapled, and that print one-sided only, from "Tray5" (388) or by
// the automatic selection (4102).
inline constexpr LONG kOhpAndLabel[] = {3, 9};
inline constexpr LONG kUnfoldedTypes[] = {12, 3, 9};
inline constexpr LONG kSimplexTypes[] = {22, 2, 12, 3, 9};

// While the OHP interleaf sheets are on (481 not 0; an absent item reads -1 and counts as on).
bool InterleafSheetsOn(CMemberLists& owner, CAttrSet& set);

// 1. With interleaf sheets only one copy; the rule prohibits what no row names.
inline constexpr RuleInput kOhpCopiesIn[] = {{481}, {12}};
inline constexpr Arg kOhpCopiesRows[] = {
    0, X, A,
    1, 1, A,
};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwnerV, kOhpCopiesIn, {}, kOhpCopiesRows, 0};

// 2. The Tray5 sizes come from "Tray5" only.
inline constexpr auto kSourceSizeRows = SizeRows<kTray5Sizes, 0, 6>({}, {P, P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwnerV, kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// 3. Their interleaf sheets too.
inline constexpr RuleInput kInterleafTraySizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleGroup kInterleafTraySizeGroups[] = {{0, 0, kSourceSizeRows, InterleafSheetsOn}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwnerV,
                                                           kInterleafTraySizeIn, kSourceCols, {}, 1, nullptr,
                                                           kInterleafTraySizeGroups};

// 4 to 6. Their covers and insert sheets too.
inline constexpr auto kCoverTraySizeRows = SizeRows<kTray5Sizes, 1, 5>({1}, {P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwnerV, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwnerV, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwnerV,
                                                         kInsertSheetTrayIn, kCoverTrayCols, kCoverTraySizeRows};

// 7. The simplex sizes print one-sided only.
inline constexpr auto kDuplexOutRows = SizeRows<kSimplexSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwnerV, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 8. Postcards and envelopes only on thick paper, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwnerV, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 9. With the finisher of kind 7 these sizes do not go to the finisher bin.
inline constexpr auto kOutBinSizeRows = SizeRows<kNotToFinisherSizes, 0, 1>({}, {P});
inline constexpr RuleGroup kOutBinSizeGroups[] = {{807, 7, kOutBinSizeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwnerV, kOutBinSizeIn, kFinisherBinCols, {},
                                                1, nullptr, kOutBinSizeGroups};

// 10. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr auto kDuplexTypeRows = words::Rows(TypeRows<kSimplexTypes, 0, 5>({}, {X, 4, A, P, P}),
                                                   TypeRows<kSimplexTypes, 1, 4>({X}, {7, A, P, P}));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwnerV, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 11. Interleaf sheets and separator sheets exclude each other; the rule prohibits what no row names.
inline constexpr RuleInput kOhpSeparatorIn[] = {{481}, {4116}};
inline constexpr Arg kOhpSeparatorRows[] = {
    1, 0, A,
    0, X, A,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwnerV,
                                                             kOhpSeparatorIn, {}, kOhpSeparatorRows, 0};

// 12 to 14. With the finisher of kind 7 OHP film and labels do not go to the high-capacity stacker.
inline constexpr Arg kSelectCols[] = {0, 13, 2, 1};
inline constexpr auto kSelectTypeRows = TypeRows<kOhpAndLabel, 1, 4>({4}, {A, A, A, P});
inline constexpr auto kSelectApsTypeRows = TypeRows<kOhpAndLabel, 1, 4>({7}, {A, A, A, P});
inline constexpr auto kCoverSelectTypeRows = TypeRows<kOhpAndLabel, 0, 4>({}, {A, A, A, P});
inline constexpr RuleGroup kSelectTypeGroups[] = {{807, 7, kSelectTypeRows}};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {{807, 7, kSelectApsTypeRows}};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {{807, 7, kCoverSelectTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwnerV, kSelectTypeIn,
                                                      kSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwnerV, kSelectApsTypeIn,
                                                         kSelectCols, {}, 1, nullptr, kSelectApsTypeGroups};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwnerV, kCoverSelectTypeIn, kSelectCols, {}, 1,
    FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>, kCoverSelectTypeGroups};

// 15 and 16. Stapling and punching each exclude folding.
inline constexpr Arg kFinishingFoldRows[] = {
    0, X, A,
    X, 0, A,
    X, X, P,
};
inline constexpr RuleSpec CSR_FOLDINGtoSTAPLE{"CSR_FOLDINGtoSTAPLE", kOwnerV, kFoldStapleIn, {}, kFinishingFoldRows};
inline constexpr RuleSpec CSR_FOLDINGtoPUNCH{"CSR_FOLDINGtoPUNCH", kOwnerV, kFoldPunchIn, {}, kFinishingFoldRows};

// 17 to 19. OHP film and labels are not punched: from "Tray5", by automatic selection, or as covers from "Tray5".
inline constexpr auto kPunchTypeRows = TypeRows<kOhpAndLabel, 1, 6>({4}, {A, P, P, P, P, P});
inline constexpr auto kPunchApsTypeRows = TypeRows<kOhpAndLabel, 1, 6>({7}, {A, P, P, P, P, P});
inline constexpr auto kCoverPunchRows = TypeRows<kOhpAndLabel, 0, 6>({}, {A, P, P, P, P, P});
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwnerV, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwnerV, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwnerV, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 20 to 22. Thin paper, OHP film and labels are not folded: from "Tray5", by automatic selection, or (saddle
// folds) as covers from "Tray5".
inline constexpr Arg kFoldOffRow[] = {
    4, X, 0, A,
};
inline constexpr Arg kFoldApsOffRow[] = {
    7, X, 0, A,
};
inline constexpr auto kFoldTypeRows = words::Rows(kFoldOffRow, TypeRows<kUnfoldedTypes, 1, 2>({4}, {X, P}));
inline constexpr auto kFoldApsTypeRows = words::Rows(kFoldApsOffRow, TypeRows<kUnfoldedTypes, 1, 2>({7}, {X, P}));
inline constexpr auto kCoverFoldRows = TypeRows<kUnfoldedTypes, 0, 2>({}, {5, P});
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwnerV, kFoldTypeIn, {}, kFoldTypeRows};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwnerV, kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwnerV, kCoverFoldIn, {}, kCoverFoldRows, 1,
                                                FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 23. A two-hole or one-hole punch against the staples it would cross, by printed size; some pairs hold only
// with the sheet in portrait, some only in landscape. Punch unit 2 asks the sheet's orientation first; unit 1
// only when none of the pairs of every sheet holds.
// Rows {8, 262, 344, 326} -> 0: every line's pairs for each of its sizes as the output size, then those of
// `SameAsLines` as the paper size with "SameAsPaperSize".
template <const auto& Lines, const auto& SameAsLines = Lines>
constexpr auto OutputThenPaperRows() {
  std::array<Arg, 5 * (print2::PairCount<Lines>() + print2::PairCount<SameAsLines>())> rows{};
  size_t at = 0;
  const auto add = [&](const auto& lines, bool paper) {
    for (const print2::SizesPairs& l : lines)
      for (LONG size : l.sizes)
        for (const print2::PunchStaplePair& p : l.pairs)
          for (Arg v : {paper ? Arg(size) : Arg(X), paper ? Arg(kSameAsPaperSize) : Arg(size), Arg(p.punch),
                        Arg(p.staple), Arg(P)})
            rows[at++] = v;
  };
  add(Lines, false);
  add(SameAsLines, true);
  return rows;
}
inline constexpr LONG kSize12[] = {12}, kSize13[] = {13}, kSize7[] = {7}, kSize259[] = {259}, kSize257[] = {257},
                      kSize282[] = {282}, kSize258[] = {258}, kSize283[] = {283}, kSize1[] = {1}, kSize276[] = {276},
                      kSize3[] = {3}, kSize44[] = {44};
// The upper and bottom punch with every staple on those edges, the bottom ones in either order.
inline constexpr print2::PunchStaplePair kUpperBottomAllBy515[] = {{257, 774}, {514, 774}, {257, 259},
                                                                   {257, 260}, {514, 515}, {514, 516}};
using print2::kLeftRightAll;
using print2::kLeftRightCorners;
using print2::kUpperBottomAll;
using print2::kUpperBottomCorners;
inline constexpr print2::SizesPairs kUnit2Always[] = {
    {kSize12, kUpperBottomAll},      {kSize13, kLeftRightAll},        {kSize7, kLeftRightCorners},
    {kSize259, kLeftRightAll},       {kSize257, kUpperBottomCorners}, {kSize282, kUpperBottomCorners},
    {kSize258, kLeftRightCorners},   {kSize283, kLeftRightCorners},
};
inline constexpr print2::SizesPairs kUnit1Always[] = {
    {kSize7, kLeftRightAll},         {kSize1, kLeftRightCorners},       {kSize276, kUpperBottomCorners},
    {kSize3, kUpperBottomCorners},   {kSize44, kLeftRightCorners},      {kSize257, kUpperBottomAllBy515},
    {kSize282, kUpperBottomAllBy515}, {kSize258, kLeftRightAll},         {kSize283, kLeftRightAll},
};
inline constexpr LONG kLargeAndKai[] = {8, 276, 3, 257, 282};
inline constexpr LONG kLarge[] = {8, 276, 3};
inline constexpr LONG kUnit2Lying[] = {9, 13, 7, 259, 1, 281, 44, 258, 283};
inline constexpr LONG kUnit1Lying[] = {9, 7, 1, 281, 44, 258, 283};
using print2::kBottomTopLeft;
using print2::kRightTopLeft;
using print2::kUpperTopLeft;
inline constexpr print2::SizesPairs kUnit2Portrait[] = {{kLargeAndKai, kBottomTopLeft}};
inline constexpr print2::SizesPairs kUnit2Landscape[] = {{kUnit2Lying, kRightTopLeft}, {kLargeAndKai, kUpperTopLeft}};
// The portrait rows of unit 1 name 257 and 282 too, but only as the paper size.
inline constexpr print2::SizesPairs kUnit1Portrait[] = {{kLarge, kBottomTopLeft}};
inline constexpr print2::SizesPairs kUnit1PortraitByPaper[] = {{kLargeAndKai, kBottomTopLeft}};
inline constexpr print2::SizesPairs kUnit1Landscape[] = {{kUnit1Lying, kRightTopLeft}, {kLarge, kUpperTopLeft}};
inline constexpr auto kUnit2AlwaysRows = OutputThenPaperRows<kUnit2Always>();
inline constexpr auto kUnit2PortraitRows = OutputThenPaperRows<kUnit2Portrait>();
inline constexpr auto kUnit2LandscapeRows = OutputThenPaperRows<kUnit2Landscape>();
inline constexpr auto kUnit1AlwaysRows = OutputThenPaperRows<kUnit1Always>();
inline constexpr auto kUnit1PortraitRows = OutputThenPaperRows<kUnit1Portrait, kUnit1PortraitByPaper>();
inline constexpr auto kUnit1LandscapeRows = OutputThenPaperRows<kUnit1Landscape>();
inline constexpr turn_blocks::TurnBlock kPunchUnitBlocks[] = {
    {2, turn_blocks::TurnAsked::BeforeCommonRows, kUnit2AlwaysRows, kUnit2PortraitRows, kUnit2LandscapeRows},
    {1, turn_blocks::TurnAsked::AfterCommonRows, kUnit1AlwaysRows, kUnit1PortraitRows, kUnit1LandscapeRows},
};
inline constexpr turn_blocks::TurnBlockRule kPunchUnitRule{
    kStaplePunchIn, 445, kPunchUnitBlocks, PortraitTest<&CQvDdmTembrol::LO_CSR_IS_PAPER_IN_PORTRAIT>};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwnerV, kStaplePunchIn, {}, {}, 1,
                                             turn_blocks::TurnBlocksHook<kPunchUnitRule>};

// 24 to 26. OHP film and labels are not stapled by the finisher of kind 10 or 7: from "Tray5", by automatic
// selection, or as covers from "Tray5".
inline constexpr auto kBinTypeRows = TypeRows<kOhpAndLabel, 1, 1>({4}, {P});
inline constexpr auto kBinApsTypeRows = TypeRows<kOhpAndLabel, 1, 1>({7}, {P});
inline constexpr auto kCoverBinTypeRows = TypeRows<kOhpAndLabel, 0, 1>({}, {P});
inline constexpr RuleGroup kBinTypeGroups[] = {
    {0, 0, kBinTypeRows, StaplingOnFinisherA},
    {0, 0, kBinTypeRows, StaplingOnFinisherB},
};
inline constexpr RuleGroup kBinApsTypeGroups[] = {
    {0, 0, kBinApsTypeRows, StaplingOnFinisherA},
    {0, 0, kBinApsTypeRows, StaplingOnFinisherB},
};
inline constexpr RuleGroup kCoverBinTypeGroups[] = {
    {0, 0, kCoverBinTypeRows, StaplingOnFinisherA},
    {0, 0, kCoverBinTypeRows, StaplingOnFinisherB},
};
// The finisher of kind 7 is tried when that of kind 10 does not hold or its rows matched none.
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwnerV, kBinTypeIn, {}, {}, 1, nullptr,
                                                kBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwnerV, kBinApsTypeIn, {}, {}, 1,
                                                   nullptr, kBinApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                   nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwnerV, kCoverBinTypeIn, {}, {}, 1,
                                                  FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>,
                                                  kCoverBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                  GroupCall::EachAfterOwnRows};

// 27. With interleaf sheets the paper is OHP film: by automatic selection from "Auto", from "Tray5" the tray's.
int InterleafNeedsOhpPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpPaperTypeIn[] = {{265}, {388}, {4102}, {481}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwnerV, kOhpPaperTypeIn, {},
                                                        {}, 1, InterleafNeedsOhpPaper};

// 28. Interleaf sheets from "Tray5" do not go with OHP paper.
inline constexpr RuleInput kOhpTrayTypeIn[] = {{389}, {481}, {388}};
inline constexpr Arg kOhpTrayTypeRows[] = {
    4, 1, 3, P,
};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwnerV,
                                                           kOhpTrayTypeIn, {}, kOhpTrayTypeRows};

// 29. No duplex with interleaf sheets.
inline constexpr RuleInput kDuplexOhpIn[] = {{16}, {481}};
inline constexpr Arg kDuplexOhpRows[] = {
    2, P, A,
    3, P, A,
};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwnerV, kDuplexOhpIn, kYesNoCols,
                                                     kDuplexOhpRows};

// 30. The interleaf sheets do not come from the tray that feeds the paper, unless that is "Auto".
int InterleafTrayFeedsPaper(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kOhpInputTrayIn[] = {{265}, {389}, {481}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwnerV, kOhpInputTrayIn,
                                                          {}, {}, 1, InterleafTrayFeedsPaper};

// 31 to 33. A cover or insert sheet that is on does not share its tray with the interleaf sheets (two absent
// trays count as one).
int FrontCoverSharesInterleafTray(CMemberLists& owner, CAttrSet& set, int* result);
int BackCoverSharesInterleafTray(CMemberLists& owner, CAttrSet& set, int* result);
int InsertSheetSharesInterleafTray(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleInput kFrontCoverOhpIn[] = {{404}, {481}};
inline constexpr RuleInput kBackCoverOhpIn[] = {{405}, {481}};
inline constexpr RuleInput kInsertSheetOhpIn[] = {{406}, {481}};
inline constexpr Arg kSheetOhpRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwnerV,
                                                               kFrontCoverOhpIn, {}, kSheetOhpRows, 1,
                                                               FrontCoverSharesInterleafTray};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwnerV,
                                                              kBackCoverOhpIn, {}, kSheetOhpRows, 1,
                                                              BackCoverSharesInterleafTray};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwnerV,
                                                             kInsertSheetOhpIn, {}, kSheetOhpRows, 1,
                                                             InsertSheetSharesInterleafTray};

// 34. No high-capacity stacker with interleaf sheets.
inline constexpr RuleInput kSelectionOhpIn[] = {{444}, {481}};
inline constexpr Arg kSelectionOhpRows[] = {
    1, P, A,
};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwnerV,
                                                              kSelectionOhpIn, kYesNoCols, kSelectionOhpRows};

// 35. An offset catch, or an offset unit, alone does not go with interleaf sheets.
inline constexpr RuleInput kOffsetCatchOhpIn[] = {{331}, {4121}, {481}};
inline constexpr Arg kOffsetCatchOhpRows[] = {
    1, 0, 1, P,
    2, 0, 1, P,
    0, 1, 1, P,
    0, 2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwnerV,
                                                          kOffsetCatchOhpIn, {}, kOffsetCatchOhpRows};

// 36 to 39. No staple, punch, folding or folding sub-type with interleaf sheets.
inline constexpr RuleInput kStapleOhpIn[] = {{326}, {481}};
inline constexpr RuleInput kPunchOhpIn[] = {{344}, {481}};
inline constexpr RuleInput kFoldOhpIn[] = {{4097}, {481}};
inline constexpr RuleInput kSaddleOhpIn[] = {{4112}, {481}};
inline constexpr Arg kFinishingOhpRows[] = {
    0, X, A,
    X, 1, P,
};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwnerV,
                                                             kStapleOhpIn, {}, kFinishingOhpRows};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwnerV, kPunchOhpIn,
                                                            {}, kFinishingOhpRows};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwnerV, kFoldOhpIn, {},
                                                      kFinishingOhpRows};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET{"CSR_FINISHING_FOLDtoOHPINSERTSHEET", kOwnerV,
                                                             kSaddleOhpIn, {}, kFinishingOhpRows};

// 40. No offset unit with interleaf sheets.
inline constexpr RuleInput kOffsetUnitOhpIn[] = {{4121}, {481}};
inline constexpr Arg kOffsetUnitOhpRows[] = {
    1, 1, P,
    2, 1, P,
};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwnerV, kOffsetUnitOhpIn,
                                                         {}, kOffsetUnitOhpRows};

// 41. The normal print mode does not print at 1200 dots per inch.
inline constexpr RuleInput kModeResolutionIn[] = {{271}, {443}};
inline constexpr const auto& kModeResolutionRows = common::kPrintModeResRows;
inline constexpr RuleSpec CSR_PRINTMODEtoRESOLUTION{"CSR_PRINTMODEtoRESOLUTION", kOwnerV, kModeResolutionIn, {},
                                                    kModeResolutionRows};

// 42. 1200 dots per inch does not print "A1" or "A2".
inline constexpr RuleSpec CSR_RESOLUTIONtoPAPERSIZE = common::OwnedBy(common::CSR_RESOLUTIONtoPAPERSIZE, kOwnerV);

// 43. Without the hard disk only the normal print type.
inline constexpr RuleInput kHardDiskIn[] = {{334}, {771}};
inline constexpr Arg kHardDiskRows[] = {
    0, 0, A,
    X, 0, P,
};
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwnerV, kHardDiskIn, {}, kHardDiskRows};

// 44. Switched off.
inline constexpr RuleSpec CSR_COLORMODEtoICMMODE{"CSR_COLORMODEtoICMMODE", kOwnerV, {}, {}, {}};

// ---- device options

// A hard disk and a RAM disk are not both installed.
inline constexpr RuleInput kRamDiskIn[] = {{771}, {1429}};
inline constexpr Arg kRamDiskRows[] = {
    1, 1, P,
};
inline constexpr RuleSpec DEVCSR_RAMDisktoHDD{"DEVCSR_RAMDisktoHDD", kOwnerV, kRamDiskIn, {}, kRamDiskRows};

// The booklet unit needs the hard disk.
inline constexpr RuleInput kBookletDiskIn[] = {{771}, {794}};
inline constexpr Arg kBookletDiskRows[] = {
    0, 1, P,
};
inline constexpr RuleSpec DEVCSR_HDDtoBookletTray{"DEVCSR_HDDtoBookletTray", kOwnerV, kBookletDiskIn, {},
                                                  kBookletDiskRows};

}  // namespace tembrol::vreska

// The rules of CQvDdmPrazel: the Vreska rules with "JENVKAKU6" and its own paper types; the interleaf-sheet
// rules and the hard-disk rule switched off.
namespace tembrol::prazel {

using print2::TypeRows;

inline constexpr const char* kOwnerP = "CQvDdmPrazel";

inline constexpr LONG kTray5Sizes[] = {70, 88, 259, 280, 276, 281, 44, 43, 82, 278, 279, 73, 419, 71, 20, 37, 27, 28};
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 279, 73, 419, 71, 20, 37, 27, 28};
inline constexpr LONG kNotToFinisherSizes[] = {70, 11, 88, 6, 43, 82, 278, 279, 73, 419, 71, 20, 37, 27, 28};

// Paper-type lists: T for the paper type from "Tray5" (388), U for the type of automatic selection (4102).
inline constexpr LONG kLabelTypes[] = {68, 58, 26};
inline constexpr LONG kLabelApsTypes[] = {68, 58, 87};
inline constexpr LONG kSelectApsTypes[] = {68, 58, 87, 26};
inline constexpr LONG kSimplexTypes[] = {22, 7, 2, 8, 68, 58, 26};
inline constexpr LONG kSimplexApsTypes[] = {22, 7,  2,  8,  84, 85, 68, 58, 87, 40, 41, 42,
                                            43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81};
inline constexpr LONG kUnfoldedTypes[] = {7, 8, 68, 58, 26};
inline constexpr LONG kUnfoldedApsTypes[] = {7, 8, 85, 68, 58, 87, 73, 74, 75, 76, 77, 78, 79, 80, 81};

// A finisher and stapling (807 and 326 not 0; an absent item reads -1 and counts as not 0).
bool StaplingOnAnyFinisher(CMemberLists& owner, CAttrSet& set);

// 1. The Tray5 sizes come from "Tray5" only.
inline constexpr auto kSourceSizeRows = SizeRows<kTray5Sizes, 0, 6>({}, {P, P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwnerP, kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// 2. The simplex sizes print one-sided only.
inline constexpr auto kDuplexOutRows = SizeRows<kSimplexSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwnerP, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 3. Postcards only on thick paper, envelopes only on envelope paper, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwnerP, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 4. With the finisher of kind 7 these sizes do not go to the finisher bin.
inline constexpr auto kOutBinSizeRows = SizeRows<kNotToFinisherSizes, 0, 1>({}, {P});
inline constexpr RuleGroup kOutBinSizeGroups[] = {{807, 7, kOutBinSizeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwnerP, kOutBinSizeIn, kFinisherBinCols, {},
                                                1, nullptr, kOutBinSizeGroups};

// 5. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr auto kDuplexTypeRows = words::Rows(TypeRows<kSimplexTypes, 0, 5>({}, {X, 4, A, P, P}),
                                                   TypeRows<kSimplexApsTypes, 1, 4>({X}, {7, A, P, P}));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwnerP, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 6 to 8. With the finisher of kind 7 labels and envelopes do not go to the high-capacity stacker.
inline constexpr auto kSelectTypeRows = TypeRows<kLabelTypes, 1, 3>({4}, {A, A, P});
inline constexpr auto kSelectApsTypeRows = TypeRows<kSelectApsTypes, 1, 3>({7}, {A, A, P});
inline constexpr auto kCoverSelectTypeRows = TypeRows<kLabelTypes, 0, 4>({}, {A, A, A, P});
inline constexpr RuleGroup kSelectTypeGroups[] = {{807, 7, kSelectTypeRows}};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {{807, 7, kSelectApsTypeRows}};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {{807, 7, kCoverSelectTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwnerP, kSelectTypeIn,
                                                      kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwnerP, kSelectApsTypeIn,
                                                         kOutputSelectCols, {}, 1, nullptr, kSelectApsTypeGroups};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwnerP, kCoverSelectTypeIn, vreska::kSelectCols, {}, 1,
    FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>, kCoverSelectTypeGroups};

// 9 to 11. Labels and envelopes are not punched: from "Tray5", by automatic selection, or as covers from "Tray5".
inline constexpr auto kPunchTypeRows = TypeRows<kLabelTypes, 1, 6>({4}, {A, P, P, P, P, P});
inline constexpr auto kPunchApsTypeRows = TypeRows<kLabelApsTypes, 1, 6>({7}, {A, P, P, P, P, P});
inline constexpr auto kCoverPunchRows = TypeRows<kLabelTypes, 0, 6>({}, {A, P, P, P, P, P});
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwnerP, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwnerP, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwnerP, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 12 to 14. Reversed thick paper, labels and envelopes are not folded: from "Tray5", as covers from "Tray5"
// (saddle folds), or by automatic selection.
inline constexpr auto kFoldTypeRows =
    words::Rows(vreska::kFoldOffRow, TypeRows<kUnfoldedTypes, 1, 2>({4}, {X, P}));
inline constexpr auto kCoverFoldRows = TypeRows<kUnfoldedTypes, 0, 2>({}, {5, P});
inline constexpr auto kFoldApsTypeRows =
    words::Rows(vreska::kFoldApsOffRow, TypeRows<kUnfoldedApsTypes, 1, 2>({7}, {X, P}));
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwnerP, kFoldTypeIn, {}, kFoldTypeRows};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwnerP, kCoverFoldIn, {}, kCoverFoldRows, 1,
                                                FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwnerP, kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows};

// 15 to 17. Labels and envelopes are not stapled by any finisher: from "Tray5", by automatic selection, or as
// covers from "Tray5".
inline constexpr auto kBinTypeRows = TypeRows<kLabelTypes, 1, 1>({4}, {P});
inline constexpr auto kBinApsTypeRows = TypeRows<kLabelApsTypes, 1, 1>({7}, {P});
inline constexpr auto kCoverBinTypeRows = TypeRows<kLabelTypes, 0, 1>({}, {P});
inline constexpr RuleGroup kBinTypeGroups[] = {{0, 0, kBinTypeRows, StaplingOnAnyFinisher}};
inline constexpr RuleGroup kBinApsTypeGroups[] = {{0, 0, kBinApsTypeRows, StaplingOnAnyFinisher}};
inline constexpr RuleGroup kCoverBinTypeGroups[] = {{0, 0, kCoverBinTypeRows, StaplingOnAnyFinisher}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwnerP, kBinTypeIn, {}, {}, 1, nullptr,
                                                kBinTypeGroups};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwnerP, kBinApsTypeIn, {}, {}, 1,
                                                   nullptr, kBinApsTypeGroups};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwnerP, kCoverBinTypeIn, {}, {}, 1,
                                                  FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>,
                                                  kCoverBinTypeGroups};

// 18 to 20. Covers and insert sheets of the Tray5 sizes come from "Tray5"; the front cover also at 74 as the
// paper size.
inline constexpr auto kCoverTraySizeRows = SizeRows<kTray5Sizes, 1, 5>({1}, {P, P, P, P, A});
inline constexpr Arg kFrontCoverTrayExtraRow[] = {
    kSameAsPaperSize, 74, 1, P, P, P, P, A,
};
inline constexpr auto kFrontCoverTraySizeRows = words::Rows(kCoverTraySizeRows, kFrontCoverTrayExtraRow);
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwnerP, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kFrontCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwnerP, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwnerP,
                                                         kInsertSheetTrayIn, kCoverTrayCols, kCoverTraySizeRows};

// 21 to 38. Switched off.
inline constexpr RuleSpec CSR_HDD{"CSR_HDD", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES{"CSR_OHPPRINTtoCOPIES", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERTYPE{"CSR_OHPINSERTSHEETBINtoPAPERTYPE", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETtoSEPARATORSHEET{"CSR_OHPINSERTSHEETtoSEPARATORSHEET", kOwnerP, {}, {},
                                                             {}};
inline constexpr RuleSpec CSR_BACKCOVERBINtoOHPINSERTSHEETBIN{"CSR_BACKCOVERBINtoOHPINSERTSHEETBIN", kOwnerP, {}, {},
                                                              {}};
inline constexpr RuleSpec CSR_DUPLEXtoOHPINSERTSHEET{"CSR_DUPLEXtoOHPINSERTSHEET", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_FINISHING_FOLDtoOHPINSERTSHEET{"CSR_FINISHING_FOLDtoOHPINSERTSHEET", kOwnerP, {}, {},
                                                             {}};
inline constexpr RuleSpec CSR_FOLDINGtoOHPINSERTSHEET{"CSR_FOLDINGtoOHPINSERTSHEET", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN{"CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN", kOwnerP, {},
                                                               {}, {}};
inline constexpr RuleSpec CSR_INPUTBINtoOHPINSERTSHEETBIN{"CSR_INPUTBINtoOHPINSERTSHEETBIN", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_INSERTSHEETtoOHPINSERTSHEETBIN{"CSR_INSERTSHEETtoOHPINSERTSHEETBIN", kOwnerP, {}, {},
                                                             {}};
inline constexpr RuleSpec CSR_OFFSETCATCHtoOHPINSERTSHEET{"CSR_OFFSETCATCHtoOHPINSERTSHEET", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_OUTPUTSELECTIONtoOHPINSERTSHEET{"CSR_OUTPUTSELECTIONtoOHPINSERTSHEET", kOwnerP, {}, {},
                                                              {}};
inline constexpr RuleSpec CSR_PAPERTYPEtoOHPINSERTSHEET{"CSR_PAPERTYPEtoOHPINSERTSHEET", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoOHPINSERTSHEET{"CSR_PUNCHPOSITIONtoOHPINSERTSHEET", kOwnerP, {}, {}, {}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoOHPINSERTSHEET{"CSR_STAPLEPOSITIONtoOHPINSERTSHEET", kOwnerP, {}, {},
                                                             {}};

// ---- device options

// The finisher of kind 7 needs tray module 2 or 3.
inline constexpr RuleInput kTrayModuleFinisherIn[] = {{807}, {805}};
inline constexpr Arg kTrayModuleFinisherRows[] = {
    7, 0, P,
    7, 1, P,
};
inline constexpr RuleSpec DEVCSR_TRAYMODLEtoFINISHER{"DEVCSR_TRAYMODLEtoFINISHER", kOwnerP, kTrayModuleFinisherIn, {},
                                                     kTrayModuleFinisherRows};

}  // namespace tembrol::prazel
