// The constraint rule and the device option of CQvDdmTeskar4FAX.
#pragma once

#include "settingslib/models/teskar4/teskar4fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"

namespace teskar4::fax {

// A user paper that this class's fact does not flag is refused as the printed size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmTeskar4FAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The sizes each paper-size group lacks become A4 as paper size and "SameAsPaperSize" as output size.
class DEVAC_PaperSizeGroup : public CAttrConverter {
 public:
  explicit DEVAC_PaperSizeGroup(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_PaperSizeGroup") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

}  // namespace teskar4::fax
