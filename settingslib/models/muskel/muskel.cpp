// CQvDdmMuskel_31: registrations, members, paper margins, user forms, job owner and the ignore-ID table.
#include "settingslib/models/muskel/muskel.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/muskel_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/muskel/muskel_finishing_rules.h"
#include "settingslib/models/muskel/muskel_options.h"
#include "settingslib/models/muskel/muskel_print.h"
#include "settingslib/models/muskel/muskel_records.h"
#include "settingslib/models/muskel/muskel_rules.h"
#include "settingslib/rules/model_kit.h"
#include "settingslib/rules/record_trace_kit.h"

namespace muskel {
namespace {

// Built during static initialisation, with no caller naming it. MuskelDriverName() may therefore
// run before the globals of other source files are set up and must not depend on them.
const RegisterModel<CQvDdmMuskel_31> kRegistration{catalogue::MuskelDriverName(), kKindPrinter, 129, 1083,
                                                   catalogue::kMuskelMinVersion, 46, catalogue::kMuskelVersionEnd};
// A second driver name for the same class. It differs from the registration above in the name, the
// 4063 in place of 1083 and the minimum version; the version end is shared. A change to the
// constructor or to kMembers therefore reaches both driver names.
const RegisterModel<CQvDdmMuskel_31> kOemRegistration{catalogue::MuskelOemDriverName(), kKindPrinter, 129, 4063,
                                                      catalogue::kMuskelOemMinVersion, 46,
                                                      catalogue::kMuskelVersionEnd};

// In construction order; each member replaces an inherited one of the same name.
constexpr MemberSpec kMembers[] = {
    // Print settings.
    MakeWordFirstChoice<AC_SPL_SetDefault>,
    AC_SPL_SetColorMode,
    MakeChoice<AC_PaperSize>,
    MakeChoice<AC_OutPaperSize>,
    AC_Duplex,
    MakeWordFirstChoice<AC_OutBin>,
    AC_PaperSource,
    MakeWordFirstChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    AC_PrintType,
    AC_CoverType,
    AC_PrintToCover,
    AC_TopCover,
    AC_FrontCoverBin,
    AC_BackCover,
    AC_BackCoverBin,
    AC_InsertSheetInterposer,
    AC_InsertSheetInterposerBin,
    MakeInsertSheetPositions<AC_InsertSheetPos>,
    AC_PrintMode,
    MakeWordFirstChoiceAskingOnce<AC_Staple>,
    MakeWordFirstChoiceAskingOnce<AC_Punch>,
    AC_NumOfPunchHoles,
    AC_Folding,
    AC_TextTrapping,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    MakeWordFirstChoice<AC_Res>,
    MakeWordFirstChoiceAskingOnce<AC_OutputSelection>,
    AC_UseSaddleStapler,
    AC_PaperTypeForAPS,
    AC_SintenBoxNumber,
    AC_SintenBoxPassword,
    AC_TrustMarking,
    // Constraint rules: paper, trays and finishing.
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_OHPINSERTSHEETBINtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoOUTPUTSELECT,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_PAPERSIZEtoPAPETYPE,
    CSR_PAPETYPEtoPAPERSIZE_USERDEFINITION,
    // Constraint rules: page composition, booklets and the binding margin.
    CSR_NUPtoPAGECOMPOSETYPE,
    CSR_NUPtoFORM,
    CSR_PAGECOMPOSETYPEtoORIGIN,
    CSR_DUPLEXtoPAGECOMPOSETYPE,
    CSR_PAGECOMPOSETYPEtoSTAPLEPOSITION,
    CSR_PAGECOMPOSETYPEtoFORM,
    CSR_PAGECOMPOSETYPEtoSTAMP,
    CSR_PAGECOMPOSETYPEtoPUNCHPOSITION,
    CSR_DUPLEXtoPAPERTYPE,
    CSR_PAGECOMPOSETYPEtoOUTPUTPAPERSIZE,
    CSR_OPTION_BOOKLET_TRAYtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETtoCOVERSHEET,
    CSR_BOOKLETNUMtoMAXBOKLET,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    // Constraint rules: binding margin and finishing orientation.
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    // Constraint rules: output, paper types, cover trays and staple and punch orientation.
    CSR_OFFSETCATCHtoCOLLATE,
    CSR_OUTPUTtoPAPERTYPE,
    CSR_OUTPUTtoPAPERTYPES,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPES,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_STAPLEPOSITIONtoPAPERTYPE,
    CSR_STAPLEPOSITIONtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Constraint rules: saddle stitching, output bins and mixed sizes.
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    CSR_OUTBINSELECTIONtoSTAPLEPOSITION,
    CSR_OUTBINtoSTAPLEPOSITION,
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_PUNCH_MIXSIZEtoPAPERSIZE,
    // Constraint rules: mixed-size and punch positions, folding.
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBINSELECTION,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_INPUTBINtoFOLDING,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLE_SADDLE_STITCHINGtoPUNCHPOSITION,
    CSR_PUNCHPOSITIONtoPAPERTYPE,
    CSR_PUNCHPOSITIONtoPAPERTYPEAPS,
    CSR_OUTBINtoPUNCHPOSITION,
    CSR_OUTPUTtoPUNCHPOSITION,
    // Constraint rules: OHP insert sheets.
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
    // Constraint rules: covers, colour mode, forms, the large trays, the finisher, print types and devices.
    CSR_BOOKLETtoFRONTCOVERSHEET,
    CSR_INSERTSHEETtoINSERTSHEETPOS,
    CSR_PAGECOMPOSEtoCOVERSHEET,
    CSR_COLORMODEtoICMMODE,
    CSR_FORMDIRECTORY_REGFORMNAME,
    CSR_INPUTBINtoSTAPLEPOSITION,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    CSR_INPUTBINtoPUNCHPOSITION,
    CSR_FINISHERtoPAPERSIZE,
    CSR_FINISHERtoOUTPUTSELECT,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_TOPTRAYtoPAPERSIZE,
    CSR_OFFSETTRAYtoOFFSETOUT,
    // Device options.
    MakeClass<DEVAC_DuplexUnit>,
    MakeClass<DEVAC_BookletTray>,
    MakeClass<DEVAC_Finisher>,
    MakeClass<DEVAC_HDD>,
    MakeClass<DEVAC_HddToOffset>,
    MakeClass<DEVAC_SIDETRAY>,
    MakeClass<DEVAC_TrayModuleSelect>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    DEVCSR_OStoJobOwner,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
    DEVCSR_FINISHERtoOPTION_BOOKLET_TRAY,
    DEVCSR_FINISHERtoOPTION_TRAYMODULE_SELECT,
    DEVCSR_HDDtoFINISHER,
};
// The terms are the 35 print settings, 108 constraint rules, 10 DEVAC options and 6 DEVCSR rules,
// 159 entries in all. A dropped or added line stops the build until the matching term is changed
// too. Only the count is checked: two swapped lines, or one replaced by a duplicate, still
// compile. The place of a rule among the 108 is also its number in muskel_finishing_rules.h, where
// CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT is 59 and CSR_OFFSETTRAYtoOFFSETOUT is 108.
static_assert(std::size(kMembers) == 35 + 108 + 10 + 6);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A1", 5940, 8410},        {"A2", 4200, 5940},        {"A3", 2970, 4200},         {"A4", 2100, 2970},
    {"A5", 1480, 2100},        {"A6", 1050, 1480},        {"B4", 2570, 3640},         {"B5", 1820, 2570},
    {"B6", 1280, 1820},        {"SRA3", 3200, 4500},      {"A4Cover", 2230, 2970},    {"4X6", 1016, 1524},
    {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},   {"7.25X10.5", 1841, 2667},  {"8X10", 2032, 2540},
    {"8.46X12.4", 2150, 3150}, {"8.5X11", 2159, 2794},    {"8.5X13", 2159, 3302},     {"8.5X14", 2159, 3556},
    {"9X11", 2286, 2794},      {"10X11", 2540, 2794},     {"11X15", 2794, 3810},      {"11X17", 2794, 4318},
    {"12X18", 3048, 4572},     {"Hagaki", 1000, 1480},    {"OhhukuHagakiYoko", 1480, 2000},
    {"JENVCHOU3", 1200, 2350}, {"16KAI", 1940, 2670},     {"8KAI", 2670, 3880},
};

// User-defined paper: long edge 100.0 to 1200.0 mm, short edge 100.0 to 305.0 mm (or in 0.01 inch).
constexpr LONG kFormMm[4] = {1000, 12000, 1000, 3050};
constexpr LONG kFormInch[4] = {394, 4724, 394, 1201};

}  // namespace
}  // namespace muskel

