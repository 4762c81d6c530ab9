// The constraint rules of CQvDdmOrbaldi2_PL2: CQvDdmOrbaldi2's paper-size rules with the long papers, and the
// tray-module rules of its tray-module printer.
#pragma once

#include <array>
#include <cstddef>

#include "settingslib/models/orbaldi2/orbaldi2_rules.h"

namespace orbaldi2::pl2 {

using namespace rule_values;
using words::kSameAsPaperSize;

inline constexpr const char* kOwner = "CQvDdmOrbaldi2_PL2";
inline constexpr const char* kOwnerQK47 = "CQvDdmOrbaldi2_PL2_QK47";

inline constexpr LONG kLongSizes[] = {427, 428, 429};

// 1 to 5. The trays each printed size comes from, the long papers from "Tray5" only.
inline constexpr auto kSourceSizes = words::Rows(orbaldi2::kSourceSizes, kLongSizes);
static_assert(kSourceSizes.size() == 41);
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kSourceSizes, 0, 7>(kSameAsPaperFirst, {}, orbaldi::SourceAnswers);
inline constexpr auto kCoverTraySizeRows =
    EffectiveSizeRows<kSourceSizes, 1, 6>(kSameAsPaperFirst, {1}, orbaldi::CoverTrayAnswers);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{"CSR_PAPERSOURCEtoPAPERSIZE", kOwner, orbaldi::kSourceSizeIn,
                                                     orbaldi::kSourceCols, kSourceSizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoOHPINSERTSHEETBIN{"CSR_PAPERSIZEtoOHPINSERTSHEETBIN", kOwner,
                                                           orbaldi::kOhpTraySizeIn, orbaldi::kSourceCols,
                                                           kSourceSizeRows, 1, orbaldi::OhpSheetsOff};
inline constexpr RuleSpec CSR_PAPERSIZEtoFRONTCOVERTRAY{"CSR_PAPERSIZEtoFRONTCOVERTRAY", kOwner,
                                                        tembrol::kFrontCoverTrayIn, orbaldi::kCoverTrayCols,
                                                        kCoverTraySizeRows};
inline constexpr RuleSpec CSR_PAPERSIZEtoBACKCOVERTRAY{"CSR_PAPERSIZEtoBACKCOVERTRAY", kOwner,
                                                       tembrol::kBackCoverTrayIn, orbaldi::kCoverTrayCols,
                                                       kCoverTraySizeRows};
// The insert sheets: every size with "SameAsPaperSize", but an output size of "DL", "C4" or "C5" from any tray.
inline constexpr LONG kInsertSheetOutputSizes0[] = {70,  11,  8,   88,  12,  6,   259, 280, 14,  5,   276, 3,   281,
                                                    44,  260, 261, 258, 257, 283, 282, 43,  82,  278, 279, 73,  420,
                                                    71,  419, 269, 74,  31,  271, 272, 20,  37};
inline constexpr auto kInsertSheetOutputSizes = words::Rows(kInsertSheetOutputSizes0, kLongSizes);
static_assert(kInsertSheetOutputSizes.size() == 38);
inline constexpr auto kInsertSheetTrayRows =
    words::GeneratedRows<9, kSourceSizes.size() + kInsertSheetOutputSizes.size()>([](auto line) {
      auto answers = [](LONG s) { return orbaldi::CoverTrayAnswers(s); };
      for (LONG s : kSourceSizes) {
        const auto a = answers(s);
        line({kSameAsPaperSize, s, 1, a[0], a[1], a[2], a[3], a[4], a[5]});
      }
      for (LONG s : kInsertSheetOutputSizes) {
        const auto a = answers(s);
        line({s, X, 1, a[0], a[1], a[2], a[3], a[4], a[5]});
      }
    });
inline constexpr RuleSpec CSR_PAPERSIZEtoINSERTSHEETTRAY{"CSR_PAPERSIZEtoINSERTSHEETTRAY", kOwner,
                                                         tembrol::kInsertSheetTrayIn, orbaldi::kCoverTrayCols,
                                                         kInsertSheetTrayRows};

// 6. A6, cards, envelopes and the long papers print one-sided only.
inline constexpr auto kSimplexSizes = words::Rows(orbaldi2::kSmallSizes, kLongSizes);
inline constexpr auto kDuplexOutRows = tembrol::SizeRows<kSimplexSizes, 0, 3>({}, {A, P, P});
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{"CSR_DUPLEXtoOUTPAPER", kOwner, tembrol::kDuplexOutIn,
                                               tembrol::kDuplexCols, kDuplexOutRows};

// 7. The paper types of rule 10 of CQvDdmOrbaldi2, the long papers on thick and extra-thick paper only.
int PaperSizeToPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, 1,
                                                  PaperSizeToPaperType};

// 8. The finisher bins take no long paper either.
inline constexpr auto kOversizeSizes = words::Rows(orbaldi2::kOversizeSizes, kLongSizes);
inline constexpr auto kSmallBinSizes = words::Rows(orbaldi2::kSmallBinSizes, kLongSizes);
inline constexpr auto kOversizeBinRows = tembrol::SizeRows<kOversizeSizes, 0, 2>({}, {P, P});
inline constexpr auto kSmallBinRows = tembrol::SizeRows<kSmallBinSizes, 0, 2>({}, {P, P});
// The finisher kind is read before each list.
inline constexpr RuleGroup kOutBinSizeGroups[] = {{0, 0, kOversizeBinRows, orbaldi::Finisher10or7},
                                                  {0, 0, kSmallBinRows, orbaldi::Finisher7or3}};
inline constexpr RuleSpec CSR_PAPERSIZEtoOUTBIN{
    "CSR_PAPERSIZEtoOUTBIN", kOwner, tembrol::kOutBinSizeIn, orbaldi::kFinisherBinCols, {}, 1, nullptr,
    kOutBinSizeGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 9. These paper sizes print onto another output size: the long papers too with a finisher (807 other than 0,
// an absent one included), "SRA3" and "12X18" too with the finisher of kind 10 and no side tray.
bool WithFinisher(CMemberLists& owner, CAttrSet& set);
inline constexpr Arg kLongOutputPaperRows[] = {
    427, kSameAsPaperSize, P,
    428, kSameAsPaperSize, P,
    429, kSameAsPaperSize, P,
};
// Each condition is asked when the rows before it did not match.
inline constexpr RuleGroup kOutputPaperGroups[] = {
    {0, 0, kLongOutputPaperRows, WithFinisher},
    {0, 0, orbaldi::kOutputPaperOversizeRows, orbaldi::Finisher10WithoutSideTray},
};
inline constexpr RuleSpec CSR_OUTPUTPAPERSIZEtoPAPERSIZE{
    "CSR_OUTPUTPAPERSIZEtoPAPERSIZE", kOwner, orbaldi::kOutputPaperIn, {}, orbaldi::kOutputPaperRows, 1, nullptr,
    kOutputPaperGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::EachAfterOwnRows};

// 10. The sizes of rule 9 and the long papers need the oversize display.
inline constexpr Arg kLongOversizeRows[] = {
    427, 0, P,
    428, 0, P,
    429, 0, P,
};
inline constexpr auto kOversizeDisplayRows = words::Rows(orbaldi::kOversizeDisplayRows, kLongOversizeRows);
inline constexpr RuleGroup kOversizeDisplayGroups[] = {
    {0, 0, orbaldi::kOversizeDisplayFinisher10Rows, orbaldi::Finisher10WithoutSideTray}};
inline constexpr RuleSpec CSR_PAPERSIZEtoDISPLAYOVERSIZE{
    "CSR_PAPERSIZEtoDISPLAYOVERSIZE", kOwner, orbaldi::kOversizeIn, {}, kOversizeDisplayRows, 1, nullptr,
    kOversizeDisplayGroups, nullptr, FlagCall::BeforeRows, nullptr, GroupCall::AfterOwnRows};

// ---- the tray-module printer's device rules, under its own name
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoFINISHER = common::OwnedBy(orbaldi2::DEVCSR_TRAYMODULEtoFINISHER, kOwnerQK47);
inline constexpr RuleSpec DEVCSR_TRAYMODULEtoBIGTRAY = common::OwnedBy(orbaldi2::DEVCSR_TRAYMODULEtoBIGTRAY, kOwnerQK47);

}  // namespace orbaldi2::pl2
