// The setting converters of the Estvol fax classes: paper and output sizes by paper-size group, rotation and
// the clip coordinate.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_vocabulary.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace tembrol::estvol_fax {

using fax::kGroup1;
using fax::kGroups034;
using fax::kGroups0234;
using fax::kGroups12;
using tembrol::OutputRows;
using tembrol::SizeWord;
using words::kYesNoRows;

inline constexpr SizeWord kTailSizes[] = {
    {"11X15", 276, X},
    {"11X17", 3,   X},
};
// CQvDdmEstvol2FAX: two more sizes after "11X17".
inline constexpr SizeWord kTailSizes2[] = {
    {"11X15", 276, X},
    {"11X17", 3,   X},
    {"12X18", 260, X},
    {"SRA3",  261, X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"C4",               30,  X},  // groups 0, 2, 3 and 4
    {"C5",               28,  X},
    {"4X6",              278, X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
inline constexpr WordGate kGroupGates[] = {
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"B4",      "B6",        {804, kGroups12}},
    {"C4",      "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
};
// The paper-size rows with the given tail sizes, then the group sizes and one 8K/16K pair.
template <const auto& Tail, const auto& Kai>
constexpr auto PaperRows() {
  return words::Rows(
      words::Rows(words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<fax::kLargeSizes>(),
                                                                  OutputRows<fax2::kCommonSizes>()),
                                                      OutputRows<fax::kTenByEleven>()),
                                          OutputRows<Tail>()),
                              OutputRows<tembrol::kUserSizeWords>()),
                  OutputRows<kGroupSizes>()),
      OutputRows<Kai>());
}
template <const auto& Tail, const auto& Kai>
constexpr auto OutPaperRows() {
  return words::Rows(
      words::Rows(words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<fax2::kCommonSizes>()),
                                          OutputRows<Tail>()),
                              OutputRows<tembrol::kUserSizeWords>()),
                  OutputRows<kGroupSizes>()),
      OutputRows<Kai>());
}

inline constexpr auto kPaperSizeKaiRows = PaperRows<kTailSizes, tembrol::kKaiSizes>();
inline constexpr auto kOutPaperSizeKaiRows = OutPaperRows<kTailSizes, tembrol::kKaiSizes>();

// The fax classes' own tables: both 8K/16K pairs, each word's conditions asked when that word is the value (the
// group, for the pairs then their kind: the plain pair at 0, the wide one otherwise).
inline constexpr WordGate kSizeWordGates[] = {
    kGroupGates[0], kGroupGates[1], kGroupGates[2], kGroupGates[3],
    {"16KAI",  "8KAIW", {804, kTwo}},
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr auto kPaperSizeAllRows = words::Rows(kPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, fax::kPaperSizeT, kPaperSizeAllRows, {},
                                            kSizeWordGates};
inline constexpr auto kOutPaperSizeAllRows = words::Rows(kOutPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, fax::kOutPaperSizeT,
                                               kOutPaperSizeAllRows, {}, kSizeWordGates};

inline constexpr DWORD kRotateT[] = {vocabulary::kRotate};
inline constexpr Arg kRotateRows[] = {
    "None",      0,
    "Landscape", 1,
    "Portlait",  2,
};
inline constexpr ConverterSpec AC_Rotate{"AC_Rotate", 1164, kRotateT, kRotateRows};

inline constexpr DWORD kClipCoordinateT[] = {vocabulary::kClipCoordinate};
inline constexpr ConverterSpec AC_ClipCoordinate{"AC_ClipCoordinate", 1432, kClipCoordinateT, kYesNoRows};

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 30, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace tembrol::estvol_fax

// CQvDdmEstvol2FAX: the same sizes with "12X18" and "SRA3".
namespace tembrol::estvol2_fax {

inline constexpr auto kPaperSizeKaiRows = estvol_fax::PaperRows<estvol_fax::kTailSizes2, tembrol::kKaiSizes>();
inline constexpr auto kOutPaperSizeKaiRows = estvol_fax::OutPaperRows<estvol_fax::kTailSizes2, tembrol::kKaiSizes>();

// The Estvol 2 fax's own tables, asking each word's conditions at that word (as the Estvol fax's).
inline constexpr auto kPaperSizeAllRows = words::Rows(kPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, fax::kPaperSizeT, kPaperSizeAllRows, {},
                                            estvol_fax::kSizeWordGates};
inline constexpr auto kOutPaperSizeAllRows = words::Rows(kOutPaperSizeKaiRows, OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, fax::kOutPaperSizeT,
                                               kOutPaperSizeAllRows, {}, estvol_fax::kSizeWordGates};

}  // namespace tembrol::estvol2_fax
