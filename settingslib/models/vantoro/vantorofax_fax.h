// The setting converters of the Vantoro fax classes: paper sizes and custom edges, the address book by the fax
// card type with SIP destinations, the device option of the paper-size group, and the variant's narrower
// paper words and rotation.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrol_print.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/paper_size_group_kit.h"

namespace vantoro::fax {

using fax_record::kDialled;
using fax_record::kSip;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

// ---- paper sizes

// After "11X15": the wide sheets the first generation takes, then the envelopes.
inline constexpr SizeWord kTailSizes[] = {
    {"11X15",     276, X},
    {"11X17",     3,   X},
    {"12X18",     260, X},
    {"12.6X19.2", 284, X},
    {"13X18",     285, X},
    {"13X19",     286, X},
    {"C4",        30,  X},
    {"C5",        28,  X},
};
// Sizes by the device's paper-size group (804), in runs of the groups that take them.
inline constexpr SizeWord kGroupSizes[] = {
    {"Hagaki",           43,  X},  // group 1
    {"OhhukuHagakiYoko", 82,  X},
    {"JENVCHOU3",        73,  X},
    {"JENVKAKU2",        71,  X},
    {"B4",               12,  X},  // groups 1 and 2
    {"B6",               88,  X},
    {"4X6",              278, X},  // groups 0, 2, 3 and 4
    {"5.5X8.5",          6,   X},  // groups 0, 3 and 4
    {"7.25X10.5",        7,   X},
    {"8X10",             259, X},
    {"8.46X12.4",        280, X},
};
namespace tf = tembrol::fax;
// Each group's sizes are known only in that group (804, asked at the word); of the 8K/16K sizes the plain pair
// needs the kind 806 = 0 and the wide pair another kind, asked after the group.
inline constexpr WordGate kGroupAndKindGates[] = {
    {"Hagaki",  "JENVKAKU2", {804, tf::kGroup1}},
    {"B4",      "B6",        {804, tf::kGroups12}},
    {"4X6",     "4X6",       {804, tf::kGroups0234}},
    {"5.5X8.5", "8.46X12.4", {804, tf::kGroups034}},
    {"16KAI",   "8KAI",      {804, tembrol::kTwo}},
    {"16KAIW",  "8KAIW",     {804, tembrol::kTwo}},
    {"16KAI",   "8KAI",      {806, tembrol::kZero}},
    {"16KAIW",  "8KAIW",     {806, tembrol::kZero, true}},
};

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
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, tf::kOutPaperSizeT, kOutPaperSizeAllRows, {},
                                               kGroupAndKindGates};

inline constexpr tf::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 1000, 3300};
inline constexpr tf::CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 1480, 4880};

// ---- the address book

// 200 records with boxes to 999; the fax card type (826) sets the room: card 2 takes 50 records with the
// common short-dial forms, card 1 200 records weighed to 600 with the weighted forms, any other card the 200
// records the book holds and any short-dial text. Destination numbers always leave room for themselves in a
// weight of 600; a call without a set checks the text alone.
inline constexpr FaxCardRoom kNumberRooms[] = {
    {.cardType = 2, .capacity = 50, .budget = 600, .shortForms = kCommonShortForms},
    {.cardType = 1, .capacity = 200, .budget = 600, .shortForms = kWeightedShortForms},
};
inline constexpr FaxCardRoom kEntryRooms[] = {
    {.cardType = 2, .capacity = 50, .shortForms = kCommonShortForms},
    {.cardType = 1, .capacity = 200, .budget = 600, .shortForms = kWeightedShortForms},
};
inline constexpr FaxBookParams kNumberBook{.maxEntries = 200,
                                           .mailboxMax = 999,
                                           .byCard = kNumberRooms,
                                           .weight = FaxWeightSipAsDialled,
                                           .budget = 600,
                                           .shortForms = kAnyShortText,
                                           .withoutSet = FaxWithoutSet::CheckText};
inline constexpr FaxBookParams kEntryBook{.maxEntries = 200,
                                          .mailboxMax = 999,
                                          .byCard = kEntryRooms,
                                          .weight = FaxWeightSipAsDialled,
                                          .shortForms = kAnyShortText,
                                          .withoutSet = FaxWithoutSet::CheckText};
// "G4" needs the G4 kit and card type 2; box and station numbers count by the low 16 bits of the whole number; a
// SIP text splits at its last "[" and has up to 128 printable characters, brackets included.
using tembrol::fax_variant::kG4WithCardTwo;
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true,
                                                   .optionWholeNumber = true,
                                                   .g4Gates = kG4WithCardTwo};
