// CQvDdmPilvost4FAX: its two registrations, the members it replaces or adds, paper margins, user forms, the
// ignore-ID table, the operations its rules call, and its status and device records.
#include "settingslib/models/pilvost/pilvost.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/pilvost_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/pilvost/pilvost_tables.h"
#include "settingslib/rules/model_kit.h"

namespace pilvost {
namespace {

const RegisterModel<CQvDdmPilvost4FAX> kPilvost{catalogue::PilvostFaxDriverName(), kKindFax, 201, 1506,
                                                catalogue::kPilvostFaxMinVersion, 46, catalogue::kPilvostVersionEnd};
const RegisterModel<CQvDdmPilvost4FAX> kPilvost2{catalogue::Pilvost2FaxDriverName(), kKindFax, 201, 1546,
                                                 catalogue::kPilvost2FaxMinVersion, 46, catalogue::kPilvostVersionEnd};

// In construction order, after the CQvDdmTembrol2FAX part.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Rotate,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    AC_ClipCoordinate,
    // Device options.
    DEVAC_PaperSizeGroup,
    DEVAC_8K16K,
    // Rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    CSR_DMPAPERUSERtoLONGEGGE_SHORTEDGE,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_FORMOVERLAYtoUSEFORMNAME,
};
static_assert(std::size(kMembers) == 13);

}  // namespace

void LineConstant(CDrvQvBase& o, CTraceScope& scope, DeviceInfo*) { tembrol::FaxLineConstantStep(o, scope); }

void UnitAndItems(CDrvQvBase& o, CTraceScope& scope, DeviceInfo* info) {
  // The fax unit only with card type 2; otherwise its item stays.
  if (info->sFaxCardType == 2) {
    scope.Trace(u"1");
    o.SetShortDataByTable(1, 797, 0, kOnOff, sizeof kOnOff);
  } else {
    scope.Trace(u"0");
  }
  if (info->sFaxLineExtentionKit != 1) tembrol::FaxClearedItemsStep(o);
}

}  // namespace pilvost

using namespace pilvost;

CQvDdmPilvost4FAX::CQvDdmPilvost4FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  CQvDdmPilvost4FAX::CreateIgnoreIDTable();
}

CQvDdmPilvost4FAX::~CQvDdmPilvost4FAX() = default;

void CQvDdmPilvost4FAX::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPilvost4FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmPilvost4FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserWindow, flags);
  return 1;
}

int CQvDdmPilvost4FAX::LO_CSR_IS_PAPER_IN_PORTRAIT(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int* result,
                                                   int, int) {
  CTraceScope scope(u"", u"LO_CSR_IS_PAPER_IN_PORTRAIT", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  const LONG pages = GetAttrInt(set, 295);
  const bool portrait = GetAttrInt(set, 7) == words::kPortrait;
  if (!result) return 1;
  if (pages == 1 || pages == 4 || pages == 16)
    *result = portrait ? 1 : 0;
  else if (pages == 2 || pages == 8 || pages == 32)
    *result = portrait ? 0 : 1;
  return 1;
}

int CQvDdmPilvost4FAX::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmPilvost4FAX::SetForm()", kFormMm, kFormInch, n, longEdge, shortEdge,
                        name, unit);
}

int CQvDdmPilvost4FAX::GetStatus(PrintStatus* status) {
  return StatusBody(*this, status, u"サポート可能な全印刷情報の取得", u"CQvDdmPilvost4FAX::GetStatus()",
                    [this](PrintStatus* s) { return CQvDdmTembrol2FAX::GetStatus(s); }, kStatus);
}

int CQvDdmPilvost4FAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmPilvost4FAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmTembrol2FAX::GetDeviceInfo(d);
                          ApplyStatusSpec(*this, reinterpret_cast<BYTE*>(d), kDeviceFirst);
                        },
                        kDevice);
}

int CQvDdmPilvost4FAX::SetDeviceInfo(DeviceInfo* info) {
  return SetDeviceInfoBody(*this, info, u"デバイス情報設定", u"CQvDdmPilvost4FAX::SetDeviceInfo()", kDeviceUpdate);
}
