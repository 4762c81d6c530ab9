// CQvDdmEstvol: registration, members and the ignore-ID table.
#include "settingslib/models/tembrol/estvol.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_print.h"
#include "settingslib/models/tembrol/estvol_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::estvol {
namespace {

// The later drivers of the same name make a CQvDdmEstvolEnh; both rows name the name's whole window.
const RegisterModel<CQvDdmEstvol> kRegistration{
    catalogue::EstvolDriverName(), 100, 1032, 1496, catalogue::kEstvolMinVersion, 46,
    SupportedWindow{catalogue::kEstvolMinVersion, catalogue::kTembrolVersionEnd}};

// In construction order, after the CQvDdmTembrol2 part; each replaces an inherited member of the same name
// but the sharpness, preview and the two new rules.
constexpr MemberSpec kMembers[] = {
    // Paper sizes, box numbers, resolution, sharpness and preview.
    MakeClass<print2::AC_PaperSize>,
    print2::AC_OutPaperSize,
    MakeClass<AC_SintenBoxNumber>,
    AC_Res,
    AC_AdjusutSharpness,
    AC_PreviewDevice,
    // Trays.
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_SeparatorSheet,
    // Device options.
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    DEVCSR_TRAYMODLEtoFINISHER,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_SHARPNESStoGUARANTEEDOCPROP,
};
static_assert(std::size(kMembers) == 15);

}  // namespace
}  // namespace tembrol::estvol

CQvDdmEstvol::CQvDdmEstvol(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol2(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tembrol::estvol::kMembers);
  CQvDdmEstvol::CreateIgnoreIDTable();
}

CQvDdmEstvol::~CQvDdmEstvol() = default;

void CQvDdmEstvol::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
