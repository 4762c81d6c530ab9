// CQvDdmOrbaldiP: its two registrations, members, paper margins and staple-position fact.
#include "settingslib/models/orbaldi2/orbaldip.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/orbaldip_drivers.h"
#include "settingslib/models/orbaldi2/orbaldip_print.h"
#include "settingslib/models/orbaldi2/orbaldip_rules.h"
#include "settingslib/rules/model_kit.h"

namespace orbaldip {
namespace {

constexpr SupportedWindow kWindow{catalogue::kOrbaldiPMinVersion, catalogue::kOrbaldiPVersionEnd};
constexpr DWORD kMin = catalogue::kOrbaldiPMinVersion;
const RegisterModel<CQvDdmOrbaldiP> kFirst{catalogue::OrbaldiPDriverName(0), 100, 1008, 1301, kMin, 46, kWindow};
const RegisterModel<CQvDdmOrbaldiP> kSecond{catalogue::OrbaldiPDriverName(2), 100, 1008, 4093, kMin, 46, kWindow};

namespace print2 = tembrol::print2;

// In construction order, after the CQvDdmOrbaldiPL_uKRW part; each replaces an inherited member of the same
// name but those marked new.
constexpr MemberSpec kMembers[] = {
    // Paper, trays, output, finishing, print type, quality and layout.
    MakeChoice<orbaldi::AC_SPL_SetDefault>,
    MakeClass<AC_PaperSize>,
    AC_PaperSize2,  // new
    AC_OutPaperSize,
    MakeEveryConditionChoice<AC_OutBin>,
    MakeClass<AC_OutputSelection>,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OHPInsertSheetBin,
    AC_SeparatorSheet,
    orbaldi::kPaperTypeAll,
    AC_PaperTypeForAPS,
    MakeClass<AC_Staple>,
    MakeClass<AC_Punch>,
    MakeChoice<AC_NumOfPunchHoles>,
    MakeChoice<AC_PrintType>,
    AC_BarcodeMode,
    orbaldi::AC_GradationEnhance,
    talmeq::AC_TonerSave,
    MakeChoice<print2::AC_EnableMixsizePrint>,
    print2::AC_AlignMixPageOrient,  // new
    print2::AC_BindEdge,            // new
    print2::AC_MixPageOrientation,
    print2::AC_IndependentScaling,  // new
    print2::AC_ScalingVertical,     // new
    print2::AC_ScalingHorizontal,   // new
    AC_SintenBoxNumber,
    // Constraint rules: output size, paper source, paper size.
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoOHPINSERTSHEETBIN,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPERSIZEtoOUTBIN,
    // Positions, bins, resolution, print type and finisher.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoDISPLAYOVERSIZE,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,  // new
    CSR_PAPERSOURCEtoPAPERTYPEAPS,   // new
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FRONTCOVERTRAYtoPUNCHPOSITION,   // new
    CSR_BACKCOVERTRAYtoPUNCHPOSITION,    // new
    CSR_INSERTSHEETTRAYtoPUNCHPOSITION,  // new
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_HDD,       // new
    CSR_FINISHER,  // new
    // Device options.
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_HDDtoPrintType>,    // new
    MakeClass<DEVAC_RAMDisk>,           // new
    MakeTrayFallback<DEVAC_TrayModuleSelect>,  // new
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_Finisher2>,  // new
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    DEVCSR_HDDtoFINISHER,         // new
    DEVCSR_RAMDisktoHDD,          // new
    DEVCSR_RAMDisktoMEMORY,       // new
    DEVCSR_TRAYMODULEtoFINISHER,  // new
    DEVCSR_TRAYMODULEtoBIGTRAY,   // new
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_EXIT2toFINISHER,
};
static_assert(std::size(kMembers) == 73);

}  // namespace
}  // namespace orbaldip

using namespace orbaldip;

CQvDdmOrbaldiP::CQvDdmOrbaldiP(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmOrbaldiPL_uKRW(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion,
                           defaultMargin) {
  AddMembers(*this, kMembers);
  CQvDdmOrbaldiPL_uKRW::CreateIgnoreIDTable();
}

CQvDdmOrbaldiP::~CQvDdmOrbaldiP() = default;

int CQvDdmOrbaldiP::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  Sleep(0);  // as every operation of the class
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

int CQvDdmOrbaldiP::LO_CSR_PAPERSIZEtoSTAPLEPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int,
                                                     int, int) {
  Sleep(0);  // every test slot yields first
  return EvaluateFact(std::move(scratch), set, kStaplePositionFact);
}

int CQvDdmOrbaldiP::LO_CSR_COVERBINtoCOVERTYPE(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch, int a3, int a4,
                                               int a5) {
  Sleep(0);  // every test slot yields first
  return CQvDdmOrbaldiPL_uKRW::LO_CSR_COVERBINtoCOVERTYPE(set, std::move(scratch), a3, a4, a5);
}

int CQvDdmOrbaldiP::LO_CSR_INPUTBINtoPUNCHPOSITION(CAttrSet* set, std::unique_ptr<CConstraintRule> scratch,
                                                   int* result, int a4, int a5) {
  Sleep(0);  // every test slot yields first
  return CQvDdmOrbaldiPL_uKRW::LO_CSR_INPUTBINtoPUNCHPOSITION(set, std::move(scratch), result, a4, a5);
}
