// The fax members of the Dorvel maintenance and version-up generations: destinations into the book of 50
// records, the colour balance refused.
#pragma once

#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"

namespace dorvel {

// The book of the master set with confidential boxes up to 999; without a set only the text is checked.
inline constexpr FaxBookParams kFaxBook{.mailboxMax = 999, .withoutSet = FaxWithoutSet::CheckText};
// Box and station numbers count by the low 16 bits of the whole decimal number.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true, .optionWholeNumber = true};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{"AC_FaxToNAISEN", 1014, 1, fax_record::kDialled, &kFaxBook,
                                                   &kDestination};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{"AC_FaxToGAISEN", 1015, 2, fax_record::kDialled, &kFaxBook,
                                                   &kDestination};
inline constexpr FaxDestinationSpec AC_FaxToNumber{"AC_FaxToNumber", 1016, 0, fax_record::kDialled, &kFaxBook,
                                                   &kDestination};

inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

}  // namespace dorvel
