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

// Puts the fax driver into the model registry and equips each object in a fixed order. The
// CQvDdmTembrol2FAX constructor runs first, then the rows of kMembers are added over what it
// built, and last the ignore-ID table is set.
const RegisterModel<CQvDdmEstvolFAX> kRegistration{catalogue::EstvolFaxDriverName(), kKindFax, 199, 1497,
                                                   catalogue::kEstvolFaxMinVersion, 46,
                                                   catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmTembrol2FAX part; each replaces an inherited member but the clip
// coordinate.
constexpr MemberSpec kMembers[] = {
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Rotate,
    AC_ClipCoordinate,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
};
// Adding or dropping a row stops the build until this number is changed too.
static_assert(std::size(kMembers) == 5);

}  // namespace

}  // namespace tembrol::estvol_fax

CQvDdmEstvolFAX::CQvDdmEstvolFAX(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol2FAX(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The inherited members these rows replace exist by now, because the base constructor has
  // finished.
  AddMembers(*this, tembrol::estvol_fax::kMembers);
  CQvDdmEstvolFAX::CreateIgnoreIDTable();
}

CQvDdmEstvolFAX::~CQvDdmEstvolFAX() = default;

void CQvDdmEstvolFAX::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // The assignment replaces the table as a whole, so nothing set by the base constructor is kept.
  ignoreTable_ = {19, -1};
}
