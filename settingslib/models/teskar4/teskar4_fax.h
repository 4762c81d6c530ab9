// The setting converters of CQvDdmTeskar4FAX: paper sizes by the device's paper-size group, the custom edges,
// the address book by fax card, and the fax job settings of the Tembrol fax line.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/fax_destination.h"

namespace teskar4::fax {

using fax_record::kDialled;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;
using tembrol::fax::kGroup1;
using tembrol::fax::kGroups034;
using tembrol::fax::kGroups0234;
using tembrol::fax::kGroups12;
using tembrol::kTwo;

// ---- paper sizes

// Sizes by the device's paper-size group (804), in runs of the groups that take them.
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
// Each group's sizes are known only in that group (804, asked at the word); of the 8K/16K sizes the plain pair
// needs the kind 806 = 0 and the wide pair another kind, asked after the group.
inline constexpr WordGate kGroupAndKindGates[] = {
    {"Hagaki",  "OhhukuHagakiYoko", {804, kGroup1}},
    {"B4",      "B6",               {804, kGroups12}},
    {"4X6",     "Monarch",          {804, kGroups0234}},
    {"5.5X8.5", "8.46X12.4",        {804, kGroups034}},
    {"16KAI",   "8KAI",             {804, kTwo}},
    {"16KAIW",  "8KAIW",            {804, kTwo}},
    {"16KAI",   "8KAI",             {806, tembrol::kZero}},
    {"16KAIW",  "8KAIW",            {806, tembrol::kZero, true}},
};

// The sizes of every group are those of the Tembrol 2 fax.
using tembrol::fax2::kCommonSizes;
using tembrol::fax2::kCommonTailSizes;
inline constexpr auto kPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(words::Rows(OutputRows<tembrol::fax::kLargeSizes>(),
                                                    OutputRows<kCommonSizes>()),
                                        OutputRows<tembrol::fax::kTenByEleven>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kPaperSizeAllRows = words::Rows(
    words::Rows(kPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, tembrol::fax::kPaperSizeT, kPaperSizeAllRows, {},
                                            kGroupAndKindGates};

inline constexpr auto kOutPaperSizeBaseRows = words::Rows(
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>()),
    OutputRows<kGroupSizes>());
inline constexpr auto kOutPaperSizeAllRows = words::Rows(
    words::Rows(kOutPaperSizeBaseRows, OutputRows<tembrol::kKaiSizes>()), OutputRows<tembrol::kKaiWSizes>());
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, tembrol::fax::kOutPaperSizeT,
                                               kOutPaperSizeAllRows, {}, kGroupAndKindGates};

// The custom edges in 0.1 mm: the user-paper limits of this generation.
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 889, 2970};
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 984, 4320};

// ---- the address book

// Card type 1: 200 records weighed to 600, short numbers of up to four characters; card type 2: 50 records,
// short numbers of three; any other card: at most the 200 records of the book, short numbers as any text
// that fits the number field. Boxes to 999; a call without a set checks the text alone.
inline constexpr FaxCardRoom kShortAndTextCards[] = {
    {.cardType = 1, .capacity = 200, .budget = 600, .shortForms = kWeightedShortForms},
    {.cardType = 2, .capacity = 50, .shortForms = kCommonShortForms},
};
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .byCard = kShortAndTextCards,
                                     .weight = FaxWeightSipAsDialled,
                                     .shortForms = kAnyShortText,
                                     .withoutSet = FaxWithoutSet::CheckText};
// A destination number also needs room for itself in the weight of 600, whatever the card.
inline constexpr FaxCardRoom kDestinationCards[] = {
    {.cardType = 1, .capacity = 200, .budget = 600},
    {.cardType = 2, .capacity = 50, .budget = 600},
};
inline constexpr FaxBookParams kDestinationBook{.maxEntries = 200,
                                                .mailboxMax = 999,
                                                .byCard = kDestinationCards,
                                                .weight = FaxWeightSipAsDialled,
                                                .budget = 600,
                                                .withoutSet = FaxWithoutSet::CheckText};

// Box and station numbers count by the low 16 bits of the whole number; "G4" needs the G4 kit, noted first, and
// card type 2, asked at the "G4" word.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true,
                                                   .optionWholeNumber = true,
                                                   .g4WordGates = tembrol::fax_variant::kCardTwoAtG4};
inline constexpr FaxDestinationSyntax kSipDestination{.maxNumber = 128,
                                                      .numberChar = IsPrintableAscii,
                                                      .optionLow16 = true,
                                                      .splitAtLast = true,
                                                      .g4WordGates = tembrol::fax_variant::kCardTwoAtG4};

// The three number keywords are refused without a fax card (826 = 0), SIP numbers without SIP fax (827 = 0),
// asked once the count is found.
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = tembrol::fax::kCardGate, .unitsAfterTheCount = true};
inline constexpr FaxEntryGates kSipGates{.refusedAtZero = tembrol::fax_variant::kSipGate, .unitsAfterTheCount = true};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kDestinationBook,
                                                   &kDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kDestinationBook,
                                                   &kDestination, kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kDestinationBook,
                                                   &kDestination, kNumberGates};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{"AC_FaxToSipNumber", 1408, 0, kDialled, &kDestinationBook,
                                                      &kSipDestination, kSipGates};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &tembrol::fax::kAddInfoText, &kBook};

}  // namespace teskar4::fax
