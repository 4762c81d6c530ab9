// The setting converters of the Vreska and Prazel fax classes: paper and output sizes by paper-size group, the
// fax destinations of the Vreska fax, the long custom edge, rotation and clip coordinate of the Prazel fax.
#pragma once

#include "settingslib/models/tembrol/estvol_fax.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace tembrol::vreska_fax {

using fax::kGroup1;
using fax::kGroups034;
using fax::kGroups0234;
using fax::kGroups12;
using tembrol::OutputRows;
using tembrol::PaperRows;
using tembrol::SizeWord;

// Sizes every device takes; the output size takes them without "A1", "A2" and "10X11", and with "5.5X8.5".
inline constexpr SizeWord kTailSizes[] = {
    {"11X15",   276, X},
    {"11X17",   3,   X},
    {"C5",      28,  X},
    {"COM10",   20,  X},
    {"DL",      27,  X},
    {"Monarch", 37,  X},
};
inline constexpr SizeWord kHalfLetter[] = {
    {"5.5X8.5", 6, X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"4X6",              278, X},  // groups 0, 2, 3 and 4
};
inline constexpr SizeWord kLetterGroupSizes[] = {
    {"5.5X8.5",   6,   X},  // groups 0, 3 and 4
    {"7.25X10.5", 7,   X},
    {"8X10",      259, X},
    {"8.46X12.4", 280, X},
};
inline constexpr SizeWord kOutputLetterGroupSizes[] = {
    {"7.25X10.5", 7,   X},  // groups 0, 3 and 4
    {"8X10",      259, X},
    {"8.46X12.4", 280, X},
};
// The 8K/16K pairs, plain and wide; the paper size leaves the paired size (327) for them too.
inline constexpr SizeWord kKaiSizes[] = {
    {"16KAI",  258, X},
    {"8KAI",   257, X},
    {"16KAIW", 283, X},
    {"8KAIW",  282, X},
};
// Each word's conditions are asked when that word is the value: the group, for the pairs then their kind (the
// plain pair at 0, the wide one otherwise).
inline constexpr WordGate kKaiGates[] = {
    {"16KAI",  "8KAIW", {804, kTwo}},
    {"16KAI",  "8KAI",  {806, kZero}},
    {"16KAIW", "8KAIW", {806, kZero, true}},
};
inline constexpr WordGate kSizeWordGates[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVKAKU2", {804, kGroup1}},
    {"4X6",     "4X6",       {804, kGroups0234}},
    kKaiGates[0], kKaiGates[1], kKaiGates[2],
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
};
inline constexpr WordGate kOutputSizeWordGates[] = {
    {"B4",        "B6",        {804, kGroups12}},
    {"Hagaki",    "JENVKAKU2", {804, kGroup1}},
    {"4X6",       "4X6",       {804, kGroups0234}},
    kKaiGates[0], kKaiGates[1], kKaiGates[2],
    {"7.25X10.5", "8.46X12.4", {804, kGroups034}},
};

// The paper size writes the leave value into its paired size (327), which has to be present.
inline constexpr DWORD kPaperSizeT[] = {8, 327};
inline constexpr auto kPaperSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(words::Rows(PaperRows<fax::kLargeSizes>(),
                                                                PaperRows<fax2::kCommonSizes>()),
                                                    PaperRows<fax::kTenByEleven>()),
                                        PaperRows<kTailSizes>()),
                            PaperRows<tembrol::kUserSizeWords>()),
                PaperRows<kGroupSizes>()),
    words::Rows(PaperRows<kKaiSizes>(), PaperRows<kLetterGroupSizes>()));
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow,
                                                                OutputRows<fax2::kCommonSizes>()),
                                                    OutputRows<kHalfLetter>()),
                                        OutputRows<kTailSizes>()),
                            OutputRows<tembrol::kUserSizeWords>()),
                OutputRows<kGroupSizes>()),
    words::Rows(OutputRows<kKaiSizes>(), OutputRows<kOutputLetterGroupSizes>()));
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, kPaperSizeT, kPaperSizeRows, {}, kSizeWordGates};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, fax::kOutPaperSizeT, kOutPaperSizeRows, {},
                                               kOutputSizeWordGates};

