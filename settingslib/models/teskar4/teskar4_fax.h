// The setting converters of CQvDdmTeskar4FAX: paper sizes by the device's paper-size group, the custom edges,
// the address book by fax card, and the fax job settings of the Tembrol fax line.
#pragma once

#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/word_first_choice_kit.h"

namespace teskar4::fax {

using fax_record::kDialled;
using rule_values::X;
using tembrol::OutputRows;
using tembrol::SizeWord;
using tembrol::fax::kGroup1;
using tembrol::fax::kGroups034;
using tembrol::kTwo;

// ---- paper sizes

// The sizes every group has are those of the Tembrol 2 fax; then, by the paper-size group (804, read once when
// the comparison gets there), the group's own; group 2 asks the 8K/16K kind (806) after its first six.
using tembrol::fax2::kCommonSizes;
using tembrol::fax2::kCommonTailSizes;
inline constexpr SizeWord kGroup1Sizes[] = {
    {"B4", 12, X}, {"B6", 88, X}, {"Hagaki", 43, X}, {"OhhukuHagakiYoko", 82, X},
};
inline constexpr SizeWord kGroup2Sizes[] = {
    {"B4", 12, X}, {"B6", 88, X}, {"4X6", 278, X}, {"COM10", 20, X}, {"DL", 27, X}, {"Monarch", 37, X},
};
inline constexpr SizeWord kGroup034Sizes[] = {
    {"4X6", 278, X},   {"COM10", 20, X},     {"DL", 27, X},    {"Monarch", 37, X},
    {"5.5X8.5", 6, X}, {"7.25X10.5", 7, X}, {"8X10", 259, X}, {"8.46X12.4", 280, X},
};
inline constexpr ConvGate kInGroup1[] = {{804, kGroup1}};
inline constexpr ConvGate kInGroup2[] = {{804, kTwo}};
inline constexpr ConvGate kInGroup2Kai[] = {{804, kTwo}, {806, tembrol::kZero}};
inline constexpr ConvGate kInGroup2KaiW[] = {{804, kTwo}, {806, tembrol::kZero, true}};
inline constexpr ConvGate kInGroups034[] = {{804, kGroups034}};
inline constexpr auto kGroup1Rows = OutputRows<kGroup1Sizes>();
inline constexpr auto kGroup2Rows = OutputRows<kGroup2Sizes>();
inline constexpr auto kKaiRows = OutputRows<tembrol::kKaiSizes>();
inline constexpr auto kKaiWRows = OutputRows<tembrol::kKaiWSizes>();
inline constexpr auto kGroup034Rows = OutputRows<kGroup034Sizes>();

inline constexpr auto kPaperSizeCommonRows = words::Rows(
    words::Rows(words::Rows(words::Rows(OutputRows<tembrol::fax::kLargeSizes>(), OutputRows<kCommonSizes>()),
                            OutputRows<tembrol::fax::kTenByEleven>()),
                OutputRows<kCommonTailSizes>()),
    OutputRows<tembrol::kUserSizeWords>());
// A size converter's steps: the sizes every group has, then the group's own sizes under their conditions.
template <const char* Name, LONG Keyword, const auto& Targets, const auto& CommonRows>
struct GroupSizeSteps {
  static constexpr ConverterSpec kCommon{Name, Keyword, Targets, CommonRows};
  static constexpr ConverterSpec kGroup1{Name, Keyword, Targets, kGroup1Rows, kInGroup1};
  static constexpr ConverterSpec kGroup2{Name, Keyword, Targets, kGroup2Rows, kInGroup2};
  static constexpr ConverterSpec kKai{Name, Keyword, Targets, kKaiRows, kInGroup2Kai};
  static constexpr ConverterSpec kKaiW{Name, Keyword, Targets, kKaiWRows, kInGroup2KaiW};
  static constexpr ConverterSpec kGroup034{Name, Keyword, Targets, kGroup034Rows, kInGroups034};
  static constexpr ConverterChoice kSteps[] = {{&kCommon}, {&kGroup1}, {&kGroup2}, {&kKai}, {&kKaiW}, {&kGroup034}};
  static constexpr ChoiceSpec kChoice = ConditionsBeforeTheirWords({Name, kSteps});
};
inline constexpr char kPaperSizeName[] = "AC_PaperSize";
inline constexpr char kOutPaperSizeName[] = "AC_OutPaperSize";
inline constexpr ChoiceSpec AC_PaperSize =
    GroupSizeSteps<kPaperSizeName, 1041, tembrol::fax::kPaperSizeT, kPaperSizeCommonRows>::kChoice;

inline constexpr auto kOutPaperSizeCommonRows =
    words::Rows(words::Rows(words::Rows(tembrol::kSameAsPaperSizeRow, OutputRows<kCommonSizes>()),
                            OutputRows<kCommonTailSizes>()),
                OutputRows<tembrol::kUserSizeWords>());
inline constexpr ChoiceSpec AC_OutPaperSize =
    GroupSizeSteps<kOutPaperSizeName, 1002, tembrol::fax::kOutPaperSizeT, kOutPaperSizeCommonRows>::kChoice;

// The custom edges in 0.1 mm: the user-paper limits of this generation.
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 889, 2970};
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeL{"AC_CsutomPaperSizeL", 1383, {9, 556}, 984, 4320};

// ---- the address book

// Card type 1: 200 records weighed to 600, short numbers of up to four characters; card type 2: 50 records,
// short numbers of three; any other card: at most the 200 records of the book, short numbers as any text
// that fits the number field. Boxes to 999; a call without a set checks the text alone. The room asks the card
// type, then the count.
inline constexpr FaxCardRoom kShortAndTextCards[] = {
    {.cardType = 1, .capacity = 200, .budget = 600, .shortForms = kWeightedShortForms},
    {.cardType = 2, .capacity = 50, .shortForms = kCommonShortForms},
};
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .byCard = kShortAndTextCards,
                                     .weight = FaxWeightSipAsDialled,
                                     .shortForms = kAnyShortText,
                                     .withoutSet = FaxWithoutSet::CheckText,
                                     .cardBeforeTheCount = true};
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
                                                .withoutSet = FaxWithoutSet::CheckText,
                                                .cardBeforeTheCount = true};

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
