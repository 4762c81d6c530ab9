// CQvDdmPrazel: registrations, members and the ignore-ID table.
#include "platform/win/winbase.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/vreska.h"
#include "settingslib/models/tembrol/vreska_print.h"
#include "settingslib/models/tembrol/vreska_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::prazel {
namespace {

// Registers one class for three driver names and builds its objects on top of CQvDdmVreska. The
// three rows differ only in the name index and in the number from 1498 to 1500, so every printer
// gets the same members and the same behaviour. Construction goes from the base class to the rows
// of kMembers, paper and colour converters first, then device options, then constraint rules, and
// ends with the ignore-ID table.
const RegisterModel<CQvDdmPrazel> kRegistrations[] = {
    {catalogue::PrazelDriverName(0), 100, 1033, 1498, catalogue::kPrazelMinVersion, 46, catalogue::kTembrolVersionEnd},
    {catalogue::PrazelDriverName(1), 100, 1033, 1499, catalogue::kPrazelMinVersion, 46, catalogue::kTembrolVersionEnd},
    {catalogue::PrazelDriverName(2), 100, 1033, 1500, catalogue::kPrazelMinVersion, 46, catalogue::kTembrolVersionEnd},
};

// In construction order, after the CQvDdmVreska part; each replaces an inherited member but the preview, the tray
// module and its rule.
constexpr MemberSpec kMembers[] = {
    // Paper sizes and types, box number, colour levels and preview.
    MakeEveryConditionChoice<AC_PaperSize>,
    MakeEveryConditionChoice<AC_OutPaperSize>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    AC_SintenBoxNumber,
    MakeClass<AC_AdjustColorLowBlack>,
    MakeClass<AC_AdjustColorMidBlack>,
    MakeClass<AC_AdjustColorHighBlack>,
    AC_DirectionOfFolding,
    AC_PreviewDevice,
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    DEVCSR_TRAYMODLEtoFINISHER,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_HDD,
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
};
// 15 converters, 3 device-option members and 38 constraint rules make 56; a row added or lost by
// accident stops the build.
static_assert(std::size(kMembers) == 56);

}  // namespace
}  // namespace tembrol::prazel

CQvDdmPrazel::CQvDdmPrazel(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmVreska(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Must follow the base constructor, since most rows replace members that it has added.
  AddMembers(*this, tembrol::prazel::kMembers);
  // The class name in the call ties it to this table. A class derived from this one would not have
  // its override reached from here, and has to set its own table in its own constructor.
  CQvDdmPrazel::CreateIgnoreIDTable();
}

CQvDdmPrazel::~CQvDdmPrazel() = default;

void CQvDdmPrazel::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice without a minimum wait.
  Sleep(0);
  // Lives until the function returns, so the trace scope covers the assignment below.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Replaces the table set during base construction instead of adding to it, so an ID the base
  // class ignored has to be repeated here to stay ignored.
  ignoreTable_ = {19, -1};
}