using namespace muskel;

// The arguments go to the base class unchanged; what makes the model its own is set up in the
// body. The classes derived from this one in muskel.h run this body before their own, so they
// start from its members and its ignore table.
CQvDdmMuskel_31::CQvDdmMuskel_31(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Has to follow the base constructor, because entries of kMembers take the place of inherited
  // members that must already exist.
  AddMembers(*this, kMembers);
  DeclarePasswordItems(*this, kPasswords);
  // The qualified name fixes the call to this class's version. Even an unqualified virtual call
  // would not reach an override in a derived class from here, so a derived class with its own
  // table has to build it in its own constructor.
  CQvDdmMuskel_31::CreateIgnoreIDTable();
}

// The class declares no data members of its own, so there is nothing to release beyond what the
// base class holds.
CQvDdmMuskel_31::~CQvDdmMuskel_31() = default;

// Passing these limits does not mean that every output accepts the paper. A long edge of 5000
// (500.0 mm) lies within 1000 to 12000, yet LO_CSR_CFINISHERtoPAPERSIZE_USERDEFINITION takes only
// edges below 4831; one of 1200 is within the limits too, but short of the 1400 that the
// finisher's main tray asks for.
int CQvDdmMuskel_31::SetForm(int n, LONG longEdge, LONG shortEdge, const char* name, int unit) {
  // Both limit tables go along with the unit, since the same number means different lengths: a
  // short edge of 3000 is within the 3050 of kFormMm but far beyond the 1201 of kFormInch.
  return SetFormChecked(*this, u"ユーザー定義用紙の登録 CQvDdmMuskel_31::SetForm()", u"", kFormMm, kFormInch, n, longEdge,
                        shortEdge, name, unit);
}

