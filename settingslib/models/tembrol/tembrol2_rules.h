// The constraint rules of CQvDdmTembrol2: paper sizes against trays, duplex, paper types and the finisher bin;
// paper types against folding, duplex, output selection, punching and stapling; punch against staple; dual
// colour against barcodes.
#pragma once

#include <array>
#include <cstddef>
#include <span>

#include "settingslib/models/tembrol/tembrol_rules.h"

namespace tembrol::print2 {

inline constexpr const char* kOwner2 = "CQvDdmTembrol2";

// Sizes fed only from "Tray5", printed one-sided only, and kept from the finisher bin.
inline constexpr LONG kTray5Sizes[] = {70,  88,  259, 280, 276, 281, 44, 43, 82, 278, 279,
                                       73,  420, 71,  419, 269, 74,  20, 37, 27, 30,  28};
inline constexpr LONG kSimplexSizes[] = {70, 43, 82, 278, 279, 73, 420, 71, 419, 269, 74, 20, 37, 27, 30, 28};
inline constexpr LONG kNotToFinisherSizes[] = {70,  11, 88,  6,  43, 82, 278, 279, 73, 420,
                                               71,  419, 269, 74, 20, 37, 27,  30,  28};

// Paper-type lists: T for the paper type from "Tray5" (388), U for the type of automatic selection (4102).
inline constexpr LONG kUnfoldedTypes[] = {7, 8, 24, 25, 29, 30, 68, 58, 26};
inline constexpr LONG kUnfoldedApsTypes[] = {7,  8,  85, 24, 25, 29, 30, 59, 60, 68, 58,
                                             87, 73, 74, 75, 76, 77, 78, 79, 80, 81, 26};
inline constexpr LONG kSimplexTypes[] = {22, 7, 2, 8, 25, 29, 30, 68, 58, 26};
inline constexpr LONG kSimplexApsTypes[] = {22, 7,  2,  8,  84, 85, 25, 29, 30, 59, 60, 68, 58, 87, 40,
                                            41, 42, 43, 44, 73, 74, 75, 76, 77, 78, 79, 80, 81, 26};
inline constexpr LONG kLabelTypes[] = {68, 58, 26};
inline constexpr LONG kLabelApsTypes[] = {68, 58, 87, 26};
inline constexpr LONG kUnpunchedTypes[] = {29, 30, 68, 58, 26};
inline constexpr LONG kUnpunchedApsTypes[] = {29, 30, 59, 60, 68, 58, 87, 26};
inline constexpr LONG kUnstapledTypes[] = {24, 25, 29, 30, 68, 58, 26};
inline constexpr LONG kUnstapledApsTypes[] = {24, 25, 29, 30, 59, 60, 68, 58, 87, 26};

// One row per type: the leading values, the type, the trailing values.
template <const auto& Types, size_t Lead, size_t Trail>
constexpr auto TypeRows(std::array<Arg, Lead> lead, std::array<Arg, Trail> trail) {
  std::array<Arg, std::size(Types) * (Lead + 1 + Trail)> rows{};
  size_t at = 0;
  for (LONG t : Types) {
    for (Arg v : lead) rows[at++] = v;
    rows[at++] = t;
    for (Arg v : trail) rows[at++] = v;
  }
  return rows;
}

// 1. The Tray5 sizes come from "Tray5" only.
inline constexpr auto kSourceSizeRows = SizeRows<kTray5Sizes, 0, 6>({}, {P, P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner2, kSourceSizeIn,
                                                     kSourceCols, kSourceSizeRows};

// 2 to 4. Their covers and insert sheets too.
inline constexpr auto kCoverTraySizeRows = SizeRows<kTray5Sizes, 1, 5>({1}, {P, P, P, P, A});
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner2, kFrontCoverTrayIn,
                                                        kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner2, kBackCoverTrayIn,
                                                       kCoverTrayCols, kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner2,
                                                         kInsertSheetTrayIn, kCoverTrayCols, kCoverTraySizeRows};

// 5. The simplex sizes print one-sided only.
inline constexpr auto kDuplexOutRows = SizeRows<kSimplexSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner2, kDuplexOutIn, kDuplexCols,
                                               kDuplexOutRows};

