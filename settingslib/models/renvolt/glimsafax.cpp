// CQvDdmGlimsaFAX: its registrations and members.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/renvolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/models/renvolt/glimsa.h"
#include "settingslib/models/renvolt/glimsa_fax.h"
#include "settingslib/rules/model_kit.h"

namespace glimsa::fax {
namespace {

constexpr SupportedWindow kWindow{catalogue::kGlimsaMinVersion, catalogue::kRenvoltFamilyVersionEnd};
const RegisterModel<CQvDdmGlimsaFAX> kRegistrations[] = {
    {catalogue::GlimsaFaxDriverName(0), kKindFax, 155, 1189, catalogue::kGlimsaMinVersion, 46, kWindow},
    {catalogue::GlimsaFaxDriverName(1), kKindFax, 155, 1190, catalogue::kGlimsaMinVersion, 46, kWindow},
};

// In construction order, after the CQvDdmGlimsa part; each replaces an inherited member of the same name.
constexpr MemberSpec kMembers[] = {
    // Print and fax settings.
    AC_AdjustColorBalance,
    AC_Res,
    MakeFaxDestination<AC_FaxToNAISEN>,
    MakeFaxDestination<AC_FaxToGAISEN>,
    MakeFaxDestination<AC_FaxToNumber>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
};
static_assert(std::size(kMembers) == 6);

}  // namespace
}  // namespace glimsa::fax

using namespace glimsa::fax;

CQvDdmGlimsaFAX::CQvDdmGlimsaFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmGlimsa(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmGlimsa::CreateIgnoreIDTable();
}

CQvDdmGlimsaFAX::~CQvDdmGlimsaFAX() = default;
