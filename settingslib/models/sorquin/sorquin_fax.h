// The members of CQvDdmSorquinFAX: the destination book of 50 records, the resolutions without 1200 dpi, the
// colour balance refused and the paper-type rule switched off.
#pragma once

#include "settingslib/models/grivolt/grivolt_fax_print.h"
#include "settingslib/models/sorquin/sorquin_print.h"

namespace sorquin::fax {

// The Grivolt fax classes' book (boxes to 999, relay stations to 99, a text alone checked without a set); box
// and station numbers count by their whole value.
using grivolt::fax::kBook;
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook};

// "200", "300", "600" and "Auto" at 600.
inline constexpr const ConverterSpec& AC_Res = grivolt::production::kResPlain;

inline constexpr const char* kOwner = "CQvDdmSorquinFAX";
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", kOwner, {}, {}, {}};

}  // namespace sorquin::fax
