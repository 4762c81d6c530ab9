// CQvDdmSorquinK: registrations, members, the status and device records and the ignore-ID table; the rest is
// CQvDdmSorquin's.
#include "settingslib/models/sorquin/sorquink.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquink_print.h"
#include "settingslib/models/sorquin/sorquink_records.h"
#include "settingslib/models/sorquin/sorquink_rules.h"
#include "settingslib/rules/model_kit.h"

namespace sorquink {

void NoFinisherNoBookletOrPunch(CDrvQvBase&, CTraceScope&, DeviceInfo* info) {
  if (info->sFinisherTray != 2) return;
  info->sBookletTray = 2;
  info->sPanchHoleSetting = 3;
}

namespace {

// The three models differ only in their driver name and model id.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmSorquinK>>, catalogue::kSorquinKNames> r;
  for (int n = 0; n < catalogue::kSorquinKNames; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmSorquinK>>(
        catalogue::SorquinKDriverName(n), kKindPrinter, 147, catalogue::SorquinKModelId(n),
        catalogue::kSorquinKMinVersion, 46, catalogue::kSorquinGenerationVersionEnd);
  return r;
}();

// In construction order, after the CQvDdmSorquin part; a member replaces the inherited member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings: folding, separator sheets, barcode, tab shift, and graphic disposal refused.
    MakeEveryConditionChoice<AC_Folding>,
    AC_EnableZFolding,
    MakeChoice<AC_SeparatorSheet>,
    AC_BarcodeMode,
    AC_TabMarginShiftLength,
    AC_GraphicDisporsal,
    // Rules: folding by output size, mixed-size finishing.
    CSR_OUTPAPERtoFOLDING,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_MARGINSIDEtoMIXPRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    // Rules: folding by tray, bin, staple and punch, Z-fold direction, covers, paper type, composition, OHP
    // sheets and tab printing.
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_DIRECTION_OF_ZFOLDINGtoMIXSTAPLE,
    CSR_FOLDINGtoCOVER,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_TABPRINTtoFOLDING,
    // Rules: separator sheets and barcode mode.
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_BARCODEMODEtoTONERSAVE,
    CSR_BARCODEMODEtoUSUZIMI,
    // Device-option converters.
    MakeClass<DEVAC_FoldedPaperTray>,
    MakeTrayFallback<DEVAC_OptionHCFSelect>,
};
static_assert(std::size(kMembers) == 6 + 23 + 2);

}  // namespace
}  // namespace sorquink

CQvDdmSorquinK::CQvDdmSorquinK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmSorquin(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, sorquink::kMembers);
  CQvDdmSorquinK::CreateIgnoreIDTable();
}

CQvDdmSorquinK::~CQvDdmSorquinK() = default;

int CQvDdmSorquinK::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmSorquinK::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmSorquin::GetStatus(s); }, sorquink::kStatus);
}

int CQvDdmSorquinK::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmSorquinK::GetDeviceInfo()",
                        [this](DeviceInfo* d) { return CQvDdmSorquin::GetDeviceInfo(d); }, sorquink::kDevice);
}

int CQvDdmSorquinK::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmSorquinK::SetDeviceInfo()", sorquink::kUpdate);
}

void CQvDdmSorquinK::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
