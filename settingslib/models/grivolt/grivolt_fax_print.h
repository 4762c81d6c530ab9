// The fax members shared by the Grivolt fax classes: the destination book of 50 records, the fax job
// settings, the colour balance refused and the G4 purge.
#pragma once

#include "settingslib/rules/common_fax.h"
#include "settingslib/rules/fax_destination.h"

namespace grivolt::fax {

// 50 records with boxes to 999 and relay stations to 99; a call without a set checks the text alone and
// writes nothing.
inline constexpr FaxBookParams kBook{.mailboxMax = 999, .relayMax = 99, .withoutSet = FaxWithoutSet::CheckText};
// Box and station numbers count by the low 16 bits of the whole decimal number.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true, .optionWholeNumber = true};
// The additional information keeps bytes 255 and 256 free.
inline constexpr FaxTextPolicy kAddInfoText{fax_record::kAddInfo81, 80};

// The G4 kit is asked at a "G4" mode word, the extended memory at the range of a short-dial form it widens.
inline constexpr FaxEntryGates kOptionsWhereUsed{.options = FaxOptionsNoted::WhereUsed};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &kDestination,
                                                   .gates = kOptionsWhereUsed};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &kDestination,
                                                   .gates = kOptionsWhereUsed};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &kDestination,
                                                   .gates = kOptionsWhereUsed};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook, kOptionsWhereUsed};
inline constexpr FaxTextSpec AC_FaxToName{"AC_FaxToName", 1017, &kFaxNamePolicy, &kBook};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kAddInfoText, &kBook};

inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace grivolt::fax
