// The settings and rules of CQvDdmRenvoltIII: the Tolbrisk III generation's copies, offset stacking and screen
// converters, and its collation, folding and offset rules under this class's name.
#pragma once

#include "settingslib/models/tolbrisk/tolbrisk3_print.h"
#include "settingslib/models/tolbrisk/tolbrisk3_rules.h"

namespace renvolt3 {

using rule_values::A;

// Given to every rule below as its owner. The condition tables themselves are shared with
// tolbrisk3, so an edit to them there changes these rules as well.
inline constexpr const char* kOwner = "CQvDdmRenvoltIII";

using tolbrisk3::AC_Copies;
using tolbrisk3::AC_SpecifyOffsetUnit;
using tolbrisk3::AC_SpecifyPages;
using tolbrisk3::AC_SpecifyScreen;
using tolbrisk3::AC_SpecifyUnits;

namespace t = tolbrisk3;
// Has no inputs, columns or rows, so it states no condition. Its use lies in its name, through
// which it takes the place of the rule inherited from CQvDdmRenvolt; removing it would bring that
// rule back.
inline constexpr RuleSpec CSR_STAPLEPOSITIONtoCOLLATE{"CSR_STAPLEPOSITIONtoCOLLATE", kOwner, {}, {}, {}};
// The only rule here with a column table; the others pass an empty one.
inline constexpr RuleSpec CSR_FOLDINGtoCOLLATE{"CSR_FOLDINGtoCOLLATE", kOwner, t::kFoldCollateIn, t::kFoldCollateCols,
                                               t::kFoldCollateRows, A};
// The name keeps its double T in the identifier and in the string, and the two should be changed
// only together.
inline constexpr RuleSpec CSR_OFFSETUNITTtoCOLLATE{"CSR_OFFSETUNITTtoCOLLATE", kOwner, t::kOffsetCollateIn, {},
                                                   t::kOffsetCollateRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITTtoNUP{"CSR_OFFSETUNITTtoNUP", kOwner, t::kOffsetNupIn, {},
                                               t::kOffsetNupRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITTtoPAGECOMPOSE{"CSR_OFFSETUNITTtoPAGECOMPOSE", kOwner, t::kOffsetComposeIn,
                                                       {}, t::kOffsetComposeRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITtoOHPINSERTSHEET{"CSR_OFFSETUNITtoOHPINSERTSHEET", kOwner, t::kOffsetOhpIn,
                                                         {}, t::kOffsetOhpRows, A};
inline constexpr RuleSpec CSR_OFFSETUNITtoCOVER{"CSR_OFFSETUNITtoCOVER", kOwner, t::kOffsetCoverIn, {},
                                                t::kOffsetCoverRows, A};
inline constexpr RuleSpec CSR_PAGESAVEtoOFFSETUNIT{"CSR_PAGESAVEtoOFFSETUNIT", kOwner, t::kPageSaveOffsetIn, {},
                                                   t::kPagesAndOnRows, A};

}  // namespace renvolt3
