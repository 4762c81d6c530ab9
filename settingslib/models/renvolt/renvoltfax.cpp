// CQvDdmRenvoltFAX: registrations and members; the rest, the device methods included, is CQvDdmRenvolt's.
#include "settingslib/models/renvolt/renvoltfax.h"

#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/models/dumarel/dumarel_print.h"
#include "settingslib/models/fax/iii_fax.h"
#include "settingslib/rules/model_kit.h"

namespace renvolt::fax {
namespace {

constexpr SupportedWindow kWindow{catalogue::kRenvoltMinVersion, catalogue::kRenvoltFamilyVersionEnd};
const RegisterModel<CQvDdmRenvoltFAX> kRegistrations[] = {
    {catalogue::RenvoltFaxDriverName(0), kKindFax, 152, 1182, catalogue::kRenvoltMinVersion, 46, kWindow},
    {catalogue::RenvoltFaxDriverName(1), kKindFax, 152, 1183, catalogue::kRenvoltMinVersion, 46, kWindow},
    {catalogue::RenvoltFaxDriverName(2), kKindFax, 152, 1184, catalogue::kRenvoltMinVersion, 46, kWindow},
    {catalogue::RenvoltFaxDriverName(3), kKindFax, 152, 1185, catalogue::kRenvoltMinVersion, 46, kWindow},
};

// "200", "300", "600" and "Auto", with no condition.
using dumarel::AC_Res;
inline constexpr RefusedSpec AC_AdjustColorBalance{"AC_AdjustColorBalance", 1401};
// The inherited paper-type rule, switched off for the fax drivers.
inline constexpr RuleSpec CSR_PAPERSIZEtoPAPETYPE{"CSR_PAPERSIZEtoPAPETYPE", "CQvDdmRenvoltFAX", {}, {}, {}};

// In construction order; each replaces the inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    AC_AdjustColorBalance,
    AC_Res,
    MakeFaxDestination<iii_fax::book50::AC_FaxToNAISEN>,
    MakeFaxDestination<iii_fax::book50::AC_FaxToGAISEN>,
    MakeFaxDestination<iii_fax::book50::AC_FaxToNumber>,
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 6);

}  // namespace
}  // namespace renvolt::fax

CQvDdmRenvoltFAX::CQvDdmRenvoltFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmRenvolt(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, renvolt::fax::kMembers);
  CQvDdmRenvolt::CreateIgnoreIDTable();
}

CQvDdmRenvoltFAX::~CQvDdmRenvoltFAX() = default;
