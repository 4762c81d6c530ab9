// The fax converters of the Palven fax classes: destinations into an address book of 50 records.
#pragma once

#include "settingslib/rules/fax_destination.h"

namespace palven {

// No weights; short numbers are exactly three digits 001 to 200; destinations read only the mode word of
// their bracket part and may have an empty number; a call without a set is refused.
inline constexpr FaxShortForm kShortForms[] = {{.minDigits = 3, .maxDigits = 3, .low = 1, .high = 200}};
inline constexpr FaxBookParams kBook{.shortForms = kShortForms, .sendModes = false};
inline constexpr FaxDestinationSyntax kDestination{.minNumber = 0};

inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, fax_record::kDialled, &kBook,
                                                   &kDestination};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, fax_record::kDialled, &kBook,
                                                   &kDestination};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, fax_record::kDialled, &kBook,
                                                   &kDestination};
// The short numbers have no larger ranges, so the extended memory is never asked.
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook,
                                                        {.options = FaxOptionsNoted::WhereUsed}};

}  // namespace palven
