// CQvDdmTalmeq: registrations, members and their rules, paper margins and the ignore-ID table.
#include "settingslib/models/talmeq/talmeq.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/talmeq_drivers.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/talmeq/talmeq_print.h"
#include "settingslib/models/talmeq/talmeq_records.h"
#include "settingslib/models/talmeq/talmeq_rules.h"
#include "settingslib/models/tembrol/tembrol_facts.h"
#include "settingslib/rules/model_kit.h"

namespace talmeq {
namespace {

// Both registrations below share this window, so changing either bound moves the ordinary and the
// OEM driver name together.
constexpr SupportedWindow kWindow{catalogue::kTalmeqMinVersion, catalogue::kTalmeqFamilyVersionEnd};
// Nothing here uses this object by name; it exists for what its constructor does while static
// objects are initialised, before the program asks for a model. Initialisation order between
// source files is not fixed, so its arguments must not depend on another file's dynamically
// initialised globals.
const RegisterModel<CQvDdmTalmeq> kRegistration{catalogue::TalmeqDriverName(), kKindPrinter, 1002, 1274,
                                                catalogue::kTalmeqMinVersion, 46, kWindow};
// The same class under a second driver name. Apart from the name, only 4092 in place of 1274
// differs; the other arguments repeat those above and have to be changed in both places.
const RegisterModel<CQvDdmTalmeq> kOemRegistration{catalogue::TalmeqOemDriverName(), kKindPrinter, 1002, 4092,
                                                   catalogue::kTalmeqMinVersion, 46, kWindow};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    AC_SPL_SetDefault,
    MakeChoice<AC_PaperSize>,
    AC_PaperSize2,
    AC_PaperSize3,
    AC_OutPaperSize,
    MakeChoice<AC_PrintType>,
    AC_ConfidentialDocumentName,
    AC_PaperSource,
    AC_FrontCoverBin,
    AC_BackCoverBin,
    AC_InsertSheetInterposerBin,
    AC_OutBin,
    AC_OutputSelection,
    AC_EnableMixsizePrint,
    AC_TonerSave,
    AC_GradationEnhance,
    AC_PaperType,
    AC_PaperTypeForAPS,
    MakeChoice<AC_PrintMode>,
    AC_GuaranteePrintDocProp,
    AC_BarcodeMode,
    AC_Res,
    AC_SeparatorSheet,
    AC_ThinkGreenPrint,
    // Finishing the printer does not have.
    AC_OffsetCatch,
    AC_Staple,
    AC_Punch,
    AC_NumOfPunchHoles,
    AC_UseSaddleStapler,
    AC_Folding,
    AC_SintenBoxNumber,
    // Constraint rules.
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_PAPERSIZEtoFRONTCOVERTRAY,
    CSR_PAPERSIZEtoBACKCOVERTRAY,
    CSR_PAPERSIZEtoINSERTSHEETTRAY,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PRINTMODEtoRESOLUTION,
    CSR_RESOLUTIONtoPAPERSIZE,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_HDD,
    CSR_ECOPRINTtoPAPERTYPE,
    CSR_ECOPRINTtoPAPERTYPEFOSAPS,
    CSR_ECOPRINTtoTONERSAVE,
    CSR_PAPERSIZEtoSEPARATOR_SHEET,
    // Inherited rules switched off.
    CSR_PAPERSIZEtoOUTBIN,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERSIZE,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FINISHING_FOLDtoPAGECOMPOSETYPE,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_BOOKLETPARTITION_AUTOtoFINISHING_FOLD,
    CSR_FINISHING_FOLDtoCOVERSHEET,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_OUTPUTSELECTtoPAPERTYPE,
    CSR_OUTPUTSELECTtoPAPERTYPEAPS,
    CSR_COVERtoOUTBINtoPAPERTYPE,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoCOVER,
    CSR_PUNCHtoPAPERTYPE,
    CSR_PUNCHtoAPSPAPERTYPE,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_FOLDINGtoPAPERTYPE,
    CSR_FOLDINGtoAPSPAPERTYPE,
    CSR_COVERBINtoFOLDING,
    CSR_FOLDINGtoCOLLATE,
    CSR_FINISHERtoMIXSTAPLE,
    CSR_STAPLEto3PUNCH,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_COVERBINtoPAPERTYPE,
    CSR_TOPLEFTtoPUNCH,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_OFFSETUNITTtoCOLLATE,
    CSR_OFFSETUNITTtoNUP,
    CSR_OFFSETUNITTtoPAGECOMPOSE,
    CSR_OFFSETUNITtoCOVER,
    CSR_PAGESAVEtoOFFSETUNIT,
    CSR_PRINTTYPEtoBOXNUMBER,
    CSR_PRINTTYPEtoDOCUMENTNAME,
    CSR_BARCODEMODEtoSHINTENBOX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_FOLDINGtoSEPARATORSHEET,
    CSR_FOLDINGtoMIXSIZEPRINT,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeTrayFallback<DEVAC_TrayModuleSelect>,
    MakeClass<DEVAC_Memory>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_RAMDisk>,
    DEVAC_PaperSizeGroup,
    DEVAC_8K16K,
    DEVAC_Finisher,
    DEVAC_EXIT2TRAY,
    DEVAC_PunchHoleStatusToPunchHole,
    DEVAC_BookletTray,
    DEVCSR_HDDtoMEMORY,
    DEVCSR_RAMDisktoMEMORY,
    DEVCSR_RAMDisktoHDD,
    DEVCSR_FINISHERtoBOOKLETTRAY,
    DEVCSR_FINISHERtoPUNCHHOLE,
    DEVCSR_EXIT2toFINISHER,
};
// Counts 24 print settings, 7 finishing entries, 15 rules, 54 rules switched off and 17 device
// options: 24 + 7 + 15 + 54 + 17 = 117. Adding or dropping an entry stops the build until the
// number is changed too. Only the count is checked: a swapped order, or one entry listed twice
// while another is left out, still passes.
static_assert(std::size(kMembers) == 117);

}  // namespace
}  // namespace talmeq

using namespace talmeq;

// Passes its arguments to CQvDdmTembrol unchanged, then adapts the finished base in two steps: its
// own members first, then its own ignore-ID table.
CQvDdmTalmeq::CQvDdmTalmeq(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                           LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmTembrol(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Has to follow the base constructor, because the entries replace inherited members, which must
  // exist by then.
  AddMembers(*this, kMembers);
  // The class name fixes the call to this version. A class derived from this one does not get its
  // own table from here and has to build it in its own constructor.
  CQvDdmTalmeq::CreateIgnoreIDTable();
}

// Adds no cleanup of its own; what the constructor set up is left to the destructors of the data
// members and bases.
CQvDdmTalmeq::~CQvDdmTalmeq() = default;

// Holds no logic of its own: CheckPaperMargins decides, using this model's paper table and margin
// limits, and its result is returned as it is. Both pointers are handed on without a test, so a
// different paper or limit is a matter of changing the tables, not this method.
int CQvDdmTalmeq::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Sets the table as a whole instead of adding to it, so calling it again gives the same result.
void CQvDdmTalmeq::CreateIgnoreIDTable() {
  // Gives up the rest of the time slice to a ready thread, without a minimum wait; it comes before
  // the trace scope and so lies outside it.
  Sleep(0);
  // Must stay a named variable: it lives until the method returns and so covers the assignment,
  // whereas an unnamed temporary would end on this line.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Drops whatever the base put in the table; an inherited ID that should still be ignored has to
  // be listed here again.
  ignoreTable_ = {19, -1};
}
