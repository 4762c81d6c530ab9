// The setting converters of CQvDdmOrbaldi2FAX that differ from the Vantoro fax class's: the paper words with
// the envelopes by paper-size group, the custom edges and the device option of the paper-size group.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/models/vantoro/vantorofax_fax.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace orbaldi2::fax {

namespace tf = tembrol::fax;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

// ---- paper sizes

// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"You2",             31,  X},
    {"You3",             271, X},
    {"You4",             272, X},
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
// The group (804) asked at a group's word; the narrow 8K/16K pair then needs the kind 806 = 0 and the wide pair
// another kind, asked after the group.
inline constexpr WordGate kGroupAndKindGates[] = {
    {"Hagaki",  "You4",      {804, tf::kGroup1}},
    {"B4",      "B6",        {804, tf::kGroups12}},
    {"4X6",     "Monarch",   {804, tf::kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, tf::kGroups034}},
    {"16KAI",   "8KAI",      {804, tembrol::kTwo}},
    {"16KAIW",  "8KAIW",     {804, tembrol::kTwo}},
    {"16KAI",   "8KAI",      {806, tembrol::kZero}},
    {"16KAIW",  "8KAIW",     {806, tembrol::kZero, true}},
};

// The words every group takes are those of the Vantoro fax variant without the widest sheets.
using vantoro::fax_variant2::kTailSizes;
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<tf::kLargeSizes>(), OutputRows<tf::kCommonSizes>()),
                                        OutputRows<tf::kTenByEleven>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kPaperSizeAllRows = words::Rows(
    words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, tf::kPaperSizeT, kPaperSizeAllRows, {},
                                            kGroupAndKindGates};

inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<tf::kCommonSizes>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeAllRows = words::Rows(
    words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, tf::kOutPaperSizeT, kOutPaperSizeAllRows,
                                               {}, kGroupAndKindGates};

inline constexpr tf::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 890, 3200};
inline constexpr tf::CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 980, 4830};

// ---- device options

// A paper size that the paper-size group lacks becomes A4, an output size "SameAsPaperSize".
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 71, 31, 271, 272, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 31, 271, 272, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace orbaldi2::fax