inline constexpr FaxDestinationSyntax kSipDestination{.maxNumber = 128,
                                                      .numberChar = IsPrintableAscii,
                                                      .optionLow16 = true,
                                                      .optionWholeNumber = true,
                                                      .splitAtLast = true,
                                                      .g4Gates = kG4WithCardTwo};
using tembrol::fax_variant::kSipGate;
// The G4 kit and the card type are asked at a "G4" mode word only, the extended memory at a short number's range.
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = tf::kCardGate, .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxEntryGates kSipGates{.refusedAtZero = kSipGate, .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxEntryGates kShortNumberGates{.options = FaxOptionsNoted::WhereUsed};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kNumberBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kNumberBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kNumberBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kEntryBook,
                                                        kShortNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{"AC_FaxToSipNumber", 1408, 0, kSip, &kNumberBook,
                                                      &kSipDestination, kSipGates};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kEntryBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &tf::kAddInfoText, &kEntryBook};

// ---- device options

// A paper size that the paper-size group lacks becomes A4, an output size "SameAsPaperSize".
inline constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 258, 257, 283, 282, kListEnd};
inline constexpr LONG kGroup2Lacks[] = {43, 73, 71, 6, 7, 259, 280, 82, kListEnd};
inline constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 71, 258, 257, 283, 282, 82, kListEnd};
inline constexpr PaperSizeGroupSpec DEVAC_PaperSizeGroup{
    .name = "DEVAC_PaperSizeGroup", .fallbacks = size_groups::kLacking<kGroup1Lacks, kGroup2Lacks, kGroup034Lacks>};

}  // namespace vantoro::fax

namespace vantoro::fax2 {

// The papers that the second generation checks margins against, which the Ketrov fax class shares.
inline constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},      {"A2", 4200, 5940},        {"A3", 2970, 4200},        {"A4", 2100, 2970},
    {"A5", 1480, 2100},      {"A6", 1050, 1480},        {"B4", 2570, 3640},        {"B5", 1820, 2570},
    {"B6", 1280, 1820},      {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},   {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},     {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},  {"8.5X13", 2159, 3302},    {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},    {"10X11", 2540, 2794},     {"11X15", 2794, 3810},     {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},   {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"JENVKAKU2", 2400, 3320}, {"You2", 1140, 1620},    {"You3", 980, 1480},
    {"You4", 1050, 2350},    {"C4", 2290, 3240},        {"C5", 1620, 2290},        {"COM10", 1048, 2413},
    {"DL", 1100, 2200},      {"Monarch", 984, 1905},    {"16KAI", 1940, 2670},     {"16KAIW", 1950, 2700},
    {"8KAI", 2670, 3880},    {"8KAIW", 2700, 3900},
};

}  // namespace vantoro::fax2

// CQvDdmVantoro2FAXVariant2: the paper words without the widest sheets and "JENVKAKU2", and the rotation
// without "Portland".
namespace vantoro::fax_variant2 {

namespace tf = tembrol::fax;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;

inline constexpr SizeWord kTailSizes[] = {
    {"11X15", 276, X},
    {"11X17", 3,   X},
    {"12X18", 260, X},
    {"C4",    30,  X},
    {"C5",    28,  X},
};
// The group words of the Tembrol fax line, which lack "JENVKAKU2" and the American envelopes.
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<tf::kLargeSizes>(), OutputRows<tf::kCommonSizes>()),
                                        OutputRows<tf::kTenByEleven>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<tf::kGroupSizes>());
inline constexpr auto kPaperSizeAllRows = words::Rows(
    words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, tf::kPaperSizeT, kPaperSizeAllRows, {},
                                            tf::kGroupAndKindGates};

inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<tf::kCommonSizes>()),
                            OutputRows<kTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<tf::kGroupSizes>());
inline constexpr auto kOutPaperSizeAllRows = words::Rows(
    words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, tf::kOutPaperSizeT, kOutPaperSizeAllRows, {},
                                               tf::kGroupAndKindGates};

inline constexpr DWORD kRotateT[] = {437};
inline constexpr Arg kRotateRows[] = {
    "None",      0,
    "Landscape", 1,
    "Portlait",  2,
};
inline constexpr ConverterSpec AC_Rotate{"AC_Rotate", 1164, kRotateT, kRotateRows};

}  // namespace vantoro::fax_variant2
