// CQvDdmEstvolFAX: registration, members, the paper-size group correction and the ignore-ID table.
#include "settingslib/models/tembrol/estvolfax.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/tembrol_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/estvol_fax.h"
#include "settingslib/models/tembrol/tembrolfax_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::estvol_fax {
namespace {

const RegisterModel<CQvDdmEstvolFAX> kRegistration{catalogue::EstvolFaxDriverName(), kKindFax, 199, 1497,
                                                   catalogue::kEstvolFaxMinVersion, 46,
                                                   catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmTembrol2FAX part; each replaces an inherited member but the clip
// coordinate.
constexpr MemberSpec kMembers[] = {
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_Rotate,
    AC_ClipCoordinate,
    MakeClass<DEVAC_PaperSizeGroup>,
};
static_assert(std::size(kMembers) == 5);

constexpr LONG kGroup1Lacks[] = {278, 6, 7, 259, 280, 20, 27, 37, 30, 28, 258, 257, 283, 282, kListEnd};
constexpr LONG kGroup2Lacks[] = {43, 73, 6, 7, 259, 280, 82, kListEnd};
constexpr LONG kGroup034Lacks[] = {12, 88, 43, 73, 258, 257, 283, 282, 82, kListEnd};

}  // namespace

int DEVAC_PaperSizeGroup::Convert(LONG, const char*, CAttrSet* set) {
  fax::ResetLackingSizes(set, fax::GroupLacks(set, kGroup1Lacks, kGroup2Lacks, kGroup034Lacks));
  return 1;
}

}  // namespace tembrol::estvol_fax

CQvDdmEstvolFAX::CQvDdmEstvolFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, tembrol::estvol_fax::kMembers);
  CQvDdmEstvolFAX::CreateIgnoreIDTable();
}

CQvDdmEstvolFAX::~CQvDdmEstvolFAX() = default;

void CQvDdmEstvolFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
