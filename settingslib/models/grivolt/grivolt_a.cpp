// CQvDdmGrivolt_a: the registrations, members, paper margins and the ignore-ID table, and its variant class.
#include "settingslib/models/grivolt/grivolt_a.h"

#include "platform/win/winbase.h"
#include "settingslib/catalogue/grivolt_drivers.h"
#include "settingslib/frame/registry.h"
#include "settingslib/frame/trace.h"
#include "settingslib/models/grivolt/grivolt_a_print.h"
#include "settingslib/models/grivolt/grivolt_a_records.h"
#include "settingslib/models/grivolt/grivolt_a_rules.h"
#include "settingslib/rules/model_kit.h"

namespace grivolt::production {
namespace {

using catalogue::GrivoltBaseDriverName;
using catalogue::GrivoltBaseModelId;
using catalogue::kGrivoltBaseMinVersion;
using catalogue::kGrivoltFamilyVersionEnd;

// Names 0 and 1 make the class, names 2 and 3 its variant.
template <class Class>
struct BaseRegistration : RegisterModel<Class> {
  // The index n picks both the driver name and the model id, so the two catalogue lookups must
  // agree on what each index means. Everything else passed on, such as the kind and the version
  // bounds, is the same for each registration.
  explicit BaseRegistration(int n)
      : RegisterModel<Class>(GrivoltBaseDriverName(n), kKindPrinter, 124, GrivoltBaseModelId(n),
                             kGrivoltBaseMinVersion, 46, kGrivoltFamilyVersionEnd) {}
};
// These objects matter for what their constructors do. They are namespace-scope statics,
// initialised in the order written, before any printer object can be built through them. The
// template argument decides the class and the number decides the name and id, so both must be
// changed together.
const BaseRegistration<CQvDdmGrivolt_a> kName0{0};
const BaseRegistration<CQvDdmGrivolt_a> kName1{1};
// Indices 2 and 3 go through the same lookups and version bounds as 0 and 1; the class handed to
// RegisterModel is what differs.
const BaseRegistration<CQvDdmGrivolt_aVariant1> kName2{2};
const BaseRegistration<CQvDdmGrivolt_aVariant1> kName3{3};

// In construction order; AC_GuaranteePrintDocProp replaces the inherited converter of that name.
constexpr MemberSpec kMembers[] = {
    // Print settings: defaults, colour, paper, trays and output.
    AC_SPL_SetDefault,
    AC_SPL_SetColorMode,
    AC_PaperSize,
    AC_OutPaperSize,
    AC_OutBin,
    AC_PaperSource,
    MakeWordFirstChoice<AC_OffsetCatch>,
    AC_PaperType,
    AC_OHPInsertSheetBin,
    // Print settings: print type, covers and inserts.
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
    // Print settings: finishing, resolution and quality.
    MakeWordFirstChoiceAskingOnce<AC_PrintMode>,
    MakeWordFirstChoiceAskingOnce<AC_Staple>,
    MakeWordFirstChoiceAskingOnce<AC_Punch>,
    AC_NumOfPunchHoles,
    AC_Folding,
    AC_DirectionOfFolding,
    MakeWordFirstChoiceAskingOnce<AC_Res>,
    MakeWordFirstChoiceAskingOnce<AC_GuaranteePrintDocProp>,
    MakeEveryConditionChoice<AC_OutputSelection>,
    AC_UseSaddleStapler,
    AC_PaperTypeForAPS,
    AC_TextSmoothing,
    AC_TextTrapping,
    AC_ImageAutoAdjust,
    AC_Qualitytype,
    AC_MTFCorrection,
    AC_LineSmoothing,
    AC_TrustMarking,
    // Rules: colour, copies, paper source and paper size.
    CSR_COLORMODEtoICMMODE,
    CSR_PRINTTYPEtoCOPIES,
    CSR_OHPPRINTtoCOPIES,
    CSR_PAPERSOURCEtoPAPERSIZE,
    CSR_DUPLEXtoOUTPAPER,
    // Rules: stapling, saddle stitching, punching, folding and paper type.
    CSR_PAPERSIZEtoSTAPLEPOSITION,
    CSR_OUTPAPERtoSADDLESTICH,
    CSR_PAPERSIZEtoPUNCHPOSITION,
    CSR_OUTPAPERtoFOLDING,
    CSR_8K16K_PAPERSIZE,
    CSR_PAPERSIZEtoPAPETYPE,
    // Rules: N-up, page composition, forms, booklets and paper type.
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
    CSR_INPUTBINtoSTAPLE_SADDLE_STITCHING,
    CSR_BOOKLETNUMtoMAXBOKLET,
    // Rules: binding margin side, duplex, stapling, punching and collation.
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoMARGINSIDE,
    CSR_PAGECOMPOSETYPEtoMARGINSIDE,
    CSR_DUPLEXtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoSTAPLEPOSITION,
    CSR_MARGINSIDEtoNUP_ORIENTATION,
    CSR_MARGINSIDEtoMIXSIZEPRINT,
    CSR_DUPLEX_ORIENTATION_NUPNUMBERtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPUNCHPOSITION,
    CSR_MARGINSIDEtoPRINTPOSITION,
    CSR_MARGINSIDEtoPAGECOMPOSETYPE,
    CSR_STAPLEPOSITIONtoCOLLATE,
    CSR_STAPLEPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    // Rules: staple and output size, covers, output bins and saddle stitching.
    CSR_STAPLEPOSITIONtoDMPAPER_NONE,
    CSR_COVERBINtoPAPERTYPE,
    CSR_COVERBINtoUSE_SADDLESTAPLER,
    CSR_COVERBINtoPUNCHPOSITION,
    CSR_OUTBINtoPAPERTYPE,
    CSR_OUTBINtoPAPERTYPEAPS,
    CSR_PUNCHPOSITIONtoPAPERSIZE_NUP_ORIENTATION,
    CSR_STAPLE_SADDLE_STITCHINGtoINPUTBIN,
    CSR_STAPLE_SADDLE_STITCHINGtoFRONTCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoBACKCOVERTRAY,
    CSR_STAPLE_SADDLE_STITCHINGtoINSERTSHEETTRAY,
    CSR_OUTBINtoSTAPLEPOSITION,
    // Rules: mixed-size stapling and punching, punch positions.
    CSR_STAPLE_MIXSIZEtoPAPERSIZE,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoMIXSIZE_PRINT,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoNUPNUMBER,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoDUPLEX,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoINPUTBIN,
    CSR_STAPLE_PUNCH_MIXPOSITIONtoSTAPEL_PUNCH,
    CSR_PUNCHPOSITIONtoOUTPAPER,
    CSR_PUNCHPOSITION_PUNCH_MIXSIZEtoOUTPAPER,
    CSR_STAPLEPOSITIONtoPUNCHPOSITION,
    // Rules: folding, three-hole punching and cover trays.
    CSR_FOLDINGtoINPUTBIN,
    CSR_FOLDINGtoOUTBIN,
    CSR_FOLDINGtoSTAPLE,
    CSR_FOLDINGtoPUNCH,
    CSR_FOLDINGtoCOVER,
    CSR_PAGECOMPOSEtoFOLDING,
    CSR_STAPLEto3PUNCH,
    CSR_FRONTCOVERTRAYtoSTAPLEPOSITION,
    CSR_BACKCOVERTRAYtoSTAPLEPOSITION,
    CSR_INSERTSHEETTRAYtoSTAPLEPOSITION,
    // Rules: output selection, print types, hard disk, polish, offset and booklet tray.
    CSR_FINISHERtoOUTPUTSELECT,
    CSR_PRINTTYPEtoCOLLATE,
    CSR_PRINTTYPEtoPRIVATECOLLATE,
    CSR_PRINTTYPEtoUSERNAME,
    CSR_HDD,
    CSR_POLISH,
    CSR_OFFSETTRAYtoOFFSETOUT,
    CSR_OUTBINtoUSE_SADDLESTAPLER,
    // Device-option converters.
    MakeClass<DEVAC_PunchHoleStatusToPunchHole>,
    MakePaperSizeGroup<DEVAC_PaperSizeGroup>,
    MakeClass<DEVAC_8K16K>,
    MakeClass<DEVAC_CONFIDENTIALUSERNAME>,
    MakeClass<DEVAC_POLISH>,
    // Device-option rules.
    DEVCSR_OStoJobOwner,
    DEVCSR_JOBENDREPORTtoJOBREPORTMAILADDRESS,
    DEVCSR_JobOwnerName,
};
// The sum follows the groups of the table: 37 print-setting converters, 76 rules, 5 device-option
// converters and 3 device-option rules, 121 in all. An entry added or dropped stops the build
// until its group's number is changed too. Swapped entries still pass, so the order has to be
// checked by hand.
static_assert(std::size(kMembers) == 37 + 76 + 5 + 3);

// The papers that margins are checked against.
constexpr PaperExtent kPapers[] = {
    {"A3", 2970, 4200},        {"B4", 2570, 3640},        {"A4", 2100, 2970},
    {"B5", 1820, 2570},        {"A5", 1480, 2100},        {"B6", 1280, 1820},
    {"A6", 1050, 1480},        {"Hagaki", 1000, 1480},    {"JENVCHOU3", 1200, 2350},
    {"C4", 2290, 3240},        {"C5", 1620, 2290},        {"SRA3", 3200, 4500},
    {"16KAI", 1940, 2670},     {"8KAI", 2670, 3880},      {"16KAIW", 1950, 2700},
    {"8KAIW", 2700, 3900},     {"8.5X11", 2159, 2794},    {"8.5X14", 2159, 3556},
    {"4X6", 1016, 1524},       {"5X7", 1270, 1778},       {"5.5X8.5", 1397, 2159},
    {"7.25X10.5", 1841, 2667}, {"8X10", 2032, 2540},      {"8.46X12.4", 2150, 3150},
    {"8.5X13", 2159, 3302},    {"9X11", 2286, 2794},      {"11X15", 2794, 3810},
    {"11X17", 2794, 4318},     {"12X18", 3048, 4572},     {"12.6X19.2", 3200, 4880},
    {"13X18", 3302, 4572},     {"13X19", 3302, 4826},     {"A4Cover", 2230, 2970},
    {"OhhukuHagakiYoko", 1480, 2000},
};

}  // namespace
}  // namespace grivolt::production

