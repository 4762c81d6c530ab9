// The constraint rules of CQvDdmMuskel_31: copies, paper sizes with their trays, duplex, staples, punches,
// saddle stitching, folding and paper types.
#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "settingslib/models/dumarel/dumarel_rules.h"
#include "settingslib/models/dumarel/dumarelpl_rules.h"
#include "settingslib/models/kelvaro/kelvaro_rules.h"
#include "settingslib/models/lorvan/lorvan_rules.h"
#include "settingslib/models/muskel/muskel.h"
#include "settingslib/models/rhudal/rhudal_rules.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/rule_hook_kit.h"
#include "settingslib/rules/value_kit.h"
#include "settingslib/rules/words.h"

namespace muskel {

using namespace rule_values;
using common::OwnedBy;
using value_tests::OneOf;
using Model = CQvDdmMuskel_31;

inline constexpr const char* kOwner = "CQvDdmMuskel_31";

// The inputs of the effective paper size: output paper size, then paper size.
inline constexpr SizeOrder kOutputFirst{SizeInputs::OutputThenPaper, SizeRuns::OutputFirst};

// 1. A sample print of one copy is prohibited.
inline constexpr RuleSpec CSR_PRINTTYPEtoCOPIES = OwnedBy(dumarel::CSR_PRINTTYPEtoCOPIES, kOwner);
// 2. OHP interleaf sheets only with one copy; other values of 481 are prohibited.
inline constexpr RuleSpec CSR_OHPPRINTtoCOPIES = OwnedBy(dumarel::CSR_OHPPRINTtoCOPIES, kOwner);

// 3, 4. The trays of each paper size: A4, B5 and 8.5X11 everywhere, the large trays nothing else, the small
// and special sizes only "Tray5"; user papers by the tray (T) and bypass (M) windows.
inline constexpr LONG kSourceSizes[] = {270, 66, 8,   9,   11,  70,  12,  13,  88,  261, 281, 278, 279, 6,   7,
                                        259, 280, 1,  14,  5,   44,  277, 276, 3,   260, 43,  82,  73,  258, 257,
                                        262, 263, 264, 265, 266, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296,
                                        297, 298, 299, 300, 301};
constexpr std::array<LONG, 8> SourceAnswers(LONG size) {
  if (words::IsUserSize(size)) {
    const LONG t = UserFlag(size), m = UserFlag(size, 20);
    return {t, t, t, t, t, P, P, m};
  }
  if (OneOf(size, {270, 66, 277})) return {P, P, P, P, P, P, P, P};
  if (OneOf(size, {8, 11, 12, 6, 259, 14, 5, 3, 258, 257})) return {A, A, A, A, A, P, P, A};
  if (OneOf(size, {9, 13, 1})) return {A, A, A, A, A, A, A, A};
  return {P, P, P, P, P, P, P, A};
}
inline constexpr Arg kTrayCols[] = {7, 1, 3, 2, 257, 261, 262, 4};
inline constexpr auto kSourceSizeRows = EffectiveSizeRows<kSourceSizes, 0, 8>(kSameAsPaperFirst, {}, SourceAnswers);
inline constexpr FlagProvider kTrayWindows = TwoFlagArrays<Model, &Model::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>;
inline constexpr RuleInput kSourceSizeIn[] = {{262}, {8}, {265}};
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kTrayCols,
                                                     kSourceSizeRows, P, nullptr, {}, kTrayWindows};
// Without OHP interleaf sheets (481 = 0) any tray of them passes; the user papers' tray flags are asked first.
inline constexpr RuleHook WithoutOhpSheets = rule_hooks::AllowedWhenOff<481>;
inline constexpr RuleInput kOhpTraySizeIn[] = {{262}, {8}, {389}};
inline constexpr RuleSpec CSR_OHPINSERTSHEETBINtoPAPERSIZE{"CSR_OHPINSERTSHEETBINtoPAPERSIZE", kOwner,
                                                           kOhpTraySizeIn, kTrayCols, kSourceSizeRows, P,
                                                           WithoutOhpSheets, {}, kTrayWindows, FlagCall::BeforeHook};

// 5. One-sided only: B6, A6, postcards, 4X6, the envelope, SRA3, 5X7 and 12X18; user papers by the duplex
// window; A1, A2, 10X11 and 277 not at all.
inline constexpr LONG kDuplexSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  82,  278, 73,  261, 279, 6,
                                        7,   259, 280, 1,   5,   14,  276, 3,   260, 258, 257, 281, 44,  262,
                                        263, 264, 265, 266, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296,
                                        297, 298, 299, 300, 301};
constexpr std::array<LONG, 3> DuplexAnswers(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size)};
  if (OneOf(size, {88, 70, 43, 82, 278, 73, 261, 279, 260})) return {A, P, P};
  return {A, A, A};
}
inline constexpr Arg kDuplexCols[] = {1, 2, 3};
inline constexpr auto kDuplexSizeRows = EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, DuplexAnswers);
inline constexpr RuleInput kDuplexSizeIn[] = {{262}, {8}, {16}};
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexSizeIn, kDuplexCols,
                                               kDuplexSizeRows, P, nullptr, {},
                                               SlotFlags<&Model::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION, 20>};

