// CQvDvmdParvenke: registrations, members, the device converter and the ignore-ID table.
#include "settingslib/models/wideformat/parvenke.h"

#include <memory>
#include <vector>

#include "platform/win/winbase.h"
#include "settingslib/catalogue/oem_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/wideformat/parvenke_print.h"
#include "settingslib/models/wideformat/parvenke_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/value_kit.h"

namespace parvenke {
namespace {

// Models 5001 to 5004, one driver name each, in that order.
const auto kRegistrations = [] {
  std::vector<std::unique_ptr<RegisterModel<CQvDvmdParvenke>>> r;
  for (int i = 0; i < catalogue::kLayoutWideFormat.count; ++i)
    r.push_back(std::make_unique<RegisterModel<CQvDvmdParvenke>>(catalogue::WideFormatDriverName(i), kKindWideFormat,
                                                                 401, 5001 + i, catalogue::kWideFormatMinVersion, 0,
                                                                 0xFFFFFFFF));
  return r;
}();

// In construction order.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    MakeChoice<AC_SPL_SetJobID>,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_Scale,
    AC_Orientation,
    AC_NupOrientation,
    AC_PageRotate,
    AC_FitToOutPaper,
    AC_Nup,
    AC_OutBin,
    AC_PaperSource,
    AC_Copies,
    AC_Collate,
    AC_DepartmentSort,
    AC_PaperType,
    AC_BindingMarginPlace,
    AC_PrintMode,
    AC_AdjustObjectContrast,
    AC_Res,
    AC_ColorToBlack,
    MakeChoice<AC_DocumentMonitor>,
    AC_Zoom,
    AC_Folding,
    AC_FitToImageSize,
    AC_SynchronizedCut,
    MakeChoice<AC_SynchronizedCutLength>,
    AC_OutputOrientation,
    AC_PrintPreview,
    AC_PrintToFile,
    AC_ReversePrint,
    AC_FoldingAdjustment,
    AC_FoldingRotate,
    AC_FoldingCornerFold,
    AC_Baler,
    AC_OutputDestination,
    // Constraint rules.
    CSR_FITTOIMAGESIZEtoOUTPUTORIENTATION,
    CSR_FITTOIMAGESIZEtoNUP,
    CSR_FITTOIMAGESIZEtoPAPERSIZE,
    CSR_MARGINSIDEtoPAPERSIZE,
    CSR_NUPtoPAPERSIZE,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    // Device options.
    MakeClass<DEVAC_JobParameterSetting>,
};
static_assert(std::size(kMembers) == 43);

}  // namespace

bool JobModelOwner(CMemberLists& owner) {
  CDrvQvBase* o = OwnerObject(owner);
  return o && (o->RegisteredModelId() == 5002 || o->RegisteredModelId() == 5003);
}

int DEVAC_JobParameterSetting::Convert(LONG, const char*, CAttrSet* set) {
  const DWORD targets[] = {1040};
  const Arg off[] = {0};
  if (set && value_tests::Is(set, 1032, 0) && set->Find(1040))
    WriteTargets(set, targets, off);
  return 1;
}

}  // namespace parvenke

CQvDvmdParvenke::CQvDvmdParvenke(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CDrvQvBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, parvenke::kMembers);
  CQvDvmdParvenke::CreateIgnoreIDTable();
}

CQvDvmdParvenke::~CQvDvmdParvenke() = default;

void CQvDvmdParvenke::CreateIgnoreIDTable() {
  Sleep(0);
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  ignoreTable_ = {19, -1};
}
