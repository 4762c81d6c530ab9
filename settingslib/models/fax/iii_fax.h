// The fax members that every fax class of the III generation carries, in two forms: the III form (destination
// numbers, short numbers, the next destination's name and additional information, the job settings and the
// paper-type rule switched off) and the later driver version's form, which adds SIP destinations and senders,
// refuses and purges destinations by the fax unit (797) and the SIP fax unit (827) and offers one more word in
// three job settings.
#pragma once

#include <span>

#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/words.h"

namespace iii_fax {

using fax_record::kDialled;
using fax_record::kSip;

// 200 records weighed to 600 (dialled numbers 1, short numbers by their text), boxes to 999 and relay stations
// to 99, counted by their low 16 bits; a destination without a set checks its text alone.
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .relayMax = 99,
                                     .weight = FaxWeightByText,
                                     .budget = 600,
                                     .shortForms = kWeightedShortForms,
                                     .withoutSet = FaxWithoutSet::CheckText};
// The name and additional information answer 0 without a set.
inline constexpr FaxBookParams kTextBook = [] {
  FaxBookParams p = kBook;
  p.withoutSet = FaxWithoutSet::Refuse;
  return p;
}();
// A last "]" before the first "[" (after a sub-address part) lets the bracket part run on to the end; box and
// station numbers count by the low 16 bits of the whole decimal number.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true,
                                                   .optionWholeNumber = true,
                                                   .closeBeforeOpen = true};

// Numbers dialled on an extension or an outside line may use the last of the weight; plain numbers need room
// for themselves.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &kDestination, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &kDestination, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &kDestination};
// The short numbers have no larger ranges, so the extended memory is never asked.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.options = FaxOptionsNoted::WhereUsed}};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kTextBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kFaxAddInfoPolicy, &kTextBook};

// The inherited paper-type rule, switched off for the fax drivers.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "TUMA1_CHILD_DEF", {}, {}, {}};

// The III form's 28 members, in construction order.
std::span<const MemberSpec> Members();

// The same destination numbers on a book of 50 records without a weight budget.
namespace book50 {
inline constexpr FaxBookParams kBook{.maxEntries = 50,
                                     .mailboxMax = 999,
                                     .relayMax = 99,
                                     .withoutSet = FaxWithoutSet::CheckText};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &kDestination};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &kDestination};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &kDestination};
}  // namespace book50

namespace pl {

// SIP destinations weigh as dialled numbers.
inline constexpr FaxBookParams kBook = [] {
  FaxBookParams p = iii_fax::kBook;
  p.weight = FaxWeightSipAsDialled;
  return p;
}();
inline constexpr FaxBookParams kTextBook = [] {
  FaxBookParams p = kBook;
  p.withoutSet = FaxWithoutSet::Refuse;
  return p;
}();
// A SIP address splits at its last "[" and has up to 128 printable characters, brackets included; its last
// "]" may stand before that "[" (the bracket part then runs to the end).
inline constexpr FaxDestinationSyntax kSipDestination{.maxNumber = 128,
                                                      .numberChar = IsPrintableAscii,
                                                      .optionLow16 = true,
                                                      .optionWholeNumber = true,
                                                      .splitAtLast = true,
                                                      .closeBeforeOpen = true};

// Numbers need the fax unit (asked before the count is looked up) and purge the SIP records while the SIP fax
// unit is off; SIP addresses the other way round; short numbers purge both.
inline constexpr DWORD kFaxUnit[] = {797};
inline constexpr DWORD kSipUnit[] = {827};
inline constexpr FaxPurge kSipWithoutSipUnit[] = {{827, fax_record::kKind, kSip}};
inline constexpr FaxPurge kDialledWithoutFaxUnit[] = {{797, fax_record::kKind, kDialled}};
inline constexpr FaxPurge kBothPurges[] = {{827, fax_record::kKind, kSip}, {797, fax_record::kKind, kDialled}};
inline constexpr FaxEntryGates kNumberGates{.refusedAtZero = kFaxUnit, .purges = kSipWithoutSipUnit};
inline constexpr FaxEntryGates kSipGates{.refusedAtZero = kSipUnit, .purges = kDialledWithoutFaxUnit};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &kDestination, .gates = kNumberGates,
                                                   .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &kDestination, .gates = kNumberGates,
                                                   .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &kDestination, .gates = kNumberGates};
// The short numbers have no larger ranges, so the extended memory is never asked.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.purges = kBothPurges,
                                                         .options = FaxOptionsNoted::WhereUsed}};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{.name = "AC_FaxToSipNumber", .keywordId = 1408, .line = 0,
                                                      .kind = kSip, .book = &kBook, .syntax = &kSipDestination,
                                                      .gates = kSipGates};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kTextBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kFaxAddInfoPolicy, &kTextBook};

inline constexpr DWORD kFaxFromSipFaxNumT[] = {568};
inline constexpr ConverterSpec AC_FaxFromSipFaxNum{"AC_FaxFromSipFaxNum", 1409, kFaxFromSipFaxNumT, ConvKind::Text,
                                                   0, 128};
// "Address", "DONO" and "ONCHU" after the III form's words.
inline constexpr Arg kAddressRow[] = {
    "Address", 2,
};
inline constexpr Arg kDonoRow[] = {
    "DONO", 3,
};
inline constexpr Arg kOnchuRow[] = {
    "ONCHU", 3,
};
inline constexpr auto kFaxSendSheetTypeRows = words::Rows(common::kFaxSendSheetTypeRows, kAddressRow);
inline constexpr auto kFaxAddInfoSuffixRows = words::Rows(common::kFaxAddInfoSuffixRows, kDonoRow);
inline constexpr auto kFaxNameSuffixRows = words::Rows(common::kFaxNameSuffixRows, kOnchuRow);
inline constexpr ConverterSpec AC_FaxSendSheetType{"AC_FaxSendSheetType", 1156, common::kFaxSendSheetTypeT,
                                                   kFaxSendSheetTypeRows};
inline constexpr ConverterSpec AC_FaxAddInfoSuffix{"AC_FaxAddInfoSuffix", 1029, common::kFaxAddInfoSuffixT,
                                                   kFaxAddInfoSuffixRows};
inline constexpr ConverterSpec AC_FaxNameSuffix{"AC_FaxNameSuffix", 1028, common::kFaxNameSuffixT,
                                                kFaxNameSuffixRows};

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "TUMA1PL_CHILD_DEF", {}, {}, {}};

// The later form's 30 members, in construction order.
std::span<const MemberSpec> Members();

}  // namespace pl
}  // namespace iii_fax