// 6. Envelopes and cards only on the paper types they take, of the tray or of the automatic selection.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner2, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 7. With the finisher of kind 7 these sizes do not go to the finisher bin.
inline constexpr auto kOutBinSizeRows = SizeRows<kNotToFinisherSizes, 0, 1>({}, {P});
inline constexpr RuleGroup kOutBinSizeGroups[] = {{807, 7, kOutBinSizeRows}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{"CSR_PAPERSIZEtoOUTBIN", kOwner2, kOutBinSizeIn, kFinisherBinCols, {},
                                                1, nullptr, kOutBinSizeGroups};

// 8 to 10. Thick, coated, label and envelope paper are not folded; from "Tray5", by automatic selection, or
// (saddle folds) as covers from "Tray5".
inline constexpr Arg kFoldOffRow[] = {
    4, X, 0, A,
};
inline constexpr Arg kFoldApsOffRow[] = {
    7, X, 0, A,
};
inline constexpr auto kFoldTypeRows =
    words::Rows(kFoldOffRow, TypeRows<kUnfoldedTypes, 1, 2>({4}, {X, P}));
inline constexpr auto kFoldApsTypeRows =
    words::Rows(kFoldApsOffRow, TypeRows<kUnfoldedApsTypes, 1, 2>({7}, {X, P}));
inline constexpr auto kCoverFoldRows = TypeRows<kUnfoldedTypes, 0, 2>({}, {5, P});
inline constexpr RuleSpec CSR_FOLDINGtoPAPERTYPE{"CSR_FOLDINGtoPAPERTYPE", kOwner2, kFoldTypeIn, {}, kFoldTypeRows};
inline constexpr RuleSpec CSR_FOLDINGtoAPSPAPERTYPE{"CSR_FOLDINGtoAPSPAPERTYPE", kOwner2, kFoldApsTypeIn, {},
                                                    kFoldApsTypeRows};
inline constexpr RuleSpec CSR_COVERBINtoFOLDING{"CSR_COVERBINtoFOLDING", kOwner2, kCoverFoldIn, {}, kCoverFoldRows, 1,
                                                FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 11. Paper types from "Tray5", or asked for by automatic selection, that print one-sided only.
inline constexpr auto kDuplexTypeRows = words::Rows(TypeRows<kSimplexTypes, 0, 5>({}, {X, 4, A, P, P}),
                                                   TypeRows<kSimplexApsTypes, 1, 4>({X}, {7, A, P, P}));
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner2, kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};

// 12 to 14. With the finisher of kind 7 labels and envelopes do not go to the high-capacity stacker.
inline constexpr auto kSelectTypeRows = TypeRows<kLabelTypes, 1, 3>({4}, {A, A, P});
inline constexpr auto kSelectApsTypeRows = TypeRows<kLabelApsTypes, 1, 3>({7}, {A, A, P});
inline constexpr auto kCoverSelectTypeRows = TypeRows<kLabelTypes, 0, 3>({}, {A, A, P});
inline constexpr RuleGroup kSelectTypeGroups[] = {{807, 7, kSelectTypeRows}};
inline constexpr RuleGroup kSelectApsTypeGroups[] = {{807, 7, kSelectApsTypeRows}};
inline constexpr RuleGroup kCoverSelectTypeGroups[] = {{807, 7, kCoverSelectTypeRows}};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPE{"CSR_OUTPUTSELECTtoPAPERTYPE", kOwner2, kSelectTypeIn,
                                                      kOutputSelectCols, {}, 1, nullptr, kSelectTypeGroups};
inline constexpr RuleSpec CSR_OUTPUTSELECTtoPAPERTYPEAPS{"CSR_OUTPUTSELECTtoPAPERTYPEAPS", kOwner2, kSelectApsTypeIn,
                                                         kOutputSelectCols, {}, 1, nullptr, kSelectApsTypeGroups};
inline constexpr RuleSpec CSR_COVERtoOUTBINtoPAPERTYPE{
    "CSR_COVERtoOUTBINtoPAPERTYPE", kOwner2, kCoverSelectTypeIn, kOutputSelectCols, {}, 1,
    FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>, kCoverSelectTypeGroups};

// 15 to 17. Coated paper, labels and envelopes are not punched.
inline constexpr auto kPunchTypeRows = TypeRows<kUnpunchedTypes, 1, 6>({4}, {A, P, P, P, P, P});
inline constexpr auto kPunchApsTypeRows = TypeRows<kUnpunchedApsTypes, 1, 6>({7}, {A, P, P, P, P, P});
inline constexpr auto kCoverPunchRows = TypeRows<kUnpunchedTypes, 0, 6>({}, {A, P, P, P, P, P});
inline constexpr RuleSpec CSR_PUNCHtoPAPERTYPE{"CSR_PUNCHtoPAPERTYPE", kOwner2, kPunchTypeIn, kPunchCols,
                                               kPunchTypeRows};
inline constexpr RuleSpec CSR_PUNCHtoAPSPAPERTYPE{"CSR_PUNCHtoAPSPAPERTYPE", kOwner2, kPunchApsTypeIn, kPunchCols,
                                                  kPunchApsTypeRows};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner2, kCoverPunchIn,
                                                      kPunchCols, kCoverPunchRows, 1,
                                                      FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>};

