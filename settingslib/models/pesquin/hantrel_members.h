// The members of CQvDdmPesquinHantrel: the long paper ("Long", 268) in the paper converters and in the paper
// rules of CQvDdmPesquin.
#pragma once

#include "settingslib/models/pesquin/pesquin_print.h"
#include "settingslib/models/pesquin/pesquin_rules.h"

namespace pesquin::hantrel {

using namespace rule_values;

inline constexpr const char* kOwner = "CQvDdmPesquinHantrel";

inline constexpr Arg kLongPaperRow[] = {"Long", 268, X};
inline constexpr auto kPaperSizeRows = words::Rows(pesquin::kPaperSizeRows, kLongPaperRow);
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows};
inline constexpr Arg kLongOutPaperRow[] = {"Long", 268};
inline constexpr auto kOutPaperSizeRows = words::Rows(pesquin::kOutPaperSizeRows, kLongOutPaperRow);
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows};

// The long paper comes from tray 5 only, after 12X18.
inline constexpr LONG kSourceSizesFixed[] = {270, 66, 8, 12, 9, 13, 11, 88, 70, 43, 73, 1, 5, 14, 277, 3, 260, 268};
inline constexpr auto kSourceSizes = words::Rows(kSourceSizesFixed, words::kUserSizes);
inline constexpr auto kSourceSizeRows =
    EffectiveSizeRows<kSourceSizes, 0, 8>(kSameAsPaperFirst, {}, pesquin::SourceResults);
inline constexpr RuleSpec CSR_PAPERSOURCEtoPAPERSIZE{
    "CSR_PAPERSOURCEtoPAPERSIZE", kOwner, kSourceSizeIn, kSourceCols, kSourceSizeRows, P, nullptr, {},
    SlotFlags<&CQvDdmPesquin::LO_CSR_PAPERSOURCEtoPAPERSIZE_USERDEFINITION>};

// The long paper prints one-sided only.
inline constexpr LONG kDuplexSizesFixed[] = {8, 12, 9, 13, 11, 88, 70, 43, 73, 1, 5, 14, 3, 260, 268};
inline constexpr auto kDuplexSizes = words::Rows(kDuplexSizesFixed, words::kUserSizes);
inline constexpr auto kDuplexOutRows =
    EffectiveSizeRows<kDuplexSizes, 0, 3>(kSameAsPaperFirst, {}, pesquin::DuplexResults);
inline constexpr RuleSpec CSR_DUPLEXtoOUTPAPER{
    "CSR_DUPLEXtoOUTPAPER", kOwner, kDuplexOutIn, kDuplexCols, kDuplexOutRows, P, nullptr, {},
    SlotFlags<&CQvDdmPesquin::LO_CSR_DUPLEXtoPAPERSIZE_USERDEFINITION>};

// The long paper only on thick paper (types 1 and 7).
int LongPaperType(CMemberLists& owner, CAttrSet& set, int* result);
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}, A, LongPaperType};

}  // namespace pesquin::hantrel
