// The members of CQvDdmPesquinMF_FAX: no colour balance, short numbers into the book of 50 records, every paper
// size with every paper type.
#pragma once

#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"

namespace pesquin::fax {

inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

// The narrow ranges whatever attribute 785 holds; a call without a set checks the text alone; the index is
// read and held to 0..49 before the book is looked up.
inline constexpr FaxBookParams kBook{
    .wideShortId = 0, .withoutSet = FaxWithoutSet::CheckText, .countBeforeTheBook = true};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kBook};

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmPesquinMF_FAX", {}, {}, {}};

}  // namespace pesquin::fax
