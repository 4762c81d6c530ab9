// CQvDdmTolvarFAX: registrations, members, the paper-size group correction, the user-paper fact and the
// ignore-ID table.
#include "settingslib/models/tolvar/tolvarfax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tolvar_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tolvar/tolvar_fax.h"
#include "settingslib/rules/model_kit.h"

namespace tolvar::fax {
namespace {

// One row per fax driver, in the order of the printers' model ids.
constexpr DWORD kMin = catalogue::kTolvarFaxMinVersion, kEnd = catalogue::kTolvarVersionEnd;
const RegisterModel<CQvDdmTolvarFAX> kRegistrations[] = {
    {catalogue::TolvarFaxDriverName(0), kKindFax, 202, 1519, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(1), kKindFax, 202, 1520, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(2), kKindFax, 202, 1521, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(3), kKindFax, 202, 1522, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(4), kKindFax, 202, 1523, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(5), kKindFax, 202, 1524, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(6), kKindFax, 202, 1525, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(7), kKindFax, 202, 1526, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(8), kKindFax, 202, 1527, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(9), kKindFax, 202, 1528, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(10), kKindFax, 202, 1529, kMin, 46, kEnd},
    {catalogue::TolvarFaxDriverName(11), kKindFax, 202, 1530, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kTolvarModels);

// In construction order, after the CQvDdmTembrol2FAX part; each replaces an inherited member but the clip
// coordinate.
constexpr MemberSpec kMembers[] = {
    // Print converters.
    MakeAskedPaperSize<AC_PaperSize>,
    MakeAskedPaperSize<AC_OutPaperSize>,
    AC_Rotate,
    AC_ClipCoordinate,
    tembrol::fax::MakeCustomEdge<AC_CsutomPaperSizeS>,
    tembrol::fax::MakeCustomEdge<AC_CsutomPaperSizeL>,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    // Constraint rules.
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 8);

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 3200, 980, 4830};

}  // namespace

}  // namespace tolvar::fax

CQvDdmTolvarFAX::CQvDdmTolvarFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tolvar::fax::kMembers);
  CQvDdmTolvarFAX::CreateIgnoreIDTable();
}

CQvDdmTolvarFAX::~CQvDdmTolvarFAX() = default;

void CQvDdmTolvarFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTolvarFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, tolvar::fax::kUserPaperWindow, flags);
  return 1;
}
