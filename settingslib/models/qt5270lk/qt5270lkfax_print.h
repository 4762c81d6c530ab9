// The setting converters of CQvDdmQT5270LKFAX: paper and print settings, the address book by the fax card
// type, and the fax job settings, which are the Tembrol fax line's.
#pragma once

#include <array>
#include <span>
#include <string_view>

#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/qt5270lk/qt5270lk_print.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/rules/common_output.h"
#include "settingslib/rules/fax_destination.h"

namespace qt5270lk::fax {

using fax_record::kDialled;
using rule_values::X;

// ---- paper sizes: the family's words without "JENVCHOU3YOU"

template <size_t Out, size_t Stride>
constexpr std::array<Arg, Out> WithoutChou3(std::span<const Arg> rows) {
  std::array<Arg, Out> out{};
  size_t at = 0;
  for (size_t line = 0; line * Stride < rows.size(); ++line) {
    if (std::string_view(rows[line * Stride].text()) == "JENVCHOU3YOU") continue;
    if (at + Stride > Out) throw "JENVCHOU3YOU is not in the family's words";
    for (size_t k = 0; k < Stride; ++k) out[at++] = rows[line * Stride + k];
  }
  return out;
}
inline constexpr auto kPaperSizeRows = WithoutChou3<std::size(dumarel::kPaperSizeRows) - 3, 3>(dumarel::kPaperSizeRows);
inline constexpr auto kOutPaperSizeRows =
    WithoutChou3<dumarel::kOutPaperSizeRows.size() - 2, 2>(dumarel::kOutPaperSizeRows);
inline constexpr WordGate kPaperGroups[] = {
    {"4X6", "4X6", {804, dumarel::kGroups0234}},      {"5.5X8.5", "8.46X12.4", {804, dumarel::kGroups034}},
    {"COM10", "Monarch", {804, dumarel::kGroups0234}}, {"B4", "B6", {804, dumarel::kGroups12}},
    {"16KAIW", "8KAI", {804, dumarel::kGroup2}},       {"Hagaki", "OhhukuHagakiYoko", {804, dumarel::kGroup1}},
};
inline constexpr ConverterSpec AC_PaperSize{"AC_PaperSize", 1041, dumarel::kPaperSizeT, kPaperSizeRows, {},
                                            kPaperGroups};
inline constexpr ConverterSpec AC_OutPaperSize{"AC_OutPaperSize", 1002, dumarel::kOutPaperSizeT, kOutPaperSizeRows,
                                               {}, kPaperGroups};

// ---- print settings

inline constexpr DWORD kRotateT[] = {437};
inline constexpr Arg kRotateRows[] = {
    "None",      0,
    "Landscape", 1,
    "Portlait",  2,
};
inline constexpr ConverterSpec AC_Rotate{"AC_Rotate", 1164, kRotateT, kRotateRows};

// Not on Windows Vista, 7, 8 and 8.1; the system is asked once the target is found.
inline constexpr ConverterChoice kDevmodeBufferCheckChoices[] = {{&common::AC_DevmodeBufferCheck,
                                                                  IsNotVistaTo81Owner}};
inline constexpr ChoiceSpec AC_DevmodeBufferCheck =
    OwnerTestsAfterTheTargets({"AC_DevmodeBufferCheck", kDevmodeBufferCheckChoices});

inline constexpr DWORD kPrintTypeT[] = {334};
inline constexpr Arg kPrintTypeRows[] = {
    "No",          0,
    "Yes",         1,
    "SamplePrint", 2,
    "Delayed",     4,
    "SintenBox",   3,
};
inline constexpr ConverterSpec AC_PrintType{"AC_PrintType", 1131, kPrintTypeT, kPrintTypeRows};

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
// "G4" needs the G4 kit and card type 2; box and station numbers count by the low 16 bits of the whole number.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true,
                                                   .optionWholeNumber = true,
                                                   .g4Gates = tembrol::fax_variant::kG4WithCardTwo};
// The G4 kit and the card type are asked at a "G4" mode word only, the extended memory at a short number's range.
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = tembrol::fax::kCardGate,
                                            .options = FaxOptionsNoted::WhereUsed};
inline constexpr FaxEntryGates kShortNumberGates{.options = FaxOptionsNoted::WhereUsed};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, kDialled, &kNumberBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, kDialled, &kNumberBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, kDialled, &kNumberBook, &kDestination,
                                                   kNumberGates};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kEntryBook,
                                                        kShortNumberGates};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kEntryBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &tembrol::fax::kAddInfoText, &kEntryBook};

}  // namespace qt5270lk::fax
