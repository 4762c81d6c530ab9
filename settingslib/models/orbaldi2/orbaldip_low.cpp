// CQvDdmOrbaldiP_Low: its four registrations and members.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldip_drivers.h"
#include "settingslib/models/orbaldi2/orbaldip.h"
#include "settingslib/models/orbaldi2/orbaldip_print.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldip {
namespace {

constexpr SupportedWindow kWindow{catalogue::kOrbaldiPMinVersion, catalogue::kOrbaldiPVersionEnd};
// Names 0 and 2 are registered for CQvDdmOrbaldiP too, with the same numbers and window; this
// minimum is the one argument that differs, so it must stay distinct from kOrbaldiPMinVersion.
constexpr DWORD kMin = catalogue::kOrbaldiPLowMinVersion;
const RegisterModel<CQvDdmOrbaldiP_Low> kModels[] = {
    {catalogue::OrbaldiPDriverName(0), 100, 1008, 1301, kMin, 46, kWindow},
    {catalogue::OrbaldiPDriverName(1), 100, 1008, 1347, kMin, 46, kWindow},
    {catalogue::OrbaldiPDriverName(2), 100, 1008, 4093, kMin, 46, kWindow},
    {catalogue::OrbaldiPDriverName(3), 100, 1008, 4094, kMin, 46, kWindow},
};
// A driver name added to the catalogue without a row here, or the reverse, stops the build.
static_assert(std::size(kModels) == catalogue::kOrbaldiPDriverCount);

// After the CQvDdmOrbaldiP part: the paper size again, so that the long sizes reach AC_PaperSize2 first.
constexpr MemberSpec kMembers[] = {
    MakeClass<AC_PaperSize>,
    tembrol::print2::AC_PseudoAlphablend,  // new
};
static_assert(std::size(kMembers) == 2);

}  // namespace
}  // namespace orbaldip

using namespace orbaldip;

CQvDdmOrbaldiP_Low::CQvDdmOrbaldiP_Low(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                       LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldiP(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already added its own members, so these two come last in construction
  // order.
  AddMembers(*this, kMembers);
  // The base constructor made this call before the two members above existed, so it is repeated
  // once they are in.
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldiP_Low::~CQvDdmOrbaldiP_Low() = default;