using namespace grivolt::production;

// The base constructor takes all the arguments first, so the steps in the body work on a complete
// CQvDdmBase. A derived class gets the members, the password and secret items and the ignore table
// from here and need not add them again.
CQvDdmGrivolt_a::CQvDdmGrivolt_a(DWORD logFlags, const char* printerName, const char* driverName, LONG kind,
                                 LONG typeDetail, LONG modelId, DWORD driverVersion, LONG defaultMargin)
    : CQvDdmBase(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // Goes through kMembers after the base has been constructed, so a converter inherited from it
  // can be replaced by the table's entry of the same name.
  AddMembers(*this, kMembers);
  // The qualification is needed: the using directive above brings in the names of
  // grivolt::production, while this list belongs to the enclosing grivolt.
  DeclarePasswordItems(*this, grivolt::kMonoPasswords);
  DeclareSecretItems(kMailboxTextItems);
  // The qualified name makes it plain which version runs. Even a virtual call would stop at this
  // class here, because a derived part does not exist yet; a derived class with its own table must
  // therefore create it in its own constructor.
  CQvDdmGrivolt_a::CreateIgnoreIDTable();
}

CQvDdmGrivolt_a::~CQvDdmGrivolt_a() = default;

// Leaves the check to CheckPaperMargins, giving it this family's paper table, margin limits and
// rule for the edges of user papers.
int CQvDdmGrivolt_a::GetPaperSizeByName(const char* paperName, const LONG* margins) {
  // kPapers holds extents in 0.1 mm with the shorter edge first: 8.5X11 is 8.5 x 254 = 2159 by 11
  // x 254 = 2794. Keep that order and unit when adding a paper. The table is fixed and does not
  // follow the device's paper-size group, so 16KAI stands beside A4.
  return CheckPaperMargins(*this, paperName, margins, kPapers, kMarginsUpTo500, UserPaperEdges::LargerIsLength);
}