// 18. A 3-hole or 4-hole punch against the staples it would cross, by printed size; some pairs hold only with
// the sheet in portrait, some only in landscape.
struct PunchStaplePair {
  LONG punch, staple;
};
struct SizesPairs {
  std::span<const LONG> sizes;
  std::span<const PunchStaplePair> pairs;
};
template <const auto& Groups>
constexpr size_t PairCount() {
  size_t n = 0;
  for (const SizesPairs& g : Groups) n += g.sizes.size() * g.pairs.size();
  return n;
}
// Over the inputs 8, 262, 344, 326: each size with "SameAsPaperSize", and as the output size with any paper.
template <const auto& Always, const auto& Oriented>
constexpr auto PunchStapleRows() {
  std::array<Arg, 2 * (PairCount<Always>() + PairCount<Oriented>()) * 5> rows{};
  size_t at = 0;
  auto add = [&](const auto& groups) {
    for (const SizesPairs& g : groups)
      for (LONG size : g.sizes)
        for (const PunchStaplePair& p : g.pairs)
          for (Arg v : {Arg(size), Arg(kSameAsPaperSize), Arg(p.punch), Arg(p.staple), Arg(P), Arg(X), Arg(size),
                        Arg(p.punch), Arg(p.staple), Arg(P)})
            rows[at++] = v;
  };
  add(Always);
  add(Oriented);
  return rows;
}
inline constexpr LONG kB4Size[] = {12};
inline constexpr LONG kB5Sizes3[] = {13, 259};
inline constexpr LONG k7Size[] = {7};
inline constexpr LONG kB5Size[] = {13};
inline constexpr LONG k259Size[] = {259};
inline constexpr LONG kKaiSizes8[] = {257, 282};
inline constexpr LONG kKaiSizes16[] = {258, 283};
inline constexpr LONG kLargeSizes3[] = {8, 276, 3};
inline constexpr LONG kSideSizes3[] = {9, 1, 281, 44};
inline constexpr LONG kUprightSizes4[] = {7, 258, 283};
inline constexpr LONG kLetterSizes4[] = {1, 44};
inline constexpr LONG kTabloidSizes4[] = {276, 3};
inline constexpr LONG kA3Size[] = {8};
inline constexpr LONG kSideSizes4[] = {9, 281};
inline constexpr PunchStaplePair kUpperBottomAll[] = {{257, 774}, {514, 774}, {257, 259},
                                                      {257, 260}, {514, 516}, {514, 515}};
inline constexpr PunchStaplePair kLeftRightAll[] = {{771, 774}, {771, 259}, {771, 515}, {1028, 260}, {1028, 516}};
inline constexpr PunchStaplePair kLeftRightCorners[] = {{771, 515}, {1028, 260}};
inline constexpr PunchStaplePair kUpperBottomCorners[] = {{257, 259}, {514, 516}};
inline constexpr PunchStaplePair kBottomTopLeft[] = {{514, 774}};
inline constexpr PunchStaplePair kUpperTopLeft[] = {{257, 774}};
inline constexpr PunchStaplePair kRightTopLeft[] = {{1028, 774}};
inline constexpr SizesPairs kThreeHoleAlways[] = {
    {kB4Size, kUpperBottomAll},         {kB5Size, kLeftRightAll},     {k7Size, kLeftRightCorners},
    {k259Size, kLeftRightAll},
    {kKaiSizes8, kUpperBottomCorners},  {kKaiSizes16, kLeftRightCorners},
};
inline constexpr SizesPairs kThreeHolePortrait[] = {
    {kKaiSizes8, kBottomTopLeft},
    {kLargeSizes3, kBottomTopLeft},
};
inline constexpr SizesPairs kThreeHoleLandscape[] = {
    {kB5Size, kRightTopLeft},     {k7Size, kRightTopLeft},       {k259Size, kRightTopLeft},
    {kKaiSizes8, kUpperTopLeft},
    {kKaiSizes16, kRightTopLeft}, {kLargeSizes3, kUpperTopLeft}, {kSideSizes3, kRightTopLeft},
};
inline constexpr SizesPairs kFourHoleAlways[] = {
    {kUprightSizes4, kLeftRightAll},
    {kLetterSizes4, kLeftRightCorners},
    {kTabloidSizes4, kUpperBottomCorners},
    {kKaiSizes8, kUpperBottomAll},
};
inline constexpr SizesPairs kFourHolePortrait[] = {
    {kTabloidSizes4, kBottomTopLeft},
    {kA3Size, kBottomTopLeft},
};
inline constexpr SizesPairs kFourHoleLandscape[] = {
    {kUprightSizes4, kRightTopLeft}, {kLetterSizes4, kRightTopLeft}, {kTabloidSizes4, kUpperTopLeft},
    {kA3Size, kUpperTopLeft},        {kSideSizes4, kRightTopLeft},
};
inline constexpr auto kThreeHolePortraitRows = PunchStapleRows<kThreeHoleAlways, kThreeHolePortrait>();
inline constexpr auto kThreeHoleLandscapeRows = PunchStapleRows<kThreeHoleAlways, kThreeHoleLandscape>();
inline constexpr auto kFourHolePortraitRows = PunchStapleRows<kFourHoleAlways, kFourHolePortrait>();
inline constexpr auto kFourHoleLandscapeRows = PunchStapleRows<kFourHoleAlways, kFourHoleLandscape>();
inline constexpr RuleGroup kStaplePunchGroups[] = {
    {0, 0, kThreeHolePortraitRows},
    {0, 0, kThreeHoleLandscapeRows},
    {0, 0, kFourHolePortraitRows},
    {0, 0, kFourHoleLandscapeRows},
};
inline constexpr RuleSpec CSR_STAPLEto3PUNCH{"CSR_STAPLEto3PUNCH", kOwner2, kStaplePunchIn, {}, {}, 1, nullptr,
                                             kStaplePunchGroups, nullptr, FlagCall::BeforeRows,
                                             PunchUnitThenSheet};

