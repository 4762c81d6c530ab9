// The members of CQvDdmSorquin5FAX: papers by the device's paper-size group, the custom paper's edges and the
// user-paper rule.
#pragma once

#include "settingslib/models/sorquin/sorquin4fax_fax.h"

namespace sorquin5::fax {

using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

// ---- paper sizes (8) and output sizes (262): the second generation's fax words with "B6" in every group

inline constexpr SizeWord kCommonSizes[] = {
    {"A3",      8,   X},
    {"A4",      9,   X},
    {"A5",      11,  X},
    {"A6",      70,  X},
    {"B5",      13,  X},
    {"B6",      88,  X},
    {"A4Cover", 281, X},
    {"5X7",     279, X},
    {"8.5X11",  1,   X},
    {"8.5X13",  14,  X},
    {"8.5X14",  5,   X},
    {"9X11",    44,  X},
};
inline constexpr SizeWord kGroup1Sizes[] = {
    {"B4",               12, X},
    {"Hagaki",           43, X},
    {"OhhukuHagakiYoko", 82, X},
};
inline constexpr SizeWord kGroup2Sizes[] = {
    {"B4",  12,  X},
    {"4X6", 278, X},
};
namespace s4 = sorquin4::fax;
inline constexpr auto kPaperCommonRows = words::Rows(
    words::Rows(words::Rows(words::Rows(OutputRows<s4::kLargeSizes>(), OutputRows<kCommonSizes>()),
                            OutputRows<s4::kTenByEleven>()),
                OutputRows<s4::kCommonTailSizes>()),
    OutputRows<tembrol::kUserSizeWords>());
inline constexpr auto kOutPaperCommonRows = words::Rows(
    words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                OutputRows<s4::kCommonTailSizes>()),
    OutputRows<tembrol::kUserSizeWords>());
inline constexpr ChoiceSpec AC_PaperSize =
    s4::GroupSizes<s4::kPaperSizeName, 1041, tembrol::fax::kPaperSizeT, kPaperCommonRows, kGroup1Sizes,
                   kGroup2Sizes>::spec;
inline constexpr ChoiceSpec AC_OutPaperSize =
    s4::GroupSizes<s4::kOutPaperSizeName, 1002, tembrol::fax::kOutPaperSizeT, kOutPaperCommonRows, kGroup1Sizes,
                   kGroup2Sizes>::spec;

// The custom paper's edges and the user papers: the second generation's limits.
using s4::AC_CsutomPaperSizeL;
using s4::AC_CsutomPaperSizeS;
using s4::kFormInch;
using s4::kFormMm;
using s4::kUserPaperWindow;

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmSorquin5FAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

}  // namespace sorquin5::fax