// 6. Staples by the paper's capabilities (the staple fact's bits 0 and 1 for the two edges of the sheet, 4 and
// 5 for the saddle stitch); 2, 8 and 32 pages per sheet turn the sheet.
inline constexpr LONG kNupCounts[] = {1, 2, 4, 8, 16, 32};
constexpr bool Turns(LONG nup) { return nup == 2 || nup == 8 || nup == 32; }
// The 24 rows (position, pages) for the four positions in `order`: a side edge (one of `sideEdges`) takes
// [F0, F1] upright and [F1, F0] turned, an end edge the reverse.
constexpr auto EdgeRows(std::array<LONG, 4> order, std::array<LONG, 2> sideEdges) {
  std::array<Arg, 24 * 4> rows{};
  size_t at = 0;
  for (LONG p : order) {
    const bool side = p == sideEdges[0] || p == sideEdges[1];
    for (LONG n : kNupCounts) {
      const bool f0First = side != Turns(n);
      rows[at++] = p;
      rows[at++] = n;
      rows[at++] = f0First ? Flag(0) : Flag(1);
      rows[at++] = f0First ? Flag(1) : Flag(0);
    }
  }
  return rows;
}
inline constexpr Arg kStapleFreeRows[] = {
    0,  X, A, A,
    9,  X, A, A,
    10, X, A, A,
    2,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    4,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    8,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    6,  X, AnyFlag(0, 1), AnyFlag(0, 1),
    11, X, AnyFlag(4, 5), AnyFlag(4, 5),
};
inline constexpr auto kStapleRows = words::Rows(kStapleFreeRows, EdgeRows({1, 5, 3, 7}, {1, 5}));
inline constexpr Arg kOrientationCols[] = {1, 2};
inline constexpr RuleInput kStapleIn[] = {{320}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoSTAPLEPOSITION{"CSR_PAPERSIZEtoSTAPLEPOSITION", kOwner, kStapleIn,
                                                        kOrientationCols, kStapleRows, P, nullptr, {},
                                                        MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};

// 7. The high-capacity stacker takes only the larger sizes, the face-up tray not SRA3; user papers by the
// stacker (H) and face-up (U) windows.
inline constexpr LONG kOutputSizes[] = {8,   12,  9,   13,  11,  88,  70,  43,  73,  261, 258, 257, 1,   5,
                                        278, 279, 6,   7,   259, 280, 14,  44,  276, 3,   260, 281, 82,  262,
                                        263, 264, 265, 266, 287, 288, 289, 290, 291, 292, 293, 294, 295, 296,
                                        297, 298, 299, 300, 301};
constexpr std::array<LONG, 3> OutputAnswers(LONG size) {
  if (words::IsUserSize(size)) return {A, UserFlag(size), UserFlag(size, 20)};
  if (size == 261) return {A, P, P};
  if (OneOf(size, {8, 12, 9, 13, 258, 257, 1, 5, 259, 14, 3, 260})) return {A, A, A};
  return {A, P, A};
}
inline constexpr Arg kOutputSelectionCols[] = {0, 1, 2};
inline constexpr auto kOutputSizeRows = EffectiveSizeRows<kOutputSizes, 0, 3>(kOutputFirst, {}, OutputAnswers);
inline constexpr RuleInput kOutputSizeIn[] = {{262}, {8}, {444}};
inline constexpr RuleSpec CSR_OUTPAPERtoOUTPUTSELECT{
    "CSR_OUTPAPERtoOUTPUTSELECT", kOwner, kOutputSizeIn, kOutputSelectionCols, kOutputSizeRows, A, nullptr, {},
    TwoFlagArrays<Model, &Model::LO_CSR_OUTBINtoPAPERSIZE_USERDEFINITION>};

// 8. A booklet on the saddle stapler only on the saddle sizes; other page compositions and saddle-stapler
// values are prohibited with it.
inline constexpr LONG kSaddleSizes[] = {1, 9, 14, 5, 12, 3, 8, 260, 257};
inline constexpr Arg kSaddleFreeRows[] = {
    X, X, X, 0, A,
    X, X, 0, 1, A,
    X, X, 1, 1, A,
};
inline constexpr auto kSaddleSizeRows = EffectiveSizeRows<kSaddleSizes, 2, 1>(
    kSameAsPaperFirst, {2, 1}, [](LONG) { return std::array<LONG, 1>{A}; });
inline constexpr auto kSaddleRows = words::Rows(kSaddleFreeRows, kSaddleSizeRows);
inline constexpr RuleInput kSaddleIn[] = {{262}, {8}, {321}, {496}};
inline constexpr RuleSpec CSR_OUTPAPERtoSADDLESTICH{"CSR_OUTPAPERtoSADDLESTICH", kOwner, kSaddleIn, {}, kSaddleRows, P};

// 9. Punches by the paper's capabilities (the punch fact's bits 0 and 1).
inline constexpr Arg kPunchFreeRows[] = {
    0, X, A, A,
    5, X, A, A,
};
inline constexpr auto kPunchRows = words::Rows(kPunchFreeRows, EdgeRows({1, 2, 3, 4}, {1, 3}));
inline constexpr RuleInput kPunchIn[] = {{341}, {295}, {7}};
inline constexpr RuleSpec CSR_PAPERSIZEtoPUNCHPOSITION{"CSR_PAPERSIZEtoPUNCHPOSITION", kOwner, kPunchIn,
                                                       kOrientationCols, kPunchRows, P, nullptr, {},
                                                       MaskFlags<&Model::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// 10. Folding only onto an output paper size of its own, and not onto the listed ones.
inline constexpr LONG kNoFoldSizes[] = {11,  70,  13,  88,  261, 281, 278, 279, 6,   7,   259, 280, 44,  45,
                                        276, 43,  82,  73,  258, 262, 263, 264, 265, 266, 287, 288, 289, 290,
                                        291, 292, 293, 294, 295, 296, 297, 298, 299, 300, 301};
constexpr auto NoFoldRows() {
  std::array<Arg, (1 + std::size(kNoFoldSizes)) * 4> rows{};
  size_t at = 0;
  auto put = [&](LONG output) {
    rows[at++] = output;
    rows[at++] = X;
    rows[at++] = A;
    rows[at++] = P;
  };
  put(words::kSameAsPaperSize);
  for (LONG s : kNoFoldSizes) put(s);
  return rows;
}
inline constexpr Arg kFoldingCols[] = {0, 4};
inline constexpr auto kNoFoldRows = NoFoldRows();
inline constexpr RuleInput kFoldingIn[] = {{262}, {8}, {4097}};
inline constexpr RuleSpec CSR_OUTPAPERtoFOLDING{"CSR_OUTPAPERtoFOLDING", kOwner, kFoldingIn, kFoldingCols,
                                                kNoFoldRows};

// 11. Paper types by the effective paper size, read without inputs.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A,
                                                  PaperSizeToPaperType};
// 12. Long user papers only on the listed paper types.
int LongUserPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION{"CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION", kOwner,
                                                                 {}, {}, {}, A, LongUserPaperType};

// ---- page composition, forms, booklets and the binding margin

// 13. Posters and booklets only at one page per sheet.
inline constexpr RuleSpec CSR_NUPtoPAGECOMPOSETYPE = OwnedBy(dumarel::CSR_NUPtoPAGECOMPOSETYPE, kOwner);
// 14. Forms are made and laid over only at one page per sheet.
inline constexpr RuleSpec CSR_NUPtoFORM = OwnedBy(common::CSR_NUPtoFORM, kOwner);
// 15. A poster starts only from the upper left; other print positions are prohibited.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoORIGIN = OwnedBy(rhudal::CSR_PAGECOMPOSETYPEtoORIGIN, kOwner);
// 16. A poster needs duplex "None", a booklet "LongEdge"; other duplex values are prohibited.
inline constexpr RuleSpec CSR_DUPLEXtoPAGECOMPOSETYPE{"CSR_DUPLEXtoPAGECOMPOSETYPE", kOwner, common::kDuplexComposeIn,
                                                      common::kComposeCols, common::kDuplexComposeRows, P};
// 17, 20. Staples and punches only without page composition; unlisted positions are prohibited.
template <LONG Last>
constexpr auto ComposeFreeRows() {
  std::array<Arg, (Last + 1) * 4> rows{};
  size_t at = 0;
  for (LONG p = 0; p <= Last; ++p) {
    rows[at++] = p;
    rows[at++] = A;
    rows[at++] = p == 0 ? A : P;
    rows[at++] = p == 0 ? A : P;
  }
  return rows;
}
inline constexpr auto kComposeStapleRows = ComposeFreeRows<11>();
inline constexpr RuleInput kComposeStapleIn[] = {{320}, {321}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION{"CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION", kOwner,
                                                              kComposeStapleIn, common::kComposeCols,
                                                              kComposeStapleRows, P};
// 18, 19. No forms with a poster or a booklet; no stamp with a poster.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoFORM = OwnedBy(common::CSR_PAGECOMPOSETYPEtoFORM, kOwner);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoSTAMP = OwnedBy(lorvan::CSR_PAGECOMPOSETYPEtoSTAMP, kOwner);
inline constexpr auto kComposePunchRows = ComposeFreeRows<5>();
inline constexpr RuleInput kComposePunchIn[] = {{341}, {321}};
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoPUNCHPOSITION{"CSR_PAGECOMPOSETYPEtoPUNCHPOSITION", kOwner,
                                                             kComposePunchIn, common::kComposeCols, kComposePunchRows,
                                                             P};
// 21. Paper types printed one-sided only, from "Tray5"/"MSI" or asked for by automatic selection.
inline constexpr LONG kTray5Types[] = {10, 0, 22, 11, 1, 7, 2, 8, 12, 3, 9, 24, 25, 29, 30, 13, 14, 15, 16, 17};
inline constexpr LONG kAutoTypes[] = {10, 0, 22, 11, 31, 1, 12, 3, 45, 24, 13, 14, 15, 16, 17, 32, 33, 34, 35, 36, 37,
                                      38, 39};
// Of these only 22, 12 and 3 are types of the automatic selection's list.
inline constexpr LONG kOneSidedTypes[] = {22, 7, 2, 8, 12, 3, 9, 25, 29, 30};
inline constexpr auto kDuplexTypeRows = lorvan::DuplexTypeRows(kTray5Types, kAutoTypes, kOneSidedTypes);
inline constexpr RuleSpec CSR_DUPLEXtoPAPERTYPE{"CSR_DUPLEXtoPAPERTYPE", kOwner, lorvan::kDuplexTypeIn, kDuplexCols,
                                                kDuplexTypeRows};
// 22. A booklet needs an output paper size of its own.
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE =
    OwnedBy(common::CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE, kOwner);
// 23. The saddle stitch and the saddle stapler need the booklet tray.
inline constexpr RuleSpec CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING =
    common::OwnedBy(dumarel::pl::CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING, kOwner);
// 24. A booklet takes no back cover and no insert sheets.
inline constexpr RuleSpec CSR_BOOKLETtoCOVERSHEET = OwnedBy(common::CSR_BOOKLETtoCOVERSHEET, kOwner);
// 25. With the saddle stapler the booklet number stays within the device's largest; the three items are read
// first (the largest, the number, the stapler).
int BookletNumberWithinDevice(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_BOOKLETNUMtoMAXBOKLET{"CSR_BOOKLETNUMtoMAXBOKLET", kOwner, {}, {}, {}, A,
                                                    BookletNumberWithinDevice};
// 26. The binding margin by duplex and the printed sheet: a short-edge margin not with "LongEdge", a long-edge
// one not with "ShortEdge"; upper and bottom short edges and left and right long edges in portrait, the others
// in landscape, 2, 8 and 32 pages per sheet swapping the two. Unlisted values are prohibited.
inline constexpr LONG kMarginSides[] = {0, 6, 8, 4, 5, 3, 7, 1, 2};
inline constexpr LONG kDuplexValues[] = {1, 2, 3};
constexpr auto MarginSideRows() {
  std::array<Arg, std::size(kMarginSides) * std::size(kNupCounts) * std::size(kDuplexValues) * 5> rows{};
  size_t at = 0;
  for (LONG m : kMarginSides)
    for (LONG n : kNupCounts)
      for (LONG d : kDuplexValues) {
        // Whether the side needs a portrait sheet, and the duplex value that excludes it.
        const bool shortSide = m == 6 || m == 8 || m == 4 || m == 5;
        const bool portrait = m == 6 || m == 8 || m == 1 || m == 2;
        const LONG excluded = shortSide ? 2 : 3;
        bool inPortrait = true, inLandscape = true;
        if (m != 0) {
          const bool fits = d != excluded;
          const bool wantsPortrait = portrait != Turns(n);
          inPortrait = fits && wantsPortrait;
          inLandscape = fits && !wantsPortrait;
        }
        rows[at++] = m;
        rows[at++] = n;
        rows[at++] = d;
        rows[at++] = inPortrait ? A : P;
        rows[at++] = inLandscape ? A : P;
      }
  return rows;
}
inline constexpr auto kMarginSideRows = MarginSideRows();
inline constexpr RuleInput kMarginSideIn[] = {{267}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE{"CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE",
                                                                       kOwner, kMarginSideIn, kOrientationCols,
                                                                       kMarginSideRows, P};

// ---- binding margin with staples, punches, N-up, mixed sizes and the print position

// 27. A binding margin allows only page composition "None"; unlisted sides are prohibited.
inline constexpr Arg kNoMarginComposeRows[] = {
    0, A, A, A,
};
inline constexpr auto kMarginComposeRows = words::Rows(kNoMarginComposeRows, common::kComposeMarginRows);
inline constexpr RuleSpec CSR_PAGECOMPOSETYPEtoMARGINSIDE{"CSR_PAGECOMPOSETYPEtoMARGINSIDE", kOwner,
                                                          common::kComposeMarginIn, common::kComposeCols2,
                                                          kMarginComposeRows, P};
// 28. Double staples under duplex on the edge the sheet turns on: side edges 1 and 5, end edges 3 and 7.
// `sideUpright` is whether a side edge takes [1, 0] at 1, 4 or 16 pages per sheet.
constexpr void EdgeDuplexRows(std::span<Arg> rows, size_t& at, LONG d, std::array<LONG, 4> edges, bool sideUpright) {
  for (size_t e = 0; e < edges.size(); ++e)
    for (LONG n : kNupCounts) {
      const bool side = e < 2;
      const bool portraitFirst = (side == sideUpright) != Turns(n);
      rows[at++] = d;
      rows[at++] = edges[e];
      rows[at++] = n;
      rows[at++] = portraitFirst ? A : P;
      rows[at++] = portraitFirst ? P : A;
    }
}
constexpr auto DuplexStapleRows() {
  std::array<Arg, (1 + 8 + 48) * 5> rows{};
  size_t at = 0;
  auto put = [&](Arg d, Arg s) {
    rows[at++] = d;
    rows[at++] = s;
    rows[at++] = X;
    rows[at++] = A;
    rows[at++] = A;
  };
  put(1, X);
  for (LONG s : {0, 9, 10, 2, 4, 8, 6, 11}) put(X, s);
  EdgeDuplexRows(rows, at, 2, {1, 5, 3, 7}, true);
  EdgeDuplexRows(rows, at, 3, {1, 5, 3, 7}, false);
  return rows;
}
inline constexpr auto kDuplexStapleRows = DuplexStapleRows();
inline constexpr RuleInput kDuplexStapleIn[] = {{16}, {320}, {295}, {7}};
inline constexpr RuleSpec CSR_DUPLEXtoSTAPLEPOSITION{"CSR_DUPLEXtoSTAPLEPOSITION", kOwner, kDuplexStapleIn,
                                                     kOrientationCols, kDuplexStapleRows, P};
// 29. Staples on the side of the binding margin.
inline constexpr RuleSpec CSR_MARGINSIDEtoSTAPLEPOSITION = OwnedBy(common::CSR_MARGINSIDEtoSTAPLEPOSITION, kOwner);
// 30. The binding side must be an edge of the printed sheet: sides 6, 8, 1 and 2 in portrait, the others in
// landscape, 2, 8 and 32 pages per sheet swapping the two.
constexpr auto MarginNupRows() {
  std::array<Arg, 8 * 6 * 4> rows{};
  size_t at = 0;
  for (LONG m : {6, 8, 4, 5, 3, 7, 1, 2})
    for (LONG n : kNupCounts) {
      const bool portrait = (m == 6 || m == 8 || m == 1 || m == 2) != Turns(n);
      rows[at++] = m;
      rows[at++] = n;
      rows[at++] = portrait ? A : P;
      rows[at++] = portrait ? P : A;
    }
  return rows;
}
inline constexpr auto kMarginNupRows = MarginNupRows();
inline constexpr RuleInput kMarginNupIn[] = {{267}, {295}, {7}};
inline constexpr RuleSpec CSR_MARGINSIDEtoNUP_ORIENTATION{"CSR_MARGINSIDEtoNUP_ORIENTATION", kOwner, kMarginNupIn,
                                                          kOrientationCols, kMarginNupRows};
// 31. No binding margin with mixed-size printing.
inline constexpr RuleSpec CSR_MARGINSIDEtoMIXSIZEPRINT = OwnedBy(common::CSR_MARGINSIDEtoMIXSIZEPRINT, kOwner);
// 32. Punches under duplex on the edge the sheet turns on: side edges 1 and 3, end edges 2 and 4; no punch,
// the mixed-size punch and simplex with every count and duplex value, other values prohibited.
constexpr auto DuplexPunchRows() {
  std::array<Arg, 6 * 6 * 3 * 5> rows{};
  size_t at = 0;
  for (LONG p = 0; p <= 5; ++p)
    for (LONG n : kNupCounts)
      for (LONG d : kDuplexValues) {
        bool inPortrait = true, inLandscape = true;
        if (p >= 1 && p <= 4 && d != 1) {
          const bool side = p == 1 || p == 3;
          inPortrait = (side == (d == 2)) != Turns(n);
          inLandscape = !inPortrait;
        }
        rows[at++] = p;
        rows[at++] = n;
        rows[at++] = d;
        rows[at++] = inPortrait ? A : P;
        rows[at++] = inLandscape ? A : P;
      }
  return rows;
}
inline constexpr auto kDuplexPunchRows = DuplexPunchRows();
inline constexpr RuleInput kDuplexPunchIn[] = {{341}, {295}, {16}, {7}};
inline constexpr RuleSpec CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION{
    "CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION", kOwner, kDuplexPunchIn, kOrientationCols, kDuplexPunchRows, P};
// 33. Punches on the side of the binding margin.
inline constexpr RuleSpec CSR_MARGINSIDEtoPUNCHPOSITION = OwnedBy(common::CSR_MARGINSIDEtoPUNCHPOSITION, kOwner);
// 34, 35. No print-position adjustment with a binding margin, a poster or a booklet; unlisted sides and page
// compositions are prohibited.
inline constexpr RuleSpec CSR_MARGINSIDEtoPRINTPOSITION{"CSR_MARGINSIDEtoPRINTPOSITION", kOwner,
                                                        lorvan::kMarginPositionIn, lorvan::kPositionCols,
                                                        lorvan::kMarginPositionRows, P};
inline constexpr RuleSpec CSR_MARGINSIDEtoPAGECOMPOSETYPE{"CSR_MARGINSIDEtoPAGECOMPOSETYPE", kOwner,
                                                          lorvan::kComposePositionIn, lorvan::kPositionCols,
                                                          lorvan::kComposePositionRows, P};

// ---- output, paper types, covers and staple and punch positions

// 36. Offset by set with collation needs the hard disk when the offset catch tray is fitted.
inline constexpr RuleInput kOffsetCollateIn[] = {{770}, {18}, {771}, {331}};
inline constexpr Arg kOffsetCollateRows[] = {
    1, 1, 0, 2, P,
};
inline constexpr RuleSpec CSR_OFFSETCATCHtoCOLLATE{"CSR_OFFSETCATCHtoCOLLATE", kOwner, kOffsetCollateIn, {},
                                                   kOffsetCollateRows};
// 37, 38. Thin, OHP, label and coated papers not to the high-capacity stacker: the tray's paper type from
// "Tray5"/"MSI", the automatic selection's from "Auto".
inline constexpr RuleInput kOutputTypeIn[] = {{265}, {388}, {444}};
inline constexpr Arg kOutputTypeRows[] = {
    4, 12, 1, P,
    4, 3,  1, P,
    4, 9,  1, P,
    4, 29, 1, P,
    4, 30, 1, P,
};
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPE{"CSR_OUTPUTtoPAPERTYPE", kOwner, kOutputTypeIn, {}, kOutputTypeRows};
inline constexpr RuleInput kOutputApsTypeIn[] = {{265}, {4102}, {444}};
inline constexpr Arg kOutputApsTypeRows[] = {
    7, 12, 1, P,
    7, 3,  1, P,
};
inline constexpr RuleSpec CSR_OUTPUTtoPAPERTYPES{"CSR_OUTPUTtoPAPERTYPES", kOwner, kOutputApsTypeIn, {},
                                                 kOutputApsTypeRows};
// 39, 40. The paper types that the finisher tray (12) and the booklet tray (21) do not take.
template <LONG Tray, size_t N, size_t M>
constexpr auto OutBinTypeRows(const LONG (&finisher)[N], const LONG (&booklet)[M]) {
  std::array<Arg, (N + M) * 4> rows{};
  size_t at = 0;
  auto put = [&](LONG type, LONG bin) {
    rows[at++] = Tray;
    rows[at++] = type;
    rows[at++] = bin;
    rows[at++] = P;
  };
  for (LONG t : finisher) put(t, 12);
  for (LONG t : booklet) put(t, 21);
  return rows;
}
inline constexpr LONG kNoFinisherTypes[] = {12, 3, 9, 29, 30};
inline constexpr LONG kNoBookletTypes[] = {12, 1, 2, 7, 8, 3, 9, 24, 25, 29, 30};
inline constexpr LONG kNoFinisherApsTypes[] = {12, 3};
inline constexpr LONG kNoBookletApsTypes[] = {12, 31, 1, 3, 45, 24, 32, 33, 34, 35, 36, 37, 38, 39};
inline constexpr auto kOutBinTypeRows = OutBinTypeRows<4>(kNoFinisherTypes, kNoBookletTypes);
inline constexpr auto kOutBinApsTypeRows = OutBinTypeRows<7>(kNoFinisherApsTypes, kNoBookletApsTypes);
inline constexpr RuleInput kOutBinTypeIn[] = {{265}, {388}, {266}};
inline constexpr RuleInput kOutBinApsTypeIn[] = {{265}, {4102}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPE{"CSR_OUTBINtoPAPERTYPE", kOwner, kOutBinTypeIn, {}, kOutBinTypeRows};
inline constexpr RuleSpec CSR_OUTBINtoPAPERTYPES{"CSR_OUTBINtoPAPERTYPES", kOwner, kOutBinApsTypeIn, {},
                                                 kOutBinApsTypeRows};
// 41. Staples need collation.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE = OwnedBy(dumarel::CSR_STAPLEPOSITIONtoCOLLATE, kOwner);
// 42. Rule 6 with the corner positions and the saddle stitch allowed outright.
inline constexpr Arg kStapleAllowedRows[] = {
    0,  X, A, A,
    9,  X, A, A,
    10, X, A, A,
    2,  X, A, A,
    4,  X, A, A,
    8,  X, A, A,
    6,  X, A, A,
    11, X, A, A,
};
inline constexpr auto kStapleOrientationRows = words::Rows(kStapleAllowedRows, EdgeRows({1, 5, 3, 7}, {1, 5}));
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kStapleIn, kOrientationCols, kStapleOrientationRows, P,
    nullptr, {}, MaskFlags<&Model::LO_CSR_PAPERSIZEtoSTAPLEPOSITION>, FlagCall::AtFirstFlagRow};
// 43. Staples and the saddle stitch only onto "SameAsPaperSize", the mixed-size positions only with it.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoDMPAPER_NONE = OwnedBy(kelvaro::CSR_STAPLEPOSITIONtoDMPAPER_NONE, kOwner);
// 44 to 46. With a cover or insert sheet from "Tray5"/"MSI" (the cover fact answers 0): thin, OHP, label and
// coated papers take no staples, thick and coated papers no saddle stitch, and so on.
inline constexpr LONG kStapleTypes[] = {12, 1, 7, 2, 8, 3, 9, 24, 25, 29, 30};
constexpr bool Unstapled(LONG t) { return OneOf(t, {12, 3, 9, 29, 30}); }
template <size_t Lead>
constexpr auto StapleTypeRows(std::array<LONG, Lead> lead) {
  std::array<Arg, std::size(kStapleTypes) * (Lead + 1 + 12)> rows{};
  size_t at = 0;
  for (LONG t : kStapleTypes) {
    for (LONG l : lead) rows[at++] = l;
    rows[at++] = t;
    for (LONG s = 0; s <= 11; ++s) rows[at++] = s == 0 ? A : Unstapled(t) || s == 11 ? P : A;
  }
  return rows;
}
inline constexpr Arg kStapleCols[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
inline constexpr RuleHook kCoverTraysFree = FactHook<&Model::LO_CSR_COVERBINtoCOVERTYPE, 0>;
inline constexpr auto kCoverStapleRows = StapleTypeRows<0>({});
inline constexpr RuleInput kCoverStapleIn[] = {{388}, {320}};
inline constexpr RuleSpec CSR_COVERBINtoPAPERTYPE{"CSR_COVERBINtoPAPERTYPE", kOwner, kCoverStapleIn, kStapleCols,
                                                  kCoverStapleRows, A, kCoverTraysFree};
constexpr auto CoverSaddleRows() {
  std::array<Arg, std::size(kStapleTypes) * 4> rows{};
  size_t at = 0;
  for (LONG t : kStapleTypes) {
    rows[at++] = t;
    rows[at++] = 2;
    rows[at++] = 1;
    rows[at++] = P;
  }
  return rows;
}
inline constexpr auto kCoverSaddleRows = CoverSaddleRows();
inline constexpr RuleInput kCoverSaddleIn[] = {{388}, {321}, {496}};
inline constexpr RuleSpec CSR_COVERBINtoUSE_SADDLESTAPLER{"CSR_COVERBINtoUSE_SADDLESTAPLER", kOwner, kCoverSaddleIn, {},
                                                          kCoverSaddleRows, A, kCoverTraysFree};
constexpr auto CoverPunchRows() {
  constexpr LONG kTypes[] = {12, 2, 8, 3, 9, 29, 30};
  std::array<Arg, std::size(kTypes) * 7> rows{};
  size_t at = 0;
  for (LONG t : kTypes) {
    rows[at++] = t;
    rows[at++] = A;
    for (int k = 0; k < 5; ++k) rows[at++] = P;
  }
  return rows;
}
inline constexpr Arg kPunchCols[] = {0, 1, 2, 3, 4, 5};
inline constexpr auto kCoverPunchRows = CoverPunchRows();
inline constexpr RuleInput kCoverPunchIn[] = {{388}, {341}};
inline constexpr RuleSpec CSR_COVERBINtoPUNCHPOSITION{"CSR_COVERBINtoPUNCHPOSITION", kOwner, kCoverPunchIn, kPunchCols,
                                                      kCoverPunchRows, A, kCoverTraysFree};
// 47. The rows of rule 44 for paper from "Tray5"/"MSI".
inline constexpr auto kTrayStapleRows = StapleTypeRows<1>({4});
inline constexpr RuleInput kTrayStapleIn[] = {{265}, {388}, {320}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPE{"CSR_STAPLEPOSITIONtoPAPERTYPE", kOwner, kTrayStapleIn,
                                                        kStapleCols, kTrayStapleRows, A};
// 48. Thin and OHP paper of the automatic selection take no staples, the others no saddle stitch.
constexpr auto ApsStapleRows() {
  constexpr LONG kTypes[] = {12, 31, 1, 3, 45, 24, 32, 33, 34, 35, 36, 37, 38, 39};
  std::array<Arg, std::size(kTypes) * 14> rows{};
  size_t at = 0;
  for (LONG t : kTypes) {
    rows[at++] = 7;
    rows[at++] = t;
    for (LONG s = 0; s <= 11; ++s) rows[at++] = s == 0 ? A : (t == 12 || t == 3 || s == 11) ? P : A;
  }
  return rows;
}
inline constexpr auto kApsStapleRows = ApsStapleRows();
inline constexpr RuleInput kApsStapleIn[] = {{265}, {4102}, {320}};
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoPAPERTYPEAPS{"CSR_STAPLEPOSITIONtoPAPERTYPEAPS", kOwner, kApsStapleIn,
                                                           kStapleCols, kApsStapleRows, A};
// 49. Rule 9 once more under its own name.
inline constexpr RuleSpec CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION{
    "CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION", kOwner, kPunchIn, kOrientationCols, kPunchRows, P, nullptr, {},
    MaskFlags<&Model::LO_CSR_PAPERSIZEtoPUNCHPOSITION>, FlagCall::AtFirstFlagRow};

// ---- saddle stitching, output bins and mixed sizes

// Columns on the punch-hole setting (1058).
inline constexpr Arg kPunchHoleCols[] = {0, 1};

// 50 to 53. Saddle stitching (and a booklet on the saddle stapler without staples) not from the large trays.
inline constexpr Arg kSaddleTrayCols[] = {7, 1, 3, 2, 257, 4, 261, 262};
inline constexpr RuleInput kSaddleSourceIn[] = {{320}, {321}, {496}, {265}};
inline constexpr Arg kSaddleSourceRows[] = {
    11, X, X, A, A, A, A, A, A, P, P,
    0,  2, 1, A, A, A, A, A, A, P, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN{"CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN", kOwner,
                                                                kSaddleSourceIn, kSaddleTrayCols, kSaddleSourceRows};
inline constexpr RuleInput kSaddleFrontIn[] = {{320}, {321}, {496}, {404}, {407}};
inline constexpr Arg kSaddleFrontRows[] = {
    11, X, X, 1, 261, P,
    11, X, X, 1, 262, P,
    0,  2, 1, 1, 261, P,
    0,  2, 1, 1, 262, P,
};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY", kOwner, kSaddleFrontIn, {}, kSaddleFrontRows};
inline constexpr Arg kSaddleSheetRows[] = {
    11, 1, 261, P,
    11, 1, 262, P,
};
inline constexpr RuleInput kSaddleBackIn[] = {{320}, {405}, {408}};
inline constexpr RuleInput kSaddleInsertIn[] = {{320}, {406}, {409}};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY{"CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY", kOwner,
                                                                     kSaddleBackIn, {}, kSaddleSheetRows};
inline constexpr RuleSpec CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY{
    "CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY", kOwner, kSaddleInsertIn, {}, kSaddleSheetRows};
// 54. A booklet on the saddle stapler goes to the booklet tray.
inline constexpr Arg kOutBinCols[] = {1, 23, 15, 12, 21};
inline constexpr RuleInput kSaddleBinIn[] = {{321}, {496}, {266}};
inline constexpr Arg kSaddleBinRows[] = {
    2, 1, P, P, P, P, A,
};
inline constexpr RuleSpec CSR_OUTBINtoUSE_SADDLESTAPLER{"CSR_OUTBINtoUSE_SADDLESTAPLER", kOwner, kSaddleBinIn,
                                                        kOutBinCols, kSaddleBinRows};
// 55, 56. Stapled output not to the face-up tray and only to the finisher tray; saddle-stitched output only
// with "NotSpecified" and to the booklet tray.
template <size_t Cols>
constexpr auto StapleClassRows(std::array<Arg, Cols> none, std::array<Arg, Cols> stapled,
                               std::array<Arg, Cols> saddle) {
  std::array<Arg, 12 * (1 + Cols)> rows{};
  size_t at = 0;
  for (LONG s = 0; s <= 11; ++s) {
    rows[at++] = s;
    for (Arg a : s == 0 ? none : s == 11 ? saddle : stapled) rows[at++] = a;
  }
  return rows;
}
inline constexpr auto kSelectionStapleRows = StapleClassRows<3>({A, A, A}, {A, A, P}, {A, P, P});
inline constexpr RuleInput kSelectionStapleIn[] = {{320}, {444}};
inline constexpr RuleSpec CSR_OUTBINSELECTIONtoSTAPLEPOSITION{"CSR_OUTBINSELECTIONtoSTAPLEPOSITION", kOwner,
                                                              kSelectionStapleIn, kOutputSelectionCols,
                                                              kSelectionStapleRows};
inline constexpr auto kBinStapleRows = StapleClassRows<5>({A, A, A, A, A}, {P, P, P, A, P}, {P, P, P, P, A});
inline constexpr RuleInput kBinStapleIn[] = {{320}, {266}};
inline constexpr RuleSpec CSR_OUTBINtoSTAPLEPOSITION{"CSR_OUTBINtoSTAPLEPOSITION", kOwner, kBinStapleIn, kOutBinCols,
                                                     kBinStapleRows};
// 57, 58. Mixed-size stapling and punching only onto "SameAsPaperSize" from the mixed sizes; the mixed-size
// punch from "B4" and "B5" only with the punch-hole setting 0.
inline constexpr LONG kMixSizes[] = {8, 9, 12, 13, 1, 3, 258, 257};
constexpr auto MixStapleRows() {
  constexpr LONG kPositions[] = {0, 1, 5, 3, 7, 2, 4, 8, 6, 11};
  std::array<Arg, (std::size(kPositions) + std::size(kMixSizes)) * 4> rows{};
  size_t at = 0;
  for (LONG p : kPositions) {
    rows[at++] = X;
    rows[at++] = X;
    rows[at++] = p;
    rows[at++] = A;
  }
  for (LONG z : kMixSizes) {
    rows[at++] = words::kSameAsPaperSize;
    rows[at++] = z;
    rows[at++] = X;
    rows[at++] = A;
  }
  return rows;
}
inline constexpr auto kMixStapleRows = MixStapleRows();
inline constexpr RuleInput kMixStapleIn[] = {{262}, {8}, {320}};
inline constexpr RuleSpec CSR_STAPLE_MIXSIZEtoPAPERSIZE{"CSR_STAPLE_MIXSIZEtoPAPERSIZE", kOwner, kMixStapleIn, {},
                                                        kMixStapleRows, P};
constexpr auto MixPunchRows() {
  std::array<Arg, (5 + std::size(kMixSizes)) * 5> rows{};
  size_t at = 0;
  for (LONG p = 0; p <= 4; ++p) {
    rows[at++] = X;
    rows[at++] = X;
    rows[at++] = p;
    rows[at++] = A;
    rows[at++] = A;
  }
  for (LONG z : kMixSizes) {
    rows[at++] = words::kSameAsPaperSize;
    rows[at++] = z;
    rows[at++] = X;
    rows[at++] = A;
    rows[at++] = z == 12 || z == 13 ? P : A;
  }
  return rows;
}
inline constexpr auto kMixPunchRows = MixPunchRows();
inline constexpr RuleInput kMixPunchIn[] = {{262}, {8}, {341}, {1058}};
inline constexpr RuleSpec CSR_PUNCH_MIXSIZEtoPAPERSIZE{"CSR_PUNCH_MIXSIZEtoPAPERSIZE", kOwner, kMixPunchIn,
                                                       kPunchHoleCols, kMixPunchRows, P};

// ---- the facts' tables (each size's two rows in turn)

// The staple capabilities of the effective paper size: 1 and 2 the two edges, 32 the saddle stitch.
inline constexpr LONG kStapleCapSizes[] = {9, 8, 13, 12, 259, 1, 14, 5, 3, 260, 258, 257};
constexpr std::array<LONG, 1> StapleCaps(LONG size) {
  switch (size) {
    case 9: case 1: return {35};
    case 13: case 258: return {1};
    case 259: return {3};
    case 260: return {32};
    default: return {34};
  }
}
inline constexpr auto kStapleCapRows = EffectiveSizeRows<kStapleCapSizes, 0, 1>(kEachSizeInTurn, {}, StapleCaps);
inline constexpr RuleInput kEffectiveSizeIn[] = {{262}, {8}};
// No row matched: the user-paper window decides.
inline constexpr LONG kNoStapleRow = -2;
inline constexpr FactSpec kStapleCaps{"LO_CSR_PAPERSIZEtoSTAPLEPOSITION", kEffectiveSizeIn, {}, kStapleCapRows, {},
                                      kNoStapleRow};
// The punch capabilities by the punch-hole setting (1058): bit 0 and bit 1.
inline constexpr LONG kPunchCapSizes[] = {9, 8, 13, 12, 1, 3, 258, 257};
constexpr std::array<LONG, 2> PunchCaps(LONG size) {
  switch (size) {
    case 9: case 1: case 258: return {1, 1};
    case 13: return {1, 0};
    case 12: return {2, 0};
    default: return {2, 2};
  }
}
inline constexpr auto kPunchCapRows = EffectiveSizeRows<kPunchCapSizes, 0, 2>(kEachSizeInTurn, {}, PunchCaps);
inline constexpr RuleInput kPunchCapIn[] = {{262}, {8}, {1058}};
inline constexpr FactSpec kPunchCaps{"LO_CSR_PAPERSIZEtoPUNCHPOSITION", kPunchCapIn, kPunchHoleCols, kPunchCapRows};

}  // namespace muskel