void CQvDdmGrivolt_a::CreateIgnoreIDTable() {
  // Offers the rest of the time slice to another ready thread and returns at once if there is
  // none; the table does not depend on it.
  Sleep(0);
  // Must stay a named local: a temporary would be destroyed before the assignment below, leaving
  // it outside the traced scope. It reads owner_ and logFlags_, so the base has to be constructed
  // before this method is called.
  CTraceScope scope(u"", u"無視IDテーブル生成", owner_, logFlags_);
  // Replaces the whole table instead of appending, so calling the method again leaves the same
  // contents: 19, then -1.
  ignoreTable_ = {19, -1};
}

// All the set-up is done by the CQvDdmGrivolt_a constructor; adding kMembers here as well would
// process the table twice for one object.
CQvDdmGrivolt_aVariant1::CQvDdmGrivolt_aVariant1(DWORD logFlags, const char* printerName, const char* driverName,
                                                 LONG kind, LONG typeDetail, LONG modelId, DWORD driverVersion,
                                                 LONG defaultMargin)
    : CQvDdmGrivolt_a(logFlags, printerName, driverName, kind, typeDetail, modelId, driverVersion, defaultMargin) {
  // The base constructor has already made this table. The repeat assigns the same values, so its
  // result is unchanged, though the trace scope is entered a second time.
  CQvDdmGrivolt_a::CreateIgnoreIDTable();
}
