// CQvDdmUlmarteFAX: registrations, members, user-defined paper, paper margins, the user-paper fact, the device
// record with the card type by model, and the ignore-ID table.
#include "settingslib/models/ulmarte/ulmartefax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/ulmarte_drivers.h"
#include "settingslib/frame/records.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/ulmarte/ulmarte_papers.h"
#include "settingslib/models/ulmarte/ulmartefax_fax.h"
#include "settingslib/rules/converter_kit.h"
#include "settingslib/rules/model_kit.h"

namespace ulmarte::fax {
namespace {

constexpr DWORD kMin = catalogue::kUlmarteFaxMinVersion;
constexpr DWORD kEnd = catalogue::kUlmarteFaxVersionEnd;
const RegisterModel<CQvDdmUlmarteFAX> kRegistrations[] = {
    {catalogue::UlmarteFaxDriverName(0), kKindFax, 195, catalogue::kUlmarteFaxModelIds[0], kMin, 46, kEnd},
    {catalogue::UlmarteFaxDriverName(1), kKindFax, 195, catalogue::kUlmarteFaxModelIds[1], kMin, 46, kEnd},
    {catalogue::UlmarteFaxDriverName(2), kKindFax, 195, catalogue::kUlmarteFaxModelIds[2], kMin, 46, kEnd},
    {catalogue::UlmarteFaxDriverName(3), kKindFax, 195, catalogue::kUlmarteFaxModelIds[3], kMin, 46, kEnd},
};

// In construction order, after the CQvDdmKetrovFAX part; each replaces the member of its name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    AC_CsutomPaperSizeS,
    AC_CsutomPaperSizeL,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 5);

}  // namespace
}  // namespace ulmarte::fax

using namespace ulmarte::fax;

CQvDdmUlmarteFAX::CQvDdmUlmarteFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmKetrovFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmUlmarteFAX::CreateIgnoreIDTable();
}

CQvDdmUlmarteFAX::~CQvDdmUlmarteFAX() = default;

int CQvDdmUlmarteFAX::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmUlmarteFAX::SetForm()", ulmarte::kFormMm, ulmarte::kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmUlmarteFAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, ulmarte::kFaxPapers, kMarginsUpTo500);
}

int CQvDdmUlmarteFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  UserPaperFlags(*this, kUserPaperWindow, flags, 20);
  return 1;
}

int CQvDdmUlmarteFAX::GetDeviceInfo(DeviceInfo* info) {
  return DeviceInfoBody(*this, info, u"デバイス情報取得", u"CQvDdmUlmarteFAX::GetDeviceInfo()",
                        [this](DeviceInfo* d) {
                          CQvDdmKetrovFAX::GetDeviceInfo(d);
                          ketrov::fax::ReadCardType(*this, modelId_, d, kCardGroups);
                          return 1;
                        },
                        StatusSpec{});
}

int CQvDdmUlmarteFAX::SetDeviceInfo(DeviceInfo* info) {
  return ketrov::fax::ApplyKetrovFaxDevice(*this, modelId_, info, u"CQvDdmUlmarteFAX::SetDeviceInfo()", kCardGroups);
}

void CQvDdmUlmarteFAX::CreateIgnoreIDTable() {
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
