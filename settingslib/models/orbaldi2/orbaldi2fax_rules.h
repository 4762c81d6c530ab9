// The constraint rule of CQvDdmOrbaldi2FAX: a user paper that its fact does not flag is refused as the printed
// size.
#pragma once

#include "settingslib/models/orbaldi2/orbaldi2fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"

namespace orbaldi2::fax {

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmOrbaldi2FAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

}  // namespace orbaldi2::fax
