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
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    fax::MakeCustomEdge<AC_CsutomPaperSizeL>,
    AC_Rotate,
    AC_ClipCoordinate,
    MakeClass<DEVAC_PaperSizeGroup>,
    CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION,
};
static_assert(std::size(kMembers) == 7);

constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 28, 258, 257, 283, 282, kListEnd};
constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};

// The user papers the fax takes, in 0.1 mm.
constexpr PaperWindow kUserPaperWindow{890, 2970, 980, 4830};

}  // namespace

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  fax::ResetLackingSizes(set, fax::GroupLacks(set, kGroup1Lacks, kGroup2Lacks, kGroup034Lacks));
  return 1;
}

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
  Sleep(0);
  CTraceScope scope(u"", u"LO_CSR_PAPERSIZEtoPAPERSIZE_USERDEFINITION", nullptr, 0);
  scratch.reset();
  if (flags) UserPaperFlags(*this, kUserPaperWindow, flags);
  return 1;
}
