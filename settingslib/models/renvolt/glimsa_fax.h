// The members of CQvDdmGlimsaFAX: the colour balance refused, fewer resolutions, fax destinations into the
// Grivolt fax classes' book of 50 records, and the paper-type rule switched off.
#pragma once

#include "settingslib/models/grivolt/grivolt_fax_print.h"
#include "settingslib/models/selmont/selmont_print.h"
#include "settingslib/rules/fax_destination.h"
#include "settingslib/rules/framework.h"
#include "settingslib/rules/shared_rows.h"

namespace glimsa::fax {

using grivolt::fax::AC_AdjustColorBalance;

// Box and station numbers count by the low 16 bits of the whole decimal number.
inline constexpr FaxDestinationSyntax kDestination{.optionLow16 = true, .optionWholeNumber = true};

// The Grivolt fax classes' destinations, with the G4 kit noted before the book is looked up.
constexpr FaxDestinationSpec NotedBeforeTheBook(FaxDestinationSpec spec) {
  spec.gates = {};
  spec.syntax = &kDestination;
  return spec;
}
inline constexpr FaxDestinationSpec AC_FaxToNAISEN = NotedBeforeTheBook(grivolt::fax::AC_FaxToNAISEN);
inline constexpr FaxDestinationSpec AC_FaxToGAISEN = NotedBeforeTheBook(grivolt::fax::AC_FaxToGAISEN);
inline constexpr FaxDestinationSpec AC_FaxToNumber = NotedBeforeTheBook(grivolt::fax::AC_FaxToNumber);

// "1200" is not offered.
using words::kResRows;
inline constexpr ConverterSpec AC_Res{"AC_Res", 1007, selmont::kResT, kResRows};

// The paper-type rule switched off.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmGlimsaFAX", {}, {}, {}};

}  // namespace glimsa::fax
