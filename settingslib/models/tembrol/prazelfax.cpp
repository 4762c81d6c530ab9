// CQvDdmPrazelFAX: registrations, members, the paper-size group correction, the user-paper fact and the
// ignore-ID table.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/vreska_fax.h"
#include "settingslib/models/tembrol/vreskafax.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::prazel_fax {
namespace {

const RegisterModel<CQvDdmPrazelFAX> kRegistrations[] = {
    {catalogue::PrazelFaxDriverName(0), kKindFax, 200, 1501, catalogue::kPrazelFaxMinVersion, 46,
     catalogue::kTembrolVersionEnd},
    {catalogue::PrazelFaxDriverName(1), kKindFax, 200, 1502, catalogue::kPrazelFaxMinVersion, 46,
     catalogue::kTembrolVersionEnd},
    {catalogue::PrazelFaxDriverName(2), kKindFax, 200, 1503, catalogue::kPrazelFaxMinVersion, 46,
     catalogue::kTembrolVersionEnd},
};

// In construction order, after the CQvDdmVreskaFAX part; each replaces an inherited member but the clip
// coordinate.
constexpr MemberSpec kMembers[] = {
    AC_PaperSize,
    AC_OutPaperSize,
    fax::MakeCustomEdge<AC_CsutomPaperSizeL>,
    AC_Rotate,
    AC_ClipCoordinate,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 7);

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 2970, 980, 4830};

}  // namespace

}  // namespace tembrol::prazel_fax

using namespace tembrol::prazel_fax;

CQvDdmPrazelFAX::CQvDdmPrazelFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVreskaFAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmPrazelFAX::CreateIgnoreIDTable();
}

CQvDdmPrazelFAX::~CQvDdmPrazelFAX() = default;

void CQvDdmPrazelFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}

int CQvDdmPrazelFAX::LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION(CAttrSet*, std::unique_ptr<CConstraintRule> scratch,
                                                                int* flags, int, int) {
  Sleep(0);  // every test slot yields first
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  const auto freedOnReturn = std::move(scratch);
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
