// CQvDdmDrovask: registration, members, the ignore-ID table and the status and device records.
#include "settingslib/models/drovask/drovask.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/drovask_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/drovask/drovask_print.h"
#include "settingslib/models/drovask/drovask_records.h"
#include "settingslib/models/drovask/drovask_rules.h"
#include "settingslib/rules/model_kit.h"

namespace drovask {
namespace {

const RegisterModel<CQvDdmDrovask> kRegistration{catalogue::DrovaskDriverName(), kKindPrinter, 1025, 1436,
                                                 catalogue::kDrovaskMinVersion, 46, catalogue::kDrovaskVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    AC_PaperSource,
    AC_PaperType,
    AC_SPL_SetColorMode,
    MakeWordFirstChoice<AC_PrintMode>,
    AC_Qualitytype,
    AC_ImageAutoAdjust,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_PaperTypeForAPS,
    AC_AdjusutSharpness,
    AC_NIERange,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_SpecifyScreen,
    AC_GradationEnhance,
    AC_UseDmColor,
    AC_DualColorHue,
    AC_DualColorMode,
    AC_AdjustQuality,
    // Colour settings of the base class: black only, the rest refused.
    AC_VagueAuto,
    AC_Screen,
    AC_AdjustObjectChroma,
    AC_AdjustColorBalance,
    MakeClass<AC_AdjustColorLowBlack>,
    MakeClass<AC_AdjustColorMidBlack>,
    MakeClass<AC_AdjustColorHighBlack>,
    AC_IntentType,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileImage,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_Trapping,
    AC_GrayH,
    // Rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_DUALCOLORtoBARCODE,
    CSR_COLORMODEtoICMMODE,
    // Device options.
    MakeClass<DEVAC_TrayMoculeSelect>,
    DEVAC_RestrictColorMode,
};
static_assert(std::size(kMembers) == 48);

}  // namespace
}  // namespace drovask

using namespace drovask;

CQvDdmDrovask::CQvDdmDrovask(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                             LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmZubrin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmDrovask::CreateIgnoreIDTable();
}

CQvDdmDrovask::~CQvDdmDrovask() = default;

void CQvDdmDrovask::CreateIgnoreIDTable() {
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmDrovask::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmDrovask::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmZubrin::GetStatus(s); }, kStatus, FirstYield::No);
}

int CQvDdmDrovask::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmDrovask::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmZubrin::GetDeviceInfo(d); }, kDevice,
                        FirstYield::No);
}

int CQvDdmDrovask::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmDrovask::SetDeviceInfo()", kDeviceUpdate,
                           FirstYield::No);
}

int CQvDdmDrovask::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, zubrin::kPapers, kMarginsUpTo500);
}
