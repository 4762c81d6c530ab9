// CQvDdmQT5270LK: registration and members.
#include "settingslib/models/qt5270lk/qt5270lk.h"

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5270lk/qt5270lk_print.h"
#include "settingslib/models/qt5270lk/qt5270lk_rules.h"
#include "settingslib/rules/model_kit.h"

namespace qt5270lk {
namespace {

const RegisterModel<CQvDdmQT5270LK> kRegistration{catalogue::QT5270LKDriverName(), kKindPrinter, 1023, 1432,
                                                  catalogue::kQT5270LKMinVersion, 46, catalogue::kDumarelVersionEnd};

// In construction order; a member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Paper, output and finishing: the family's and the QT5200LK's, narrowed; staples and punching withdrawn.
    MakeWordFirstChoiceAskingOnce<qt5200lk::AC_SPL_SetDefault>,
    dumarel::AC_PaperSize,
    AC_OutPaperSize,
    AC_Staple,
    AC_Punch,
    AC_OutBin,
    MakeWordFirstChoice<qt5200lk::AC_OutputSelection>,
    AC_OffsetCatch,
    // Layout, copies and offset steps.
    MakeClass<common::AC_FitToOutPaperNineUpTargetsFirst>,
    MakeClass<common::AC_NupNineUpTargetsFirst>,
    AC_Copies,
    AC_Collate,
    AC_DepartmentSort,
    AC_SpecifyPages,
    AC_SpecifyUnits,
    AC_ColorUDPrint,
    AC_PosterDivision,
    // Colour balance of black, resolution and forms.
    common::AC_AdjustColorBalance,
    MakeClass<common::AC_AdjustColorLowBlack>,
    MakeClass<common::AC_AdjustColorMidBlack>,
    MakeClass<common::AC_AdjustColorHighBlack>,
    AC_Res,
    AC_FormMake,
    AC_SwitchDuplexInJob,
    AC_PaperMargin,
    AC_BarcodeMode,
    AC_DashedLineCycle,
    AC_SeparatorSheet,
    AC_ScreenAdjust,
    AC_PaperColorAPS,
    AC_DisplayOversizePaper,
    AC_DisplayWarning,
    AC_SpecifyMargins,
    // Mixed sizes, binding and scaling.
    MakeWordFirstChoice<AC_EnableMixsizePrint>,
    common::AC_MixPageOrientation,
    AC_AlignMixPageOrient,
    AC_BindEdge,
    AC_IndependentScaling,
    AC_ScalingVertical,
    AC_ScalingHorizontal,
    AC_ClipCoordinate,
    AC_PseudoAlphablend,
    AC_PaperType,
    AC_PaperTypeForAPS,
    // Withdrawn settings, and the print type.
    AC_DevmodeBufferCheck,
    AC_TrustMarking,
    AC_StampTypeAS,
    AC_StampPositionAS,
    AC_PrintType,
    // Rules on paper, output and layout.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OUTPUTPAPERSIZEtoPAPERSIZE,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OUTBINtoPAPERSIZE,
    CSR_PAPERSIZE_OUTPAPERtoFACECOVERBIN,
    CSR_PAPERSIZE_OUTPAPERtoBACKCOVER,
    CSR_PAPERSIZE_OUTPAPERtoINSERTSHEETTRAY,
    CSR_PAPERSIZE_OUTPAPERtoOHPINSERTSHEETBIN,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_BARCODEMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_UNIVERSALEMPHASISPRINTtoUSUZIMI,
    CSR_UNIVERSALEMPHASISPRINTtoSTAMP,
    CSR_UNIVERSALEMPHASISPRINTtoHEADERFOOTER,
    CSR_CREATEFORM_FORMOVERLAY,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_OHPINSERTSHEETtoSEPARATORSHEET,
    CSR_BOOKLETNUMtoMAXBOKLET,
    // Rules switched off.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoSTAPLE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPES,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_OUTPUTtoSTAPLEPOSITION,
    CSR_OUTPUTtoPUNCHPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_OUTPUTtoPAPERTYPE,
    CSR_OUTPUTtoPAPERTYPES,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_PUNCHtoFOLDING,
    CSR_FOLDINGtoCOVER,
    CSR_PAPERTYPEtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTPUTSELECTIONtoOHPINSERTSHEET,
    CSR_STAPLEPOSITIONtoOHPINSERTSHEET,
    CSR_FOLDINGtoOHPINSERTSHEET,
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoOHPINSERTSHEET,
    // Device options.
    DEVAC_DuplexUnit,
    MakePaperSizeGroup<dumarel::DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_EXIT2>,
    MakeClass<dumarel::DEVAC_SIDETRAY>,
    MakeClass<dumarel::DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_JobOwnerName,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
};
static_assert(std::size(kMembers) == 142);

}  // namespace
}  // namespace qt5270lk

CQvDdmQT5270LK::CQvDdmQT5270LK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmQT5200LK(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, qt5270lk::kMembers);
  CQvDdmQT5270LK::CreateIgnoreIDTable();
}

CQvDdmQT5270LK::~CQvDdmQT5270LK() = default;
