// The tables of CQvDdmUlmarteFAX: its paper words by the paper-size group (804) and the 8K/16K kind (806), the
// custom paper edges and the user-paper rule under the class's name.
#pragma once

#include "settingslib/models/ketrov/ketrovfax_fax.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/ulmarte/ulmartefax.h"
#include "settingslib/rules/common_rules.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/mixed_size_paper_kit.h"
#include "settingslib/rules/model_kit.h"

namespace ulmarte::fax {

namespace tf = tembrol::fax;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

// Sizes of every paper-size group.
inline constexpr SizeWord kLargeSizes[] = {{"A1", 270, X}, {"A2", 66, X}};
inline constexpr SizeWord kCommonSizes[] = {
    {"A3", 8, X},       {"A4", 9, X},   {"A5", 11, X},     {"A6", 70, X},     {"B5", 13, X},
    {"A4Cover", 281, X}, {"5X7", 279, X}, {"8.5X11", 1, X},  {"8.5X13", 14, X}, {"8.5X14", 5, X},
    {"9X11", 44, X},
};
inline constexpr SizeWord kTenByEleven[] = {{"10X11", 45, X}};
inline constexpr SizeWord kTailSizes[] = {{"11X15", 276, X}, {"11X17", 3, X}, {"C4", 30, X}, {"C5", 28, X}};
// Sizes by the paper-size group, in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},  // groups 0, 2, 3 and 4
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
// The group's words by the paper-size group (804); "16KAI" and "8KAI" in group 2 with the 8K/16K kind 0 (806),
// their W forms in group 2 with any other kind (or none).
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "OhhukuHagakiYoko", {804, tf::kGroup1}},
    {"B4",      "B6",               {804, tf::kGroups12}},
    {"4X6",     "Monarch",          {804, tf::kGroups0234}},
    {"5.5X8.5", "8.46X12.4",        {804, tf::kGroups034}},
    {"16KAI",   "8KAI",             {804, tembrol::kTwo}},
    {"16KAI",   "8KAI",             {806, words::kZero}},
    {"16KAIW",  "8KAIW",            {804, tembrol::kTwo}},
    {"16KAIW",  "8KAIW",            {806, words::kZero, true}},
};
// The conditions, each read on its own after the target and before any word: the group tested against 0 to 4,
// then the kind against 0.
inline constexpr DWORD kSizeAsks[] = {804, 804, 804, 804, 804, 806};

inline constexpr DWORD kPaperSizeT[] = {8};
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<kLargeSizes>(), OutputRows<kCommonSizes>()),
                                        OutputRows<kTenByEleven>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kPaperSizeRows = words::Rows(
    words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kPaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kGroupGates};
inline constexpr AskedPaperSizeSpec AC_PaperSize{kPaperSize, kSizeAsks, false};

inline constexpr DWORD kOutPaperSizeT[] = {262};
inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec kOutPaperSize{"AC_OutPaperSize", 1002, kOutPaperSizeT, kOutPaperSizeRows, {},
                                             kGroupGates};
inline constexpr AskedPaperSizeSpec AC_OutPaperSize{kOutPaperSize, kSizeAsks, false};

// The custom paper's short and long edge (0.1 mm), each to both of its items.
inline constexpr DWORD kCustomShortT[] = {10, 555};
inline constexpr ConverterSpec AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, kCustomShortT, ConvKind::Number, 890,
                                                   2970};
inline constexpr DWORD kCustomLongT[] = {9, 556};
inline constexpr ConverterSpec AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, kCustomLongT, ConvKind::Number, 980,
                                                   4320};

// A user paper as paper size or output size only when it is stored and fits.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION =
    common::OwnedBy(ketrov::fax::CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION, "CQvDdmUlmarteFAX");

// The user papers this fax takes, in 0.1 mm.
inline constexpr PaperWindow kUserPaperWindow{890, 2970, 980, 4320};

// Fax card types by model.
inline constexpr LONG kThreeWayCards[] = {1443, 1444};
inline constexpr LONG kTwoWayCards[] = {1445, 1446};
inline constexpr ketrov::fax::CardGroups kCardGroups{kThreeWayCards, kTwoWayCards};

}  // namespace ulmarte::fax
