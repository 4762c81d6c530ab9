// The members of the Grivolt II fax class: the colour balance refused, the fax resolutions, the destination
// numbers on a book of 50 records without a destination budget, each option clearing the other's fields,
// and the paper-type rule switched off.
#pragma once

#include "settingslib/models/fax/iii_fax.h"
#include "settingslib/models/grivolt/grivolt_a_print.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"

namespace grivolt::ii::fax {

inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};

// "200", "300", "600" and "Auto" (600), without 1200 dpi.
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, production::kResT, production::kResRows};

// 50 records, boxes to 999 and relay stations to 99 read whole, no weight budget; a call without a set is
// refused.
inline constexpr FaxBookParams kBook = [] {
  FaxBookParams p = iii_fax::book50::kBook;
  p.withoutSet = FaxWithoutSet::Refuse;
  return p;
}();
// The G4 kit is asked once the book has room for the number.
inline constexpr FaxEntryGates kOptionsWithRoom{.options = FaxOptionsNoted::WithRoom};
// A mailbox destination zeroes the relay fields and a relay destination the mailbox fields.
inline constexpr FaxDestinationSyntax kDestination{.clearsOtherOption = true};
inline constexpr FaxDestinationSpec AC_FaxToNAISEN{.name = "AC_FaxToNAISEN", .keywordId = 1014, .line = 1,
                                                   .book = &kBook, .syntax = &kDestination,
                                                   .gates = kOptionsWithRoom};
inline constexpr FaxDestinationSpec AC_FaxToGAISEN{.name = "AC_FaxToGAISEN", .keywordId = 1015, .line = 2,
                                                   .book = &kBook, .syntax = &kDestination,
                                                   .gates = kOptionsWithRoom};
inline constexpr FaxDestinationSpec AC_FaxToNumber{.name = "AC_FaxToNumber", .keywordId = 1016, .line = 0,
                                                   .book = &kBook, .syntax = &kDestination,
                                                   .gates = kOptionsWithRoom};

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmGrivoltII_FAX", {}, {}, {}};

}  // namespace grivolt::ii::fax