// 19 to 21. Coated paper, labels and envelopes are not stapled by the finisher of kind 10, labels and
// envelopes not by that of kind 7: from "Tray5", by automatic selection, or as covers from "Tray5".
inline constexpr auto kBinTypeFinisherARows = TypeRows<kUnstapledTypes, 1, 1>({4}, {P});
inline constexpr auto kBinTypeFinisherBRows = TypeRows<kLabelTypes, 1, 1>({4}, {P});
inline constexpr auto kBinApsTypeFinisherARows = TypeRows<kUnstapledApsTypes, 1, 1>({7}, {P});
inline constexpr auto kBinApsTypeFinisherBRows = TypeRows<kLabelApsTypes, 1, 1>({7}, {P});
inline constexpr auto kCoverBinTypeFinisherARows = TypeRows<kUnstapledTypes, 0, 1>({}, {P});
inline constexpr auto kCoverBinTypeFinisherBRows = TypeRows<kLabelTypes, 0, 1>({}, {P});
inline constexpr RuleGroup kBinTypeGroups[] = {
    {0, 0, kBinTypeFinisherARows, StaplingOnFinisherA},
    {0, 0, kBinTypeFinisherBRows, StaplingOnFinisherB},
};
inline constexpr RuleGroup kBinApsTypeGroups[] = {
    {0, 0, kBinApsTypeFinisherARows, StaplingOnFinisherA},
    {0, 0, kBinApsTypeFinisherBRows, StaplingOnFinisherB},
};
inline constexpr RuleGroup kCoverBinTypeGroups[] = {
    {0, 0, kCoverBinTypeFinisherARows, StaplingOnFinisherA},
    {0, 0, kCoverBinTypeFinisherBRows, StaplingOnFinisherB},
};
// The finisher of kind 7 is tested when that of kind 10 does not hold or its rows matched none.
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner2, kBinTypeIn, {}, {}, 1, nullptr,
                                                kBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPEAPS{"CSR_OUTBINtoPAPERTYPEAPS", kOwner2, kBinApsTypeIn, {}, {}, 1,
                                                   nullptr, kBinApsTypeGroups, nullptr, FlagCall::BeforeRows,
                                                   nullptr, GroupCall::EachAfterOwnRows};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner2, kCoverBinTypeIn, {}, {}, 1,
                                                  FactHook<&CQvDdmTembrol::LO_CSR_COVERBINtoCOVERTYPE>,
                                                  kCoverBinTypeGroups, nullptr, FlagCall::BeforeRows, nullptr,
                                                  GroupCall::EachAfterOwnRows};

// 22. No barcode in any dual-colour mode.
inline constexpr RuleInput kDualColorBarcodeIn[] = {{270}, {968}};
inline constexpr Arg kDualColorBarcodeRows[] = {
    4, 1, P,
    5, 1, P,
    6, 1, P,
    7, 1, P,
    8, 1, P,
    9, 1, P,
};
inline constexpr RuleSpec CSR_DUALCOLORtoBARCODE{"CSR_DUALCOLORtoBARCODE", kOwner2, kDualColorBarcodeIn, {},
                                                 kDualColorBarcodeRows};

}  // namespace tembrol::print2
