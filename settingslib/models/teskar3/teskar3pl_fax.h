// The fax converters and the paper-type rule of the later Teskar III fax class: SIP destinations and senders,
// destinations refused and purged by the fax line unit (797) and the SIP fax unit (827), SIP records weighing
// 1, and longer sheet-type and suffix lists.
#pragma once

#include "settingslib/models/teskar3/teskar3_fax.h"

namespace teskar3::plfax {

using fax_record::kDialled;
using fax_record::kSip;

// The Teskar III book with SIP destinations weighed as dialled numbers.
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .relayMax = 99,
                                     .weight = FaxWeightSipAsDialled,
                                     .budget = 600,
                                     .shortForms = kWeightedShortForms,
                                     .withoutSet = FaxWithoutSet::CheckText};
// A SIP address splits at its last "[" and has up to 128 characters, brackets included.
inline constexpr FaxDestinationSyntax kSipDestination{
    .maxNumber = 128, .numberChar = IsPrintableAscii, .optionLow16 = true, .splitAtLast = true};

// Numbers need the fax line unit and purge the SIP records while the SIP fax unit is off; SIP addresses the
// other way round; short numbers purge both. The unit is asked once the count is found.
inline constexpr DWORD kLineUnit[] = {797};
inline constexpr DWORD kSipUnit[] = {827};
inline constexpr FaxPurge kSipRecordsWithoutSipUnit[] = {{827, fax_record::kKind, kSip}};
inline constexpr FaxPurge kNumbersWithoutLineUnit[] = {{797, fax_record::kKind, kDialled}};
inline constexpr FaxPurge kBothPurges[] = {{827, fax_record::kKind, kSip}, {797, fax_record::kKind, kDialled}};
inline constexpr FaxEntryGates kNumberGates{
    .refusedAtZero = kLineUnit, .purges = kSipRecordsWithoutSipUnit, .unitsAfterTheCount = true};
inline constexpr FaxEntryGates kSipGates{
    .refusedAtZero = kSipUnit, .purges = kNumbersWithoutLineUnit, .unitsAfterTheCount = true};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &fax::kDestination,
                                                   .gates = kNumberGates, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &fax::kDestination,
                                                   .gates = kNumberGates, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &fax::kDestination,
                                                   .gates = kNumberGates};
// The short numbers have no larger ranges, so the extended memory is never asked.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.purges = kBothPurges,
                                                         .options = FaxOptionsNoted::WhereUsed}};
inline constexpr FaxDestinationSpec AC_FaxToSipNumber{.name = "AC_FaxToSipNumber", .keywordId = 1408, .line = 0,
                                                      .kind = kSip, .book = &kBook, .syntax = &kSipDestination,
                                                      .gates = kSipGates};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &fax::kAddInfoText, &kBook};

inline constexpr DWORD kFaxFromSipFaxNumT[] = {568};
inline constexpr ConverterSpec AC_FaxFromSipFaxNum{"AC_FaxFromSipFaxNum", 1409, kFaxFromSipFaxNumT, ConvKind::Text,
                                                   0, 128};
inline constexpr DWORD kFaxSendSheetTypeT[] = {377};
inline constexpr Arg kFaxSendSheetTypeRows[] = {
    "Default", 0,
    "User",    1,
    "Address", 2,
};
inline constexpr ConverterSpec AC_FaxSendSheetType{"AC_FaxSendSheetType", 1156, kFaxSendSheetTypeT,
                                                   kFaxSendSheetTypeRows};
inline constexpr DWORD kFaxAddInfoSuffixT[] = {528};
inline constexpr Arg kFaxAddInfoSuffixRows[] = {
    "No",    0,
    "ONCHU", 1,
    "SAMA",  2,
    "DONO",  3,
};
inline constexpr ConverterSpec AC_FaxAddInfoSuffix{"AC_FaxAddInfoSuffix", 1029, kFaxAddInfoSuffixT,
                                                   kFaxAddInfoSuffixRows};
inline constexpr DWORD kFaxNameSuffixT[] = {527};
inline constexpr Arg kFaxNameSuffixRows[] = {
    "No",    0,
    "SAMA",  1,
    "DONO",  2,
    "ONCHU", 3,
};
inline constexpr ConverterSpec AC_FaxNameSuffix{"AC_FaxNameSuffix", 1028, kFaxNameSuffixT, kFaxNameSuffixRows};

// The inherited paper-type rule, switched off for the fax drivers.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "MELDAN1PL_CHILD_DEF", {}, {}, {}};

}  // namespace teskar3::plfax
