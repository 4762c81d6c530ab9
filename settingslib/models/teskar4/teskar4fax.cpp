// CQvDdmTeskar4FAX: its four registrations, members, paper margins, the user-paper fact, the paper-size groups
// and the ignore-ID table.
#include "settingslib/models/teskar4/teskar4fax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/teskar4_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/models/tembrol/tembrol_records.h"
#include "settingslib/models/teskar4/teskar4_fax.h"
#include "settingslib/models/teskar4/teskar4_print.h"
#include "settingslib/models/teskar4/teskar4fax_rules.h"
#include "settingslib/rules/model_kit.h"

namespace teskar4::fax {
namespace {

// The four fax drivers, one model id each, in this order.
constexpr unsigned kMin = catalogue::kTeskar4FaxMinVersion, kEnd = catalogue::kTeskar4VersionEnd;
constexpr LONG kFirst = catalogue::kTeskar4FaxFirstModelId;
const RegisterModel<CQvDdmTeskar4FAX> kRegistrations[] = {
    {catalogue::Teskar4FaxDriverName(0), kKindFax, 183, kFirst, kMin, 46, kEnd},
    {catalogue::Teskar4FaxDriverName(1), kKindFax, 183, kFirst + 1, kMin, 46, kEnd},
    {catalogue::Teskar4FaxDriverName(2), kKindFax, 183, kFirst + 2, kMin, 46, kEnd},
    {catalogue::Teskar4FaxDriverName(3), kKindFax, 183, kFirst + 3, kMin, 46, kEnd},
};
static_assert(std::size(kRegistrations) == catalogue::kTeskar4DriverCount);

using namespace tembrol::fax;

// In construction order, after the CQvDdmTembrolFAXVariant1 part; each replaces an inherited member.
constexpr MemberSpec kMembers[] = {
    // Paper sizes.
    MakeConditionFirstChoice<teskar4::fax::AC_PaperSize>,
    MakeConditionFirstChoice<teskar4::fax::AC_OutPaperSize>,
    MakeCustomEdge<teskar4::fax::AC_CsutomPaperSizeS>,
    MakeCustomEdge<teskar4::fax::AC_CsutomPaperSizeL>,
    // Fax destinations.
    MakeFaxDestination<teskar4::fax::AC_FaxToNAISEN>,
    MakeFaxDestination<teskar4::fax::AC_FaxToGAISEN>,
    MakeFaxDestination<teskar4::fax::AC_FaxToNumber>,
    MakeFaxShortNumber<teskar4::fax::AC_FaxToShortNumber>,
    MakeFaxDestination<teskar4::fax::AC_FaxToSipNumber>,
    MakeFaxText<teskar4::fax::AC_FaxToName>,
    MakeFaxText<teskar4::fax::AC_FaxToAddInfo>,
    // Fax job settings, those of the Tembrol fax line.
    MakeFaxTable<AC_FaxRes>,
    MakeFaxTable<AC_FaxReport>,
    MakeClass<common::AC_FaxTime>,
    MakeFaxTable<AC_FaxSendSheet>,
    MakeFaxTable<AC_FaxSendSheetType>,
    MakeFaxTable<AC_FaxSendFormName>,
    MakeFaxTable<AC_FaxAddSelfHeader>,
    MakeFaxTable<AC_FaxSheetLang>,
    MakeFaxTable<AC_FaxAddInfoSuffix>,
    MakeFaxTable<AC_FaxNameSuffix>,
    MakeFaxTable<AC_FaxTitle>,
    MakeFaxTable<AC_FaxComment>,
    MakeClass<common::AC_FaxPageCount>,
    MakeFaxTable<AC_FaxSendEntryName>,
    MakeFaxTable<AC_FaxFromName>,
    MakeFaxTable<AC_FaxFromAddInfo>,
    MakeFaxTable<AC_FaxFromTelNum>,
    MakeFaxTable<AC_FaxFromFaxNum>,
    MakeFaxTable<AC_FaxFromSipFaxNum>,
    MakeFaxTable<AC_FaxSendStyle>,
    MakeFaxTable<AC_FaxMultiSendName>,
    MakeFaxTable<AC_FaxOnSendNumber>,
    // Constraint rules.
    teskar4::fax::CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
    // Device options.
    MakePaperSizeGroup<teskar4::fax::DEVAC_PaperSizeGroup>,
};
static_assert(std::size(kMembers) == 35);

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{889, 2970, 984, 4320};
// Form limits {least, greatest length, least, greatest width} in 0.1 mm and in 0.01 inch.
constexpr LONG kFormMm[4] = {984, 4320, 889, 2970};
constexpr LONG kFormInch[4] = {387, 1701, 350, 1169};

// The sizes each paper-size group lacks.

}  // namespace

}  // namespace teskar4::fax

using namespace teskar4::fax;

CQvDdmTeskar4FAX::CQvDdmTeskar4FAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                   LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrolFAXVariant1(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                               defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmTeskar4FAX::CreateIgnoreIDTable();
}

CQvDdmTeskar4FAX::~CQvDdmTeskar4FAX() = default;

int CQvDdmTeskar4FAX::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, teskar4::kFaxPapers, kMarginsUpTo500);
}

void CQvDdmTeskar4FAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmTeskar4FAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                 int* flags, int, int) {
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}

int CQvDdmTeskar4FAX::SetForm(int n, LONG length, LONG width, const char* name, int unit) {
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmTeskar4FAX::SetForm()", kFormMm, kFormInch, n, length, width, name,
                        unit);
}
