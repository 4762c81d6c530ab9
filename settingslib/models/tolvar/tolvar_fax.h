// The members of CQvDdmTolvarFAX: the Estvol 2 fax paper words, the custom edges, rotation and clip coordinate,
// the sizes each paper-size group lacks and the user-paper rule.
#pragma once

#include "settingslib/models/tembrol/estvol_fax.h"
#include "settingslib/models/tembrol/tembrol_fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/models/tolvar/tolvarfax.h"

namespace tolvar::fax {

// Paper and output sizes: those of the Estvol 2 fax, "SRA3" and "12X18" among the sizes of every group.
using tembrol::estvol2_fax::AC_OutPaperSize;
using tembrol::estvol2_fax::AC_PaperSize;
using tembrol::estvol_fax::AC_ClipCoordinate;
using tembrol::estvol_fax::AC_Rotate;

// The custom paper's short edge reaches 3200 (0.1 mm).
inline constexpr tembrol::fax::CustomEdge AC_CsutomPaperSizeS{"AC_CsutomPaperSizeS", 1382, {10, 555}, 890, 3200};
using tembrol::fax2::AC_CsutomPaperSizeL;

// A user paper that the fact does not flag is refused as the printed size.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION{
    "CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", "CQvDdmTolvarFAX", tembrol::fax::kUserPaperIn, {},
    tembrol::fax::kUserPaperRows, 1, nullptr, {},
    SlotFlags<&CQvDdmTembrolFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION>};

// The sizes each paper-size group lacks.
class DEVAC_PaperSizeGroup : public CAttrConverter {
 public:
  explicit DEVAC_PaperSizeGroup(CMemberLists& owner) : CAttrConverter(owner, "DEVAC_PaperSizeGroup") {}
  int Convert(LONG keywordId, const char* value, CAttrSet* set) override;
};

// Steps of the device update: the line constant before the card type; the fax unit set with card type 4 and
// left otherwise, and the three line items cleared unless the line kit is present.
void LineConstant(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);
void UnitAndItems(CDrvQvBase& object, CTraceScope& scope, DeviceInfo* info);

}  // namespace tolvar::fax
