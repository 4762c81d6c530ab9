// The constraint rule of the Vantoro fax classes: a user paper that the class's fact does not flag is refused
// as the printed size.
#pragma once

#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/vantoro/vantoro2fax.h"

namespace vantoro::fax {

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmVantoroFAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

}  // namespace vantoro::fax

namespace vantoro::fax2 {

inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmVantoro2FAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

}  // namespace vantoro::fax2
