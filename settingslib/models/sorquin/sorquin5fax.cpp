// CQvDdmSorquin5FAX: registrations, members, paper margins, user papers and the ignore-ID table; the rest is
// CQvDdmVantoro2FAX's.
#include "settingslib/models/sorquin/sorquin5fax.h"

#include <array>
#include <memory>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/sorquin_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/sorquin/sorquin4_print.h"
#include "settingslib/models/sorquin/sorquin5fax_fax.h"
#include "settingslib/rules/model_kit.h"

namespace sorquin5::fax {
namespace {

// The six fax drivers differ only in their driver name and model id.
const auto kRegistrations = [] {
  std::array<std::unique_ptr<RegisterModel<CQvDdmSorquin5FAX>>, catalogue::kSorquinGenerationNames> r;
  // n picks both the driver name and the model id, and the loop's bound is also the array's size,
  // so no slot stays null.
  for (int n = 0; n < catalogue::kSorquinGenerationNames; ++n)
    r[n] = std::make_unique<RegisterModel<CQvDdmSorquin5FAX>>(
        catalogue::Sorquin5FaxDriverName(n), kKindFax, 196, catalogue::Sorquin5FaxModelId(n),
        catalogue::kSorquin5FaxMinVersion, 46, catalogue::kSorquinGenerationVersionEnd);
  return r;
}();

// In construction order, after the CQvDdmVantoro2FAX part; each replaces the member of its name.
constexpr MemberSpec kMembers[] = {
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    tembrol::fax::MakeCustomEdge<AC_CsutomPaperSizeS>,
    tembrol::fax::MakeCustomEdge<AC_CsutomPaperSizeL>,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
// Changing the member list stops the build until this count is changed too.
static_assert(std::size(kMembers) == 5);

}  // namespace
}  // namespace sorquin5::fax

using namespace sorquin5::fax;

CQvDdmSorquin5FAX::CQvDdmSorquin5FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                     LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVantoro2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  // The base constructor cannot reach this override, because the object is still a
  // CQvDdmVantoro2FAX while it runs; the table is therefore built again here.
  CQvDdmSorquin5FAX::CreateIgnoreIDTable();
}

CQvDdmSorquin5FAX::~CQvDdmSorquin5FAX() = default;

int CQvDdmSorquin5FAX::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  // The edges go on unconverted, with both the millimetre and the inch limits beside the unit.
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmSorquin5FAX::SetForm()", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

int CQvDdmSorquin5FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // Names are looked up in the fourth generation's kPapers, not in the fax words of AC_PaperSize,
  // so a paper added there is not thereby known here.
  return CheckPaperMargins(*this, paperName, margins, sorquin4::kPapers, kMarginsUpTo500);
}

void CQvDdmSorquin5FAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assignment replaces what the base constructor stored; an inherited ID stays only if repeated
  // here.
  ignoreTable_ = {19, -1};
}

int CQvDdmSorquin5FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                  int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  // Taking ownership in a local frees the rule on return, before the trace scope closes.
  const auto freedOnReturn = std::move(scratch);
  // Without flags nothing is marked and the answer is still 1. The count is ignored, so the
  // caller's array must hold every slot written.
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