// Neither pointer is examined here, and the helper's result is returned as it is. This class adds
// only the label with its own name.
int CQvDdmMuskel_31::GetJobOwner(int* mode, char* name) {
  return ForwardGetJobOwnerHJ25(*this, u"CQvDdmMuskel_31::GetJobOwner()", mode, name);
}

// The counterpart of GetJobOwner through the matching HJ25 helper; move both to another helper
// together, so that reading and writing stay a pair.
int CQvDdmMuskel_31::SetJobOwner(int mode, const char* name) {
  return ForwardSetJobOwnerHJ25(*this, u"CQvDdmMuskel_31::SetJobOwner()", mode, name);
}

int CQvDdmMuskel_31::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // kPapers gives the short edge first, in 0.1 mm, so "8.5X11" is 2159 by 2794. The user paper
  // limits above put the long edge first; a new paper entered in that order would have its width
  // and height exchanged. User-defined papers have no entry in this list.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500);
}

// Gives the same table however often it is called, as it depends on no argument or earlier
// content.
void CQvDdmMuskel_31::CreateIgnoreIDTable() {
  // Reads owner_ and logFlags_, which is possible during construction because the base class part
  // is complete by then. The scope lasts until the function returns and so covers the assignment.
  CTraceScope scope(u"無視IDテーブル生成", u"", owner_, logFlags_);
  // Assigning replaces the whole table instead of adding to it: an ID that the base class had
  // entered is lost unless it is listed here as well.
  ignoreTable_ = {19, -1};
}