// The destinations: 200 records weighed to 600 with SIP destinations as dialled numbers; "G4" with the G4 kit
// and card type 2 only; SIP texts of up to 128 characters split at their last "["; box and relay numbers by
// the low 16 bits of the whole decimal number (65537 is box 1).
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true,
                                                   .optionWholeNumber = true,
                                                   .g4Gates = fax_variant::kG4WithCardTwo};
inline constexpr FaxDestinationSyntax kSipDestination{.maxNumber = 128,
                                                      .numberChar = IsPrintableAscii,
                                                      .optionLow16 = true,
                                                      .optionWholeNumber = true,
                                                      .splitAtLast = true,
                                                      .g4Gates = fax_variant::kG4WithCardTwo};
// The G4 kit and the card type are asked at a "G4" mode word only; the short numbers have no larger ranges.
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = fax::kCardGate, .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxEntryGates kSipGates{.refusedAtZero = fax_variant::kSipGate,
                                         .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, fax_record::kDialled, &fax_variant::kBook,
                                                   &kDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, fax_record::kDialled, &fax_variant::kBook,
                                                   &kDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, fax_record::kDialled, &fax_variant::kBook,
                                                   &kDestination, kNumberGates};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &fax_variant::kBook,
                                                        {.options = FaxOptionsNoted::WhereUsed}};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{"AC_FaxToSipNumber", 1408, 0, fax_record::kSip, &fax_variant::kBook,
                                                      &kSipDestination, kSipGates};

// The user-paper rule of the fax line, asking this class's fact.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmVreskaFAX", fax::kUserPaperIn, {}, fax::kUserPaperRows, 1,
    nullptr, {}, SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace tembrol::vreska_fax

// CQvDdmPrazelFAX: the envelopes by paper-size group, no "JENVKAKU2", the long custom edge to 4830.
namespace tembrol::prazel_fax {

using fax::kGroup1;
using fax::kGroups034;
using fax::kGroups0234;
using fax::kGroups12;
using tembrol::OutputRows;
using tembrol::SizeWord;

// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"C5",               28,  X},  // groups 0, 2, 3 and 4
    {"4X6",              278, X},
    {"COM10",            20,  X},
    {"DL",               27,  X},
    {"Monarch",          37,  X},
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
// Each word's conditions are asked when that word is the value, as the Vreska fax's.
inline constexpr WordGate kSizeWordGates[] = {
    {"B4",      "B6",        {804, kGroups12}},
    {"Hagaki",  "JENVCHOU3", {804, kGroup1}},
    {"C5",      "Monarch",   {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, kGroups034}},
    vreska_fax::kKaiGates[0], vreska_fax::kKaiGates[1], vreska_fax::kKaiGates[2],
};

inline constexpr auto kPaperSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<fax::kLargeSizes>(),
                                                                OutputRows<fax2::kCommonSizes>()),
                                                    OutputRows<fax::kTenByEleven>()),
                                        OutputRows<estvol_fax::kTailSizes>()),
                            OutputRows<tembrol::kUserSizeWords>()),
                OutputRows<kGroupSizes>()),
    OutputRows<vreska_fax::kKaiSizes>());
inline constexpr auto kOutPaperSizeRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<fax2::kCommonSizes>()),
                                        OutputRows<estvol_fax::kTailSizes>()),
                            OutputRows<tembrol::kUserSizeWords>()),
                OutputRows<kGroupSizes>()),
    OutputRows<vreska_fax::kKaiSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, fax::kPaperSizeT, kPaperSizeRows, {},
                                            kSizeWordGates};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, fax::kOutPaperSizeT, kOutPaperSizeRows, {},
                                               kSizeWordGates};

using fax2::AC_CsutomPaperSizeL;
using estvol_fax::AC_ClipCoordinate;
using estvol_fax::AC_Rotate;

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmPrazelFAX", fax::kUserPaperIn, {}, fax::kUserPaperRows, 1,
    nullptr, {}, SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The sizes each paper-size group lacks.
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 28, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace tembrol::prazel_fax
