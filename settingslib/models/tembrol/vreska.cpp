// CQvDdmVreska: registrations, members and the ignore-ID table.
#include "settingslib/models/tembrol/vreska.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/vreska_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/tembrol/vreska_print.h"
#include "settingslib/models/tembrol/vreska_rules.h"
#include "settingslib/rules/model_kit.h"

namespace tembrol::vreska {
namespace {

// Registers two driver names for one printer class and builds each object's list of converters and
// rules. The constructor lets the CQvDdmTembrol part build itself first, then adds kMembers and
// sets the ignore-ID table, so this class's entries and table come after the parent's work.
const RegisterModel<CQvDdmVreska> kRegistration{catalogue::VreskaDriverName(0), 100, 1009, 1302,
                                                catalogue::kVreskaMinVersion, 46, catalogue::kTembrolVersionEnd};
// Differs from the first registration only in the driver name index and in 1303 against 1302; a
// change to the shared version bounds or other numbers belongs in both.
const RegisterModel<CQvDdmVreska> kSecondRegistration{catalogue::VreskaDriverName(1), 100, 1009, 1303,
                                                      catalogue::kVreskaMinVersion, 46,
                                                      catalogue::kTembrolVersionEnd};

// In construction order, after the CQvDdmTembrol part.
constexpr MemberSpec kMembers[] = {
    // Paper, output and paper types.
    MakeChoice<vreska::AC_SPL_SetDefault>,
    MakeEveryConditionChoice<AC_PaperSize>,
    MakeEveryConditionChoice<AC_OutPaperSize>,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeEveryConditionChoice<AC_OutputSelection>,
    AC_PaperType,
    AC_PaperTypeForAPS,
    // Print type, quality and folding direction.
    print2::AC_MixPageOrientation,
    MakeChoice<AC_PrintType>,
    MakeChoice<AC_PrintMode>,
    AC_Res,
    AC_BarcodeMode,
    AC_ScreenAdjust,
    AC_DirectionOfFolding,
    // OHP interleaf sheets.
    AC_OHPInsertSeet,
    AC_OHPInsertSheet,
    AC_OHPInsertSeetType,
    AC_OHPInsertSheetType,
    AC_OHPInsertSheetBin,
    // Layout.
    MakeChoice<print2::AC_EnableMixsizePrint>,
    print2::AC_AlignMixPageOrient,
    print2::AC_BindEdge,
    print2::AC_IndependentScaling,
    print2::AC_ScalingVertical,
    print2::AC_ScalingHorizontal,
    print2::AC_ClipCoordinate,
    print2::AC_PseudoAlphablend,
    // Refused colour and image-quality keywords.
    AC_SPL_SetColorMode,
    AC_VagueAuto,
    AC_AdjustQuality,
    AC_Qualitytype,
    AC_IntentType,
    AC_ImageAutoAdjust,
    AC_AdjustColorBalance,
    AC_AdjustObjectChroma,
    AC_AdjustColorLow,
    AC_AdjustColorMid,
    AC_AdjustColorHigh,
    AC_ProfileType,
    AC_ProfileWhitePoint,
    AC_ProfileGamma,
    AC_ICCProfileMonitorFile,
    AC_ICCProfileImageFile,
    AC_GrayH,
    AC_Trapping,
    AC_NIERange,
    AC_SpecifyScreen,
    AC_UseDmColor,
    // Constraint rules.
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_STAPLEto3PUNCH,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_PAPERTYPEtoOHPINSERTSHEET,
    CSR_OHPINSERTSHEETBINtoPAPERTYPE,
    CSR_DUPLEXtoOHPINSERTSHEET,
    CSR_INPUTBINtoOHPINSERTSHEETBIN,
    CSR_FRONTCOVERBINtoOHPINSERTSHEETBIN,
    CSR_BACKCOVERBINtoOHPINSERTSHEETBIN,
    CSR_INSERTSHEETtoOHPINSERTSHEETBIN,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_OFFSETCATCHtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_FINISHING_FOLDtoOHPINSERTSHEET,
    CSR_OFFSETUNITtoOHPINSERTSHEET,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_HDD,
    CSR_COLORMODEtoICMMODE,
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeClass<DEVAC_HDD>,
    DEVAC_RestrictColorMode,
    DEVCSR_RAMDisktoHDD,
    DEVCSR_HDDtoBookletTray,
};
// Stops the build when an entry is added or dropped without updating the count. It can't notice a
// swapped order or one entry exchanged for another.
static_assert(std::size(kMembers) == 98);

}  // namespace
}  // namespace tembrol::vreska

CQvDdmVreska::CQvDdmVreska(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Unqualified names in the table are looked up in tembrol::vreska first, so AC_PaperSize and
  // AC_Res are this generation's own versions, while entries marked print2:: come from that
  // namespace. Dropping or adding a qualifier can therefore pick another converter without
  // changing the count.
  AddMembers(*this, tembrol::vreska::kMembers);
  // The class name fixes which version runs. An override in a derived class such as CQvDdmPrazel
  // is not reached from here, as that part of the object is not yet constructed.
  CQvDdmVreska::CreateIgnoreIDTable();
}

CQvDdmVreska::~CQvDdmVreska() = default;

void CQvDdmVreska::CreateIgnoreIDTable() {
  // A zero wait only offers the rest of the time slice to another ready thread; it adds no fixed
  // delay.
  Sleep(0);
  // A local object, so the trace scope stays open until the table has been assigned and the method
  // returns.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Assigns the whole table instead of adding to it, so a repeated call still leaves just 19 and
  // -1, and nothing set earlier by the parent remains.
  ignoreTable_ = {19, -1};
}
