// The fax converters and the paper-type rule of the Teskar III fax class.
#pragma once

#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"

namespace teskar3::fax {

// 200 records weighed to 600 (dialled numbers 1, the others by their text) with boxes to 999 and relay
// stations to 99; a call without a set checks the text alone.
inline constexpr FaxBookParams kBook{.maxEntries = 200,
                                     .mailboxMax = 999,
                                     .relayMax = 99,
                                     .weight = FaxWeightByText,
                                     .budget = 600,
                                     .shortForms = kWeightedShortForms,
                                     .withoutSet = FaxWithoutSet::CheckText};
// Box and station numbers count by their low 16 bits.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true};
// The additional information keeps bytes 255 and 256 free.
inline constexpr FaxTextPolicy kAddInfoText{fax_record::kAddInfo81, 80};

// Numbers dialled on an extension or an outside line may use the last of the weight; plain numbers need
// room for themselves.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &kDestination, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &kDestination, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &kDestination};
// The short numbers have no larger ranges, so the extended memory is never asked.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.options = FaxOptionsNoted::WhereUsed}};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kAddInfoText, &kBook};

// The inherited paper-type rule, switched off for the fax drivers.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "MELDAN1_CHILD_DEF", {}, {}, {}};

}  // namespace teskar3::fax
