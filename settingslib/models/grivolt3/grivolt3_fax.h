// The fax members of CQvDdmGrivoltIIIVariant1: the III generation's destination book (200 records weighed to
// 600, boxes to 999, relay stations to 99), whose converters refuse a call without an attribute set; box and
// station numbers read whole; the additional information within its 81 bytes.
#pragma once

#include <span>

#include "settingslib/models/fax/iii_fax.h"

namespace grivolt::iii {

inline constexpr const FaxBookParams& kFaxBook = iii_fax::kTextBook;

// Numbers dialled on an extension or an outside line may use the last of the weight; plain numbers need room
// for themselves.
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kFaxBook, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kFaxBook, .weighsItself = false};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kFaxBook};
inline constexpr FaxShortNumberSpec AC_FaxToShortNumber{"AC_FaxToShortNumber", 1154, &kFaxBook};
using iii_fax::AC_FaxToName;
inline constexpr FaxTextPolicy kFaxAddInfoText{fax_record::kAddInfo81, 80};
inline constexpr FaxTextSpec AC_FaxToAddInfo{"AC_FaxToAddInfo", 1018, &kFaxAddInfoText, &kFaxBook};

// The inherited paper-type rule, switched off for the fax drivers.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "TAMI1_CHILD_DEF", {}, {}, {}};

// The fax class's 28 members, in construction order.
std::span<const MemberSpec> FaxMembers();

}  // namespace grivolt::iii
