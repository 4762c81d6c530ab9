// CQvDdmQT5200LK: registration and members.
#include "settingslib/models/qt5200lk/qt5200lk.h"

#include "settingslib/catalogue/dumarel_drivers.h"
#include "settingslib/models/qt5200lk/qt5200lk_print.h"
#include "settingslib/models/qt5200lk/qt5200lk_records.h"
#include "settingslib/models/qt5200lk/qt5200lk_rules.h"
#include "settingslib/rules/model_kit.h"

namespace qt5200lk {
namespace {

const RegisterModel<CQvDdmQT5200LK> kRegistration{catalogue::QT5200LKDriverName(), kKindPrinter, 136, 1283,
                                                  catalogue::kQT5200LKMinVersion, 46, catalogue::kDumarelVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings narrowed to the model's trays and bins.
    MakeWordFirstChoiceAskingOnce<AC_SPL_SetDefault>,
    AC_PaperSource,
    AC_OHPInsertSheetBin,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_Staple,
    AC_Punch,
    AC_NumOfPunchHoles,
    MakeWordFirstChoice<AC_OutBin>,
    MakeWordFirstChoice<AC_OutputSelection>,
    MakeClass<common::AC_SintenBoxPassword>,
    // The model's own settings.
    AC_TrueTypeBitmap,
    AC_Folding,
    AC_UseSaddleStapler,
    AC_StampTypeAS,
    AC_StampPositionAS,
    // Rules.
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoSTAPLE,
    CSR_OUTBINtoPAPERSIZE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPES,
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETNUMtoMAXBOKLET,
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
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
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
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_FORMDIRECTORY_REGFORMNAME,
    // Device options.
    DEVAC_HDD,
    DEVAC_TRAYMODULESELECT,
    DEVAC_Finisher,
    DEVAC_LargeTray,
    DEVAC_BookletTray,
    DEVCSR_FINISHERtoEXIT2TRAY,
    DEVCSR_HDDtoFINISHER,
    DEVCSR_HDDtoBOOKLETTRAY,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
};
static_assert(std::size(kMembers) == 67);

}  // namespace
}  // namespace qt5200lk

CQvDdmQT5200LK::CQvDdmQT5200LK(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                               LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmDumarel_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  AddMembers(*this, qt5200lk::kMembers);
  DeclarePasswordItems(*this, qt5200lk::kDevicePasswords);
  CQvDdmDumarel_a::CreateIgnoreIDTable();
}

CQvDdmQT5200LK::~CQvDdmQT5200LK() = default;
